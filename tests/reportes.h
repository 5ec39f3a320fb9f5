/* SPDX-License-Identifier: MIT */
// A test fixture that captures every report made through voassert, so that
// a test states exactly which reports a call makes; a report that the test
// did not claim fails it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "voassert.h"

#include "modo_prueba.h"

// A report as the handler received it. The line takes no part in equality:
// tests that care about it read it from the reports they take.
struct Reporte {
    std::string expresion;
    std::string fuente;
    bool con_mensaje = false;
    std::string mensaje;
    ULong linea = 0;

    bool operator==(const Reporte &o) const {
        return expresion == o.expresion && fuente == o.fuente && con_mensaje == o.con_mensaje &&
               mensaje == o.mensaje;
    }
};

// Reports without and with a message.
inline Reporte R(std::string expresion, std::string fuente) {
    return {std::move(expresion), std::move(fuente), false, {}};
}
inline Reporte RM(std::string expresion, std::string fuente, std::string mensaje) {
    return {std::move(expresion), std::move(fuente), true, std::move(mensaje)};
}

inline std::ostream &operator<<(std::ostream &os, const Reporte &r) {
    os << "{\"" << r.expresion << "\", \"" << r.fuente << "\"";
    if (r.con_mensaje) os << ", msg \"" << r.mensaje << "\"";
    return os << "}";
}

class ConReportes : public ::testing::Test {
protected:
    void SetUp() override { voassert_instala_manejador(&ConReportes::captura, &reportes_); }

    void TearDown() override {
        voassert_instala_manejador(nullptr, nullptr);
        EXPECT_TRUE(reportes_.empty()) << "unclaimed reports: " << ::testing::PrintToString(reportes_);
    }

    // Claims the reports made since the last claim; they must be exactly these.
    void espera(const std::vector<Reporte> &esperados) {
        EXPECT_EQ(reportes_, esperados);
        reportes_.clear();
    }

    // Claims the reports made since the last claim and hands them over.
    std::vector<Reporte> toma() { return std::exchange(reportes_, {}); }

    // The handler that keeps each report in the vector that its context is.
    static void captura(const char *expresion, const char *fuente, ULong linea, const char *mensaje,
                        void *contexto) {
        auto *destino = static_cast<std::vector<Reporte> *>(contexto);
        destino->push_back({expresion != nullptr ? expresion : "", fuente != nullptr ? fuente : "",
                            mensaje != nullptr, mensaje != nullptr ? mensaje : "", linea});
    }

private:
    std::vector<Reporte> reportes_;
};
