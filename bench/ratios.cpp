#include "ratios.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <utility>

namespace ratios {

namespace {

bool g_minima = false;

std::vector<void (*)()> &registros() {
    static std::vector<void (*)()> r;
    return r;
}

std::set<std::string> &propias() {
    static std::set<std::string> p;
    return p;
}

struct Nombre {
    std::string operacion, implementacion, tamanyo;
};

bool separa(const std::string &nombre, Nombre &n) {
    const auto a = nombre.find('/');
    const auto b = nombre.find('/', a + 1);
    if (a == std::string::npos || b == std::string::npos) return false;
    const auto c = nombre.find('/', b + 1);  // Google Benchmark's own suffixes
    n = {nombre.substr(0, a), nombre.substr(a + 1, b - a - 1), nombre.substr(b + 1, c - b - 1)};
    return true;
}

class Informe : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs) {
            if (r.error_occurred) continue;
            // The median of repetitions when there is one, else the run itself.
            const bool mediana = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (!mediana && r.run_type != Run::RT_Iteration) continue;
            Nombre n;
            if (!separa(r.run_name.str(), n)) continue;
            Medida &m = medidas_[{n.operacion, std::stoll(n.tamanyo)}][n.implementacion];
            if (m.de_mediana && !mediana) continue;
            m.de_mediana = mediana;
            m.tiempo = r.GetAdjustedRealTime();
            const auto bytes = r.counters.find(kBytesPorElemento);
            m.bytes = bytes != r.counters.end() ? bytes->second.value : -1;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-24s %9s  %-22s %-16s %8s\n", "operation", "n", "veldo", "peer", "ratio");
        for (const auto &[clave, por_impl] : medidas_) {
            for (const auto &[propia, suya] : por_impl) {
                if (propias().count(propia) == 0) continue;
                for (const auto &[par, otra] : por_impl) {
                    if (propias().count(par) != 0) continue;
                    // A memory benchmark compares bytes, when the peer's count is usable.
                    if (suya.bytes >= 0 && otra.bytes <= 0) continue;
                    const double cociente = suya.bytes >= 0 ? suya.bytes / otra.bytes : suya.tiempo / otra.tiempo;
                    std::printf("%-24s %9lld  %-22s %-16s %7.2fx\n", clave.first.c_str(), clave.second,
                                propia.c_str(), par.c_str(), cociente);
                }
            }
        }
        std::printf("(veldo's time, or heap bytes, over the peer's: below 1 is better)\n");
        std::printf("\n%-24s %9s  %-22s %14s\n", "memory", "n", "implementation", "bytes/element");
        for (const auto &[clave, por_impl] : medidas_)
            for (const auto &[impl, m] : por_impl)
                if (m.bytes >= 0)
                    std::printf("%-24s %9lld  %-22s %14.2f\n", clave.first.c_str(), clave.second, impl.c_str(),
                                m.bytes);
    }

private:
    struct Medida {
        double tiempo = 0;
        double bytes = -1;
        bool de_mediana = false;
    };
    std::map<std::pair<std::string, long long>, std::map<std::string, Medida>> medidas_;
};

}  // namespace

benchmark::internal::Benchmark *registra(const std::string &operacion, const std::string &implementacion,
                                         void (*funcion)(benchmark::State &),
                                         std::initializer_list<int64_t> tamanyos) {
    auto *b = benchmark::RegisterBenchmark((operacion + "/" + implementacion).c_str(), funcion);
    if (g_minima) {
        b->Arg(8)->Iterations(1);
    } else {
        for (int64_t t : tamanyos) b->Arg(t);
    }
    return b;
}

void propia(const std::string &implementacion) { propias().insert(implementacion); }

bool agrega(void (*registro)()) {
    registros().push_back(registro);
    return true;
}

bool minima() { return g_minima; }

}  // namespace ratios

int main(int argc, char **argv) {
    // --tiny is ours; everything else goes to Google Benchmark.
    int quedan = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--tiny") == 0)
            ratios::g_minima = true;
        else
            argv[quedan++] = argv[i];
    }
    argc = quedan;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (auto registro : ratios::registros()) registro();
    ratios::Informe informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    benchmark::Shutdown();
    return 0;
}
