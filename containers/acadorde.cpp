// SPDX-License-Identifier: MIT
// acadorde: the sorted set of narrow strings, on the body of cadorde.h.
#include "acadorde.h"

#include "cadorde.h"

struct acadorde_t : cadorde::Registro<arr_cadena_t> {};

namespace {

// What is the narrow family's own: its initial substrings and their freeing,
// and reports that carry the string concerned as their message.
struct Estrecha {
    CADORDE_NOMBRES(acadorde);

    static char *subcadena_inicial(const char *cadena, uint16_t longitud, Donde) {
        return cad_subcadena_inicial(cadena, longitud);
    }
    static void libera(char **cadena, Donde) { vornstr_destruye(cadena); }
    static const char *mensaje(const char *cadena) { return cadena; }
};

using Conjunto = cadorde::Cadenas<Estrecha>;

}  // namespace

CADORDE_DEFINE_COMUNES(acadorde, Conjunto)

void acadorde_inserta(acadorde_t *acadorde, const char *cadena) { Conjunto::inserta(acadorde, cadena); }

void acadorde_vacia(acadorde_t *acadorde) { Conjunto::vacia(acadorde); }

void acadorde_concatena(acadorde_t *destino, const acadorde_t *origen) { Conjunto::concatena(destino, origen, true); }
