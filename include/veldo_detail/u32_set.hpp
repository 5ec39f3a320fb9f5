// SPDX-License-Identifier: MIT
// veldo::u32_set, over aulonord_*.
// Part of veldo.hpp, which includes it: include that header, not this one.
#ifndef VELDO_DETAIL_U32_SET_HPP
#define VELDO_DETAIL_U32_SET_HPP

#include "comun.hpp"

#include <aulonord.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace veldo {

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

}  // namespace veldo

#endif  // VELDO_DETAIL_U32_SET_HPP
