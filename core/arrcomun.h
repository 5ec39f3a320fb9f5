// The two ordered searches that every container uses. Besides finding, they
// check the sequence: each comparison result is tested against what an
// ascending sequence must give, and every breach is reported (then the
// search goes on), so a disordered or repeated sequence still yields a
// position.
//
// The algorithm is written once, as templates over a sequence type S that
// offers num(), get(pos) and compara(element) (the key lives in S). The
// callback forms below instantiate it with function pointers; the library's
// numeric containers instantiate it with SecuenciaULong, which reads the
// array in place, so that nothing crosses into another library per probe.
#pragma once

#include "runmode.h"
#include "vecbase_vista.h"
#include "verifica.h"
#include "vtipos.h"

using arrcomun_fnc_num_elems = ULong (*)(const void *secuencia);
using arrcomun_fnc_get = const void *(*)(const void *secuencia, ULong pos);
using arrcomun_fnc_compara = comparac_t (*)(const void *elemento, const void *clave);

// The lowest position whose element compares comparac_IGUALES with the key,
// with *encontrado CIERTO; VELDO_ULONG_MAX with FALSO when there is none.
ULong arrcomun_busca(const void *secuencia, arrcomun_fnc_compara func_busca, arrcomun_fnc_num_elems func_num_elems,
                     arrcomun_fnc_get func_get, const void *clave, booleano_t admite_repetidos,
                     booleano_t *encontrado);

// The number of elements that sort before the key: where inserting it keeps
// the sequence ascending. An element equal to the key is reported.
ULong arrcomun_dame_posicion_insercion(const void *secuencia, arrcomun_fnc_compara func_compara,
                                       arrcomun_fnc_num_elems func_num_elems, arrcomun_fnc_get func_get,
                                       const void *clave);

namespace arrcomun {

inline constexpr const char *kFuente = "arrcomun (VELDO.DLL)";

// Reports a failed check that points at repeated elements: with the
// explanatory message in test mode, which is asked only now.
void informa_repetidos(const char *expresion, ULong linea);

inline bool verifica_repetidos(bool condicion, const char *texto, int linea) {
    if (!condicion) informa_repetidos(texto, static_cast<ULong>(linea));
    return condicion;
}

#define VERIFICA_REPETIDOS(expresion) ::arrcomun::verifica_repetidos((expresion), #expresion, __LINE__)

// Midpoint of pos1 < pos2: (pos1 + pos2) / 2 rounded down, computed so that
// it cannot wrap past 2^31 elements.
inline ULong punto_medio(ULong pos1, ULong pos2) { return pos1 + (pos2 - pos1) / 2; }

// The range [pos1, pos2] of a sequence of n >= 2 elements, with the
// comparisons at its ends: both ends are fetched before either is compared.
struct Rango {
    ULong pos1;
    ULong pos2;
    comparac_t comp1;
    comparac_t comp2;
};

template <class S>
Rango extremos(const S &s, ULong n) {
    const auto primero = s.get(0);
    const auto ultimo = s.get(n - 1);
    const comparac_t comp1 = s.compara(primero);
    return {0, n - 1, comp1, s.compara(ultimo)};
}

// One halving step's probe: the midpoint of pos1 < pos2 - 1, fetched and
// compared. Its checks report at the line of the search that probes.
template <class S>
comparac_t sondea_medio(const S &s, ULong pos1, ULong pos2, ULong &pos_medio, Donde donde = AQUI) {
    pos_medio = punto_medio(pos1, pos2);
    VERIFICA_EN(pos_medio > pos1, donde);
    VERIFICA_EN(pos_medio < pos2, donde);
    return s.compara(s.get(pos_medio));
}

inline ULong termina_busqueda(ULong pos, comparac_t comp, booleano_t *encontrado) {
    const bool hallado = comp != comparac_PRIMERO_MENOR && comp != comparac_PRIMERO_MAYOR;
    if (VERIFICA_NO_NULO(encontrado)) *encontrado = hallado ? CIERTO : FALSO;
    return hallado ? pos : VELDO_ULONG_MAX;
}

template <class S>
ULong busca(const S &s, booleano_t admite_repetidos, booleano_t *encontrado) {
    const ULong n = s.num();
    if (n == 0) return termina_busqueda(0, comparac_PRIMERO_MENOR, encontrado);
    if (n == 1) return termina_busqueda(0, s.compara(s.get(0)), encontrado);

    auto [pos1, pos2, comp1, comp2] = extremos(s, n);
    while (pos1 != pos2) {
        if (comp1 == comparac_IGUALES || comp1 == comparac_PRIMERO_MAYOR) {
            if (admite_repetidos == CIERTO)
                VERIFICA(comp2 == comparac_IGUALES || comp2 == comparac_PRIMERO_MAYOR);
            else
                VERIFICA_REPETIDOS(comp2 == comparac_PRIMERO_MAYOR);
            pos2 = pos1;
            comp2 = comp1;
            break;
        }
        VERIFICA(comp1 == comparac_PRIMERO_MENOR);
        if (comp2 == comparac_PRIMERO_MENOR) {
            pos1 = pos2;
            comp1 = comp2;
            break;
        }
        VERIFICA(comp2 == comparac_IGUALES || comp2 == comparac_PRIMERO_MAYOR);
        if (pos1 + 1 == pos2) {
            pos1 = pos2;
            comp1 = comp2;
            break;
        }
        ULong pos_medio;
        const comparac_t comp_medio = sondea_medio(s, pos1, pos2, pos_medio);
        if (comp_medio == comparac_IGUALES) {
            if (admite_repetidos == FALSO) VERIFICA_REPETIDOS(comp2 == comparac_PRIMERO_MAYOR);
            pos2 = pos_medio;
            comp2 = comp_medio;
        } else if (comp_medio == comparac_PRIMERO_MAYOR) {
            VERIFICA(comp2 == comparac_PRIMERO_MAYOR);
            pos2 = pos_medio;
            comp2 = comp_medio;
        } else {
            VERIFICA(comp_medio == comparac_PRIMERO_MENOR);
            pos1 = pos_medio;
            comp1 = comp_medio;
        }
    }
    VERIFICA(comp1 == comp2);
    return termina_busqueda(pos1, comp1, encontrado);
}

inline ULong termina_insercion(ULong pos, comparac_t comp) {
    if (comp == comparac_PRIMERO_MAYOR) return pos;
    VERIFICA(comp == comparac_PRIMERO_MENOR);
    return pos + 1;
}

template <class S>
ULong posicion_insercion(const S &s) {
    const ULong n = s.num();
    if (n == 0) return 0;
    if (n == 1) return termina_insercion(0, s.compara(s.get(0)));

    auto [pos1, pos2, comp1, comp2] = extremos(s, n);
    while (pos1 != pos2) {
        if (comp1 == comparac_PRIMERO_MAYOR) {
            VERIFICA(comp2 == comparac_PRIMERO_MAYOR);
            pos2 = pos1;
            break;
        }
        VERIFICA(comp1 == comparac_PRIMERO_MENOR);
        if (comp2 == comparac_PRIMERO_MENOR) {
            pos1 = pos2;
            break;
        }
        VERIFICA(comp2 == comparac_PRIMERO_MAYOR);
        if (pos1 + 1 == pos2) {
            pos2 = pos1;
            comp2 = comp1;
            break;
        }
        ULong pos_medio;
        const comparac_t comp_medio = sondea_medio(s, pos1, pos2, pos_medio);
        if (comp_medio == comparac_PRIMERO_MAYOR) {
            pos2 = pos_medio;
            comp2 = comp_medio;
        } else {
            VERIFICA_REPETIDOS(comp_medio == comparac_PRIMERO_MENOR);
            pos1 = pos_medio;
            comp1 = comp_medio;
        }
    }
    VERIFICA(comp1 == comp2);
    return termina_insercion(pos1, comp1);
}

// Unsigned comparison of two 32-bit numbers, element first.
inline comparac_t compara_ulong(ULong elemento, ULong clave) {
    return elemento < clave ? comparac_PRIMERO_MENOR
                            : (elemento > clave ? comparac_PRIMERO_MAYOR : comparac_IGUALES);
}

// An unsigned-long array searched for a number, read in place. The caller
// has checked that the array exists.
struct SecuenciaULong {
    const arr_ulong_t *arr;
    ULong clave;

    ULong num() const { return arr->num; }
    ULong get(ULong pos) const { return arr->elems[pos]; }
    comparac_t compara(ULong elemento) const { return compara_ulong(elemento, clave); }
};

}  // namespace arrcomun
