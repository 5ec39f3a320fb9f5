// SPDX-License-Identifier: MIT
// The publishers' platform layer on Windows.
//
// The guard around a count call. GCC has no __try/__except, and unwinding
// out of a fault through the system's dispatcher is more than a count call
// needs, so the guard is made of three small pieces:
//
// - A vectored exception handler, registered once per process, first in the
//   chain. Every exception of every thread passes through it; it leaves alone
//   any exception of a thread that is not inside a guarded call.
// - Per thread, a TLS slot pointing at the innermost guarded call in
//   progress (a Guarda in that call's frame; nothing is allocated). Nested
//   guards link to the enclosing one and put it back when they end.
// - For a thread inside a guarded call, the handler does not unwind: it marks
//   the guard as faulted and edits the faulting context so that, when the
//   dispatcher resumes the thread, it runs `aterriza` on fresh stack below
//   the fault. `aterriza` does __builtin_longjmp to the buffer that
//   __builtin_setjmp filled at guard entry, so control is back in
//   llamada_guardada with its own stack and registers, and the dispatcher
//   has finished and holds nothing. The frames of the count call are
//   abandoned as they stood.
//
// A C++ exception that leaves the count call is caught by cuenta_protegida;
// see es_de_paso for why the handler lets those through.
#include "plataforma_debugarr2.h"

#include <windows.h>

#include <cxxabi.h>
#include <malloc.h>

namespace plataforma_debugarr2 {

bool abre_bloque_sistema(const char *nombre, Bloque *bloque) {
    HANDLE mapeo = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 12, nombre);
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        // Another process (or this one) made the block: open it by name, and
        // keep only that handle.
        HANDLE existente = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, nombre);
        if (mapeo != nullptr) CloseHandle(mapeo);
        mapeo = existente;
    }
    if (mapeo == nullptr) return false;
    void *vista = MapViewOfFile(mapeo, FILE_MAP_WRITE, 0, 0, 0);
    if (vista == nullptr) {
        CloseHandle(mapeo);
        return false;
    }
    bloque->mapeo = mapeo;
    bloque->vista = static_cast<ULong *>(vista);
    return true;
}

void cierra_bloque(const Bloque &bloque) {
    UnmapViewOfFile(bloque.vista);
    CloseHandle(bloque.mapeo);
}

void escribe_depurador_sistema(const char *texto) { OutputDebugStringA(texto); }

namespace {

// One guarded call in progress; lives in cuenta_protegida's frame.
struct Guarda {
    void *salto[5];    // the __builtin_setjmp buffer, filled at guard entry
    Guarda *anterior;  // the thread's enclosing guard, or null
    bool fallo;        // set by the handler once it has redirected the thread
    DWORD codigo;      // and the code of the exception it redirected
};

INIT_ONCE preparado = INIT_ONCE_STATIC_INIT;
// The TLS slot holding each thread's innermost Guarda (null when none).
// Written once, before the handler is registered.
DWORD ranura = TLS_OUT_OF_INDEXES;

// What the handler leaves for others even inside a guard:
// - the exceptions that exist only to talk to a debugger (debugger output,
//   thread naming): the code that raises them always handles them itself,
//   so a count that writes a debugger message must not look like a fault;
// - the codes of GCC's C++ unwinder: a throw caught inside the count must
//   reach its catch, and one that leaves the count reaches the catch in
//   cuenta_protegida.
bool es_de_paso(DWORD codigo) {
    constexpr DWORD kNombraHilo = 0x406D1388;
    constexpr DWORD kGccLanza = 0x20474343;    // 'GCC' with type 0: throw
    constexpr DWORD kGccSigue = 0x21474343;    // type 1: resume unwinding
    constexpr DWORD kGccForzado = 0x22474343;  // type 2: forced unwind
    switch (codigo) {
    case DBG_PRINTEXCEPTION_C:
    case DBG_PRINTEXCEPTION_WIDE_C:
    case kNombraHilo:
    case kGccLanza:
    case kGccSigue:
    case kGccForzado:
        return true;
    default:
        return false;
    }
}

// Where a faulted thread resumes: straight back to the guard's entry. Needs
// no stack of its own beyond its home space.
[[noreturn]] __attribute__((noinline)) void aterriza(void **salto) { __builtin_longjmp(salto, 1); }

LONG CALLBACK manejador(EXCEPTION_POINTERS *excepcion) {
    // TlsGetValue clears the last error; the thread may be in the middle of
    // anything, so its last error is given back as it was.
    const DWORD ultimo_error = GetLastError();
    auto *guarda = static_cast<Guarda *>(TlsGetValue(ranura));
    SetLastError(ultimo_error);

    // Not inside a guarded call, or already sent back from one (a second
    // exception on the way back is not ours to hide): normal handling.
    if (guarda == nullptr || guarda->fallo || es_de_paso(excepcion->ExceptionRecord->ExceptionCode))
        return EXCEPTION_CONTINUE_SEARCH;
    guarda->fallo = true;
    guarda->codigo = excepcion->ExceptionRecord->ExceptionCode;

    // aterriza runs on the stack below the fault, leaving the 128 bytes just
    // below the faulting Rsp alone, 16-byte aligned, then 32 bytes of home
    // space and the slot of a return address, as if it had been called. That
    // memory is in use by the dispatcher right now (this handler runs there),
    // so nothing is written to it here; it is free once the thread resumes.
    constexpr DWORD64 kZonaRoja = 128;
    constexpr DWORD64 kLlamada = 32 + 8;
    constexpr DWORD kDireccion = 0x400;  // EFLAGS.DF: functions expect it clear
    CONTEXT *contexto = excepcion->ContextRecord;
    contexto->Rsp = ((contexto->Rsp - kZonaRoja) & ~DWORD64{15}) - kLlamada;
    contexto->Rip = reinterpret_cast<DWORD64>(&aterriza);
    contexto->Rcx = reinterpret_cast<DWORD64>(guarda->salto);
    contexto->EFlags &= ~kDireccion;
    return EXCEPTION_CONTINUE_EXECUTION;
}

BOOL CALLBACK prepara(PINIT_ONCE, PVOID, PVOID *) {
    // The handler is this module's code: pin the module so that it stays
    // loaded for as long as the handler is registered, the life of the
    // process.
    HMODULE modulo;
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                            reinterpret_cast<LPCSTR>(&ranura), &modulo))
        return FALSE;
    ranura = TlsAlloc();
    if (ranura == TLS_OUT_OF_INDEXES) return FALSE;
    if (AddVectoredExceptionHandler(1, manejador) == nullptr) {
        TlsFree(ranura);
        ranura = TLS_OUT_OF_INDEXES;
        return FALSE;
    }
    return TRUE;
}

// The guarded call proper. Not inlined, so that its frame, which the setjmp
// buffer refers to, is exactly the one live during the count call; the
// count call is not its last act, so it cannot become a tail call either.
__attribute__((noinline)) ULong llamada_guardada(Guarda *guarda, ULong (*cuenta)(const void *),
                                                 const void *contenedor) {
    ULong n;
    if (__builtin_setjmp(guarda->salto) == 0) {
        TlsSetValue(ranura, guarda);
        n = cuenta(contenedor);
    } else {
        n = VELDO_ULONG_MAX;  // back from aterriza: the count faulted
        // A stack overflow used up the stack's guard page; back up here, the
        // stack is free again and the guard page can be put back, so that a
        // later overflow on this thread is an exception again, not the end.
        if (guarda->codigo == EXCEPTION_STACK_OVERFLOW) _resetstkoflw();
    }
    TlsSetValue(ranura, guarda->anterior);
    return n;
}

}  // namespace

ULong cuenta_protegida(ULong (*cuenta)(const void *), const void *contenedor) {
    // Without its handler the call could not be guarded, and is not made.
    if (!InitOnceExecuteOnce(&preparado, prepara, nullptr, nullptr)) return VELDO_ULONG_MAX;
    Guarda guarda;
    guarda.anterior = static_cast<Guarda *>(TlsGetValue(ranura));
    guarda.fallo = false;
    guarda.codigo = 0;
    try {
        return llamada_guardada(&guarda, cuenta, contenedor);
    } catch (abi::__forced_unwind &) {
        TlsSetValue(ranura, guarda.anterior);
        throw;  // a thread being ended is not the count's exception
    } catch (...) {
        TlsSetValue(ranura, guarda.anterior);
        return VELDO_ULONG_MAX;
    }
}

}  // namespace plataforma_debugarr2
