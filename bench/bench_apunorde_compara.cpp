// SPDX-License-Identifier: MIT
#include "bench_apunorde_compara.h"

namespace {

comparac_t compara(ULong a, ULong b) {
    // Compares instead of subtracting, since unsigned 2 - 5 would wrap; 2 against 5 gives
    // comparac_PRIMERO_MENOR.
    return a < b ? comparac_PRIMERO_MENOR : (a > b ? comparac_PRIMERO_MAYOR : comparac_IGUALES);
}

}  // namespace

comparac_t bench_compara_registros(const void *elemento, const void *otro) {
    return compara(static_cast<const RegistroBench *>(elemento)->clave, static_cast<const RegistroBench *>(otro)->clave);
}

// The record must come first: comparac_PRIMERO_MENOR then means it lies below the key, which sends
// a search to the right.
comparac_t bench_compara_con_clave(const void *elemento, const void *clave) {
    return compara(static_cast<const RegistroBench *>(elemento)->clave, *static_cast<const ULong *>(clave));
}
