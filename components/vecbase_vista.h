/* SPDX-License-Identifier: MIT */
// Layout of vecbase's arrays. The library that ships beside vecbase reads
// elements in place through this view on its hot paths (one read per probe
// of a search) instead of calling into the other library for each one. Not
// part of the installed interface: both libraries are built from the same
// tree.
#pragma once

#include <cstdint>
#include <cstring>

#include "vecbase.h"
#include "voassert.h"

namespace vecbase {

// vecbase's source tag. A view that meets a fault before any call into
// vecbase reports it with vecbase's own text and tag, as the call would have.
inline constexpr const char *kFuenteVecbase = "vecbase (VORNTOOLS.DLL)";
inline void informa_nulo(ULong linea) { error_interno("(h) != NULL", kFuenteVecbase, linea, 0); }
inline void informa_tipo(ULong linea) { error_interno("h->tipo == tipo", kFuenteVecbase, linea, 0); }

// The largest count of an array: one less than VELDO_ULONG_MAX, which means
// "no position", so that every position an array can hold, and the one past
// its last element, stays below it. The library beside vecbase checks it
// before it touches any of a container's arrays, so that an insertion into a
// full container changes none of them.
inline constexpr ULong ARR_MAX_ELEMS = 0xFFFFFFFEu;

// The first field of every array: tells the kinds apart, and arrays from
// anything else.
enum class Tipo : uint32_t {
    cadena = 0x56420001u,
    cadena_u,
    ulong,
    dbl,
    puntero,
};

template <class T, Tipo K>
struct Datos {
    static constexpr Tipo kTipo = K;
    using Elem = T;
    Tipo tipo;
    ULong num;
    ULong cap;
    T *elems;
};

// Where a string array keeps the text of its strings (vecbase's own): the
// elements point into it, and a string stays where it was stored until it
// is removed.
template <class C>
struct Almacen;

// A string array's own accounting of its store, kept by vecbase and read by
// whoever wants to know what the strings cost: the bytes the store holds
// from the allocator (its chunks with their maps, the strings held in
// blocks of their own, its own records), and the bytes of the strings it
// holds, terminators included (the empty string takes none). The second
// total never passes kTotalCadenasMaximo.
struct Cuentas {
    std::uint64_t reservados;
    std::uint64_t vivos;
};
inline constexpr std::uint64_t kTotalCadenasMaximo = std::uint64_t{1} << 32;

// A string array: the pointers to its strings, in order, and their store.
template <class C, Tipo K>
struct DatosCadena : Datos<C *, K> {
    Almacen<C> *almacen;  // null while no non-empty string is stored
    Cuentas cuentas;
};

// Inserts elemento before pos, shifting the elements from pos on, when the
// array has room for one more and pos is at most the count; otherwise
// changes nothing and returns false (vecbase then grows the array, or
// reports the position). vecbase's own insertion ends here, and the library
// beside it inserts numbers through it without a call into vecbase.
template <class A>
inline bool inserta_con_sitio(A *h, ULong pos, typename A::Elem elemento) {
    const ULong num = h->num;
    if (h->tipo != A::kTipo || pos > num || num == h->cap) return false;
    std::memmove(h->elems + pos + 1, h->elems + pos, static_cast<std::size_t>(num - pos) * sizeof elemento);
    h->elems[pos] = elemento;
    h->num = num + 1;
    return true;
}

}  // namespace vecbase

struct arr_cadena : vecbase::DatosCadena<char, vecbase::Tipo::cadena> {};
struct arr_cadena_u : vecbase::DatosCadena<wchar16_t, vecbase::Tipo::cadena_u> {};
struct arr_ulong : vecbase::Datos<ULong, vecbase::Tipo::ulong> {};
struct arr_double : vecbase::Datos<double, vecbase::Tipo::dbl> {};
struct arr_puntero : vecbase::Datos<void *, vecbase::Tipo::puntero> {};
