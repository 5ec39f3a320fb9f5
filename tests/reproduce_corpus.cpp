// SPDX-License-Identifier: MIT
// Replays a fuzzing corpus where no fuzzing engine is at hand: every file of
// the folder given is one input to LLVMFuzzerTestOneInput. An empty folder
// is a failure, so that a corpus that went missing does not pass unseen.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tamanyo);

int main(int argc, char **argv) {
    if (argc != 2) return 2;
    unsigned entradas = 0;
    for (const auto &fichero : std::filesystem::directory_iterator(argv[1])) {
        std::ifstream f(fichero.path(), std::ios::binary);
        const std::vector<uint8_t> datos{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        LLVMFuzzerTestOneInput(datos.data(), datos.size());
        ++entradas;
    }
    std::printf("%u inputs replayed\n", entradas);
    return entradas > 0 ? 0 : 1;
}
