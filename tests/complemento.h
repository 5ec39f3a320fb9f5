// SPDX-License-Identifier: MIT
// A plugin: a shared library of its own, built with hidden visibility as
// plugins are, whose calls into the C++ layer run its own copy of the
// layer's code. The tests of report scopes across modules load it.
#pragma once

#include <cstddef>

#include "vtipos.h"

#if defined(COMPLEMENTO_CONSTRUYENDO)
#define COMPLEMENTO_API VTIPOS_EXPORTA
#else
#define COMPLEMENTO_API VTIPOS_IMPORTA
#endif

namespace complemento {

// Reads position 5 of a one-element u32_set through the layer, here; what
// that throws reaches the caller.
COMPLEMENTO_API void lee_fuera_de_rango();

// The same read, catching veldo::precondition_error here: the number of
// reports it carried, or -1 when nothing was thrown.
COMPLEMENTO_API int reportes_lanzados_aqui();

// Calls f under a report_capture of the plugin's own: what it collected.
COMPLEMENTO_API std::size_t capturados_durante(void (*f)());

}  // namespace complemento
