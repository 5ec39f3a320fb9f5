// SPDX-License-Identifier: MIT
// The publishers' platform layer on Windows: the guard around a count call,
// the shared block and the debugger output channel.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "cuentas_de_prueba.h"
#include "plataforma_debugarr2.h"

using plataforma_debugarr2::abre_bloque;
using plataforma_debugarr2::Bloque;
using plataforma_debugarr2::cuenta_protegida;
using plataforma_debugarr2::escribe_depurador;
using namespace cuentas_de_prueba;

// Fills every callee-saved register (rbx, rbp, rsi, rdi, r12-r15,
// xmm6-xmm15) with garbage, sets the direction flag and then reads from the
// address it is given, which faults: what the guard must give back intact.
asm(R"(
    .text
    .globl prueba_ensucia_y_falla
prueba_ensucia_y_falla:
    movabs $0x5A5A5A5A5A5A5A5A, %rax
    mov %rax, %rbx
    mov %rax, %rbp
    mov %rax, %rsi
    mov %rax, %rdi
    mov %rax, %r12
    mov %rax, %r13
    mov %rax, %r14
    mov %rax, %r15
    movq %rax, %xmm6
    movq %rax, %xmm7
    movq %rax, %xmm8
    movq %rax, %xmm9
    movq %rax, %xmm10
    movq %rax, %xmm11
    movq %rax, %xmm12
    movq %rax, %xmm13
    movq %rax, %xmm14
    movq %rax, %xmm15
    std
    movl (%rcx), %eax
    cld
    ret
)");
extern "C" ULong prueba_ensucia_y_falla(const void *);

namespace {

// One page of memory with the given protection, released at the end.
class Pagina {
public:
    explicit Pagina(DWORD proteccion, DWORD tipo = MEM_RESERVE | MEM_COMMIT)
        : direccion_(VirtualAlloc(nullptr, 4096, tipo, proteccion)) {}
    ~Pagina() { VirtualFree(direccion_, 0, MEM_RELEASE); }
    Pagina(const Pagina &) = delete;
    Pagina &operator=(const Pagina &) = delete;
    void *direccion() const { return direccion_; }

private:
    void *direccion_;
};

// More count functions, beside those of every platform; each sets
// antes_del_fallo just before the point where it faults and tras_el_fallo
// just after.
volatile int divisor_cero = 0;
volatile int menos_uno = -1;

ULong divide_por_cero(const void *) {
    antes_del_fallo = 1;
    volatile int n = 7 / divisor_cero;  // stored before the flag below
    tras_el_fallo = 1;
    return static_cast<ULong>(n);
}

ULong desborda_division(const void *) {
    antes_del_fallo = 1;
    volatile int minimo = INT_MIN;
    volatile int n = minimo / menos_uno;
    tras_el_fallo = 1;
    return static_cast<ULong>(n);
}

ULong instruccion_ilegal(const void *) {
    antes_del_fallo = 1;
    __builtin_trap();
}

ULong punto_de_ruptura(const void *) {
    antes_del_fallo = 1;
    asm volatile("int3");
    tras_el_fallo = 1;
    return 1;
}

ULong lanza_excepcion_propia(const void *) {
    antes_del_fallo = 1;
    RaiseException(0xE0DE0001, 0, 0, nullptr);
    tras_el_fallo = 1;
    return 1;
}

ULong lanza_excepcion_no_continuable(const void *) {
    antes_del_fallo = 1;
    RaiseException(0xE0DE0002, EXCEPTION_NONCONTINUABLE, 0, nullptr);
    tras_el_fallo = 1;
    return 1;
}

// Records the exceptions that get past the guard's handler to the handlers
// registered after it. An access violation on `reparable` is mended (the
// page made read-write) and the faulting instruction runs again; the text of
// a debugger message is kept.
class Testigo : public testing::Test {
protected:
    static inline std::atomic<int> violaciones{0};
    static inline std::atomic<DWORD> hilo_de_la_violacion{0};
    // Atomic so that its stores stay where they are: the fault that reads it
    // is invisible to the compiler.
    static inline std::atomic<void *> reparable{nullptr};
    static inline std::atomic<int> mensajes{0};
    static inline char mensaje[256];

    void SetUp() override {
        violaciones = 0;
        hilo_de_la_violacion = 0;
        mensajes = 0;
        mensaje[0] = '\0';
        // The guard's handler is registered on first use; make sure it is,
        // so that it stands before this one.
        ULong uno = 1;
        ASSERT_EQ(cuenta_protegida(devuelve_su_palabra, &uno), 1u);
        registro_ = AddVectoredExceptionHandler(0, &Testigo::manejador);
        ASSERT_NE(registro_, nullptr);
    }
    void TearDown() override { RemoveVectoredExceptionHandler(registro_); }

    static LONG CALLBACK manejador(EXCEPTION_POINTERS *e) {
        const EXCEPTION_RECORD *r = e->ExceptionRecord;
        auto *pagina = static_cast<char *>(reparable.load());
        if (r->ExceptionCode == EXCEPTION_ACCESS_VIOLATION && pagina != nullptr && r->NumberParameters >= 2 &&
            reinterpret_cast<char *>(r->ExceptionInformation[1]) >= pagina &&
            reinterpret_cast<char *>(r->ExceptionInformation[1]) < pagina + 4096) {
            DWORD antes;
            VirtualProtect(pagina, 4096, PAGE_READWRITE, &antes);
            hilo_de_la_violacion = GetCurrentThreadId();
            ++violaciones;
            return EXCEPTION_CONTINUE_EXECUTION;
        }
        if (r->ExceptionCode == DBG_PRINTEXCEPTION_C && r->NumberParameters >= 2) {
            const auto largo = static_cast<size_t>(r->ExceptionInformation[0]);  // with its NUL
            if (largo <= sizeof mensaje)
                std::memcpy(mensaje, reinterpret_cast<const char *>(r->ExceptionInformation[1]), largo);
            ++mensajes;
        }
        return EXCEPTION_CONTINUE_SEARCH;
    }

    // Reads the first word of `reparable`, which starts without access;
    // the fault must reach Testigo::manejador.
    static ULong lee_reparable() { return *static_cast<volatile ULong *>(reparable.load()); }

private:
    PVOID registro_ = nullptr;
};

// --- The guard -----------------------------------------------------------

TEST(Guarda, DevuelveLaCuentaCuandoNadaFalla) {
    for (ULong n : {0u, 5u, 0xFFFFFFFEu}) {
        EXPECT_EQ(cuenta_protegida(devuelve_su_palabra, &n), n);
    }
}

struct Caso {
    const char *nombre;
    ULong (*cuenta)(const void *);
    DWORD proteccion;  // of the page handed to the count; 0: no page
    DWORD tipo;
};

// A count that faults or raises, in every way it can, gives VELDO_ULONG_MAX;
// it was abandoned at the fault, and the process goes on.
TEST(Guarda, AbandonaLaCuentaQueFallaYDevuelveElMaximo) {
    const Caso casos[] = {
        {"lectura de una pagina sin acceso", lee_palabra, PAGE_NOACCESS, MEM_RESERVE | MEM_COMMIT},
        {"lectura de una pagina reservada sin memoria", lee_palabra, PAGE_READWRITE, MEM_RESERVE},
        {"lectura de una pagina de guarda", lee_palabra, PAGE_READWRITE | PAGE_GUARD, MEM_RESERVE | MEM_COMMIT},
        {"escritura en una pagina de solo lectura", escribe_palabra, PAGE_READONLY, MEM_RESERVE | MEM_COMMIT},
        {"division entera por cero", divide_por_cero, 0, 0},
        {"desbordamiento de la division entera", desborda_division, 0, 0},
        {"instruccion ilegal", instruccion_ilegal, 0, 0},
        {"punto de ruptura", punto_de_ruptura, 0, 0},
        {"RaiseException con un codigo propio", lanza_excepcion_propia, 0, 0},
        {"RaiseException no continuable", lanza_excepcion_no_continuable, 0, 0},
        {"excepcion de C++ que sale de la cuenta", lanza_excepcion_cxx, 0, 0},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Pagina pagina(caso.proteccion != 0 ? caso.proteccion : PAGE_READWRITE,
                      caso.tipo != 0 ? caso.tipo : MEM_RESERVE | MEM_COMMIT);
        ASSERT_NE(pagina.direccion(), nullptr);
        antes_del_fallo = 0;
        tras_el_fallo = 0;
        EXPECT_EQ(cuenta_protegida(caso.cuenta, pagina.direccion()), VELDO_ULONG_MAX);
        EXPECT_EQ(antes_del_fallo, 1);
        EXPECT_EQ(tras_el_fallo, 0);
        ULong siete = 7;
        EXPECT_EQ(cuenta_protegida(devuelve_su_palabra, &siete), 7u);
    }
}

TEST(Guarda, AbandonaLaCuentaSobreMemoriaLiberadaOUnaDireccionNoCanonica) {
    void *liberada = VirtualAlloc(nullptr, 4096, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    ASSERT_NE(liberada, nullptr);
    VirtualFree(liberada, 0, MEM_RELEASE);
    EXPECT_EQ(cuenta_protegida(lee_palabra, liberada), VELDO_ULONG_MAX);
    EXPECT_EQ(cuenta_protegida(lee_palabra, reinterpret_cast<void *>(std::uintptr_t{0x8000000000000000})),
              VELDO_ULONG_MAX);
    EXPECT_EQ(cuenta_protegida(lee_palabra, reinterpret_cast<void *>(std::uintptr_t{16})), VELDO_ULONG_MAX);
}

TEST(Guarda, MuchosFallosSeguidosYCuentasNormalesEntreEllos) {
    Pagina sin_acceso(PAGE_NOACCESS);
    ULong n = 0;
    int bien = 0, marcadas = 0;
    for (ULong i = 0; i < 5000; ++i) {
        marcadas += cuenta_protegida(lee_palabra, sin_acceso.direccion()) == VELDO_ULONG_MAX;
        marcadas += cuenta_protegida(divide_por_cero, nullptr) == VELDO_ULONG_MAX;
        n = i;
        bien += cuenta_protegida(devuelve_su_palabra, &n) == i;
    }
    EXPECT_EQ(marcadas, 10000);
    EXPECT_EQ(bien, 5000);
}

// The fault lands in the middle of code that has overwritten every register
// the caller relies on: after the guard, the caller's values are intact and
// the direction flag is clear again.
TEST(Guarda, DevuelveIntactosLosRegistrosDelLlamador) {
    Pagina sin_acceso(PAGE_NOACCESS);
    volatile std::uint64_t semilla = 3;
    volatile double semilla_d = 1.25;
    const std::uint64_t a = semilla * 1, b = semilla * 3, c = semilla * 5, d = semilla * 7, e = semilla * 11,
                        f = semilla * 13, g = semilla * 17, h = semilla * 19;
    const double x0 = semilla_d * 2, x1 = semilla_d * 3, x2 = semilla_d * 4, x3 = semilla_d * 5,
                 x4 = semilla_d * 6, x5 = semilla_d * 7, x6 = semilla_d * 8, x7 = semilla_d * 9,
                 x8 = semilla_d * 10, x9 = semilla_d * 11;

    const ULong n = cuenta_protegida(prueba_ensucia_y_falla, sin_acceso.direccion());
    std::uint64_t banderas;
    asm volatile("pushfq\n\tpopq %0" : "=r"(banderas));

    EXPECT_EQ(n, VELDO_ULONG_MAX);
    EXPECT_EQ(banderas & 0x400, 0u);
    const std::uint64_t s = semilla;
    EXPECT_EQ(a + b + c + d + e + f + g + h, s * (1 + 3 + 5 + 7 + 11 + 13 + 17 + 19));
    EXPECT_EQ(a * 3 + b * 5 + c * 7 + d * 11 + e * 13 + f * 17 + g * 19 + h * 23,
              s * (3 + 15 + 35 + 77 + 143 + 221 + 323 + 437));
    const double t = semilla_d;
    EXPECT_EQ(x0 + x1 * 2 + x2 * 3 + x3 * 4 + x4 * 5 + x5 * 6 + x6 * 7 + x7 * 8 + x8 * 9 + x9 * 10,
              t * (2 + 6 + 12 + 20 + 30 + 42 + 56 + 72 + 90 + 110));
}

// Counts that use the guard themselves.
ULong cuenta_interior;

ULong guarda_un_fallo_dentro(const void *) {
    cuenta_interior = cuenta_protegida(lee_palabra, pagina_anidada);
    return 40;
}

ULong falla_tras_una_guarda_interior(const void *) {
    ULong siete = 7;
    cuenta_interior = cuenta_protegida(devuelve_su_palabra, &siete);
    return lee_palabra(pagina_anidada);
}

TEST(Guarda, AnidadaCadaFalloVuelveASuPropiaGuarda) {
    Pagina sin_acceso(PAGE_NOACCESS);
    pagina_anidada = sin_acceso.direccion();

    cuenta_interior = 0;
    EXPECT_EQ(cuenta_protegida(guarda_un_fallo_dentro, nullptr), 40u);
    EXPECT_EQ(cuenta_interior, VELDO_ULONG_MAX);

    cuenta_interior = 0;
    EXPECT_EQ(cuenta_protegida(falla_tras_una_guarda_interior, nullptr), VELDO_ULONG_MAX);
    EXPECT_EQ(cuenta_interior, 7u);

    EXPECT_EQ(cuenta_protegida(nivel, reinterpret_cast<const void *>(std::uintptr_t{12})), 12u);
}

// What the count does and handles itself is not a fault.
ULong escribe_y_cuenta(const void *) {
    escribe_depurador("dentro de la cuenta\r\n");
    OutputDebugStringW(L"dentro de la cuenta\r\n");
    return 3;
}

ULong lanza_y_captura(const void *) {
    try {
        throw 5;
    } catch (int n) {
        return static_cast<ULong>(n);
    }
}

TEST(Guarda, NoTomaPorFalloLoQueLaCuentaResuelveDentro) {
    EXPECT_EQ(cuenta_protegida(escribe_y_cuenta, nullptr), 3u);
    EXPECT_EQ(cuenta_protegida(lanza_y_captura, nullptr), 5u);
}

// A count that runs out of stack, on a thread with a small one, three times:
// each overflow is caught and the thread goes on to its end.
volatile bool sin_fondo = true;

__attribute__((noinline)) ULong agota_la_pila(const void *c) {
    volatile char relleno[256];
    relleno[0] = 1;
    if (!sin_fondo) return 0;
    return agota_la_pila(static_cast<const char *>(c) + 1) + static_cast<ULong>(relleno[0]);
}

DWORD WINAPI desborda_tres_veces(LPVOID) {
    DWORD marcadas = 0;
    for (int i = 0; i < 3; ++i) marcadas += cuenta_protegida(agota_la_pila, nullptr) == VELDO_ULONG_MAX;
    ULong uno = 1;
    return marcadas * 10 + cuenta_protegida(devuelve_su_palabra, &uno);
}

TEST(Guarda, AbandonaCadaDesbordamientoDePila) {
    HANDLE hilo = CreateThread(nullptr, 256 * 1024, desborda_tres_veces, nullptr, STACK_SIZE_PARAM_IS_A_RESERVATION,
                               nullptr);
    ASSERT_NE(hilo, nullptr);
    WaitForSingleObject(hilo, INFINITE);
    DWORD resultado = 0;
    GetExitCodeThread(hilo, &resultado);
    CloseHandle(hilo);
    EXPECT_EQ(resultado, 31u);
}

// Threads guarding at once, each with its own faults.
TEST(Guarda, VariosHilosFallandoALaVez) {
    Pagina sin_acceso(PAGE_NOACCESS);
    EXPECT_EQ(errores_de_hilos_fallando_a_la_vez(sin_acceso.direccion()), 0);
}

// --- The guard and exceptions that are not its own -------------------------

using GuardaYExcepcionesAjenas = Testigo;

struct Espera {
    HANDLE dentro;
    HANDLE sigue;
};

ULong espera_dentro_de_la_guarda(const void *c) {
    const auto *e = static_cast<const Espera *>(c);
    SetEvent(e->dentro);
    WaitForSingleObject(e->sigue, INFINITE);
    return 9;
}

// While another thread is inside a guarded count, a fault on this thread,
// which is not, is not the guard's: it reaches the next handler.
TEST_F(GuardaYExcepcionesAjenas, UnFalloEnUnHiloSinGuardaPasaAlSiguienteManejador) {
    Pagina pagina(PAGE_READWRITE);
    *static_cast<ULong *>(pagina.direccion()) = 0x1234;
    DWORD antes;
    ASSERT_TRUE(VirtualProtect(pagina.direccion(), 4096, PAGE_NOACCESS, &antes));
    reparable = pagina.direccion();

    Espera espera{CreateEventA(nullptr, TRUE, FALSE, nullptr), CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    std::atomic<ULong> resultado{0};
    std::thread hilo([&] { resultado = cuenta_protegida(espera_dentro_de_la_guarda, &espera); });
    WaitForSingleObject(espera.dentro, INFINITE);
    const ULong leido = lee_reparable();
    SetEvent(espera.sigue);
    hilo.join();
    CloseHandle(espera.dentro);
    CloseHandle(espera.sigue);
    reparable = nullptr;

    EXPECT_EQ(leido, 0x1234u);
    EXPECT_EQ(violaciones, 1);
    EXPECT_EQ(hilo_de_la_violacion, GetCurrentThreadId());
    EXPECT_EQ(resultado, 9u);
}

// Every way out of a guard (a fault, nested guards, a C++ exception) leaves
// the thread unguarded: a later fault on it reaches the next handler.
TEST_F(GuardaYExcepcionesAjenas, TrasLasGuardasUnFalloDelMismoHiloPasaAlSiguienteManejador) {
    Pagina sin_acceso(PAGE_NOACCESS);
    pagina_anidada = sin_acceso.direccion();
    EXPECT_EQ(cuenta_protegida(lee_palabra, sin_acceso.direccion()), VELDO_ULONG_MAX);
    EXPECT_EQ(cuenta_protegida(nivel, reinterpret_cast<const void *>(std::uintptr_t{3})), 3u);
    EXPECT_EQ(cuenta_protegida(falla_tras_una_guarda_interior, nullptr), VELDO_ULONG_MAX);
    EXPECT_EQ(cuenta_protegida(lanza_excepcion_cxx, nullptr), VELDO_ULONG_MAX);

    Pagina pagina(PAGE_NOACCESS);
    reparable = pagina.direccion();
    SetLastError(0x1234);  // the guard's handler looks at the fault and leaves this alone
    const ULong leido = lee_reparable();
    const DWORD ultimo_error = GetLastError();
    reparable = nullptr;
    EXPECT_EQ(leido, 0u);
    EXPECT_EQ(violaciones, 1);
    EXPECT_EQ(ultimo_error, 0x1234u);
}

// --- The debugger output channel -------------------------------------------

ULong escribe_un_mensaje(const void *) {
    escribe_depurador("\r\nArray acadorde no v\xE1lido.\r\n");
    return 3;
}

using Depurador = Testigo;

TEST_F(Depurador, EscribeElTextoTalCual) {
    escribe_depurador("\r\n(debugarr2) Error en memoria compartida '");
    EXPECT_EQ(mensajes, 1);
    EXPECT_STREQ(mensaje, "\r\n(debugarr2) Error en memoria compartida '");
    escribe_depurador("");
    EXPECT_EQ(mensajes, 2);
    EXPECT_STREQ(mensaje, "");
}

// Writing to the debugger raises an exception that the system handles
// itself; inside a guarded count the message still goes out and the count
// is not taken for a fault.
TEST_F(Depurador, DentroDeUnaCuentaGuardadaElMensajeSaleYLaCuentaVale) {
    EXPECT_EQ(cuenta_protegida(escribe_un_mensaje, nullptr), 3u);
    EXPECT_EQ(mensajes, 1);
    EXPECT_STREQ(mensaje, "\r\nArray acadorde no v\xE1lido.\r\n");
}

// --- The shared block --------------------------------------------------------

// A name of this process's own, never the real block's.
std::string nombre_de_prueba(const char *caso) {
    return "veldo_prueba_bloque_" + std::to_string(GetCurrentProcessId()) + "_" + caso;
}

// Whether any handle or view anywhere still keeps the named mapping alive.
bool sigue_abierto(const std::string &nombre) {
    HANDLE h = OpenFileMappingA(FILE_MAP_READ, FALSE, nombre.c_str());
    if (h == nullptr) return false;
    CloseHandle(h);
    return true;
}

void cierra(const Bloque &b) {
    UnmapViewOfFile(b.vista);
    CloseHandle(b.mapeo);
}

TEST(BloqueCompartido, UnNombreNuevoDaUnaVistaEscribibleQueOtraAperturaVe) {
    const std::string nombre = nombre_de_prueba("nuevo");
    ASSERT_FALSE(sigue_abierto(nombre));
    Bloque b{nullptr, nullptr};
    ASSERT_TRUE(abre_bloque(nombre.c_str(), &b));
    ASSERT_NE(b.mapeo, nullptr);
    ASSERT_NE(b.vista, nullptr);
    b.vista[0] = VELDO_ULONG_MAX;
    b.vista[1] = 0;
    b.vista[2] = 0x01020304;

    HANDLE otro = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, nombre.c_str());
    ASSERT_NE(otro, nullptr);
    auto *vista = static_cast<ULong *>(MapViewOfFile(otro, FILE_MAP_WRITE, 0, 0, 0));
    ASSERT_NE(vista, nullptr);
    EXPECT_EQ(vista[0], VELDO_ULONG_MAX);
    EXPECT_EQ(vista[1], 0u);
    EXPECT_EQ(vista[2], 0x01020304u);
    vista[0] = 5;
    EXPECT_EQ(b.vista[0], 5u);

    UnmapViewOfFile(vista);
    CloseHandle(otro);
    cierra(b);
    EXPECT_FALSE(sigue_abierto(nombre));
}

// The second opening finds the block: a handle of its own to the same
// memory, and no handle left over from finding it.
TEST(BloqueCompartido, UnaSegundaAperturaVeLaMismaMemoriaYNoRetieneNadaDeMas) {
    const std::string nombre = nombre_de_prueba("repetido");
    Bloque a{nullptr, nullptr}, b{nullptr, nullptr};
    ASSERT_TRUE(abre_bloque(nombre.c_str(), &a));
    ASSERT_TRUE(abre_bloque(nombre.c_str(), &b));
    EXPECT_NE(a.mapeo, b.mapeo);
    a.vista[0] = 0xCAFE;
    b.vista[2] = 9;
    EXPECT_EQ(b.vista[0], 0xCAFEu);
    EXPECT_EQ(a.vista[2], 9u);

    cierra(a);
    EXPECT_TRUE(sigue_abierto(nombre));
    EXPECT_EQ(b.vista[0], 0xCAFEu);
    cierra(b);
    EXPECT_FALSE(sigue_abierto(nombre));
}

// A failed opening leaves the caller's pair as it was.
class AperturaFallida : public testing::Test {
protected:
    int marca_ = 0;
    Bloque par_{&marca_, reinterpret_cast<ULong *>(&marca_)};

    void espera_par_intacto() {
        EXPECT_EQ(par_.mapeo, &marca_);
        EXPECT_EQ(par_.vista, reinterpret_cast<ULong *>(&marca_));
    }
};

// The name belongs to an object of another kind: there is no mapping handle.
TEST_F(AperturaFallida, ElNombreEsDeOtroTipoDeObjeto) {
    const std::string nombre = nombre_de_prueba("evento");
    HANDLE evento = CreateEventA(nullptr, FALSE, FALSE, nombre.c_str());
    ASSERT_NE(evento, nullptr);
    EXPECT_FALSE(abre_bloque(nombre.c_str(), &par_));
    espera_par_intacto();
    CloseHandle(evento);
}

// The block exists but read-only: there is a handle and no writable view,
// and the handle is not kept. Windows refuses the writable view; Wine grants
// it, so there the case cannot arise and the test says so instead of
// running.
TEST_F(AperturaFallida, ElBloqueExistenteEsDeSoloLecturaYNoSeRetieneNada) {
    const std::string nombre = nombre_de_prueba("solo_lectura");
    HANDLE ocupante = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READONLY, 0, 12, nombre.c_str());
    ASSERT_NE(ocupante, nullptr);
    HANDLE sonda = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, nombre.c_str());
    ASSERT_NE(sonda, nullptr);
    void *vista = MapViewOfFile(sonda, FILE_MAP_WRITE, 0, 0, 0);
    CloseHandle(sonda);
    if (vista != nullptr) {
        UnmapViewOfFile(vista);
        CloseHandle(ocupante);
        GTEST_SKIP() << "this system maps a writable view of a read-only mapping";
    }
    EXPECT_FALSE(abre_bloque(nombre.c_str(), &par_));
    espera_par_intacto();
    CloseHandle(ocupante);
    EXPECT_FALSE(sigue_abierto(nombre));
}

}  // namespace
