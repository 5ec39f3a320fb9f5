// SPDX-License-Identifier: MIT
// veldo-view: shows the element count that veldo's publishers
// (debugarr2_serializa_num_elems_*) last wrote into the shared block.
//
// It only reads: it opens the block when some process has made it, and
// never creates, resets or writes it.
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "plataforma_debugarr2.h"

namespace {

constexpr std::size_t kTamanyoBloque = 3 * sizeof(ULong);

// What the block holds, as far as a reader can tell.
struct Lectura {
    enum Estado { kSinBloque, kSinEscribir, kCuenta } estado;
    ULong cuenta;  // word 0, when estado is kCuenta
};

Lectura lee_bloque(const std::string &nombre) {
#if defined(_WIN32)
    HANDLE mapeo = OpenFileMappingA(FILE_MAP_READ, FALSE, nombre.c_str());
    if (mapeo == nullptr) return {Lectura::kSinBloque, 0};
    const void *vista = MapViewOfFile(mapeo, FILE_MAP_READ, 0, 0, kTamanyoBloque);
    Lectura lectura{Lectura::kSinBloque, 0};
    if (vista != nullptr) {
        lectura = {Lectura::kCuenta, *static_cast<const volatile ULong *>(vista)};
        UnmapViewOfFile(vista);
    }
    CloseHandle(mapeo);
    return lectura;
#else
    const std::string ruta = "/" + nombre;
    const int fd = shm_open(ruta.c_str(), O_RDONLY, 0);
    if (fd < 0) return {Lectura::kSinBloque, 0};
    // A block still too short is one that its creator has not sized, and
    // so not written, yet.
    struct stat estado;
    const bool completo = fstat(fd, &estado) == 0 && static_cast<std::size_t>(estado.st_size) >= kTamanyoBloque;
    void *vista = completo ? mmap(nullptr, kTamanyoBloque, PROT_READ, MAP_SHARED, fd, 0) : MAP_FAILED;
    close(fd);
    if (!completo) return {Lectura::kSinEscribir, 0};
    if (vista == MAP_FAILED) return {Lectura::kSinBloque, 0};
    const ULong cuenta = *static_cast<const volatile ULong *>(vista);
    munmap(vista, kTamanyoBloque);
    return {Lectura::kCuenta, cuenta};
#endif
}

// What the block says, in words. A publisher that opens the block marks it
// and writes its count straight after, so a marked block that stays so is
// one whose last count failed.
std::string describe(const Lectura &lectura, const std::string &nombre) {
    switch (lectura.estado) {
    case Lectura::kSinBloque:
        return "No process has published a count yet: the block " + nombre + " does not exist.";
    case Lectura::kSinEscribir:
        return "The block " + nombre + " exists, but no process has written a count into it yet.";
    case Lectura::kCuenta:
        break;
    }
    if (lectura.cuenta == VELDO_ULONG_MAX)
        return "The last count was marked invalid: the container could not be counted.";
    char texto[32];
    std::snprintf(texto, sizeof texto, "Count: %" PRIu32, lectura.cuenta);
    return texto;
}

void uso(std::FILE *salida) {
    std::fputs("usage: veldo-view [--watch] [--interval MS] [--block NAME]\n"
               "Prints the element count that veldo last published, once or, with --watch,\n"
               "each time what the block says changes (polling every MS milliseconds, 500 by\n"
               "default). It says when no block exists on this machine, when a block exists\n"
               "that no process has written a count into yet, and when the last count was\n"
               "marked invalid. It only reads the block.\n"
               "Exit status: 0 when the block exists, 2 when it does not, 1 on bad usage.\n",
               salida);
}

// Bad usage: what was wrong, then the usage, on standard error.
int uso_incorrecto(const std::string &que) {
    std::fprintf(stderr, "veldo-view: %s\n", que.c_str());
    uso(stderr);
    return 1;
}

}  // namespace

int main(int argc, char **argv) {
    bool vigila = false;
    long intervalo_ms = 500;
    std::string nombre = plataforma_debugarr2::kNombreBloque;
    for (int i = 1; i < argc; ++i) {
        const std::string opcion = argv[i];
        const bool con_valor = opcion == "--interval" || opcion == "--block";
        if (con_valor && i + 1 == argc) return uso_incorrecto(opcion + " needs a value");
        if (opcion == "--help" || opcion == "-h") {
            uso(stdout);
            return 0;
        } else if (opcion == "--watch") {
            vigila = true;
        } else if (opcion == "--interval") {
            const char *valor = argv[++i];
            char *fin = nullptr;
            intervalo_ms = std::strtol(valor, &fin, 10);
            if (*fin != '\0' || intervalo_ms <= 0)
                return uso_incorrecto("--interval takes milliseconds, a whole number above 0: " + std::string(valor));
        } else if (opcion == "--block") {
            nombre = argv[++i];
        } else {
            return uso_incorrecto("unknown option: " + opcion);
        }
    }

    Lectura lectura = lee_bloque(nombre);
    if (!vigila) {
        std::printf("%s\n", describe(lectura, nombre).c_str());
        return lectura.estado == Lectura::kSinBloque ? 2 : 0;
    }
    std::string anterior;
    for (;;) {
        const std::string ahora = describe(lectura, nombre);
        if (ahora != anterior) {
            std::printf("%s\n", ahora.c_str());
            std::fflush(stdout);
            anterior = ahora;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(intervalo_ms));
        lectura = lee_bloque(nombre);
    }
}
