// The benchmarks' one entry point; each bench/*.cpp registers its own.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
