/* SPDX-License-Identifier: MIT */
/**
 * @file voassert.h
 * voassert: reports of failed checks.
 *
 * A report does not stop the caller: the handler returns and the caller goes
 * on. The default handler writes one line to standard error; a host program
 * installs its own with voassert_instala_manejador.
 *
 * Threads: reports may come from any thread; the handler is called on the
 * reporting thread, outside any lock, so it may itself report or install a
 * handler, and must be safe to call from several threads at once.
 */
#ifndef VOASSERT_H
#define VOASSERT_H

#include "vtipos.h"

VTIPOS_C_INICIO

/** A host's report handler. Receives every report: the failed expression's
 * text, the reporting module's source tag (as "acadorde (VELDO.DLL)"), the
 * line of the check, and the message (null for error_interno; the library's
 * messages are Windows-1252), plus the context given at installation. The
 * texts are lent for the call only. */
typedef void (*voassert_fnc_manejador)(const char *expresion, const char *fuente, ULong linea,
                                       const char *mensaje, void *contexto);

/** Reports a failed check ("error interno") to the installed handler and
 * returns when it does.
 * @param expresion the failed expression's text.
 * @param fuente the reporting module's source tag.
 * @param linea the line of the check.
 * @param reservado 0; not used. */
VORN_API void error_interno(const char *expresion, const char *fuente, ULong linea, ULong reservado);

/** Reports a failed check with an explanatory message to the installed
 * handler and returns when it does.
 * @param expresion the failed expression's text.
 * @param fuente the reporting module's source tag.
 * @param linea the line of the check.
 * @param mensaje the message; null is passed on as "".
 * @param reservado FALSO; not used. */
VORN_API void error_interno_msg(const char *expresion, const char *fuente, ULong linea,
                                const char *mensaje, booleano_t reservado);

/** Installs ("instala") the handler for all later reports, from any thread.
 * @param manejador the handler; null restores the default one.
 * @param contexto passed unchanged to every call of the handler (ignored
 *        with a null handler). */
VORN_API void voassert_instala_manejador(voassert_fnc_manejador manejador, void *contexto);

/**
 * @brief The exported function that the program called and that made the
 * report being handled.
 *
 * Called from a handler while it handles a report (on the reporting
 * thread), it follows the stack outward from the report through the frames
 * of veldo and vorntools and names the exported function that holds the
 * last of them, the one that the program called, e.g.
 * "aulonord_inserta_valor". The default handler writes the same
 * name at the head of its line.
 *
 * @return The function's name, which belongs to the library and lives as
 * long as it is loaded; a function with two names may be named by either.
 * NULL outside a report, and wherever the function cannot be told for sure:
 * the report came from code built into the program, the host called
 * error_interno itself, or the stack could not be followed. A report made
 * while a caller's callback calls into the library again names that inner
 * call. Reports nothing.
 */
VORN_API const char *voassert_dame_funcion_llamada(void);

/**
 * @brief A handler that makes every report fatal, for debugging and tests.
 *
 * Writes the report's line as the default handler does, then ends the
 * process with abort(). Install it with voassert_instala_manejador. The
 * default handler does the same at each report while the environment
 * variable VELDO_INFORMES is "aborta" or "abort", in any case, which it
 * reads at each report; any other value it tells once on standard error,
 * at the value's first report, and leaves reports non-fatal.
 *
 * @param expresion The failed check's expression text.
 * @param fuente The reporting module's source tag.
 * @param linea The line of the check.
 * @param mensaje The explanatory message, or NULL.
 * @param contexto Not used.
 */
VORN_API void voassert_manejador_aborta(const char *expresion, const char *fuente, ULong linea,
                                        const char *mensaje, void *contexto);

/**
 * @brief The handler that receives reports now, and its context.
 *
 * With no handler installed, the default one itself is given, with a null
 * context: what is given can always be called, or installed again with
 * voassert_instala_manejador to restore it. Reports nothing.
 *
 * @param manejador Receives the handler; may be null.
 * @param contexto Receives its context; may be null.
 */
VORN_API void voassert_dame_manejador(voassert_fnc_manejador *manejador, void **contexto);

VTIPOS_C_FIN

#endif /* VOASSERT_H */
