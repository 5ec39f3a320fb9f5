/* SPDX-License-Identifier: MIT */
// The body of the two sorted string sets, acadorde (narrow) and acadordeu
// (wide). Each family's module names its record, its source tag and what is
// its own in a family type F and instantiates Cadenas<F>; the
// operations both families export are defined once, by
// CADORDE_DEFINE_COMUNES.
//
// Searches read the strings in place through vecbase's storage view and
// compare them with the inlined comparisons of plegado.h, in the case mode
// the set's flag selects: any nonzero flag tells case apart for ordering and
// prefixes, while equality between sets and the generated text take only
// CIERTO as doing so.
#pragma once

#include <cstdint>
#include <type_traits>

#include "arrcomun.h"
#include "texto_generado.h"
#include "plegado.h"
#include "srcemit.h"
#include "vecbase.h"
#include "vecbase_vista.h"
#include "verifica.h"
#include "vornstr.h"
#include "vtipos.h"

namespace cadorde {

// The record of both families: the case flag as given, and the owned
// string array, never null while the record lives.
template <class Arr>
struct Registro {
    booleano_t distinguir_may_y_min;
    Arr *arrCadena;
};

// The component functions for one kind of character: vecbase's string
// arrays, vornstr's orders and equalities in callback form (case told apart
// or ignored), srcemit's literal.
template <class C>
struct Funciones;

// CAR and ARR are type names, which cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define CADORDE_FUNCIONES(CAR, ARR, SUF, COMPARA_DISTINGUE, COMPARA, IGUALES_DISTINGUE, IGUALES, ENTRECOMILLADA)       \
    template <>                                                                                                       \
    struct Funciones<CAR> {                                                                                           \
        using Arr = ARR;                                                                                              \
        using Compara = comparac_t (*)(const CAR *, const CAR *);                                                    \
        using Iguales = booleano_t (*)(const CAR *, const CAR *);                                                    \
        static Arr *crea() { return arr_Crea##SUF(0); }                                                              \
        static void destruye(Arr **h) { arr_Destruye##SUF(h); }                                                      \
        static Arr *copia(const Arr *h) { return arr_Copia##SUF(h); }                                                \
        static ULong num(const Arr *h) { return arr_NumElems##SUF(h); }                                              \
        static const CAR *get(const Arr *h, ULong pos) { return arr_Get##SUF(h, pos); }                              \
        static CAR *get_copia(const Arr *h, ULong pos) { return arr_GetCopia##SUF(h, pos); }                         \
        static void append(Arr *h, const CAR *s) { arr_Append##SUF(h, s); }                                          \
        static void insertar(Arr *h, ULong pos, const CAR *s) { arr_Insertar##SUF(h, pos, s); }                      \
        static void borrar(Arr *h, ULong pos) { arr_Borrar##SUF(h, pos); }                                           \
        static void reduce(Arr *h, ULong n) { arr_ReduceTamanyo##SUF(h, n); }                                        \
        static void ordena(Arr *h, Compara compara) { arr_QSort##SUF(h, compara); }                                  \
        static booleano_t iguales(const Arr *a, const Arr *b, Iguales f) { return arr_SonIguales##SUF(a, b, f); }    \
        static Compara orden(bool distingue) { return distingue ? COMPARA_DISTINGUE : COMPARA; }                     \
        static Iguales igualdad(bool distingue) { return distingue ? IGUALES_DISTINGUE : IGUALES; }                  \
        static char *entrecomillada(const CAR *s) { return ENTRECOMILLADA(s); }                                      \
    };
// NOLINTEND(bugprone-macro-parentheses)

CADORDE_FUNCIONES(char, arr_cadena_t, CADENA, cad_cadenas_compara_distinguiendo_may_y_min, cad_cadenas_compara,
                  cad_cadenas_iguales, cad_cadenas_iguales_may_o_min, utilagco_dame_cadena_entrecomillada)
CADORDE_FUNCIONES(wchar16_t, arr_cadena_u_t, CADENA_u, widestr_fun_compara_distinguiendo_may_y_min,
                  widestr_fun_compara, widestr_fun_cadenas_iguales, widestr_fun_cadenas_iguales_may_o_min,
                  utilagco_dame_cadena_entrecomillada_u)
#undef CADORDE_FUNCIONES

// The strings of a set searched for a key, read in place, under a case
// policy: exactly, or by prefix (a string beginning with the key compares
// equal; the others by the order, so the run of them is contiguous). The
// caller has checked that the array exists and that the key is not null.
// The comparisons only read, so the searches take their fast path.
template <class Politica, class C>
struct Exacta {
    static constexpr bool kComparacionPura = true;
    const typename Funciones<C>::Arr *arr;
    const C *clave;

    ULong num() const { return arr->num; }
    const C *get(ULong pos) const { return arr->elems[pos]; }
    void precarga(ULong pos) const { __builtin_prefetch(arr->elems[pos]); }
    comparac_t compara(const C *elemento) const { return plegado::compara<Politica>(elemento, clave); }
};

template <class Politica, class C>
struct Prefijo : Exacta<Politica, C> {
    comparac_t compara(const C *elemento) const {
        return plegado::compara_con_prefijo<Politica>(elemento, this->clave);
    }
};

// Calls accion with the case policy that orders a set with this flag.
template <class Accion>
auto con_politica(booleano_t distinguir_may_y_min, Accion accion) {
    return distinguir_may_y_min != FALSO ? accion(plegado::DistingueCaso{}) : accion(plegado::IgnoraCaso{});
}

// The generated text's version.
inline constexpr uint16_t kVersionTexto = 1;

// The names of a family F: its record P_t, its prefix P, and its source
// tag, the module's name followed by " (VELDO.DLL)".
#define CADORDE_NOMBRES(P)                        \
    using Registro = P##_t;                       \
    static constexpr const char *kPrefijo = #P;   \
    static constexpr const char *kFuente = #P " (VELDO.DLL)"

template <class F>
struct Cadenas {
    using Reg = typename F::Registro;
    using Arr = std::remove_pointer_t<decltype(Reg::arrCadena)>;
    using C = std::remove_pointer_t<typename Arr::Elem>;
    using V = Funciones<C>;
    static constexpr const char *kFuente = F::kFuente;
    static constexpr C kVacia[1] = {};

    // The handle check of every operation, reported at the operation's line.
    static bool valido(const Reg *acadorde, Donde donde = AQUI) {
        return VERIFICA_NO_NULO_EN(acadorde, donde) && VERIFICA_NO_NULO_EN(acadorde->arrCadena, donde);
    }

    // A failed check whose report carries a string as its message where the
    // family gives one.
    static void informa(bool condicion, const char *texto, const C *cadena, Donde donde = AQUI) {
        if (condicion) return;
        const char *mensaje = F::mensaje(cadena);
        const auto linea = static_cast<ULong>(donde.line());
        if (mensaje != nullptr)
            error_interno_msg(texto, kFuente, linea, mensaje, FALSO);
        else
            error_interno(texto, kFuente, linea, 0);
    }

    static bool flag_valido(booleano_t distinguir_may_y_min, Donde donde = AQUI) {
        return VERIFICA_EN(distinguir_may_y_min == CIERTO || distinguir_may_y_min == FALSO, donde);
    }

    // Builds a record that takes over the new array held in arr.
    static Reg *construye(Arr *arr, booleano_t distinguir_may_y_min) {
        auto *acadorde = reserva_registro<Reg>();
        acadorde->distinguir_may_y_min = distinguir_may_y_min;
        acadorde->arrCadena = toma_no_nulo(&arr);
        valido(acadorde);
        return acadorde;
    }

    // The views read the strings in place with this family's width: an
    // inner array of another kind (a handle of the other family passed
    // here) is reported as vecbase reports it, and nothing is read.
    static bool del_tipo(const Arr *arr, Donde donde = AQUI) {
        if (arr->tipo == Arr::kTipo) [[likely]]
            return true;
        vecbase::informa_tipo(donde.line());
        return false;
    }

    // The exact search: the position, or VELDO_ULONG_MAX.
    static ULong busca_exacta(const Reg *acadorde, const C *cadena, booleano_t *encontrado) {
        if (!del_tipo(acadorde->arrCadena)) return VELDO_ULONG_MAX;
        return con_politica(acadorde->distinguir_may_y_min, [&](auto politica) {
            return arrcomun::busca(Exacta<decltype(politica), C>{acadorde->arrCadena, cadena}, FALSO, encontrado);
        });
    }

    // Inserts a copy at its place; returns the position it took, or
    // VELDO_ULONG_MAX when it is not stored (the array is full, or refused it
    // and reported why).
    static ULong inserta_en_orden(Reg *acadorde, const C *cadena) {
        if (!del_tipo(acadorde->arrCadena) || !VERIFICA_CABE_UNO_MAS(acadorde->arrCadena->num))
            return VELDO_ULONG_MAX;
        const ULong posicion = con_politica(acadorde->distinguir_may_y_min, [&](auto politica) {
            return arrcomun::posicion_insercion(Exacta<decltype(politica), C>{acadorde->arrCadena, cadena});
        });
        const ULong antes = V::num(acadorde->arrCadena);
        V::insertar(acadorde->arrCadena, posicion, cadena);
        return V::num(acadorde->arrCadena) != antes ? posicion : VELDO_ULONG_MAX;
    }

    // --- Operations. ------------------------------------------------------

    static Reg *crea(booleano_t distinguir_may_y_min) {
        flag_valido(distinguir_may_y_min);
        return construye(V::crea(), distinguir_may_y_min);
    }

    // A record that lost its array is still freed.
    static void destruye(Reg **acadorde) {
        if (!VERIFICA_NO_NULO(acadorde)) return;
        const bool con_array = valido(*acadorde);
        if (*acadorde == nullptr) return;
        if (con_array) V::destruye(&(*acadorde)->arrCadena);
        libera_registro(acadorde);
    }

    static Reg *copia(const Reg *acadorde) {
        if (!valido(acadorde)) return nullptr;
        return construye(V::copia(acadorde->arrCadena), acadorde->distinguir_may_y_min);
    }

    static ULong inserta(Reg *acadorde, const C *cadena) {
        if (!valido(acadorde)) return VELDO_ULONG_MAX;
        if (!VERIFICA_NO_NULO(cadena)) cadena = kVacia;
        return inserta_en_orden(acadorde, cadena);
    }

    static void borra(Reg *acadorde, ULong posicion) {
        if (valido(acadorde)) V::borrar(acadorde->arrCadena, posicion);
    }

    static void vacia(Reg *acadorde) {
        if (valido(acadorde)) V::reduce(acadorde->arrCadena, 0);
    }

    static ULong busca(const Reg *acadorde, const C *cadena) {
        if (!valido(acadorde)) return VELDO_ULONG_MAX;
        if (!VERIFICA_NO_NULO(cadena)) cadena = kVacia;
        booleano_t encontrado = FALSO;
        return busca_exacta(acadorde, cadena, &encontrado);
    }

    static booleano_t existe(const Reg *acadorde, const C *cadena, ULong *posicion) {
        booleano_t encontrado = FALSO;
        ULong pos = VELDO_ULONG_MAX;
        if (valido(acadorde)) {
            if (!VERIFICA_NO_NULO(cadena)) cadena = kVacia;
            pos = busca_exacta(acadorde, cadena, &encontrado);
        }
        if (posicion != nullptr) *posicion = pos;
        return encontrado;
    }

    static booleano_t existe_alguno_que_comienza_por(const Reg *acadorde, const C *prefijo, ULong *posicion) {
        booleano_t encontrado = FALSO;
        ULong pos = VELDO_ULONG_MAX;
        if (valido(acadorde)) {
            if (!VERIFICA_NO_NULO(prefijo)) prefijo = kVacia;
            if (del_tipo(acadorde->arrCadena))
                pos = con_politica(acadorde->distinguir_may_y_min, [&](auto politica) {
                    return arrcomun::busca(Prefijo<decltype(politica), C>{{acadorde->arrCadena, prefijo}}, CIERTO,
                                           &encontrado);
                });
        }
        if (posicion != nullptr) *posicion = pos;
        return encontrado;
    }

    static const C *get(const Reg *acadorde, ULong posicion) {
        return valido(acadorde) ? V::get(acadorde->arrCadena, posicion) : nullptr;
    }

    static C *get_copia(const Reg *acadorde, ULong posicion) {
        return valido(acadorde) ? V::get_copia(acadorde->arrCadena, posicion) : nullptr;
    }

    static ULong numelems(const Reg *acadorde) { return valido(acadorde) ? V::num(acadorde->arrCadena) : 0; }

    static booleano_t distingue_may_y_min(const Reg *acadorde) {
        return valido(acadorde) ? acadorde->distinguir_may_y_min : FALSO;
    }

    static booleano_t iguales(const Reg *acadorde1, const Reg *acadorde2) {
        const bool valido1 = valido(acadorde1);
        const bool valido2 = valido(acadorde2);
        if (!valido1 || !valido2) return FALSO;
        VERIFICA(acadorde1->distinguir_may_y_min == acadorde2->distinguir_may_y_min);
        return V::iguales(acadorde1->arrCadena, acadorde2->arrCadena,
                          V::igualdad(acadorde1->distinguir_may_y_min == CIERTO));
    }

    // Whether the strings of arr ascend strictly under the policy.
    template <class Politica>
    static bool ascendentes(const Arr *arr) {
        for (ULong i = 1; i < arr->num; ++i)
            if (plegado::compara<Politica>(arr->elems[i - 1], arr->elems[i]) != comparac_PRIMERO_MENOR) return false;
        return true;
    }

    // Merges into place the strings from position n on, ascending, with the
    // n before them, ascending and none equal to them: from the back, with
    // the later ones set aside. Only pointers move.
    template <class Politica>
    static void mezcla_los_ultimos(Arr *arr, ULong n) {
        C **elems = arr->elems;
        const ULong num_nuevos = arr->num - n;
        if (num_nuevos == 0) return;
        arr_puntero_t *nuevos = arr_CreaPunteroConTipo(num_nuevos);
        for (ULong j = 0; j < num_nuevos; ++j) nuevos->elems[j] = elems[n + j];
        ULong i = n;
        ULong hueco = arr->num;
        for (ULong j = num_nuevos; j > 0;) {
            C *nuevo = static_cast<C *>(nuevos->elems[j - 1]);
            if (i > 0 && plegado::compara<Politica>(elems[i - 1], nuevo) == comparac_PRIMERO_MAYOR) {
                elems[--hueco] = elems[--i];
            } else {
                elems[--hueco] = nuevo;
                --j;
            }
        }
        arr_DestruyeEstructurasConstConTipo(&nuevos);
    }

    // The merge of two sets in one pass, when both are of this family and
    // ascend strictly by destino's order: then each string of origen is found
    // or placed as the searches would, and they would report nothing. The
    // strings that destino lacks are stored at its end and the pointers then
    // merged into place, so no stored string moves. False, having changed
    // nothing, when the sets are not both so; a search per string must then
    // run, and report what it meets.
    static bool fusiona(Reg *destino, const Reg *origen, bool copiar_todos_los_elementos) {
        Arr *arr = destino->arrCadena;
        const Arr *otro = origen->arrCadena;
        if (arr->tipo != Arr::kTipo || otro->tipo != Arr::kTipo) return false;
        return con_politica(destino->distinguir_may_y_min, [&](auto politica) {
            using Politica = decltype(politica);
            if (!ascendentes<Politica>(arr) || !ascendentes<Politica>(otro)) return false;
            const ULong num_destino = arr->num;
            const ULong num_origen = otro->num;
            ULong i = 0;
            for (ULong j = 0; j < num_origen; ++j) {
                const C *cadena = otro->elems[j];
                comparac_t comp = comparac_PRIMERO_MAYOR;
                while (i < num_destino && (comp = plegado::compara<Politica>(arr->elems[i], cadena)) ==
                                              comparac_PRIMERO_MENOR)
                    ++i;
                if (i < num_destino && comp == comparac_IGUALES)
                    informa(!copiar_todos_los_elementos, "copiar_todos_los_elementos == FALSO", cadena);
                else
                    V::append(arr, cadena);
            }
            mezcla_los_ultimos<Politica>(arr, num_destino);
            return true;
        });
    }

    // Both merges. origen's count is read once, so merging a set into
    // itself inserts nothing (every string is found).
    static void concatena(Reg *destino, const Reg *origen, bool copiar_todos_los_elementos) {
        const bool destino_valido = valido(destino);
        const bool origen_valido = valido(origen);
        if (!destino_valido || !origen_valido) return;
        VERIFICA(destino->distinguir_may_y_min == origen->distinguir_may_y_min);
        if (fusiona(destino, origen, copiar_todos_los_elementos)) return;
        const ULong n = V::num(origen->arrCadena);
        for (ULong i = 0; i < n; ++i) {
            const C *cadena = V::get(origen->arrCadena, i);
            booleano_t existe_ya = FALSO;
            busca_exacta(destino, cadena, &existe_ya);
            if (existe_ya == FALSO)
                inserta_en_orden(destino, cadena);
            else
                informa(!copiar_todos_los_elementos, "copiar_todos_los_elementos == FALSO", cadena);
        }
    }

    // One pass: each initial substring is compared with the previous
    // distinct one only, which the source order makes enough.
    static Reg *cadenas_iniciales(const Reg *acadorde, uint16_t longitud) {
        if (!valido(acadorde)) return nullptr;
        const Arr *arr = acadorde->arrCadena;
        const ULong n = V::num(arr);
        Arr *iniciales = V::crea();
        if (n != 0) {
            con_politica(acadorde->distinguir_may_y_min, [&](auto politica) {
                using Politica = decltype(politica);
                C *prev = F::subcadena_inicial(V::get(arr, 0), longitud, AQUI);
                V::append(iniciales, prev);
                for (ULong i = 1; i < n; ++i) {
                    C *cur = F::subcadena_inicial(V::get(arr, i), longitud, AQUI);
                    const comparac_t comp = plegado::compara<Politica>(prev, cur);
                    if (comp == comparac_PRIMERO_MENOR) {
                        V::append(iniciales, cur);
                        F::libera(&prev, AQUI);
                        prev = cur;
                    } else {
                        informa(comp == comparac_IGUALES, "comp == comparac_IGUALES", V::get(arr, i));
                        F::libera(&cur, AQUI);
                    }
                }
                F::libera(&prev, AQUI);
            });
        }
        return construye(iniciales, acadorde->distinguir_may_y_min);
    }

    static Arr *convierte_arr_cadena(const Reg *acadorde) {
        return valido(acadorde) ? V::copia(acadorde->arrCadena) : nullptr;
    }

    // The caller's array is not checked here: vecbase reports a bad one,
    // which then gives an empty set.
    static Reg *convierte_de_arr_cadena(const Arr *arr, booleano_t distinguir_may_y_min) {
        flag_valido(distinguir_may_y_min);
        Arr *copia_arr = V::copia(arr);
        if (copia_arr == nullptr) copia_arr = V::crea();
        V::ordena(copia_arr, V::orden(distinguir_may_y_min != FALSO));
        return construye(copia_arr, distinguir_may_y_min);
    }

    static Arr *nousar_dame_array(const Reg *acadorde) { return valido(acadorde) ? acadorde->arrCadena : nullptr; }

    static ULong debug_array(const Reg *acadorde) {
        return valido(acadorde) ? debugarr_elems(acadorde->arrCadena) : VELDO_ULONG_MAX;
    }

    // --- Source text. -----------------------------------------------------

    // The caller's line writer. A line made by nousar_formatea is freed once
    // written.
    struct Lineas {
        void *contexto;
        vtipos_fnc_escr_string escribe;

        void operator()(const char *linea) const { escribe(linea, contexto); }
        void operator()(char *linea) const {
            escribe(linea, contexto);
            vornstr_destruye(&linea);
        }
    };

    static char *cabecera(const char *nombre, booleano_t es_static) {
        return nousar_formatea("CONSTRUCTOR(%s struct %s_t *, %s, (void))", es_static == CIERTO ? "static" : "",
                               F::kPrefijo, nombre);
    }

    static void escribe_c(void *contexto, const char *nombre, booleano_t es_static, const Reg *acadorde,
                          vtipos_fnc_escr_string fncptr_ctxt_escr_string,
                          vtipos_fnc_escr_string_sin_salto_de_linea fncptr_ctxt_escr_string_sin_salto_de_linea) {
        // Every line goes through the line writer: without the other one,
        // which must be given all the same, the text is written in full.
        const bool con_array = valido(acadorde);
        VERIFICA_ESCRITORES_EN(fncptr_ctxt_escr_string, fncptr_ctxt_escr_string_sin_salto_de_linea, AQUI);
        if (!con_array || fncptr_ctxt_escr_string == nullptr || !VERIFICA_NO_NULO(nombre)) return;
        const Lineas escribe{contexto, fncptr_ctxt_escr_string};
        const ULong n = V::num(acadorde->arrCadena);
        escribe(cabecera(nombre, es_static));
        escribe("{");
        escribe(nousar_formatea("    struct %s_t *acadorde;", F::kPrefijo));
        escribe("    ");
        escribe(nousar_formatea("    acadorde = %s_crea(%s);", F::kPrefijo,
                                acadorde->distinguir_may_y_min == CIERTO ? "CIERTO" : "FALSO"));
        escribe("    ");
        for (ULong i = 0; i < n; ++i) {
            char *literal = V::entrecomillada(V::get(acadorde->arrCadena, i));
            escribe(nousar_formatea("    %s_inserta(acadorde, %s);", F::kPrefijo, literal));
            vornstr_destruye(&literal);
        }
        escribe("    ");
        escribe("    return acadorde;");
        escribe("}");
    }

    static void escribe_h(void *contexto, const char *nombre, vtipos_fnc_escr_string fncptr_ctxt_escr_string,
                          vtipos_fnc_escr_string_sin_salto_de_linea fncptr_ctxt_escr_string_sin_salto_de_linea) {
        if (!VERIFICA_ESCRITORES_EN(fncptr_ctxt_escr_string, fncptr_ctxt_escr_string_sin_salto_de_linea, AQUI) ||
            !VERIFICA_NO_NULO(nombre))
            return;
        char *linea = cabecera(nombre, FALSO);
        fncptr_ctxt_escr_string_sin_salto_de_linea(linea, contexto);
        fncptr_ctxt_escr_string(";", contexto);
        vornstr_destruye(&linea);
    }
};

}  // namespace cadorde

// Defines the exported operations that both families share, P_crea to
// P_version_h, for the family prefix P (acadorde, acadordeu), forwarding to
// its instantiation Fam of cadorde::Cadenas. Each module defines the rest.
#define CADORDE_DEFINE_COMUNES(P, Fam)                                                                               \
    P##_t *P##_crea(booleano_t distinguir_may_y_min) { return Fam::crea(distinguir_may_y_min); }                     \
    void P##_destruye(P##_t **acadorde) { Fam::destruye(acadorde); }                                                 \
    P##_t *P##_copia(const P##_t *acadorde) { return Fam::copia(acadorde); }                                         \
    void P##_borra(P##_t *acadorde, ULong posicion) { Fam::borra(acadorde, posicion); }                              \
    ULong P##_busca(const P##_t *acadorde, const Fam::C *cadena) { return Fam::busca(acadorde, cadena); }            \
    booleano_t P##_existe(const P##_t *acadorde, const Fam::C *cadena, ULong *posicion) {                            \
        return Fam::existe(acadorde, cadena, posicion);                                                              \
    }                                                                                                                \
    booleano_t P##_existe_alguno_que_comienza_por(const P##_t *acadorde, const Fam::C *prefijo, ULong *posicion) {   \
        return Fam::existe_alguno_que_comienza_por(acadorde, prefijo, posicion);                                     \
    }                                                                                                                \
    const Fam::C *P##_get(const P##_t *acadorde, ULong posicion) { return Fam::get(acadorde, posicion); }            \
    Fam::C *P##_get_copia(const P##_t *acadorde, ULong posicion) { return Fam::get_copia(acadorde, posicion); }      \
    ULong P##_numelems(const P##_t *acadorde) { return Fam::numelems(acadorde); }                                    \
    booleano_t P##_distingue_may_y_min(const P##_t *acadorde) { return Fam::distingue_may_y_min(acadorde); }         \
    booleano_t P##_iguales(const P##_t *acadorde1, const P##_t *acadorde2) {                                         \
        return Fam::iguales(acadorde1, acadorde2);                                                                   \
    }                                                                                                                \
    void P##_concatena_no_existentes(P##_t *destino, const P##_t *origen) { Fam::concatena(destino, origen, false); } \
    P##_t *P##_cadenas_iniciales(const P##_t *acadorde, uint16_t longitud) {                                         \
        return Fam::cadenas_iniciales(acadorde, longitud);                                                           \
    }                                                                                                                \
    Fam::Arr *P##_convierte_arr_cadena(const P##_t *acadorde) { return Fam::convierte_arr_cadena(acadorde); }        \
    P##_t *P##_convierte_de_arr_cadena(const Fam::Arr *arr, booleano_t distinguir_may_y_min) {                       \
        return Fam::convierte_de_arr_cadena(arr, distinguir_may_y_min);                                              \
    }                                                                                                                \
    Fam::Arr *P##_nousar_dame_array(const P##_t *acadorde) { return Fam::nousar_dame_array(acadorde); }              \
    ULong P##_debug_array(const P##_t *acadorde) { return Fam::debug_array(acadorde); }                              \
    void P##_escribe_c(void *contexto, const char *nombre, booleano_t es_static, const P##_t *acadorde,              \
                       vtipos_fnc_escr_string fncptr_ctxt_escr_string,                                               \
                       vtipos_fnc_escr_string_sin_salto_de_linea fncptr_ctxt_escr_string_sin_salto_de_linea) {       \
        Fam::escribe_c(contexto, nombre, es_static, acadorde, fncptr_ctxt_escr_string,                               \
                       fncptr_ctxt_escr_string_sin_salto_de_linea);                                                  \
    }                                                                                                                \
    void P##_escribe_h(void *contexto, const char *nombre, vtipos_fnc_escr_string fncptr_ctxt_escr_string,           \
                       vtipos_fnc_escr_string_sin_salto_de_linea fncptr_ctxt_escr_string_sin_salto_de_linea) {       \
        Fam::escribe_h(contexto, nombre, fncptr_ctxt_escr_string, fncptr_ctxt_escr_string_sin_salto_de_linea);       \
    }                                                                                                                \
    uint16_t P##_version_c(void) { return cadorde::kVersionTexto; }                                                  \
    uint16_t P##_version_h(void) { return cadorde::kVersionTexto; }
