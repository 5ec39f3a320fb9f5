// SPDX-License-Identifier: MIT
// The bulk members of the sorted containers, written once: every one takes
// the elements out in order, works on them in a std::vector with the
// standard algorithms, and rebuilds the container once in ascending C
// inserts, so that n elements cost O(n log n) C calls, however they came.
// Part of veldo.hpp, which includes it: include that header, not this one.
#ifndef VELDO_DETAIL_MASIVO_HPP
#define VELDO_DETAIL_MASIVO_HPP

#include "comun.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace veldo {

/** @cond VELDO_DETAIL */
namespace detail {

/**
 * The bulk members of a sorted container D whose iterator is It, over what
 * D keeps private for them:
 * - propios_t: a std::vector of the elements as the layer holds them on
 *   their way in or out (numbers, owned strings, owned items, pairs);
 * - orden_propios(a, b): D's order on them;
 * - propios(first, last): the input as propios_t, every copy or check made
 *   before anything changes;
 * - saca(): D's elements, in order (sorted_items hands its items over and
 *   is left empty);
 * - vista(e): an element of propios_t as D's iterators read it;
 * - pon(v): D becomes the sorted, unique elements of v, built in a new
 *   handle that is then swapped in;
 * - exige_mezclable(source): what a merge asks of the source beyond its type.
 */
template <class D, class It>
class masivo {
public:
    /** Inserts each element of [first, last) that is absent: the input is
     *  copied, sorted, freed of repeats (the first is kept) and merged with
     *  the container, which is rebuilt once. */
    template <class I, si_iterador<I> = 0>
    void insert(I first, I last) {
        inserta_todos(propio().propios(first, last), false);
    }
    /** The same for input that the caller knows is sorted and unique under
     *  the container's order (checked in debug builds). */
    template <class I, si_iterador<I> = 0>
    void insert(sorted_unique_t, I first, I last) {
        inserta_todos(propio().propios(first, last), true);
    }
#if __cplusplus >= 202002L
    /** Inserts each element of the range that is absent, as insert(first, last). */
    template <class Rango>
    void insert_range(Rango &&rango) {
        insert(std::ranges::begin(rango), std::ranges::end(rango));
    }
#endif
    /** emplace; the hint is not needed. */
    template <class... A>
    It emplace_hint(It, A &&...args) {
        return propio().emplace(std::forward<A>(args)...).first;
    }

    /** Removes the elements of [first, last); returns the iterator that
     *  follows them. One rebuild. */
    It erase(It first, It last) {
        const uint32_t p = first.posicion(), q = std::min(last.posicion(), static_cast<uint32_t>(propio().size()));
        if (p >= q) return {&propio(), p};
        auto v = propio().saca();
        v.erase(v.begin() + p, v.begin() + q);
        propio().pon(std::move(v));
        return {&propio(), p};
    }

    /** Moves into this container each element of source that is absent
     *  here; those present in both stay in source. Linear in both sizes (in
     *  ascending C inserts). */
    void merge(D &source) {
        propio().exige_mezclable(source);
        if (&source == &propio()) return;
        typename D::propios_t quedan;
        auto todos = funde_unicos(propio().saca(), source.saca(), orden(), &quedan);
        propio().pon(std::move(todos));
        source.pon(std::move(quedan));
    }
    /** The same for a source about to go. */
    void merge(D &&source) { merge(source); }

    /** @cond VELDO_DETAIL */
    // veldo::erase_if: pred sees every element, as the container reads it,
    // before anything is removed; what it throws leaves the container as it
    // was (sorted_items, which saca() empties, takes its items back).
    template <class Pred>
    std::size_t elimina_si(Pred &pred) {
        auto v = propio().saca();
        std::vector<char> quita(v.size());
        std::size_t quitados = 0;
        try {
            for (std::size_t i = 0; i < v.size(); ++i) {
                quita[i] = static_cast<bool>(pred(D::vista(v[i])));
                quitados += quita[i] != 0;
            }
        } catch (...) {
            if (propio().empty()) propio().pon(std::move(v));
            throw;
        }
        if (quitados == 0) {
            if (propio().empty()) propio().pon(std::move(v));
            return 0;
        }
        std::size_t quedan = 0;
        for (std::size_t i = 0; i < v.size(); ++i)
            if (quita[i] == 0 && quedan++ != i) v[quedan - 1] = std::move(v[i]);
        v.erase(v.begin() + static_cast<std::ptrdiff_t>(quedan), v.end());
        propio().pon(std::move(v));
        return quitados;
    }
    /** @endcond */

protected:
    void exige_mezclable(const D &) const noexcept {}

    // v joins the container: sorted and freed of repeats unless the caller
    // said it is, then merged with what the container holds.
    template <class P>
    void inserta_todos(P v, bool ordenados) {
        if (ordenados)
            exige_ordenados_unicos(v, orden());
        else
            ordena_unicos(v, orden());
        if (v.empty()) return;
        if (!propio().empty()) v = funde_unicos(propio().saca(), std::move(v), orden());
        propio().pon(std::move(v));
    }

private:
    D &propio() { return static_cast<D &>(*this); }
    auto orden() const {
        const D *d = static_cast<const D *>(this);
        return [d](const auto &a, const auto &b) { return d->orden_propios(a, b); };
    }
};

}  // namespace detail
/** @endcond */

}  // namespace veldo

#endif  // VELDO_DETAIL_MASIVO_HPP
