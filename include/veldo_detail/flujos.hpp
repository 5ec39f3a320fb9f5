// SPDX-License-Identifier: MIT
// The layer's stream encoding, and the stream callbacks it hands to the
// families' save and read calls.
// Part of veldo.hpp, which includes it: include that header, not this one.
#ifndef VELDO_DETAIL_FLUJOS_HPP
#define VELDO_DETAIL_FLUJOS_HPP

#include <vecbase.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace veldo {

/** Thrown by the save and load members when the stream fails or holds
 *  what the loading class cannot take; the container is left as it was. */
class stream_error : public std::runtime_error {
public:
    /** An error with the given text. */
    explicit stream_error(const std::string &what) : std::runtime_error("veldo: " + what) {}
};

/** @cond VELDO_DETAIL */
namespace detail {

// The stream functions are templates over the stream type, so that only
// the code that saves or loads needs <istream> / <ostream> (a caller with a
// stream has them): the rest of the layer sees <iosfwd> alone.

// The layer's stream encoding: bytes as they are; 32-bit numbers and
// doubles' bit patterns little-endian; an array as its count, then its
// values.
template <class O>
void escribe_u8(O &o, uint8_t v) { o.put(static_cast<char>(v)); }
template <class O>
void escribe_u32(O &o, uint32_t v) {
    char b[4];
    for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((v >> (8 * i)) & 0xFFu);
    o.write(b, 4);
}
template <class O>
void escribe_u64(O &o, uint64_t v) {
    escribe_u32(o, static_cast<uint32_t>(v));
    escribe_u32(o, static_cast<uint32_t>(v >> 32));
}
template <class I>
uint8_t lee_u8(I &i) {
    const int c = i.get();
    if (c == std::char_traits<char>::eof()) throw stream_error("stream ended early");
    return static_cast<uint8_t>(c);
}
template <class I>
uint32_t lee_u32(I &i) {
    unsigned char b[4];
    if (!i.read(reinterpret_cast<char *>(b), 4)) throw stream_error("stream ended early");
    return uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
}
template <class I>
uint64_t lee_u64(I &i) {
    const uint64_t bajo = lee_u32(i);
    return bajo | uint64_t{lee_u32(i)} << 32;
}
inline double de_bits(uint64_t b) {
    double d;
    std::memcpy(&d, &b, sizeof d);
    return d;
}
inline uint64_t a_bits(double d) {
    uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

// What the stream callbacks of a C call share with the layer: the stream
// and the first exception the caller's code threw, after which nothing more
// is written.
template <class O>
struct flujo_salida {
    O *o;
    std::exception_ptr error;
    const void *extra;  // an element serializer, for the element writer
    template <class F>
    void haz(F f) noexcept {
        if (error) return;
        try {
            f(*o);
        } catch (...) {
            error = std::current_exception();
        }
    }
    void termina() const {
        if (error) std::rethrow_exception(error);
        if (!*o) throw stream_error("the stream failed while writing");
    }
};

template <class O>
void graba_u8(uint8_t v, void *f) {
    static_cast<flujo_salida<O> *>(f)->haz([v](O &o) { escribe_u8(o, v); });
}
template <class O>
void graba_u32(ULong v, void *f) {
    static_cast<flujo_salida<O> *>(f)->haz([v](O &o) { escribe_u32(o, v); });
}
template <class O>
void graba_arr_u32(const arr_ulong_t *a, void *f) {
    static_cast<flujo_salida<O> *>(f)->haz([a](O &o) {
        const ULong n = arr_NumElemsULong(a);
        escribe_u32(o, n);
        for (ULong i = 0; i < n; ++i) escribe_u32(o, arr_GetULong(a, i));
    });
}
template <class O>
void graba_arr_double(const arr_double_t *a, void *f) {
    static_cast<flujo_salida<O> *>(f)->haz([a](O &o) {
        const ULong n = arr_NumElemsDouble(a);
        escribe_u32(o, n);
        for (ULong i = 0; i < n; ++i) escribe_u64(o, a_bits(arr_GetDouble(a, i)));
    });
}

// A stream read and checked by the layer, replayed to a C reader from
// memory: the numbers (bytes and 32-bit values) in the order read, then the
// arrays. The C call meets only what the layer has accepted.
struct flujo_leido {
    std::vector<uint32_t> numeros;
    std::size_t siguiente = 0;
    std::vector<std::vector<uint32_t>> arr_u32;
    std::size_t siguiente_arr = 0;
    std::vector<double> dobles;
    void *extra = nullptr;  // the elements, for the element reader
    std::size_t siguiente_extra = 0;

    uint32_t numero() { return siguiente < numeros.size() ? numeros[siguiente++] : 0; }
};
inline uint8_t lee_u8_de(void *f) { return static_cast<uint8_t>(static_cast<flujo_leido *>(f)->numero()); }
inline ULong lee_u32_de(void *f) { return static_cast<flujo_leido *>(f)->numero(); }
inline arr_ulong_t *lee_arr_u32_de(void *f) {
    auto *l = static_cast<flujo_leido *>(f);
    static const std::vector<uint32_t> vacio;
    const auto &v = l->siguiente_arr < l->arr_u32.size() ? l->arr_u32[l->siguiente_arr++] : vacio;
    arr_ulong_t *a = arr_CreaULong(static_cast<ULong>(v.size()));
    for (std::size_t i = 0; i < v.size(); ++i) arr_SetULong(a, static_cast<ULong>(i), v[i]);
    return a;
}
inline arr_double_t *lee_arr_double_de(void *f) {
    auto *l = static_cast<flujo_leido *>(f);
    arr_double_t *a = arr_CreaDouble(0);
    for (std::size_t i = 0; i < l->dobles.size(); ++i) arr_InsertarDouble(a, static_cast<ULong>(i), l->dobles[i]);
    return a;
}

// A count read from a stream, then its values; a count beyond what the
// stream can hold ends in stream_error, not in a huge allocation.
template <class I>
std::vector<uint32_t> lee_lista_u32(I &i) {
    const uint32_t n = lee_u32(i);
    std::vector<uint32_t> v;
    v.reserve(std::min<uint32_t>(n, 1u << 16));
    for (uint32_t k = 0; k < n; ++k) v.push_back(lee_u32(i));
    return v;
}

inline bool ascendentes_y_unicos(const std::vector<uint32_t> &v) {
    return std::adjacent_find(v.begin(), v.end(), std::greater_equal<uint32_t>()) == v.end();
}

}  // namespace detail
/** @endcond */

}  // namespace veldo

#endif  // VELDO_DETAIL_FLUJOS_HPP
