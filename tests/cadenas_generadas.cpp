// SPDX-License-Identifier: MIT
// Writes the C source text of random string sets, hostile strings included,
// of both families and both case modes, for the end-to-end test
// (cadenas_generadas.cmake): the text of every set through *_escribe_h and
// *_escribe_c, and beside it what each set held, written as plain numbers,
// for cadenas_generadas_main.c to check against. Fails on any report.
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "acadorde.h"
#include "acadordeu.h"
#include "voassert.h"

namespace {

unsigned reportes = 0;

void cuenta_reporte(const char *expresion, const char *fuente, ULong linea, const char *, void *) {
    ++reportes;
    std::fprintf(stderr, "report: \"%s\" from %s, line %lu\n", expresion, fuente, static_cast<unsigned long>(linea));
}

void linea(const char *texto, void *contexto) { *static_cast<std::string *>(contexto) += std::string(texto) + "\n"; }
void sin_salto(const char *texto, void *contexto) { *static_cast<std::string *>(contexto) += texto; }

// Pieces that have broken string literals, statements or functions.
const char *const kHostiles[] = {"\"", "\\", "?", "?\?=", "?\?/", "?\?'", "?\?(", "\n", "\r", "\t", "*/", "/*", "//",
                                 "%s", "%n", "%%", "\");}", "\\\n", "return 0;", "\\x41", "\\0", "\0017",
                                 "\x7F", "\xFF", "\xE1", "\x80", "'", "#define", "}"};

std::mt19937 azar(20261222);

template <class C>
std::basic_string<C> aleatoria(unsigned maximo_unidad) {
    std::basic_string<C> s;
    for (unsigned n = azar() % 6; n > 0; --n) {
        if (azar() % 2 == 0) {
            for (const char *p = kHostiles[azar() % std::size(kHostiles)]; *p != '\0'; ++p)
                s += static_cast<C>(static_cast<unsigned char>(*p));
        } else {
            s += static_cast<C>(1 + azar() % maximo_unidad);
        }
    }
    return s;
}

// Every unit from 1 to the largest, in strings of at most 4096.
template <class C>
std::vector<std::basic_string<C>> todas_las_unidades(unsigned maximo_unidad) {
    std::vector<std::basic_string<C>> v;
    for (unsigned u = 1; u <= maximo_unidad; ++u) {
        if ((u - 1) % 4096 == 0) v.emplace_back();
        v.back() += static_cast<C>(u);
    }
    return v;
}

unsigned unidad(char c) { return static_cast<unsigned char>(c); }
unsigned unidad(wchar16_t c) { return c; }

struct Salida {
    std::string declaraciones, definiciones, datos, casos;
    unsigned num = 0;
};

// One set: its text, what it held, and its entry in the table of cases.
template <class Reg, class C>
void escribe_caso(Salida &salida, Reg *h, const char *familia, booleano_t es_static, ULong (*numelems)(const Reg *),
                  const C *(*get)(const Reg *, ULong), booleano_t (*distingue)(const Reg *),
                  void (*escribe_c)(void *, const char *, booleano_t, const Reg *, vtipos_fnc_escr_string,
                                    vtipos_fnc_escr_string_sin_salto_de_linea),
                  void (*escribe_h)(void *, const char *, vtipos_fnc_escr_string,
                                    vtipos_fnc_escr_string_sin_salto_de_linea)) {
    const std::string nombre = std::string("genera_") + familia + "_" + std::to_string(salida.num);
    const std::string datos = "datos_" + std::to_string(salida.num);
    ++salida.num;
    // A static definition cannot follow a declaration without it.
    if (es_static != CIERTO) {
        escribe_h(&salida.declaraciones, nombre.c_str(), linea, sin_salto);
    }
    escribe_c(&salida.definiciones, nombre.c_str(), es_static, h, linea, sin_salto);
    salida.definiciones += "\n";
    salida.datos += std::string("static const ") + (sizeof(C) == 1 ? "unsigned char " : "wchar16_t ") + datos + "[] = {";
    for (ULong i = 0; i < numelems(h); ++i) {
        for (const C *p = get(h, i); *p != C{}; ++p) salida.datos += std::to_string(unidad(*p)) + ",";
        salida.datos += "0,";
    }
    salida.datos += "0};\n";
    const bool estrecha = sizeof(C) == 1;
    salida.casos += "    {\"" + nombre + "\", " + std::to_string(distingue(h)) + ", " + std::to_string(numelems(h)) +
                    ", " + (estrecha ? datos : "NULL") + ", " + (estrecha ? "NULL" : datos) + ", " +
                    (estrecha ? nombre : "NULL") + ", " + (estrecha ? "NULL" : nombre) + "},\n";
}

// The longest string a set may be asked to rebuild in one piece: 65,535
// random units, hostile ones among them, far past the 4,095 that C99
// guarantees for a literal.
template <class C>
std::basic_string<C> larguisima(unsigned maximo_unidad) {
    std::basic_string<C> s;
    while (s.size() < 65535) s += static_cast<C>(1 + azar() % maximo_unidad);
    return s;
}

// Sets of one family: empty, all units in strings, random hostile, and one
// string of 65,535 units beside a short one.
template <class Reg, class C, class Crea, class Inserta, class Existe, class Destruye, class... Resto>
void escribe_familia(Salida &salida, const char *familia, unsigned maximo_unidad, Crea crea, Inserta inserta,
                     Existe existe, Destruye destruye, Resto... resto) {
    for (booleano_t flag : {CIERTO, FALSO}) {
        for (int conjunto = 0; conjunto < 7; ++conjunto) {
            Reg *h = crea(flag);
            std::vector<std::basic_string<C>> cadenas;
            if (conjunto == 1) cadenas = todas_las_unidades<C>(maximo_unidad);
            if (conjunto > 1 && conjunto < 6)
                for (int i = 0; i < 40; ++i) cadenas.push_back(aleatoria<C>(maximo_unidad));
            if (conjunto == 6) cadenas = {larguisima<C>(maximo_unidad), aleatoria<C>(maximo_unidad)};
            for (const auto &s : cadenas)
                if (existe(h, s.c_str(), nullptr) == FALSO) inserta(h, s.c_str());
            escribe_caso<Reg, C>(salida, h, familia, azar() % 2 == 0 ? CIERTO : FALSO, resto...);
            destruye(&h);
        }
    }
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <generated C file>\n", argv[0]);
        return 2;
    }
    voassert_instala_manejador(cuenta_reporte, nullptr);
    Salida salida;
    escribe_familia<acadorde_t, char>(salida, "acadorde", 255, acadorde_crea, acadorde_inserta, acadorde_existe,
                                      acadorde_destruye, acadorde_numelems, acadorde_get,
                                      acadorde_distingue_may_y_min, acadorde_escribe_c, acadorde_escribe_h);
    escribe_familia<acadordeu_t, wchar16_t>(salida, "acadordeu", 0xFFFF, acadordeu_crea, acadordeu_inserta,
                                            acadordeu_existe, acadordeu_destruye, acadordeu_numelems, acadordeu_get,
                                            acadordeu_distingue_may_y_min, acadordeu_escribe_c, acadordeu_escribe_h);
    std::ofstream fichero(argv[1], std::ios::binary);
    fichero << "/* Written by cadenas_generadas: do not edit. */\n"
               "#include \"cadenas_generadas.h\"\n\n"
               "#define CONSTRUCTOR(tipo, nombre, parametros) tipo nombre parametros\n\n"
            << salida.declaraciones << "\n"
            << salida.definiciones << salida.datos << "\nconst struct caso_generado casos_generados[] = {\n"
            << salida.casos << "};\nconst unsigned num_casos_generados = " << salida.num << ";\n";
    fichero.close();
    if (!fichero) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return reportes == 0 ? 0 : 1;
}
