// SPDX-License-Identifier: MIT
#include "voassert.h"

#include <cstdlib>
#include <mutex>
#include <string>

#include "plataforma.h"
#include "voassert_informe.h"

namespace {

struct Manejador {
    voassert_fnc_manejador funcion;
    void *contexto;
};

bool iguales_sin_caso(const std::string &a, const char *b) {
    const auto minuscula = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i)
        if (minuscula(a[i]) != b[i]) return false;
    return i == a.size() && b[i] == '\0';
}

// The value as it goes into a line of its own: control characters, which
// could move a terminal's cursor, become "?", and a long one is cut.
std::string legible(const std::string &valor) {
    constexpr std::size_t kMaximo = 40;
    std::string r;
    for (std::size_t i = 0; i < valor.size() && i < kMaximo; ++i) {
        const auto c = static_cast<unsigned char>(valor[i]);
        r += c < 0x20 || c == 0x7F ? '?' : valor[i];
    }
    if (valor.size() > kMaximo) r += "...";
    return r;
}

std::mutex cerrojo_avisado;
std::string valor_avisado;

// VELDO_INFORMES=aborta (or abort, in any case) makes every report fatal,
// read at each report. Any other value is told once, at its first report,
// so that a misspelt one does not pass for the fatal mode; a value changed
// since to another unknown one is told again.
bool informes_fatales() {
    const std::string valor = plataforma::valor_variable("VELDO_INFORMES");
    if (valor.empty()) return false;
    if (iguales_sin_caso(valor, "aborta") || iguales_sin_caso(valor, "abort")) return true;
    bool nuevo;
    {
        std::lock_guard<std::mutex> guarda(cerrojo_avisado);
        nuevo = valor != valor_avisado;
        if (nuevo) valor_avisado = valor;
    }
    if (nuevo)
        plataforma::escribe_error_utf8(("veldo: VELDO_INFORMES=\"" + legible(valor) +
                                        "\" is not a value that veldo knows, so reports stay non-fatal: set it to "
                                        "aborta (or abort) to make every report end the process\n")
                                           .c_str());
    return false;
}

void manejador_por_defecto(const char *expresion, const char *fuente, ULong linea, const char *mensaje,
                           void *) {
    voassert_informe::escribe(expresion, fuente, linea, mensaje);
    if (informes_fatales()) std::abort();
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
