/* SPDX-License-Identifier: MIT */
/* A program that calls the set and nothing else: linked "as needed" it names
 * only libveldo, which must find its sibling library by itself. */
#include <aulonord.h>
#include <stdio.h>
#include <string.h>
#include <veldo_version.h>

#define TEXTO(x) #x
#define VERSION_DE(a, b, c) TEXTO(a) "." TEXTO(b) "." TEXTO(c)

int main(void) {
    aulonord_t *set = aulonord_crea(1);
    aulonord_inserta_valor(set, 20);
    aulonord_inserta_valor(set, 10);
    const int bien = aulonord_num_valores(set) == 2 && aulonord_get_valor(set, 0) == 10 &&
                     strcmp(VELDO_VERSION_STRING,
                            VERSION_DE(VELDO_VERSION_MAJOR, VELDO_VERSION_MINOR, VELDO_VERSION_PATCH)) == 0;
    aulonord_destruye(&set);
    printf("solo_aulonord, veldo %s: %s\n", VELDO_VERSION_STRING, bien ? "ok" : "wrong");
    return bien ? 0 : 1;
}
