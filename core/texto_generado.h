// What the source-text generators check before they write: the caller's
// text sink, and the function name that the text is built from. The
// generators put the name into the text as it stands, so it must be a C
// identifier: anything else could end a declaration early or smuggle code
// into the text. Each check reports under the calling module's source tag.
#pragma once

#include "verifica.h"
#include "vtipos.h"

namespace texto_generado {

inline bool es_inicial(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

// Whether nombre is a C identifier (of the basic character set); a null
// name is not.
inline bool es_identificador_c(const char *nombre) {
    if (nombre == nullptr || !es_inicial(*nombre)) return false;
    for (const char *c = nombre + 1; *c != '\0'; ++c)
        if (!es_inicial(*c) && !(*c >= '0' && *c <= '9')) return false;
    return true;
}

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

// The check of a generator's name, reported as the text that names it.
#define VERIFICA_IDENTIFICADOR_EN(nombre, donde) \
    VERIFICA_TEXTO_EN(::texto_generado::es_identificador_c(nombre), "es_identificador_c(nombre)", donde)

// The check of both writers, under the module's source tag.
#define VERIFICA_ESCRITORES_EN(linea, sin_salto, donde) \
    ::texto_generado::escritores_dados((linea), (sin_salto), kFuente, (donde))
