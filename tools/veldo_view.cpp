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
#include <optional>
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

// Word 0 of the block, or nothing when no process has made the block.
std::optional<ULong> lee_cuenta(const std::string &nombre) {
#if defined(_WIN32)
    HANDLE mapeo = OpenFileMappingA(FILE_MAP_READ, FALSE, nombre.c_str());
    if (mapeo == nullptr) return std::nullopt;
    const void *vista = MapViewOfFile(mapeo, FILE_MAP_READ, 0, 0, kTamanyoBloque);
    std::optional<ULong> cuenta;
    if (vista != nullptr) {
        cuenta = *static_cast<const volatile ULong *>(vista);
        UnmapViewOfFile(vista);
    }
    CloseHandle(mapeo);
    return cuenta;
#else
    const std::string ruta = "/" + nombre;
    const int fd = shm_open(ruta.c_str(), O_RDONLY, 0);
    if (fd < 0) return std::nullopt;
    // A block still too short is one that its creator has not sized yet.
    struct stat estado;
    const bool completo = fstat(fd, &estado) == 0 && static_cast<std::size_t>(estado.st_size) >= kTamanyoBloque;
    void *vista = completo ? mmap(nullptr, kTamanyoBloque, PROT_READ, MAP_SHARED, fd, 0) : MAP_FAILED;
    close(fd);
    if (vista == MAP_FAILED) return std::nullopt;
    const ULong cuenta = *static_cast<const volatile ULong *>(vista);
    munmap(vista, kTamanyoBloque);
    return cuenta;
#endif
}

// What the block says, in words. `visto_antes`: a count was shown earlier
// in this run, so the marked value now means that a count failed.
std::string describe(const std::optional<ULong> &cuenta, const std::string &nombre, bool visto_antes) {
    if (!cuenta) return "No process has published a count yet: the block " + nombre + " does not exist.";
    if (*cuenta == VELDO_ULONG_MAX)
        return visto_antes ? "The last count was marked invalid: the container could not be counted."
                           : "No count published since the block was opened, or the last count was marked "
                             "invalid.";
    char texto[32];
    std::snprintf(texto, sizeof texto, "Count: %" PRIu32, *cuenta);
    return texto;
}

void uso() {
    std::fputs("usage: veldo-view [--watch] [--interval MS] [--block NAME]\n"
               "Prints the element count that veldo last published, once or, with --watch,\n"
               "each time it changes (polling every MS milliseconds, 500 by default).\n"
               "Exit status: 0 when the block exists, 2 when it does not, 1 on bad usage.\n",
               stderr);
}

}  // namespace

int main(int argc, char **argv) {
    bool vigila = false;
    long intervalo_ms = 500;
    std::string nombre = plataforma_debugarr2::kNombreBloque;
    for (int i = 1; i < argc; ++i) {
        const std::string opcion = argv[i];
        if (opcion == "--watch") {
            vigila = true;
        } else if (opcion == "--interval" && i + 1 < argc) {
            char *fin = nullptr;
            intervalo_ms = std::strtol(argv[++i], &fin, 10);
            if (*fin != '\0' || intervalo_ms <= 0) {
                uso();
                return 1;
            }
        } else if (opcion == "--block" && i + 1 < argc) {
            nombre = argv[++i];
        } else {
            uso();
            return 1;
        }
    }

    std::optional<ULong> cuenta = lee_cuenta(nombre);
    if (!vigila) {
        std::printf("%s\n", describe(cuenta, nombre, false).c_str());
        return cuenta ? 0 : 2;
    }
    bool visto = false;
    std::string anterior;
    for (;;) {
        const std::string ahora = describe(cuenta, nombre, visto);
        if (ahora != anterior) {
            std::printf("%s\n", ahora.c_str());
            std::fflush(stdout);
            anterior = ahora;
        }
        if (cuenta && *cuenta != VELDO_ULONG_MAX) visto = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(intervalo_ms));
        cuenta = lee_cuenta(nombre);
    }
}
