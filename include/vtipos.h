/* SPDX-License-Identifier: MIT */
/**
 * @file vtipos.h
 * Types shared by the veldo library and its sibling components.
 *
 * Every count, position, id and unsigned value of the interface is 32 bits
 * wide on every platform, whatever the size of `long` or `wchar_t`; booleans
 * are 16 bits, wide strings 16-bit code units.
 *
 * Threads: the library creates no threads and takes no locks. Different
 * containers may be used from different threads at once; one container must
 * not be used by two threads at the same time. Every callback given to the
 * library is called on the caller's thread, during the call only.
 */
#ifndef VTIPOS_H
#define VTIPOS_H

#include <stddef.h>
#include <stdint.h>

/** 16-bit boolean of the interface: CIERTO or FALSO. Where a function tells
 * whether it takes any nonzero value as CIERTO or only CIERTO itself, its
 * comment says so. */
typedef uint16_t booleano_t;
/** True ("cierto"): the booleano_t value 1. */
#define CIERTO ((booleano_t)1)
/** False ("falso"): the booleano_t value 0. */
#define FALSO ((booleano_t)0)

/** Three-valued comparison result, 32-bit signed; only the three values
 * below are meaningful. Every comparison is called as compare(element held,
 * key): the element held in the container is the first operand. */
typedef int32_t comparac_t;
/** The first operand sorts before the second ("primero menor"): -1. */
#define comparac_PRIMERO_MENOR ((comparac_t)-1)
/** The two operands are equal ("iguales"): 0. */
#define comparac_IGUALES ((comparac_t)0)
/** The first operand sorts after the second ("primero mayor"): +1. */
#define comparac_PRIMERO_MAYOR ((comparac_t)1)

/** The 32-bit unsigned long of the interface: positions (from 0), counts,
 * ids and unsigned values, 32 bits on every platform. */
typedef uint32_t ULong;

/** "No position": all 32 bits set, 0xFFFFFFFF. Returned by searches that
 * find nothing. Not the platform's ULONG_MAX, which is 64 bits wide on
 * 64-bit Linux. */
#define VELDO_ULONG_MAX ((ULong)0xFFFFFFFFu)

/** 16-bit code unit of wide strings (NUL-terminated): wchar_t on Windows,
 * char16_t in C++ elsewhere, uint_least16_t in C elsewhere. */
#if defined(_WIN32)
typedef wchar_t wchar16_t;
#elif defined(__cplusplus)
typedef char16_t wchar16_t;
#else
typedef uint_least16_t wchar16_t;
#endif

/** @def VTIPOS_TEXTO16
 * A wide string literal whose elements are wchar16_t, on every platform:
 * VTIPOS_TEXTO16("Ω") is L"Ω" on Windows, where wchar16_t is wchar_t, and
 * u"Ω" elsewhere (in C that needs C11 or later, where u"" literals are
 * arrays of uint_least16_t). The text is encoded as UTF-16, as the
 * compiler reads the source. */
/** @def VTIPOS_TEXTO16_
 * The step of VTIPOS_TEXTO16 that pastes the prefix onto the literal, after
 * the argument has been expanded; not meant to be used on its own. */
#if defined(_WIN32)
#define VTIPOS_TEXTO16_(texto) L##texto
#else
#define VTIPOS_TEXTO16_(texto) u##texto
#endif
#define VTIPOS_TEXTO16(texto) VTIPOS_TEXTO16_(texto)

/** Line writer of the text sink of the source-text generators: writes the
 * narrow text and ends the line. Called as writer(text, context) with the
 * caller's context pointer unchanged; the text is lent for the call only.
 * Its failures are not observed. */
typedef void (*vtipos_fnc_escr_string)(const char *texto, void *contexto);
/** Writer without line break ("sin salto de linea") of the text sink: writes
 * the narrow text and leaves the line open. Called as writer(text, context)
 * with the caller's context pointer unchanged; the text is lent for the
 * call only. */
typedef void (*vtipos_fnc_escr_string_sin_salto_de_linea)(const char *texto, void *contexto);

/* Stream callbacks of persistence ("graba" writes, "lee" reads). The
 * library never touches a stream: it calls writers as (value, stream
 * context) and readers as (stream context), passing the caller's context
 * unchanged. How a value is encoded is the callbacks' business; the library
 * ignores what a writer does and takes what a reader returns as it comes. */
struct arr_ulong;
struct arr_double;
/** Writes one 8-bit unsigned value (a format-version byte) to the stream
 * `flujo`. */
typedef void (*vtipos_fnc_graba_uchar)(uint8_t valor, void *flujo);
/** Reads one 8-bit unsigned value from the stream `flujo` and returns it. */
typedef uint8_t (*vtipos_fnc_lee_uchar)(void *flujo);
/** Writes one 32-bit unsigned value (a count, an id) to the stream `flujo`. */
typedef void (*vtipos_fnc_graba_ulong)(ULong valor, void *flujo);
/** Reads one 32-bit unsigned value from the stream `flujo` and returns it. */
typedef ULong (*vtipos_fnc_lee_ulong)(void *flujo);
/** Writes a whole unsigned-long array (vecbase.h) to the stream `flujo`. The
 * array stays the container's: the writer must neither change nor keep it. */
typedef void (*vtipos_fnc_graba_arr_ulong)(const struct arr_ulong *arr, void *flujo);
/** Reads a whole unsigned-long array from the stream `flujo` and returns it
 * as a new array (vecbase.h), which the library takes over. */
typedef struct arr_ulong *(*vtipos_fnc_lee_arr_ulong)(void *flujo);
/** Writes a whole double array (vecbase.h) to the stream `flujo`. The array
 * stays the container's: the writer must neither change nor keep it. */
typedef void (*vtipos_fnc_graba_arr_double)(const struct arr_double *arr, void *flujo);
/** Reads a whole double array from the stream `flujo` and returns it as a
 * new array (vecbase.h), which the library takes over. */
typedef struct arr_double *(*vtipos_fnc_lee_arr_double)(void *flujo);
/** Writes one of the caller's elements to the stream `flujo`; the element is
 * lent for the call only. */
typedef void (*vtipos_fnc_graba)(const void *elemento, void *flujo);
/** Reads one of the caller's elements from the stream `flujo` and returns it
 * as a new element, which the library takes over; null means that no
 * element could be read. */
typedef void *(*vtipos_fnc_lee)(void *flujo);

/** @def VTIPOS_EXPORTA
 * Marks a declaration as exported by the shared library being built. */
/** @def VTIPOS_IMPORTA
 * Marks a declaration as imported from a shared library (nothing on ELF). */
#if defined(_WIN32)
#define VTIPOS_EXPORTA __declspec(dllexport)
#define VTIPOS_IMPORTA __declspec(dllimport)
#else
#define VTIPOS_EXPORTA __attribute__((visibility("default")))
#define VTIPOS_IMPORTA
#endif

/** @def VORN_API
 * Marks a function of the sibling components' library, vorntools: exported
 * while vorntools is built (VORNTOOLS_CONSTRUYENDO), imported otherwise. */
#if defined(VORNTOOLS_CONSTRUYENDO)
#define VORN_API VTIPOS_EXPORTA
#else
#define VORN_API VTIPOS_IMPORTA
#endif

/** @def VELDO_API
 * Marks a function of the veldo library: exported while veldo is built
 * (VELDO_CONSTRUYENDO), imported otherwise. */
#if defined(VELDO_CONSTRUYENDO)
#define VELDO_API VTIPOS_EXPORTA
#else
#define VELDO_API VTIPOS_IMPORTA
#endif

/** @def VTIPOS_C_INICIO
 * Opens the C linkage of a header's declarations in C++ (nothing in C). */
/** @def VTIPOS_C_FIN
 * Closes what VTIPOS_C_INICIO opened. */
#ifdef __cplusplus
#define VTIPOS_C_INICIO extern "C" {
#define VTIPOS_C_FIN }
#else
#define VTIPOS_C_INICIO
#define VTIPOS_C_FIN
#endif

#endif /* VTIPOS_H */
