// SPDX-License-Identifier: MIT
// Coverage-guided fuzzing of the numeric families' readers, then of
// operations on the container read. The input is a stream first: the
// family (first byte), the version byte, then the ids and the values, each
// list as its count and its elements. A count is a byte below 0xFE, or
// 0xFE and two bytes little-endian, so that the lists can be long and of
// lengths that do not match; 0xFF: the reader gives no array. A short list
// runs out with the input. The rest of the input is operations,
// five bytes each, checked against std::map when the stream held ascending
// unique ids with one value each; otherwise they must only be safe.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "adouorid.h"
#include "auloorid.h"
#include "bits_double.h"
#include "orid_familias.h"
#include "vecbase.h"
#include "voassert.h"

namespace {

void silencio(const char *, const char *, ULong, const char *, void *) {}

void falla_si(bool condicion) {
    if (condicion) std::abort();
}

struct Entrada {
    const uint8_t *datos;
    size_t tamanyo;
    size_t pos = 0;

    bool queda(size_t n) const { return tamanyo - pos >= n; }
    uint64_t lee(size_t n) {
        uint64_t v = 0;
        for (size_t i = 0; i < n && pos < tamanyo; ++i) v |= uint64_t{datos[pos++]} << (8 * i);
        return v;
    }
};
Entrada &entrada(void *flujo) { return *static_cast<Entrada *>(flujo); }

uint8_t lee_uchar(void *flujo) { return static_cast<uint8_t>(entrada(flujo).lee(1)); }

constexpr ULong kSinArray = 0xFF;
constexpr ULong kCuentaLarga = 0xFE;

// A list's count; VELDO_ULONG_MAX when the reader gives no array.
ULong lee_cuenta(Entrada &e) {
    const auto n = static_cast<ULong>(e.lee(1));
    if (n == kSinArray) return VELDO_ULONG_MAX;
    return n == kCuentaLarga ? static_cast<ULong>(e.lee(2)) : n;
}

// A list: its count, then as many elements of `bytes` bytes as the input holds.
template <class Arr, class Pon>
Arr *lee_lista(void *flujo, Arr *(*crea)(ULong), size_t bytes, Pon pon) {
    Entrada &e = entrada(flujo);
    const ULong n = lee_cuenta(e);
    if (n == VELDO_ULONG_MAX) return nullptr;
    Arr *arr = crea(0);
    for (ULong i = 0; i < n && e.queda(bytes); ++i) pon(arr, i, e.lee(bytes));
    return arr;
}
arr_ulong *lee_arr_ulong(void *flujo) {
    return lee_lista(flujo, arr_CreaULong, 4, [](arr_ulong_t *a, ULong i, uint64_t v) {
        arr_InsertarULong(a, i, static_cast<ULong>(v));
    });
}
arr_double *lee_arr_double(void *flujo) {
    return lee_lista(flujo, arr_CreaDouble, 8, [](arr_double_t *a, ULong i, uint64_t v) {
        arr_InsertarDouble(a, i, de_bits(v));
    });
}

// A round trip through memory, for the operation that writes and reads back.
struct Memoria {
    std::vector<uint8_t> bytes;
};
void graba_uchar(uint8_t v, void *m) { static_cast<Memoria *>(m)->bytes.push_back(v); }
template <class Arr>
void graba_lista(void *m, ULong n, const Arr *arr, size_t bytes, uint64_t (*bits)(const Arr *, ULong)) {
    auto &b = static_cast<Memoria *>(m)->bytes;
    // (longer lists are cut to what a count holds)
    if (n > 0xFFFF) n = 0xFFFF;
    if (n < kCuentaLarga) {
        b.push_back(static_cast<uint8_t>(n));
    } else {
        b.insert(b.end(), {static_cast<uint8_t>(kCuentaLarga), static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8)});
    }
    for (ULong i = 0; i < n; ++i)
        for (size_t k = 0; k < bytes; ++k) b.push_back(static_cast<uint8_t>(bits(arr, i) >> (8 * k)));
}
void graba_arr_ulong(const arr_ulong *a, void *m) {
    graba_lista(m, arr_NumElemsULong(a), a, 4, +[](const arr_ulong *h, ULong i) -> uint64_t { return arr_GetULong(h, i); });
}
void graba_arr_double(const arr_double *a, void *m) {
    graba_lista(m, arr_NumElemsDouble(a), a, 8, +[](const arr_double *h, ULong i) -> uint64_t {
        return bits_de(arr_GetDouble(h, i));
    });
}

void linea(const char *texto, void *s) { *static_cast<std::string *>(s) += std::string(texto) + "\n"; }
void sin_salto(const char *texto, void *s) { *static_cast<std::string *>(s) += texto; }

// An unsigned value is its own pattern; beside the double form.
using ::bits_de;
uint64_t bits_de(ULong v) { return v; }

struct ULongs {
    using H = auloorid_t;
    using V = ULong;
    static H *lee(Entrada *e) { return auloorid_lee(e, lee_uchar, lee_arr_ulong); }
    static void graba(const H *h, Memoria *m) { auloorid_graba(h, m, graba_uchar, graba_arr_ulong); }
    static V valor(uint32_t v) { return v; }
    ORID_OPERACIONES(auloorid)
};

struct Doubles {
    using H = adouorid_t;
    using V = double;
    static H *lee(Entrada *e) { return adouorid_lee(e, lee_uchar, lee_arr_ulong, lee_arr_double); }
    static void graba(const H *h, Memoria *m) { adouorid_graba(h, m, graba_uchar, graba_arr_ulong, graba_arr_double); }
    static V valor(uint32_t v) { return static_cast<double>(static_cast<int32_t>(v)) / 64.0; }
    ORID_OPERACIONES(adouorid)
};

// The model of what was read, when it is a sound container.
template <class F>
std::optional<std::map<ULong, uint64_t>> modelo_de(const typename F::H *h) {
    std::map<ULong, uint64_t> m;
    const ULong n = F::numelems(h);
    for (ULong i = 0; i < n; ++i) {
        if (i > 0 && F::id(h, i) <= F::id(h, i - 1)) return std::nullopt;
        m[F::id(h, i)] = bits_de(F::get_pos(h, i));
    }
    return m;
}

template <class F>
void prueba(Entrada &e) {
    typename F::H *h = F::lee(&e);
    // Lists of different lengths make no sound container: the count of the
    // values follows the ids in the stream written back.
    Memoria escrito;
    F::graba(h, &escrito);
    auto modelo = modelo_de<F>(h);
    const size_t n = F::numelems(h);
    Entrada leido{escrito.bytes.data(), escrito.bytes.size(), 1};
    const ULong num_ids = lee_cuenta(leido);
    leido.pos += 4 * size_t{num_ids};
    const bool sano = modelo.has_value() && num_ids == n && leido.queda(1) && lee_cuenta(leido) == n;
    while (e.queda(5)) {
        const uint8_t op = static_cast<uint8_t>(e.lee(1));
        auto v = static_cast<uint32_t>(e.lee(4));
        if ((op & 0x80) == 0) v &= 0x3F;  // mostly small ids, so that operations meet
        const auto it = sano ? modelo->find(v) : std::map<ULong, uint64_t>::iterator{};
        const bool esta = sano && it != modelo->end();
        switch (op & 0x07) {
        case 0:
        case 1:
            if (sano && esta) break;
            F::inserta(h, v, F::valor(v * 3));
            if (sano) (*modelo)[v] = bits_de(F::valor(v * 3));
            break;
        case 2:
            F::borra_id(h, v);
            if (esta) modelo->erase(it);
            break;
        case 3: {
            const bool existe = F::existe(h, v);
            falla_si(sano && existe != esta);
            const auto valor = F::get_id(h, v);
            falla_si(esta && bits_de(valor) != it->second);
            const ULong pos = F::posicion(h, v);
            falla_si(esta && pos != static_cast<ULong>(std::distance(modelo->begin(), it)));
            falla_si(sano && !esta && pos != VELDO_ULONG_MAX);
            break;
        }
        case 4: {
            const ULong pos = v % (F::numelems(h) + 1);
            F::get_pos(h, pos);
            F::id(h, pos);
            break;
        }
        case 5: {
            // Written and read back, the container is equal to itself.
            Memoria m;
            F::graba(h, &m);
            Entrada otra{m.bytes.data(), m.bytes.size()};
            typename F::H *leido = F::lee(&otra);
            // (the memory stream's counts stop at 0xFFFF)
            falla_si(sano && F::numelems(h) <= 0xFFFF && F::iguales(h, leido) != CIERTO);
            typename F::H *copia = F::copia(h);
            falla_si(sano && F::iguales(h, copia) != CIERTO);
            F::destruye(&leido);
            F::destruye(&copia);
            break;
        }
        case 6: {
            std::string texto;
            F::escribe_c(h, &texto, "tabla", static_cast<booleano_t>(v & 1), linea, sin_salto);
            falla_si(texto.find("crea_generado(tabla_ids, tabla_valores);") == std::string::npos);
            break;
        }
        default:
            if (v % 8 == 0) {
                F::vacia(h);
                if (sano) modelo->clear();
            }
        }
        falla_si(sano && F::numelems(h) != modelo->size());
    }
    if (sano) {
        ULong pos = 0;
        for (const auto &[clave, bits] : *modelo) {
            falla_si(F::id(h, pos) != clave || bits_de(F::get_pos(h, pos)) != bits);
            ++pos;
        }
    }
    F::destruye(&h);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tamanyo) {
    if (tamanyo == 0) return 0;
    voassert_instala_manejador(silencio, nullptr);
    Entrada e{datos, tamanyo, 1};
    if ((datos[0] & 1) == 0)
        prueba<ULongs>(e);
    else
        prueba<Doubles>(e);
    voassert_instala_manejador(nullptr, nullptr);
    return 0;
}
