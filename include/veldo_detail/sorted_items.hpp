// SPDX-License-Identifier: MIT
// veldo::sorted_items, over apunorde_nousar_*.
// Part of veldo.hpp, which includes it: include that header, not this one.
#ifndef VELDO_DETAIL_SORTED_ITEMS_HPP
#define VELDO_DETAIL_SORTED_ITEMS_HPP

#include "comun.hpp"
#include "elementos.hpp"
#include "masivo.hpp"

#include <apunorde.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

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
      public detail::indexado<sorted_items<T, Compare>, const T &>,
      public detail::masivo<sorted_items<T, Compare>, detail::iterador<sorted_items<T, Compare>, T, const T &>> {
    static_assert(std::is_empty_v<Compare> && std::is_default_constructible_v<Compare>,
                  "sorted_items needs an empty, default-constructible Compare");
    using base_ = detail::contenedor<sorted_items, apunorde_t, apunorde_nousar_destruye, T, const T &>;
    using base_::h_;
    using masivo_ = detail::masivo<sorted_items, typename base_::const_iterator>;

public:
    using masivo_::erase;
    using masivo_::insert;
    using masivo_::merge;
    using typename base_::const_iterator;
    using typename base_::size_type;
    using key_type = T;                   ///< The items.
    using key_compare = Compare;          ///< The order.
    using value_compare = Compare;        ///< The order.
    using container_type = std::vector<T>;  ///< What extract() gives and replace() takes.

    /** An empty array. */
    sorted_items() : base_(nueva()) {}
    /** An array of the items, sorted here (repeats kept once, the first). */
    explicit sorted_items(container_type items) : sorted_items() {
        this->inserta_todos(propios(std::move(items)), false);
    }
    /** An array of items that the caller knows are sorted and unique. */
    sorted_items(sorted_unique_t, container_type items) : sorted_items() {
        this->inserta_todos(propios(std::move(items)), true);
    }
    /** An array of copies of the given items (repeats kept once, the first). */
    sorted_items(std::initializer_list<T> items) : sorted_items() { insert(items.begin(), items.end()); }
    /** An array of copies of the items of [first, last) (repeats kept once). */
    template <class It, detail::si_iterador<It> = 0>
    sorted_items(It first, It last) : sorted_items() {
        insert(first, last);
    }
    /** An array of copies of the items of [first, last), sorted and unique. */
    template <class It, detail::si_iterador<It> = 0>
    sorted_items(sorted_unique_t, It first, It last) : sorted_items() {
        insert(sorted_unique, first, last);
    }
    /** An array of copies of the items of a range (repeats kept once). */
    template <class Rango>
    sorted_items(from_range_t, Rango &&rango) : sorted_items() {
        insert(std::begin(rango), std::end(rango));
    }
    /** Adopts a handle that a sorted_items of this very type released (its
     *  callbacks must be this class's); destroys it in the end. */
    explicit sorted_items(apunorde_t *adoptado) noexcept : base_(adoptado) {}

    /** A deep copy, as copy() makes it. */
    sorted_items(const sorted_items &o) : sorted_items(o.copy()) {}
    /** Becomes a deep copy of o; unchanged when that throws. */
    sorted_items &operator=(const sorted_items &o) {
        if (this != &o) *this = o.copy();
        return *this;
    }
    sorted_items(sorted_items &&) noexcept = default;             ///< Takes the other's handle.
    sorted_items &operator=(sorted_items &&) noexcept = default;  ///< Destroys ours, takes the other's.

    /** A deep copy through apunorde_nousar_copia: T's copy constructor makes
     *  each item. What it throws is thrown again, with nothing leaked. */
    sorted_items copy() const {
        if (h_.get() == nullptr) return sorted_items();
        return detail::copia_con_elementos<sorted_items>([&] { return apunorde_nousar_copia(h_.get()); });
    }

    /** The count of items. */
    size_type size() const noexcept { return h_.get() == nullptr ? 0 : apunorde_nousar_numelems(h_.get()); }
    /** The order. */
    key_compare key_comp() const { return {}; }
    /** The order. */
    value_compare value_comp() const { return {}; }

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

    /** The item equal to a key of another type, with a transparent Compare. */
    template <class K, class C = Compare, class = typename C::is_transparent>
    const_iterator find(const K &key) const {
        return {this, por_clave(key, transparente<K>{}, false)};
    }
    /** Whether an item equal to a key of another type is held (transparent Compare). */
    template <class K, class C = Compare, class = typename C::is_transparent>
    bool contains(const K &key) const {
        return find(key) != this->end();
    }
    /** 1 when an item equal to a key of another type is held, else 0 (transparent Compare). */
    template <class K, class C = Compare, class = typename C::is_transparent>
    size_type count(const K &key) const {
        return contains(key) ? 1 : 0;
    }
    /** The first item not before a key of another type (transparent Compare). */
    template <class K, class C = Compare, class = typename C::is_transparent>
    const_iterator lower_bound(const K &key) const {
        return {this, detail::biseccion(static_cast<uint32_t>(size()), [&](uint32_t p) { return Compare{}(en(p), key); })};
    }
    /** The first item after a key of another type (transparent Compare). */
    template <class K, class C = Compare, class = typename C::is_transparent>
    const_iterator upper_bound(const K &key) const {
        return {this, detail::biseccion(static_cast<uint32_t>(size()), [&](uint32_t p) { return !Compare{}(key, en(p)); })};
    }
    /** lower_bound and upper_bound of a key of another type (transparent Compare). */
    template <class K, class C = Compare, class = typename C::is_transparent>
    std::pair<const_iterator, const_iterator> equal_range(const K &key) const {
        return {lower_bound(key), upper_bound(key)};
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
    /** insert(item); the hint is not needed. */
    const_iterator insert(const_iterator, const T &item) { return insert(item).first; }
    /** insert(std::move(item)); the hint is not needed. */
    const_iterator insert(const_iterator, T &&item) { return insert(std::move(item)).first; }
    /** Inserts copies of the items of the list that are absent (the copies
     *  are made first, as for every range: what T throws changes nothing). */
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
    void clear() noexcept {
        if (h_.get() != nullptr) apunorde_nousar_vacia(h_.get());
    }

    /** The items, in order, moved out, leaving the array empty. (The bulk
     *  members, merge and erase_if hand the items over from one handle to
     *  the next: no T is copied or moved.) */
    container_type extract() {
        container_type v;
        v.reserve(size());
        for (std::unique_ptr<T> &p : saca()) v.push_back(std::move(*p));
        return v;
    }
    /** Replaces the items by ones that the caller knows are sorted and
     *  unique (checked in debug builds). */
    void replace(container_type items) {
        propios_t v = propios(std::move(items));
        detail::exige_ordenados_unicos(v, [this](const auto &a, const auto &b) { return orden_propios(a, b); });
        pon(std::move(v));
    }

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
    friend masivo_;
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
    template <class K>
    struct transparente {
        int operator()(const T &item, const K &key) const {
            const Compare menor{};
            return menor(item, key) ? -1 : (menor(key, item) ? 1 : 0);
        }
    };

    // Items owned by the layer on their way in or out of the library.
    using propios_t = std::vector<std::unique_ptr<T>>;
    bool orden_propios(const std::unique_ptr<T> &a, const std::unique_ptr<T> &b) const { return Compare{}(*a, *b); }
    static const T &vista(const std::unique_ptr<T> &p) { return *p; }
    template <class It>
    static propios_t propios(It first, It last) {
        propios_t v;
        for (; first != last; ++first) v.push_back(std::make_unique<T>(*first));
        return v;
    }
    static propios_t propios(container_type &&items) {
        propios_t v;
        v.reserve(items.size());
        for (T &x : items) v.push_back(std::make_unique<T>(std::move(x)));
        return v;
    }
    // Takes every item out of the library, in order, leaving the array
    // empty: from the last, which moves nothing.
    propios_t saca() {
        propios_t v(size());
        for (uint32_t n = static_cast<uint32_t>(v.size()); n > 0; --n) {
            v[n - 1].reset(const_cast<T *>(&en(n - 1)));
            apunorde_nousar_quita(h_.get(), n - 1);
        }
        return v;
    }
    // The array becomes the items of v, sorted and unique: a new handle
    // takes them in order.
    void pon(propios_t &&v) {
        detail::a_u32(v.size());
        sorted_items nuevo;
        ULong pos;
        for (std::unique_ptr<T> &p : v) apunorde_nousar_inserta_original(nuevo.h_.get(), p.release(), &pos);
        this->swap(nuevo);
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
