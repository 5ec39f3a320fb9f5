// SPDX-License-Identifier: MIT
// What every container of the layer shares: iteration over positions,
// ownership of the C handle, the positional reads, the C text sink.
// Part of veldo.hpp, which includes it: include that header, not this one.
#ifndef VELDO_DETAIL_COMUN_HPP
#define VELDO_DETAIL_COMUN_HPP

#include "informes.hpp"

#include <vtipos.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#if __cplusplus >= 202002L
#include <compare>
#endif

namespace veldo {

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

/** The tag of the constructors and inserts that take input the caller
 *  knows to be sorted under the container's order and free of repeats
 *  (checked in builds without NDEBUG, where a broken promise throws
 *  std::invalid_argument and changes nothing). */
struct sorted_unique_t {
    explicit sorted_unique_t() = default;
};
/** The tag value of sorted_unique_t. */
inline constexpr sorted_unique_t sorted_unique{};

#if defined(__cpp_lib_containers_ranges) && __cpp_lib_containers_ranges >= 202202L
using std::from_range;
using std::from_range_t;
#else
/** The tag of the constructors that take a range, as std::from_range_t
 *  (which this is, where the standard library has it). */
struct from_range_t {
    explicit from_range_t() = default;
};
/** The tag value of from_range_t. */
inline constexpr from_range_t from_range{};
#endif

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
    // Iterators of different containers are never equal.
    friend bool operator==(const iterador &a, const iterador &b) { return a.c_ == b.c_ && a.pos_ == b.pos_; }
    friend bool operator!=(const iterador &a, const iterador &b) { return !(a == b); }
    friend bool operator<(const iterador &a, const iterador &b) { return a.pos_ < b.pos_; }
    friend bool operator>(const iterador &a, const iterador &b) { return a.pos_ > b.pos_; }
    friend bool operator<=(const iterador &a, const iterador &b) { return a.pos_ <= b.pos_; }
    friend bool operator>=(const iterador &a, const iterador &b) { return a.pos_ >= b.pos_; }

    uint32_t posicion() const { return pos_; }

private:
    const C *c_ = nullptr;
    uint32_t pos_ = 0;
};

// Whether It may be given as an input iterator: the iterator-pair
// templates take part in overload resolution only then.
#if __cplusplus >= 202002L
template <class It>
inline constexpr bool es_iterador_v = std::input_iterator<It>;
#else
template <class It, class = void>
inline constexpr bool es_iterador_v = false;
template <class It>
inline constexpr bool es_iterador_v<It, std::enable_if_t<std::is_base_of_v<
    std::input_iterator_tag, typename std::iterator_traits<It>::iterator_category>>> = true;
#endif
template <class It>
using si_iterador = std::enable_if_t<es_iterador_v<It>, int>;

// An integral value as the unsigned type D, which must hold it exactly.
template <class D, class I>
D sin_perdida(I x) {
    if constexpr (std::is_signed_v<I>)
        if (x < 0) throw std::out_of_range("veldo: a negative number for an unsigned element");
    if constexpr (std::uintmax_t{std::numeric_limits<I>::max()} > std::uintmax_t{std::numeric_limits<D>::max()})
        if (static_cast<std::uintmax_t>(x) > std::numeric_limits<D>::max())
            throw std::out_of_range("veldo: a number too large for the element type");
    return static_cast<D>(x);
}

// Sorts v under `menor` and drops repeats, keeping the first of equal
// elements; input already sorted costs one pass.
template <class V, class Menor>
void ordena_unicos(std::vector<V> &v, Menor menor) {
    if (!std::is_sorted(v.begin(), v.end(), menor)) std::stable_sort(v.begin(), v.end(), menor);
    const auto iguales = [&](const V &a, const V &b) { return !menor(a, b); };
    v.erase(std::unique(v.begin(), v.end(), iguales), v.end());
}

// What the caller promised of sorted_unique input, checked in debug builds.
template <class V, class Menor>
void exige_ordenados_unicos([[maybe_unused]] const std::vector<V> &v, [[maybe_unused]] Menor menor) {
#ifndef NDEBUG
    const auto no_crece = [&](const V &a, const V &b) { return !menor(a, b); };
    if (std::adjacent_find(v.begin(), v.end(), no_crece) != v.end())
        throw std::invalid_argument("veldo: input given as sorted_unique is not sorted and unique");
#endif
}

// The sorted, repeat-free sequences a and b merged into one: `a` keeps its
// element where both hold an equal one; that element of b goes to
// `sobran` when given, else is dropped. Linear in both sizes.
template <class V, class Menor>
std::vector<V> funde_unicos(std::vector<V> &&a, std::vector<V> &&b, Menor menor, std::vector<V> *sobran = nullptr) {
    std::vector<V> r;
    r.reserve(a.size() + b.size());
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (menor(b[j], a[i])) {
            r.push_back(std::move(b[j++]));
        } else {
            if (!menor(a[i], b[j])) {
                if (sobran != nullptr) sobran->push_back(std::move(b[j]));
                ++j;
            }
            r.push_back(std::move(a[i++]));
        }
    }
    for (; i < a.size(); ++i) r.push_back(std::move(a[i]));
    for (; j < b.size(); ++j) r.push_back(std::move(b[j]));
    return r;
}

#if __cplusplus >= 202002L
// The standard's synth-three-way: <=> where the type has it, else <.
struct sintetiza_tres {
    template <class A>
    constexpr auto operator()(const A &a, const A &b) const {
        if constexpr (std::three_way_comparable<A>)
            return a <=> b;
        else
            return a < b ? std::weak_ordering::less : (b < a ? std::weak_ordering::greater : std::weak_ordering::equivalent);
    }
};
#endif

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
    using value_type = V;                                  ///< The elements, as read.
    using size_type = std::size_t;                         ///< Counts.
    using difference_type = std::ptrdiff_t;                ///< Position differences.
    using reference = R;                                   ///< What reading an element gives.
    using const_reference = R;                             ///< What reading an element gives.
    /** Random-access iterator in the container's order; every iterator is const. */
    using const_iterator = iterador<D, V, R>;
    using iterator = const_iterator;                       ///< Every iterator is const.
    using pointer = typename const_iterator::pointer;      ///< What the iterators' -> gives.
    using const_pointer = pointer;                         ///< What the iterators' -> gives.
    using reverse_iterator = std::reverse_iterator<iterator>;  ///< Backwards.
    using const_reverse_iterator = reverse_iterator;           ///< Backwards.

    /** The handle, still owned by the container (null once moved from or released). */
    H *c_handle() noexcept { return h_.get(); }
    /** The handle of a const container, for the C calls that only read. */
    const H *c_handle() const noexcept { return h_.get(); }
    /** Gives the handle, and what it holds, up to the caller, who destroys
     *  it; the container then holds none. */
    H *release() noexcept { return h_.release(); }
    /** Exchanges the handles. */
    void swap(D &o) noexcept { h_.swap(static_cast<contenedor &>(o).h_); }
    /** Exchanges the contents of a and b (a.swap(b)). */
    friend void swap(D &a, D &b) noexcept { a.swap(b); }

    /** Whether the container is empty. */
    bool empty() const noexcept { return propio().size() == 0; }
    /** The most elements a container can hold: 2^32 - 2. */
    std::size_t max_size() const noexcept { return 0xFFFFFFFEu; }
    /** The first element in the container's order. */
    const_iterator begin() const noexcept { return {&propio(), 0}; }
    /** Past the last element. */
    const_iterator end() const noexcept { return {&propio(), static_cast<uint32_t>(propio().size())}; }
    /** Same as begin(). */
    const_iterator cbegin() const noexcept { return begin(); }
    /** Same as end(). */
    const_iterator cend() const noexcept { return end(); }
    /** The last element, going backwards. */
    reverse_iterator rbegin() const noexcept { return std::reverse_iterator(end()); }
    /** Before the first element, going backwards. */
    reverse_iterator rend() const noexcept { return std::reverse_iterator(begin()); }
    /** Same as rbegin(). */
    reverse_iterator crbegin() const noexcept { return rbegin(); }
    /** Same as rend(). */
    reverse_iterator crend() const noexcept { return rend(); }

#if __cplusplus >= 202002L
    /** The lexicographical order of the elements (<=> where they have it,
     *  else <), as the standard containers compare. */
    friend auto operator<=>(const D &a, const D &b) {
        return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end(), sintetiza_tres{});
    }
#else
    /** Whether a's elements come lexicographically before b's (their <). */
    friend bool operator<(const D &a, const D &b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
    }
    /** b < a. */
    friend bool operator>(const D &a, const D &b) { return b < a; }
    /** !(b < a). */
    friend bool operator<=(const D &a, const D &b) { return !(b < a); }
    /** !(a < b). */
    friend bool operator>=(const D &a, const D &b) { return !(a < b); }
#endif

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

/**
 * Removes the elements of a container of the layer for which pred (called
 * once for each element, in order) is true; returns how many it removed.
 * The container is rebuilt once, in O(n log n) C calls; what pred throws
 * leaves it as it was. Found by argument-dependent lookup, as
 * std::erase_if is for the standard containers.
 */
template <class C, class Pred, class = decltype(std::declval<C &>().elimina_si(std::declval<Pred &>()))>
std::size_t erase_if(C &c, Pred pred) {
    return c.elimina_si(pred);
}

}  // namespace veldo

#endif  // VELDO_DETAIL_COMUN_HPP
