/* Types shared by the veldo library and its sibling components.
 *
 * Every count, position, id and unsigned value of the interface is 32 bits
 * wide on every platform, whatever the size of `long` or `wchar_t`. */
#ifndef VTIPOS_H
#define VTIPOS_H

#include <stddef.h>
#include <stdint.h>

/* 16-bit boolean. */
typedef uint16_t booleano_t;
#define CIERTO ((booleano_t)1)
#define FALSO ((booleano_t)0)

/* Three-valued comparison result; only these three values are meaningful. */
typedef int32_t comparac_t;
#define comparac_PRIMERO_MENOR ((comparac_t)-1)
#define comparac_IGUALES ((comparac_t)0)
#define comparac_PRIMERO_MAYOR ((comparac_t)1)

/* 32-bit unsigned long of the interface: positions, counts, ids, values. */
typedef uint32_t ULong;

/* "No position": all 32 bits set. Not the platform's ULONG_MAX, which is
 * 64 bits wide on 64-bit Linux. */
#define VELDO_ULONG_MAX ((ULong)0xFFFFFFFFu)

/* 16-bit code unit of wide strings. */
#if defined(_WIN32)
typedef wchar_t wchar16_t;
#elif defined(__cplusplus)
typedef char16_t wchar16_t;
#else
typedef uint_least16_t wchar16_t;
#endif

/* A wide string literal whose elements are wchar16_t, on every platform:
 * VTIPOS_TEXTO16("Ω") is L"Ω" on Windows, where wchar16_t is wchar_t, and
 * u"Ω" elsewhere (in C that needs C11 or later, where u"" literals are
 * arrays of uint_least16_t). The text is encoded as UTF-16, as the
 * compiler reads the source. */
#if defined(_WIN32)
#define VTIPOS_TEXTO16_(texto) L##texto
#else
#define VTIPOS_TEXTO16_(texto) u##texto
#endif
#define VTIPOS_TEXTO16(texto) VTIPOS_TEXTO16_(texto)

/* Text sink of the source-text generators: the caller's two writers, each
 * called as writer(text, context) with a narrow string and the caller's
 * context pointer unchanged. The first writes the text and ends the line,
 * the second writes it and leaves the line open. */
typedef void (*vtipos_fnc_escr_string)(const char *texto, void *contexto);
typedef void (*vtipos_fnc_escr_string_sin_salto_de_linea)(const char *texto, void *contexto);

/* Stream callbacks of persistence. The library never touches a stream: it
 * calls writers as (value, stream context) and readers as (stream context),
 * passing the caller's context unchanged. How a value is encoded is the
 * callbacks' business. An array reader returns a new array, which the
 * library takes over; an array writer must neither change nor keep the
 * array it is given. An element reader returns a new element. */
struct arr_ulong;
struct arr_double;
typedef void (*vtipos_fnc_graba_uchar)(uint8_t valor, void *flujo);
typedef uint8_t (*vtipos_fnc_lee_uchar)(void *flujo);
typedef void (*vtipos_fnc_graba_ulong)(ULong valor, void *flujo);
typedef ULong (*vtipos_fnc_lee_ulong)(void *flujo);
typedef void (*vtipos_fnc_graba_arr_ulong)(const struct arr_ulong *arr, void *flujo);
typedef struct arr_ulong *(*vtipos_fnc_lee_arr_ulong)(void *flujo);
typedef void (*vtipos_fnc_graba_arr_double)(const struct arr_double *arr, void *flujo);
typedef struct arr_double *(*vtipos_fnc_lee_arr_double)(void *flujo);
typedef void (*vtipos_fnc_graba)(const void *elemento, void *flujo);
typedef void *(*vtipos_fnc_lee)(void *flujo);

/* Symbol export for the two shared libraries. */
#if defined(_WIN32)
#define VTIPOS_EXPORTA __declspec(dllexport)
#define VTIPOS_IMPORTA __declspec(dllimport)
#else
#define VTIPOS_EXPORTA __attribute__((visibility("default")))
#define VTIPOS_IMPORTA
#endif

/* The sibling components' library (vorntools). */
#if defined(VORNTOOLS_CONSTRUYENDO)
#define VORN_API VTIPOS_EXPORTA
#else
#define VORN_API VTIPOS_IMPORTA
#endif

/* The veldo library. */
#if defined(VELDO_CONSTRUYENDO)
#define VELDO_API VTIPOS_EXPORTA
#else
#define VELDO_API VTIPOS_IMPORTA
#endif

#ifdef __cplusplus
#define VTIPOS_C_INICIO extern "C" {
#define VTIPOS_C_FIN }
#else
#define VTIPOS_C_INICIO
#define VTIPOS_C_FIN
#endif

#endif /* VTIPOS_H */
