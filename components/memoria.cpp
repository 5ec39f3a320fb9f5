// SPDX-License-Identifier: MIT
#include "memoria.h"

#include <cstdio>
#include <cstdlib>

#include "plataforma.h"

namespace memoria {

namespace {

// Formats into a stack buffer, as the heap has just run out.
[[noreturn]] void sin_memoria(std::size_t bytes) {
    char texto[96];
    (void)std::snprintf(texto, sizeof texto, "vornmem: out of memory allocating %zu bytes\n", bytes);
    plataforma::escribe_error(texto);
    std::abort();
}

}  // namespace

void *reserva(std::size_t bytes) {
    // malloc(0) may return null, which would pass for exhaustion.
    void *bloque = std::malloc(bytes != 0 ? bytes : 1);
    if (bloque == nullptr) sin_memoria(bytes);
    return bloque;
}

void *rereserva(void *bloque, std::size_t bytes) {
    void *nuevo = std::realloc(bloque, bytes != 0 ? bytes : 1);
    if (nuevo == nullptr) sin_memoria(bytes);
    return nuevo;
}

void libera(void *bloque) { std::free(bloque); }

}  // namespace memoria
