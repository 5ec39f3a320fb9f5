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
 *
 * Report scopes: a thread may open scopes (voassert_abre_ambito), which
 * form a stack of that thread's own. While one is open, the thread's
 * reports go to its innermost scope instead of the handler; other threads'
 * reports go where they went. The stack lives in this library, so reports
 * made by any module of the process (a program, a plugin, a second DLL)
 * reach the scope that any other module opened on the same thread.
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

/** A report scope of one thread, opened with voassert_abre_ambito and
 * closed with voassert_cierra_ambito; its contents are this library's. */
typedef struct voassert_ambito_t voassert_ambito_t;

/**
 * @brief Opens a report scope on the calling thread, as its innermost.
 *
 * Until it is closed, or another scope is opened inside it, the thread's
 * reports are kept in it, not handed to the handler. A capturing scope
 * keeps them for voassert_toma_informes. A throwing scope numbers each from
 * the counter that voassert_dame_contador shows and keeps it until the
 * call that made it claims it with voassert_toma_informes(NULL, ...), so
 * that the caller's own code can raise it as an error; what nobody claims
 * is handed on when the scope closes. Reports nothing.
 *
 * @param lanza FALSO for a capturing scope; any other value for a
 *        throwing one.
 * @return The scope, which the caller owns and gives back to
 *         voassert_cierra_ambito on this same thread; NULL when memory ran
 *         out, and then no scope was opened.
 */
VORN_API voassert_ambito_t *voassert_abre_ambito(booleano_t lanza);

/**
 * @brief Closes a report scope of the calling thread and frees it.
 *
 * What a capturing scope still keeps is dropped. What a throwing scope
 * still keeps (reports that no call claimed) is handed on, in the order
 * made, to the scope that enclosed it, or to the handler when none did.
 * Scopes close in the reverse order of their opening; one closed while a
 * scope opened after it is still open is taken out of the stack all the
 * same, the others staying as they were, and "ambito == ambito_mas_interno"
 * is reported, after it has been taken out. A scope that is not open on
 * this thread (closed already, opened on another thread, or no scope at
 * all) is reported as "ambito_abierto_en_este_hilo(ambito)" and left
 * untouched. Source tag "voassert (VORNTOOLS.DLL)".
 *
 * @param ambito The scope; NULL does nothing.
 */
VORN_API void voassert_cierra_ambito(voassert_ambito_t *ambito);

/**
 * @brief Hands over the reports that a scope keeps, and forgets them.
 *
 * Each report whose number is desde or above is passed to destino, in the
 * order made, as a handler would receive it (the message null for a report
 * without one), and removed from the scope; the others stay. A capturing
 * scope's reports, and those handed on to any scope, have the number 0.
 * The texts are lent for the call of destino only; destino may report.
 *
 * @param ambito A scope open on the calling thread; one that is not is
 *        reported as "ambito_abierto_en_este_hilo(ambito)" and nothing is
 *        handed over. NULL stands for the calling thread's innermost scope
 *        when that one throws; nothing is handed over when the thread has
 *        no scope or its innermost one captures.
 * @param desde The lowest number handed over: 0 for all, or the value of
 *        the counter that voassert_dame_contador shows, read before the
 *        call whose reports are wanted.
 * @param destino Receives each report; its context is contexto. NULL is
 *        reported as "(destino) != NULL" and nothing is handed over.
 * @param contexto Passed unchanged to destino.
 * @return The number of reports handed over.
 */
VORN_API ULong voassert_toma_informes(voassert_ambito_t *ambito, uint64_t desde, voassert_fnc_manejador destino,
                                      void *contexto);

/**
 * @brief The counter that numbers the reports kept by throwing scopes.
 *
 * It holds the number that the next report kept by a throwing scope, on
 * any thread, will take: it starts at 1 and grows by one at each such
 * report, never at another. Read it, with an atomic load, before and after
 * a call: when it has not changed, no throwing scope kept a report of that
 * call, without a call into this library; when it has, the call's reports
 * are those voassert_toma_informes(NULL, value before, ...) hands over.
 * Reports nothing.
 *
 * @return The counter's address, the same for the whole process and valid
 *         while the library is loaded; read it, never write it.
 */
VORN_API const uint64_t *voassert_dame_contador(void);

VTIPOS_C_FIN

#endif /* VOASSERT_H */
