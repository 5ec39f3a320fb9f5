/* A program that calls the set and nothing else: linked "as needed" it names
 * only libveldo, which must find its sibling library by itself. */
#include <aulonord.h>
#include <stdio.h>

int main(void) {
    aulonord_t *set = aulonord_crea(1);
    aulonord_inserta_valor(set, 20);
    aulonord_inserta_valor(set, 10);
    const int bien = aulonord_num_valores(set) == 2 && aulonord_get_valor(set, 0) == 10;
    aulonord_destruye(&set);
    printf("solo_aulonord: %s\n", bien ? "ok" : "wrong");
    return bien ? 0 : 1;
}
