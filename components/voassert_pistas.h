/* SPDX-License-Identifier: MIT */
// The hints of the default report handler: for each report text that a
// caller can cause, what the caller did and what to do instead.
#pragma once

#include <string>

namespace voassert_pistas {

// The hint for a failed check's expression text, naming the calls of the
// family whose exported function `funcion` made the report (null when it is
// not known); empty when there is none (a text that only a broken library
// could report, or a host's own).
std::string pista(const char *expresion, const char *funcion);

}  // namespace voassert_pistas
