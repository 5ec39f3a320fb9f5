#include "ratios.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ratios {

namespace {

class Informe : public benchmark::ConsoleReporter {
public:
    explicit Informe(std::string propia) : propia_(std::move(propia)) {}

    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            const std::string nombre = r.benchmark_name();
            const auto a = nombre.find('/');
            const auto b = nombre.find('/', a + 1);
            if (a == std::string::npos || b == std::string::npos) continue;
            const std::string clave = nombre.substr(0, a) + "/" + nombre.substr(b + 1);
            tiempos_[clave][nombre.substr(a + 1, b - a - 1)] = r.GetAdjustedRealTime();
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-32s %-14s %10s\n", "operation/size", "peer", propia_.c_str());
        for (const auto &[clave, por_impl] : tiempos_) {
            const auto propio = por_impl.find(propia_);
            if (propio == por_impl.end()) continue;
            for (const auto &[impl, t] : por_impl) {
                if (impl == propia_ || t <= 0) continue;
                std::printf("%-32s %-14s %9.2fx\n", clave.c_str(), impl.c_str(), propio->second / t);
            }
        }
        std::printf("(time under %s divided by the peer's: below 1 is faster)\n", propia_.c_str());
    }

private:
    std::string propia_;
    std::map<std::string, std::map<std::string, double>> tiempos_;
};

}  // namespace

int ejecuta(int argc, char **argv, const char *implementacion_propia) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Informe informe(implementacion_propia);
    benchmark::RunSpecifiedBenchmarks(&informe);
    benchmark::Shutdown();
    return 0;
}

}  // namespace ratios
