// SPDX-License-Identifier: MIT
// veldo::id_list, over apunorid_*.
// Part of veldo.hpp, which includes it: include that header, not this one.
#ifndef VELDO_DETAIL_ID_LIST_HPP
#define VELDO_DETAIL_ID_LIST_HPP

#include "comun.hpp"
#include "elementos.hpp"
#include "flujos.hpp"

#include <apunorid.h>

#include <algorithm>
#include <iosfwd>
#include <memory>
#include <utility>
#include <vector>

namespace veldo {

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
    using typename base_::const_iterator;
    using typename base_::size_type;

    /** An empty list. */
    id_list() : base_(nueva()) {}
    /** Adopts a handle that an id_list of this very T released; destroys it in the end. */
    explicit id_list(apunorid_t *adoptado) noexcept : base_(adoptado) {}

    /** A deep copy, as copy() makes it. */
    id_list(const id_list &o) : id_list(o.copy()) {}
    /** Becomes a deep copy of o; unchanged when that throws. */
    id_list &operator=(const id_list &o) {
        if (this != &o) *this = o.copy();
        return *this;
    }
    id_list(id_list &&) noexcept = default;             ///< Takes the other's handle.
    id_list &operator=(id_list &&) noexcept = default;  ///< Destroys ours, takes the other's.

    /** A deep copy through apunorid_no_usar_copia, in one call: the same ids
     *  in the same user order, each element made by T's copy constructor.
     *  What that throws is thrown again, with nothing leaked. */
    id_list copy() const {
        if (h_.get() == nullptr) return id_list();
        return detail::copia_con_elementos<id_list>([&] { return apunorid_no_usar_copia(h_.get()); });
    }

    /** The count of elements. */
    size_type size() const noexcept { return h_.get() == nullptr ? 0 : apunorid_no_usar_numelems(h_.get()); }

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
    /** Appends a T made of the arguments at the end of the user order; returns its new id. */
    template <class... A>
    uint32_t emplace_back(A &&...args) {
        return agrega([&] { return new T(std::forward<A>(args)...); });
    }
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
    void clear() noexcept {
        if (h_.get() != nullptr) apunorid_no_usar_vacia(h_.get());
    }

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
        detail::flujo_salida<std::ostream> f{&o, nullptr, &serializer};
        const id_list vacio;
        const id_list &fuente = h_.get() != nullptr ? *this : vacio;
        fuente.llama([&] {
            apunorid_nousar_graba(fuente.h_.get(), &f, &graba_elemento<Serializer>, &detail::graba_u8<std::ostream>,
                                  &detail::graba_u32<std::ostream>, &detail::graba_arr_u32<std::ostream>);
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
        auto *f = static_cast<detail::flujo_salida<std::ostream> *>(flujo);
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

}  // namespace veldo

#endif  // VELDO_DETAIL_ID_LIST_HPP
