/* SPDX-License-Identifier: MIT */
// The report as the default handler writes it, and the lookup of the
// exported function that the program called; the report path only.
#pragma once

#include "vtipos.h"

namespace voassert_informe {

// The return address of the current report's entry into voassert on this
// thread, set while its handler runs (null otherwise): the frame from
// which the stack is searched for the function that the program called.
extern thread_local const void *marca;

// The exported function of veldo or vorntools that the program called and
// that made the current report; null where it cannot be told, and for the
// report's own entry, which a host calls when it reports itself.
const char *funcion_llamada();

// Writes the default handler's line to standard error.
void escribe(const char *expresion, const char *fuente, ULong linea, const char *mensaje);

}  // namespace voassert_informe
