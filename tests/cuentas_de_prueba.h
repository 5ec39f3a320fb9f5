/* SPDX-License-Identifier: MIT */
// Count functions for the tests of the guard around a count call, on every
// platform: each records how far it got, so that a test can tell that a
// faulting count was abandoned at the fault.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "plataforma_debugarr2.h"

namespace cuentas_de_prueba {

using plataforma_debugarr2::cuenta_protegida;

// Set just before and just after the point where a count faults; atomic,
// since several threads count at once.
inline std::atomic<int> antes_del_fallo;
inline std::atomic<int> tras_el_fallo;

inline ULong lee_palabra(const void *c) {
    antes_del_fallo = 1;
    const ULong n = *static_cast<const volatile ULong *>(c);
    tras_el_fallo = 1;
    return n;
}

inline ULong escribe_palabra(const void *c) {
    antes_del_fallo = 1;
    *static_cast<volatile ULong *>(const_cast<void *>(c)) = 1;
    tras_el_fallo = 1;
    return 1;
}

inline ULong lanza_excepcion_cxx(const void *) {
    antes_del_fallo = 1;
    throw std::string("fuera de la cuenta");
}

inline ULong devuelve_su_palabra(const void *c) { return *static_cast<const ULong *>(c); }

// Where the nested counts below fault.
inline const void *pagina_anidada;

// Level k guards level k - 1 and adds one to what it gives (0 if it
// faulted); level 0 faults.
inline ULong nivel(const void *c) {
    const auto k = reinterpret_cast<std::uintptr_t>(c);
    if (k == 0) return lee_palabra(pagina_anidada);
    const ULong interior = cuenta_protegida(nivel, reinterpret_cast<const void *>(k - 1));
    return (interior == VELDO_ULONG_MAX ? 0 : interior) + 1;
}

// Eight threads guarding at once, each faulting on `sin_acceso` a thousand
// times between counts that succeed: how many results were wrong.
inline int errores_de_hilos_fallando_a_la_vez(const void *sin_acceso) {
    std::atomic<int> errores{0};
    std::vector<std::thread> hilos;
    for (ULong h = 0; h < 8; ++h)
        hilos.emplace_back([&, h] {
            for (ULong i = 0; i < 1000; ++i) {
                if (cuenta_protegida(lee_palabra, sin_acceso) != VELDO_ULONG_MAX) ++errores;
                ULong n = h * 1000 + i;
                if (cuenta_protegida(devuelve_su_palabra, &n) != h * 1000 + i) ++errores;
            }
        });
    for (std::thread &hilo : hilos) hilo.join();
    return errores;
}

}  // namespace cuentas_de_prueba
