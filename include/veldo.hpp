// SPDX-License-Identifier: MIT
/**
 * @file veldo.hpp
 * @brief The containers of veldo as standard-library citizens, for C++17 and later.
 *
 * Header-only, over the exported C calls alone: every element lives in the
 * library and every search is the library's own. Each class owns its C
 * handle and destroys it; it is move-only, with a deep copy() made through
 * the family's copy call where the family has one. A moved-from or released
 * object holds no handle: it reads as empty, and its next change makes a new
 * empty container first.
 *
 * The classes take the members of std::set / std::map with their standard
 * meaning. Where the standard refuses (a present key given to insert, an
 * absent id given to at), the layer asks the library first, so that no
 * report reaches the host; what the standard leaves undefined (a position
 * at or above size() given to operator[], erase(end())) goes to the C call,
 * which reports it and stays safe. Reports are collected with
 * veldo::report_capture or turned into exceptions with
 * veldo::throw_on_reports; outside those scopes they reach the host's
 * handler as before. No exception ever crosses the C interface: the
 * callbacks the layer hands to the library catch what the caller's code
 * throws and the layer throws it again once the C call has returned.
 *
 * Iterators are random-access const iterators over positions
 * (it - begin() is the position). Dereferencing one reads the library: the
 * number sets and maps give their values by value, the string sets a view
 * of the stored string (valid until that string is removed), sorted_items
 * and id_list a reference to the stored element. An iterator stays valid
 * while no element is inserted or removed.
 */
#ifndef VELDO_HPP
#define VELDO_HPP

#if !defined(__cplusplus) || __cplusplus < 201703L
#error "veldo.hpp needs C++17 or later"
#endif

#include <acadorde.h>
#include <acadordeu.h>
#include <adouorid.h>
#include <apunorde.h>
#include <apunorid.h>
#include <aulonord.h>
#include <auloorid.h>
#include <vecbase.h>
#include <voassert.h>
#include <vornstr.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <initializer_list>
#include <istream>
#include <iterator>
#include <memory>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#if __cplusplus >= 202002L
#include <compare>
#include <ranges>
#endif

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

/** Thrown by the save and load members when the stream fails or holds
 *  what the loading class cannot take; the container is left as it was. */
class stream_error : public std::runtime_error {
public:
    /** An error with the given text. */
    explicit stream_error(const std::string &what) : std::runtime_error("veldo: " + what) {}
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

// --- Shared pieces ---------------------------------------------------------

/** How a string set compares its strings, fixed at construction. */
enum class case_mode {
    sensitive,   ///< upper and lower case differ
    insensitive  ///< case is ignored: "Alfa" and "ALFA" are one string
};
/** Strings that differ in case are different strings. */
inline constexpr case_mode case_sensitive = case_mode::sensitive;
/** Strings that differ only in case are the same string. */
inline constexpr case_mode case_insensitive = case_mode::insensitive;

/** A pair of iterators usable in a range-based for loop. */
template <class It>
struct iterator_range {
    /** The first element. */
    It first;
    /** Past the last element. */
    It last;
    /** The first element. */
    It begin() const { return first; }
    /** Past the last element. */
    It end() const { return last; }
    /** The number of elements. */
    std::size_t size() const { return static_cast<std::size_t>(last - first); }
    /** Whether the range holds no element. */
    bool empty() const { return first == last; }
};

/** @cond VELDO_DETAIL */
namespace detail {

inline constexpr ULong kNinguna = VELDO_ULONG_MAX;

inline uint32_t a_u32(std::size_t n) {
    if (n > 0xFFFFFFFEu) throw std::length_error("veldo: more than 2^32 - 2 elements");
    return static_cast<uint32_t>(n);
}

// A random-access const iterator over positions of a container whose
// `en(pos)` reads the element.
template <class C, class V, class R>
class iterador {
public:
    using iterator_category = std::random_access_iterator_tag;
#if __cplusplus >= 202002L
    using iterator_concept = std::random_access_iterator_tag;
#endif
    using value_type = V;
    using difference_type = std::ptrdiff_t;
    using reference = R;
    struct flecha {
        std::remove_reference_t<R> valor;
        const std::remove_reference_t<R> *operator->() const { return &valor; }
    };
    using pointer = std::conditional_t<std::is_reference_v<R>, std::remove_reference_t<R> *, flecha>;

    iterador() = default;
    iterador(const C *c, uint32_t pos) : c_(c), pos_(pos) {}

    R operator*() const { return c_->en(pos_); }
    pointer operator->() const {
        if constexpr (std::is_reference_v<R>)
            return &c_->en(pos_);
        else
            return flecha{c_->en(pos_)};
    }
    R operator[](difference_type n) const { return c_->en(static_cast<uint32_t>(pos_ + n)); }

    iterador &operator++() { return ++pos_, *this; }
    iterador operator++(int) { return {c_, pos_++}; }
    iterador &operator--() { return --pos_, *this; }
    iterador operator--(int) { return {c_, pos_--}; }
    iterador &operator+=(difference_type n) { return pos_ = static_cast<uint32_t>(pos_ + n), *this; }
    iterador &operator-=(difference_type n) { return pos_ = static_cast<uint32_t>(pos_ - n), *this; }
    friend iterador operator+(iterador i, difference_type n) { return i += n; }
    friend iterador operator+(difference_type n, iterador i) { return i += n; }
    friend iterador operator-(iterador i, difference_type n) { return i -= n; }
    friend difference_type operator-(const iterador &a, const iterador &b) {
        return static_cast<difference_type>(a.pos_) - static_cast<difference_type>(b.pos_);
    }
    friend bool operator==(const iterador &a, const iterador &b) { return a.pos_ == b.pos_; }
    friend bool operator!=(const iterador &a, const iterador &b) { return a.pos_ != b.pos_; }
    friend bool operator<(const iterador &a, const iterador &b) { return a.pos_ < b.pos_; }
    friend bool operator>(const iterador &a, const iterador &b) { return a.pos_ > b.pos_; }
    friend bool operator<=(const iterador &a, const iterador &b) { return a.pos_ <= b.pos_; }
    friend bool operator>=(const iterador &a, const iterador &b) { return a.pos_ >= b.pos_; }

    uint32_t posicion() const { return pos_; }

private:
    const C *c_ = nullptr;
    uint32_t pos_ = 0;
};

// The lowest position in [0, n) at which `antes(pos)` is false, for a
// predicate true on a prefix of the positions.
template <class F>
uint32_t biseccion(uint32_t n, F antes) {
    uint32_t lo = 0;
    while (n > 0) {
        const uint32_t mitad = n / 2;
        if (antes(lo + mitad)) {
            lo += mitad + 1;
            n -= mitad + 1;
        } else {
            n = mitad;
        }
    }
    return lo;
}

// Owns one C handle; a moved-from owner holds none.
template <class H, void (*Destruye)(H **)>
class asa {
public:
    asa() = default;
    explicit asa(H *h) noexcept : h_(h) {}
    asa(asa &&o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
    asa &operator=(asa &&o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, nullptr);
        }
        return *this;
    }
    ~asa() { reset(); }
    H *get() const noexcept { return h_; }
    H *release() noexcept { return std::exchange(h_, nullptr); }
    void reset(H *h = nullptr) noexcept {
        if (h_ != nullptr) Destruye(&h_);
        h_ = h;
    }
    void swap(asa &o) noexcept { std::swap(h_, o.h_); }

private:
    H *h_ = nullptr;
};

// A key that a C call needs NUL-terminated: borrowed when it comes as a
// C string or a std::string, else copied to a stack buffer (to the heap
// from 256 units up).
// A key with a NUL inside cannot be stored and is absent from every set.
template <class U, class Vista>
class clave {
public:
    using unidad_c = U;
    clave(const typename Vista::value_type *s) {  // NOLINT: implicit by design
        if (s == nullptr) throw std::invalid_argument("veldo: null string");
        puntero_ = reinterpret_cast<const U *>(s);
    }
    clave(Vista s) { copia(s); }  // NOLINT
    // A std::string is NUL-terminated already: borrowed, not copied.
    template <class A>
    clave(const std::basic_string<typename Vista::value_type, std::char_traits<typename Vista::value_type>, A> &s)
        : puntero_(reinterpret_cast<const U *>(s.c_str())),
          almacenable_(Vista::traits_type::find(s.data(), s.size(), 0) == nullptr) {}
    clave(const clave &) = delete;
    clave &operator=(const clave &) = delete;

    const U *c_str() const noexcept { return puntero_; }
    bool almacenable() const noexcept { return almacenable_; }

private:
    void copia(Vista s) {
        U *destino = pila_;
        if (s.size() >= sizeof pila_ / sizeof pila_[0]) {
            monton_.reset(new U[s.size() + 1]);
            destino = monton_.get();
        }
        // One pass: the copy and the test for a NUL inside.
        bool hay_nul = false;
        for (std::size_t i = 0; i < s.size(); ++i) {
            destino[i] = static_cast<U>(s[i]);
            hay_nul |= s[i] == 0;
        }
        almacenable_ = !hay_nul;
        destino[s.size()] = 0;
        puntero_ = destino;
    }

    U pila_[256];
    std::unique_ptr<U[]> monton_;
    const U *puntero_ = nullptr;
    bool almacenable_ = true;
};

// The C text sink into a std::string.
struct sumidero {
    static void linea(const char *texto, void *contexto) {
        auto *s = static_cast<std::string *>(contexto);
        try {
            *s += texto != nullptr ? texto : "";
            *s += '\n';
        } catch (...) {
            s->clear();  // out of memory: the caller sees the text incomplete
        }
    }
    static void sin_salto(const char *texto, void *contexto) {
        auto *s = static_cast<std::string *>(contexto);
        try {
            *s += texto != nullptr ? texto : "";
        } catch (...) {
            s->clear();
        }
    }
};

// The name the generators take: a C identifier of the basic character set.
inline void exige_identificador(const std::string &nombre) {
    const auto inicial = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    bool bien = !nombre.empty() && inicial(nombre[0]);
    for (char c : nombre) bien = bien && (inicial(c) || (c >= '0' && c <= '9'));
    if (!bien) throw std::invalid_argument("veldo: not a C identifier: \"" + nombre + "\"");
}

// The layer's stream encoding: bytes as they are; 32-bit numbers and
// doubles' bit patterns little-endian; an array as its count, then its
// values.
inline void escribe_u8(std::ostream &o, uint8_t v) { o.put(static_cast<char>(v)); }
inline void escribe_u32(std::ostream &o, uint32_t v) {
    char b[4];
    for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((v >> (8 * i)) & 0xFFu);
    o.write(b, 4);
}
inline void escribe_u64(std::ostream &o, uint64_t v) {
    escribe_u32(o, static_cast<uint32_t>(v));
    escribe_u32(o, static_cast<uint32_t>(v >> 32));
}
inline uint8_t lee_u8(std::istream &i) {
    const int c = i.get();
    if (c == std::char_traits<char>::eof()) throw stream_error("stream ended early");
    return static_cast<uint8_t>(c);
}
inline uint32_t lee_u32(std::istream &i) {
    unsigned char b[4];
    if (!i.read(reinterpret_cast<char *>(b), 4)) throw stream_error("stream ended early");
    return uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
}
inline uint64_t lee_u64(std::istream &i) {
    const uint64_t bajo = lee_u32(i);
    return bajo | uint64_t{lee_u32(i)} << 32;
}
inline double de_bits(uint64_t b) {
    double d;
    std::memcpy(&d, &b, sizeof d);
    return d;
}
inline uint64_t a_bits(double d) {
    uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

// What the stream callbacks of a C call share with the layer: the stream
// and the first exception the caller's code threw, after which nothing more
// is written.
struct flujo_salida {
    std::ostream *o;
    std::exception_ptr error;
    const void *extra;  // an element serializer, for the element writer
    template <class F>
    void haz(F f) noexcept {
        if (error) return;
        try {
            f(*o);
        } catch (...) {
            error = std::current_exception();
        }
    }
    void termina() const {
        if (error) std::rethrow_exception(error);
        if (!*o) throw stream_error("the stream failed while writing");
    }
};

inline void graba_u8(uint8_t v, void *f) {
    static_cast<flujo_salida *>(f)->haz([v](std::ostream &o) { escribe_u8(o, v); });
}
inline void graba_u32(ULong v, void *f) {
    static_cast<flujo_salida *>(f)->haz([v](std::ostream &o) { escribe_u32(o, v); });
}
inline void graba_arr_u32(const arr_ulong_t *a, void *f) {
    static_cast<flujo_salida *>(f)->haz([a](std::ostream &o) {
        const ULong n = arr_NumElemsULong(a);
        escribe_u32(o, n);
        for (ULong i = 0; i < n; ++i) escribe_u32(o, arr_GetULong(a, i));
    });
}
inline void graba_arr_double(const arr_double_t *a, void *f) {
    static_cast<flujo_salida *>(f)->haz([a](std::ostream &o) {
        const ULong n = arr_NumElemsDouble(a);
        escribe_u32(o, n);
        for (ULong i = 0; i < n; ++i) escribe_u64(o, a_bits(arr_GetDouble(a, i)));
    });
}

// A stream read and checked by the layer, replayed to a C reader from
// memory: the numbers (bytes and 32-bit values) in the order read, then the
// arrays. The C call meets only what the layer has accepted.
struct flujo_leido {
    std::vector<uint32_t> numeros;
    std::size_t siguiente = 0;
    std::vector<std::vector<uint32_t>> arr_u32;
    std::size_t siguiente_arr = 0;
    std::vector<double> dobles;
    void *extra = nullptr;  // the elements, for the element reader
    std::size_t siguiente_extra = 0;

    uint32_t numero() { return siguiente < numeros.size() ? numeros[siguiente++] : 0; }
};
inline uint8_t lee_u8_de(void *f) { return static_cast<uint8_t>(static_cast<flujo_leido *>(f)->numero()); }
inline ULong lee_u32_de(void *f) { return static_cast<flujo_leido *>(f)->numero(); }
inline arr_ulong_t *lee_arr_u32_de(void *f) {
    auto *l = static_cast<flujo_leido *>(f);
    static const std::vector<uint32_t> vacio;
    const auto &v = l->siguiente_arr < l->arr_u32.size() ? l->arr_u32[l->siguiente_arr++] : vacio;
    arr_ulong_t *a = arr_CreaULong(static_cast<ULong>(v.size()));
    for (std::size_t i = 0; i < v.size(); ++i) arr_SetULong(a, static_cast<ULong>(i), v[i]);
    return a;
}
inline arr_double_t *lee_arr_double_de(void *f) {
    auto *l = static_cast<flujo_leido *>(f);
    arr_double_t *a = arr_CreaDouble(0);
    for (std::size_t i = 0; i < l->dobles.size(); ++i) arr_InsertarDouble(a, static_cast<ULong>(i), l->dobles[i]);
    return a;
}

// A count read from a stream, then its values; a count beyond what the
// stream can hold ends in stream_error, not in a huge allocation.
inline std::vector<uint32_t> lee_lista_u32(std::istream &i) {
    const uint32_t n = lee_u32(i);
    std::vector<uint32_t> v;
    v.reserve(std::min<uint32_t>(n, 1u << 16));
    for (uint32_t k = 0; k < n; ++k) v.push_back(lee_u32(i));
    return v;
}

inline bool ascendentes_y_unicos(const std::vector<uint32_t> &v) {
    return std::adjacent_find(v.begin(), v.end(), std::greater_equal<uint32_t>()) == v.end();
}

}  // namespace detail
/** @endcond */

/** The bases that give the containers the members they all share. */
namespace detail {

/**
 * What every container of the layer has alike: ownership of its C handle
 * H (destroyed by Destruye) and iteration over positions 0 to size() - 1,
 * built on the container D's own size() and read of the element at a
 * position. A container moved from or released holds no handle and is
 * empty.
 */
template <class D, class H, void (*Destruye)(H **), class V, class R>
class contenedor {
public:
    /** The handle, still owned by the container (null once moved from or released). */
    H *c_handle() const noexcept { return h_.get(); }
    /** Gives the handle, and what it holds, up to the caller, who destroys
     *  it; the container then holds none. */
    H *release() noexcept { return h_.release(); }
    /** Exchanges the handles. */
    void swap(D &o) noexcept { h_.swap(static_cast<contenedor &>(o).h_); }

    /** Whether the container is empty. */
    bool empty() const { return propio().size() == 0; }
    /** The first element in the container's order. */
    iterador<D, V, R> begin() const { return {&propio(), 0}; }
    /** Past the last element. */
    iterador<D, V, R> end() const { return {&propio(), static_cast<uint32_t>(propio().size())}; }
    /** Same as begin(). */
    iterador<D, V, R> cbegin() const { return begin(); }
    /** Same as end(). */
    iterador<D, V, R> cend() const { return end(); }

    /** @cond VELDO_DETAIL */
protected:
    explicit contenedor(H *h) noexcept : h_(h) {}

    template <class F>
    static auto llama(F f) {
        return detail::llama(f);
    }
    // A call that changes the container; D::nueva() makes the handle of one
    // moved from or released.
    template <class F>
    void llama_propio(F f) {
        detail::llama_propio(h_, [this] { return static_cast<D &>(*this).nueva(); }, f);
    }

    asa<H, Destruye> h_;

private:
    const D &propio() const { return static_cast<const D &>(*this); }
    /** @endcond */
};

/**
 * The positional reads of a sorted container D whose elements are read as
 * R, on top of its size() and its read of the element at a position.
 */
template <class D, class R>
class indexado {
public:
    /** The element at a position, from 0 in the container's order. A
     *  position at or above size() is reported by the C call; what is
     *  given then the container's description says. */
    R operator[](std::size_t pos) const { return propio().en(static_cast<uint32_t>(pos)); }
    /** The element at a position; throws std::out_of_range at or above size(). */
    R at(std::size_t pos) const {
        if (pos >= propio().size()) throw std::out_of_range(D::kFueraDeRango);
        return propio().en(static_cast<uint32_t>(pos));
    }

    /** @cond VELDO_DETAIL */
private:
    const D &propio() const { return static_cast<const D &>(*this); }
    /** @endcond */
};

}  // namespace detail

// --- u32_set -----------------------------------------------------------

/**
 * An ascending set of 32-bit unsigned numbers, over aulonord_*, with the
 * members of std::set<uint32_t> and the family's reference value.
 *
 * The family has no copy call and no positional search: copy() inserts the
 * numbers one by one, and the members that return a position (find,
 * lower_bound, insert, ...) add a halving over aulonord_get_valor to the
 * library's membership test. operator[] at a position at or above size()
 * gives 0, after the C call's report.
 */
class u32_set : public detail::contenedor<u32_set, aulonord_t, aulonord_destruye, uint32_t, uint32_t>,
                public detail::indexado<u32_set, uint32_t> {
    using base_ = detail::contenedor<u32_set, aulonord_t, aulonord_destruye, uint32_t, uint32_t>;

public:
    using key_type = uint32_t;                  ///< The numbers.
    using value_type = uint32_t;                ///< The numbers.
    using size_type = std::size_t;              ///< Counts.
    using difference_type = std::ptrdiff_t;     ///< Position differences.
    using const_reference = uint32_t;           ///< Read by value from the library.
    /** Random-access iterator in ascending order; reads by value. */
    using const_iterator = detail::iterador<u32_set, uint32_t, uint32_t>;
    using iterator = const_iterator;  ///< Every iterator is const.

    /** An empty set with reference value 0. */
    u32_set() : base_(nueva()) {}
    /** A set of the given numbers (repeats are kept once). */
    u32_set(std::initializer_list<uint32_t> valores) : u32_set() { insert(valores); }
    /** A set of the numbers of [first, last) (repeats are kept once). */
    template <class It>
    u32_set(It first, It last) : u32_set() {
        insert(first, last);
    }
    /** Adopts a handle from aulonord_crea (or release()); destroys it in the end. */
    explicit u32_set(aulonord_t *adoptado) noexcept : base_(adoptado) {}

    u32_set(u32_set &&) noexcept = default;             ///< Takes the other's handle.
    u32_set &operator=(u32_set &&) noexcept = default;  ///< Destroys ours, takes the other's.
    u32_set(const u32_set &) = delete;                  ///< Move-only: see copy().
    u32_set &operator=(const u32_set &) = delete;       ///< Move-only: see copy().

    /** A deep copy: the same numbers and reference value, in a new handle. */
    u32_set copy() const {
        u32_set c;
        c.set_reference(reference());
        for (uint32_t v : *this) aulonord_inserta_valor(c.h_.get(), v);
        return c;
    }

    /** The reference value: a number kept for the caller, outside the set
     *  (0 for a set without a handle). */
    uint32_t reference() const { return llama([&] { return aulonord_valor_referencia(h_.get()); }, 0u); }
    /** Sets the reference value. */
    void set_reference(uint32_t v) { llama_propio([&](aulonord_t *h) { aulonord_cambia_valor_referencia(h, v); }); }

    /** The count of numbers. */
    size_type size() const { return llama([&] { return aulonord_num_valores(h_.get()); }, 0u); }

    /** Whether the number is in the set: the library's search, nothing more. */
    bool contains(uint32_t v) const {
        // A lookup on the set's own handle cannot report: no check around it.
        return h_.get() != nullptr && aulonord_existe_valor(h_.get(), v) != FALSO;
    }
    /** 1 when the number is in the set, else 0. */
    size_type count(uint32_t v) const { return contains(v) ? 1 : 0; }
    /** The number's iterator, or end() when absent. */
    const_iterator find(uint32_t v) const { return contains(v) ? lower_bound(v) : end(); }
    /** The first number not below v. */
    const_iterator lower_bound(uint32_t v) const {
        return {this, detail::biseccion(static_cast<uint32_t>(size()), [&](uint32_t p) { return en(p) < v; })};
    }
    /** The first number above v. */
    const_iterator upper_bound(uint32_t v) const {
        return {this, detail::biseccion(static_cast<uint32_t>(size()), [&](uint32_t p) { return en(p) <= v; })};
    }
    /** lower_bound and upper_bound of v. */
    std::pair<const_iterator, const_iterator> equal_range(uint32_t v) const {
        return {lower_bound(v), upper_bound(v)};
    }

    /** Inserts a number that is absent; a present one is refused, with no
     *  report. Returns the number's iterator and whether it was inserted. */
    std::pair<const_iterator, bool> insert(uint32_t v) {
        if (contains(v)) return {lower_bound(v), false};
        detail::a_u32(size() + 1);
        llama_propio([&](aulonord_t *h) { aulonord_inserta_valor(h, v); });
        return {lower_bound(v), true};
    }
    /** Inserts each number of [first, last) that is absent. */
    template <class It>
    void insert(It first, It last) {
        for (; first != last; ++first) insert(static_cast<uint32_t>(*first));
    }
    /** Inserts each number of the list that is absent. */
    void insert(std::initializer_list<uint32_t> valores) { insert(valores.begin(), valores.end()); }

    /** Removes the number when present; returns how many were removed (0 or 1). */
    size_type erase(uint32_t v) {
        if (!contains(v)) return 0;
        llama_propio([&](aulonord_t *h) { aulonord_elimina_valor(h, v); });
        return 1;
    }
    /** Removes the number at the iterator; returns the iterator that follows. */
    const_iterator erase(const_iterator it) {
        const uint32_t v = *it;  // end() is reported here, and nothing is removed
        if (it.posicion() >= size()) return end();
        llama_propio([&](aulonord_t *h) { aulonord_elimina_valor(h, v); });
        return {this, it.posicion()};
    }
    /** Removes every number; the reference value stays. */
    void clear() { llama_propio([](aulonord_t *h) { aulonord_eliminar_valores(h); }); }

    /** Whether both hold the same numbers (the reference values take no part). */
    friend bool operator==(const u32_set &a, const u32_set &b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }
    /** Whether the numbers differ. */
    friend bool operator!=(const u32_set &a, const u32_set &b) { return !(a == b); }

    /** @cond VELDO_DETAIL */
    static constexpr const char *kFueraDeRango = "veldo::u32_set::at: position out of range";
    uint32_t en(uint32_t pos) const { return llama([&] { return aulonord_get_valor(h_.get(), pos); }, 0u); }
    /** @endcond */

private:
    template <class F, class R>
    R llama(F f, R sin_asa) const {
        return h_.get() == nullptr ? sin_asa : detail::llama(f);
    }
    static aulonord_t *nueva() { return aulonord_crea(0); }
    friend base_;

};

// --- String sets -------------------------------------------------------

/** @cond VELDO_DETAIL */
namespace detail {

// The narrow and wide families, for the one body of basic_string_set.
struct familia_estrecha {
    using asa_c = acadorde_t;
    using unidad = char;
    using vista = std::string_view;
    using unidad_c = char;
    static acadorde_t *crea(booleano_t f) { return acadorde_crea(f); }
    static void destruye(acadorde_t **h) { acadorde_destruye(h); }
    static acadorde_t *copia(const acadorde_t *h) { return acadorde_copia(h); }
    static void inserta(acadorde_t *h, const char *s) { acadorde_inserta(h, s); }
    static void borra(acadorde_t *h, ULong pos) { acadorde_borra(h, pos); }
    static void vacia(acadorde_t *h) { acadorde_vacia(h); }
    static booleano_t existe(const acadorde_t *h, const char *s, ULong *pos) { return acadorde_existe(h, s, pos); }
    static booleano_t existe_prefijo(const acadorde_t *h, const char *s, ULong *pos) {
        return acadorde_existe_alguno_que_comienza_por(h, s, pos);
    }
    static const char *get(const acadorde_t *h, ULong pos) { return acadorde_get(h, pos); }
    static ULong numelems(const acadorde_t *h) { return acadorde_numelems(h); }
    static booleano_t distingue(const acadorde_t *h) { return acadorde_distingue_may_y_min(h); }
    static booleano_t iguales(const acadorde_t *a, const acadorde_t *b) { return acadorde_iguales(a, b); }
    static void concatena_no_existentes(acadorde_t *d, const acadorde_t *o) { acadorde_concatena_no_existentes(d, o); }
    static acadorde_t *iniciales(const acadorde_t *h, uint16_t n) { return acadorde_cadenas_iniciales(h, n); }
    static comparac_t compara(bool distingue, const char *a, const char *b) {
        return distingue ? cad_cadenas_compara_distinguiendo_may_y_min(a, b) : cad_cadenas_compara(a, b);
    }
    static bool comienza(bool distingue, const char *texto, const char *prefijo) {
        return (distingue ? cad_es_subcadena_inicial(texto, prefijo) : cad_es_subcadena_inicial_may_o_min(texto, prefijo)) !=
               FALSO;
    }
    static void escribe_c(void *ctx, const char *nombre, booleano_t es_static, const acadorde_t *h) {
        acadorde_escribe_c(ctx, nombre, es_static, h, &sumidero::linea, &sumidero::sin_salto);
    }
    static void escribe_h(void *ctx, const char *nombre) {
        acadorde_escribe_h(ctx, nombre, &sumidero::linea, &sumidero::sin_salto);
    }
};

struct familia_ancha {
    using asa_c = acadordeu_t;
    using unidad = char16_t;
    using vista = std::u16string_view;
    using unidad_c = wchar16_t;
    static acadordeu_t *crea(booleano_t f) { return acadordeu_crea(f); }
    static void destruye(acadordeu_t **h) { acadordeu_destruye(h); }
    static acadordeu_t *copia(const acadordeu_t *h) { return acadordeu_copia(h); }
    static void inserta(acadordeu_t *h, const wchar16_t *s) { acadordeu_inserta(h, s); }
    static void borra(acadordeu_t *h, ULong pos) { acadordeu_borra(h, pos); }
    // The wide family has no emptying call: the strings go from the last.
    static void vacia(acadordeu_t *h) {
        for (ULong n = acadordeu_numelems(h); n > 0; --n) acadordeu_borra(h, n - 1);
    }
    static booleano_t existe(const acadordeu_t *h, const wchar16_t *s, ULong *pos) {
        return acadordeu_existe(h, s, pos);
    }
    static booleano_t existe_prefijo(const acadordeu_t *h, const wchar16_t *s, ULong *pos) {
        return acadordeu_existe_alguno_que_comienza_por(h, s, pos);
    }
    static const wchar16_t *get(const acadordeu_t *h, ULong pos) { return acadordeu_get(h, pos); }
    static ULong numelems(const acadordeu_t *h) { return acadordeu_numelems(h); }
    static booleano_t distingue(const acadordeu_t *h) { return acadordeu_distingue_may_y_min(h); }
    static booleano_t iguales(const acadordeu_t *a, const acadordeu_t *b) { return acadordeu_iguales(a, b); }
    static void concatena_no_existentes(acadordeu_t *d, const acadordeu_t *o) {
        acadordeu_concatena_no_existentes(d, o);
    }
    static acadordeu_t *iniciales(const acadordeu_t *h, uint16_t n) { return acadordeu_cadenas_iniciales(h, n); }
    static comparac_t compara(bool distingue, const wchar16_t *a, const wchar16_t *b) {
        return distingue ? widestr_fun_compara_distinguiendo_may_y_min(a, b) : widestr_fun_compara(a, b);
    }
    static bool comienza(bool distingue, const wchar16_t *texto, const wchar16_t *prefijo) {
        return (distingue ? widestr_nousar_es_subcadena_inicial(texto, prefijo, "veldo.hpp", __LINE__)
                          : widestr_nousar_es_subcadena_inicial_may_o_min(texto, prefijo, "veldo.hpp", __LINE__)) !=
               FALSO;
    }
    static void escribe_c(void *ctx, const char *nombre, booleano_t es_static, const acadordeu_t *h) {
        acadordeu_escribe_c(ctx, nombre, es_static, h, &sumidero::linea, &sumidero::sin_salto);
    }
    static void escribe_h(void *ctx, const char *nombre) {
        acadordeu_escribe_h(ctx, nombre, &sumidero::linea, &sumidero::sin_salto);
    }
};

}  // namespace detail
/** @endcond */

/**
 * A sorted set of strings, each held once, over acadorde_* (string_set,
 * 8-bit units) or acadordeu_* (u16string_set, 16-bit units on every
 * platform), with the members of std::set under the set's case mode.
 *
 * The set keeps its own copy of each string; iterators give views of the
 * stored strings. Keys may be given as C strings and std::strings (passed
 * as they are) or as views (copied to a NUL-terminated stack buffer, on the
 * heap only from 256 units up). A key with a NUL inside can never be
 * stored: it is absent from every set, and insert throws
 * std::invalid_argument for it. A null C string throws
 * std::invalid_argument. operator[] at a position at or above size() gives
 * an empty view, after the C call's report.
 */
template <class Familia>
class basic_string_set
    : public detail::contenedor<basic_string_set<Familia>, typename Familia::asa_c, &Familia::destruye,
                                typename Familia::vista, typename Familia::vista>,
      public detail::indexado<basic_string_set<Familia>, typename Familia::vista> {
    using asa_c = typename Familia::asa_c;
    using unidad_c = typename Familia::unidad_c;
    using base_ = detail::contenedor<basic_string_set, asa_c, &Familia::destruye, typename Familia::vista,
                                     typename Familia::vista>;
    using base_::h_;

public:
    /** The stored strings, as views. */
    using key_type = typename Familia::vista;
    using value_type = key_type;               ///< The stored strings, as views.
    using size_type = std::size_t;             ///< Counts.
    using difference_type = std::ptrdiff_t;    ///< Position differences.
    using reference = value_type;              ///< A view of the stored string.
    using const_reference = value_type;        ///< A view of the stored string.
    /** Random-access iterator in ascending order; gives views of the stored strings. */
    using const_iterator = detail::iterador<basic_string_set, value_type, value_type>;
    using iterator = const_iterator;  ///< Every iterator is const.
    /** A key: a C string, a view or a std::string of the set's unit. */
    using key_arg = detail::clave<unidad_c, key_type>;

    /** An empty set with the given case mode. */
    explicit basic_string_set(case_mode modo = case_sensitive)
        : base_(Familia::crea(modo == case_sensitive ? CIERTO : FALSO)), distingue_(modo == case_sensitive) {}
    /** A set of the given strings (repeats under the case mode kept once, the first). */
    basic_string_set(std::initializer_list<key_type> cadenas, case_mode modo = case_sensitive)
        : basic_string_set(modo) {
        insert(cadenas.begin(), cadenas.end());
    }
    /** A set of the strings of [first, last), repeats kept once (the first). */
    template <class It>
    basic_string_set(It first, It last, case_mode modo = case_sensitive) : basic_string_set(modo) {
        insert(first, last);
    }
    /** Adopts a handle of the family (from its create call or release());
     *  its case flag becomes the set's mode. */
    explicit basic_string_set(asa_c *adoptado) noexcept : base_(adoptado) {
        distingue_ = adoptado == nullptr || Familia::distingue(adoptado) != FALSO;
    }

    basic_string_set(basic_string_set &&) noexcept = default;             ///< Takes the other's handle.
    basic_string_set &operator=(basic_string_set &&) noexcept = default;  ///< Destroys ours, takes the other's.
    basic_string_set(const basic_string_set &) = delete;                  ///< Move-only: see copy().
    basic_string_set &operator=(const basic_string_set &) = delete;       ///< Move-only: see copy().

    /** A deep copy through the family's copy call: same mode, copies of the strings. */
    basic_string_set copy() const {
        if (h_.get() == nullptr) return basic_string_set(modo());
        return detail::adopta<basic_string_set>([&] { return Familia::copia(h_.get()); });
    }

    /** Exchanges the handles and modes. */
    void swap(basic_string_set &o) noexcept {
        h_.swap(o.h_);
        std::swap(distingue_, o.distingue_);
    }
    /** The case mode. */
    case_mode mode() const noexcept { return distingue_ ? case_sensitive : case_insensitive; }

    /** The count of strings. */
    size_type size() const { return h_.get() == nullptr ? 0 : llama([&] { return Familia::numelems(h_.get()); }); }

    /** The string's iterator (equal under the case mode), or end(). */
    const_iterator find(const key_arg &k) const { return {this, posicion(k)}; }
    /** Whether the string is in the set under the case mode. */
    bool contains(const key_arg &k) const {
        ULong pos;
        return busca(k, &pos);
    }
    /** 1 when the string is in the set, else 0. */
    size_type count(const key_arg &k) const { return contains(k) ? 1 : 0; }
    /** The first string not before the key. */
    const_iterator lower_bound(const key_arg &k) const { return {this, cota(k, false)}; }
    /** The first string after the key. */
    const_iterator upper_bound(const key_arg &k) const { return {this, cota(k, true)}; }
    /** lower_bound and upper_bound of the key. */
    std::pair<const_iterator, const_iterator> equal_range(const key_arg &k) const {
        const uint32_t p = cota(k, false);
        const bool esta = k.almacenable() && p < size() &&
                          Familia::compara(distingue_, get_c(p), k.c_str()) == comparac_IGUALES;
        return {{this, p}, {this, p + (esta ? 1u : 0u)}};
    }
    /** The strings that begin with the prefix (under the case mode), in order. */
    iterator_range<const_iterator> starting_with(const key_arg &prefijo) const {
        if (h_.get() == nullptr || !prefijo.almacenable()) return {this->end(), this->end()};
        ULong primero = detail::kNinguna;
        if (llama([&] { return Familia::existe_prefijo(h_.get(), prefijo.c_str(), &primero); }) == FALSO)
            return {this->end(), this->end()};
        const uint32_t n = static_cast<uint32_t>(size());
        const uint32_t ultimo = primero + detail::biseccion(n - primero, [&](uint32_t p) {
                                    return Familia::comienza(distingue_, get_c(primero + p), prefijo.c_str());
                                });
        return {{this, primero}, {this, ultimo}};
    }

    /** Inserts a copy of a string that is absent under the case mode; a
     *  present one is refused, with no report and nothing stored. Returns the
     *  string's iterator and whether it was inserted. Throws
     *  std::invalid_argument for a string with a NUL inside. */
    std::pair<const_iterator, bool> insert(const key_arg &k) {
        if (!k.almacenable()) throw std::invalid_argument("veldo: a string with a NUL inside cannot be stored");
        const uint32_t p = posicion(k);
        if (p != size()) return {{this, p}, false};
        detail::a_u32(size() + 1);
        llama_propio([&](asa_c *h) { Familia::inserta(h, k.c_str()); });
        return {{this, posicion(k)}, true};
    }
    /** Inserts each string of [first, last) that is absent. */
    template <class It>
    void insert(It first, It last) {
        for (; first != last; ++first) insert(*first);
    }
    /** Inserts each string of the list that is absent. */
    void insert(std::initializer_list<key_type> cadenas) { insert(cadenas.begin(), cadenas.end()); }

    /** Removes the string when present; returns how many were removed (0 or 1). */
    size_type erase(const key_arg &k) {
        const uint32_t p = posicion(k);
        if (p == size()) return 0;
        borra(p);
        return 1;
    }
    /** Removes the string at the iterator; returns the iterator that follows. */
    const_iterator erase(const_iterator it) {
        borra(it.posicion());
        return {this, it.posicion()};
    }
    /** Removes every string; the mode stays. */
    void clear() { llama_propio([](asa_c *h) { Familia::vacia(h); }); }

    /** Inserts a copy of every string of other, which must all be absent
     *  here, with the same case mode: otherwise throws std::invalid_argument
     *  and changes nothing. other is left as it was. */
    void merge(const basic_string_set &other) {
        exige_mismo_modo(other);
        for (value_type s : other)
            if (contains(s)) throw std::invalid_argument("veldo: merge of a string that is present");
        merge_new(other);
    }
    /** Inserts a copy of each string of other that is absent here; the case
     *  modes must agree (else std::invalid_argument, nothing changed). */
    void merge_new(const basic_string_set &other) {
        exige_mismo_modo(other);
        if (other.h_.get() == nullptr) return;
        detail::a_u32(size() + other.size());
        llama_propio([&](asa_c *h) { Familia::concatena_no_existentes(h, other.h_.get()); });
    }
    /** A new set, with this mode, of the distinct initial substrings of
     *  that length (a shorter string gives all of itself); of those that
     *  differ only in case, the first in order is kept. */
    basic_string_set initial_substrings(uint16_t longitud) const {
        if (h_.get() == nullptr) return basic_string_set(modo());
        return detail::adopta<basic_string_set>([&] { return Familia::iniciales(h_.get(), longitud); });
    }

    /** C source text of a function named `name`, without parameters, that
     *  rebuilds this set (written against the caller's CONSTRUCTOR macro;
     *  "static" in it when is_static). Throws std::invalid_argument when
     *  name is not a C identifier. */
    std::string to_c_source(const std::string &name, bool is_static = false) const {
        detail::exige_identificador(name);
        basic_string_set vacio(modo());
        const basic_string_set &fuente = h_.get() != nullptr ? *this : vacio;
        std::string texto;
        fuente.llama([&] {
            Familia::escribe_c(&texto, name.c_str(), is_static ? CIERTO : FALSO, fuente.h_.get());
            return 0;
        });
        return texto;
    }
    /** The one-line declaration of that function; throws
     *  std::invalid_argument when name is not a C identifier. */
    static std::string to_c_header(const std::string &name) {
        detail::exige_identificador(name);
        std::string texto;
        llama([&] {
            Familia::escribe_h(&texto, name.c_str());
            return 0;
        });
        return texto;
    }

    /** Whether both have the same mode and, position by position, strings
     *  equal under it. */
    friend bool operator==(const basic_string_set &a, const basic_string_set &b) {
        if (a.distingue_ != b.distingue_ || a.size() != b.size()) return false;
        if (a.empty()) return true;
        return a.llama([&] { return Familia::iguales(a.h_.get(), b.h_.get()); }) != FALSO;
    }
    /** Whether the sets differ. */
    friend bool operator!=(const basic_string_set &a, const basic_string_set &b) { return !(a == b); }

    /** @cond VELDO_DETAIL */
    static constexpr const char *kFueraDeRango = "veldo::basic_string_set::at: position out of range";
    value_type en(uint32_t pos) const {
        if (h_.get() == nullptr) return {};
        const unidad_c *s = llama([&] { return Familia::get(h_.get(), pos); });
        if (s == nullptr) return {};
        return value_type(reinterpret_cast<const typename Familia::unidad *>(s));
    }
    /** @endcond */

private:
    using base_::llama;
    using base_::llama_propio;
    friend base_;
    asa_c *nueva() const { return Familia::crea(distingue_ ? CIERTO : FALSO); }
    case_mode modo() const { return mode(); }
    const unidad_c *get_c(uint32_t pos) const { return Familia::get(h_.get(), pos); }
    void exige_mismo_modo(const basic_string_set &o) const {
        if (o.distingue_ != distingue_) throw std::invalid_argument("veldo: merge of sets of different case modes");
    }
    void borra(uint32_t p) {
        llama_propio([&](asa_c *h) { Familia::borra(h, p); });
    }
    // Whether the key is present, by one search of the library's.
    bool busca(const key_arg &k, ULong *pos) const {
        // A lookup on the set's own handle cannot report: no check around it.
        return h_.get() != nullptr && k.almacenable() && Familia::existe(h_.get(), k.c_str(), pos) != FALSO;
    }
    // The key's position, or size() when absent.
    uint32_t posicion(const key_arg &k) const {
        ULong pos = detail::kNinguna;
        return busca(k, &pos) ? pos : static_cast<uint32_t>(size());
    }
    // The first position not before (or, with `pasada`, after) the key.
    uint32_t cota(const key_arg &k, bool pasada) const {
        const uint32_t n = static_cast<uint32_t>(size());
        const uint32_t p = posicion(k);
        if (p != n) return p + (pasada ? 1u : 0u);
        if (n == 0) return 0;
        // Absent: where the library's order would place it. A key with a
        // NUL inside sorts after its part before the NUL and before all else.
        const comparac_t despues = k.almacenable() ? comparac_PRIMERO_MENOR : comparac_IGUALES;
        return detail::biseccion(n, [&](uint32_t i) {
            const comparac_t c = Familia::compara(distingue_, get_c(i), k.c_str());
            return c == comparac_PRIMERO_MENOR || c == despues;
        });
    }

    bool distingue_ = true;
};

/** A sorted set of narrow (8-bit) strings, over acadorde_*. */
using string_set = basic_string_set<detail::familia_estrecha>;
/** A sorted set of wide (16-bit unit) strings, over acadordeu_*. */
using u16string_set = basic_string_set<detail::familia_ancha>;

// --- sorted_items ----------------------------------------------------------

/** @cond VELDO_DETAIL */
namespace detail {

// Where the copy callback puts what an element copy threw inside the C
// call of the copy() in progress on this thread, for copy() to throw again
// once the call has returned; null outside a copy(). A plain pointer to
// copy()'s own exception_ptr, never an exception_ptr itself: a thread_local
// with a destructor is unsafe under the emulated TLS of mingw-w64's GCC,
// which frees its storage before running that destructor at thread exit.
inline thread_local std::exception_ptr *error_de_copia = nullptr;

// copy()'s hold on error_de_copia for the length of its C call; a copy()
// nested inside an element's copy constructor has its own and gives the
// enclosing one back.
class recoge_error_de_copia {
public:
    explicit recoge_error_de_copia(std::exception_ptr &e) noexcept : anterior_(error_de_copia) {
        error_de_copia = &e;
    }
    ~recoge_error_de_copia() { error_de_copia = anterior_; }
    recoge_error_de_copia(const recoge_error_de_copia &) = delete;
    recoge_error_de_copia &operator=(const recoge_error_de_copia &) = delete;

private:
    std::exception_ptr *anterior_;
};

template <class T>
void *copia_elemento(const void *e) noexcept {
    std::exception_ptr *error = error_de_copia;
    if (error != nullptr && *error) return nullptr;  // after a failure, no more copies
    try {
        return new T(*static_cast<const T *>(e));
    } catch (...) {
        // Outside a copy() (a C caller copying through a released handle)
        // the failed copy is only the null that the C call reports.
        if (error != nullptr) *error = std::current_exception();
        return nullptr;
    }
}

template <class T>
void libera_elemento(void **e) noexcept {
    delete static_cast<T *>(*e);
    *e = nullptr;
}

inline comparac_t a_comparac(bool menor, bool mayor) {
    return menor ? comparac_PRIMERO_MENOR : (mayor ? comparac_PRIMERO_MAYOR : comparac_IGUALES);
}

}  // namespace detail
/** @endcond */

/**
 * The caller's items of type T in ascending order under Compare, each held
 * once, over apunorde_nousar_*, with the members of std::set<T, Compare>.
 *
 * The array owns its items: each is a T made by the layer with T's copy or
 * move constructor and freed with delete. The C callbacks are made from T's
 * copy constructor (copy()), its destructor and Compare, which must be an
 * empty, default-constructible comparison (the C order callback carries no
 * state) that does not throw. A T copy constructor that throws inside a C
 * call is caught there; the layer throws it again once the call has
 * returned, after freeing what the call made: nothing leaks, nothing changes.
 *
 * Lookups by key of another type go through find(key, key_cmp) and
 * find_first(key, key_cmp), where key_cmp(item, key) gives a value
 * below, at or above 0 (an int or a std::weak_ordering) as the item sorts
 * before, with or after the key, agreeing with the order. operator[] at a
 * position at or above size() throws std::out_of_range, after the C call's
 * report.
 */
template <class T, class Compare = std::less<>>
class sorted_items
    : public detail::contenedor<sorted_items<T, Compare>, apunorde_t, apunorde_nousar_destruye, T, const T &>,
      public detail::indexado<sorted_items<T, Compare>, const T &> {
    static_assert(std::is_empty_v<Compare> && std::is_default_constructible_v<Compare>,
                  "sorted_items needs an empty, default-constructible Compare");
    using base_ = detail::contenedor<sorted_items, apunorde_t, apunorde_nousar_destruye, T, const T &>;
    using base_::h_;

public:
    using key_type = T;                       ///< The items.
    using value_type = T;                     ///< The items.
    using key_compare = Compare;              ///< The order.
    using value_compare = Compare;            ///< The order.
    using size_type = std::size_t;            ///< Counts.
    using difference_type = std::ptrdiff_t;   ///< Position differences.
    using reference = const T &;              ///< A stored item.
    using const_reference = const T &;        ///< A stored item.
    /** Random-access iterator in ascending order over the stored items. */
    using const_iterator = detail::iterador<sorted_items, T, const T &>;
    using iterator = const_iterator;  ///< Every iterator is const.

    /** An empty array. */
    sorted_items() : base_(nueva()) {}
    /** An array of copies of the given items (repeats kept once, the first). */
    sorted_items(std::initializer_list<T> items) : sorted_items() { insert(items.begin(), items.end()); }
    /** An array of copies of the items of [first, last) (repeats kept once). */
    template <class It>
    sorted_items(It first, It last) : sorted_items() {
        insert(first, last);
    }
    /** Adopts a handle that a sorted_items of this very type released (its
     *  callbacks must be this class's); destroys it in the end. */
    explicit sorted_items(apunorde_t *adoptado) noexcept : base_(adoptado) {}

    sorted_items(sorted_items &&) noexcept = default;             ///< Takes the other's handle.
    sorted_items &operator=(sorted_items &&) noexcept = default;  ///< Destroys ours, takes the other's.
    sorted_items(const sorted_items &) = delete;                  ///< Move-only: see copy().
    sorted_items &operator=(const sorted_items &) = delete;       ///< Move-only: see copy().

    /** A deep copy through apunorde_nousar_copia: T's copy constructor makes
     *  each item. What it throws is thrown again, with nothing leaked. */
    sorted_items copy() const {
        if (h_.get() == nullptr) return sorted_items();
        std::exception_ptr error;
        const detail::recoge_error_de_copia recoge(error);
        const detail::vigia g;
        sorted_items c(apunorde_nousar_copia(h_.get()));
        // A copy that threw: `c`, which holds the copies made, frees them.
        if (error) std::rethrow_exception(error);
        g.fin();
        return c;
    }

    /** The count of items. */
    size_type size() const { return h_.get() == nullptr ? 0 : llama([&] { return apunorde_nousar_numelems(h_.get()); }); }

    /** The item equal to the key under the order, or end(). */
    const_iterator find(const T &key) const { return {this, posicion(key)}; }
    /** Whether an item equal to the key is held. */
    bool contains(const T &key) const {
        ULong pos;
        return busca(key, &pos);
    }
    /** 1 when an item equal to the key is held, else 0. */
    size_type count(const T &key) const { return contains(key) ? 1 : 0; }
    /** The first item not before the key. */
    const_iterator lower_bound(const T &key) const { return {this, cota(key, false)}; }
    /** The first item after the key. */
    const_iterator upper_bound(const T &key) const { return {this, cota(key, true)}; }
    /** lower_bound and upper_bound of the key. */
    std::pair<const_iterator, const_iterator> equal_range(const T &key) const {
        const uint32_t p = posicion(key);
        if (p != size()) return {{this, p}, {this, p + 1}};
        const uint32_t q = cota(key, false);
        return {{this, q}, {this, q}};
    }

    /** The item that key_cmp calls equal to the key, or end(). At most one
     *  may match (several are reported by the library's search). */
    template <class K, class KC>
    const_iterator find(const K &key, KC key_cmp) const {
        return {this, por_clave(key, key_cmp, false)};
    }
    /** The lowest item that key_cmp calls equal to the key, or end(). */
    template <class K, class KC>
    const_iterator find_first(const K &key, KC key_cmp) const {
        return {this, por_clave(key, key_cmp, true)};
    }

    /** Inserts a copy of an item that is absent under the order; a present
     *  one is refused, with no report and nothing stored. Returns the item's
     *  iterator and whether it was inserted. */
    std::pair<const_iterator, bool> insert(const T &item) { return inserta(item, [&] { return new T(item); }); }
    /** Inserts the item, moved, when absent (a present one is left as it was). */
    std::pair<const_iterator, bool> insert(T &&item) { return inserta(item, [&] { return new T(std::move(item)); }); }
    /** Inserts copies of the items of [first, last) that are absent. */
    template <class It>
    void insert(It first, It last) {
        for (; first != last; ++first) insert(*first);
    }
    /** Inserts copies of the items of the list that are absent. */
    void insert(std::initializer_list<T> items) { insert(items.begin(), items.end()); }
    /** Makes a T of the arguments and inserts it when absent. */
    template <class... A>
    std::pair<const_iterator, bool> emplace(A &&...args) {
        return insert(T(std::forward<A>(args)...));
    }

    /** Removes and frees the item equal to the key; returns how many (0 or 1). */
    size_type erase(const T &key) {
        const uint32_t p = posicion(key);
        if (p == size()) return 0;
        borra(p);
        return 1;
    }
    /** Removes and frees the item at the iterator; returns the iterator that follows. */
    const_iterator erase(const_iterator it) {
        borra(it.posicion());
        return {this, it.posicion()};
    }
    /** Removes and frees every item. */
    void clear() { llama_propio([](apunorde_t *h) { apunorde_nousar_vacia(h); }); }

    /** Whether both hold as many items, equal (T's ==) position by position. */
    friend bool operator==(const sorted_items &a, const sorted_items &b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }
    /** Whether the arrays differ. */
    friend bool operator!=(const sorted_items &a, const sorted_items &b) { return !(a == b); }

    /** @cond VELDO_DETAIL */
    static constexpr const char *kFueraDeRango = "veldo::sorted_items::at: position out of range";
    const T &en(uint32_t pos) const {
        const void *e = h_.get() == nullptr ? nullptr : llama([&] { return apunorde_nousar_get(h_.get(), pos); });
        if (e == nullptr) throw std::out_of_range("veldo::sorted_items: no item at that position");
        return *static_cast<const T *>(e);
    }
    /** @endcond */

private:
    static comparac_t orden(const void *a, const void *b) noexcept {
        const Compare menor{};
        const T &x = *static_cast<const T *>(a);
        const T &y = *static_cast<const T *>(b);
        return detail::a_comparac(menor(x, y), menor(y, x));
    }
    template <class K, class KC>
    struct con_clave {
        const K *clave;
        const KC *compara;
    };
    template <class K, class KC>
    static comparac_t busca(const void *item, const void *contexto) noexcept {
        const auto *c = static_cast<const con_clave<K, KC> *>(contexto);
        const auto r = (*c->compara)(*static_cast<const T *>(item), *c->clave);
        return detail::a_comparac(r < 0, r > 0);
    }
    static apunorde_t *nueva() {
        return apunorde_nousar_crea(&orden, &detail::copia_elemento<T>, &detail::libera_elemento<T>);
    }
    using base_::llama;
    using base_::llama_propio;
    friend base_;
    void borra(uint32_t p) {
        llama_propio([&](apunorde_t *h) { apunorde_nousar_borra(h, p); });
    }
    // Whether an item equal to the key is held, by one search of the library's.
    bool busca(const T &key, ULong *pos) const {
        return h_.get() != nullptr &&
               llama([&] { return apunorde_nousar_existe_elemento(h_.get(), &key, pos); }) != FALSO;
    }
    // The position of the item equal to the key, or size().
    uint32_t posicion(const T &key) const {
        ULong pos = detail::kNinguna;
        return busca(key, &pos) ? pos : static_cast<uint32_t>(size());
    }
    uint32_t cota(const T &key, bool pasada) const {
        const uint32_t p = posicion(key);
        if (p != size()) return p + (pasada ? 1u : 0u);
        if (p == 0) return 0;
        return llama([&] { return apunorde_nousar_dame_posicion_insercion(h_.get(), &key); });
    }
    template <class K, class KC>
    uint32_t por_clave(const K &key, const KC &key_cmp, bool el_menor) const {
        const uint32_t n = static_cast<uint32_t>(size());
        if (n == 0) return n;
        const con_clave<K, KC> c{&key, &key_cmp};
        ULong pos = detail::kNinguna;
        const booleano_t hallado = llama([&] {
            return el_menor ? apunorde_nousar_existe_alguno(h_.get(), &c, &busca<K, KC>, &pos)
                            : apunorde_nousar_existe(h_.get(), &c, &busca<K, KC>, &pos);
        });
        return hallado != FALSO ? pos : n;
    }
    template <class Nuevo>
    std::pair<const_iterator, bool> inserta(const T &item, Nuevo nuevo) {
        const uint32_t p = posicion(item);
        if (p != size()) return {{this, p}, false};
        detail::a_u32(size() + 1);
        std::unique_ptr<T> propio(nuevo());
        ULong pos = detail::kNinguna;
        llama_propio([&](apunorde_t *h) { apunorde_nousar_inserta_original(h, propio.release(), &pos); });
        return {{this, pos}, true};
    }
};

// --- id_list ---------------------------------------------------------------

/**
 * Elements of type T, each under a 32-bit id unique within the list, over
 * apunorid_*: found by id with the library's search, iterated in the user
 * order that push_back and move() shape.
 *
 * The list owns its elements: each is a T made by the layer (copied or
 * moved from the argument) and freed with delete. Ids: push_back takes the
 * largest id plus one (1 in an empty list; after 0xFFFFFFFF the lowest free
 * one); insert_with_id takes the caller's. Exceptions from T's constructors
 * and from the serializers leave the list as it was and leak nothing.
 */
template <class T>
class id_list : public detail::contenedor<id_list<T>, apunorid_t, apunorid_no_usar_destruye, T, const T &> {
    using base_ = detail::contenedor<id_list, apunorid_t, apunorid_no_usar_destruye, T, const T &>;
    using base_::h_;

public:
    using value_type = T;                     ///< The elements.
    using size_type = std::size_t;            ///< Counts.
    using difference_type = std::ptrdiff_t;   ///< Position differences.
    using reference = const T &;              ///< A stored element.
    using const_reference = const T &;        ///< A stored element.
    /** Random-access iterator in the user order over the stored elements. */
    using const_iterator = detail::iterador<id_list, T, const T &>;
    using iterator = const_iterator;  ///< Iteration is const; operator[] and find_id give mutable access.

    /** An empty list. */
    id_list() : base_(nueva()) {}
    /** Adopts a handle that an id_list of this very T released; destroys it in the end. */
    explicit id_list(apunorid_t *adoptado) noexcept : base_(adoptado) {}

    id_list(id_list &&) noexcept = default;             ///< Takes the other's handle.
    id_list &operator=(id_list &&) noexcept = default;  ///< Destroys ours, takes the other's.
    id_list(const id_list &) = delete;                  ///< Move-only: see copy().
    id_list &operator=(const id_list &) = delete;       ///< Move-only: see copy().

    /** A deep copy: the same ids in the same user order, each element made
     *  by T's copy constructor. The layer makes the copies itself, so that
     *  what T throws comes through with nothing leaked and no report. */
    id_list copy() const {
        id_list c;
        for (uint32_t p = 0; p < size(); ++p) c.insert_with_id(id_at(p), en(p));
        return c;
    }

    /** The count of elements. */
    size_type size() const { return h_.get() == nullptr ? 0 : llama([&] { return apunorid_no_usar_numelems(h_.get()); }); }

    /** The element at a position of the user order. A position at or above
     *  size() is reported by the C call; std::out_of_range is thrown then. */
    const T &operator[](size_type pos) const { return en(static_cast<uint32_t>(pos)); }
    /** The element at a position, which may be changed in place. */
    T &operator[](size_type pos) { return const_cast<T &>(en(static_cast<uint32_t>(pos))); }
    /** The element at a position; throws std::out_of_range at or above size(). */
    const T &at(size_type pos) const {
        exige_posicion(pos);
        return en(static_cast<uint32_t>(pos));
    }
    /** The element at a position, changeable; throws std::out_of_range at or above size(). */
    T &at(size_type pos) {
        exige_posicion(pos);
        return (*this)[pos];
    }
    /** The id at a position of the user order; throws std::out_of_range at or above size(). */
    uint32_t id_at(size_type pos) const {
        exige_posicion(pos);
        return llama([&] { return apunorid_no_usar_id(h_.get(), static_cast<ULong>(pos)); });
    }

    /** Appends a copy at the end of the user order; returns its new id. */
    uint32_t push_back(const T &e) { return agrega([&] { return new T(e); }); }
    /** Appends the element, moved, at the end of the user order; returns its new id. */
    uint32_t push_back(T &&e) { return agrega([&] { return new T(std::move(e)); }); }
    /** Appends a copy under the caller's id (0 included) when that id is
     *  absent; a present id is refused, with no report and nothing stored.
     *  Returns whether it was added. */
    bool insert_with_id(uint32_t id, const T &e) { return agrega_con_id(id, [&] { return new T(e); }); }
    /** The same, moving the element in (a refused one is left as it was). */
    bool insert_with_id(uint32_t id, T &&e) { return agrega_con_id(id, [&] { return new T(std::move(e)); }); }

    /** Whether the id is present. */
    bool contains_id(uint32_t id) const {
        return h_.get() != nullptr && llama([&] { return apunorid_nousar_existe_id(h_.get(), id, nullptr); }) != FALSO;
    }
    /** The element with the id, owned by the list, or null when absent. */
    const T *find_id(uint32_t id) const {
        if (!contains_id(id)) return nullptr;
        return static_cast<const T *>(llama([&] { return apunorid_no_usar_get_id(h_.get(), id); }));
    }
    /** The element with the id, changeable in place, or null when absent. */
    T *find_id(uint32_t id) { return const_cast<T *>(static_cast<const id_list &>(*this).find_id(id)); }
    /** Frees the element with the id; returns how many were removed (0 or 1).
     *  Those after it in the user order move up one position. */
    size_type erase_id(uint32_t id) {
        if (!contains_id(id)) return 0;
        llama_propio([&](apunorid_t *h) { apunorid_no_usar_borra_id(h, id); });
        return 1;
    }
    /** Frees every element; the next generated id is 1 again. */
    void clear() { llama_propio([](apunorid_t *h) { apunorid_no_usar_vacia(h); }); }

    /** Drag and drop: moves the element at position `from` to gap `to_gap`
     *  (gap k lies just before the element at k, gap size() after the last).
     *  The two gaps next to the element leave the order as it is. Throws
     *  std::out_of_range for `from` at or above size() or a gap above size(). */
    void move(size_type from, size_type to_gap) {
        exige_posicion(from);
        if (to_gap > size()) throw std::out_of_range("veldo::id_list::move: gap out of range");
        if (to_gap == from || to_gap == from + 1) return;
        llama_propio([&](apunorid_t *h) {
            apunorid_no_usar_mueve_posicion(h, static_cast<ULong>(from), static_cast<ULong>(to_gap));
        });
    }

    /** Whether both hold the same ids in the same user order with equal
     *  elements (T's ==) under each id. */
    friend bool operator==(const id_list &a, const id_list &b) {
        if (a.size() != b.size()) return false;
        if (a.empty()) return true;
        return a.llama([&] { return apunorid_nousar_iguales(a.h_.get(), b.h_.get(), &iguales); }) != FALSO;
    }
    /** Whether the lists differ. */
    friend bool operator!=(const id_list &a, const id_list &b) { return !(a == b); }

    /** Writes the list to the stream in the family's format (version 1),
     *  each element by serializer(std::ostream &, const T &). What the
     *  serializer throws comes through once the C call has returned (the
     *  stream then holds part of the list); a failed stream throws
     *  stream_error. The list is never changed. */
    template <class Serializer>
    void save(std::ostream &o, Serializer serializer) const {
        detail::flujo_salida f{&o, nullptr, &serializer};
        const id_list vacio;
        const id_list &fuente = h_.get() != nullptr ? *this : vacio;
        fuente.llama([&] {
            apunorid_nousar_graba(fuente.h_.get(), &f, &graba_elemento<Serializer>, &detail::graba_u8,
                                  &detail::graba_u32, &detail::graba_arr_u32);
            return 0;
        });
        f.termina();
    }
    /** Reads a list that save() wrote (format version 1, or 0 without a user
     *  order), each element by deserializer(std::istream &) returning a T.
     *  The layer reads and checks the whole stream before the library sees
     *  it: a stream that ends early or holds repeated ids or a user order
     *  that is no permutation of them throws stream_error; what the
     *  deserializer throws comes through; nothing leaks either way. */
    template <class Deserializer>
    static id_list load(std::istream &i, Deserializer deserializer) {
        const uint8_t version = detail::lee_u8(i);
        if (version > 1) throw stream_error("unknown format version of an id list");
        const uint32_t n = detail::lee_u32(i);
        detail::flujo_leido l;
        l.numeros = {version, n};
        std::vector<std::unique_ptr<T>> elementos;
        std::vector<uint32_t> ids;
        for (uint32_t k = 0; k < n; ++k) {
            if (detail::lee_u8(i) != 0) throw stream_error("unknown format version of a record");
            const uint32_t id = detail::lee_u32(i);
            elementos.push_back(std::make_unique<T>(deserializer(i)));
            ids.push_back(id);
            l.numeros.push_back(0);
            l.numeros.push_back(id);
        }
        if (!detail::ascendentes_y_unicos(ids)) throw stream_error("the records' ids are not ascending and unique");
        if (version == 1) {
            std::vector<uint32_t> orden = detail::lee_lista_u32(i);
            std::vector<uint32_t> ordenado(orden);
            std::sort(ordenado.begin(), ordenado.end());
            if (ordenado != ids) throw stream_error("the user order is not a permutation of the ids");
            l.arr_u32.push_back(std::move(orden));
        } else {
            for (uint32_t k = 0; k < n; ++k)
                if (ids[k] != k + 1) throw stream_error("a version-0 list holds ids other than 1 to n");
        }
        l.extra = &elementos;
        return detail::adopta<id_list>([&] {
            return apunorid_nousar_lee(&l, &lee_elemento, &detail::lee_u8_de, &detail::lee_u32_de,
                                       &detail::lee_arr_u32_de, &detail::copia_elemento<T>,
                                       &detail::libera_elemento<T>);
        });
    }

    /** @cond VELDO_DETAIL */
    const T &en(uint32_t pos) const {
        const void *e = h_.get() == nullptr ? nullptr : llama([&] { return apunorid_no_usar_get_pos(h_.get(), pos); });
        if (e == nullptr) throw std::out_of_range("veldo::id_list: no element at that position");
        return *static_cast<const T *>(e);
    }
    /** @endcond */

private:
    static booleano_t iguales(const void *a, const void *b) {
        return *static_cast<const T *>(a) == *static_cast<const T *>(b) ? CIERTO : FALSO;
    }
    template <class Serializer>
    static void graba_elemento(const void *e, void *flujo) {
        auto *f = static_cast<detail::flujo_salida *>(flujo);
        const auto *s = static_cast<const Serializer *>(f->extra);
        f->haz([&](std::ostream &o) { (*s)(o, *static_cast<const T *>(e)); });
    }
    static void *lee_elemento(void *flujo) {
        auto *l = static_cast<detail::flujo_leido *>(flujo);
        auto &v = *static_cast<std::vector<std::unique_ptr<T>> *>(l->extra);
        return l->siguiente_extra < v.size() ? v[l->siguiente_extra++].release() : nullptr;
    }
    static apunorid_t *nueva() { return apunorid_no_usar_crea(&detail::copia_elemento<T>, &detail::libera_elemento<T>); }
    void exige_posicion(size_type pos) const {
        if (pos >= size()) throw std::out_of_range("veldo::id_list: position out of range");
    }
    using base_::llama;
    using base_::llama_propio;
    friend base_;
    template <class Nuevo>
    uint32_t agrega(Nuevo nuevo) {
        detail::a_u32(size() + 1);
        std::unique_ptr<T> propio(nuevo());
        ULong id = 0;
        // The list takes the element over, whatever the call does.
        llama_propio([&](apunorid_t *h) { apunorid_no_usar_append_original(h, propio.release(), &id); });
        return id;
    }
    template <class Nuevo>
    bool agrega_con_id(uint32_t id, Nuevo nuevo) {
        if (contains_id(id)) return false;
        detail::a_u32(size() + 1);
        std::unique_ptr<T> propio(nuevo());
        llama_propio([&](apunorid_t *h) { apunorid_no_usar_append_generado(h, propio.release(), id); });
        return true;
    }
};

// --- id_map ----------------------------------------------------------------

/** @cond VELDO_DETAIL */
namespace detail {

template <class V>
struct familia_orid;

template <>
struct familia_orid<uint32_t> {
    using asa_c = auloorid_t;
    static auloorid_t *crea() { return auloorid_crea(); }
    static void destruye(auloorid_t **h) { auloorid_destruye(h); }
    static auloorid_t *copia(const auloorid_t *h) { return auloorid_copia(h); }
    static void inserta(auloorid_t *h, ULong id, uint32_t v) { auloorid_inserta(h, id, v); }
    static void borra_id(auloorid_t *h, ULong id) { auloorid_borra_id(h, id); }
    static void vacia(auloorid_t *h) { auloorid_vacia(h); }
    static ULong numelems(const auloorid_t *h) { return auloorid_numelems(h); }
    static ULong id(const auloorid_t *h, ULong pos) { return auloorid_id(h, pos); }
    static uint32_t valor_en(const auloorid_t *h, ULong pos) { return auloorid_get_pos(h, pos); }
    static bool existe(const auloorid_t *h, ULong id) { return auloorid_existe_id(h, id, nullptr) != FALSO; }
    static bool posicion(const auloorid_t *h, ULong id, ULong *pos) { return auloorid_existe_id(h, id, pos) != FALSO; }
    static bool valor(const auloorid_t *h, ULong id, uint32_t *v) {
        ULong pos = kNinguna;
        if (auloorid_existe_id(h, id, &pos) == FALSO) return false;
        *v = auloorid_get_pos(h, pos);
        return true;
    }
    static bool iguales(const auloorid_t *a, const auloorid_t *b) { return auloorid_iguales(a, b) != FALSO; }
    static void graba(const auloorid_t *h, void *f) { auloorid_graba(h, f, &graba_u8, &graba_arr_u32); }
    static auloorid_t *lee(void *f) { return auloorid_lee(f, &lee_u8_de, &lee_arr_u32_de); }
    static void escribe_c(const auloorid_t *h, void *ctx, const char *nombre, booleano_t es_static) {
        auloorid_escribe_c(h, ctx, nombre, es_static, &sumidero::linea, &sumidero::sin_salto);
    }
    static void escribe_h(void *ctx, const char *nombre) {
        auloorid_escribe_h(ctx, nombre, &sumidero::linea, &sumidero::sin_salto);
    }
    static void escribe_valores(std::ostream &o, const std::vector<uint32_t> &v) {
        escribe_u32(o, static_cast<uint32_t>(v.size()));
        for (uint32_t x : v) escribe_u32(o, x);
    }
    static void lee_valores(std::istream &i, flujo_leido &l) { l.arr_u32.push_back(lee_lista_u32(i)); }
    static std::size_t num_valores(const flujo_leido &l) { return l.arr_u32.back().size(); }
};

template <>
struct familia_orid<double> {
    using asa_c = adouorid_t;
    static adouorid_t *crea() { return adouorid_crea(); }
    static void destruye(adouorid_t **h) { adouorid_destruye(h); }
    static adouorid_t *copia(const adouorid_t *h) { return adouorid_copia(h); }
    static void inserta(adouorid_t *h, ULong id, double v) { adouorid_inserta(h, id, v); }
    static void borra_id(adouorid_t *h, ULong id) { adouorid_borra_id(h, id); }
    static void vacia(adouorid_t *h) { adouorid_vacia(h); }
    static ULong numelems(const adouorid_t *h) { return adouorid_numelems(h); }
    static ULong id(const adouorid_t *h, ULong pos) { return adouorid_id(h, pos); }
    static double valor_en(const adouorid_t *h, ULong pos) { return adouorid_get_pos(h, pos); }
    static bool existe(const adouorid_t *h, ULong id) { return adouorid_existe_id(h, id, nullptr) != FALSO; }
    // The family's lookup gives the value; the position takes a second search.
    static bool posicion(const adouorid_t *h, ULong id, ULong *pos) {
        if (adouorid_existe_id(h, id, nullptr) == FALSO) return false;
        *pos = adouorid_posicion(h, id);
        return true;
    }
    static bool valor(const adouorid_t *h, ULong id, double *v) { return adouorid_existe_id(h, id, v) != FALSO; }
    // Exact equality, as std::map's: the family's own tolerates 1e-7.
    static bool iguales(const adouorid_t *a, const adouorid_t *b) {
        const ULong n = adouorid_numelems(a);
        if (n != adouorid_numelems(b)) return false;
        for (ULong p = 0; p < n; ++p)
            if (adouorid_id(a, p) != adouorid_id(b, p) || !(adouorid_get_pos(a, p) == adouorid_get_pos(b, p)))
                return false;
        return true;
    }
    static void graba(const adouorid_t *h, void *f) { adouorid_graba(h, f, &graba_u8, &graba_arr_u32, &graba_arr_double); }
    static adouorid_t *lee(void *f) { return adouorid_lee(f, &lee_u8_de, &lee_arr_u32_de, &lee_arr_double_de); }
    static void escribe_c(const adouorid_t *h, void *ctx, const char *nombre, booleano_t es_static) {
        adouorid_escribe_c(h, ctx, nombre, es_static, &sumidero::linea, &sumidero::sin_salto);
    }
    static void escribe_h(void *ctx, const char *nombre) {
        adouorid_escribe_h(ctx, nombre, &sumidero::linea, &sumidero::sin_salto);
    }
    static void lee_valores(std::istream &i, flujo_leido &l) {
        const uint32_t n = lee_u32(i);
        l.dobles.reserve(std::min<uint32_t>(n, 1u << 16));
        for (uint32_t k = 0; k < n; ++k) l.dobles.push_back(de_bits(lee_u64(i)));
    }
    static std::size_t num_valores(const flujo_leido &l) { return l.dobles.size(); }
};

}  // namespace detail
/** @endcond */

/**
 * Values under unique 32-bit ids in ascending id order, with the members of
 * std::map<uint32_t, V>: id_map<uint32_t> over auloorid_*, id_map<double>
 * over adouorid_*.
 *
 * The values live in the library, so the iterators give each (id, value)
 * pair by value (`const auto &[id, v] : m` and `it->second` work; a
 * non-const reference to a pair does not), and there is no operator[] by id
 * (std::map's would insert and lend a changeable value). at(id) throws
 * std::out_of_range for an absent id, with no report.
 */
template <class V>
class id_map : public detail::contenedor<id_map<V>, typename detail::familia_orid<V>::asa_c,
                                          &detail::familia_orid<V>::destruye, std::pair<const uint32_t, V>,
                                          std::pair<const uint32_t, V>> {
    static_assert(std::is_same_v<V, uint32_t> || std::is_same_v<V, double>, "id_map holds uint32_t or double");
    using familia = detail::familia_orid<V>;
    using asa_c = typename familia::asa_c;
    using base_ = detail::contenedor<id_map, asa_c, &familia::destruye, std::pair<const uint32_t, V>,
                                     std::pair<const uint32_t, V>>;
    using base_::h_;

public:
    using key_type = uint32_t;                          ///< The ids.
    using mapped_type = V;                              ///< The values.
    using value_type = std::pair<const uint32_t, V>;    ///< An id and its value.
    using size_type = std::size_t;                      ///< Counts.
    using difference_type = std::ptrdiff_t;             ///< Position differences.
    using const_reference = value_type;                 ///< A pair read by value from the library.
    /** Random-access iterator in ascending id order; reads pairs by value. */
    using const_iterator = detail::iterador<id_map, value_type, value_type>;
    using iterator = const_iterator;  ///< Every iterator is const.

    /** An empty map. */
    id_map() : base_(familia::crea()) {}
    /** A map of the given pairs (a repeated id keeps its first value). */
    id_map(std::initializer_list<value_type> pares) : id_map() { insert(pares.begin(), pares.end()); }
    /** A map of the pairs of [first, last) (a repeated id keeps its first value). */
    template <class It>
    id_map(It first, It last) : id_map() {
        insert(first, last);
    }
    /** Adopts a handle of the family (its create, copy or read call, or
     *  release()); destroys it in the end. */
    explicit id_map(asa_c *adoptado) noexcept : base_(adoptado) {}

    id_map(id_map &&) noexcept = default;             ///< Takes the other's handle.
    id_map &operator=(id_map &&) noexcept = default;  ///< Destroys ours, takes the other's.
    id_map(const id_map &) = delete;                  ///< Move-only: see copy().
    id_map &operator=(const id_map &) = delete;       ///< Move-only: see copy().

    /** A deep copy through the family's copy call. */
    id_map copy() const {
        if (h_.get() == nullptr) return id_map();
        return detail::adopta<id_map>([&] { return familia::copia(h_.get()); });
    }

    /** The count of ids. */
    size_type size() const { return h_.get() == nullptr ? 0 : llama([&] { return familia::numelems(h_.get()); }); }

    /** The value of the id; throws std::out_of_range when it is absent
     *  (the layer asks first: no report). One search of the library. */
    V at(uint32_t id) const {
        V v{};
        // Lookups on the map's own handle cannot report: no check around them.
        if (h_.get() == nullptr || !familia::valor(h_.get(), id, &v)) throw std::out_of_range("veldo::id_map::at: absent id");
        return v;
    }
    /** The id's iterator, or end(). */
    const_iterator find(uint32_t id) const { return {this, posicion(id)}; }
    /** Whether the id is present: one search of the library's. */
    bool contains(uint32_t id) const {
        return h_.get() != nullptr && familia::existe(h_.get(), id);
    }
    /** 1 when the id is present, else 0. */
    size_type count(uint32_t id) const { return contains(id) ? 1 : 0; }
    /** The first pair whose id is not below id. */
    const_iterator lower_bound(uint32_t id) const { return {this, cota(id, false)}; }
    /** The first pair whose id is above id. */
    const_iterator upper_bound(uint32_t id) const { return {this, cota(id, true)}; }
    /** lower_bound and upper_bound of the id. */
    std::pair<const_iterator, const_iterator> equal_range(uint32_t id) const {
        return {lower_bound(id), upper_bound(id)};
    }

    /** Inserts the pair when its id is absent; a present id is refused, with
     *  no report and its value unchanged. Returns the id's iterator and
     *  whether the pair was inserted. */
    std::pair<const_iterator, bool> insert(const value_type &par) {
        const uint32_t p = posicion(par.first);
        if (p != size()) return {{this, p}, false};
        detail::a_u32(size() + 1);
        llama_propio([&](asa_c *h) { familia::inserta(h, par.first, par.second); });
        return {{this, posicion(par.first)}, true};
    }
    /** Inserts each pair of [first, last) whose id is absent. */
    template <class It>
    void insert(It first, It last) {
        for (; first != last; ++first) insert(value_type(*first));
    }
    /** Inserts each pair of the list whose id is absent. */
    void insert(std::initializer_list<value_type> pares) { insert(pares.begin(), pares.end()); }
    /** Makes a pair of the arguments and inserts it when its id is absent. */
    template <class... A>
    std::pair<const_iterator, bool> emplace(A &&...args) {
        return insert(value_type(std::forward<A>(args)...));
    }

    /** Removes the id and its value when present; returns how many (0 or 1). */
    size_type erase(uint32_t id) {
        if (!contains(id)) return 0;
        llama_propio([&](asa_c *h) { familia::borra_id(h, id); });
        return 1;
    }
    /** Removes the pair at the iterator; returns the iterator that follows. */
    const_iterator erase(const_iterator it) {
        // end() is reported by the read of its id, and nothing is removed.
        const uint32_t id = h_.get() == nullptr ? 0 : llama([&] { return familia::id(h_.get(), it.posicion()); });
        if (it.posicion() >= size()) return this->end();
        llama_propio([&](asa_c *h) { familia::borra_id(h, id); });
        return {this, it.posicion()};
    }
    /** Removes every pair. */
    void clear() { llama_propio([](asa_c *h) { familia::vacia(h); }); }

    /** Whether both hold the same ids with equal values (== on the values,
     *  as std::map compares them). */
    friend bool operator==(const id_map &a, const id_map &b) {
        if (a.size() != b.size()) return false;
        if (a.empty()) return true;
        return a.llama([&] { return familia::iguales(a.h_.get(), b.h_.get()); });
    }
    /** Whether the maps differ. */
    friend bool operator!=(const id_map &a, const id_map &b) { return !(a == b); }

    /** Writes the map to the stream in the family's format (version 0: the
     *  version byte, the ids, the values; 32-bit counts and values and the
     *  doubles' bit patterns little-endian). A failed stream throws
     *  stream_error. */
    void save(std::ostream &o) const {
        detail::flujo_salida f{&o, nullptr, nullptr};
        const id_map vacio;
        const id_map &fuente = h_.get() != nullptr ? *this : vacio;
        fuente.llama([&] {
            familia::graba(fuente.h_.get(), &f);
            return 0;
        });
        f.termina();
    }
    /** Reads a map that save() wrote. The layer reads and checks the whole
     *  stream first: one that ends early, has another version, lists of
     *  different lengths or ids not ascending and unique throws
     *  stream_error, and the library never sees it. */
    static id_map load(std::istream &i) {
        if (detail::lee_u8(i) != 0) throw stream_error("unknown format version of an id map");
        detail::flujo_leido l;
        l.numeros = {0};
        l.arr_u32.push_back(detail::lee_lista_u32(i));
        familia::lee_valores(i, l);
        if (familia::num_valores(l) != l.arr_u32.front().size())
            throw stream_error("an id map's ids and values differ in number");
        if (!detail::ascendentes_y_unicos(l.arr_u32.front()))
            throw stream_error("an id map's ids are not ascending and unique");
        return detail::adopta<id_map>([&] { return familia::lee(&l); });
    }

    /** C source text that rebuilds the map: the id and value definitions and
     *  a generating function named `name` (written against the caller's
     *  CONSTRUCTOR macro; "static" in it when is_static). Throws
     *  std::invalid_argument when name is not a C identifier. */
    std::string to_c_source(const std::string &name, bool is_static = false) const {
        detail::exige_identificador(name);
        const id_map vacio;
        const id_map &fuente = h_.get() != nullptr ? *this : vacio;
        std::string texto;
        fuente.llama([&] {
            familia::escribe_c(fuente.h_.get(), &texto, name.c_str(), is_static ? CIERTO : FALSO);
            return 0;
        });
        return texto;
    }
    /** The one-line declaration of that function; throws
     *  std::invalid_argument when name is not a C identifier. */
    static std::string to_c_header(const std::string &name) {
        detail::exige_identificador(name);
        std::string texto;
        llama([&] {
            familia::escribe_h(&texto, name.c_str());
            return 0;
        });
        return texto;
    }

    /** @cond VELDO_DETAIL */
    value_type en(uint32_t pos) const {
        if (h_.get() == nullptr) return {0, V{}};
        return llama([&] { return value_type(familia::id(h_.get(), pos), familia::valor_en(h_.get(), pos)); });
    }
    /** @endcond */

private:
    using base_::llama;
    using base_::llama_propio;
    friend base_;
    static asa_c *nueva() { return familia::crea(); }
    // The id's position, or size() when absent.
    uint32_t posicion(uint32_t id) const {
        ULong pos = detail::kNinguna;
        const bool hallado = h_.get() != nullptr && familia::posicion(h_.get(), id, &pos);
        return hallado ? pos : static_cast<uint32_t>(size());
    }
    uint32_t cota(uint32_t id, bool pasada) const {
        const uint32_t n = static_cast<uint32_t>(size());
        const uint32_t p = posicion(id);
        if (p != n) return p + (pasada ? 1u : 0u);
        return detail::biseccion(n, [&](uint32_t i) { return llama([&] { return familia::id(h_.get(), i); }) < id; });
    }
};

}  // namespace veldo

#endif  // VELDO_HPP
