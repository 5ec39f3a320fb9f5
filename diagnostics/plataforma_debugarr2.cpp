// SPDX-License-Identifier: MIT
// The part of the publishers' platform layer that is the same everywhere:
// the test hooks in front of the system's opening and channel.
#include "plataforma_debugarr2.h"

#include <atomic>

namespace plataforma_debugarr2 {

namespace {

std::atomic<FncAbreBloque> apertura_de_prueba{nullptr};
std::atomic<FncEscribeDepurador> depurador_de_prueba{nullptr};

}  // namespace

bool abre_bloque(const char *nombre, Bloque *bloque) {
    const FncAbreBloque apertura = apertura_de_prueba.load(std::memory_order_acquire);
    return apertura != nullptr ? apertura(nombre, bloque) : abre_bloque_sistema(nombre, bloque);
}

void escribe_depurador(const char *texto) {
    const FncEscribeDepurador depurador = depurador_de_prueba.load(std::memory_order_acquire);
    if (depurador != nullptr)
        depurador(texto);
    else
        escribe_depurador_sistema(texto);
}

FncAbreBloque pon_apertura_de_prueba(FncAbreBloque apertura) { return apertura_de_prueba.exchange(apertura); }

FncEscribeDepurador pon_depurador_de_prueba(FncEscribeDepurador depurador) {
    return depurador_de_prueba.exchange(depurador);
}

}  // namespace plataforma_debugarr2
