/* SPDX-License-Identifier: MIT */
/**
 * @file vornmem.h
 * vornmem: memory for the records of the library.
 *
 * Allocation never fails: running out of memory ends the process with a
 * message on standard error. Each block remembers its size, and freeing it
 * with another size is reported. Blocks of up to 64 bytes are slots in slabs
 * of blocks of one size, without a header of their own: one record costs
 * its size rounded up to 16 bytes. Reports carry the source tag
 * "vornmem (VORNTOOLS.DLL)".
 *
 * Threads: the functions may be called from several threads at once, each
 * on its own blocks and variables.
 */
#ifndef VORNMEM_H
#define VORNMEM_H

#include "vtipos.h"

VTIPOS_C_INICIO

/** A new block of memory ("malloc"), aligned for any object, never null.
 * @param tamanyo the size in bytes.
 * @return the block, owned by the caller, to be freed with
 *         vornspy_nousar_free_pp and the same size. */
VORN_API void *vornspy_nousar_malloc(ULong tamanyo);

/** Frees the block at *puntero and sets *puntero to null. A null *puntero is
 * left alone. A block freed with another size is reported
 * ("cabecera->tamanyo == tamanyo") and freed; one that this module did not
 * allocate, and a small block freed already, are reported
 * ("cabecera->marca == MARCA_VORNMEM") and left alone.
 * @param puntero the address of the caller's variable; a null address is
 *        reported ("(puntero) != NULL").
 * @param tamanyo the size the block was allocated with. */
VORN_API void vornspy_nousar_free_pp(void **puntero, ULong tamanyo);

/** Takes over ("asigna") the pointer held at *puntero: returns it and
 * clears the variable, whose owner gives it up.
 * @param puntero the address of the variable; a null address is reported
 *        ("(puntero) != NULL").
 * @return the pointer that was held there; null after a report. */
VORN_API void *vornspy_nousar_asigna_doble_puntero(void **puntero);
/** Takes over the pointer held at *puntero, as
 * vornspy_nousar_asigna_doble_puntero, where it may not be null: a null one
 * is reported ("(*puntero) != NULL") and returned.
 * @param puntero the address of the variable; a null address is reported
 *        ("(puntero) != NULL").
 * @return the pointer that was held there. */
VORN_API void *vornspy_nousar_asigna_doble_puntero_no_null(void **puntero);

VTIPOS_C_FIN

#endif /* VORNMEM_H */
