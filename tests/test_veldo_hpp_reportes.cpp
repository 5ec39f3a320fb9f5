// SPDX-License-Identifier: MIT
// The C++ layer's reports, what it refuses without one, the string sets'
// own members, generated text, and keys that never reach the heap.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "veldo.hpp"

namespace {

// The host's own handler, which counts what reaches it.
struct Anfitrion {
    // The counter's address doubles as the context given to the handler, so a call that arrives
    // with another context is not counted. It is atomic because reports can arrive from several
    // threads.
    static inline std::atomic<int> recibidos{0};
    static void manejador(const char *, const char *, ULong, const char *, void *contexto) {
        if (contexto == &recibidos) ++recibidos;
    }
    // Zeroes the count before installing the handler, so a test does not see what an earlier one
    // left.
    Anfitrion() {
        recibidos = 0;
        voassert_instala_manejador(&manejador, &recibidos);
    }
    // Installs null, not the handler found at construction, so two of these must not overlap: the
    // inner one would leave the outer without its handler.
    ~Anfitrion() { voassert_instala_manejador(nullptr, nullptr); }
};

// Follows five bad reads through nested captures: 5 and 8 go to the outer one, 6 and 7 to the
// inner one, and 9, made after both have ended, to the host.
TEST(Reportes, LaCapturaRecogeLosDeSuHiloYDevuelveElManejadorDelAnfitrion) {
    const Anfitrion anfitrion;
    veldo::u32_set s{1, 2};
    {
        veldo::report_capture fuera;
        (void)s[5];
        {
            veldo::report_capture dentro;
            (void)s[6];
            (void)s[7];
            // An assertion that stops the test, because the lines below index the first report.
            ASSERT_EQ(dentro.reports().size(), 2u);
            EXPECT_EQ(dentro.reports()[0].source, "vecbase (VORNTOOLS.DLL)");
            EXPECT_FALSE(dentro.reports()[0].expression.empty());
            EXPECT_NE(dentro.reports()[0].line, 0u);
            // take() hands over the two reports and leaves the capture empty but still in place.
            EXPECT_EQ(dentro.take().size(), 2u);
            EXPECT_TRUE(dentro.reports().empty());
        }
        (void)s[8];
        EXPECT_EQ(fuera.reports().size(), 2u);
        EXPECT_EQ(Anfitrion::recibidos, 0);
    }
    (void)s[9];
    EXPECT_EQ(Anfitrion::recibidos, 1);
    // Reads the installed handler back; the context is not wanted, so null is passed for it.
    voassert_fnc_manejador instalado = nullptr;
    voassert_dame_manejador(&instalado, nullptr);
    EXPECT_EQ(instalado, &Anfitrion::manejador);
}

// Thread h makes 300 + h bad reads, so the expected counts run from 300 to 303 and a report that
// strays into another thread's capture shows as a wrong size.
TEST(Reportes, CapturasEnVariosHilosALaVez) {
    const Anfitrion anfitrion;
    constexpr int kHilos = 4, kPorHilo = 300;
    std::vector<std::thread> hilos;
    std::atomic<int> bien{0};
    for (int h = 0; h < kHilos; ++h)
        hilos.emplace_back([&bien, h] {
            veldo::u32_set s{static_cast<uint32_t>(h)};
            veldo::report_capture captura;
            for (int i = 0; i < kPorHilo + h; ++i) (void)s[1];
            if (captura.reports().size() == static_cast<std::size_t>(kPorHilo + h)) ++bien;
        });
    // A thread without a capture: its reports reach the host meanwhile.
    std::thread sin_captura([] {
        const veldo::u32_set s;
        // The set is empty, so index 0 of the copy is out of range and the loop makes 50 reports.
        for (int i = 0; i < 50; ++i) (void)s.copy()[0];
    });
    // The counts are read after the joins, when no thread can still change them.
    for (auto &t : hilos) t.join();
    sin_captura.join();
    EXPECT_EQ(bien, kHilos);
    EXPECT_EQ(Anfitrion::recibidos, 50);
}

TEST(Reportes, ThrowOnReportsLanzaTrasLaLlamadaC) {
    const Anfitrion anfitrion;
    // Declared before the throwing scope, so it is the enclosing capture that receives what that
    // scope passes on.
    veldo::report_capture fuera;
    veldo::string_set s{"a"};
    {
        veldo::throw_on_reports lanza;
        try {
            (void)s[3];
            ADD_FAILURE() << "no exception";
        } catch (const veldo::precondition_error &e) {
            ASSERT_EQ(e.reports().size(), 1u);
            EXPECT_EQ(e.reports()[0].source, "vecbase (VORNTOOLS.DLL)");
            EXPECT_NE(std::string(e.what()).find("vecbase (VORNTOOLS.DLL)"), std::string::npos);
        }
        // The exception replaces the report but changes nothing else: the element is still there
        // on the next line.
        EXPECT_THROW(s.erase(s.end()), veldo::precondition_error);
        EXPECT_EQ(s.size(), 1u);
        // A direct C call's report is no wrapper call's: the next call does
        // not throw it, and it goes on to the enclosing capture at the end.
        aulonord_inserta_valor(nullptr, 1);
        EXPECT_NO_THROW((void)s.contains("a"));
    }
    // Just the direct C call's report is here; the two that were thrown as exceptions did not also
    // reach this capture.
    ASSERT_EQ(fuera.reports().size(), 1u);
    EXPECT_EQ(fuera.reports()[0].source, "aulonord (VELDO.DLL)");
    EXPECT_EQ(Anfitrion::recibidos, 0);
}

// Scopes destroyed out of order: each time the scope that then receives
// gets the report of it, and every scope left goes on as it was.
TEST(Reportes, ScopesDestruidosFueraDeOrdenSeReportanYLosDemasSiguen) {
    const Anfitrion anfitrion;
    const veldo::u32_set s{1};
    auto fuera = std::make_unique<veldo::report_capture>();
    auto lanza = std::make_unique<veldo::throw_on_reports>();
    aulonord_inserta_valor(nullptr, 1);  // no wrapper call's: kept to hand on
    auto dentro = std::make_unique<veldo::report_capture>();
    fuera.reset();
    ASSERT_EQ(dentro->reports().size(), 1u);
    EXPECT_EQ(dentro->reports()[0].expression, "ambito == ambito_mas_interno");
    EXPECT_EQ(dentro->reports()[0].source, "voassert (VORNTOOLS.DLL)");
    dentro.reset();
    EXPECT_THROW((void)s[5], veldo::precondition_error);

    auto ultima = std::make_unique<veldo::report_capture>();
    lanza.reset();
    // What the throwing scope kept goes where the scope that enclosed it
    // would have sent it: that one is gone, so to the host.
    EXPECT_EQ(Anfitrion::recibidos, 1);
    ASSERT_EQ(ultima->reports().size(), 1u);
    EXPECT_EQ(ultima->reports()[0].expression, "ambito == ambito_mas_interno");
    (void)s[6];
    EXPECT_EQ(ultima->take().size(), 2u);
    ultima.reset();
    (void)s[7];
    EXPECT_EQ(Anfitrion::recibidos, 2);
}

// erase(end()) is undefined for the standard; here the C call reports it and
// nothing is removed, not even the element that a bad read gives as 0.
TEST(Reportes, EraseDeEndSeReportaYNoQuitaNada) {
    veldo::report_capture captura;
    veldo::u32_set u{0, 1};
    // The call still returns a usable iterator, equal to end().
    EXPECT_TRUE(u.erase(u.end()) == u.end());
    EXPECT_EQ(u.size(), 2u);
    veldo::id_map<uint32_t> m{{0, 5}};
    (void)m.erase(m.end());
    EXPECT_EQ(m.size(), 1u);
    veldo::sorted_items<int> items{0};
    (void)items.erase(items.end());
    EXPECT_EQ(items.size(), 1u);
    // One report for each of the three containers.
    EXPECT_EQ(captura.reports().size(), 3u);
}

// A handler that the host installs while a capture lives is not undone
// when the capture ends.
TEST(Reportes, ElManejadorQueElAnfitrionInstalaDuranteUnaCapturaSeQueda) {
    {
        const veldo::report_capture captura;
        voassert_instala_manejador(&Anfitrion::manejador, &Anfitrion::recibidos);
    }
    voassert_fnc_manejador instalado = nullptr;
    voassert_dame_manejador(&instalado, nullptr);
    EXPECT_EQ(instalado, &Anfitrion::manejador);
    // No Anfitrion object lives in this test to remove the handler, so it is removed by hand, or
    // later tests would inherit it.
    voassert_instala_manejador(nullptr, nullptr);
}

// What the standard refuses, the layer refuses before the C call: no report.
TEST(Reportes, LoQueElEstandarRechazaNoLlegaComoReporte) {
    const Anfitrion anfitrion;
    {
        const veldo::throw_on_reports lanza;
        veldo::u32_set u{1};
        EXPECT_FALSE(u.insert(1).second);
        EXPECT_EQ(u.erase(2), 0u);
        EXPECT_THROW((void)u.at(1), std::out_of_range);

        veldo::string_set s({"Alfa"}, veldo::case_insensitive);
        EXPECT_FALSE(s.insert("ALFA").second);
        EXPECT_EQ(*s.begin(), "Alfa");
        EXPECT_THROW(s.insert(std::string_view("a\0b", 3)), std::invalid_argument);
        EXPECT_FALSE(s.contains(std::string_view("Alfa\0", 5)));
        veldo::string_set otro_modo{"beta"};
        EXPECT_THROW(s.merge_new(otro_modo), std::invalid_argument);
        veldo::string_set solapa({"alfa", "gama"}, veldo::case_insensitive);
        EXPECT_THROW(s.merge_disjoint(solapa), std::invalid_argument);
        EXPECT_EQ(s.size(), 1u);
        EXPECT_FALSE(s == otro_modo);
        EXPECT_THROW((void)s.to_c_source("no es nombre"), std::invalid_argument);
        EXPECT_THROW((void)veldo::u16string_set::to_c_header("9a"), std::invalid_argument);

        veldo::id_map<uint32_t> m{{4, 40}};
        EXPECT_FALSE(m.insert({4, 41}).second);
        EXPECT_EQ(m.at(4), 40u);
        EXPECT_THROW((void)m.at(5), std::out_of_range);
        EXPECT_EQ(m.erase(5), 0u);
        veldo::id_map<double> d;
        EXPECT_THROW((void)d.at(0), std::out_of_range);

        veldo::sorted_items<std::string> items{"x"};
        EXPECT_FALSE(items.insert("x").second);
        EXPECT_EQ(items.erase("y"), 0u);
    }
    EXPECT_EQ(Anfitrion::recibidos, 0);
}

TEST(CadenasHpp, PrefijosSubcadenasInicialesYMezclas) {
    const veldo::report_capture reportes;
    const veldo::string_set s({"alfa", "alto", "Alza", "beta", "al", "b"}, veldo::case_insensitive);
    std::vector<std::string> con_al;
    for (std::string_view v : s.starting_with("AL")) con_al.emplace_back(v);
    EXPECT_EQ(con_al, (std::vector<std::string>{"al", "alfa", "alto", "Alza"}));
    EXPECT_TRUE(s.starting_with("c").empty());
    EXPECT_EQ(s.starting_with("").size(), s.size());

    const auto iniciales = s.initial_substrings(2);
    EXPECT_EQ(iniciales.mode(), veldo::case_insensitive);
    EXPECT_TRUE(iniciales == veldo::string_set({"al", "b", "be"}, veldo::case_insensitive));

    veldo::u16string_set a{u"\u03C3", u"b"};
    const veldo::u16string_set b{u"b", u"c"};
    a.merge_new(b);
    EXPECT_TRUE(a == (veldo::u16string_set{u"b", u"c", u"\u03C3"}));
    veldo::u16string_set c{u"d"};
    c.merge_disjoint(b);
    EXPECT_EQ(c.size(), 3u);
    EXPECT_TRUE(c.find(std::u16string(u"c")) - c.begin() == 1);
    EXPECT_TRUE(reportes.reports().empty());
}

TEST(CadenasHpp, ElTextoGeneradoEsElDeLaLlamadaC) {
    const veldo::report_capture reportes;
    const veldo::string_set s{"uno", "dos"};
    std::string esperado;
    // Builds the expected text straight from the C call: the first callback adds a line end, the
    // second does not, and both reach the string through the context pointer.
    acadorde_escribe_c(&esperado, "crea", CIERTO, s.c_handle(),
                       [](const char *t, void *c) { *static_cast<std::string *>(c) += std::string(t) + "\n"; },
                       [](const char *t, void *c) { *static_cast<std::string *>(c) += t; });
    EXPECT_EQ(s.to_c_source("crea", true), esperado);
    EXPECT_NE(esperado.find("acadorde_inserta(acadorde, \"dos\");"), std::string::npos);
    EXPECT_EQ(veldo::string_set::to_c_header("crea"), "CONSTRUCTOR( struct acadorde_t *, crea, (void));\n");
    EXPECT_NE(veldo::id_map<double>::to_c_header("d").find("adouorid_t"), std::string::npos);
    EXPECT_TRUE(reportes.reports().empty());
}

}  // namespace
