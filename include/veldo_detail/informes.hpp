// SPDX-License-Identifier: MIT
// The reports of broken preconditions, and the scopes that collect them or
// turn them into exceptions.
// Part of veldo.hpp, which includes it: include that header, not this one.
#ifndef VELDO_DETAIL_INFORMES_HPP
#define VELDO_DETAIL_INFORMES_HPP

#include <voassert.h>

#include <cstdint>
#include <new>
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

// The scopes live in vorntools, one stack per thread, so that the reports
// of every module of the process (a plugin, a second DLL, each with its own
// copy of this header's code) reach the scope that any of them opened. A
// throwing scope's reports are kept there, numbered; a wrapper call reads
// the number in place before and after its C call, and only a change sends
// it into vorntools, to take what its own call made and throw it here, in
// the module that made the call.
inline const uint64_t *contador() noexcept {
    static const uint64_t *const c = voassert_dame_contador();
    return c;
}
inline uint64_t numero_actual() noexcept { return __atomic_load_n(contador(), __ATOMIC_RELAXED); }

// Appends each report handed over to the vector that the context is.
inline void recoge(const char *e, const char *f, ULong l, const char *m, void *destino) noexcept {
    try {
        static_cast<std::vector<report> *>(destino)->push_back(
            report{e != nullptr ? e : "", f != nullptr ? f : "", l, m != nullptr, m != nullptr ? m : ""});
    } catch (...) {
        // Out of memory inside a report: the report is lost, nothing else.
    }
}

// Throws the reports that this thread's throwing scope kept since `desde`.
inline void lanza_desde(uint64_t desde) {
    std::vector<report> suyos;
    voassert_toma_informes(nullptr, desde, &recoge, &suyos);
    if (!suyos.empty()) throw precondition_error(std::move(suyos));
}

// Around one wrapper call: no call into vorntools unless a report was kept.
class vigia {
public:
    vigia() noexcept : antes_(numero_actual()) {}
    void fin() const {
        if (numero_actual() != antes_) lanza_desde(antes_);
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
    explicit scope_base(bool lanza) : ambito_(voassert_abre_ambito(lanza ? CIERTO : FALSO)) {
        if (ambito_ == nullptr) throw std::bad_alloc();
    }
    scope_base(const scope_base &) = delete;
    scope_base &operator=(const scope_base &) = delete;
    // vorntools hands on what a throwing scope kept and no call took.
    ~scope_base() { voassert_cierra_ambito(ambito_); }

protected:
    voassert_ambito_t *ambito_;
};

}  // namespace detail
/** @endcond */

/**
 * Collects the reports made on this thread while it lives, by any module of
 * the process (this program, a plugin, a DLL); reports of other threads go
 * where they went before. Captures nest: the innermost receives. When it
 * ends, what was there before receives the thread's reports again. Destroy
 * report scopes in the reverse order of their creation, on their own
 * thread: one destroyed before a scope created after it is reported
 * ("ambito == ambito_mas_interno", to the scope that then receives) and
 * taken out all the same, the others going on as they were.
 */
class report_capture : private detail::scope_base {
public:
    /** Starts collecting this thread's reports. */
    report_capture() : scope_base(false) {}

    /** The reports collected so far, in the order made. Ask on the
     *  capture's own thread (another thread's question is reported and
     *  gives what was collected before). */
    const std::vector<report> &reports() const noexcept {
        voassert_toma_informes(ambito_, 0, &detail::recoge, &reportes_);
        return reportes_;
    }

    /** Hands over the reports collected so far and forgets them. */
    std::vector<report> take() noexcept {
        (void)reports();
        return std::exchange(reportes_, {});
    }

private:
    // What vorntools has handed over so far.
    mutable std::vector<report> reportes_;
};

/**
 * A scope in which a wrapper call of this thread whose C call made a report
 * throws veldo::precondition_error with those reports, once the C call has
 * returned (the library has then done what it does after a report). The
 * call may be made by any module of the process: a plugin's or a DLL's
 * wrapper call throws in that module's code, from where the exception
 * travels as any other. Reports that no wrapper call made (direct C calls)
 * are handed on, when the scope ends, to the enclosing scope or the host's
 * handler. Nests with report_capture, and is destroyed in order, as
 * captures are. The lookups of u32_set, the string sets and id_map, which
 * cannot report on a handle of their own, go to the C call without this
 * check, so that they cost what the C call costs.
 */
class throw_on_reports : private detail::scope_base {
public:
    /** Starts turning this thread's wrapper-call reports into exceptions. */
    throw_on_reports() : scope_base(true) {}
};

}  // namespace veldo

#endif  // VELDO_DETAIL_INFORMES_HPP
