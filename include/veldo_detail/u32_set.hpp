// SPDX-License-Identifier: MIT
// veldo::u32_set, over aulonord_*.
// Part of veldo.hpp, which includes it: include that header, not this one.
#ifndef VELDO_DETAIL_U32_SET_HPP
#define VELDO_DETAIL_U32_SET_HPP

#include "comun.hpp"
#include "masivo.hpp"

#include <aulonord.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

namespace veldo {

// --- u32_set -----------------------------------------------------------

/**
 * An ascending set of 32-bit unsigned numbers, over aulonord_*, with the
 * members of std::flat_set<uint32_t> and the family's reference value.
 *
 * The numbers live in the library and are read by value: `reference` is
 * uint32_t, so `for (auto &x : s)` does not bind (`for (uint32_t x : s)`
 * and `const auto &` do). Copies are deep. The family has no copy call and
 * no positional search: a copy, a bulk insert and a rebuild add the numbers
 * in ascending order, and the members that return a position (find,
 * lower_bound, insert, ...) halve over aulonord_get_valor. operator[] at a
 * position at or above size() gives 0, after the C call's report.
 */
class u32_set : public detail::contenedor<u32_set, aulonord_t, aulonord_destruye, uint32_t, uint32_t>,
                public detail::indexado<u32_set, uint32_t>,
                public detail::masivo<u32_set, detail::iterador<u32_set, uint32_t, uint32_t>> {
    using base_ = detail::contenedor<u32_set, aulonord_t, aulonord_destruye, uint32_t, uint32_t>;
    using masivo_ = detail::masivo<u32_set, detail::iterador<u32_set, uint32_t, uint32_t>>;

public:
    using base_::const_iterator;
    using base_::size_type;
    using masivo_::erase;
    using masivo_::insert;
    using masivo_::merge;
    using key_type = uint32_t;                     ///< The numbers.
    using key_compare = std::less<uint32_t>;       ///< Ascending.
    using value_compare = std::less<uint32_t>;     ///< Ascending.
    using container_type = std::vector<uint32_t>;  ///< What extract() gives and replace() takes.

    /** An empty set with reference value 0. */
    u32_set() : base_(nueva()) {}
    /** A set of the keys, sorted here (repeats kept once). */
    explicit u32_set(container_type claves) : u32_set() { inserta_todos(std::move(claves), false); }
    /** A set of keys that the caller knows are ascending and unique. */
    u32_set(sorted_unique_t, container_type claves) : u32_set() { inserta_todos(std::move(claves), true); }
    /** A set of the numbers of [first, last) (repeats are kept once). */
    template <class It, detail::si_iterador<It> = 0>
    u32_set(It first, It last) : u32_set() {
        insert(first, last);
    }
    /** A set of the numbers of [first, last), which are ascending and unique. */
    template <class It, detail::si_iterador<It> = 0>
    u32_set(sorted_unique_t, It first, It last) : u32_set() {
        insert(sorted_unique, first, last);
    }
    /** A set of the numbers of a range (repeats are kept once). */
    template <class Rango>
    u32_set(from_range_t, Rango &&rango) : u32_set() {
        insert(std::begin(rango), std::end(rango));
    }
    /** A set of the given numbers, of any integral type (repeats are kept
     *  once); a number outside 0 to 2^32 - 1 throws std::out_of_range. */
    template <class I, class = std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>>
    u32_set(std::initializer_list<I> valores) : u32_set() {
        insert(valores);
    }
    /** Adopts a handle from aulonord_crea (or release()); destroys it in the end. */
    explicit u32_set(aulonord_t *adoptado) noexcept : base_(adoptado) {}

    /** A deep copy: the same numbers and reference value. */
    u32_set(const u32_set &o) : u32_set(o.copy()) {}
    /** Becomes a deep copy of o; unchanged when that throws. */
    u32_set &operator=(const u32_set &o) {
        if (this != &o) *this = o.copy();
        return *this;
    }
    u32_set(u32_set &&) noexcept = default;             ///< Takes the other's handle.
    u32_set &operator=(u32_set &&) noexcept = default;  ///< Destroys ours, takes the other's.

    /** A deep copy: the same numbers and reference value, in a new handle. */
    u32_set copy() const {
        u32_set c(aulonord_crea(reference_value()));
        c.pon(*this);
        return c;
    }

    /** The reference value: a number kept for the caller, outside the set
     *  (0 for a set without a handle). */
    uint32_t reference_value() const {
        return llama([&] { return aulonord_valor_referencia(h_.get()); }, 0u);
    }
    /** Sets the reference value. */
    void set_reference_value(uint32_t v) {
        llama_propio([&](aulonord_t *h) { aulonord_cambia_valor_referencia(h, v); });
    }

    /** The count of numbers. */
    size_type size() const noexcept { return h_.get() == nullptr ? 0 : aulonord_num_valores(h_.get()); }
    /** The order of the numbers. */
    key_compare key_comp() const { return {}; }
    /** The order of the numbers. */
    value_compare value_comp() const { return {}; }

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
    const_iterator lower_bound(uint32_t v) const { return {this, cota(v)}; }
    /** The first number above v. */
    const_iterator upper_bound(uint32_t v) const {
        return {this, v == 0xFFFFFFFFu ? static_cast<uint32_t>(size()) : cota(v + 1)};
    }
    /** lower_bound and upper_bound of v. */
    std::pair<const_iterator, const_iterator> equal_range(uint32_t v) const {
        return {lower_bound(v), upper_bound(v)};
    }

    /** Inserts a number that is absent; a present one is refused, with no
     *  report. Returns the number's iterator and whether it was inserted. */
    std::pair<const_iterator, bool> insert(uint32_t v) {
        // Where v goes, found first: it answers whether v is present too.
        const uint32_t p = cota(v);
        if (p < size() && en(p) == v) return {{this, p}, false};
        detail::a_u32(size() + 1);
        llama_propio([&](aulonord_t *h) { aulonord_inserta_valor(h, v); });
        return {{this, p}, true};
    }
    /** insert(v); the hint is not needed. */
    const_iterator insert(const_iterator, uint32_t v) { return insert(v).first; }
    /** Inserts each number of the list that is absent; a number outside 0
     *  to 2^32 - 1 throws std::out_of_range, and nothing is inserted. */
    template <class I, class = std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>>
    void insert(std::initializer_list<I> valores) {
        container_type v;
        v.reserve(valores.size());
        for (I x : valores) v.push_back(detail::sin_perdida<uint32_t>(x));
        inserta_todos(std::move(v), false);
    }
    /** Makes a number of the arguments and inserts it when absent. */
    template <class... A>
    std::pair<const_iterator, bool> emplace(A &&...args) {
        return insert(uint32_t(std::forward<A>(args)...));
    }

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
    void clear() noexcept {
        if (h_.get() != nullptr) aulonord_eliminar_valores(h_.get());
    }

    /** The numbers, ascending, leaving the set empty. */
    container_type extract() {
        container_type v = saca();
        clear();
        return v;
    }
    /** Replaces the numbers by keys that the caller knows are ascending and
     *  unique (checked in debug builds); the reference value stays. */
    void replace(container_type claves) {
        detail::exige_ordenados_unicos(claves, key_compare());
        pon(std::move(claves));
    }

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
    friend masivo_;

    // The first position whose number is not below v: positions below
    // size() on the set's own handle, which no read can report.
    uint32_t cota(uint32_t v) const {
        const aulonord_t *h = h_.get();
        if (h == nullptr) return 0;
        return detail::biseccion(aulonord_num_valores(h), [&](uint32_t p) { return aulonord_get_valor(h, p) < v; });
    }

    // What the bulk members work on: the numbers themselves.
    using propios_t = container_type;
    bool orden_propios(uint32_t a, uint32_t b) const { return a < b; }
    static uint32_t vista(uint32_t x) { return x; }
    template <class It>
    static propios_t propios(It first, It last) {
        return propios_t(first, last);
    }
    propios_t saca() const { return propios_t(begin(), end()); }
    // The set becomes the ascending numbers of `fuente` (this set's
    // reference value stays): a new handle, filled in ascending order, then
    // taken, so that a failure leaves the set as it was.
    template <class Fuente>
    void pon(Fuente &&fuente) {
        detail::a_u32(static_cast<std::size_t>(std::distance(std::begin(fuente), std::end(fuente))));
        u32_set nuevo(aulonord_crea(reference_value()));
        for (uint32_t v : fuente) aulonord_inserta_valor(nuevo.h_.get(), v);
        swap(nuevo);
    }
};

}  // namespace veldo

#endif  // VELDO_DETAIL_U32_SET_HPP
