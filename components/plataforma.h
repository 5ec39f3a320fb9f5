/* SPDX-License-Identifier: MIT */
// The components' platform layer: the only place that knows which system it
// runs on.
#pragma once

#include <cstddef>
#include <string>

namespace plataforma {

// Writes a text to standard error in one piece.
void escribe_error(const char *texto);

// Writes a text to the debugger output channel: the debugger's own on
// Windows, standard error elsewhere.
void escribe_depurador(const char *texto);

// True while the environment variable is defined, whatever its value.
bool variable_definida(const char *nombre);

// The exported function of libveldo or libvorntools (veldo.dll,
// vorntools.dll) that the program called, on the current thread's stack:
// from the frame whose return address is `marca`, the walk goes outward
// through the two libraries' frames and names the outermost one, when its
// address lies inside an exported function. Null when the frame is not
// found, lies outside both libraries or inside no exported function. The
// name lives in the library's own export table.
const char *funcion_exportada_llamada(const void *marca);

// The value of an environment variable, empty when it is not defined.
std::string valor_variable(const char *nombre);

// Writes a line of UTF-8 text to standard error in one piece: to a Windows
// console as UTF-16, so that it shows whatever the console's code page.
void escribe_error_utf8(const char *texto);

}  // namespace plataforma
