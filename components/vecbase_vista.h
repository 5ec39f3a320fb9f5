// Layout of vecbase's arrays. The library that ships beside vecbase reads
// elements in place through this view on its hot paths (one read per probe
// of a search) instead of calling into the other library for each one. Not
// part of the installed interface: both libraries are built from the same
// tree.
#pragma once

#include "vecbase.h"
#include "voassert.h"

namespace vecbase {

// vecbase's source tag. A view that meets a fault before any call into
// vecbase reports it with vecbase's own text and tag, as the call would have.
inline constexpr const char *kFuenteVecbase = "vecbase (VORNTOOLS.DLL)";
inline void informa_nulo(ULong linea) { error_interno("(h) != NULL", kFuenteVecbase, linea, 0); }
inline void informa_tipo(ULong linea) { error_interno("h->tipo == tipo", kFuenteVecbase, linea, 0); }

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

}  // namespace vecbase

struct arr_cadena : vecbase::Datos<char *, vecbase::Tipo::cadena> {};
struct arr_cadena_u : vecbase::Datos<wchar16_t *, vecbase::Tipo::cadena_u> {};
struct arr_ulong : vecbase::Datos<ULong, vecbase::Tipo::ulong> {};
struct arr_double : vecbase::Datos<double, vecbase::Tipo::dbl> {};
struct arr_puntero : vecbase::Datos<void *, vecbase::Tipo::puntero> {};
