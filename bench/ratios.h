// Benchmarks are named "operation/implementation/size". Beside the usual
// table, the run ends with each operation's time under veldo as a ratio of
// its time under each standard peer at the same size.
#pragma once

namespace ratios {

// Runs the registered benchmarks with the ratio table; returns main's result.
int ejecuta(int argc, char **argv, const char *implementacion_propia);

}  // namespace ratios
