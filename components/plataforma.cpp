// SPDX-License-Identifier: MIT
#include "plataforma.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#if defined(_WIN32)
#include <io.h>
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

std::string valor_variable(const char *nombre) {
#if defined(_WIN32)
    // The size asked first includes the NUL; the variable may change in
    // between, and then reads as empty.
    const DWORD n = GetEnvironmentVariableA(nombre, nullptr, 0);
    if (n == 0) return {};
    std::string valor(n, '\0');
    const DWORD leidos = GetEnvironmentVariableA(nombre, valor.data(), n);
    if (leidos == 0 || leidos >= n) return {};
    valor.resize(leidos);
    return valor;
#else
    const char *leido = std::getenv(nombre);
    return leido != nullptr ? leido : "";
#endif
}

void escribe_error_utf8(const char *texto) {
#if defined(_WIN32)
    // The handle behind the C runtime's stderr, which follows a redirection
    // of descriptor 2 made through the runtime.
    std::fflush(stderr);
    const HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stderr)));
    DWORD modo;
    if (h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &modo)) {
        const int n = MultiByteToWideChar(CP_UTF8, 0, texto, -1, nullptr, 0);
        if (n > 1) {
            std::wstring ancho(static_cast<std::size_t>(n), L'\0');
            MultiByteToWideChar(CP_UTF8, 0, texto, -1, ancho.data(), n);
            DWORD escritos;
            WriteConsoleW(h, ancho.data(), static_cast<DWORD>(n - 1), &escritos, nullptr);
        }
        return;
    }
#endif
    escribe_error(texto);
}

}  // namespace plataforma
