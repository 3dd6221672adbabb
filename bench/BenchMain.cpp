// The one main of gridiron_bench; every bench/*.cpp registers its benchmarks with it.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
