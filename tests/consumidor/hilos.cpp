// SPDX-License-Identifier: MIT
// A C++ consumer that uses the C++ runtime and a thread of its own, as a
// Windows program built by the user links them: its runtimes are its own
// business, apart from the DLLs' (which carry theirs inside).
#include <aulonord.h>

#include <iostream>
#include <string>
#include <thread>

int main() {
    aulonord_t *set = aulonord_crea(7);
    std::thread hilo([set] {
        aulonord_inserta_valor(set, 30);
        aulonord_inserta_valor(set, 10);
    });
    hilo.join();
    const std::string texto = std::to_string(aulonord_get_valor(set, 0)) + "," +
                              std::to_string(aulonord_get_valor(set, 1));
    aulonord_destruye(&set);
    std::cout << "hilos: " << texto << std::endl;
    return texto == "10,30" ? 0 : 1;
}
