// The platform layer of the element-count publishers: the named shared
// block, the debugger output channel and the guard around a count call.
// Nothing here keeps state about the block; the publishers cache what
// abre_bloque gives them.
#pragma once

#include "vtipos.h"

namespace plataforma_debugarr2 {

// An open mapping of the shared block and its view: three 32-bit words
// (12 bytes). `mapeo` is the system's handle to the mapping object.
struct Bloque {
    void *mapeo;
    ULong *vista;
};

// Opens the block of that name, creating it when no process has it yet, and
// maps a writable view of it. On success fills *bloque and returns true; the
// mapping and the view stay open for the caller. On failure returns false,
// leaves *bloque untouched and holds nothing open. The words of the block
// are not written.
bool abre_bloque(const char *nombre, Bloque *bloque);

// Writes a NUL-terminated 8-bit text to the debugger output channel.
void escribe_depurador(const char *texto);

// cuenta(contenedor), guarded: if any exception or fault is raised during
// that call, the call is abandoned and the result is VELDO_ULONG_MAX; the
// process goes on. Two kinds are left to the count itself: debugger messages
// (which the system handles where they are raised) and C++ exceptions, of
// which only those that leave the count give VELDO_ULONG_MAX. Any other
// exception is taken at once, before handlers inside the count could see
// it. Frames abandoned after a fault are not unwound (no destructors run in
// them). Allocates nothing; may be nested and used from several threads at
// once.
ULong cuenta_protegida(ULong (*cuenta)(const void *), const void *contenedor);

}  // namespace plataforma_debugarr2
