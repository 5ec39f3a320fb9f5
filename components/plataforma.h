// The components' platform layer: the only place that knows which system it
// runs on.
#pragma once

#include <cstddef>

namespace plataforma {

// Writes a text to standard error in one piece.
void escribe_error(const char *texto);

// Writes a text to the debugger output channel: the debugger's own on
// Windows, standard error elsewhere.
void escribe_depurador(const char *texto);

// True while the environment variable is defined, whatever its value.
bool variable_definida(const char *nombre);

}  // namespace plataforma
