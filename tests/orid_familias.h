/* SPDX-License-Identifier: MIT */
// The operations that both id-keyed numeric families share, under one set of
// names, for the suites that run over both: `P` is the family's prefix.
// A suite may use only some of them.
#pragma once

#define ORID_OPERACIONES(P)                                                   \
    [[maybe_unused]] static constexpr auto crea = P##_crea;                   \
    [[maybe_unused]] static constexpr auto crea_generado = P##_crea_generado; \
    [[maybe_unused]] static constexpr auto copia = P##_copia;                 \
    [[maybe_unused]] static constexpr auto destruye = P##_destruye;           \
    [[maybe_unused]] static constexpr auto inserta = P##_inserta;             \
    [[maybe_unused]] static constexpr auto borra_id = P##_borra_id;           \
    [[maybe_unused]] static constexpr auto existe_con_salida = P##_existe_id; \
    [[maybe_unused]] static constexpr auto get_id = P##_get_id;               \
    [[maybe_unused]] static constexpr auto get_pos = P##_get_pos;             \
    [[maybe_unused]] static constexpr auto id = P##_id;                       \
    [[maybe_unused]] static constexpr auto posicion = P##_posicion;           \
    [[maybe_unused]] static constexpr auto numelems = P##_numelems;           \
    [[maybe_unused]] static constexpr auto iguales = P##_iguales;             \
    [[maybe_unused]] static constexpr auto vacia = P##_vacia;                 \
    [[maybe_unused]] static constexpr auto escribe_c = P##_escribe_c;         \
    [[maybe_unused]] static constexpr auto escribe_h = P##_escribe_h;         \
    static bool existe(const P##_t *h, ULong k) { return P##_existe_id(h, k, nullptr) == CIERTO; }
