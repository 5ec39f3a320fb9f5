/* SPDX-License-Identifier: MIT */
// Checks that report through voassert and let the caller go on. Each takes
// the text of the report from the code itself, so the report names the
// failed expression exactly as written. A module defines kFuente, its
// source tag, before it uses them. Each evaluates to whether the check held.
//
// A report carries the line of the operation that made the check, so that a
// host can tell the calls apart. A check shared by several operations (a
// handle check, say) takes a `Donde` parameter defaulted to `AQUI` and
// checks with the _EN forms: the line reported is then its caller's.
#pragma once

#include "vecbase_vista.h"
#include "voassert.h"
#include "vornmem.h"

// Where a check is made: AQUI is the line where it is written, and as a
// default argument the line of the call. (__builtin_LINE as the default of a
// constructor's parameter, which g++ and clang both evaluate at the point of
// use; clang 14 has no std::source_location with libstdc++ 12.)
class Donde {
public:
    constexpr explicit Donde(int linea = __builtin_LINE()) : linea_(linea) {}
    constexpr ULong line() const { return static_cast<ULong>(linea_); }

private:
    int linea_;
};
#define AQUI Donde()

inline bool verifica_informando(bool condicion, const char *texto, const char *fuente, ULong linea) {
    if (!condicion) error_interno(texto, fuente, linea, 0);
    return condicion;
}

#define VERIFICA_TEXTO_EN(condicion, texto, donde) \
    verifica_informando((condicion), (texto), kFuente, (donde).line())
#define VERIFICA_EN(expresion, donde) VERIFICA_TEXTO_EN(expresion, #expresion, donde)
#define VERIFICA_NO_NULO_EN(puntero, donde) VERIFICA_TEXTO_EN((puntero) != nullptr, "(" #puntero ") != NULL", donde)

// Each form stringifies its own argument, so that the text is the code as
// written, before any macro in it is expanded.
#define VERIFICA_TEXTO(condicion, texto) VERIFICA_TEXTO_EN(condicion, texto, AQUI)
#define VERIFICA(expresion) VERIFICA_TEXTO_EN(expresion, #expresion, AQUI)
#define VERIFICA_NO_NULO(puntero) VERIFICA_TEXTO_EN((puntero) != nullptr, "(" #puntero ") != NULL", AQUI)

// Whether an array holding num_elems elements takes one more, reported with
// vecbase's own text when it is full. A container checks each of its arrays
// before it searches or changes any of them, so that a refused insertion
// leaves it as it was.
#define VERIFICA_CABE_UNO_MAS(num_elems) \
    VERIFICA_TEXTO((num_elems) < vecbase::ARR_MAX_ELEMS, "num_elems < ARR_MAX_ELEMS")

// Records go through the memory component, each freed with the size it was
// allocated with; ownership of a fresh inner array passes to a record by
// taking it out of the local variable that held it.
template <class T>
T *reserva_registro() {
    return static_cast<T *>(vornspy_nousar_malloc(static_cast<ULong>(sizeof(T))));
}

template <class T>
void libera_registro(T **variable) {
    vornspy_nousar_free_pp(reinterpret_cast<void **>(variable), static_cast<ULong>(sizeof(T)));
}

template <class T>
T *toma_no_nulo(T **variable) {
    return static_cast<T *>(vornspy_nousar_asigna_doble_puntero_no_null(reinterpret_cast<void **>(variable)));
}
