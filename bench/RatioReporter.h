// Prints each benchmark of ours beside the same work of its peers, as a time ratio.
// Benchmarks are named "<group>/<case>/<implementation>"; "tolvex" is ours.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

  // A target to print beside a ratio: ours / peer time must stay at or below `maxRatio`.
  static void SetTarget(const std::string& groupAndCase, const std::string& peer, double maxRatio);

 private:
  struct TEntry {
    double Seconds = 0;  // real time per iteration
  };
  std::map<std::string, std::map<std::string, TEntry>> FResults;  // case -> implementation
  std::vector<std::string> FOrder;
};
