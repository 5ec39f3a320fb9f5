// SPDX-License-Identifier: MIT
// veldo::sorted_items, over apunorde_nousar_*.
// Part of veldo.hpp, which includes it: include that header, not this one.
#ifndef VELDO_DETAIL_SORTED_ITEMS_HPP
#define VELDO_DETAIL_SORTED_ITEMS_HPP

#include "comun.hpp"
#include "elementos.hpp"

#include <apunorde.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>

namespace veldo {

// --- sorted_items ----------------------------------------------------------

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

}  // namespace veldo

#endif  // VELDO_DETAIL_SORTED_ITEMS_HPP
