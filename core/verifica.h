// Checks that report through voassert and let the caller go on. Each takes
// the text of the report from the code itself, so the report names the
// failed expression exactly as written. A module defines kFuente, its
// source tag, before it uses them. Each evaluates to whether the check held.
#pragma once

#include "voassert.h"
#include "vornmem.h"

inline bool verifica_informando(bool condicion, const char *texto, const char *fuente, int linea) {
    if (!condicion) error_interno(texto, fuente, static_cast<ULong>(linea), 0);
    return condicion;
}

#define VERIFICA_TEXTO(condicion, texto) verifica_informando((condicion), (texto), kFuente, __LINE__)

#define VERIFICA(expresion) VERIFICA_TEXTO(expresion, #expresion)

#define VERIFICA_NO_NULO(puntero) VERIFICA_TEXTO((puntero) != nullptr, "(" #puntero ") != NULL")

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
