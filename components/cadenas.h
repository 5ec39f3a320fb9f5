/* SPDX-License-Identifier: MIT */
// Strings inside the components: new copies in the components' memory (the
// strings that vornstr_destruye, widestr_nousar_destruye and vecbase free),
// and a null string argument reported and taken as the empty string.
// Internal header: not installed.
#pragma once

#include <cstddef>
#include <cstring>

#include "memoria.h"
#include "voassert.h"

namespace cadenas {

// A new copy of the first n units of texto, terminated.
template <class C>
C *copia(const C *texto, std::size_t n) {
    auto *nueva = static_cast<C *>(memoria::reserva((n + 1) * sizeof(C)));
    std::memcpy(nueva, texto, n * sizeof(C));
    nueva[n] = C{};
    return nueva;
}

// The string itself, or "" once a null one has been reported under texto.
template <class C>
const C *o_vacia(const C *cadena, const char *texto, const char *fuente, ULong linea) {
    static constexpr C vacia[1] = {};
    if (cadena != nullptr) return cadena;
    error_interno(texto, fuente, linea, 0);
    return vacia;
}

}  // namespace cadenas
