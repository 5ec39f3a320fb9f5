// SPDX-License-Identifier: MIT
// srcemit: the C source text of generated functions. The array generators
// write a function that rebuilds a vecbase array from a static table; the
// table keeps every element exactly (doubles by their bit patterns where a
// literal cannot denote them).
#include "srcemit.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>

#include "voassert.h"

namespace {

constexpr const char *kFuente = "srcemit (VORNTOOLS.DLL)";

bool presente(const void *p, const char *texto, int linea) {
    if (p == nullptr) error_interno(texto, kFuente, static_cast<ULong>(linea), 0);
    return p != nullptr;
}
#define PRESENTE(p) presente(reinterpret_cast<const void *>(p), "(" #p ") != NULL", __LINE__)

std::string hex(uint64_t v, int cifras) {
    static const char kCifras[] = "0123456789abcdef";
    std::string s(static_cast<size_t>(cifras), '0');
    for (int i = cifras - 1; i >= 0; --i, v >>= 4) s[static_cast<size_t>(i)] = kCifras[v & 0xF];
    return s;
}

// A hexadecimal floating literal that denotes exactly the finite double of
// these bits: [-]0x1.<fraction>p<exp>, or 0x0.<fraction>p-1022 below the
// normal range.
std::string literal_hexadecimal(uint64_t bits) {
    const bool negativo = (bits >> 63) != 0;
    const auto exponente = static_cast<int>((bits >> 52) & 0x7FF);
    const uint64_t fraccion = bits & ((uint64_t{1} << 52) - 1);
    std::string s = negativo ? "-0x" : "0x";
    if (exponente == 0 && fraccion == 0) return s + "0p+0";
    s += exponente == 0 ? "0" : "1";
    std::string cifras = hex(fraccion, 13);
    cifras.erase(cifras.find_last_not_of('0') + 1);
    if (!cifras.empty()) s += "." + cifras;
    const int e = exponente == 0 ? -1022 : exponente - 1023;
    return s + (e < 0 ? "p-" : "p+") + std::to_string(e < 0 ? -e : e);
}

// A table entry for one double: finite values as literals, with their
// shortest decimal form beside them; infinities and NaNs, which no C
// literal denotes, by their bit patterns, sign and payload kept.
std::string entrada_double(double valor) {
    uint64_t bits;
    std::memcpy(&bits, &valor, sizeof bits);
    char decimal[32];
    const auto fin = std::to_chars(decimal, decimal + sizeof decimal, valor).ptr;
    const std::string comentario = " /* " + std::string(decimal, fin) + " */";
    if (((bits >> 52) & 0x7FF) == 0x7FF) return "{.bits = 0x" + hex(bits, 16) + "u}," + comentario;
    return "{.valor = " + literal_hexadecimal(bits) + "}," + comentario;
}

std::string entrada_ulong(ULong valor) { return std::to_string(valor) + "u,"; }

// What tells the two array generators apart.
struct Generador {
    const char *tipo_arr;      // "arr_ulong_t"
    const char *tipo_tabla;    // the table's element type
    const char *crea;          // creation of the empty array
    const char *inserta;       // insertion of entry i
};

constexpr Generador kULong{"arr_ulong_t", "ULong", "arr_CreaULong(0)", "arr_InsertarULong(arr, i, elementos[i])"};
constexpr Generador kDouble{"arr_double_t", "a_double_t", "arr_CreaDouble(0)",
                            "arr_InsertarDouble(arr, i, elementos[i].valor)"};

// static (definicion CIERTO) or not, then the type, the name, no parameters.
std::string cabeza(const Generador &g, const char *nombre, booleano_t definicion) {
    return std::string(definicion == CIERTO ? "static " : "") + g.tipo_arr + " *" + nombre + "(void)";
}

template <class H, class Entrada>
void escribe_definicion(const Generador &g, void *contexto, const char *nombre, booleano_t definicion, const H *arr,
                        ULong (*num)(const H *), Entrada entrada, vtipos_fnc_escr_string linea,
                        vtipos_fnc_escr_string_sin_salto_de_linea sin_salto) {
    bool completo = PRESENTE(nombre);
    completo = PRESENTE(linea) && completo;
    completo = PRESENTE(sin_salto) && completo;
    if (!completo) return;
    const auto escribe = [&](const std::string &texto) { linea(texto.c_str(), contexto); };
    const ULong n = num(arr);
    escribe(cabeza(g, nombre, definicion));
    escribe("{");
    if (n == 0) {
        escribe(std::string("    return ") + g.crea + ";");
    } else {
        const std::string cuenta = std::to_string(n) + "u";
        escribe(std::string("    static const ") + g.tipo_tabla + " elementos[" + cuenta + "] = {");
        for (ULong i = 0; i < n; ++i) escribe("        " + entrada(arr, i));
        escribe("    };");
        escribe(std::string("    ") + g.tipo_arr + " *arr = " + g.crea + ";");
        escribe("    ULong i;");
        escribe("    for (i = 0; i < " + cuenta + "; ++i) " + g.inserta + ";");
        escribe("    return arr;");
    }
    escribe("}");
}

}  // namespace

extern "C" {

void utilagco_escribe_separacion_funciones(void *contexto, vtipos_fnc_escr_string fncptr_ctxt_escr_string) {
    if (PRESENTE(fncptr_ctxt_escr_string)) fncptr_ctxt_escr_string("", contexto);
}

void utilagco_escribe_definicion_funcion_generacion(
    const char *tipo_retorno, const char *nombre, booleano_t definicion, void *contexto,
    vtipos_fnc_escr_string_sin_salto_de_linea fncptr_ctxt_escr_string_sin_salto_de_linea) {
    bool completo = PRESENTE(tipo_retorno);
    completo = PRESENTE(nombre) && completo;
    completo = PRESENTE(fncptr_ctxt_escr_string_sin_salto_de_linea) && completo;
    if (!completo) return;
    const std::string texto = std::string("CONSTRUCTOR(") + (definicion == CIERTO ? "static" : "") + " " +
                              tipo_retorno + ", " + nombre + ", (void))";
    fncptr_ctxt_escr_string_sin_salto_de_linea(texto.c_str(), contexto);
}

void aulongen_escribe_definicion_c(void *contexto, const char *nombre, booleano_t definicion, const arr_ulong_t *arr,
                                   vtipos_fnc_escr_string fncptr_ctxt_escr_string,
                                   vtipos_fnc_escr_string_sin_salto_de_linea fncptr_ctxt_escr_string_sin_salto_de_linea) {
    escribe_definicion(
        kULong, contexto, nombre, definicion, arr, arr_NumElemsULong,
        [](const arr_ulong_t *h, ULong i) { return entrada_ulong(arr_GetULong(h, i)); }, fncptr_ctxt_escr_string,
        fncptr_ctxt_escr_string_sin_salto_de_linea);
}

void adoubgen_escribe_definicion_c(void *contexto, const char *nombre, booleano_t definicion, const arr_double_t *arr,
                                   const void *, vtipos_fnc_escr_string fncptr_ctxt_escr_string,
                                   vtipos_fnc_escr_string_sin_salto_de_linea fncptr_ctxt_escr_string_sin_salto_de_linea) {
    escribe_definicion(
        kDouble, contexto, nombre, definicion, arr, arr_NumElemsDouble,
        [](const arr_double_t *h, ULong i) { return entrada_double(arr_GetDouble(h, i)); }, fncptr_ctxt_escr_string,
        fncptr_ctxt_escr_string_sin_salto_de_linea);
}

uint16_t aulongen_version_c(void) { return 1; }
uint16_t adoubgen_version_c(void) { return 1; }

}  // extern "C"
