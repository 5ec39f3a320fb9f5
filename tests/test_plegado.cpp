// SPDX-License-Identifier: MIT
// The comparisons of plegado.h against a model that folds each unit on its
// own: strings of up to 40 units that share long runs and then differ, end
// or differ only in case, in and out of ASCII, placed both in ordinary
// buffers with more text after their terminator and at the very end of a
// page that is followed by an unreadable one (no comparison reads past a
// terminator).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/mman.h>
#endif

#include "plegado.h"

namespace {

// Two pages, the second unreadable: strings placed at the end of the first
// have nothing readable after their terminator.
class AntesDeUnaPaginaSinAcceso {
public:
    static constexpr std::size_t kPagina = 4096;
    AntesDeUnaPaginaSinAcceso() {
#if defined(_WIN32)
        base_ = static_cast<unsigned char *>(
            VirtualAlloc(nullptr, 2 * kPagina, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        DWORD antes;
        bien_ = base_ != nullptr && VirtualProtect(base_ + kPagina, kPagina, PAGE_NOACCESS, &antes) != 0;
#else
        void *p = mmap(nullptr, 2 * kPagina, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        base_ = p == MAP_FAILED ? nullptr : static_cast<unsigned char *>(p);
        bien_ = base_ != nullptr && mprotect(base_ + kPagina, kPagina, PROT_NONE) == 0;
#endif
    }
    ~AntesDeUnaPaginaSinAcceso() {
#if defined(_WIN32)
        if (base_ != nullptr) VirtualFree(base_, 0, MEM_RELEASE);
#else
        if (base_ != nullptr) munmap(base_, 2 * kPagina);
#endif
    }
    AntesDeUnaPaginaSinAcceso(const AntesDeUnaPaginaSinAcceso &) = delete;
    AntesDeUnaPaginaSinAcceso &operator=(const AntesDeUnaPaginaSinAcceso &) = delete;

    bool bien() const { return bien_; }

    // s with its terminator as the last unit of the readable page.
    template <class C>
    const C *al_final(const std::basic_string<C> &s) {
        C *destino = reinterpret_cast<C *>(base_ + kPagina) - (s.size() + 1);
        std::memcpy(destino, s.c_str(), (s.size() + 1) * sizeof(C));
        return destino;
    }

private:
    unsigned char *base_ = nullptr;
    bool bien_ = false;
};

// The model: each unit folded on its own, compared as unsigned values.
template <class Politica, class C>
std::vector<unsigned> unidades(const std::basic_string<C> &s) {
    std::vector<unsigned> u;
    for (C c : s) u.push_back(Politica::aplica(plegado::unidad(c)));
    return u;
}

template <class Politica, class C>
comparac_t compara_modelo(const std::basic_string<C> &a, const std::basic_string<C> &b) {
    const auto x = unidades<Politica>(a), y = unidades<Politica>(b);
    if (x == y) return comparac_IGUALES;
    return x < y ? comparac_PRIMERO_MENOR : comparac_PRIMERO_MAYOR;
}

template <class Politica, class C>
comparac_t prefijo_modelo(const std::basic_string<C> &texto, const std::basic_string<C> &prefijo) {
    const auto x = unidades<Politica>(texto), y = unidades<Politica>(prefijo);
    if (y.size() <= x.size() && std::equal(y.begin(), y.end(), x.begin())) return comparac_IGUALES;
    return compara_modelo<Politica>(texto, prefijo);
}

template <class C>
struct Alfabeto;
// ASCII letters of both cases and their neighbours, bytes at the edges of
// the signed and unsigned ranges (0x01, 0x7F, 0x80, 0xFF) and Windows-1252
// case pairs.
template <>
struct Alfabeto<char> {
    static std::vector<char> unidades() {
        std::vector<char> u;
        for (unsigned c : {0x61u, 0x41u, 0x62u, 0x42u, 0x7Au, 0x5Au, 0x40u, 0x5Bu, 0x60u, 0x7Bu, 0x01u, 0x7Fu, 0x80u, 0xFFu, 0xC1u, 0xE1u,
                           0x8Au, 0x9Au, 0xD7u, 0xF7u})
            u.push_back(static_cast<char>(c));
        return u;
    }
};
// The same in 16-bit units, with a byte of 0x00 or 0x41 inside a unit, the
// Kelvin sign, the sigmas and surrogates.
template <>
struct Alfabeto<wchar16_t> {
    static std::vector<wchar16_t> unidades() {
        std::vector<wchar16_t> u;
        for (unsigned c : {0x61u, 0x41u, 0x62u, 0x42u, 0x7Au, 0x5Au, 0x40u, 0x5Bu, 0x60u, 0x7Bu, 0x01u, 0x7Fu, 0x80u, 0xFFu, 0xC1u, 0xE1u,
                           0x0100u, 0x4100u, 0x0141u, 0x212Au, 0x03A3u, 0x03C3u, 0x03C2u, 0xD801u, 0xDC00u, 0xFFFFu})
            u.push_back(static_cast<wchar16_t>(c));
        return u;
    }
};

template <class C>
class Plegado : public ::testing::Test {};

using Unidades = ::testing::Types<char, wchar16_t>;
TYPED_TEST_SUITE(Plegado, Unidades);

// A run of 0 to 40 units against the same run with one unit changed, cut,
// extended or changed in case, in each case mode.
TYPED_TEST(Plegado, ComoElModeloUnidadAUnidad) {
    using C = TypeParam;
    using Cadena = std::basic_string<C>;
    AntesDeUnaPaginaSinAcceso a_pagina, b_pagina;
    ASSERT_TRUE(a_pagina.bien() && b_pagina.bien());
    const std::vector<C> alfabeto = Alfabeto<C>::unidades();
    std::mt19937 azar(20261222);
    const auto unidad = [&] { return alfabeto[azar() % alfabeto.size()]; };
    for (int vuelta = 0; vuelta < 6000; ++vuelta) {
        Cadena a(azar() % 41, C{});
        for (C &c : a) c = unidad();
        Cadena b = a;
        switch (azar() % 5) {
        case 0: break;  // equal
        case 1: if (!b.empty()) b[azar() % b.size()] = unidad(); break;
        case 2: b.resize(azar() % (b.size() + 1)); break;
        case 3: b.push_back(unidad()); break;
        default:  // a case twin: equal when case is ignored
            for (C &c : b)
                if (c >= C{'a'} && c <= C{'z'} && azar() % 2 == 0) c = static_cast<C>(c - 0x20);
            break;
        }
        SCOPED_TRACE("round " + std::to_string(vuelta));
        for (int sitio = 0; sitio < 4; ++sitio) {
            // Either string in an ordinary buffer, with more text after it,
            // or at the end of its page.
            const Cadena a_con_cola = a + C{} + Cadena(9, C{'a'});
            const Cadena b_con_cola = b + C{} + Cadena(9, C{'a'});
            const C *pa = sitio & 1 ? a_pagina.al_final(a) : a_con_cola.c_str();
            const C *pb = sitio & 2 ? b_pagina.al_final(b) : b_con_cola.c_str();
            using D = plegado::DistingueCaso;
            using I = plegado::IgnoraCaso;
            ASSERT_EQ((plegado::compara<D>(pa, pb)), (compara_modelo<D>(a, b)));
            ASSERT_EQ((plegado::compara<I>(pa, pb)), (compara_modelo<I>(a, b)));
            ASSERT_EQ((plegado::compara_con_prefijo<D>(pa, pb)), (prefijo_modelo<D>(a, b)));
            ASSERT_EQ((plegado::compara_con_prefijo<I>(pa, pb)), (prefijo_modelo<I>(a, b)));
            ASSERT_EQ((plegado::comienza_por<I>(pa, pb)), (prefijo_modelo<I>(a, b) == comparac_IGUALES));
        }
    }
}

}  // namespace
