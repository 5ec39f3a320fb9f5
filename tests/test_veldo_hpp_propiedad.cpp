// SPDX-License-Identifier: MIT
// Who owns what in the C++ layer: a counting element through sorted_items
// and id_list, with copies and serializers that throw, and the streams of
// id_list and id_map, malformed ones included.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "veldo.hpp"

namespace {

// An element that counts its constructions, copies and destructions, and
// whose copy constructor throws once `copias_hasta_fallo` copies have been
// made.
struct Contado {
    static inline int construidos = 0, copiados = 0, destruidos = 0;
    static inline int copias_hasta_fallo = -1;  // -1: never throws

    int valor;
    explicit Contado(int v) : valor(v) { ++construidos; }
    Contado(const Contado &o) : valor(o.valor) {
        if (copias_hasta_fallo == 0) throw std::runtime_error("copy refused");
        if (copias_hasta_fallo > 0) --copias_hasta_fallo;
        ++construidos;
        ++copiados;
    }
    Contado(Contado &&o) noexcept : valor(o.valor) { ++construidos; }
    Contado &operator=(const Contado &) = default;
    ~Contado() { ++destruidos; }
    bool operator<(const Contado &o) const { return valor < o.valor; }
    bool operator==(const Contado &o) const { return valor == o.valor; }

    static int vivos() { return construidos - destruidos; }
};

class Propiedad : public ::testing::Test {
protected:
    void SetUp() override {
        Contado::construidos = Contado::copiados = Contado::destruidos = 0;
        Contado::copias_hasta_fallo = -1;
    }
    void TearDown() override {
        EXPECT_EQ(Contado::vivos(), 0) << "leaked or freed twice";
        EXPECT_TRUE(reportes_.reports().empty()) << reportes_.reports().front().expression;
    }
    veldo::report_capture reportes_;
};

std::vector<int> valores(const veldo::sorted_items<Contado> &s) {
    std::vector<int> v;
    for (const Contado &c : s) v.push_back(c.valor);
    return v;
}
std::vector<int> valores(const veldo::id_list<Contado> &l) {
    std::vector<int> v;
    for (const Contado &c : l) v.push_back(c.valor);
    return v;
}

TEST_F(Propiedad, SortedItemsCopiaUnaVezGuardaLoMovidoYLiberaCadaElemento) {
    {
        veldo::sorted_items<Contado> s;
        const Contado tres(3);
        EXPECT_TRUE(s.insert(tres).second);
        EXPECT_EQ(Contado::copiados, 1);
        EXPECT_TRUE(s.insert(Contado(1)).second);
        EXPECT_EQ(Contado::copiados, 1);  // moved in
        // A present item is refused before any copy is made.
        EXPECT_FALSE(s.insert(tres).second);
        EXPECT_EQ(Contado::copiados, 1);
        EXPECT_TRUE(s.emplace(2).second);
        EXPECT_EQ(valores(s), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(Contado::vivos(), 4);  // three held and `tres`
        EXPECT_EQ(s.erase(Contado(2)), 1u);
        EXPECT_EQ(Contado::vivos(), 3);
        s.clear();
        EXPECT_EQ(Contado::vivos(), 1);
        s.insert(Contado(5));
        s.insert(Contado(4));
    }
    EXPECT_EQ(Contado::vivos(), 0);
}

TEST_F(Propiedad, SortedItemsUnaCopiaQueLanzaNoDejaNadaAMedias) {
    veldo::sorted_items<Contado> s;
    for (int v = 0; v < 8; ++v) s.insert(Contado(v));
    const int vivos = Contado::vivos();

    Contado::copias_hasta_fallo = 0;
    const Contado nuevo(100);
    EXPECT_THROW(s.insert(nuevo), std::runtime_error);
    EXPECT_EQ(s.size(), 8u);

    // copy() through the C copy call: the fifth copy throws inside it.
    Contado::copias_hasta_fallo = 4;
    EXPECT_THROW((void)s.copy(), std::runtime_error);
    EXPECT_EQ(Contado::vivos(), vivos + 1);
    EXPECT_EQ(valores(s), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    Contado::copias_hasta_fallo = -1;
    const auto c = s.copy();
    EXPECT_TRUE(c == s);
    EXPECT_EQ(Contado::vivos(), 2 * vivos + 1);
}

// An item whose copy constructor runs a copy() of its own before copying
// the Contado that may throw: the inner copy, ended, must hand the outer
// one back its place for the failure.
struct Anidado {
    veldo::sorted_items<int> interior;
    Contado c;
    explicit Anidado(int v) : interior{v, v + 1}, c(v) {}
    Anidado(const Anidado &o) : interior(o.interior.copy()), c(o.c) {}
    Anidado(Anidado &&) = default;
    bool operator<(const Anidado &o) const { return c < o.c; }
};

TEST_F(Propiedad, SortedItemsCopiaDentroDeUnaCopia) {
    veldo::sorted_items<Anidado> s;
    for (int v = 0; v < 4; ++v) s.emplace(v * 10);

    Contado::copias_hasta_fallo = 2;  // the third item, after its inner copy
    EXPECT_THROW((void)s.copy(), std::runtime_error);
    EXPECT_EQ(s.size(), 4u);

    Contado::copias_hasta_fallo = -1;
    const auto c = s.copy();
    ASSERT_EQ(c.size(), 4u);
    for (uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(c[i].c.valor, static_cast<int>(i) * 10);
        EXPECT_TRUE(c[i].interior == s[i].interior);
    }
}

// Threads that copy, some copies throwing, and end while others allocate.
// Nothing the layer keeps per thread may leave a destructor to run at
// thread exit: mingw-w64's emulated TLS frees a thread's storage first, and
// such a destructor then writes into memory that another thread holds.
TEST(SortedItemsHilos, CopiasEnHilosQueTerminanMientrasOtrosReservan) {
    struct Rechaza {
        int v;
        explicit Rechaza(int x) : v(x) {}
        Rechaza(const Rechaza &o) : v(o.v) {
            if (v < 0) throw std::runtime_error("negative");
        }
        Rechaza(Rechaza &&) = default;
        bool operator<(const Rechaza &o) const { return v < o.v; }
    };
    constexpr int kRondas = 100, kHilos = 4;
    std::vector<char> bien(kRondas * kHilos, 0);
    for (int r = 0; r < kRondas; ++r) {
        std::vector<std::thread> hilos;
        for (int h = 0; h < kHilos; ++h)
            hilos.emplace_back([&bien, r, h] {
                veldo::sorted_items<int> s;
                for (int k = 0; k < 16; ++k) s.insert(k * 7 % 16 + h);
                bool ok = true;
                for (int k = 0; k < 8; ++k) ok &= s.copy() == s;
                veldo::sorted_items<Rechaza> malos;
                malos.emplace(1);
                malos.emplace(-1);
                try {
                    (void)malos.copy();
                    ok = false;
                } catch (const std::runtime_error &) {
                }
                std::vector<std::vector<double>> ruido;
                for (int k = 0; k < 64; ++k) ruido.emplace_back(static_cast<size_t>(1 + k % 7), 1.5);
                bien[static_cast<size_t>(r * kHilos + h)] = ok;
            });
        for (std::thread &t : hilos) t.join();
    }
    for (size_t i = 0; i < bien.size(); ++i) EXPECT_TRUE(bien[i]) << "round " << i / kHilos << ", thread " << i % kHilos;
}

TEST_F(Propiedad, SortedItemsBuscaPorClaveDeOtroTipo) {
    struct Registro {
        int clave;
        std::string nombre;
        bool operator<(const Registro &o) const { return clave / 10 < o.clave / 10 || (clave / 10 == o.clave / 10 && clave < o.clave); }
    };
    const veldo::sorted_items<Registro> s{{31, "c"}, {12, "a"}, {15, "b"}, {44, "d"}};
    // By decade: several match; find_first gives the lowest.
    const auto por_decena = [](const Registro &r, int decena) { return r.clave / 10 - decena; };
    EXPECT_EQ(s.find_first(1, por_decena)->nombre, "a");
    EXPECT_EQ(s.find(3, por_decena)->nombre, "c");
    EXPECT_TRUE(s.find(2, por_decena) == s.end());
    EXPECT_TRUE(s.find_first(9, por_decena) == s.end());
    // A comparison that holds state: the key and the comparison travel together.
    int llamadas = 0;
    const auto contando = [&llamadas](const Registro &r, int k) {
        ++llamadas;
        return r.clave - k;
    };
    EXPECT_EQ(s.find(44, contando)->nombre, "d");
    EXPECT_GT(llamadas, 0);
}

TEST_F(Propiedad, IdListIdsOrdenYMovimientos) {
    veldo::id_list<Contado> l;
    EXPECT_EQ(l.push_back(Contado(10)), 1u);
    EXPECT_EQ(l.push_back(Contado(20)), 2u);
    const Contado treinta(30);
    EXPECT_TRUE(l.insert_with_id(0xFFFFFFFFu, treinta));
    const int copias = Contado::copiados;
    EXPECT_FALSE(l.insert_with_id(2, treinta));  // refused: no copy, no report
    EXPECT_EQ(Contado::copiados, copias);
    EXPECT_EQ(l.push_back(Contado(40)), 0u);  // after 0xFFFFFFFF, the lowest free id
    EXPECT_EQ(valores(l), (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(l.id_at(2), 0xFFFFFFFFu);

    l.move(3, 0);
    EXPECT_EQ(valores(l), (std::vector<int>{40, 10, 20, 30}));
    l.move(1, 1);  // onto a gap next to the element: nothing moves, no report
    l.move(1, 2);
    EXPECT_EQ(valores(l), (std::vector<int>{40, 10, 20, 30}));
    EXPECT_THROW(l.move(4, 0), std::out_of_range);
    EXPECT_THROW(l.move(0, 5), std::out_of_range);
    EXPECT_THROW((void)l.at(4), std::out_of_range);

    ASSERT_NE(l.find_id(1), nullptr);
    l.find_id(1)->valor = 11;  // changed in place
    EXPECT_EQ(l[1].valor, 11);
    EXPECT_EQ(l.find_id(7), nullptr);
    EXPECT_EQ(l.erase_id(7), 0u);
    EXPECT_EQ(l.erase_id(2), 1u);
    EXPECT_EQ(valores(l), (std::vector<int>{40, 11, 30}));
    EXPECT_EQ(Contado::vivos(), 4);  // three held and `treinta`
    l.clear();
    EXPECT_EQ(l.push_back(Contado(1)), 1u);
}

TEST_F(Propiedad, IdListCopiasQueLanzanNoDejanNadaAMedias) {
    veldo::id_list<Contado> l;
    for (int v = 0; v < 6; ++v) l.push_back(Contado(v));
    l.move(5, 0);
    const int vivos = Contado::vivos();

    Contado::copias_hasta_fallo = 0;
    const Contado otro(9);
    EXPECT_THROW(l.push_back(otro), std::runtime_error);
    EXPECT_THROW(l.insert_with_id(50, otro), std::runtime_error);
    Contado::copias_hasta_fallo = 3;
    EXPECT_THROW((void)l.copy(), std::runtime_error);
    EXPECT_EQ(Contado::vivos(), vivos + 1);
    EXPECT_EQ(l.size(), 6u);
    EXPECT_FALSE(l.contains_id(50));

    Contado::copias_hasta_fallo = -1;
    const auto c = l.copy();
    EXPECT_TRUE(c == l);
    EXPECT_EQ(valores(c), (std::vector<int>{5, 0, 1, 2, 3, 4}));
    EXPECT_EQ(c.id_at(0), 6u);
}

// The bulk paths and the copies with a T that throws: the copies of the
// input are made before anything changes, merge and erase_if copy nothing,
// and every element is freed once.
TEST_F(Propiedad, LasOperacionesEnBloqueYLasCopiasNoPierdenNiDuplicanElementos) {
    veldo::sorted_items<Contado> s;
    for (int v = 0; v < 10; v += 2) s.insert(Contado(v));
    std::vector<Contado> entrada;
    for (int v = 9; v >= 0; --v) entrada.emplace_back(v);
    entrada.emplace_back(3);  // a repeat within the input
    const int vivos = Contado::vivos();

    Contado::copias_hasta_fallo = 4;
    EXPECT_THROW(s.insert(entrada.begin(), entrada.end()), std::runtime_error);
    EXPECT_EQ(valores(s), (std::vector<int>{0, 2, 4, 6, 8}));
    EXPECT_EQ(Contado::vivos(), vivos);
    Contado::copias_hasta_fallo = 2;
    EXPECT_THROW(veldo::sorted_items<Contado>{s}, std::runtime_error);
    EXPECT_EQ(Contado::vivos(), vivos);

    Contado::copias_hasta_fallo = -1;
    s.insert(entrada.begin(), entrada.end());
    EXPECT_EQ(valores(s), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(Contado::vivos(), vivos + 5);  // the repeats were freed

    veldo::sorted_items<Contado> copia = s;
    EXPECT_TRUE(copia == s);
    veldo::sorted_items<Contado> otro;
    otro.insert(Contado(3));
    otro.insert(Contado(20));
    const int copias = Contado::copiados;
    s.merge(otro);
    EXPECT_EQ(Contado::copiados, copias);
    EXPECT_EQ(valores(otro), (std::vector<int>{3}));
    EXPECT_EQ(s.size(), 11u);
    EXPECT_EQ(erase_if(s, [](const Contado &c) { return c.valor % 2 == 1; }), 5u);
    EXPECT_EQ(Contado::copiados, copias);
    EXPECT_EQ(valores(s), (std::vector<int>{0, 2, 4, 6, 8, 20}));
    EXPECT_THROW(erase_if(s, [](const Contado &) -> bool { throw std::runtime_error("pred"); }), std::runtime_error);
    EXPECT_EQ(s.size(), 6u);
    s.erase(s.begin() + 1, s.begin() + 3);
    EXPECT_EQ(valores(s), (std::vector<int>{0, 6, 8, 20}));

    veldo::id_list<Contado> l;
    for (int v = 0; v < 5; ++v) l.push_back(Contado(v));
    l.move(4, 0);
    Contado::copias_hasta_fallo = 3;
    EXPECT_THROW(veldo::id_list<Contado>{l}, std::runtime_error);
    Contado::copias_hasta_fallo = -1;
    veldo::id_list<Contado> l2;
    l2 = l;
    EXPECT_TRUE(l2 == l);
    EXPECT_EQ(valores(l2), (std::vector<int>{4, 0, 1, 2, 3}));
}

void escribe(std::ostream &o, const Contado &c) { o << c.valor << ' '; }
Contado lee(std::istream &i) {
    int v = 0;
    if (!(i >> v) || i.get() != ' ') throw veldo::stream_error("no element");
    return Contado(v);
}

TEST_F(Propiedad, IdListGuardaYCargaConLosMismosIdsYOrden) {
    veldo::id_list<Contado> l;
    for (int v = 0; v < 5; ++v) l.push_back(Contado(v * 7));
    l.insert_with_id(0, Contado(-1));
    l.move(0, 6);
    l.erase_id(3);
    std::stringstream flujo;
    l.save(flujo, escribe);
    const auto cargada = veldo::id_list<Contado>::load(flujo, lee);
    EXPECT_TRUE(cargada == l);
    for (std::size_t p = 0; p < l.size(); ++p) EXPECT_EQ(cargada.id_at(p), l.id_at(p));

    // An empty list, and a moved-from one, save as an empty list.
    veldo::id_list<Contado> vacia;
    std::stringstream f2;
    vacia.save(f2, escribe);
    EXPECT_TRUE(veldo::id_list<Contado>::load(f2, lee).empty());
}

TEST_F(Propiedad, IdListSerializadoresQueLanzanYFlujosMalFormados) {
    veldo::id_list<Contado> l;
    for (int v = 0; v < 5; ++v) l.push_back(Contado(v));
    const int vivos = Contado::vivos();

    int escritos = 0;
    std::stringstream a_medias;
    EXPECT_THROW(l.save(a_medias,
                        [&](std::ostream &o, const Contado &c) {
                            if (++escritos == 3) throw std::runtime_error("disk full");
                            escribe(o, c);
                        }),
                 std::runtime_error);
    EXPECT_EQ(escritos, 3);  // nothing is serialized after the failure
    EXPECT_EQ(valores(l), (std::vector<int>{0, 1, 2, 3, 4}));

    std::stringstream entero;
    l.save(entero, escribe);
    const std::string bytes = entero.str();
    int leidos = 0;
    std::stringstream f(bytes);
    EXPECT_THROW((void)veldo::id_list<Contado>::load(f,
                                                     [&](std::istream &i) {
                                                         if (++leidos == 4) throw std::runtime_error("bad element");
                                                         return lee(i);
                                                     }),
                 std::runtime_error);
    EXPECT_EQ(Contado::vivos(), vivos);

    // Cut short, another version, a repeated id, an order that is no
    // permutation: stream_error, and the library never sees them.
    const auto falla = [&](std::string b) {
        std::stringstream s(b);
        EXPECT_THROW((void)veldo::id_list<Contado>::load(s, lee), veldo::stream_error);
        EXPECT_EQ(Contado::vivos(), vivos);
    };
    for (std::size_t corte : {std::size_t{0}, std::size_t{3}, bytes.size() / 2, bytes.size() - 1}) falla(bytes.substr(0, corte));
    std::string otra_version = bytes;
    otra_version[0] = 2;
    falla(otra_version);
    std::string orden_roto = bytes;
    orden_roto[orden_roto.size() - 4] = 9;  // last id of the user order
    falla(orden_roto);
    std::string repetido = bytes;
    // The second record's id (after version, count, record 0 and its
    // element "0 ", then the record's version byte) made equal to the first.
    const std::size_t segundo = 1 + 4 + (1 + 4 + 2) + 1;
    repetido[segundo] = 1;
    falla(repetido);
}

TEST_F(Propiedad, IdMapGuardaYCargaBitABit) {
    const double nan_con_carga = [] {
        uint64_t b = 0xFFF4000000001234u;
        double d;
        std::memcpy(&d, &b, sizeof d);
        return d;
    }();
    veldo::id_map<double> m{{0, -0.0}, {7, nan_con_carga}, {0xFFFFFFFFu, std::numeric_limits<double>::infinity()},
                            {5, std::numeric_limits<double>::denorm_min()}};
    std::stringstream f;
    m.save(f);
    const auto cargado = veldo::id_map<double>::load(f);
    ASSERT_EQ(cargado.size(), 4u);
    for (std::size_t p = 0; p < m.size(); ++p) {
        const auto a = m.begin()[static_cast<std::ptrdiff_t>(p)];
        const auto b = cargado.begin()[static_cast<std::ptrdiff_t>(p)];
        EXPECT_EQ(a.first, b.first);
        EXPECT_EQ(std::memcmp(&a.second, &b.second, sizeof(double)), 0);
    }
    // == is std::map's: a NaN equals nothing, -0.0 equals 0.0.
    EXPECT_FALSE(cargado == m);
    veldo::id_map<double> ceros{{1, 0.0}};
    EXPECT_TRUE(ceros == (veldo::id_map<double>{{1, -0.0}}));

    veldo::id_map<uint32_t> u{{3, 0xFFFFFFFFu}, {1, 0}};
    std::stringstream fu;
    u.save(fu);
    const std::string bytes = fu.str();
    EXPECT_TRUE(veldo::id_map<uint32_t>::load(fu) == u);
    const auto falla = [](std::string b) {
        std::stringstream s(b);
        EXPECT_THROW((void)veldo::id_map<uint32_t>::load(s), veldo::stream_error);
    };
    falla(bytes.substr(0, bytes.size() - 1));
    std::string desordenado = bytes;
    std::swap(desordenado[5], desordenado[9]);  // ids 1, 3 become 3, 1
    falla(desordenado);
    std::string cuentas = bytes;
    cuentas[13] = 1;  // one value for two ids
    falla(cuentas.substr(0, cuentas.size() - 4));
}

}  // namespace
