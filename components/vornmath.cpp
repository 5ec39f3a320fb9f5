// SPDX-License-Identifier: MIT
#include "vornmath.h"

#include <cstdint>

extern "C" {

void *cambtipo_nousar_unsigned_long_a_ptr(ULong valor) {
    // The conversion is this function's purpose.
    return reinterpret_cast<void *>(static_cast<std::uintptr_t>(valor));  // NOLINT(performance-no-int-to-ptr)
}

ULong cambtipo_nousar_ptr_a_unsigned_long(const void *valor) {
    return static_cast<ULong>(reinterpret_cast<std::uintptr_t>(valor));
}

}  // extern "C"
