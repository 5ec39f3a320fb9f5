/* runmode: the test-mode flag. */
#ifndef RUNMODE_H
#define RUNMODE_H

#include "vtipos.h"

VTIPOS_C_INICIO

/* CIERTO while the environment variable ENPRUEBA is defined, whatever its
 * value. Asked anew at every call. */
VORN_API booleano_t env_esta_definido_ENPRUEBA(void);

VTIPOS_C_FIN

#endif /* RUNMODE_H */
