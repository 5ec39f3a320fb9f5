/* debugarr2: publishing a container's element count for an outside viewer.
 *
 * A publisher counts the container and writes the count into the named
 * shared-memory block "MemComp_VornTools_serializa_num_elems" (12 bytes:
 * three 32-bit words, the count, 0 and 0), where any process that opens the
 * same name can read it; the veldo-view program shows it. There is one
 * block for every container and process: it holds the most recent count.
 *
 * The count is taken under a guard: a dangling or corrupt handle publishes
 * the marked count VELDO_ULONG_MAX instead of ending the process. The
 * publishers report nothing through voassert: they write their messages to
 * the debugger output channel (the debugger's own on Windows, standard
 * error elsewhere). */
#ifndef DEBUGARR2_H
#define DEBUGARR2_H

#include "acadorde.h"
#include "acadordeu.h"
#include "apunorde.h"
#include "vtipos.h"

VTIPOS_C_INICIO

/* Publish the string count of a sorted narrow-string and wide-string set. */
VELDO_API void debugarr2_serializa_num_elems_acadorde(const acadorde_t *array);
VELDO_API void debugarr2_serializa_num_elems_acadorde_u(const acadordeu_t *array);

/* Publishes the item count of a sorted pointer array. */
VELDO_API void debugarr2_serializa_num_elems_apunorde(const apunorde_t *array);

VTIPOS_C_FIN

#endif /* DEBUGARR2_H */
