// Prints each benchmark of ours beside the same work of its peers, as a time ratio.
// Benchmarks are named "<group>/<case>/<implementation>"; "tolvex" is ours.
//
// On a shared machine one measurement of each side says little: the load changes from
// second to second. So RunInterleaved measures a case as pairs, ours then each peer,
// again and again, and the ratio of a case is the median of its pairs' ratios, printed
// with its spread (the lowest and highest pair), so that a ratio holds from run to run.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <set>
#include <string>
#include <vector>

class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  // The machine's description, once for all the runs.
  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;

  // A benchmark that sets state.counters[kPeakMemory] (bytes) adds a second row from
  // the same runs, PeakMemoryCase(its case), which compares that figure (in MB) instead
  // of the time.
  static constexpr const char* kPeakMemory = "PeakMemory";
  static std::string PeakMemoryCase(const std::string& groupAndCase) { return groupAndCase + " (peak memory)"; }

  // A target to print beside a ratio: ours / peer time (or memory) must stay at or
  // below `maxRatio`.
  static void SetTarget(const std::string& groupAndCase, const std::string& peer, double maxRatio);

  // Runs every benchmark that matches `filter` (a regular expression, as
  // --benchmark_filter takes it): the cases with peers as `pairs` interleaved pairs,
  // the others once. Then prints the summary table, and writes it as Markdown to
  // `tableFile` unless that is empty.
  void RunInterleaved(const std::string& filter, int pairs, const std::string& tableFile);

 private:
  struct TRow {
    std::string Case, Peer;
    double OursSeconds, PeerSeconds;  // medians (bytes in a memory row)
    double Ratio, Lowest, Highest;    // median, lowest and highest pair ratio
    int Pairs;                        // 0: a case without a peer in this run
    const double* Target;             // null: none
    bool Memory;                      // a peak memory row
  };
  std::vector<TRow> Summary() const;
  void PrintSummary(const std::vector<TRow>& rows) const;
  static void WriteMarkdown(const std::vector<TRow>& rows, int pairs, const std::string& file);

  // Seconds per iteration of every run, by case and implementation, in run order.
  std::map<std::string, std::map<std::string, std::vector<double>>> FSamples;
  std::vector<std::string> FOrder;
  std::set<std::string> FMemoryCases;
  bool FContextPrinted = false;
};
