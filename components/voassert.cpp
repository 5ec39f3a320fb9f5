/*
 * Delivers failed-check reports to one process-wide handler, by default a function that composes a
 * single line and writes it out. Both report entry points go through informa, which reads the
 * shared handler under the mutex that installation also takes. Control then returns to the
 * reporter if the handler returns.
 */
#include "voassert.h"

#include <mutex>
#include <string>

#include "plataforma.h"

namespace {

struct Manejador {
    voassert_fnc_manejador funcion;
    void *contexto;
};

void manejador_por_defecto(const char *expresion, const char *fuente, ULong linea, const char *mensaje,
                           void *) {
    std::string texto = "voassert: failed check \"";
    texto += expresion != nullptr ? expresion : "";
    texto += "\" in ";
    texto += fuente != nullptr ? fuente : "?";
    texto += ", line " + std::to_string(linea);
    if (mensaje != nullptr) {
        texto += ": ";
        texto += mensaje;
    }
    texto += '\n';
    plataforma::escribe_error(texto.c_str());
}

// Guards actual, whose function and context must change and be read as a pair.
std::mutex cerrojo;
Manejador actual{manejador_por_defecto, nullptr};

void informa(const char *expresion, const char *fuente, ULong linea, const char *mensaje) {
    // After the copy, a concurrent installation no longer affects this report, so the old handler
    // and its context may still be used briefly after being replaced.
    Manejador m;
    {
        std::lock_guard<std::mutex> guarda(cerrojo);
        m = actual;
    }
    // Called outside the lock, so that a handler may report or install.
    m.funcion(expresion, fuente, linea, mensaje, m.contexto);
}

}  // namespace

extern "C" {

void error_interno(const char *expresion, const char *fuente, ULong linea, ULong) {
    informa(expresion, fuente, linea, nullptr);
}

void error_interno_msg(const char *expresion, const char *fuente, ULong linea, const char *mensaje, booleano_t) {
    // Null becomes "" so a handler can tell this call from error_interno, which passes null.
    informa(expresion, fuente, linea, mensaje != nullptr ? mensaje : "");
}

void voassert_instala_manejador(voassert_fnc_manejador manejador, void *contexto) {
    std::lock_guard<std::mutex> guarda(cerrojo);
    actual = manejador != nullptr ? Manejador{manejador, contexto} : Manejador{manejador_por_defecto, nullptr};
}

}  // extern "C"
