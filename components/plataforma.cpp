#include "plataforma.h"

#include <cstdio>
#include <cstdlib>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace plataforma {

void escribe_error(const char *texto) {
    // Nothing is left to tell a failure to.
    (void)std::fputs(texto, stderr);
    (void)std::fflush(stderr);
}

void escribe_depurador(const char *texto) {
#if defined(_WIN32)
    OutputDebugStringA(texto);
#else
    escribe_error(texto);
#endif
}

bool variable_definida(const char *nombre) {
#if defined(_WIN32)
    // The process environment, which a host program may have changed
    // without going through the C runtime.
    return GetEnvironmentVariableA(nombre, nullptr, 0) != 0 || GetLastError() != ERROR_ENVVAR_NOT_FOUND;
#else
    return std::getenv(nombre) != nullptr;
#endif
}

}  // namespace plataforma
