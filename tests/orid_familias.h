// The operations that both id-keyed numeric families share, under one set of
// names, for the suites that run over both: `P` is the family's prefix.
#pragma once

#define ORID_OPERACIONES(P)                                   \
    static constexpr auto crea = P##_crea;                    \
    static constexpr auto crea_generado = P##_crea_generado;  \
    static constexpr auto copia = P##_copia;                  \
    static constexpr auto destruye = P##_destruye;            \
    static constexpr auto inserta = P##_inserta;              \
    static constexpr auto borra_id = P##_borra_id;            \
    static constexpr auto existe_con_salida = P##_existe_id;  \
    static constexpr auto get_id = P##_get_id;                \
    static constexpr auto get_pos = P##_get_pos;              \
    static constexpr auto id = P##_id;                        \
    static constexpr auto posicion = P##_posicion;            \
    static constexpr auto numelems = P##_numelems;            \
    static constexpr auto iguales = P##_iguales;              \
    static constexpr auto vacia = P##_vacia;                  \
    static constexpr auto escribe_c = P##_escribe_c;          \
    static constexpr auto escribe_h = P##_escribe_h;          \
    static bool existe(const P##_t *h, ULong k) { return P##_existe_id(h, k, nullptr) == CIERTO; }
