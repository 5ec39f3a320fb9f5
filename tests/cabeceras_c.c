/* SPDX-License-Identifier: MIT */
/* Every public header compiles as C99 and links from a C translation unit. */
#include "a_double.h"
#include "a_ulong.h"
#include "acadorde.h"
#include "acadordeu.h"
#include "adouorid.h"
#include "adouorid.hge"
#include "apunorde.h"
#include "apunorid.h"
#include "aulonord.h"
#include "auloorid.h"
#include "auloorid.hge"
#include "debugarr2.h"
#include "runmode.h"
#include "srcemit.h"
#include "vecbase.h"
#include "voassert.h"
#include "vornmath.h"
#include "vornmem.h"
#include "vornstr.h"
#include "vtipos.h"

/* The interface's fixed widths, whatever the platform's long and wchar_t. */
typedef char comprueba_ulong[sizeof(ULong) == 4 ? 1 : -1];
typedef char comprueba_booleano[sizeof(booleano_t) == 2 ? 1 : -1];
typedef char comprueba_comparac[sizeof(comparac_t) == 4 ? 1 : -1];
typedef char comprueba_wchar16[sizeof(wchar16_t) == 2 ? 1 : -1];
typedef char comprueba_sin_posicion[VELDO_ULONG_MAX == 0xFFFFFFFFu ? 1 : -1];

/* Called from the C++ tests: a round trip through the set from C. */
ULong cabeceras_c_suma_desde_c(void) {
    aulonord_t *set = aulonord_crea(3);
    ULong suma = 0;
    ULong i;
    aulonord_inserta_valor(set, 20);
    aulonord_inserta_valor(set, 10);
    for (i = 0; i < aulonord_num_valores(set); ++i) suma = suma * 100 + aulonord_get_valor(set, i);
    suma += aulonord_valor_referencia(set);
    aulonord_destruye(&set);
    return set == NULL ? suma : 0;
}
