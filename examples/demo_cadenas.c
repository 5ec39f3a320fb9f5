/* SPDX-License-Identifier: MIT */
/* The sorted string sets: a case-ignoring set of words, an exact and a
 * prefix query, a merge, the initial substrings, a wide set, the C source text that
 * rebuilds a set, and a broken precondition on purpose. */
#include <stdio.h>

#include <acadorde.h>
#include <acadordeu.h>

#include "demo.h"

static void lista(const acadorde_t *set) {
    ULong i;
    printf("  %lu strings:", (unsigned long)acadorde_numelems(set));
    for (i = 0; i < acadorde_numelems(set); ++i) printf(" \"%s\"", acadorde_get(set, i));
    printf("\n");
}

/* A text sink that indents every line it prints. */
struct salida {
    const char *sangria;
    /* Nonzero while the current line has text but no newline yet; the indent is then left out. */
    int linea_abierta;
};

static void imprime(const char *texto, void *contexto) {
    struct salida *salida = contexto;
    printf("%s%s", salida->linea_abierta ? "" : salida->sangria, texto);
    salida->linea_abierta = 1;
}

/* The flag is cleared after imprime, which sets it. From a fresh line, imprime("a") then
   imprime_linea("b") prints the indent once, then "ab" and a newline. */
static void imprime_linea(const char *texto, void *contexto) {
    struct salida *salida = contexto;
    imprime(texto, contexto);
    printf("\n");
    salida->linea_abierta = 0;
}

unsigned demo_cadenas(void) {
    static const char *const palabras[] = {"gamma", "Alpha", "beta", "betun", "delta", "BETONERA"};
    /* Written as 16-bit units ending in 0, since an L"" literal has units of wchar_t, which is
       wider on some platforms. */
    static const wchar16_t sigma_mayuscula[] = {0x03A3, 'O', 0};
    static const wchar16_t sigma_minuscula[] = {0x03C3, 'o', 0};
    struct salida salida = {"    ", 0};
    acadorde_t *set, *otras, *iniciales;
    acadordeu_t *ancho;
    ULong pos;
    size_t i;

    printf("== The sorted set of strings\n");
    set = acadorde_crea(FALSO);
    for (i = 0; i < sizeof palabras / sizeof palabras[0]; ++i) acadorde_inserta(set, palabras[i]);
    printf("Case ignored, after inserting gamma Alpha beta betun delta BETONERA:\n");
    lista(set);

    printf("\"ALPHA\" is at %lu; ", (unsigned long)acadorde_busca(set, "ALPHA"));
    /* With case ignored the order is Alpha, beta, BETONERA, betun, delta, gamma, so "Bet" first
       matches beta at position 1. */
    if (acadorde_existe_alguno_que_comienza_por(set, "Bet", &pos))
        printf("the first string beginning with \"Bet\" is \"%s\", at %lu\n", acadorde_get(set, pos),
               (unsigned long)pos);

    otras = acadorde_crea(FALSO);
    acadorde_inserta(otras, "DELTA");
    acadorde_inserta(otras, "epsilon");
    printf("Merging in DELTA and epsilon with acadorde_concatena, which wants them all new:\n");
    /* "DELTA" equals the stored "delta" here, so it is reported and left out while "epsilon" goes
       in: six strings become seven. This is the one report the function returns. otras keeps its
       own strings and is still freed below. */
    acadorde_concatena(set, otras);
    lista(set);
    acadorde_destruye(&otras);

    /* The seven strings give five results: Al, be, de, ep, ga. beta, BETONERA and betun share one,
       spelled "be" after beta, the first of them. */
    iniciales = acadorde_cadenas_iniciales(set, 2);
    printf("Its distinct initial substrings of length 2:\n");
    lista(iniciales);


    printf("The C source text that rebuilds the initial substrings:\n");
    acadorde_escribe_h(&salida, "crea_iniciales", imprime_linea, imprime);
    /* Both writers get the same salida, so a line begun by imprime and ended by imprime_linea is
       indented once. */
    acadorde_escribe_c(&salida, "crea_iniciales", FALSO, iniciales, imprime_linea, imprime);

    ancho = acadordeu_crea(FALSO);
    acadordeu_inserta(ancho, sigma_mayuscula);
    printf("A wide set holding \"\\u03A3O\" %s \"\\u03C3o\", case ignored\n",
           acadordeu_existe(ancho, sigma_minuscula, NULL) ? "finds" : "does not find");
    printf("Its source text:\n");
    acadordeu_escribe_c(&salida, "crea_sigma", CIERTO, ancho, imprime_linea, imprime);

    acadordeu_destruye(&ancho);
    acadorde_destruye(&iniciales);
    acadorde_destruye(&set);
    printf("Destroyed; the handles are now %s.\n", set == NULL && iniciales == NULL ? "null" : "not null");
    return 1;
}
