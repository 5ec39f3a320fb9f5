#include "vornmath.h"

#include <cstdint>

extern "C" {

void *cambtipo_nousar_unsigned_long_a_ptr(ULong valor) {
    return reinterpret_cast<void *>(static_cast<std::uintptr_t>(valor));
}

ULong cambtipo_nousar_ptr_a_unsigned_long(const void *valor) {
    return static_cast<ULong>(reinterpret_cast<std::uintptr_t>(valor));
}

}  // extern "C"
