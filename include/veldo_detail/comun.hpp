// SPDX-License-Identifier: MIT
// What every container of the layer shares: iteration over positions,
// ownership of the C handle, the positional reads, the C text sink.
// Part of veldo.hpp, which includes it: include that header, not this one.
#ifndef VELDO_DETAIL_COMUN_HPP
#define VELDO_DETAIL_COMUN_HPP

#include "informes.hpp"

#include <vtipos.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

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

}  // namespace veldo

#endif  // VELDO_DETAIL_COMUN_HPP
