// SPDX-License-Identifier: MIT
// veldo::string_set and veldo::u16string_set, over acadorde_* and acadordeu_*.
// Part of veldo.hpp, which includes it: include that header, not this one.
#ifndef VELDO_DETAIL_STRING_SET_HPP
#define VELDO_DETAIL_STRING_SET_HPP

#include "comun.hpp"
#include "masivo.hpp"

#include <acadorde.h>
#include <acadordeu.h>
#include <vornstr.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace veldo {

// --- String sets -------------------------------------------------------

/** @cond VELDO_DETAIL */
namespace detail {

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
      public detail::indexado<basic_string_set<Familia>, typename Familia::vista>,
      public detail::masivo<basic_string_set<Familia>, detail::iterador<basic_string_set<Familia>, typename Familia::vista,
                                                                       typename Familia::vista>> {
    using asa_c = typename Familia::asa_c;
    using unidad_c = typename Familia::unidad_c;
    using base_ = detail::contenedor<basic_string_set, asa_c, &Familia::destruye, typename Familia::vista,
                                     typename Familia::vista>;
    using base_::h_;
    using masivo_ = detail::masivo<basic_string_set, typename base_::const_iterator>;

public:
    using masivo_::erase;
    using masivo_::insert;
    using masivo_::merge;
    using typename base_::const_iterator;
    using typename base_::size_type;
    using typename base_::value_type;
    /** The stored strings, as views. */
    using key_type = typename Familia::vista;
    /** A key: a C string, a view or a std::string of the set's unit. */
    using key_arg = detail::clave<unidad_c, key_type>;
    /** An owned string of the set's unit: what extract() gives, replace() takes. */
    using string_type = std::basic_string<typename Familia::unidad>;
    using container_type = std::vector<string_type>;  ///< The strings, owned.
    /** The set's order: the library's, under the set's case mode. */
    class key_compare {
    public:
        /** Whether a sorts before b. */
        bool operator()(key_type a, key_type b) const {
            const key_arg x(a), y(b);
            return Familia::compara(distingue_, x.c_str(), y.c_str()) == comparac_PRIMERO_MENOR;
        }

    private:
        friend basic_string_set;
        explicit key_compare(bool distingue) : distingue_(distingue) {}
        bool distingue_;
    };
    using value_compare = key_compare;  ///< The set's order.

    /** An empty set with the given case mode. */
    explicit basic_string_set(case_mode modo = case_sensitive)
        : base_(Familia::crea(modo == case_sensitive ? CIERTO : FALSO)), distingue_(modo == case_sensitive) {}
    /** A set of the strings, sorted here (repeats under the case mode kept
     *  once, the first). A string with a NUL inside throws std::invalid_argument. */
    explicit basic_string_set(container_type cadenas, case_mode modo = case_sensitive) : basic_string_set(modo) {
        exige_almacenables(cadenas);
        this->inserta_todos(std::move(cadenas), false);
    }
    /** A set of strings that the caller knows are sorted and unique under the mode. */
    basic_string_set(sorted_unique_t, container_type cadenas, case_mode modo = case_sensitive)
        : basic_string_set(modo) {
        exige_almacenables(cadenas);
        this->inserta_todos(std::move(cadenas), true);
    }
    /** A set of the given strings (repeats under the case mode kept once, the first). */
    basic_string_set(std::initializer_list<key_type> cadenas, case_mode modo = case_sensitive)
        : basic_string_set(modo) {
        insert(cadenas.begin(), cadenas.end());
    }
    /** A set of the strings of [first, last), repeats kept once (the first). */
    template <class It, detail::si_iterador<It> = 0>
    basic_string_set(It first, It last, case_mode modo = case_sensitive) : basic_string_set(modo) {
        insert(first, last);
    }
    /** A set of the strings of [first, last), sorted and unique under the mode. */
    template <class It, detail::si_iterador<It> = 0>
    basic_string_set(sorted_unique_t, It first, It last, case_mode modo = case_sensitive) : basic_string_set(modo) {
        insert(sorted_unique, first, last);
    }
    /** A set of the strings of a range, repeats kept once (the first). */
    template <class Rango>
    basic_string_set(from_range_t, Rango &&rango, case_mode modo = case_sensitive) : basic_string_set(modo) {
        insert(std::begin(rango), std::end(rango));
    }
    /** Adopts a handle of the family (from its create call or release());
     *  its case flag becomes the set's mode. */
    explicit basic_string_set(asa_c *adoptado) noexcept : base_(adoptado) {
        distingue_ = adoptado == nullptr || Familia::distingue(adoptado) != FALSO;
    }

    /** A deep copy through the family's copy call. */
    basic_string_set(const basic_string_set &o) : basic_string_set(o.copy()) {}
    /** Becomes a deep copy of o; unchanged when that throws. */
    basic_string_set &operator=(const basic_string_set &o) {
        if (this != &o) *this = o.copy();
        return *this;
    }
    basic_string_set(basic_string_set &&) noexcept = default;             ///< Takes the other's handle.
    basic_string_set &operator=(basic_string_set &&) noexcept = default;  ///< Destroys ours, takes the other's.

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
    size_type size() const noexcept { return h_.get() == nullptr ? 0 : Familia::numelems(h_.get()); }
    /** The set's order. */
    key_compare key_comp() const { return key_compare(distingue_); }
    /** The set's order. */
    value_compare value_comp() const { return key_comp(); }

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
    /** insert(k); the hint is not needed. */
    const_iterator insert(const_iterator, const key_arg &k) { return insert(k).first; }
    /** Inserts each string of the list that is absent (a string with a NUL
     *  inside throws std::invalid_argument, and nothing is inserted, as for
     *  insert(first, last)). */
    void insert(std::initializer_list<key_type> cadenas) { insert(cadenas.begin(), cadenas.end()); }
    /** Makes a string of the arguments and inserts it when absent. */
    template <class... A>
    std::pair<const_iterator, bool> emplace(A &&...args) {
        return insert(string_type(std::forward<A>(args)...));
    }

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
    void clear() noexcept {
        if (h_.get() != nullptr) Familia::vacia(h_.get());
    }

    /** The strings, in order, leaving the set empty. (merge(source), the
     *  standard's, asks that the case modes agree: else it throws
     *  std::invalid_argument and changes nothing.) */
    container_type extract() {
        container_type v = saca();
        clear();
        return v;
    }
    /** Replaces the strings by ones that the caller knows are sorted and
     *  unique under the mode (checked in debug builds). A string with a NUL
     *  inside throws std::invalid_argument, and nothing changes. */
    void replace(container_type cadenas) {
        exige_almacenables(cadenas);
        detail::exige_ordenados_unicos(cadenas, [this](const string_type &a, const string_type &b) {
            return orden_propios(a, b);
        });
        pon(std::move(cadenas));
    }

    /** Inserts a copy of every string of other, which must all be absent
     *  here, with the same case mode: otherwise throws std::invalid_argument
     *  and changes nothing. other is left as it was. */
    void merge_disjoint(const basic_string_set &other) {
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
    friend masivo_;
    asa_c *nueva() const { return Familia::crea(distingue_ ? CIERTO : FALSO); }
    case_mode modo() const { return mode(); }
    const unidad_c *get_c(uint32_t pos) const { return Familia::get(h_.get(), pos); }
    void exige_mismo_modo(const basic_string_set &o) const {
        if (o.distingue_ != distingue_) throw std::invalid_argument("veldo: merge of sets of different case modes");
    }
    void exige_mezclable(const basic_string_set &o) const { exige_mismo_modo(o); }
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

    // What the bulk members work on: owned strings, NUL-terminated, so
    // that the order compares them without a copy.
    using propios_t = container_type;
    static key_type vista(const string_type &x) { return key_type(x); }
    bool orden_propios(const string_type &a, const string_type &b) const {
        return Familia::compara(distingue_, reinterpret_cast<const unidad_c *>(a.c_str()),
                                reinterpret_cast<const unidad_c *>(b.c_str())) == comparac_PRIMERO_MENOR;
    }
    static void exige_almacenables(const container_type &v) {
        for (const string_type &x : v)
            if (x.find(typename Familia::unidad{}) != string_type::npos)
                throw std::invalid_argument("veldo: a string with a NUL inside cannot be stored");
    }
    template <class It>
    static container_type propios(It first, It last) {
        container_type v;
        for (; first != last; ++first) {
            const key_arg k(*first);
            v.emplace_back(reinterpret_cast<const typename Familia::unidad *>(k.c_str()));
            if (!k.almacenable()) throw std::invalid_argument("veldo: a string with a NUL inside cannot be stored");
        }
        return v;
    }
    container_type saca() const {
        container_type v;
        v.reserve(size());
        for (value_type x : *this) v.emplace_back(x);
        return v;
    }
    // The set becomes the strings of v, which are sorted and unique under
    // the mode: a new handle, filled in order, then taken, so that a
    // failure leaves the set as it was.
    void pon(container_type &&v) {
        detail::a_u32(v.size());
        basic_string_set nuevo(modo());
        for (const string_type &x : v) Familia::inserta(nuevo.h_.get(), reinterpret_cast<const unidad_c *>(x.c_str()));
        this->swap(nuevo);
    }

    bool distingue_ = true;
};

/** A sorted set of narrow (8-bit) strings, over acadorde_*. */
using string_set = basic_string_set<detail::familia_estrecha>;
/** A sorted set of wide (16-bit unit) strings, over acadordeu_*. */
using u16string_set = basic_string_set<detail::familia_ancha>;

}  // namespace veldo

#endif  // VELDO_DETAIL_STRING_SET_HPP
