// SPDX-License-Identifier: MIT
#include "arrcomun.h"

namespace arrcomun {

// Holds the out-of-line part of the ordered searches: the reports of failed checks and the entry
// points that take callbacks. The halving loops test all of a step's checks as one condition and
// call the step reporters only when it fails; these repeat the checks one by one, so that each
// breach is reported by itself. Reporting changes neither the range nor the result. The entry
// points pack their arguments into a sequence object that offers neither contiguous numbers nor a
// pure comparison, so they take the checking path.
void informa_repetidos(const char *expresion, ULong linea) {
    // The \xBF escape has its own literal because the E after it is a hex digit and would be read
    // as part of it.
    if (env_esta_definido_ENPRUEBA() != FALSO)
        error_interno_msg(expresion, kFuente, linea,
                          "\xBF"
                          "Estas insertando elementos repetidos en un array ordenado que no los permite?",
                          FALSO);
    else
        error_interno(expresion, kFuente, linea, 0);
}

namespace {

// The probe's checks against the upper end it replaces, comp2.
void verifica_sonda_busqueda(comparac_t comp_medio, comparac_t comp2, booleano_t admite_repetidos) {
    if (comp_medio == comparac_IGUALES) {
        // In 3, 5, 5 with key 5, the probe at position 1 is equal and so was the upper end: a
        // repeat.
        if (admite_repetidos == FALSO) VERIFICA_REPETIDOS(comp2 == comparac_PRIMERO_MAYOR);
    } else if (comp_medio == comparac_PRIMERO_MAYOR) {
        // In 1, 9, 5 with key 5, the probe 9 lies below an equal upper end: disorder, even where
        // repeats are allowed.
        VERIFICA(comp2 == comparac_PRIMERO_MAYOR);
    } else {
        VERIFICA(comp_medio == comparac_PRIMERO_MENOR);
    }
}

}  // namespace

void informa_paso_busqueda(comparac_t comp_medio, comparac_t comp2_antes, comparac_t comp1, comparac_t comp2,
                           booleano_t admite_repetidos) {
    // Needs the upper end from before the step, since the probe may already have replaced it in
    // comp2.
    verifica_sonda_busqueda(comp_medio, comp2_antes, admite_repetidos);
    VERIFICA(comp1 == comparac_PRIMERO_MENOR);
    VERIFICA(comp2 == comparac_IGUALES || comp2 == comparac_PRIMERO_MAYOR);
}

void informa_paso_insercion(comparac_t comp_medio, comparac_t comp1, comparac_t comp2) {
    // An equal probe becomes the lower end, so the next check reports it too.
    if (comp_medio != comparac_PRIMERO_MAYOR) VERIFICA_REPETIDOS(comp_medio == comparac_PRIMERO_MENOR);
    VERIFICA(comp1 == comparac_PRIMERO_MENOR);
    VERIFICA(comp2 == comparac_PRIMERO_MAYOR);
}

namespace {

// A sequence described by the caller's callbacks.
struct SecuenciaCallbacks {
    const void *secuencia;
    arrcomun_fnc_num_elems func_num_elems;
    arrcomun_fnc_get func_get;
    arrcomun_fnc_compara func_compara;
    const void *clave;

    ULong num() const { return func_num_elems(secuencia); }
    const void *get(ULong pos) const { return func_get(secuencia, pos); }
    comparac_t compara(const void *elemento) const { return func_compara(elemento, clave); }
};

}  // namespace

}  // namespace arrcomun

using arrcomun::kFuente;

ULong arrcomun_busca(const void *secuencia, arrcomun_fnc_compara func_busca, arrcomun_fnc_num_elems func_num_elems,
                     arrcomun_fnc_get func_get, const void *clave, booleano_t admite_repetidos,
                     booleano_t *encontrado) {
    // Each missing callback is reported before giving up.
    const bool hay_compara = VERIFICA_NO_NULO(func_busca);
    const bool hay_get = VERIFICA_NO_NULO(func_get);
    const bool hay_num_elems = VERIFICA_NO_NULO(func_num_elems);
    if (!(hay_compara && hay_get && hay_num_elems)) {
        if (encontrado != nullptr) *encontrado = FALSO;
        return VELDO_ULONG_MAX;
    }
    return arrcomun::busca(arrcomun::SecuenciaCallbacks{secuencia, func_num_elems, func_get, func_busca, clave},
                           admite_repetidos, encontrado);
}

ULong arrcomun_dame_posicion_insercion(const void *secuencia, arrcomun_fnc_compara func_compara,
                                       arrcomun_fnc_num_elems func_num_elems, arrcomun_fnc_get func_get,
                                       const void *clave) {
    // Each missing callback is reported before giving up.
    const bool hay_compara = VERIFICA_NO_NULO(func_compara);
    const bool hay_get = VERIFICA_NO_NULO(func_get);
    const bool hay_num_elems = VERIFICA_NO_NULO(func_num_elems);
    // 0 is also a valid insertion point, so the result alone does not show the failure.
    if (!(hay_compara && hay_get && hay_num_elems)) return 0;
    return arrcomun::posicion_insercion(
        arrcomun::SecuenciaCallbacks{secuencia, func_num_elems, func_get, func_compara, clave});
}
