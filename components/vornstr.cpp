// SPDX-License-Identifier: MIT
// vornstr: narrow and wide strings.
//
// The comparisons are thin forwards to the generic routines of plegado.h,
// after the null checks: a null string is reported and taken as "". Every
// string made here is allocated with memoria::reserva, as are vecbase's
// copies, so that vornstr_destruye and widestr_nousar_destruye free both.
#include "vornstr.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "cadenas.h"
#include "memoria.h"
#include "plegado.h"
#include "voassert.h"

namespace {

constexpr const char *kFuente = "vornstr (VORNTOOLS.DLL)";

// The # operator puts the argument's own spelling into the report, so a parameter called texto
// gives "(texto) != NULL". Renaming a parameter of the templates below therefore changes the
// report text that callers see.
#define O_VACIA_EN(cadena, fuente, linea) cadenas::o_vacia((cadena), "(" #cadena ") != NULL", (fuente), (linea))

// Results cross the C interface as CIERTO or FALSO, so the mapping is spelled out rather than left
// to a conversion from bool.
booleano_t booleano(bool b) { return b ? CIERTO : FALSO; }

// Copies at most n code units, stopping early at the terminator: "abcdef" with n = 3 copies "abc",
// and "ab" with n = 5 copies "ab". For wide text n counts 16-bit units, so a cut can fall between
// the two halves of a surrogate pair.
template <class C>
C *copia_inicial(const C *texto, uint16_t n) {
    // The bound is tested before the character is read, so texto needs no terminator within its
    // first n units.
    std::size_t longitud = 0;
    while (longitud < n && texto[longitud] != C{}) ++longitud;
    return cadenas::copia(texto, longitud);
}

// The address itself must not be null: both exported callers check it first, each reporting under
// its own place. Clearing the variable makes a second call on it do nothing.
template <class C>
void libera(C **cadena) {
    if (*cadena == nullptr) return;
    memoria::libera(*cadena);
    *cadena = nullptr;
}

using plegado::DistingueCaso;
using plegado::IgnoraCaso;

// The comparisons behind every exported form, each reporting a null string
// under the source tag and line it is given.
template <class Politica, class C>
comparac_t compara(const C *a, const C *b, const char *fuente, ULong linea) {
    // Each argument is checked in its own statement, so two null strings give two reports, a
    // before b, and then compare as two empty strings.
    a = O_VACIA_EN(a, fuente, linea);
    b = O_VACIA_EN(b, fuente, linea);
    return plegado::compara<Politica>(a, b);
}

template <class Politica, class C>
booleano_t iguales(const C *a, const C *b, const char *fuente, ULong linea) {
    a = O_VACIA_EN(a, fuente, linea);
    b = O_VACIA_EN(b, fuente, linea);
    return booleano(plegado::iguales<Politica>(a, b));
}

template <class Politica, class C>
booleano_t comienza_por(const C *texto, const C *prefijo, const char *fuente, ULong linea) {
    texto = O_VACIA_EN(texto, fuente, linea);
    // A null prefix becomes "", which begins every string, so after the report the answer is
    // CIERTO.
    prefijo = O_VACIA_EN(prefijo, fuente, linea);
    return booleano(plegado::comienza_por<Politica>(texto, prefijo));
}

template <class C>
C *subcadena_inicial(const C *texto, uint16_t n, const char *fuente, ULong linea) {
    return copia_inicial(O_VACIA_EN(texto, fuente, linea), n);
}

// This module's own place, for the forms whose reports name it.
#define AQUI kFuente, static_cast<ULong>(__LINE__)

}  // namespace

extern "C" {

char *nousar_formatea(const char *formato, ...) {
    if (formato == nullptr) {
        error_interno("(formato) != NULL", kFuente, static_cast<ULong>(__LINE__), 0);
        // A fresh copy rather than the literal, because the caller frees whatever comes back with
        // vornstr_destruye.
        return copia_inicial("", 0);
    }
    std::va_list valores;
    va_start(valores, formato);
    // Formatting uses up a va_list, so the measuring pass runs on a copy and valores still stands
    // at the first argument for the second pass.
    std::va_list para_medir;
    va_copy(para_medir, valores);
    // With a null buffer and size 0 nothing is written; the result is the length without the
    // terminator. For "%d" and 42 it is 2, so 3 bytes are reserved below.
    const int longitud = std::vsnprintf(nullptr, 0, formato, para_medir);
    va_end(para_medir);
    if (longitud < 0) {
        // An encoding error: nothing sensible to return but "".
        va_end(valores);
        return copia_inicial("", 0);
    }
    // Widened before adding 1, so that the largest int length cannot overflow.
    const auto bytes = static_cast<std::size_t>(longitud) + 1;
    auto *texto = static_cast<char *>(memoria::reserva(bytes));
    (void)std::vsnprintf(texto, bytes, formato, valores);  // its length was measured above
    va_end(valores);
    return texto;
}

void vornstr_destruye(char **cadena) {
    if (cadena == nullptr) {
        error_interno("(cadena) != NULL", kFuente, static_cast<ULong>(__LINE__), 0);
        return;
    }
    libera(cadena);
}

// --- Narrow strings. ---------------------------------------------------

comparac_t cad_cadenas_compara(const char *a, const char *b) { return compara<IgnoraCaso>(a, b, AQUI); }

comparac_t cad_cadenas_compara_distinguiendo_may_y_min(const char *a, const char *b) {
    return compara<DistingueCaso>(a, b, AQUI);
}

booleano_t cad_cadenas_iguales_may_o_min(const char *a, const char *b) { return iguales<IgnoraCaso>(a, b, AQUI); }

booleano_t cad_cadenas_iguales(const char *a, const char *b) { return iguales<DistingueCaso>(a, b, AQUI); }

booleano_t cad_es_subcadena_inicial_may_o_min(const char *texto, const char *prefijo) {
    return comienza_por<IgnoraCaso>(texto, prefijo, AQUI);
}

booleano_t cad_es_subcadena_inicial(const char *texto, const char *prefijo) {
    return comienza_por<DistingueCaso>(texto, prefijo, AQUI);
}

// n has 16 bits, so a copy holds at most 65535 bytes; a caller's 65536 converts to 0 and gives "".
char *cad_subcadena_inicial(const char *texto, uint16_t n) { return subcadena_inicial(texto, n, AQUI); }

// --- Wide strings, callback form: reports name this module. -------------

comparac_t widestr_fun_compara(const wchar16_t *a, const wchar16_t *b) { return compara<IgnoraCaso>(a, b, AQUI); }

// Two pointers are the whole signature, leaving no room for a caller's place, so AQUI supplies the
// tag and the line of this function's body.
comparac_t widestr_fun_compara_distinguiendo_may_y_min(const wchar16_t *a, const wchar16_t *b) {
    return compara<DistingueCaso>(a, b, AQUI);
}

booleano_t widestr_fun_cadenas_iguales_may_o_min(const wchar16_t *a, const wchar16_t *b) {
    return iguales<IgnoraCaso>(a, b, AQUI);
}

booleano_t widestr_fun_cadenas_iguales(const wchar16_t *a, const wchar16_t *b) {
    return iguales<DistingueCaso>(a, b, AQUI);
}

// --- Wide strings: reports name the caller's place. ---------------------

comparac_t widestr_nousar_compara(const wchar16_t *a, const wchar16_t *b, const char *fuente, ULong linea) {
    return compara<IgnoraCaso>(a, b, fuente, linea);
}

comparac_t widestr_nousar_compara_distinguiendo_may_y_min(const wchar16_t *a, const wchar16_t *b,
                                                          const char *fuente, ULong linea) {
    return compara<DistingueCaso>(a, b, fuente, linea);
}

booleano_t widestr_nousar_es_subcadena_inicial_may_o_min(const wchar16_t *texto, const wchar16_t *prefijo,
                                                         const char *fuente, ULong linea) {
    return comienza_por<IgnoraCaso>(texto, prefijo, fuente, linea);
}

booleano_t widestr_nousar_es_subcadena_inicial(const wchar16_t *texto, const wchar16_t *prefijo,
                                               const char *fuente, ULong linea) {
    return comienza_por<DistingueCaso>(texto, prefijo, fuente, linea);
}

wchar16_t *widestr_nousar_subcadena_inicial(const wchar16_t *texto, uint16_t n, const char *fuente,
                                            ULong linea) {
    return subcadena_inicial(texto, n, fuente, linea);
}

// The place given is used only when the address is null; freeing a string or finding a null one
// reports nothing here.
void widestr_nousar_destruye(wchar16_t **cadena, const char *fuente, ULong linea) {
    if (cadena == nullptr) {
        error_interno("(cadena) != NULL", fuente, linea, 0);
        return;
    }
    libera(cadena);
}

}  // extern "C"
