/*
 * Prepares the process first, then runs the registered benchmarks that the command line selects.
 */
#include <benchmark/benchmark.h>

#include "support/TestProcess.h"

int main(int argc, char** argv) {
    PrepareTestProcess();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
