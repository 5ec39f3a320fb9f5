/* vornmem: memory for the records of the library.
 *
 * Allocation never fails: running out of memory ends the process with a
 * message on standard error. Each block remembers its size, and freeing it
 * with another size is reported. */
#ifndef VORNMEM_H
#define VORNMEM_H

#include "vtipos.h"

VTIPOS_C_INICIO

/* A new block of `tamanyo` bytes, aligned for any object, never null. */
VORN_API void *vornspy_nousar_malloc(ULong tamanyo);

/* Frees the block at *puntero, allocated with the same size, and sets
 * *puntero to null. A null *puntero is left alone. */
VORN_API void vornspy_nousar_free_pp(void **puntero, ULong tamanyo);

/* Takes over the pointer held at *puntero: returns it and clears the
 * variable, whose owner gives it up. The _no_null form reports a null. */
VORN_API void *vornspy_nousar_asigna_doble_puntero(void **puntero);
VORN_API void *vornspy_nousar_asigna_doble_puntero_no_null(void **puntero);

VTIPOS_C_FIN

#endif /* VORNMEM_H */
