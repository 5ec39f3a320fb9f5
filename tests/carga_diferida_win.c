/* SPDX-License-Identifier: MIT */
/* Loading veldo.dll binds nothing of the components' DLL: that happens on
 * the first call that needs it. This program links neither DLL. */
#include <stdio.h>
#include <windows.h>

#include "vtipos.h"

typedef struct aulonord_t aulonord_t;
typedef aulonord_t *(*fnc_crea)(ULong);
typedef void (*fnc_destruye)(aulonord_t **);

static int falla(const char *que) {
    fprintf(stderr, "carga_diferida_win: %s\n", que);
    return 1;
}

int main(void) {
    HMODULE veldo = LoadLibraryA("veldo.dll");
    fnc_crea crea;
    fnc_destruye destruye;
    aulonord_t *set;
    if (veldo == NULL) return falla("veldo.dll did not load");
    if (GetModuleHandleA("vorntools.dll") != NULL) return falla("vorntools.dll was bound at load time");
    crea = (fnc_crea)(void (*)(void))GetProcAddress(veldo, "aulonord_crea");
    destruye = (fnc_destruye)(void (*)(void))GetProcAddress(veldo, "aulonord_destruye");
    if (crea == NULL || destruye == NULL) return falla("exports missing");
    set = crea(5);
    if (GetModuleHandleA("vorntools.dll") == NULL) return falla("vorntools.dll not bound by the first call");
    destruye(&set);
    if (set != NULL) return falla("the set was not destroyed");
    puts("1 passed, 0 failed");
    return 0;
}
