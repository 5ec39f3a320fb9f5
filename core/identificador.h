// Names that generated C source text is built from. The generators put the
// caller's function name into the text as it stands, so it must be a C
// identifier: anything else could end a declaration early or smuggle code
// into the text.
#pragma once

namespace identificador {

inline bool es_inicial(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

// Whether nombre is a C identifier (of the basic character set); a null
// name is not.
inline bool es_identificador_c(const char *nombre) {
    if (nombre == nullptr || !es_inicial(*nombre)) return false;
    for (const char *c = nombre + 1; *c != '\0'; ++c)
        if (!es_inicial(*c) && !(*c >= '0' && *c <= '9')) return false;
    return true;
}

}  // namespace identificador

// The check of a generator's name, reported as the text that names it.
#define VERIFICA_IDENTIFICADOR_EN(nombre, donde) \
    VERIFICA_TEXTO_EN(::identificador::es_identificador_c(nombre), "es_identificador_c(nombre)", donde)
