/* SPDX-License-Identifier: MIT */
// Shared blocks of a test's own, named after its process, so that the real
// block, which other programs read, and other tests' are left alone.
#pragma once

#include <string>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

inline int id_del_proceso() {
#if defined(_WIN32)
    return static_cast<int>(GetCurrentProcessId());
#else
    return static_cast<int>(getpid());
#endif
}

// The block's name with the process's id after `prefijo`.
inline std::string nombre_de_bloque_propio(const std::string &prefijo) {
    return prefijo + std::to_string(id_del_proceso());
}

inline void borra_bloque(const std::string &nombre) {
#if defined(_WIN32)
    (void)nombre;  // a mapping goes with its last handle
#else
    shm_unlink(("/" + nombre).c_str());
#endif
}
