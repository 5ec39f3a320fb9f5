// SPDX-License-Identifier: MIT
// The DLL's entry point. Loading the library runs nothing of its own: the
// entry point only succeeds, and turns off the thread attach and detach
// notifications, which the library has no use for.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE modulo, DWORD motivo, LPVOID) {
    if (motivo == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(modulo);
    return TRUE;
}
