/* SPDX-License-Identifier: MIT */
// Elements, element callbacks and streams for the tests of the id-keyed
// pointer array. Every callback writes a line to one journal, so that a
// test states the calls it expects, in order.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "apunorid.h"
#include "vecbase.h"

namespace prueba {

// An element: a number, allocated by the tests' callbacks.
struct Elem {
    int v;
};

// The function-local static in an inline function gives one journal to the whole test program, and
// the reference lets each callback append to it.
inline std::vector<std::string> &diario() {
    static std::vector<std::string> d;
    return d;
}
// Leaves the journal empty, so the next call returns only the lines written since this one.
inline std::vector<std::string> toma_diario() { return std::exchange(diario(), {}); }

inline void *nuevo(int v) { return new Elem{v}; }
inline int valor(const void *e) { return static_cast<const Elem *>(e)->v; }

inline void *copia(const void *e) {
    diario().push_back("copia " + std::to_string(valor(e)));
    return nuevo(valor(e));
}
// Journals the call like copia but allocates nothing, so the caller receives null in place of a
// copy.
inline void *copia_nula(const void *e) {
    diario().push_back("copia_nula " + std::to_string(valor(e)));
    return nullptr;
}
// The number is read before the delete because the journal line needs it; *e must therefore point
// to a live element.
inline void destruye(void **e) {
    diario().push_back("destruye " + std::to_string(valor(*e)));
    delete static_cast<Elem *>(*e);
    *e = nullptr;
}
// Compares the numbers, not the addresses, so an element and its copy are equal.
inline booleano_t iguales(const void *a, const void *b) {
    diario().push_back("iguales " + std::to_string(valor(a)) + " " + std::to_string(valor(b)));
    return valor(a) == valor(b) ? CIERTO : FALSO;
}

// A stream of bytes, in memory or in a file. Numbers are little-endian, 4
// bytes; an element is its number; an id list is its count, then the ids.
// Past the end every read gives 0 and the element reader gives no element.
struct Flujo {
    virtual ~Flujo() = default;
    virtual void pon(uint8_t b) = 0;
    virtual bool saca(uint8_t &b) = 0;
};

struct FlujoMemoria : Flujo {
    std::vector<uint8_t> bytes;
    // Next byte to read. Writing appends without moving it, so one object can be filled and then
    // read from the start.
    size_t pos = 0;
    void pon(uint8_t b) override { bytes.push_back(b); }
    bool saca(uint8_t &b) override {
        if (pos >= bytes.size()) return false;
        b = bytes[pos++];
        return true;
    }
};

struct FlujoFichero : Flujo {
    std::FILE *f;
    explicit FlujoFichero(std::FILE *fichero) : f(fichero) {}
    void pon(uint8_t b) override { std::fputc(b, f); }
    bool saca(uint8_t &b) override {
        // Kept as an int so that a byte 0xFF is not mistaken for EOF.
        const int c = std::fgetc(f);
        b = static_cast<uint8_t>(c);
        return c != EOF;
    }
};

// The context must have been a Flujo pointer when it became void*: the cast back makes no
// adjustment from a derived type.
inline Flujo &flujo_de(void *f) { return *static_cast<Flujo *>(f); }

// Low byte first: 0x01020304 goes out as 04 03 02 01.
inline void pon_ulong(Flujo &f, ULong v) {
    for (int i = 0; i < 4; ++i) f.pon(static_cast<uint8_t>(v >> (8 * i)));
}
inline bool saca_ulong(Flujo &f, ULong &v) {
    v = 0;
    for (int i = 0; i < 4; ++i) {
        uint8_t b = 0;
        if (!f.saca(b)) return false;
        // Widened before the shift, since a uint8_t would be promoted to a signed int and a high
        // byte of 0x80 or more would reach its sign bit.
        v |= static_cast<ULong>(b) << (8 * i);
    }
    return true;
}

// Ids 3 and 7 give "[3,7]"; an empty array gives "[]".
inline std::string lista(const arr_ulong_t *arr) {
    std::string s = "[";
    for (ULong i = 0; i < arr_NumElemsULong(arr); ++i) s += (i ? "," : "") + std::to_string(arr_GetULong(arr, i));
    return s + "]";
}

inline void graba_uchar(uint8_t v, void *f) {
    diario().push_back("graba_uchar " + std::to_string(v));
    flujo_de(f).pon(v);
}
inline void graba_ulong(ULong v, void *f) {
    diario().push_back("graba_ulong " + std::to_string(v));
    pon_ulong(flujo_de(f), v);
}
inline void graba(const void *e, void *f) {
    diario().push_back("graba " + std::to_string(valor(e)));
    // A negative number wraps to 32 bits, -1 to 0xFFFFFFFF, and lee casts it back.
    pon_ulong(flujo_de(f), static_cast<ULong>(valor(e)));
}
inline void graba_arr_ulong(const arr_ulong_t *arr, void *f) {
    diario().push_back("graba_arr_ulong " + lista(arr));
    pon_ulong(flujo_de(f), arr_NumElemsULong(arr));
    for (ULong i = 0; i < arr_NumElemsULong(arr); ++i) pon_ulong(flujo_de(f), arr_GetULong(arr, i));
}

inline uint8_t lee_uchar(void *f) {
    uint8_t v = 0;
    flujo_de(f).saca(v);
    diario().push_back("lee_uchar " + std::to_string(v));
    return v;
}
inline ULong lee_ulong(void *f) {
    ULong v = 0;
    saca_ulong(flujo_de(f), v);
    diario().push_back("lee_ulong " + std::to_string(v));
    return v;
}
inline void *lee(void *f) {
    ULong v = 0;
    if (!saca_ulong(flujo_de(f), v)) {
        diario().push_back("lee (fin)");
        return nullptr;
    }
    diario().push_back("lee " + std::to_string(v));
    return nuevo(static_cast<int>(v));
}
inline arr_ulong_t *lee_arr_ulong(void *f) {
    ULong n = 0;
    saca_ulong(flujo_de(f), n);
    arr_ulong_t *arr = arr_CreaULong(0);
    ULong v = 0;
    // Stops at the first incomplete id, so a count of 5 followed by two ids yields an array of
    // two.
    for (ULong i = 0; i < n && saca_ulong(flujo_de(f), v); ++i) arr_AppendULong(arr, v);
    diario().push_back("lee_arr_ulong " + lista(arr));
    return arr;
}

inline void graba_todo(const apunorid_t *a, Flujo &f) {
    apunorid_nousar_graba(a, &f, graba, graba_uchar, graba_ulong, graba_arr_ulong);
}
inline apunorid_t *lee_todo(Flujo &f) {
    // The stream holds no callbacks, so copia and destruye are supplied again here.
    return apunorid_nousar_lee(&f, lee, lee_uchar, lee_ulong, lee_arr_ulong, copia, destruye);
}

}  // namespace prueba
