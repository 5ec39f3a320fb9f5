/* SPDX-License-Identifier: MIT */
/**
 * @file runmode.h
 * runmode: the test-mode flag. It keeps no state and may be asked from any
 * thread.
 */
#ifndef RUNMODE_H
#define RUNMODE_H

#include "vtipos.h"

VTIPOS_C_INICIO

/** Tells whether test mode is on ("en prueba"), asked anew at every call.
 * @return CIERTO while the environment variable ENPRUEBA is defined,
 *         whatever its value; FALSO otherwise. */
VORN_API booleano_t env_esta_definido_ENPRUEBA(void);

VTIPOS_C_FIN

#endif /* RUNMODE_H */
