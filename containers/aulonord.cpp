// SPDX-License-Identifier: MIT
#include "aulonord.h"

#include "arrays_de.h"
#include "arrcomun.h"
#include "vecbase.h"
#include "vecbase_vista.h"
#include "verifica.h"

struct aulonord_t {
    arr_ulong_t *valores;  // strictly ascending; owned
    ULong valor_referencia;
};

namespace {

constexpr const char *kFuente = "aulonord (VELDO.DLL)";

// The handle check of every operation but destruction, reported at the
// operation's line.
bool valido(const aulonord_t *aulonord, Donde donde = AQUI) {
    return VERIFICA_NO_NULO_EN(aulonord, donde) && VERIFICA_NO_NULO_EN(aulonord->valores, donde);
}

arrcomun::SecuenciaULong valores_con_clave(const aulonord_t *aulonord, ULong valor) {
    return {aulonord->valores, valor};
}

// The existence test with every check, out of line: the exported call runs
// the search's fast path itself over a set whose handle checks hold, and
// comes here for any other set and for a search that the fast path leaves
// to the checking one.
[[gnu::noinline]] booleano_t existe_verificando(const aulonord_t *aulonord, ULong valor) {
    if (!valido(aulonord)) return FALSO;
    booleano_t encontrado = FALSO;
    arrcomun::busca(valores_con_clave(aulonord, valor), FALSO, &encontrado);
    return encontrado;
}

}  // namespace

aulonord_t *aulonord_crea(ULong valor_referencia) {
    arr_ulong_t *valores = arr_CreaULong(0);
    auto *aulonord = reserva_registro<aulonord_t>();
    aulonord->valores = toma_no_nulo(&valores);
    aulonord->valor_referencia = valor_referencia;
    // The result is ignored: a failed check is reported here, but the record is returned all the
    // same.
    valido(aulonord);
    return aulonord;
}

void aulonord_destruye(aulonord_t **aulonord) {
    // Leaves valores unchecked, so a record without its array still gets past this line. The array
    // goes before the record, which holds the only pointer to it.
    if (!VERIFICA_NO_NULO(aulonord) || !VERIFICA_NO_NULO(*aulonord)) return;
    arr_DestruyeULong(&(*aulonord)->valores);
    libera_registro(aulonord);
}

void aulonord_inserta_valor(aulonord_t *aulonord, ULong valor) {
    if (!valido(aulonord) || !VERIFICA_CABE_UNO_MAS(aulonord->valores->num)) return;
    const ULong posicion = arrcomun::posicion_insercion(valores_con_clave(aulonord, valor));
    // In place while the array has room; vecbase grows it when it is full.
    if (!vecbase::inserta_con_sitio(aulonord->valores, posicion, valor))
        arr_InsertarULong(aulonord->valores, posicion, valor);
}

booleano_t aulonord_existe_valor(const aulonord_t *aulonord, ULong valor) {
    // valido's checks, without its reports.
    if (aulonord != nullptr && aulonord->valores != nullptr) {
        const arrcomun::Rapida r = arrcomun::busca_sin_verificar(valores_con_clave(aulonord, valor), FALSO);
        if (r.limpia) return r.encontrado;
    }
    return existe_verificando(aulonord, valor);
}

void aulonord_elimina_valor(aulonord_t *aulonord, ULong valor) {
    if (!valido(aulonord)) return;
    booleano_t existe_valor = FALSO;
    const ULong posicion = arrcomun::busca(valores_con_clave(aulonord, valor), FALSO, &existe_valor);
    // Removing an absent value counts as a failed check, and the array stays as it was.
    if (VERIFICA(existe_valor == CIERTO)) arr_BorrarULong(aulonord->valores, posicion);
}

void aulonord_eliminar_valores(aulonord_t *aulonord) {
    if (valido(aulonord)) arr_ReduceTamanyoULong(aulonord->valores, 0);
}

ULong aulonord_get_valor(const aulonord_t *aulonord, ULong posicion) {
    // A 0 may be a stored value or the answer to a bad handle.
    return valido(aulonord) ? arr_GetULong(aulonord->valores, posicion) : 0;
}

ULong aulonord_num_valores(const aulonord_t *aulonord) {
    return valido(aulonord) ? arr_NumElemsULong(aulonord->valores) : 0;
}

ULong aulonord_valor_referencia(const aulonord_t *aulonord) {
    return valido(aulonord) ? aulonord->valor_referencia : 0;
}

void aulonord_cambia_valor_referencia(aulonord_t *aulonord, ULong valor_referencia) {
    if (valido(aulonord)) aulonord->valor_referencia = valor_referencia;
}

arr_ulong_t *arrays_de::valores(aulonord_t *aulonord) { return aulonord->valores; }
