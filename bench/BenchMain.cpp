// Runs every benchmark and prints ours against the peers as time ratios, each case as
// interleaved pairs. TOLVEX_BENCH_PAIRS sets the number of pairs (default 5),
// TOLVEX_BENCH_TABLE a file to write the summary table to as Markdown.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "RatioReporter.h"
#include "host/testing/Headless.h"

int main(int argc, char** argv) {
  InitializeHeadlessHost();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const char* pairs = std::getenv("TOLVEX_BENCH_PAIRS");
  const char* table = std::getenv("TOLVEX_BENCH_TABLE");
  TRatioReporter reporter;
  reporter.RunInterleaved(benchmark::GetBenchmarkFilter(), pairs ? std::max(1, std::atoi(pairs)) : 5,
                          table ? table : "");
  benchmark::Shutdown();
  return 0;
}
