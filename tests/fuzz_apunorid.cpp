// SPDX-License-Identifier: MIT
// Coverage-guided fuzzing of the id-keyed pointer array read from outside
// input: the container is read from the fuzz input, whatever it holds, and
// a sequence of operations, driven by the rest of the input, then runs on
// it. The container must stay memory-safe and leak nothing; the address
// sanitizer watches every element it lends, copies and frees.
//
// Input: a flags byte, then the stream, then the operations. Numbers are
// one byte below 0xFC, or 0xFC and four bytes little-endian; an element is
// one byte; an id list is its count, then the ids; the list count
// 0xFFFFFFFF stands for a reader that gives no list. Past the end every
// read gives 0 and the element reader gives no element.
//
// Flags: 1, no copy callback; 2, no list reader; 4, an element byte 0 is
// an element that does not come, so that a stream can hold long runs of
// them before its end; 8, the copy callback gives no copy of an odd
// element.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "apunorid.h"
#include "vecbase.h"
#include "voassert.h"

namespace {

void silencio(const char *, const char *, ULong, const char *, void *) {}

struct Elem {
    uint8_t v;
};

void *copia(const void *e) { return new Elem{static_cast<const Elem *>(e)->v}; }
void *copia_pares(const void *e) { return static_cast<const Elem *>(e)->v % 2 == 0 ? copia(e) : nullptr; }
void destruye(void **e) {
    delete static_cast<Elem *>(*e);
    *e = nullptr;
}
booleano_t iguales(const void *a, const void *b) {
    return static_cast<const Elem *>(a)->v == static_cast<const Elem *>(b)->v ? CIERTO : FALSO;
}

// A stream over bytes: the fuzz input, or a buffer written by the library.
struct Flujo {
    const uint8_t *datos;
    size_t tamanyo;
    size_t pos = 0;
    bool cero_sin_elemento = false;

    bool queda() const { return pos < tamanyo; }
    uint8_t byte() { return queda() ? datos[pos++] : 0; }
    ULong numero() {
        const uint8_t b = byte();
        if (b < 0xFC) return b;
        ULong v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<ULong>(byte()) << (8 * i);
        return v;
    }
};

Flujo &de(void *f) { return *static_cast<Flujo *>(f); }

uint8_t lee_uchar(void *f) { return de(f).byte(); }
ULong lee_ulong(void *f) { return de(f).numero(); }
void *lee(void *f) {
    if (!de(f).queda()) return nullptr;
    const uint8_t v = de(f).byte();
    return v == 0 && de(f).cero_sin_elemento ? nullptr : new Elem{v};
}
arr_ulong_t *lee_arr_ulong(void *f) {
    const ULong n = de(f).numero();
    if (n == 0xFFFFFFFFu) return nullptr;
    arr_ulong_t *arr = arr_CreaULong(0);
    for (ULong i = 0; i < n && de(f).queda(); ++i) arr_AppendULong(arr, de(f).numero());
    return arr;
}

using Bytes = std::vector<uint8_t>;
Bytes &sal(void *f) { return *static_cast<Bytes *>(f); }

void graba_uchar(uint8_t v, void *f) { sal(f).push_back(v); }
void graba_ulong(ULong v, void *f) {
    if (v < 0xFC) return sal(f).push_back(static_cast<uint8_t>(v));
    sal(f).push_back(0xFC);
    for (int i = 0; i < 4; ++i) sal(f).push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void graba(const void *e, void *f) { sal(f).push_back(static_cast<const Elem *>(e)->v); }
void graba_arr_ulong(const arr_ulong_t *arr, void *f) {
    graba_ulong(arr_NumElemsULong(arr), f);
    for (ULong i = 0; i < arr_NumElemsULong(arr); ++i) graba_ulong(arr_GetULong(arr, i), f);
}

// Reads an element that the container lends, so that the sanitizer sees
// any element that is not alive.
volatile uint8_t sumidero;
void toca(const void *e) {
    if (e != nullptr) sumidero = static_cast<const Elem *>(e)->v;
}

apunorid_t *lee_de(Flujo &f, bool sin_lista, apunorid_fnc_copia fnc_copia) {
    return apunorid_nousar_lee(&f, lee, lee_uchar, lee_ulong, sin_lista ? nullptr : lee_arr_ulong, fnc_copia, destruye);
}

// Writes the container and reads it back; the copy is then compared.
void ida_y_vuelta(const apunorid_t *a) {
    Bytes escrito;
    apunorid_nousar_graba(a, &escrito, graba, graba_uchar, graba_ulong, graba_arr_ulong);
    Flujo f{escrito.data(), escrito.size()};
    apunorid_t *b = lee_de(f, false, copia);
    apunorid_nousar_iguales(a, b, iguales);
    apunorid_no_usar_destruye(&b);
}

void opera(apunorid_t *a, Flujo &ops) {
    const uint8_t op = ops.byte();
    const ULong x = ops.numero();
    ULong pos = 0;
    switch (op % 16) {
    case 0:
        apunorid_no_usar_append_original(a, new Elem{static_cast<uint8_t>(x)}, &pos);
        break;
    case 1:
        apunorid_no_usar_append_generado(a, new Elem{static_cast<uint8_t>(x)}, x);
        break;
    case 2:
        apunorid_no_usar_borra_id(a, x);
        break;
    case 3:
        toca(apunorid_no_usar_get_id(a, x));
        break;
    case 4: {
        void *c = apunorid_no_usar_get_copia_id(a, x);
        toca(c);
        if (c != nullptr) destruye(&c);
        break;
    }
    case 5:
        toca(apunorid_no_usar_get_pos(a, x));
        break;
    case 6:
        apunorid_no_usar_id(a, x);
        break;
    case 7:
        apunorid_no_usar_posicion(a, x);
        break;
    case 8:
        apunorid_nousar_existe_id(a, x, (x & 1) != 0 ? &pos : nullptr);
        break;
    case 9:
        apunorid_no_usar_mueve_posicion(a, x, ops.numero());
        break;
    case 10:
        apunorid_no_usar_numelems(a);
        break;
    case 11:
        if (x % 8 == 0) apunorid_no_usar_vacia(a);
        break;
    case 12: {
        apunorid_t *c = apunorid_no_usar_copia(a);
        if (c == nullptr) break;
        apunorid_nousar_iguales(a, c, iguales);
        apunorid_no_usar_mueve_posicion(c, 0, x);
        apunorid_nousar_iguales(c, a, (x & 1) != 0 ? iguales : nullptr);
        apunorid_no_usar_destruye(&c);
        break;
    }
    case 13:
        ida_y_vuelta(a);
        break;
    case 14:
        apunorid_no_usar_append_original(a, nullptr, nullptr);
        apunorid_no_usar_append_generado(a, nullptr, x);
        break;
    default:
        apunorid_nousar_iguales(a, a, iguales);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tamanyo) {
    voassert_instala_manejador(silencio, nullptr);
    Flujo f{datos, tamanyo};
    const uint8_t banderas = f.byte();
    f.cero_sin_elemento = (banderas & 4) != 0;
    const apunorid_fnc_copia fnc_copia = (banderas & 1) != 0 ? nullptr : (banderas & 8) != 0 ? copia_pares : copia;
    apunorid_t *a = lee_de(f, (banderas & 2) != 0, fnc_copia);
    for (int i = 0; i < 400 && f.queda(); ++i) opera(a, f);
    apunorid_no_usar_destruye(&a);
    if (a != nullptr) std::abort();
    voassert_instala_manejador(nullptr, nullptr);
    return 0;
}
