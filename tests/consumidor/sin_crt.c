/* SPDX-License-Identifier: MIT */
/* A C program that goes through both DLLs as a Visual Studio program does:
 * a set of numbers, a string set that writes its C source text through the
 * program's callbacks, a wide-string insertion by its second exported name,
 * and a report that reaches the program's own handler in vorntools.
 *
 * Built for MSVC's ABI on a machine without MSVC's headers and libraries, it
 * runs freestanding: no C runtime at all, an entry point of its own and the
 * three kernel32 calls it needs, declared here. Built natively it writes
 * through stdio. Both builds must print the same text. */
#include <acadorde.h>
#include <acadordeu.h>
#include <aulonord.h>
#include <voassert.h>

#if defined(_MSC_VER)
__declspec(dllimport) void *__stdcall GetStdHandle(unsigned long cual);
__declspec(dllimport) int __stdcall WriteFile(void *fichero, const void *datos, unsigned long bytes,
                                              unsigned long *escritos, void *solapado);
__declspec(dllimport) __declspec(noreturn) void __stdcall ExitProcess(unsigned int estado);
#define SALIDA_ESTANDAR ((unsigned long)-11)

static void escribe(const char *texto) {
    unsigned long bytes = 0;
    while (texto[bytes] != '\0') {
        ++bytes;
    }
    WriteFile(GetStdHandle(SALIDA_ESTANDAR), texto, bytes, &bytes, 0);
}
#else
#include <stdio.h>

static void escribe(const char *texto) { fputs(texto, stdout); }
#endif

static void escribe_numero(ULong n) {
    char cifras[11];
    int i = (int)sizeof cifras - 1;
    cifras[i] = '\0';
    do {
        cifras[--i] = (char)('0' + n % 10);
        n /= 10;
    } while (n != 0);
    escribe(&cifras[i]);
}

static void escribe_linea(const char *texto, void *contexto) {
    (void)contexto;
    escribe(texto);
    escribe("\n");
}

static void escribe_sin_salto(const char *texto, void *contexto) {
    (void)contexto;
    escribe(texto);
}

static void al_informe(const char *expresion, const char *fuente, ULong linea, const char *mensaje,
                       void *contexto) {
    (void)linea;
    (void)mensaje;
    ++*(ULong *)contexto;
    escribe("report: ");
    escribe(expresion);
    escribe(" in ");
    escribe(fuente);
    escribe("\n");
}

static int principal(void) {
    ULong informes = 0;
    ULong i;
    int bien;
    aulonord_t *numeros = aulonord_crea(7);
    acadorde_t *cadenas = acadorde_crea(FALSO);
    acadordeu_t *anchas = acadordeu_crea(CIERTO);
    voassert_instala_manejador(al_informe, &informes);

    aulonord_inserta_valor(numeros, 30);
    aulonord_inserta_valor(numeros, 10);
    aulonord_inserta_valor(numeros, 20);
    escribe("numbers:");
    for (i = 0; i < aulonord_num_valores(numeros); ++i) {
        escribe(" ");
        escribe_numero(aulonord_get_valor(numeros, i));
    }
    escribe("\n");
    aulonord_elimina_valor(numeros, 99);

    acadorde_inserta(cadenas, "pera");
    acadorde_inserta(cadenas, "Manzana");
    acadorde_escribe_c(0, "frutas", CIERTO, cadenas, escribe_linea, escribe_sin_salto);

    acadordeu_inserta(anchas, VTIPOS_TEXTO16("c"));
    acadordeu_inserta(anchas, VTIPOS_TEXTO16("a"));
    escribe("wide b at ");
    escribe_numero(acadordeu_inserta_y_dame_posicion_insercion(anchas, VTIPOS_TEXTO16("b")));
    escribe("\n");

    bien = informes == 1 && aulonord_num_valores(numeros) == 3 && acadordeu_numelems(anchas) == 3;
    voassert_instala_manejador(0, 0);
    acadordeu_destruye(&anchas);
    acadorde_destruye(&cadenas);
    aulonord_destruye(&numeros);
    escribe(bien ? "sin_crt: ok\n" : "sin_crt: wrong\n");
    return bien ? 0 : 1;
}

#if defined(_MSC_VER)
/* The entry point, linked with /entry: what MSVC's runtime would do before
 * main is not needed here. */
void inicio(void) { ExitProcess((unsigned int)principal()); }
#else
int main(void) { return principal(); }
#endif
