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

/* The handler that receives reports now and its context, stored at
 * *manejador and *contexto (either address may be null). With no handler
 * installed, the default one itself is given, with a null context: what is
 * given can always be called, or installed again to restore it. */
VORN_API void voassert_dame_manejador(voassert_fnc_manejador *manejador, void **contexto);

VTIPOS_C_FIN

#endif /* VOASSERT_H */
