/* SPDX-License-Identifier: MIT */
// A double's IEEE 754 bit pattern and back: what the tests compare when a
// double must come back bit for bit (NaNs and -0.0 included).
#pragma once

#include <cstdint>
#include <cstring>

inline uint64_t bits_de(double d) {
    uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

inline double de_bits(uint64_t b) {
    double d;
    std::memcpy(&d, &b, sizeof d);
    return d;
}
