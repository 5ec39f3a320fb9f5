// SPDX-License-Identifier: MIT
// acadordeu: the sorted set of wide strings, on the body of cadorde.h.
#include "acadordeu.h"

#include "cadorde.h"

struct acadordeu_t : cadorde::Registro<arr_cadena_u_t> {};

namespace {

// What is the wide family's own: its initial substrings and their freeing,
// which name this module's place in their own reports, and reports that
// carry no message.
struct Ancha {
    CADORDE_NOMBRES(acadordeu);

    static wchar16_t *subcadena_inicial(const wchar16_t *cadena, uint16_t longitud, Donde donde) {
        return widestr_nousar_subcadena_inicial(cadena, longitud, kFuente, static_cast<ULong>(donde.line()));
    }
    static void libera(wchar16_t **cadena, Donde donde) {
        widestr_nousar_destruye(cadena, kFuente, static_cast<ULong>(donde.line()));
    }
    static const char *mensaje(const wchar16_t *) { return nullptr; }
};

using Conjunto = cadorde::Cadenas<Ancha>;

}  // namespace

CADORDE_DEFINE_COMUNES(acadordeu, Conjunto)

ULong acadordeu_inserta(acadordeu_t *acadorde, const wchar16_t *cadena) { return Conjunto::inserta(acadorde, cadena); }

// The second name of acadordeu_inserta. On Windows veldo.def gives it; on
// ELF it is an alias of the same code.
#if !defined(_WIN32)
extern "C" ULong acadordeu_inserta_y_dame_posicion_insercion(acadordeu_t *acadorde, const wchar16_t *cadena)
    __attribute__((alias("acadordeu_inserta")));
#endif
