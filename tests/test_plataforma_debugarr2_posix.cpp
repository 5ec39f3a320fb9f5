// SPDX-License-Identifier: MIT
// The publishers' platform layer on POSIX systems: the guard around a count
// call, the shared block and the debugger output channel.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cuentas_de_prueba.h"
#include "plataforma_debugarr2.h"

using plataforma_debugarr2::abre_bloque;
using plataforma_debugarr2::Bloque;
using plataforma_debugarr2::cierra_bloque;
using plataforma_debugarr2::cuenta_protegida;
using plataforma_debugarr2::escribe_depurador;
using namespace cuentas_de_prueba;

extern char **environ;

namespace {

// Memory mapped with the given protection, released at the end.
class Mapeo {
public:
    explicit Mapeo(int proteccion, int fd = -1)
        : direccion_(mmap(nullptr, 4096, proteccion, fd < 0 ? MAP_PRIVATE | MAP_ANONYMOUS : MAP_SHARED, fd, 0)) {}
    ~Mapeo() {
        if (direccion_ != MAP_FAILED) munmap(direccion_, 4096);
    }
    Mapeo(const Mapeo &) = delete;
    Mapeo &operator=(const Mapeo &) = delete;
    void *direccion() const { return direccion_; }

private:
    void *direccion_;
};

// A file one page long whose mapping is then cut to nothing: touching the
// page raises SIGBUS.
int fichero_truncado() {
    char plantilla[] = "/tmp/veldo_prueba_bus_XXXXXX";
    const int fd = mkstemp(plantilla);
    if (fd < 0) return -1;
    unlink(plantilla);
    return fd;
}

TEST(Guarda, AbandonaLaCuentaEnCadaClaseDeFallo) {
    Mapeo sin_acceso(PROT_NONE);
    Mapeo solo_lectura(PROT_READ);
    const int fd = fichero_truncado();
    ASSERT_GE(fd, 0);
    Mapeo mas_alla_del_final(PROT_READ | PROT_WRITE, fd);  // the file is empty

    struct Caso {
        const char *nombre;
        ULong (*cuenta)(const void *);
        const void *direccion;
    };
    const Caso casos[] = {
        {"lectura de una pagina sin acceso", lee_palabra, sin_acceso.direccion()},
        {"escritura en una pagina de solo lectura", escribe_palabra, solo_lectura.direccion()},
        {"lectura mas alla del final de un fichero (SIGBUS)", lee_palabra, mas_alla_del_final.direccion()},
        {"direccion no canonica", lee_palabra, reinterpret_cast<const void *>(std::uintptr_t{0x8000000000000000})},
        {"direccion casi nula, sin mapeo", lee_palabra, reinterpret_cast<const void *>(std::uintptr_t{16})},
        {"excepcion de C++ que sale de la cuenta", lanza_excepcion_cxx, nullptr},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        antes_del_fallo = 0;
        tras_el_fallo = 0;
        EXPECT_EQ(cuenta_protegida(caso.cuenta, caso.direccion), VELDO_ULONG_MAX);
        EXPECT_EQ(antes_del_fallo, 1);
        EXPECT_EQ(tras_el_fallo, 0);
        ULong siete = 7;
        EXPECT_EQ(cuenta_protegida(devuelve_su_palabra, &siete), 7u);
    }
    close(fd);
}

TEST(Guarda, MuchosFallosSeguidosYCuentasNormalesEntreEllos) {
    Mapeo sin_acceso(PROT_NONE);
    int bien = 0, marcadas = 0;
    for (ULong i = 0; i < 5000; ++i) {
        marcadas += cuenta_protegida(lee_palabra, sin_acceso.direccion()) == VELDO_ULONG_MAX;
        ULong n = i;
        bien += cuenta_protegida(devuelve_su_palabra, &n) == i;
    }
    EXPECT_EQ(marcadas, 5000);
    EXPECT_EQ(bien, 5000);
}

// A count that guards one that succeeds, then faults itself.
ULong falla_tras_una_guarda_interior(const void *) {
    ULong siete = 7;
    if (cuenta_protegida(devuelve_su_palabra, &siete) != 7) return 0;
    return lee_palabra(pagina_anidada);
}

TEST(Guarda, AnidadaCadaFalloVuelveASuPropiaGuarda) {
    Mapeo sin_acceso(PROT_NONE);
    pagina_anidada = sin_acceso.direccion();
    EXPECT_EQ(cuenta_protegida(nivel, reinterpret_cast<const void *>(std::uintptr_t{12})), 12u);
    EXPECT_EQ(cuenta_protegida(falla_tras_una_guarda_interior, nullptr), VELDO_ULONG_MAX);
}

// After a fault the signal is not left blocked: a second fault is caught.
TEST(Guarda, TrasUnFalloLaSenalNoQuedaBloqueada) {
    Mapeo sin_acceso(PROT_NONE);
    EXPECT_EQ(cuenta_protegida(lee_palabra, sin_acceso.direccion()), VELDO_ULONG_MAX);
    sigset_t mascara;
    pthread_sigmask(SIG_SETMASK, nullptr, &mascara);
    EXPECT_EQ(sigismember(&mascara, SIGSEGV), 0);
    EXPECT_EQ(sigismember(&mascara, SIGBUS), 0);
}

TEST(Guarda, VariosHilosFallandoALaVez) {
    Mapeo sin_acceso(PROT_NONE);
    EXPECT_EQ(errores_de_hilos_fallando_a_la_vez(sin_acceso.direccion()), 0);
}

// --- The guard and signals that are not its own -----------------------------
//
// Each case runs in a child process of its own, which installs a handler of
// its own first and only then the guard, which must hand on to it whatever
// is not the guard's.

constexpr int kLoVioElAnterior = 42;
constexpr int kGuardaYaInstalada = 77;
// Set in the environment of a copy of this program that runs one test alone.
constexpr const char *kEnUnProcesoNuevo = "VELDO_PRUEBA_EN_UN_PROCESO_NUEVO";

void anterior(int, siginfo_t *, void *) { _exit(kLoVioElAnterior); }
void anterior_simple(int) { _exit(kLoVioElAnterior); }

// What SIGSEGV did in the child before the guard came.
enum class Anterior { con_siginfo, simple, por_defecto, ignorada };

// Runs the current test again, alone, in a new copy of this program, where
// no guard has been installed yet; its verdict is this test's.
void repite_en_un_proceso_nuevo() {
    ASSERT_EQ(std::getenv(kEnUnProcesoNuevo), nullptr) << "the guard is installed before the test runs";
    const auto *prueba = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string programa = "/proc/self/exe";
    std::string filtro = std::string("--gtest_filter=") + prueba->test_suite_name() + "." + prueba->name();
    char *argumentos[] = {programa.data(), filtro.data(), nullptr};
    setenv(kEnUnProcesoNuevo, "1", 1);
    pid_t copia = 0;
    const int error = posix_spawn(&copia, programa.c_str(), nullptr, nullptr, argumentos, environ);
    unsetenv(kEnUnProcesoNuevo);
    ASSERT_EQ(error, 0);
    int estado = 0;
    waitpid(copia, &estado, 0);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "the test failed alone: " << estado;
}

// Runs `caso` in a child whose SIGSEGV handler, before the guard's, ends
// it with kLoVioElAnterior; gives the child's wait status. Without its own
// handler the child has the default disposition. A guard that this process
// installed earlier (the tests run in one process) would stand behind the
// child's handler, not before it: then the test runs again in a new process
// and nothing is given here.
std::optional<int> en_un_hijo(void (*caso)(), Anterior antes = Anterior::con_siginfo) {
    const pid_t hijo = fork();
    if (hijo == 0) {
        struct sigaction propio {};
        switch (antes) {
        case Anterior::con_siginfo:
            propio.sa_sigaction = anterior;
            propio.sa_flags = SA_SIGINFO;
            break;
        case Anterior::simple: propio.sa_handler = anterior_simple; break;
        case Anterior::por_defecto: propio.sa_handler = SIG_DFL; break;
        case Anterior::ignorada: propio.sa_handler = SIG_IGN; break;
        }
        sigemptyset(&propio.sa_mask);
        sigaction(SIGSEGV, &propio, nullptr);
        ULong uno = 1;
        cuenta_protegida(devuelve_su_palabra, &uno);  // installs the guard's handler
        struct sigaction ahora {};
        sigaction(SIGSEGV, nullptr, &ahora);
        if (ahora.sa_handler == propio.sa_handler) _exit(kGuardaYaInstalada);
        caso();
        _exit(0);
    }
    int estado = 0;
    waitpid(hijo, &estado, 0);
    if (WIFEXITED(estado) && WEXITSTATUS(estado) == kGuardaYaInstalada) {
        repite_en_un_proceso_nuevo();
        return std::nullopt;
    }
    return estado;
}

void espera_que_lo_vio_el_anterior(std::optional<int> estado) {
    if (!estado) return;
    ASSERT_TRUE(WIFEXITED(*estado)) << *estado;
    EXPECT_EQ(WEXITSTATUS(*estado), kLoVioElAnterior);
}

void falla_sin_guarda() {
    Mapeo sin_acceso(PROT_NONE);
    lee_palabra(sin_acceso.direccion());
}

// While one thread counts under the guard, another faults.
ULong espera_dentro(const void *c) {
    auto *listo = static_cast<std::atomic<bool> *>(const_cast<void *>(c));
    listo->store(true);
    for (;;) pause();
}

void falla_otro_hilo_mientras_uno_cuenta() {
    static std::atomic<bool> listo{false};
    std::thread contando([] { cuenta_protegida(espera_dentro, &listo); });
    contando.detach();
    while (!listo) std::this_thread::yield();
    falla_sin_guarda();
}

ULong se_manda_un_segv(const void *) {
    pthread_kill(pthread_self(), SIGSEGV);
    return 1;
}

void segv_enviado_dentro_de_la_guarda() { cuenta_protegida(se_manda_un_segv, nullptr); }

void falla_tras_las_guardas() {
    Mapeo sin_acceso(PROT_NONE);
    cuenta_protegida(lee_palabra, sin_acceso.direccion());
    cuenta_protegida(lanza_excepcion_cxx, nullptr);
    falla_sin_guarda();
}

TEST(GuardaYSenalesAjenas, UnFalloSinGuardaPasaAlManejadorAnterior) {
    espera_que_lo_vio_el_anterior(en_un_hijo(falla_sin_guarda));
}

TEST(GuardaYSenalesAjenas, UnFalloEnUnHiloSinGuardaPasaAlAnteriorAunqueOtroCuente) {
    espera_que_lo_vio_el_anterior(en_un_hijo(falla_otro_hilo_mientras_uno_cuenta));
}

TEST(GuardaYSenalesAjenas, UnSegvEnviadoNoEsUnFallo) {
    espera_que_lo_vio_el_anterior(en_un_hijo(segv_enviado_dentro_de_la_guarda));
}

TEST(GuardaYSenalesAjenas, TrasLasGuardasUnFalloDelMismoHiloPasaAlAnterior) {
    espera_que_lo_vio_el_anterior(en_un_hijo(falla_tras_las_guardas));
}

// Without a handler before it, an unguarded fault ends the process as it
// would without the guard.
TEST(GuardaYSenalesAjenas, SinManejadorAnteriorUnFalloTerminaElProceso) {
    const auto estado = en_un_hijo(falla_sin_guarda, Anterior::por_defecto);
    if (!estado) return;
    ASSERT_TRUE(WIFSIGNALED(*estado)) << *estado;
    EXPECT_EQ(WTERMSIG(*estado), SIGSEGV);
}

// A handler before it without SA_SIGINFO gets the signal in its own form.
TEST(GuardaYSenalesAjenas, UnManejadorSimpleAnteriorRecibeElFallo) {
    espera_que_lo_vio_el_anterior(en_un_hijo(falla_sin_guarda, Anterior::simple));
}

// With SIGSEGV ignored before it, a SIGSEGV sent stays ignored (the child
// goes on to its end), while a fault takes the default action, as the
// system does for an ignored fault.
void segv_enviado_sin_guarda() { pthread_kill(pthread_self(), SIGSEGV); }

TEST(GuardaYSenalesAjenas, IgnoradaAntesUnSegvEnviadoSigueIgnoradoYUnFalloTerminaElProceso) {
    const auto enviado = en_un_hijo(segv_enviado_sin_guarda, Anterior::ignorada);
    if (!enviado) return;
    ASSERT_TRUE(WIFEXITED(*enviado)) << *enviado;
    EXPECT_EQ(WEXITSTATUS(*enviado), 0);
    const auto fallo = en_un_hijo(falla_sin_guarda, Anterior::ignorada);
    if (!fallo) return;
    ASSERT_TRUE(WIFSIGNALED(*fallo)) << *fallo;
    EXPECT_EQ(WTERMSIG(*fallo), SIGSEGV);
}

// --- The debugger output channel -------------------------------------------

TEST(Depurador, EscribeElTextoTalCualEnLaSalidaDeError) {
    std::fflush(stderr);
    const int guardada = dup(2);
    std::FILE *captura = std::tmpfile();
    ASSERT_NE(captura, nullptr);
    dup2(fileno(captura), 2);
    escribe_depurador("\r\nArray apunorde no v\xE1lido.\r\n");
    escribe_depurador("");
    dup2(guardada, 2);
    close(guardada);
    std::rewind(captura);
    char leido[64] = {};
    const size_t n = std::fread(leido, 1, sizeof leido - 1, captura);
    std::fclose(captura);
    EXPECT_EQ(std::string(leido, n), "\r\nArray apunorde no v\xE1lido.\r\n");
}

// --- The shared block --------------------------------------------------------

// A name of this process's own, never the real block's.
std::string nombre_de_prueba(const char *caso) {
    return "veldo_prueba_bloque_" + std::to_string(getpid()) + "_" + caso;
}

class BloqueCompartido : public testing::Test {
protected:
    void TearDown() override { shm_unlink(("/" + nombre_).c_str()); }
    std::string nombre_ = nombre_de_prueba(testing::UnitTest::GetInstance()->current_test_info()->name());
};

off_t tamanyo_del_objeto(const std::string &nombre) {
    const int fd = shm_open(("/" + nombre).c_str(), O_RDONLY, 0);
    if (fd < 0) return -1;
    struct stat estado;
    fstat(fd, &estado);
    close(fd);
    return estado.st_size;
}

TEST_F(BloqueCompartido, UnNombreNuevoDaDoceBytesEscribiblesQueOtraAperturaVe) {
    ASSERT_EQ(tamanyo_del_objeto(nombre_), -1);
    Bloque a{}, b{};
    ASSERT_TRUE(abre_bloque(nombre_.c_str(), &a));
    EXPECT_EQ(tamanyo_del_objeto(nombre_), 12);
    ASSERT_TRUE(abre_bloque(nombre_.c_str(), &b));
    EXPECT_NE(a.vista, b.vista);
    a.vista[0] = 0xCAFE;
    b.vista[2] = 9;
    EXPECT_EQ(b.vista[0], 0xCAFEu);
    EXPECT_EQ(a.vista[2], 9u);
    cierra_bloque(a);
    EXPECT_EQ(b.vista[0], 0xCAFEu);
    cierra_bloque(b);
    // The object outlives its mappings, with what was written.
    Bloque c{};
    ASSERT_TRUE(abre_bloque(nombre_.c_str(), &c));
    EXPECT_EQ(c.vista[0], 0xCAFEu);
    cierra_bloque(c);
}

// An object that another program made larger keeps its size and contents.
TEST_F(BloqueCompartido, UnObjetoMayorNoSeRecorta) {
    const int fd = shm_open(("/" + nombre_).c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, 4096), 0);
    const ULong palabra = 31;
    ASSERT_EQ(pwrite(fd, &palabra, sizeof palabra, 0), static_cast<ssize_t>(sizeof palabra));
    close(fd);
    Bloque b{};
    ASSERT_TRUE(abre_bloque(nombre_.c_str(), &b));
    EXPECT_EQ(b.vista[0], 31u);
    cierra_bloque(b);
    EXPECT_EQ(tamanyo_del_objeto(nombre_), 4096);
}

// Each system call that sizes or maps the block failing in turn: the
// opening fails, leaves the pair as it was and holds nothing open; once the
// call works again, the next opening succeeds on the same object.
int falla_fstat(int, struct stat *) {
    errno = EIO;
    return -1;
}
int falla_ftruncate(int, off_t) {
    errno = EFBIG;
    return -1;
}
void *falla_mmap(void *, std::size_t, int, int, int, off_t) {
    errno = ENOMEM;
    return MAP_FAILED;
}

int descriptores_abiertos() {
    int n = 0;
    if (DIR *d = opendir("/proc/self/fd")) {
        while (readdir(d) != nullptr) ++n;
        closedir(d);
    }
    return n;
}

TEST_F(BloqueCompartido, CadaLlamadaDelSistemaQueFallaHaceFallarLaApertura) {
    using plataforma_debugarr2::LlamadasBloque;
    using plataforma_debugarr2::pon_llamadas_de_prueba;
    const LlamadasBloque casos[] = {{falla_fstat, nullptr, nullptr},
                                    {nullptr, falla_ftruncate, nullptr},
                                    {nullptr, nullptr, falla_mmap}};
    for (const LlamadasBloque &caso : casos) {
        SCOPED_TRACE(caso.fstat != nullptr ? "fstat" : (caso.ftruncate != nullptr ? "ftruncate" : "mmap"));
        shm_unlink(("/" + nombre_).c_str());  // a new object, which must be sized
        const int antes = descriptores_abiertos();
        int marca = 0;
        Bloque par{&marca, reinterpret_cast<ULong *>(&marca)};
        pon_llamadas_de_prueba(caso);
        const bool abierto = abre_bloque(nombre_.c_str(), &par);
        pon_llamadas_de_prueba({});
        EXPECT_FALSE(abierto);
        EXPECT_EQ(par.mapeo, &marca);
        EXPECT_EQ(par.vista, reinterpret_cast<ULong *>(&marca));
        EXPECT_EQ(descriptores_abiertos(), antes);
        ASSERT_TRUE(abre_bloque(nombre_.c_str(), &par));
        par.vista[2] = 5;
        EXPECT_EQ(tamanyo_del_objeto(nombre_), 12);
        cierra_bloque(par);
    }
}

TEST_F(BloqueCompartido, UnaAperturaFallidaDejaElParIntacto) {
    int marca = 0;
    Bloque par{&marca, reinterpret_cast<ULong *>(&marca)};
    // No shared-memory object can have a '/' inside its name.
    EXPECT_FALSE(abre_bloque("con/barra", &par));
    EXPECT_EQ(par.mapeo, &marca);
    EXPECT_EQ(par.vista, reinterpret_cast<ULong *>(&marca));
}

}  // namespace
