// Replays fuzz inputs as an ordinary program, where no fuzzing engine is
// at hand: each file named on the command line goes once to the target's
// entry point. Fails when a file cannot be read or when none is given.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tamanyo);

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s input...\n", argv[0]);
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        std::FILE *f = std::fopen(argv[i], "rb");
        if (f == nullptr) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        std::vector<uint8_t> datos;
        for (int c; (c = std::fgetc(f)) != EOF;) datos.push_back(static_cast<uint8_t>(c));
        std::fclose(f);
        LLVMFuzzerTestOneInput(datos.data(), datos.size());
    }
    std::printf("%d inputs replayed\n", argc - 1);
    return 0;
}
