// SPDX-License-Identifier: MIT
#include "voassert_informe.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "plataforma.h"
#include "voassert.h"
#include "voassert_pistas.h"

namespace voassert_informe {

thread_local const void *marca = nullptr;

namespace {

// Well-formed UTF-8: shortest forms, no surrogates, nothing past U+10FFFF.
bool es_utf8(const char *texto) {
    const auto *p = reinterpret_cast<const unsigned char *>(texto);
    while (*p != 0) {
        int siguen;
        unsigned minimo;
        if (*p < 0x80) {
            ++p;
            continue;
        } else if (*p >= 0xC2 && *p <= 0xDF) {
            siguen = 1, minimo = 0x80;
        } else if (*p >= 0xE0 && *p <= 0xEF) {
            siguen = 2, minimo = 0x800;
        } else if (*p >= 0xF0 && *p <= 0xF4) {
            siguen = 3, minimo = 0x10000;
        } else {
            return false;
        }
        unsigned punto = *p++ & (0x3Fu >> siguen);
        for (int i = 0; i < siguen; ++i, ++p) {
            if ((*p & 0xC0) != 0x80) return false;
            punto = (punto << 6) | (*p & 0x3Fu);
        }
        if (punto < minimo || punto > 0x10FFFF || (punto >= 0xD800 && punto <= 0xDFFF)) return false;
    }
    return true;
}

// Windows-1252's 0x80-0x9F; the five bytes it leaves undefined become
// U+FFFD. From 0xA0 on, the byte is the code point.
constexpr char16_t k1252[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Appends a report text in UTF-8: one that is UTF-8 already as it is, any
// other as Windows-1252, the library's own encoding.
void anyade_utf8(std::string &destino, const char *texto) {
    if (es_utf8(texto)) {
        destino += texto;
        return;
    }
    for (const auto *p = reinterpret_cast<const unsigned char *>(texto); *p != 0; ++p) {
        const unsigned punto = *p < 0x80 ? *p : *p < 0xA0 ? k1252[*p - 0x80] : *p;
        if (punto < 0x80) {
            destino += static_cast<char>(punto);
        } else if (punto < 0x800) {
            destino += static_cast<char>(0xC0 | (punto >> 6));
            destino += static_cast<char>(0x80 | (punto & 0x3F));
        } else {
            destino += static_cast<char>(0xE0 | (punto >> 12));
            destino += static_cast<char>(0x80 | ((punto >> 6) & 0x3F));
            destino += static_cast<char>(0x80 | (punto & 0x3F));
        }
    }
}

// The module's name out of its source tag: "arrcomun (VELDO.DLL)" is
// arrcomun. A host's own tag stays whole.
std::string modulo(const char *fuente) {
    std::string tag = fuente != nullptr ? fuente : "?";
    for (const char *sufijo : {" (VELDO.DLL)", " (VORNTOOLS.DLL)"}) {
        const std::size_t n = std::strlen(sufijo);
        if (tag.size() > n && tag.compare(tag.size() - n, n, sufijo) == 0) return tag.substr(0, tag.size() - n);
    }
    return tag;
}

}  // namespace

const char *funcion_llamada() {
    if (marca == nullptr) return nullptr;
    const char *nombre = plataforma::funcion_exportada_llamada(marca);
    if (nombre == nullptr || std::strcmp(nombre, "error_interno") == 0 || std::strcmp(nombre, "error_interno_msg") == 0)
        return nullptr;
    return nombre;
}

// The line, in UTF-8:
//   veldo: FUNCTION: failed check "EXPRESSION" (MODULE, line N): MESSAGE; hint: HINT
// with FUNCTION, MESSAGE and HINT each left out where there is none.
void escribe(const char *expresion, const char *fuente, ULong linea, const char *mensaje) {
    std::string texto = "veldo: ";
    const char *funcion = funcion_llamada();
    if (funcion != nullptr) {
        texto += funcion;
        texto += ": ";
    }
    texto += "failed check \"";
    anyade_utf8(texto, expresion != nullptr ? expresion : "");
    texto += "\" (";
    anyade_utf8(texto, modulo(fuente).c_str());
    texto += ", line " + std::to_string(linea) + ")";
    if (mensaje != nullptr && *mensaje != '\0') {
        texto += ": ";
        anyade_utf8(texto, mensaje);
    }
    if (const std::string pista = voassert_pistas::pista(expresion, funcion); !pista.empty()) {
        texto += "; hint: ";
        texto += pista;
    }
    texto += '\n';
    plataforma::escribe_error_utf8(texto.c_str());
}

}  // namespace voassert_informe

extern "C" {

const char *voassert_dame_funcion_llamada(void) { return voassert_informe::funcion_llamada(); }

void voassert_manejador_aborta(const char *expresion, const char *fuente, ULong linea, const char *mensaje, void *) {
    voassert_informe::escribe(expresion, fuente, linea, mensaje);
    std::abort();
}

}  // extern "C"
