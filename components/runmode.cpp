// SPDX-License-Identifier: MIT
#include "runmode.h"

#include "plataforma.h"

extern "C" booleano_t env_esta_definido_ENPRUEBA(void) {
    return plataforma::variable_definida("ENPRUEBA") ? CIERTO : FALSO;
}
