/* SPDX-License-Identifier: MIT */
// A stream of numbers for the tests that read id-keyed pointer arrays: the
// version bytes, counts, ids and elements are taken in turn; an element is
// the number, as a pointer (0: the element does not come); an id list is
// its count and then its ids. Past the end every read gives 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "vecbase.h"

namespace flujo_numeros {

struct Flujo {
    std::vector<ULong> numeros;
    size_t pos = 0;
    ULong saca() { return pos < numeros.size() ? numeros[pos++] : 0; }
};

inline Flujo &de(void *f) { return *static_cast<Flujo *>(f); }
inline uint8_t lee_uchar(void *f) { return static_cast<uint8_t>(de(f).saca()); }
inline ULong lee_ulong(void *f) { return de(f).saca(); }
inline void *lee(void *f) { return reinterpret_cast<void *>(static_cast<uintptr_t>(de(f).saca())); }
inline arr_ulong_t *lee_arr_ulong(void *f) {
    arr_ulong_t *arr = arr_CreaULong(0);
    for (ULong n = de(f).saca(); n != 0; --n) arr_AppendULong(arr, de(f).saca());
    return arr;
}
// The elements are numbers: nothing to free.
inline void no_destruye(void **) {}

}  // namespace flujo_numeros
