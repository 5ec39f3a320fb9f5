/* SPDX-License-Identifier: MIT */
// What the id-keyed pointer array tells the library's own tests about the
// work it does on its user orders: not exported.
#pragma once

#include <cstdint>

namespace apunorid_interno {

// The steps (comparisons of ids, and entries of a list visited) that reads
// and copies in this process have spent taking ids out of user orders: the
// count that bounds that work, where a timing could not.
std::uint64_t pasos_de_lista();

}  // namespace apunorid_interno
