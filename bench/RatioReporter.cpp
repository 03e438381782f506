#include "RatioReporter.h"

#include <cstdio>

namespace {

struct TTarget {
  std::string Peer;
  double MaxRatio;
};

std::map<std::string, std::vector<TTarget>>& Targets() {
  static std::map<std::string, std::vector<TTarget>> targets;
  return targets;
}

}  // namespace

void TRatioReporter::SetTarget(const std::string& groupAndCase, const std::string& peer, double maxRatio) {
  Targets()[groupAndCase].push_back({peer, maxRatio});
}

void TRatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
    const std::string name = run.benchmark_name();
    const auto slash = name.rfind('/');
    if (slash == std::string::npos) continue;
    const std::string key = name.substr(0, slash), impl = name.substr(slash + 1);
    if (!FResults.count(key)) FOrder.push_back(key);
    FResults[key][impl].Seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
  }
}

void TRatioReporter::Finalize() {
  std::printf("\n%-44s %-12s %12s %12s %8s  %s\n", "case", "peer", "ours", "peer", "ratio", "target");
  for (const std::string& key : FOrder) {
    const auto& impls = FResults[key];
    const auto ours = impls.find("tolvex");
    if (ours == impls.end()) continue;
    for (const auto& [impl, entry] : impls) {
      if (impl == "tolvex" || entry.Seconds <= 0) continue;
      const double ratio = ours->second.Seconds / entry.Seconds;
      std::string target;
      for (const TTarget& t : Targets()[key])
        if (t.Peer == impl) {
          char text[64];
          std::snprintf(text, sizeof text, "<= %.2f %s", t.MaxRatio, ratio <= t.MaxRatio ? "met" : "MISSED");
          target = text;
        }
      std::printf("%-44s %-12s %10.3fms %10.3fms %8.3f  %s\n", key.c_str(), impl.c_str(),
                  ours->second.Seconds * 1e3, entry.Seconds * 1e3, ratio, target.c_str());
    }
  }
  ConsoleReporter::Finalize();
}
