// SPDX-License-Identifier: MIT
#include "complemento.h"

#include "veldo.hpp"

namespace complemento {

// Raises, catches and collects the layer's reports inside this module.
void lee_fuera_de_rango() {
    const veldo::u32_set s{1};
    (void)s[5];
}

int reportes_lanzados_aqui() {
    try {
        lee_fuera_de_rango();
    } catch (const veldo::precondition_error &e) {
        return static_cast<int>(e.reports().size());
    }
    return -1;
}

std::size_t capturados_durante(void (*f)()) {
    // Constructed before f runs and alive until the count is taken, so its scope spans the whole
    // call.
    const veldo::report_capture captura;
    f();
    return captura.reports().size();
}

}  // namespace complemento
