// SPDX-License-Identifier: MIT
// The platform layer's view of the current thread's stack: which exported
// function of the two libraries the program called. Only the report path
// comes here.
#include "plataforma.h"

#include <cstdint>
#include <cstring>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#include <link.h>
#include <unwind.h>
#endif

namespace plataforma {
namespace {

// Enough for a report made under a host's handler of some depth; a deeper
// stack is searched no further and then names nothing.
constexpr int kMaxMarcos = 128;

struct Pila {
    const void *pcs[kMaxMarcos];
    int n = 0;
};

#if defined(_WIN32)

void captura(Pila &pila) {
    pila.n = RtlCaptureStackBackTrace(0, kMaxMarcos, const_cast<void **>(pila.pcs), nullptr);
}

HMODULE modulo_de(const void *direccion) {
    HMODULE modulo = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<LPCWSTR>(direccion), &modulo);
    return modulo;
}

bool es_nuestro(const void *pc) {
    const HMODULE modulo = modulo_de(pc);
    return modulo != nullptr &&
           (modulo == modulo_de(reinterpret_cast<const void *>(&funcion_exportada_llamada)) ||
            modulo == GetModuleHandleW(L"veldo.dll"));
}

// The export whose entry is the start of the function holding the address,
// by the module's unwind table and its export directory.
const char *exportada_en(const void *direccion) {
    DWORD64 base = 0;
    const PRUNTIME_FUNCTION funcion =
        RtlLookupFunctionEntry(reinterpret_cast<DWORD64>(direccion), &base, nullptr);
    if (funcion == nullptr || base == 0) return nullptr;
    const auto *imagen = reinterpret_cast<const unsigned char *>(base);
    const auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(imagen);
    const auto *nt = reinterpret_cast<const IMAGE_NT_HEADERS64 *>(imagen + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY &dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    if (dir.VirtualAddress == 0) return nullptr;
    const auto *exp = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY *>(imagen + dir.VirtualAddress);
    const auto *funciones = reinterpret_cast<const DWORD *>(imagen + exp->AddressOfFunctions);
    const auto *nombres = reinterpret_cast<const DWORD *>(imagen + exp->AddressOfNames);
    const auto *ordinales = reinterpret_cast<const WORD *>(imagen + exp->AddressOfNameOrdinals);
    // Names are sorted: of two names of one entry, the shorter comes first.
    for (DWORD i = 0; i < exp->NumberOfNames; ++i)
        if (ordinales[i] < exp->NumberOfFunctions && funciones[ordinales[i]] == funcion->BeginAddress)
            return reinterpret_cast<const char *>(imagen + nombres[i]);
    return nullptr;
}

#else

_Unwind_Reason_Code anota(_Unwind_Context *contexto, void *destino) {
    auto &pila = *static_cast<Pila *>(destino);
    if (pila.n == kMaxMarcos) return _URC_END_OF_STACK;
    // The unwinder gives the frame's address as an integer.
    pila.pcs[pila.n++] = reinterpret_cast<const void *>(_Unwind_GetIP(contexto));  // NOLINT(performance-no-int-to-ptr)
    return _URC_NO_REASON;
}

void captura(Pila &pila) { _Unwind_Backtrace(anota, &pila); }

// libvorntools itself, or a library whose file is libveldo.so*.
bool es_nuestro(const void *pc) {
    Dl_info info;
    if (dladdr(pc, &info) == 0 || info.dli_fname == nullptr) return false;
    Dl_info propio;
    if (dladdr(reinterpret_cast<const void *>(&funcion_exportada_llamada), &propio) != 0 &&
        info.dli_fbase == propio.dli_fbase)
        return true;
    const char *barra = std::strrchr(info.dli_fname, '/');
    const char *fichero = barra != nullptr ? barra + 1 : info.dli_fname;
    return std::strncmp(fichero, "libveldo.so", 11) == 0;
}

// The exported function whose extent holds the address: the dynamic symbol
// table holds nothing else of the two libraries.
const char *exportada_en(const void *direccion) {
    Dl_info info;
    void *entrada = nullptr;
    if (dladdr1(direccion, &info, &entrada, RTLD_DL_SYMENT) == 0 ||
        entrada == nullptr || info.dli_sname == nullptr)
        return nullptr;
    const auto *simbolo = static_cast<const ElfW(Sym) *>(entrada);
    if (ELF64_ST_TYPE(simbolo->st_info) != STT_FUNC) return nullptr;
    const auto desde = reinterpret_cast<std::uintptr_t>(info.dli_saddr);
    const auto aqui = reinterpret_cast<std::uintptr_t>(direccion);
    return aqui >= desde && aqui - desde < simbolo->st_size ? info.dli_sname : nullptr;
}

#endif

}  // namespace

const char *funcion_exportada_llamada(const void *marca) {
    Pila pila;
    captura(pila);
    int i = 0;
    while (i < pila.n && pila.pcs[i] != marca) ++i;
    if (i == pila.n || !es_nuestro(pila.pcs[i])) return nullptr;
    while (i + 1 < pila.n && es_nuestro(pila.pcs[i + 1])) ++i;
    if (i + 1 == kMaxMarcos) return nullptr;  // the stack may go on inside them
    // A return address: the call that made it lies just before it.
    return exportada_en(static_cast<const char *>(pila.pcs[i]) - 1);
}

}  // namespace plataforma
