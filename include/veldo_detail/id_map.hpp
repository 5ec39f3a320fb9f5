// SPDX-License-Identifier: MIT
// veldo::id_map, over auloorid_* and adouorid_*.
// Part of veldo.hpp, which includes it: include that header, not this one.
#ifndef VELDO_DETAIL_ID_MAP_HPP
#define VELDO_DETAIL_ID_MAP_HPP

#include "comun.hpp"
#include "flujos.hpp"
#include "masivo.hpp"

#include <adouorid.h>
#include <auloorid.h>

#include <initializer_list>
#include <iosfwd>
#include <string>
#include <type_traits>
#include <utility>
#include <functional>
#include <algorithm>
#include <vector>

namespace veldo {

// --- id_map ----------------------------------------------------------------

/** @cond VELDO_DETAIL */
namespace detail {

template <class V>
struct familia_orid;

// Whether id_map<V> has a family; any other V gets the one clear message
// of id_map's static_assert, the rest of the class being built over the
// uint32_t family so that no error follows it.
template <class V>
inline constexpr bool orid_soportado = std::is_same_v<V, uint32_t> || std::is_same_v<V, double>;
template <class V>
using familia_orid_de = familia_orid<std::conditional_t<orid_soportado<V>, V, uint32_t>>;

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
    template <class O>
    static void graba(const auloorid_t *h, void *f) {
        auloorid_graba(h, f, &graba_u8<O>, &graba_arr_u32<O>);
    }
    static auloorid_t *lee(void *f) { return auloorid_lee(f, &lee_u8_de, &lee_arr_u32_de); }
    static void escribe_c(const auloorid_t *h, void *ctx, const char *nombre, booleano_t es_static) {
        auloorid_escribe_c(h, ctx, nombre, es_static, &sumidero::linea, &sumidero::sin_salto);
    }
    static void escribe_h(void *ctx, const char *nombre) {
        auloorid_escribe_h(ctx, nombre, &sumidero::linea, &sumidero::sin_salto);
    }
    template <class I>
    static void lee_valores(I &i, flujo_leido &l) {
        l.arr_u32.push_back(lee_lista_u32(i));
    }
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
    template <class O>
    static void graba(const adouorid_t *h, void *f) {
        adouorid_graba(h, f, &graba_u8<O>, &graba_arr_u32<O>, &graba_arr_double<O>);
    }
    static adouorid_t *lee(void *f) { return adouorid_lee(f, &lee_u8_de, &lee_arr_u32_de, &lee_arr_double_de); }
    static void escribe_c(const adouorid_t *h, void *ctx, const char *nombre, booleano_t es_static) {
        adouorid_escribe_c(h, ctx, nombre, es_static, &sumidero::linea, &sumidero::sin_salto);
    }
    static void escribe_h(void *ctx, const char *nombre) {
        adouorid_escribe_h(ctx, nombre, &sumidero::linea, &sumidero::sin_salto);
    }
    template <class I>
    static void lee_valores(I &i, flujo_leido &l) {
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
class id_map : public detail::contenedor<id_map<V>, typename detail::familia_orid_de<V>::asa_c,
                                          &detail::familia_orid_de<V>::destruye, std::pair<const uint32_t, V>,
                                          std::pair<const uint32_t, V>>,
               public detail::masivo<id_map<V>, detail::iterador<id_map<V>, std::pair<const uint32_t, V>,
                                                                 std::pair<const uint32_t, V>>> {
    static_assert(detail::orid_soportado<V>, "id_map holds uint32_t or double");
    using familia = detail::familia_orid_de<V>;
    using asa_c = typename familia::asa_c;
    using base_ = detail::contenedor<id_map, asa_c, &familia::destruye, std::pair<const uint32_t, V>,
                                     std::pair<const uint32_t, V>>;
    using base_::h_;
    using masivo_ = detail::masivo<id_map, typename base_::const_iterator>;

public:
    using masivo_::erase;
    using masivo_::insert;
    using masivo_::merge;
    using typename base_::const_iterator;
    using typename base_::size_type;
    using typename base_::value_type;
    using key_type = uint32_t;                ///< The ids.
    using mapped_type = V;                    ///< The values.
    using key_compare = std::less<uint32_t>;  ///< Ascending ids.
    /** Orders pairs by their ids. */
    struct value_compare {
        /** Whether a's id is below b's. */
        bool operator()(const value_type &a, const value_type &b) const { return a.first < b.first; }
    };
    /** The ids and values apart, as extract() gives them and replace() takes them. */
    struct containers {
        std::vector<uint32_t> keys;  ///< The ids, ascending.
        std::vector<V> values;       ///< The value of each id, in the same order.
    };

    /** An empty map. */
    id_map() : base_(familia::crea()) {}
    /** A map of the ids and their values, which must be as many (else
     *  std::invalid_argument); sorted here, a repeated id keeps its first value. */
    id_map(std::vector<uint32_t> keys, std::vector<V> values) : id_map() {
        this->inserta_todos(pares(std::move(keys), std::move(values)), false);
    }
    /** The same for ids that the caller knows are ascending and unique. */
    id_map(sorted_unique_t, std::vector<uint32_t> keys, std::vector<V> values) : id_map() {
        this->inserta_todos(pares(std::move(keys), std::move(values)), true);
    }
    /** A map of the given pairs (a repeated id keeps its first value). */
    id_map(std::initializer_list<value_type> pares) : id_map() { insert(pares.begin(), pares.end()); }
    /** A map of the pairs of [first, last) (a repeated id keeps its first value). */
    template <class It, detail::si_iterador<It> = 0>
    id_map(It first, It last) : id_map() {
        insert(first, last);
    }
    /** A map of the pairs of [first, last), whose ids are ascending and unique. */
    template <class It, detail::si_iterador<It> = 0>
    id_map(sorted_unique_t, It first, It last) : id_map() {
        insert(sorted_unique, first, last);
    }
    /** A map of the pairs of a range (a repeated id keeps its first value). */
    template <class Rango>
    id_map(from_range_t, Rango &&rango) : id_map() {
        insert(std::begin(rango), std::end(rango));
    }
    /** Adopts a handle of the family (its create, copy or read call, or
     *  release()); destroys it in the end. */
    explicit id_map(asa_c *adoptado) noexcept : base_(adoptado) {}

    /** A deep copy through the family's copy call. */
    id_map(const id_map &o) : id_map(o.copy()) {}
    /** Becomes a deep copy of o; unchanged when that throws. */
    id_map &operator=(const id_map &o) {
        if (this != &o) *this = o.copy();
        return *this;
    }
    id_map(id_map &&) noexcept = default;             ///< Takes the other's handle.
    id_map &operator=(id_map &&) noexcept = default;  ///< Destroys ours, takes the other's.

    /** A deep copy through the family's copy call. */
    id_map copy() const {
        if (h_.get() == nullptr) return id_map();
        return detail::adopta<id_map>([&] { return familia::copia(h_.get()); });
    }

    /** The count of ids. */
    size_type size() const noexcept { return h_.get() == nullptr ? 0 : familia::numelems(h_.get()); }
    /** The order of the ids. */
    key_compare key_comp() const { return {}; }
    /** The order of the pairs: by their ids. */
    value_compare value_comp() const { return {}; }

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
    /** insert(par); the hint is not needed. */
    const_iterator insert(const_iterator, const value_type &par) { return insert(par).first; }
    /** Inserts each pair of the list whose id is absent (a repeated id
     *  keeps its first value, as for every range). */
    void insert(std::initializer_list<value_type> pares) { insert(pares.begin(), pares.end()); }
    /** Makes a pair of the arguments and inserts it when its id is absent. */
    template <class... A>
    std::pair<const_iterator, bool> emplace(A &&...args) {
        return insert(value_type(std::forward<A>(args)...));
    }
    /** Inserts the id with a value made of the arguments when the id is
     *  absent; a present id keeps its value (and the arguments are not used). */
    template <class... A>
    std::pair<const_iterator, bool> try_emplace(uint32_t id, A &&...args) {
        const uint32_t p = posicion(id);
        if (p != size()) return {{this, p}, false};
        return insert(value_type(id, V(std::forward<A>(args)...)));
    }
    /** try_emplace; the hint is not needed. */
    template <class... A>
    const_iterator try_emplace(const_iterator, uint32_t id, A &&...args) {
        return try_emplace(id, std::forward<A>(args)...).first;
    }
    /** Gives the id the value: inserted when absent, replaced when present.
     *  Returns the id's iterator and whether it was inserted. */
    template <class M>
    std::pair<const_iterator, bool> insert_or_assign(uint32_t id, M &&valor) {
        const V v(std::forward<M>(valor));
        const bool habia = contains(id);
        // The family changes no value in place: the old pair goes first.
        if (habia) llama_propio([&](asa_c *h) { familia::borra_id(h, id); });
        const auto r = insert(value_type(id, v));
        return {r.first, !habia};
    }
    /** insert_or_assign; the hint is not needed. */
    template <class M>
    const_iterator insert_or_assign(const_iterator, uint32_t id, M &&valor) {
        return insert_or_assign(id, std::forward<M>(valor)).first;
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
    void clear() noexcept {
        if (h_.get() != nullptr) familia::vacia(h_.get());
    }

    /** The ids and values, leaving the map empty. */
    containers extract() {
        containers c;
        c.keys.reserve(size());
        c.values.reserve(size());
        for (const auto &[id, v] : *this) {
            c.keys.push_back(id);
            c.values.push_back(v);
        }
        clear();
        return c;
    }
    /** Replaces the pairs by the ids, which the caller knows are ascending
     *  and unique (checked in debug builds), and their values, which must be
     *  as many (else std::invalid_argument, nothing changed). */
    void replace(std::vector<uint32_t> keys, std::vector<V> values) {
        std::vector<par_t> v = pares(std::move(keys), std::move(values));
        detail::exige_ordenados_unicos(v, [this](const par_t &a, const par_t &b) { return orden_propios(a, b); });
        pon(std::move(v));
    }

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
        detail::flujo_salida<std::ostream> f{&o, nullptr, nullptr};
        const id_map vacio;
        const id_map &fuente = h_.get() != nullptr ? *this : vacio;
        fuente.llama([&] {
            familia::template graba<std::ostream>(fuente.h_.get(), &f);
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
    friend masivo_;
    static asa_c *nueva() { return familia::crea(); }

    // The pairs on their way in or out of the library.
    using par_t = std::pair<uint32_t, V>;
    using propios_t = std::vector<par_t>;
    bool orden_propios(const par_t &a, const par_t &b) const { return a.first < b.first; }
    static value_type vista(const par_t &x) { return value_type(x); }
    template <class It>
    static std::vector<par_t> propios(It first, It last) {
        std::vector<par_t> v;
        for (; first != last; ++first) {
            const value_type x(*first);
            v.emplace_back(x.first, x.second);
        }
        return v;
    }
    static std::vector<par_t> pares(std::vector<uint32_t> &&keys, std::vector<V> &&values) {
        if (keys.size() != values.size()) throw std::invalid_argument("veldo: as many values as ids are needed");
        std::vector<par_t> v;
        v.reserve(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) v.emplace_back(keys[i], values[i]);
        return v;
    }
    std::vector<par_t> saca() const {
        std::vector<par_t> v;
        v.reserve(size());
        for (const auto &[id, x] : *this) v.emplace_back(id, x);
        return v;
    }
    // The map becomes the pairs of v, whose ids are ascending and unique: a
    // new handle, filled in order, then taken, so that a failure leaves the
    // map as it was.
    void pon(std::vector<par_t> &&v) {
        detail::a_u32(v.size());
        id_map nuevo;
        for (const par_t &x : v) familia::inserta(nuevo.h_.get(), x.first, x.second);
        this->swap(nuevo);
    }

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

#endif  // VELDO_DETAIL_ID_MAP_HPP
