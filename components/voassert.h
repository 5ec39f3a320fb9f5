/* voassert: reports of failed checks.
 *
 * A report does not stop the caller: the handler returns and the caller goes
 * on. The default handler writes one line to standard error; a host program
 * installs its own with voassert_instala_manejador. */
#ifndef VOASSERT_H
#define VOASSERT_H

#include "vtipos.h"

VTIPOS_C_INICIO

/* Receives every report: the failed expression's text, the reporting
 * module's source tag, the line of the check, and the message (null for
 * error_interno), plus the context given at installation. */
typedef void (*voassert_fnc_manejador)(const char *expresion, const char *fuente, ULong linea,
                                       const char *mensaje, void *contexto);

/* Reports a failed check. `reservado` is 0. */
VORN_API void error_interno(const char *expresion, const char *fuente, ULong linea, ULong reservado);

/* Reports a failed check with an explanatory message. `reservado` is FALSO. */
VORN_API void error_interno_msg(const char *expresion, const char *fuente, ULong linea,
                                const char *mensaje, booleano_t reservado);

/* Installs the handler for all later reports, from any thread; a null
 * handler restores the default one. */
VORN_API void voassert_instala_manejador(voassert_fnc_manejador manejador, void *contexto);

/* During a report, from the handler that receives it: the name of the
 * exported function of veldo or vorntools that the program called and that
 * made the report, e.g. "aulonord_inserta_valor", found on the thread's
 * stack. NULL outside a report, or where the function cannot be told for
 * sure (the call came from code built into the program, or from a
 * caller's callback back into the library names the innermost such call).
 * The text belongs to the library and lives as long as it is loaded. */
VORN_API const char *voassert_dame_funcion_llamada(void);

/* A handler to install for debugging and tests: writes the report as the
 * default handler does, then ends the process with abort(). */
VORN_API void voassert_manejador_aborta(const char *expresion, const char *fuente, ULong linea,
                                        const char *mensaje, void *contexto);

VTIPOS_C_FIN

#endif /* VOASSERT_H */
