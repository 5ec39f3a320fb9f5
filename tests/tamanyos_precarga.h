/* SPDX-License-Identifier: MIT */
// Sizes of the large sequences that tests mix into their rounds, so that
// the fast path's halving runs at each depth of fetching ahead.
#pragma once

#include <cstddef>

#include "arrcomun.h"

// The least size at which the k-th large round's halving fetches ahead:
// depth 1 mostly, one deeper in one round of 7, one deeper again in one of
// 49, and so on down the table.
inline std::size_t desde_para_ronda_grande(int k) {
    int profundidad = 1;
    for (int periodo = 7; profundidad < arrcomun::kProfundidadMaxima && k % periodo == 0; periodo *= 7)
        ++profundidad;
    return arrcomun::kProfundidadDesde[profundidad - 1];
}
