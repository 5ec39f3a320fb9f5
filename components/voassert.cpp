// SPDX-License-Identifier: MIT
#include "voassert.h"

#include <cstdlib>
#include <mutex>

#include "plataforma.h"
#include "voassert_informe.h"

namespace {

struct Manejador {
    voassert_fnc_manejador funcion;
    void *contexto;
};

// VELDO_INFORMES=aborta makes every report fatal, read at each report.
void manejador_por_defecto(const char *expresion, const char *fuente, ULong linea, const char *mensaje,
                           void *) {
    voassert_informe::escribe(expresion, fuente, linea, mensaje);
    if (plataforma::variable_vale("VELDO_INFORMES", "aborta")) std::abort();
}

std::mutex cerrojo;
Manejador actual{manejador_por_defecto, nullptr};

// Out of line, so that its return address marks the report's frame on the
// stack; a handler's own reports nest.
[[gnu::noinline]] void informa(const char *expresion, const char *fuente, ULong linea, const char *mensaje) {
    Manejador m;
    {
        std::lock_guard<std::mutex> guarda(cerrojo);
        m = actual;
    }
    const void *anterior = voassert_informe::marca;
    voassert_informe::marca = __builtin_return_address(0);
    // Called outside the lock, so that a handler may report or install.
    m.funcion(expresion, fuente, linea, mensaje, m.contexto);
    voassert_informe::marca = anterior;
}

}  // namespace

extern "C" {

void error_interno(const char *expresion, const char *fuente, ULong linea, ULong) {
    informa(expresion, fuente, linea, nullptr);
}

void error_interno_msg(const char *expresion, const char *fuente, ULong linea, const char *mensaje, booleano_t) {
    informa(expresion, fuente, linea, mensaje != nullptr ? mensaje : "");
}

void voassert_instala_manejador(voassert_fnc_manejador manejador, void *contexto) {
    std::lock_guard<std::mutex> guarda(cerrojo);
    actual = manejador != nullptr ? Manejador{manejador, contexto} : Manejador{manejador_por_defecto, nullptr};
}

void voassert_dame_manejador(voassert_fnc_manejador *manejador, void **contexto) {
    Manejador m;
    {
        std::lock_guard<std::mutex> guarda(cerrojo);
        m = actual;
    }
    if (manejador != nullptr) *manejador = m.funcion;
    if (contexto != nullptr) *contexto = m.contexto;
}

}  // extern "C"
