// SPDX-License-Identifier: MIT
// The reports of broken preconditions, and the scopes that collect them or
// turn them into exceptions.
// Part of veldo.hpp, which includes it: include that header, not this one.
#ifndef VELDO_DETAIL_INFORMES_HPP
#define VELDO_DETAIL_INFORMES_HPP

#include <voassert.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace veldo {

// --- Reports -----------------------------------------------------------

/** One report of a broken precondition, as the library made it. */
struct report {
    /** The failed check's expression text. */
    std::string expression;
    /** The reporting module's source tag, such as "acadorde (VELDO.DLL)". */
    std::string source;
    /** The line of the check in the reporting module. */
    uint32_t line = 0;
    /** Whether the report carries a message (some checks add one). */
    bool has_message = false;
    /** The message, empty when has_message is false. */
    std::string message;

    /** Whether both reports hold the same fields. */
    friend bool operator==(const report &a, const report &b) {
        return a.expression == b.expression && a.source == b.source && a.line == b.line &&
               a.has_message == b.has_message && a.message == b.message;
    }
    /** Whether the reports differ in some field. */
    friend bool operator!=(const report &a, const report &b) { return !(a == b); }
};

/** Thrown inside a veldo::throw_on_reports scope by a wrapper call whose C
 *  call made reports, after that C call has returned; it carries them. */
class precondition_error : public std::logic_error {
public:
    /** Carries the reports (at least one); what() names the first. */
    explicit precondition_error(std::vector<report> reports)
        : std::logic_error(texto(reports)), reports_(std::move(reports)) {}

    /** The reports that the call made, in the order made. */
    const std::vector<report> &reports() const noexcept { return reports_; }

private:
    static std::string texto(const std::vector<report> &r) {
        std::string t = "veldo: broken precondition";
        if (!r.empty()) t += " \"" + r.front().expression + "\" in " + r.front().source;
        if (r.size() > 1) t += " and " + std::to_string(r.size() - 1) + " more";
        return t;
    }

    std::vector<report> reports_;
};

/** @cond VELDO_DETAIL */
namespace detail {

// A report scope of one thread: a capture, or a scope that throws. Scopes
// of a thread form a stack; the innermost receives the thread's reports.
struct ambito {
    ambito *anterior = nullptr;
    bool lanza = false;
    std::vector<report> reportes;
    // For a throwing scope, each report's number from `secuencia` (0 for
    // one handed on from an inner scope, which no wrapper call made).
    std::vector<uint64_t> numeros;
};

// Every report that reaches a scope takes the next number. A wrapper call
// reads it before and after its C call: a change sends it to the slow
// check of its own thread's scope, and only then.
inline std::atomic<uint64_t> secuencia{1};
inline thread_local ambito *ambito_actual = nullptr;

// While any scope lives on any thread, the layer's handler is installed;
// the one it replaced receives the reports of threads without a scope and
// is restored when the last scope ends.
struct enganche {
    std::mutex cerrojo;
    unsigned scopes = 0;
    voassert_fnc_manejador previo = nullptr;
    void *contexto_previo = nullptr;
};
inline enganche &global() {
    static enganche g;
    return g;
}

inline void guarda(ambito &a, const char *e, const char *f, ULong l, const char *m, uint64_t numero) noexcept {
    try {
        // Room for the number first, so that both lists always match.
        if (a.lanza) a.numeros.reserve(a.numeros.size() + 1);
        a.reportes.push_back(report{e != nullptr ? e : "", f != nullptr ? f : "", l, m != nullptr,
                                    m != nullptr ? m : ""});
        if (a.lanza) a.numeros.push_back(numero);
    } catch (...) {
        // Out of memory inside a report: the report is lost, nothing else.
    }
}

inline void al_previo(const char *e, const char *f, ULong l, const char *m) {
    voassert_fnc_manejador funcion;
    void *contexto;
    {
        std::lock_guard<std::mutex> g(global().cerrojo);
        funcion = global().previo;
        contexto = global().contexto_previo;
    }
    if (funcion != nullptr) funcion(e, f, l, m, contexto);
}

inline void manejador(const char *e, const char *f, ULong l, const char *m, void *) noexcept {
    ambito *a = ambito_actual;
    if (a == nullptr) return al_previo(e, f, l, m);
    guarda(*a, e, f, l, m, secuencia.fetch_add(1, std::memory_order_relaxed));
}

inline void engancha() {
    enganche &g = global();
    std::lock_guard<std::mutex> guarda_(g.cerrojo);
    if (g.scopes++ == 0) {
        voassert_dame_manejador(&g.previo, &g.contexto_previo);
        voassert_instala_manejador(&manejador, nullptr);
    }
}

inline void desengancha() noexcept {
    enganche &g = global();
    std::lock_guard<std::mutex> guarda_(g.cerrojo);
    if (--g.scopes != 0) return;
    // A handler that the host installed meanwhile stays.
    voassert_fnc_manejador ahora = nullptr;
    voassert_dame_manejador(&ahora, nullptr);
    if (ahora == &manejador) voassert_instala_manejador(g.previo, g.contexto_previo);
}

// Throws the reports of this thread's throwing scope that a wrapper call
// made since `desde`.
inline void lanza_desde(uint64_t desde) {
    ambito *a = ambito_actual;
    if (a == nullptr || !a->lanza) return;
    std::vector<report> suyos;
    size_t quedan = 0;
    for (size_t i = 0; i < a->reportes.size(); ++i) {
        if (a->numeros[i] >= desde) {
            suyos.push_back(std::move(a->reportes[i]));
        } else {
            a->reportes[quedan] = std::move(a->reportes[i]);
            a->numeros[quedan++] = a->numeros[i];
        }
    }
    a->reportes.resize(quedan);
    a->numeros.resize(quedan);
    if (!suyos.empty()) throw precondition_error(std::move(suyos));
}

// Around one wrapper call: no thread-local access unless a report was made.
class vigia {
public:
    vigia() noexcept : antes_(secuencia.load(std::memory_order_relaxed)) {}
    void fin() const {
        if (secuencia.load(std::memory_order_relaxed) != antes_) lanza_desde(antes_);
    }

private:
    uint64_t antes_;
};

// A wrapper call: the C call, then the check for a report it made.
template <class F>
auto llama(F f) {
    const vigia g;
    auto r = f();
    g.fin();
    return r;
}

// A wrapper call that makes a new handle, adopted before the check, so
// that a report thrown as an exception leaks nothing.
template <class Clase, class F>
Clase adopta(F f) {
    const vigia g;
    Clase r(f());
    g.fin();
    return r;
}

// A wrapper call that changes the container: one is made first when the
// owner holds none (moved from or released).
template <class A, class Crea, class F>
void llama_propio(A &asa, Crea crea, F f) {
    if (asa.get() == nullptr) asa.reset(crea());
    const vigia g;
    f(asa.get());
    g.fin();
}

class scope_base {
public:
    explicit scope_base(bool lanza) {
        a_.lanza = lanza;
        engancha();
        a_.anterior = ambito_actual;
        ambito_actual = &a_;
    }
    scope_base(const scope_base &) = delete;
    scope_base &operator=(const scope_base &) = delete;
    ~scope_base() {
        ambito_actual = a_.anterior;
        // A throwing scope hands on what no wrapper call made.
        if (a_.lanza)
            for (const report &r : a_.reportes) {
                const char *m = r.has_message ? r.message.c_str() : nullptr;
                if (a_.anterior != nullptr)
                    guarda(*a_.anterior, r.expression.c_str(), r.source.c_str(), r.line, m, 0);
                else
                    al_previo(r.expression.c_str(), r.source.c_str(), r.line, m);
            }
        desengancha();
    }

protected:
    ambito a_;
};

}  // namespace detail
/** @endcond */

/**
 * Collects the reports made on this thread while it lives; reports of other
 * threads go where they went before. Captures nest: the innermost receives.
 * When it ends, what was there before receives the thread's reports again.
 * A scope object: destroy captures in the reverse order of their creation.
 */
class report_capture : private detail::scope_base {
public:
    /** Starts collecting this thread's reports. */
    report_capture() : scope_base(false) {}

    /** The reports collected so far, in the order made. */
    const std::vector<report> &reports() const noexcept { return a_.reportes; }

    /** Hands over the reports collected so far and forgets them. */
    std::vector<report> take() noexcept { return std::exchange(a_.reportes, {}); }
};

/**
 * A scope in which a wrapper call of this thread whose C call made a report
 * throws veldo::precondition_error with those reports, once the C call has
 * returned (the library has then done what it does after a report). Reports
 * that no wrapper call made (direct C calls) are handed on, when the scope
 * ends, to the enclosing scope or the host's handler. Nests with
 * report_capture as captures do. The lookups of u32_set, the string sets
 * and id_map, which cannot report on a handle of their own, go to the C
 * call without this check, so that they cost what the C call costs.
 */
class throw_on_reports : private detail::scope_base {
public:
    /** Starts turning this thread's wrapper-call reports into exceptions. */
    throw_on_reports() : scope_base(true) {}
};

}  // namespace veldo

#endif  // VELDO_DETAIL_INFORMES_HPP
