// SPDX-License-Identifier: MIT
#include "voassert.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "plataforma.h"
#include "voassert_informe.h"

namespace {

constexpr const char *kFuente = "voassert (VORNTOOLS.DLL)";

// A report kept by a scope, with its own copies of the texts.
struct Informe {
    std::string expresion;
    std::string fuente;
    std::string mensaje;
    ULong linea;
    bool con_mensaje;
    uint64_t numero;
};

}  // namespace

// A scope is a node of its thread's stack. Only that thread links, unlinks
// or fills it, so none of it needs a lock.
struct voassert_ambito_t {
    voassert_ambito_t *anterior;
    bool lanza;
    std::vector<Informe> informes;
};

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

// Guards actual, whose function and context must change and be read as a pair.
std::mutex cerrojo;
Manejador actual{manejador_por_defecto, nullptr};

// The thread's innermost scope. A plain pointer: no thread_local here may
// have a destructor, since mingw-w64's emulated TLS frees a variable's
// storage before its destructor runs.
thread_local voassert_ambito_t *cima = nullptr;

// The number of the next report that a throwing scope keeps. Callers read
// it in place (voassert_dame_contador), so it is a plain integer that this
// library only changes atomically.
alignas(std::atomic_ref<uint64_t>::required_alignment) uint64_t contador = 1;

void guarda(voassert_ambito_t &ambito, const char *expresion, const char *fuente, ULong linea, const char *mensaje,
            uint64_t numero) noexcept {
    try {
        ambito.informes.push_back({expresion != nullptr ? expresion : "", fuente != nullptr ? fuente : "",
                                   mensaje != nullptr ? mensaje : "", linea, mensaje != nullptr, numero});
    } catch (...) {
        // Out of memory inside a report: the report is lost, nothing else.
    }
}

// Calls the installed handler outside the lock, so that it may report or
// install; `marca` is the report's entry into voassert, null for a report
// handed on, which no call into the libraries is making now.
void al_manejador(const char *expresion, const char *fuente, ULong linea, const char *mensaje, const void *marca) {
    Manejador m;
    {
        std::lock_guard<std::mutex> guarda_(cerrojo);
        m = actual;
    }
    const void *anterior = voassert_informe::marca;
    voassert_informe::marca = marca;
    m.funcion(expresion, fuente, linea, mensaje, m.contexto);
    voassert_informe::marca = anterior;
}

// Out of line, so that its return address marks the report's frame on the
// stack; a handler's own reports nest.
[[gnu::noinline]] void informa(const char *expresion, const char *fuente, ULong linea, const char *mensaje) {
    if (voassert_ambito_t *ambito = cima; ambito != nullptr) {
        const uint64_t numero =
            ambito->lanza ? std::atomic_ref<uint64_t>(contador).fetch_add(1, std::memory_order_relaxed) : 0;
        return guarda(*ambito, expresion, fuente, linea, mensaje, numero);
    }
    al_manejador(expresion, fuente, linea, mensaje, __builtin_return_address(0));
}

// The link of this thread's stack that holds the scope, or null when the
// scope is not open on this thread. Compares addresses only: a pointer to
// no live scope is never read through.
voassert_ambito_t **enlace_de(const voassert_ambito_t *ambito) {
    voassert_ambito_t **enlace = &cima;
    while (*enlace != nullptr && *enlace != ambito) enlace = &(*enlace)->anterior;
    return *enlace != nullptr ? enlace : nullptr;
}

bool abierto_en_este_hilo(voassert_ambito_t **enlace) {
    if (enlace == nullptr) error_interno("ambito_abierto_en_este_hilo(ambito)", kFuente, __LINE__, 0);
    return enlace != nullptr;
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
    std::lock_guard<std::mutex> guarda_(cerrojo);
    actual = manejador != nullptr ? Manejador{manejador, contexto} : Manejador{manejador_por_defecto, nullptr};
}

void voassert_dame_manejador(voassert_fnc_manejador *manejador, void **contexto) {
    Manejador m;
    {
        std::lock_guard<std::mutex> guarda_(cerrojo);
        m = actual;
    }
    if (manejador != nullptr) *manejador = m.funcion;
    if (contexto != nullptr) *contexto = m.contexto;
}

voassert_ambito_t *voassert_abre_ambito(booleano_t lanza) {
    // The plain operator new, paired with the delete that closes it, as a
    // program that replaces the two pairs them.
    try {
        cima = new voassert_ambito_t{cima, lanza != FALSO, {}};
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
    return cima;
}

void voassert_cierra_ambito(voassert_ambito_t *ambito) {
    if (ambito == nullptr) return;
    voassert_ambito_t **enlace = enlace_de(ambito);
    if (!abierto_en_este_hilo(enlace)) return;
    *enlace = ambito->anterior;
    // Unlinked first, so that what follows reaches the scopes that stay.
    if (enlace != &cima) error_interno("ambito == ambito_mas_interno", kFuente, __LINE__, 0);
    if (ambito->lanza)
        for (const Informe &i : ambito->informes) {
            const char *mensaje = i.con_mensaje ? i.mensaje.c_str() : nullptr;
            if (ambito->anterior != nullptr)
                guarda(*ambito->anterior, i.expresion.c_str(), i.fuente.c_str(), i.linea, mensaje, 0);
            else
                al_manejador(i.expresion.c_str(), i.fuente.c_str(), i.linea, mensaje, nullptr);
        }
    delete ambito;
}

ULong voassert_toma_informes(voassert_ambito_t *ambito, uint64_t desde, voassert_fnc_manejador destino,
                             void *contexto) {
    if (ambito == nullptr) {
        if (cima == nullptr || !cima->lanza) return 0;
        ambito = cima;
    } else if (!abierto_en_este_hilo(enlace_de(ambito))) {
        return 0;
    }
    if (destino == nullptr) {
        error_interno("(destino) != NULL", kFuente, __LINE__, 0);
        return 0;
    }
    // All are taken out, and those that stay put back, before any is handed
    // over, since destino may report into this very scope.
    std::vector<Informe> todos;
    todos.swap(ambito->informes);
    for (Informe &i : todos)
        if (i.numero < desde) {
            try {
                ambito->informes.push_back(std::move(i));
            } catch (...) {
                // Out of memory: that report is lost, nothing else.
            }
        }
    ULong tomados = 0;
    for (const Informe &i : todos)
        if (i.numero >= desde) {
            destino(i.expresion.c_str(), i.fuente.c_str(), i.linea, i.con_mensaje ? i.mensaje.c_str() : nullptr,
                    contexto);
            ++tomados;
        }
    return tomados;
}

const uint64_t *voassert_dame_contador(void) { return &contador; }

}  // extern "C"
