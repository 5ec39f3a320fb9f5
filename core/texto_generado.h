/* SPDX-License-Identifier: MIT */
// What the source-text generators check before they write: the caller's
// text sink. The function name that the text is built from is the calling
// program's own and goes into the text unchanged; only a null one is
// refused, by each generator. Each check reports under the calling
// module's source tag.
#pragma once

#include "verifica.h"
#include "vtipos.h"

namespace texto_generado {

// Whether both writers of the text sink are given; each missing one is
// reported, the line writer first.
inline bool escritores_dados(vtipos_fnc_escr_string fncptr_ctxt_escr_string,
                             vtipos_fnc_escr_string_sin_salto_de_linea fncptr_ctxt_escr_string_sin_salto_de_linea,
                             const char *fuente, Donde donde) {
    const bool con_linea = verifica_informando(fncptr_ctxt_escr_string != nullptr,
                                               "(fncptr_ctxt_escr_string) != NULL", fuente, donde.line());
    const bool con_sin_salto =
        verifica_informando(fncptr_ctxt_escr_string_sin_salto_de_linea != nullptr,
                            "(fncptr_ctxt_escr_string_sin_salto_de_linea) != NULL", fuente, donde.line());
    return con_linea && con_sin_salto;
}

}  // namespace texto_generado

// The check of both writers, under the module's source tag.
#define VERIFICA_ESCRITORES_EN(linea, sin_salto, donde) \
    ::texto_generado::escritores_dados((linea), (sin_salto), kFuente, (donde))
