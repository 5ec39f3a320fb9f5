// SPDX-License-Identifier: MIT
// The publishers' platform layer on POSIX systems.
//
// The block is a POSIX shared-memory object named "/" + the block's name,
// 12 bytes long, mapped shared; it outlives the processes that use it, as
// such objects do, until it is unlinked.
//
// The guard around a count call catches the faults that a dangling or
// corrupt handle raises, SIGSEGV and SIGBUS, and only on the thread that is
// counting:
//
// - One handler for both signals, installed once per process. It keeps what
//   was installed before it and hands on every signal that is not the
//   guard's, so the rest of the process behaves as it did without it.
// - Per thread, a pointer to the innermost guarded call in progress (a
//   Guarda in that call's frame; nothing is allocated). Nested guards link
//   to the enclosing one and put it back when they end.
// - A fault raised by the system on a thread inside a guarded call jumps
//   back to the guard's entry (siglongjmp). The frames of the count call are
//   abandoned as they stood. The handler runs on the thread's alternate
//   signal stack when it has one, as the handler before it may expect; the
//   guard sets none up, so a count that overflows the stack of a thread
//   without one is not caught.
#include "plataforma_debugarr2.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cxxabi.h>
#include <mutex>
#include <string>
#include <type_traits>

namespace plataforma_debugarr2 {

namespace {

constexpr std::size_t kTamanyoBloque = 3 * sizeof(ULong);

// The calls that size and map the block: the system's, or a test's.
std::atomic<int (*)(int, struct stat *)> llamada_fstat{::fstat};
std::atomic<int (*)(int, off_t)> llamada_ftruncate{::ftruncate};
std::atomic<void *(*)(void *, std::size_t, int, int, int, off_t)> llamada_mmap{::mmap};

template <class F>
F cambia(std::atomic<F> &llamada, std::type_identity_t<F> nueva, std::type_identity_t<F> del_sistema) {
    return llamada.exchange(nueva != nullptr ? nueva : del_sistema);
}

}  // namespace

LlamadasBloque pon_llamadas_de_prueba(LlamadasBloque llamadas) {
    return {cambia(llamada_fstat, llamadas.fstat, ::fstat), cambia(llamada_ftruncate, llamadas.ftruncate, ::ftruncate),
            cambia(llamada_mmap, llamadas.mmap, ::mmap)};
}

bool abre_bloque_sistema(const char *nombre, Bloque *bloque) {
    const std::string ruta = std::string("/") + nombre;
    // Readable by everyone, so that a viewer of another user can watch it.
    const int fd = shm_open(ruta.c_str(), O_RDWR | O_CREAT, 0644);
    if (fd < 0) return false;
    // A new object is empty; one that exists keeps its size when it is
    // large enough, so that nothing another process wrote is cut.
    struct stat estado;
    const bool con_tamanyo = llamada_fstat.load()(fd, &estado) == 0 &&
                             (static_cast<std::size_t>(estado.st_size) >= kTamanyoBloque ||
                              llamada_ftruncate.load()(fd, static_cast<off_t>(kTamanyoBloque)) == 0);
    void *vista = con_tamanyo
                      ? llamada_mmap.load()(nullptr, kTamanyoBloque, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
                      : MAP_FAILED;
    close(fd);  // the mapping keeps the object
    if (vista == MAP_FAILED) return false;
    bloque->mapeo = nullptr;
    bloque->vista = static_cast<ULong *>(vista);
    return true;
}

void cierra_bloque(const Bloque &bloque) { munmap(bloque.vista, kTamanyoBloque); }

void escribe_depurador_sistema(const char *texto) {
    // Nothing is left to tell a failure to.
    (void)std::fputs(texto, stderr);
    (void)std::fflush(stderr);
}

namespace {

// One guarded call in progress; lives in cuenta_protegida's frame.
struct Guarda {
    sigjmp_buf salto;  // filled at guard entry
    Guarda *anterior;  // the thread's enclosing guard, or null
};

// The innermost guard of each thread. Read by the signal handler, so it
// lives in static TLS: reading it never allocates.
[[gnu::tls_model("initial-exec")]] thread_local Guarda *guarda_del_hilo = nullptr;

// What SIGSEGV and SIGBUS did before the handler; written once, before it
// is installed.
struct sigaction anterior_segv;
struct sigaction anterior_bus;

struct sigaction &anterior_de(int senal) { return senal == SIGSEGV ? anterior_segv : anterior_bus; }

// A signal the system raised for a fault of the thread itself, not one that
// a process or thread sent.
bool es_un_fallo(const siginfo_t *info) { return info->si_code > 0; }

// Does with a signal that is not the guard's what the disposition before
// the handler did.
void pasa_al_anterior(int senal, siginfo_t *info, void *contexto) {
    const struct sigaction &anterior = anterior_de(senal);
    if ((anterior.sa_flags & SA_SIGINFO) != 0) {
        anterior.sa_sigaction(senal, info, contexto);
        return;
    }
    if (anterior.sa_handler == SIG_IGN && !es_un_fallo(info)) return;
    if (anterior.sa_handler == SIG_DFL || anterior.sa_handler == SIG_IGN) {
        // The default action (which the system takes for an ignored fault
        // too): put it back and let the signal come again, a fault by
        // running the faulting instruction again, a sent signal by sending
        // it again; it is blocked until this handler returns.
        struct sigaction por_defecto {};
        por_defecto.sa_handler = SIG_DFL;
        sigemptyset(&por_defecto.sa_mask);
        sigaction(senal, &por_defecto, nullptr);
        if (!es_un_fallo(info)) (void)raise(senal);
        return;
    }
    anterior.sa_handler(senal);
}

void manejador(int senal, siginfo_t *info, void *contexto) {
    Guarda *guarda = guarda_del_hilo;
    if (guarda != nullptr && es_un_fallo(info)) {
        // The mask of the thread when it faulted, the guard's own, is put
        // back here rather than saved at every entry to the guard, which
        // then costs no system call.
        pthread_sigmask(SIG_SETMASK, &static_cast<ucontext_t *>(contexto)->uc_sigmask, nullptr);
        siglongjmp(guarda->salto, 1);
    }
    const int error = errno;
    pasa_al_anterior(senal, info, contexto);
    errno = error;
}

bool instala(int senal, struct sigaction *anterior) {
    struct sigaction nuevo {};
    nuevo.sa_sigaction = manejador;
    nuevo.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&nuevo.sa_mask);
    return sigaction(senal, nullptr, anterior) == 0 && sigaction(senal, &nuevo, nullptr) == 0;
}

std::once_flag preparado;
bool instalado = false;

bool prepara() {
    std::call_once(preparado, [] { instalado = instala(SIGSEGV, &anterior_segv) && instala(SIGBUS, &anterior_bus); });
    return instalado;
}

// The guarded call proper. Not inlined, so that its frame, which the jump
// buffer refers to, is exactly the one live during the count call.
__attribute__((noinline)) ULong llamada_guardada(Guarda *guarda, ULong (*cuenta)(const void *),
                                                 const void *contenedor) {
    ULong n;
    if (sigsetjmp(guarda->salto, 0) == 0) {
        guarda_del_hilo = guarda;
        std::atomic_signal_fence(std::memory_order_seq_cst);
        n = cuenta(contenedor);
    } else {
        n = VELDO_ULONG_MAX;  // back from the handler: the count faulted
    }
    std::atomic_signal_fence(std::memory_order_seq_cst);
    guarda_del_hilo = guarda->anterior;
    return n;
}

}  // namespace

ULong cuenta_protegida(ULong (*cuenta)(const void *), const void *contenedor) {
    // Without its handler the call could not be guarded, and is not made.
    if (!prepara()) return VELDO_ULONG_MAX;
    Guarda guarda;
    guarda.anterior = guarda_del_hilo;
    try {
        return llamada_guardada(&guarda, cuenta, contenedor);
    } catch (abi::__forced_unwind &) {
        guarda_del_hilo = guarda.anterior;
        throw;  // a thread being cancelled is not the count's exception
    } catch (...) {
        guarda_del_hilo = guarda.anterior;
        return VELDO_ULONG_MAX;
    }
}

}  // namespace plataforma_debugarr2
