/* SPDX-License-Identifier: MIT */
// The hints of the default report handler: for each report text that a
// caller can cause, what the caller did and what to do instead.
#pragma once

namespace voassert_pistas {

// The hint for a failed check's expression text; null when there is none
// (a text that only a broken library could report, or a host's own).
const char *pista(const char *expresion);

}  // namespace voassert_pistas
