/* SPDX-License-Identifier: MIT */
// The test-mode flag, set and cleared in the process environment: for the
// tests and for the fuzz targets, which have no test framework.
#pragma once

#include <cstdlib>

#if defined(_WIN32)
#include <windows.h>
#endif

// Defines or removes ENPRUEBA, the test-mode flag, in the process environment.
inline void entorno_modo_prueba(bool activo) {
#if defined(_WIN32)
    SetEnvironmentVariableA("ENPRUEBA", activo ? "1" : nullptr);
#else
    if (activo)
        setenv("ENPRUEBA", "1", 1);
    else
        unsetenv("ENPRUEBA");
#endif
}
