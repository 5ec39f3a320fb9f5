// SPDX-License-Identifier: MIT
// srcemit: string literals for generated C source text.
//
// Both forms are exact for any content and use only printable ASCII, so the
// literal cannot be cut short or changed by what the text holds: a quote or
// backslash is escaped, every byte outside printable ASCII is a three-digit
// octal escape (which never takes in the next character), and '?' is always
// escaped, so that no trigraph can form. Wide text becomes a compound
// literal of its code units, the one form that denotes 16-bit units in C99
// and C11 alike, whatever the size of wchar_t. Narrow text longer than a
// literal may be (C99 guarantees 4,095 characters after concatenation, and
// compilers hold to limits of their own) becomes a compound literal of its
// bytes in the same way, which has no such limit.
#include <cstring>
#include <string>

#include "cadenas.h"
#include "srcemit.h"

namespace {

constexpr const char *kFuente = "srcemit (VORNTOOLS.DLL)";

// The text itself, or "" once a null one has been reported.
template <class C>
const C *o_vacio(const C *texto, int linea) {
    return cadenas::o_vacia(texto, "(texto) != NULL", kFuente, static_cast<ULong>(linea));
}

bool es_ascii_visible(unsigned u) { return u >= 0x20 && u < 0x7F; }

void anyade_octal(std::string &literal, unsigned char byte) {
    const char escape[] = {'\\', static_cast<char>('0' + (byte >> 6)), static_cast<char>('0' + ((byte >> 3) & 7)),
                           static_cast<char>('0' + (byte & 7))};
    literal.append(escape, sizeof escape);
}

void anyade_unidad(std::string &literal, wchar16_t unidad) {
    const auto u = static_cast<unsigned>(unidad);
    if (es_ascii_visible(u) && u != '\'' && u != '\\') {
        const char caracter[] = {'\'', static_cast<char>(u), '\'', ',', ' '};
        literal.append(caracter, sizeof caracter);
        return;
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    const char numero[] = {'0', 'x', kHex[(u >> 12) & 15], kHex[(u >> 8) & 15], kHex[(u >> 4) & 15], kHex[u & 15],
                           ',', ' '};
    literal.append(numero, sizeof numero);
}

// The longest narrow text written as a string literal.
constexpr size_t kMaxLiteral = 4095;

// A byte as a character constant: printable ASCII as itself (the quote and
// the backslash escaped), any other byte a three-digit octal escape, whose
// value fits a char whether char is signed or not.
void anyade_byte(std::string &lista, unsigned char byte) {
    lista += '\'';
    if (byte == '\'' || byte == '\\')
        lista += '\\', lista += static_cast<char>(byte);
    else if (es_ascii_visible(byte))
        lista += static_cast<char>(byte);
    else
        anyade_octal(lista, byte);
    lista += "', ";
}

// A new string, freed with vornstr_destruye.
char *copia(const std::string &texto) { return cadenas::copia(texto.c_str(), texto.size()); }

}  // namespace

extern "C" {

char *utilagco_dame_cadena_entrecomillada(const char *texto) {
    texto = o_vacio(texto, __LINE__);
    const size_t largo = std::strlen(texto);
    if (largo > kMaxLiteral) {
        std::string lista = "(const char[]){";
        for (const char *p = texto; *p != '\0'; ++p) anyade_byte(lista, static_cast<unsigned char>(*p));
        lista += "0}";
        return copia(lista);
    }
    std::string literal = "\"";
    for (const char *p = texto; *p != '\0'; ++p) {
        const auto byte = static_cast<unsigned char>(*p);
        switch (byte) {
        case '"': literal += "\\\""; break;
        case '\\': literal += "\\\\"; break;
        case '?': literal += "\\?"; break;
        case '\n': literal += "\\n"; break;
        case '\t': literal += "\\t"; break;
        default:
            if (es_ascii_visible(byte))
                literal += static_cast<char>(byte);
            else
                anyade_octal(literal, byte);
        }
    }
    literal += '"';
    return copia(literal);
}

char *utilagco_dame_cadena_entrecomillada_u(const wchar16_t *texto) {
    texto = o_vacio(texto, __LINE__);
    std::string literal = "(const wchar16_t[]){";
    for (const wchar16_t *p = texto; *p != wchar16_t{}; ++p) anyade_unidad(literal, *p);
    literal += "0}";
    return copia(literal);
}

}  // extern "C"
