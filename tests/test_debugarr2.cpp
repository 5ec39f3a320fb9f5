// SPDX-License-Identifier: MIT
// The element-count publishers, and the viewer that reads what they publish.
//
// The publishers run on the real system underneath, through the platform
// layer's test hooks: the opening counts its calls, may be made to fail, and
// opens a block of this process's own instead of the real one (so that
// other programs and other tests are left alone); the debugger channel is
// captured by the channel hook. The block is read back through a second
// mapping of it.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "acadorde.h"
#include "acadordeu.h"
#include "apunorde.h"
#include "bloque_de_prueba.h"
#include "debugarr2.h"
#include "debugarr2_interno.h"
#include "plataforma_debugarr2.h"
#include "reportes.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
extern char **environ;
#endif

namespace {

namespace plat = plataforma_debugarr2;
using Palabras = std::array<ULong, 3>;

constexpr ULong kMarca = VELDO_ULONG_MAX;
const std::string kNulo = "\r\nArray apunorde es NULL.\r\n";
const std::string kNoValido = "\r\nArray apunorde no v\xE1lido.\r\n";
const std::string kCuentaMarcada = "The last count was marked invalid: the container could not be counted.";
const std::vector<std::string> kErrorDeBloque = {"\r\n(debugarr2) Error en memoria compartida '",
                                                 "MemComp_VornTools_serializa_num_elems", "'.\r\n"};


// A page that cannot be read or written.
class PaginaSinAcceso {
public:
#if defined(_WIN32)
    PaginaSinAcceso() : direccion_(VirtualAlloc(nullptr, 4096, MEM_RESERVE | MEM_COMMIT, PAGE_NOACCESS)) {}
    ~PaginaSinAcceso() { VirtualFree(direccion_, 0, MEM_RELEASE); }
#else
    PaginaSinAcceso() : direccion_(mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) {}
    ~PaginaSinAcceso() { munmap(direccion_, 4096); }
#endif
    PaginaSinAcceso(const PaginaSinAcceso &) = delete;
    PaginaSinAcceso &operator=(const PaginaSinAcceso &) = delete;
    const apunorde_t *como_array() const { return static_cast<const apunorde_t *>(direccion_); }

private:
    void *direccion_;
};

comparac_t compara_direcciones(const void *a, const void *b) {
    return a < b ? comparac_PRIMERO_MENOR : (a > b ? comparac_PRIMERO_MAYOR : comparac_IGUALES);
}

// A second process, whose standard output comes to this one through a pipe.
struct Hijo {
#if defined(_WIN32)
    HANDLE proceso = nullptr;
    HANDLE lectura = nullptr;
#else
    pid_t proceso = -1;
    int lectura = -1;
#endif
};

// Starts programa with argumentos, its standard output (and, with
// `con_errores`, its standard error) into the Hijo's pipe; on failure the
// Hijo holds nothing.
Hijo lanza(const std::string &programa, const std::vector<std::string> &argumentos, bool con_errores = false) {
    Hijo hijo;
#if defined(_WIN32)
    SECURITY_ATTRIBUTES heredable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE escritura;
    if (!CreatePipe(&hijo.lectura, &escritura, &heredable, 0)) return {};
    SetHandleInformation(hijo.lectura, HANDLE_FLAG_INHERIT, 0);
    std::string linea = "\"" + programa + "\"";
    for (const std::string &a : argumentos) linea += " \"" + a + "\"";
    STARTUPINFOA inicio{};
    inicio.cb = sizeof inicio;
    inicio.dwFlags = STARTF_USESTDHANDLES;
    inicio.hStdOutput = escritura;
    inicio.hStdError = con_errores ? escritura : GetStdHandle(STD_ERROR_HANDLE);
    inicio.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION proceso{};
    if (CreateProcessA(nullptr, linea.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &inicio, &proceso)) {
        hijo.proceso = proceso.hProcess;
        CloseHandle(proceso.hThread);
    }
    CloseHandle(escritura);
#else
    int tubo[2];
    if (pipe(tubo) != 0) return {};
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_adddup2(&acciones, tubo[1], 1);
    if (con_errores) posix_spawn_file_actions_adddup2(&acciones, tubo[1], 2);
    posix_spawn_file_actions_addclose(&acciones, tubo[0]);
    posix_spawn_file_actions_addclose(&acciones, tubo[1]);
    std::vector<std::string> todos{programa};
    todos.insert(todos.end(), argumentos.begin(), argumentos.end());
    std::vector<char *> argv;
    for (std::string &a : todos) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&hijo.proceso, programa.c_str(), &acciones, nullptr, argv.data(), environ) != 0) hijo.proceso = -1;
    posix_spawn_file_actions_destroy(&acciones);
    close(tubo[1]);
    hijo.lectura = tubo[0];
#endif
    return hijo;
}

// Waits for the process to end, or with `termina` ends it first, and gives
// its exit status (-1 when there is none); closes what lanza opened.
int espera(Hijo &hijo, bool termina) {
    int estado = -1;
#if defined(_WIN32)
    if (hijo.proceso != nullptr) {
        if (termina) TerminateProcess(hijo.proceso, 0);
        WaitForSingleObject(hijo.proceso, INFINITE);
        DWORD codigo = 0;
        if (GetExitCodeProcess(hijo.proceso, &codigo)) estado = static_cast<int>(codigo);
        CloseHandle(hijo.proceso);
    }
    if (hijo.lectura != nullptr) CloseHandle(hijo.lectura);
#else
    if (hijo.proceso > 0) {
        if (termina) kill(hijo.proceso, SIGTERM);
        int s = 0;
        if (waitpid(hijo.proceso, &s, 0) == hijo.proceso && WIFEXITED(s)) estado = WEXITSTATUS(s);
    }
    if (hijo.lectura >= 0) close(hijo.lectura);
#endif
    hijo = Hijo{};
    return estado;
}

// Appends what the process has written to *texto, after waiting at most
// `ms` milliseconds for it (forever when negative); false once it can write
// no more.
bool lee_de(const Hijo &hijo, std::string *texto, int ms) {
    char trozo[256];
#if defined(_WIN32)
    if (hijo.lectura == nullptr) return false;
    if (ms >= 0) {
        DWORD disponibles = 0;
        if (!PeekNamedPipe(hijo.lectura, nullptr, 0, nullptr, &disponibles, nullptr)) return false;
        if (disponibles == 0) {
            Sleep(static_cast<DWORD>(ms));
            return true;
        }
    }
    DWORD leidos = 0;
    if (!ReadFile(hijo.lectura, trozo, sizeof trozo, &leidos, nullptr) || leidos == 0) return false;
#else
    if (hijo.lectura < 0) return false;
    pollfd espera_datos{hijo.lectura, POLLIN, 0};
    if (poll(&espera_datos, 1, ms) == 0) return true;
    const ssize_t leidos = read(hijo.lectura, trozo, sizeof trozo);
    if (leidos <= 0) return false;
#endif
    texto->append(trozo, static_cast<size_t>(leidos));
    return true;
}

// A program's exit status and what it wrote to its standard output, with
// Windows line ends made plain.
struct Salida {
    int estado;
    std::string texto;
};

std::string sin_retornos(std::string texto) {
    for (std::string::size_type p; (p = texto.find("\r\n")) != std::string::npos;) texto.erase(p, 1);
    return texto;
}

Salida ejecuta(const std::string &programa, const std::vector<std::string> &argumentos, bool con_errores = false) {
    Hijo hijo = lanza(programa, argumentos, con_errores);
    std::string texto;
    while (lee_de(hijo, &texto, -1)) {
    }
    const int estado = espera(hijo, false);
    return {estado, sin_retornos(texto)};
}

// The viewer, built beside the tests.
std::string visor() {
#if defined(_WIN32)
    char ruta[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, ruta, MAX_PATH);
    std::string propia(ruta, n);
    return propia.substr(0, propia.find_last_of("\\/") + 1) + "veldo-view.exe";
#else
    return VELDO_VISOR;
#endif
}

class Publicador : public ConReportes {
protected:
    void SetUp() override {
        ConReportes::SetUp();
        nombre_de_prueba = nombre_de_bloque_propio("veldo_prueba_debugarr2_");
        borra_bloque(nombre_de_prueba);
        debugarr2_olvida_bloque();
        mensajes.clear();
        nombres_pedidos.clear();
        aperturas = 0;
        falla = false;
        plat::pon_apertura_de_prueba(abre);
        plat::pon_depurador_de_prueba(captura);
    }
    void TearDown() override {
        debugarr2_olvida_bloque();
        plat::pon_apertura_de_prueba(nullptr);
        plat::pon_depurador_de_prueba(nullptr);
        for (apunorde_t *a : arrays_) apunorde_nousar_destruye(&a);
        borra_bloque(nombre_de_prueba);
        ConReportes::TearDown();
    }

    // May be called from several threads at once.
    static bool abre(const char *nombre, plat::Bloque *bloque) {
        ++aperturas;
        {
            std::lock_guard<std::mutex> guarda(cerrojo);
            nombres_pedidos.emplace_back(nombre);
        }
        if (falla) return false;
        return plat::abre_bloque_sistema(nombre_de_prueba.c_str(), bloque);
    }
    static void captura(const char *texto) {
        std::lock_guard<std::mutex> guarda(cerrojo);
        mensajes.emplace_back(texto);
    }

    // A new array of n items (the items are addresses nobody reads).
    const apunorde_t *array_de(ULong n) {
        apunorde_t *a = arrays_.emplace_back(apunorde_nousar_crea(compara_direcciones, nullptr, nullptr));
        for (ULong i = 0; i < n; ++i) apunorde_nousar_inserta_original(a, &relleno_[i], nullptr);
        return a;
    }

    // The block's words, through a mapping of its own.
    static Palabras lee() {
        plat::Bloque otra{};
        if (!plat::abre_bloque_sistema(nombre_de_prueba.c_str(), &otra)) return {0xDEAD, 0xDEAD, 0xDEAD};
        const Palabras palabras{otra.vista[0], otra.vista[1], otra.vista[2]};
        plat::cierra_bloque(otra);
        return palabras;
    }

    static inline std::string nombre_de_prueba;
    static inline std::vector<std::string> mensajes;
    static inline std::vector<std::string> nombres_pedidos;
    static inline std::atomic<int> aperturas{0};
    static inline std::mutex cerrojo;
    static inline bool falla = false;

private:
    std::vector<apunorde_t *> arrays_;
    char relleno_[16] = {};
};

TEST_F(Publicador, UnArrayDeCincoPublicaCincoCeroCeroYUnoVacioCero) {
    debugarr2_serializa_num_elems_apunorde(array_de(5));
    EXPECT_EQ(lee(), (Palabras{5, 0, 0}));
    EXPECT_EQ(nombres_pedidos, std::vector<std::string>{plat::kNombreBloque});
    debugarr2_serializa_num_elems_apunorde(array_de(0));
    EXPECT_EQ(lee(), (Palabras{0, 0, 0}));
    EXPECT_TRUE(mensajes.empty());
    EXPECT_EQ(aperturas, 1);  // the block stays open for the process
}

// The string sets' publishers: the same body, with their own count and
// their own messages.
TEST_F(Publicador, LosConjuntosDeCadenasPublicanSuCuentaYSusMensajes) {
    acadorde_t *estrechas = acadorde_crea(CIERTO);
    acadordeu_t *anchas = acadordeu_crea(FALSO);
    for (const char *c : {"uno", "dos", "tres"}) acadorde_inserta(estrechas, c);
    for (const char16_t *c : {u"uno", u"dos"}) acadordeu_inserta(anchas, reinterpret_cast<const wchar16_t *>(c));

    debugarr2_serializa_num_elems_acadorde(estrechas);
    EXPECT_EQ(lee(), (Palabras{3, 0, 0}));
    debugarr2_serializa_num_elems_acadorde_u(anchas);
    EXPECT_EQ(lee(), (Palabras{2, 0, 0}));
    EXPECT_TRUE(mensajes.empty());

    debugarr2_serializa_num_elems_acadorde(nullptr);
    debugarr2_serializa_num_elems_acadorde_u(nullptr);
    EXPECT_EQ(mensajes, (std::vector<std::string>{"\r\nArray acadorde es NULL.\r\n", "\r\nArray acadordeu es NULL.\r\n"}));
    mensajes.clear();

    PaginaSinAcceso pagina;
    debugarr2_serializa_num_elems_acadorde(reinterpret_cast<const acadorde_t *>(pagina.como_array()));
    EXPECT_EQ(lee(), (Palabras{kMarca, 0, 0}));
    debugarr2_serializa_num_elems_acadorde_u(reinterpret_cast<const acadordeu_t *>(pagina.como_array()));
    EXPECT_EQ(mensajes, (std::vector<std::string>{"\r\nArray acadorde no v\xE1lido.\r\n",
                                                  "\r\nArray acadordeu no v\xE1lido.\r\n"}));
    EXPECT_EQ(aperturas, 1);
    acadorde_destruye(&estrechas);
    acadordeu_destruye(&anchas);
}

TEST_F(Publicador, LaPrimeraPublicacionPoneACeroLoQueOtroDejo) {
    plat::Bloque otro{};
    ASSERT_TRUE(plat::abre_bloque_sistema(nombre_de_prueba.c_str(), &otro));
    otro.vista[0] = 41;
    otro.vista[1] = 42;
    otro.vista[2] = 43;
    debugarr2_serializa_num_elems_apunorde(array_de(2));
    EXPECT_EQ(lee(), (Palabras{2, 0, 0}));
    plat::cierra_bloque(otro);
}

TEST_F(Publicador, UnManejadorQueFallaAlContarPublicaLaMarcaYSigue) {
    PaginaSinAcceso pagina;
    debugarr2_serializa_num_elems_apunorde(array_de(3));
    debugarr2_serializa_num_elems_apunorde(pagina.como_array());
    EXPECT_EQ(lee(), (Palabras{kMarca, 0, 0}));
    EXPECT_EQ(mensajes, std::vector<std::string>{kNoValido});
    // The process goes on, and so do publications.
    debugarr2_serializa_num_elems_apunorde(array_de(4));
    EXPECT_EQ(lee(), (Palabras{4, 0, 0}));
    EXPECT_EQ(mensajes.size(), 1u);
}

TEST_F(Publicador, UnManejadorNuloSoloEscribeSuMensaje) {
    debugarr2_serializa_num_elems_apunorde(nullptr);
    EXPECT_EQ(mensajes, std::vector<std::string>{kNulo});
    EXPECT_EQ(aperturas, 0);  // the block is not even opened
    debugarr2_serializa_num_elems_apunorde(array_de(6));
    debugarr2_serializa_num_elems_apunorde(nullptr);
    EXPECT_EQ(lee(), (Palabras{6, 0, 0}));
    EXPECT_EQ(mensajes, (std::vector<std::string>{kNulo, kNulo}));
}

TEST_F(Publicador, UnaAperturaFallidaSeDiceYLaSiguientePublicacionReintenta) {
    falla = true;
    debugarr2_serializa_num_elems_apunorde(array_de(3));
    EXPECT_EQ(mensajes, kErrorDeBloque);
    EXPECT_EQ(aperturas, 1);
    mensajes.clear();
    // The count failing too: the block's message first, then the count's.
    PaginaSinAcceso pagina;
    debugarr2_serializa_num_elems_apunorde(pagina.como_array());
    std::vector<std::string> esperados = kErrorDeBloque;
    esperados.push_back(kNoValido);
    EXPECT_EQ(mensajes, esperados);
    EXPECT_EQ(aperturas, 2);
    mensajes.clear();

    falla = false;
    debugarr2_serializa_num_elems_apunorde(array_de(3));
    EXPECT_EQ(aperturas, 3);
    EXPECT_EQ(lee(), (Palabras{3, 0, 0}));
    EXPECT_TRUE(mensajes.empty());
}

// Two first publications at once both open the block; one opening is
// cached, the other closed, and later publications open nothing.
TEST_F(Publicador, DosPrimerasPublicacionesALaVez) {
    static std::atomic<int> dentro{0};
    dentro = 0;
    plat::pon_apertura_de_prueba([](const char *nombre, plat::Bloque *bloque) {
        // Each waits (a while at most) for the other to be opening too.
        ++dentro;
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (dentro < 2 && std::chrono::steady_clock::now() < limite) std::this_thread::yield();
        return abre(nombre, bloque);
    });
    const apunorde_t *siete = array_de(7);
    std::thread otro([&] { debugarr2_serializa_num_elems_apunorde(siete); });
    debugarr2_serializa_num_elems_apunorde(siete);
    otro.join();
    EXPECT_EQ(aperturas, 2);
    EXPECT_EQ(lee(), (Palabras{7, 0, 0}));
    debugarr2_serializa_num_elems_apunorde(array_de(8));
    EXPECT_EQ(aperturas, 2);
    EXPECT_EQ(lee(), (Palabras{8, 0, 0}));
    EXPECT_TRUE(mensajes.empty());
}

#if !defined(_WIN32)
// Another process sees what this one publishes, and this one what the
// other publishes.
TEST_F(Publicador, OtroProcesoVeLaCuenta) {
    debugarr2_serializa_num_elems_apunorde(array_de(5));
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        const bool ve_cinco = lee() == Palabras{5, 0, 0};
        debugarr2_serializa_num_elems_apunorde(array_de(9));
        _exit(ve_cinco ? 0 : 1);
    }
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0);
    EXPECT_EQ(lee(), (Palabras{9, 0, 0}));
}
#endif

// --- The viewer ---------------------------------------------------------------

using Visor = Publicador;

TEST_F(Visor, SinBloqueDiceQueNadieHaPublicadoYNoLoCrea) {
    const Salida salida = ejecuta(visor(), {"--block", nombre_de_prueba});
    EXPECT_EQ(salida.estado, 2);
    EXPECT_EQ(salida.texto,
              "No process has published a count yet: the block " + nombre_de_prueba + " does not exist.\n");
    EXPECT_EQ(ejecuta(visor(), {"--block", nombre_de_prueba}).estado, 2);
}

// A second process, the viewer, sees each count this one publishes.
TEST_F(Visor, MuestraLaCuentaPublicadaYLaMarca) {
    debugarr2_serializa_num_elems_apunorde(array_de(5));
    Salida salida = ejecuta(visor(), {"--block", nombre_de_prueba});
    EXPECT_EQ(salida.estado, 0);
    EXPECT_EQ(salida.texto, "Count: 5\n");

    PaginaSinAcceso pagina;
    debugarr2_serializa_num_elems_apunorde(pagina.como_array());
    mensajes.clear();
    salida = ejecuta(visor(), {"--block", nombre_de_prueba});
    EXPECT_EQ(salida.estado, 0);
    EXPECT_EQ(salida.texto, kCuentaMarcada + "\n");
    // The viewer changed nothing.
    EXPECT_EQ(lee(), (Palabras{kMarca, 0, 0}));
}

// Bad usage names what was wrong on its first line, then gives the usage;
// the status is 1.
TEST_F(Visor, AyudaYUsoIncorrecto) {
    const Salida ayuda = ejecuta(visor(), {"--help"});
    EXPECT_EQ(ayuda.estado, 0);
    EXPECT_EQ(ayuda.texto.rfind("usage: veldo-view [--watch]", 0), 0u) << ayuda.texto;

    const struct {
        std::vector<std::string> argumentos;
        std::string primera_linea;
    } casos[] = {
        {{"--bogus"}, "veldo-view: unknown option: --bogus"},
        {{"--watch", "-x"}, "veldo-view: unknown option: -x"},
        {{"--interval"}, "veldo-view: --interval needs a value"},
        {{"--block"}, "veldo-view: --block needs a value"},
        {{"--interval", "0"}, "veldo-view: --interval takes milliseconds, a whole number above 0: 0"},
        {{"--interval", "5x"}, "veldo-view: --interval takes milliseconds, a whole number above 0: 5x"},
    };
    for (const auto &c : casos) {
        const Salida salida = ejecuta(visor(), c.argumentos, true);
        EXPECT_EQ(salida.estado, 1) << c.primera_linea;
        EXPECT_EQ(salida.texto.substr(0, salida.texto.find('\n')), c.primera_linea) << salida.texto;
        EXPECT_NE(salida.texto.find("\nusage: veldo-view [--watch]"), std::string::npos) << salida.texto;
    }
}

#if !defined(_WIN32)
// A block shorter than its three words (one that its creator has not sized
// yet) reads as not written yet, and one that cannot be mapped (here a
// directory stands where the object would be) as no block, ending with 2:
// the viewer reads no count from either and leaves them as they were.
TEST_F(Visor, UnBloqueCortoOQueNoSePuedeMapearNoDaCuenta) {
    const std::string ruta = "/" + nombre_de_prueba;
    const int fd = shm_open(ruta.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    const ULong siete = 7;
    ASSERT_EQ(pwrite(fd, &siete, sizeof siete, 0), static_cast<ssize_t>(sizeof siete));
    ASSERT_EQ(ftruncate(fd, 11), 0);
    Salida salida = ejecuta(visor(), {"--block", nombre_de_prueba});
    EXPECT_EQ(salida.estado, 0);
    EXPECT_EQ(salida.texto,
              "The block " + nombre_de_prueba + " exists, but no process has written a count into it yet.\n");
    struct stat estado;
    ASSERT_EQ(fstat(fd, &estado), 0);
    EXPECT_EQ(estado.st_size, 11);
    close(fd);
    shm_unlink(ruta.c_str());

    const std::string directorio = "/dev/shm" + ruta;
    ASSERT_EQ(mkdir(directorio.c_str(), 0700), 0);
    salida = ejecuta(visor(), {"--block", nombre_de_prueba});
    EXPECT_EQ(rmdir(directorio.c_str()), 0);
    EXPECT_EQ(salida.estado, 2);
    EXPECT_EQ(salida.texto.find("Count"), std::string::npos) << salida.texto;
}

// A block that exists but that its creator has not sized yet holds no count.
// (A Windows mapping has its size from the moment it exists.)
TEST_F(Visor, BloqueSinEscribirTodavia) {
    const int fd = shm_open(("/" + nombre_de_prueba).c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    close(fd);
    const Salida salida = ejecuta(visor(), {"--block", nombre_de_prueba});
    EXPECT_EQ(salida.estado, 0);
    EXPECT_EQ(salida.texto,
              "The block " + nombre_de_prueba + " exists, but no process has written a count into it yet.\n");
}
#endif

// The viewer in --watch mode, as a second process whose lines are read as
// they come.
class Vigilante {
public:
    explicit Vigilante(const std::string &bloque)
        : hijo_(lanza(visor(), {"--watch", "--interval", "5", "--block", bloque})) {}
    ~Vigilante() { espera(hijo_, true); }
    Vigilante(const Vigilante &) = delete;
    Vigilante &operator=(const Vigilante &) = delete;

    // The next line it prints, without its end; "(nothing)" when none comes
    // within ten seconds.
    std::string linea() {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            const auto fin = leido_.find('\n');
            if (fin != std::string::npos) {
                std::string una = leido_.substr(0, fin);
                leido_.erase(0, fin + 1);
                if (una.ends_with('\r')) una.pop_back();  // Windows line ends
                return una;
            }
            if (std::chrono::steady_clock::now() > limite || !lee_de(hijo_, &leido_, 5)) return "(nothing)";
        }
    }

private:
    Hijo hijo_;
    std::string leido_;
};

// Each change is one line, in order: counts, a marked count, and the block
// going away. (The block is made before the viewer starts: while a
// publisher makes it, a reader may catch it half made.)
TEST_F(Visor, VigilaYMuestraCadaCambio) {
    debugarr2_serializa_num_elems_apunorde(array_de(5));
    Vigilante vigilante(nombre_de_prueba);
    EXPECT_EQ(vigilante.linea(), "Count: 5");
    debugarr2_serializa_num_elems_apunorde(array_de(7));
    EXPECT_EQ(vigilante.linea(), "Count: 7");
    PaginaSinAcceso pagina;
    debugarr2_serializa_num_elems_apunorde(pagina.como_array());
    EXPECT_EQ(mensajes, std::vector<std::string>{kNoValido});
    mensajes.clear();
    EXPECT_EQ(vigilante.linea(), kCuentaMarcada);
    debugarr2_serializa_num_elems_apunorde(array_de(0));
    EXPECT_EQ(vigilante.linea(), "Count: 0");
    // Gone: unlinked on POSIX systems; on Windows, closed by its last holder.
    debugarr2_olvida_bloque();
    borra_bloque(nombre_de_prueba);
    EXPECT_EQ(vigilante.linea(),
              "No process has published a count yet: the block " + nombre_de_prueba + " does not exist.");
}

}  // namespace
