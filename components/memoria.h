/* SPDX-License-Identifier: MIT */
// Raw memory for the components. Allocation never fails: running out of
// memory ends the process with a message, so no caller tests for null.
#pragma once

#include <cstddef>

namespace memoria {

void *reserva(std::size_t bytes);
void *rereserva(void *bloque, std::size_t bytes);
void libera(void *bloque);

}  // namespace memoria
