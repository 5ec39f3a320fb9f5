/* SPDX-License-Identifier: MIT */
// What the library's own tests need of the publishers beyond the exported
// interface. Nothing here is exported.
#pragma once

// Closes the block this process has cached and clears the cache, so that
// the next publication opens the block again, as the first one of a process
// does.
void debugarr2_olvida_bloque();
