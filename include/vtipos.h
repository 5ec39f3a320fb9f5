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
