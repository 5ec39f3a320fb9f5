/* SPDX-License-Identifier: MIT */
/**
 * @file debugarr2.h
 * debugarr2: publishing a container's element count for an outside viewer.
 *
 * A publisher counts the container and writes the count into the named
 * shared-memory block "MemComp_VornTools_serializa_num_elems" (12 bytes:
 * three 32-bit words, the count, 0 and 0), where any process that opens the
 * same name can read it; the veldo-view program shows it. On Windows the
 * block is a file mapping backed by the paging file; on POSIX systems the
 * shared-memory object "/MemComp_VornTools_serializa_num_elems", which
 * outlives the processes until it is unlinked. There is one block for every
 * container and process: it holds the most recent count. The first
 * publication of a process opens the block, writes (VELDO_ULONG_MAX, 0, 0)
 * into it and keeps it open until the process ends; every later one is
 * three stores.
 *
 * The count is taken under a guard: a handle whose memory cannot be read (a
 * corrupt pointer, or a freed handle whose memory has gone back to the
 * system) publishes the marked count VELDO_ULONG_MAX instead of ending the
 * process. A destroyed handle whose memory can still be read is not told
 * apart: it publishes whatever count it reads there. The publishers' own
 * messages do not go through voassert (the count operation they call
 * reports as it always does): they are written to the debugger output
 * channel (the debugger's own on Windows, standard error elsewhere), in
 * Windows-1252 ("v\xE1lido" below stands for the byte 0xE1). When the block cannot be opened, each publication writes
 * "\r\n(debugarr2) Error en memoria compartida '", the block's name and
 * "'.\r\n", and the next one tries again.
 *
 * Threads: the publishers take no lock; publications from several threads
 * overwrite one another and the last one wins. The container counted must
 * not be changed by another thread during the call.
 */
#ifndef DEBUGARR2_H
#define DEBUGARR2_H

#include "acadorde.h"
#include "acadordeu.h"
#include "apunorde.h"
#include "vtipos.h"

VTIPOS_C_INICIO

/** Publishes ("serializa") the string count of a sorted narrow-string set
 * (acadorde_numelems) into the shared block. A null handle writes
 * "\r\nArray acadorde es NULL.\r\n" and leaves the block alone; a count
 * that fails publishes VELDO_ULONG_MAX and writes
 * "\r\nArray acadorde no v\xE1lido.\r\n".
 * @param array the set, lent for the call; left as it was. */
VELDO_API void debugarr2_serializa_num_elems_acadorde(const acadorde_t *array);

/** Publishes the string count of a sorted wide-string set
 * (acadordeu_numelems) into the shared block. A null handle writes
 * "\r\nArray acadordeu es NULL.\r\n" and leaves the block alone; a count
 * that fails publishes VELDO_ULONG_MAX and writes
 * "\r\nArray acadordeu no v\xE1lido.\r\n".
 * @param array the wide-string set, lent for the call; left as it was. */
VELDO_API void debugarr2_serializa_num_elems_acadorde_u(const acadordeu_t *array);

/** Publishes the item count of a sorted pointer array
 * (apunorde_nousar_numelems) into the shared block. A null handle writes
 * "\r\nArray apunorde es NULL.\r\n" and leaves the block alone; a count
 * that fails publishes VELDO_ULONG_MAX and writes
 * "\r\nArray apunorde no v\xE1lido.\r\n".
 * @param array the pointer array, lent for the call; left as it was. */
VELDO_API void debugarr2_serializa_num_elems_apunorde(const apunorde_t *array);

VTIPOS_C_FIN

#endif /* DEBUGARR2_H */
