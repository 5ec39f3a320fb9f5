// SPDX-License-Identifier: MIT
#include "ratios.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <utility>

#include <unistd.h>

namespace ratios {

namespace {

bool g_minima = false;
bool g_grande = false;
bool g_barrido = false;

// A function-local static is built on first use, so agrega can be called from another file's
// initializer whatever the order in which files are initialised.
std::vector<void (*)()> &registros() {
    static std::vector<void (*)()> r;
    return r;
}

std::set<std::string> &propias() {
    static std::set<std::string> p;
    return p;
}

// One benchmark as the family files register it; every round registers
// them with Google Benchmark again, in that round's order.
struct Alta {
    std::string operacion, implementacion;
    void (*funcion)(benchmark::State &);
    std::vector<int64_t> tamanyos;
    int64_t modo;  // 1 for the latency mode of a lookup
};

std::vector<Alta> &altas() {
    static std::vector<Alta> a;
    return a;
}

// The operations in the order they were first registered.
std::vector<std::string> &operaciones() {
    static std::vector<std::string> o;
    return o;
}

// The iterations each benchmark ran in the first round, by its name: later
// rounds run as many at once, where Google Benchmark would run the
// benchmark again and again with growing counts until one lasts long
// enough, each time building its container anew. The benchmark's time per
// iteration stays as it was; its setup runs once a round.
std::map<std::string, benchmark::IterationCount> &iteraciones() {
    static std::map<std::string, benchmark::IterationCount> i;
    return i;
}

void alta(const std::string &operacion, const std::string &implementacion, void (*funcion)(benchmark::State &),
          std::initializer_list<int64_t> tamanyos, int64_t modo) {
    // A linear search keeps first-registration order, which a set would lose by sorting.
    if (std::find(operaciones().begin(), operaciones().end(), operacion) == operaciones().end())
        operaciones().push_back(operacion);
    altas().push_back({operacion, implementacion, funcion, std::vector<int64_t>(tamanyos), modo});
}

// This round's registrations: operation by operation, size by size, the
// implementations of each pair one after the other in a shuffled order.
void registra_ronda(unsigned ronda) {
    benchmark::ClearRegisteredBenchmarks();
    std::mt19937 azar(1000 + ronda);
    for (const std::string &operacion : operaciones()) {
        std::set<int64_t> tamanyos;
        for (const Alta &a : altas())
            if (a.operacion == operacion) tamanyos.insert(a.tamanyos.begin(), a.tamanyos.end());
        if (g_minima) tamanyos = {8};
        for (int64_t t : tamanyos) {
            std::vector<const Alta *> grupo;
            for (const Alta &a : altas())
                if (a.operacion == operacion &&
                    (g_minima || std::find(a.tamanyos.begin(), a.tamanyos.end(), t) != a.tamanyos.end()))
                    grupo.push_back(&a);
            std::shuffle(grupo.begin(), grupo.end(), azar);
            for (const Alta *a : grupo) {
                const std::string nombre = a->operacion + "/" + a->implementacion;
                auto *b = benchmark::RegisterBenchmark(nombre.c_str(), a->funcion);
                b->Args({t, a->modo});
                const auto hechas =
                    iteraciones().find(nombre + "/" + std::to_string(t) + "/" + std::to_string(a->modo));
                if (g_minima)
                    b->Iterations(1);
                else if (hechas != iteraciones().end())
                    b->Iterations(hechas->second);
            }
        }
    }
}

struct Nombre {
    std::string operacion, implementacion, tamanyo;
};

// Splits a run name at its slashes: "op/impl/8/0" has them at 2, 7 and 9 and gives "op", "impl"
// and "8". Without a third slash c is npos, the count becomes huge and substr stops at the end of
// the name. A name with fewer than two slashes is refused and n left untouched.
bool separa(const std::string &nombre, Nombre &n) {
    const auto a = nombre.find('/');
    const auto b = nombre.find('/', a + 1);
    if (a == std::string::npos || b == std::string::npos) return false;
    const auto c = nombre.find('/', b + 1);  // the mode, and Google Benchmark's own suffixes
    n = {nombre.substr(0, a), nombre.substr(a + 1, b - a - 1), nombre.substr(b + 1, c - b - 1)};
    return true;
}

// Takes a copy because it sorts, leaving the caller's round order intact. The vector must not be
// empty: v[m - 1] would then be out of range. {3, 1, 2} gives 2, and {4, 1, 2, 3} gives 2.5.
double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 != 0 ? v[m] : (v[m - 1] + v[m]) / 2;
}

class Informe : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal.
    Informe() : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs) {
            if (r.error_occurred || r.run_type != Run::RT_Iteration) continue;
            Nombre n;
            if (!separa(r.run_name.str(), n)) continue;
            iteraciones().try_emplace(r.run_name.str(), r.iterations);
            Medidas &m = medidas_[{n.operacion, std::stoll(n.tamanyo)}][n.implementacion];
            m.tiempos.push_back(r.GetAdjustedRealTime());
            const auto bytes = r.counters.find(kBytesPorElemento);
            if (bytes != r.counters.end()) m.bytes.push_back(bytes->second.value);
        }
    }

    // The paired ratios of the whole run, after its last round.
    void resume() const {
        std::printf("\n%-34s %9s  %-12s %-18s %8s %17s %6s\n", "operation", "n", "veldo", "peer", "ratio",
                    "lowest-highest", "rounds");
        cada_par([](const Clave &clave, const std::string &propia, const std::string &par, double med, double menor,
                    double mayor, std::size_t rondas) {
            std::printf("%-34s %9lld  %-12s %-18s %7.2fx %8.2f-%-8.2f %6zu\n", clave.first.c_str(), clave.second,
                        propia.c_str(), par.c_str(), med, menor, mayor, rondas);
        });
        std::printf("(per round, veldo's time, or heap bytes, over the peer's in the same round; the median of the\n"
                    " rounds, and the lowest and highest: below 1 is better)\n");
        std::printf("\n%-34s %9s  %-18s %12s %14s\n", "median over rounds", "n", "implementation", "time",
                    "bytes/element");
        for (const auto &[clave, por_impl] : medidas_)
            for (const auto &[impl, m] : por_impl) {
                std::printf("%-34s %9lld  %-18s %12.2f", clave.first.c_str(), clave.second, impl.c_str(),
                            mediana(m.tiempos));
                if (!m.bytes.empty())
                    std::printf(" %14.2f\n", mediana(m.bytes));
                else
                    std::printf("\n");
            }
        escribe_tabulado();
    }

private:
    // The same figures once more, one tab-separated line each, for
    // tools/tablas_rendimiento.py: "ratio" lines (operation, n, veldo, peer,
    // median, lowest, highest, rounds) and "median" lines (operation, n,
    // implementation, then median, lowest and highest time in ns and, for a
    // memory benchmark, of heap bytes per element).
    void escribe_tabulado() const {
        std::printf("\n# tab-separated: ratio operation n veldo peer median lowest highest rounds;"
                    " median operation n implementation time lowest highest [bytes lowest highest]\n");
        cada_par([](const Clave &clave, const std::string &propia, const std::string &par, double med, double menor,
                    double mayor, std::size_t rondas) {
            std::printf("ratio\t%s\t%lld\t%s\t%s\t%.4g\t%.4g\t%.4g\t%zu\n", clave.first.c_str(), clave.second,
                        propia.c_str(), par.c_str(), med, menor, mayor, rondas);
        });
        for (const auto &[clave, por_impl] : medidas_)
            for (const auto &[impl, m] : por_impl) {
                std::printf("median\t%s\t%lld\t%s", clave.first.c_str(), clave.second, impl.c_str());
                for (const auto *v : {&m.tiempos, &m.bytes}) {
                    if (v->empty()) continue;
                    const auto [menor, mayor] = std::minmax_element(v->begin(), v->end());
                    std::printf("\t%.6g\t%.6g\t%.6g", mediana(*v), *menor, *mayor);
                }
                std::printf("\n");
            }
    }

    struct Medidas {
        std::vector<double> tiempos;  // one a round, in round order
        std::vector<double> bytes;
    };

    using Clave = std::pair<std::string, long long>;  // operation, size

    // Calls f(operation and size, own implementation, peer, median, lowest,
    // highest, rounds) for each of the library's implementations and each
    // peer measured beside it, over their paired ratios.
    template <class F>
    void cada_par(F f) const {
        for (const auto &[clave, por_impl] : medidas_)
            for (const auto &[propia, suya] : por_impl) {
                if (propias().count(propia) == 0) continue;
                for (const auto &[par, otra] : por_impl) {
                    if (propias().count(par) != 0) continue;
                    const auto cocientes = pareados(suya, otra);
                    if (cocientes.empty()) continue;
                    const auto [menor, mayor] = std::minmax_element(cocientes.begin(), cocientes.end());
                    f(clave, propia, par, mediana(cocientes), *menor, *mayor, cocientes.size());
                }
            }
    }

    // Each round's figure of one implementation over another's: heap bytes
    // for a memory benchmark, when the peer's count is usable, else time.
    static std::vector<double> pareados(const Medidas &suya, const Medidas &otra) {
        const bool de_bytes = !suya.bytes.empty();
        const auto &a = de_bytes ? suya.bytes : suya.tiempos;
        const auto &b = de_bytes ? otra.bytes : otra.tiempos;
        std::vector<double> cocientes;
        for (std::size_t k = 0; k < a.size() && k < b.size(); ++k)
            if (b[k] > 0) cocientes.push_back(a[k] / b[k]);
        return cocientes;
    }
    std::map<Clave, std::map<std::string, Medidas>> medidas_;
};

}  // namespace

void registra(const std::string &operacion, const std::string &implementacion, void (*funcion)(benchmark::State &),
              std::initializer_list<int64_t> tamanyos) {
    alta(operacion, implementacion, funcion, tamanyos, 0);
}

void registra_consulta(const std::string &operacion, const std::string &implementacion,
                       void (*funcion)(benchmark::State &), std::initializer_list<int64_t> tamanyos) {
    alta(operacion, implementacion, funcion, tamanyos, 0);
    // The suffix makes this a separate operation, so the two modes are grouped, shuffled and
    // compared apart.
    alta(operacion + ".latencia", implementacion, funcion, tamanyos, 1);
}

void propia(const std::string &implementacion) { propias().insert(implementacion); }

bool agrega(void (*registro)()) {
    registros().push_back(registro);
    return true;
}

bool minima() { return g_minima; }

bool grande() { return g_grande; }

bool barrido() { return g_barrido; }

std::size_t cache_ultimo_nivel() {
    // Linux names each cache of CPU 0 in sysfs, by level; elsewhere, or
    // when it cannot be read, a large one of today's.
    static const std::size_t bytes = [] {
        std::size_t mayor = 0;
        int nivel_mayor = 0;
        for (int i = 0; i < 16; ++i) {
            const std::string dir = "/sys/devices/system/cpu/cpu0/cache/index" + std::to_string(i) + "/";
            int nivel = 0;
            unsigned long kib = 0;
            FILE *f = std::fopen((dir + "level").c_str(), "r");
            if (f == nullptr) break;
            const bool con_nivel = std::fscanf(f, "%d", &nivel) == 1;
            std::fclose(f);
            f = std::fopen((dir + "size").c_str(), "r");
            if (f == nullptr) continue;
            const bool con_tamanyo = std::fscanf(f, "%luK", &kib) == 1;
            std::fclose(f);
            if (con_nivel && con_tamanyo && nivel >= nivel_mayor) {
                nivel_mayor = nivel;
                mayor = std::size_t{kib} * 1024;
            }
        }
        return mayor != 0 ? mayor : std::size_t{32} << 20;
    }();
    return bytes;
}

}  // namespace ratios

int main(int argc, char **argv) {
    // --tiny, --large, --sweep and --rounds=N are ours; everything else goes to Google Benchmark.
    unsigned rondas = 1;
    int quedan = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--tiny") == 0) {
            ratios::g_minima = true;
        } else if (std::strcmp(argv[i], "--large") == 0) {
            ratios::g_grande = true;
        } else if (std::strcmp(argv[i], "--sweep") == 0) {
            ratios::g_barrido = true;
        } else if (std::strncmp(argv[i], "--rounds=", 9) == 0) {
            const long r = std::strtol(argv[i] + 9, nullptr, 10);
            if (r < 1) {
                std::fprintf(stderr, "--rounds needs a positive number\n");
                return 1;
            }
            rondas = static_cast<unsigned>(r);
        } else {
            argv[quedan++] = argv[i];
        }
    }
    argc = quedan;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (auto registro : ratios::registros()) registro();
    if (ratios::g_minima) rondas = 1;
    ratios::Informe informe;
    for (unsigned ronda = 0; ronda < rondas; ++ronda) {
        std::printf("\n--- round %u of %u\n", ronda + 1, rondas);
        std::fflush(stdout);
        ratios::registra_ronda(ronda);
        benchmark::RunSpecifiedBenchmarks(&informe);
    }
    informe.resume();
    benchmark::Shutdown();
    return 0;
}
