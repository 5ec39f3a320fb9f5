/* SPDX-License-Identifier: MIT */
// The platform layer of the element-count publishers: the named shared
// block, the debugger output channel and the guard around a count call.
// Nothing here keeps state about the block; the publishers cache what
// abre_bloque gives them.
#pragma once

#include "vtipos.h"

#if !defined(_WIN32)
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#endif

namespace plataforma_debugarr2 {

// The one block that every publisher writes and the viewer reads.
inline constexpr const char *kNombreBloque = "MemComp_VornTools_serializa_num_elems";

// An open mapping of the shared block and its view: three 32-bit words
// (12 bytes). `mapeo` is the system's handle to the mapping object (none
// on POSIX systems, where the view alone keeps the object mapped).
struct Bloque {
    void *mapeo;
    ULong *vista;
};

// Opens the block of that name, creating it when no process has it yet, and
// maps a writable view of it. On success fills *bloque and returns true; the
// mapping and the view stay open for the caller. On failure returns false,
// leaves *bloque untouched and holds nothing open. The words of the block
// are not written. While a test has put its own opening in place, that
// opening is called instead.
bool abre_bloque(const char *nombre, Bloque *bloque);

// Closes what abre_bloque opened.
void cierra_bloque(const Bloque &bloque);

// Writes a NUL-terminated 8-bit text to the debugger output channel (the
// debugger's own on Windows, standard error elsewhere), or to a test's
// writer while one is in place.
void escribe_depurador(const char *texto);

// cuenta(contenedor), guarded: if any exception or fault is raised during
// that call, the call is abandoned and the result is VELDO_ULONG_MAX; the
// process goes on. Two kinds are left to the count itself: debugger messages
// (which the system handles where they are raised) and C++ exceptions, of
// which only those that leave the count give VELDO_ULONG_MAX. Any other
// exception is taken at once, before handlers inside the count could see
// it. Frames abandoned after a fault are not unwound (no destructors run in
// them). Allocates nothing; may be nested and used from several threads at
// once. On POSIX systems the faults are the segmentation faults and bus
// errors that the system raises on the calling thread; every other signal,
// and these on other threads, get what they got before.
ULong cuenta_protegida(ULong (*cuenta)(const void *), const void *contenedor);

// The system's own opening and channel, which the two above use when no
// test has put its own in place.
bool abre_bloque_sistema(const char *nombre, Bloque *bloque);
void escribe_depurador_sistema(const char *texto);

// Test hooks, internal to the library (nothing here is exported): each puts
// a function in place of the system's and returns the one it replaces;
// null gives the system back. A test's opening may inject a failure, or
// open a name of its own with abre_bloque_sistema.
using FncAbreBloque = bool (*)(const char *nombre, Bloque *bloque);
using FncEscribeDepurador = void (*)(const char *texto);
FncAbreBloque pon_apertura_de_prueba(FncAbreBloque apertura);
FncEscribeDepurador pon_depurador_de_prueba(FncEscribeDepurador depurador);

#if !defined(_WIN32)
// The system calls with which abre_bloque_sistema sizes and maps the block
// on POSIX systems, which a test may replace to make one of them fail. Each
// null member gives the system's call back; the calls replaced are returned.
struct LlamadasBloque {
    int (*fstat)(int fd, struct stat *estado);
    int (*ftruncate)(int fd, off_t tamanyo);
    void *(*mmap)(void *direccion, std::size_t tamanyo, int proteccion, int opciones, int fd, off_t desplazamiento);
};
LlamadasBloque pon_llamadas_de_prueba(LlamadasBloque llamadas);
#endif

}  // namespace plataforma_debugarr2
