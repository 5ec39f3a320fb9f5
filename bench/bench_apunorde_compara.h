/* SPDX-License-Identifier: MIT */
// The caller's record and comparisons of the pointer-array benchmark,
// defined in a translation unit of their own, as a caller's would be: no
// search can inline them.
#pragma once

#include "vtipos.h"

struct RegistroBench {
    ULong clave;
    ULong carga;
};

// Record against record, by key.
comparac_t bench_compara_registros(const void *elemento, const void *otro);
// Record against a key (a ULong).
comparac_t bench_compara_con_clave(const void *elemento, const void *clave);
