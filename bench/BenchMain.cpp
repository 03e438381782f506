// Runs every benchmark and prints ours against the peers as time ratios.
#include <benchmark/benchmark.h>

#include "RatioReporter.h"
#include "host/testing/Headless.h"

int main(int argc, char** argv) {
  InitializeHeadlessHost();
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
