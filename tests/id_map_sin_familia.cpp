// SPDX-License-Identifier: MIT
// Must not compile: id_map of a value type that no family holds. The test
// that builds it asks for one error only, the class's own message.
#include "veldo.hpp"

int main() {
    veldo::id_map<int> m;
    return static_cast<int>(m.size());
}
