/*
 * Measures ours and the peers in turn, pairs their samples by run order, and turns them into a
 * printed table and a Markdown file. RunInterleaved drives the work: it lists the matching names,
 * groups them into cases, and hands the object itself to the benchmark library as reporter, which
 * calls ReportRuns back with the results. ReportRuns files the samples by case and implementation,
 * and Summary reads them after the last run. The targets live apart in a static table that
 * SetTarget fills, which has to happen before Summary looks them up.
 */
#include "RatioReporter.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <set>
#include <sstream>

namespace {

struct TTarget {
  std::string Peer;
  double MaxRatio;
};

// Built on the first call, so SetTarget works from the static initialisers of other files in
// whatever order these run.
std::map<std::string, std::vector<TTarget>>& Targets() {
  static std::map<std::string, std::vector<TTarget>> targets;
  return targets;
}

const std::string kOurs = "tolvex";

// Takes a copy, so that sorting leaves the caller's samples in run order, which Summary needs to
// pair them. The list must not be empty. An even count gives the mean of the middle two: 3, 1, 2,
// 10 gives 2.5.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// "Canvas/FillRect/tolvex" -> {"Canvas/FillRect", "tolvex"}; no slash: no case. A
// benchmark that times itself has "/manual_time" after its name.
bool SplitName(std::string name, std::string& key, std::string& impl) {
  const std::string manual = "/manual_time";
  if (name.size() > manual.size() && name.ends_with(manual)) name.resize(name.size() - manual.size());
  // Splitting at the last slash lets the case keep slashes of its own.
  const auto slash = name.rfind('/');
  if (slash == std::string::npos) return false;
  key = name.substr(0, slash);
  impl = name.substr(slash + 1);
  return true;
}

// A regular expression that matches exactly `name`.
std::string Exactly(const std::string& name) {
  // The library looks for the expression anywhere in a name, so without the anchors a name
  // contained in a longer one would run both.
  std::string out = "^";
  for (char c : name) {
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) out += '\\';
    out += c;
  }
  return out + "$";
}

// The names of the registered benchmarks that match `filter`, in registration order.
std::vector<std::string> ListBenchmarks(const std::string& filter) {
  char program[] = "tolvex_bench", listOn[] = "--benchmark_list_tests=true",
       listOff[] = "--benchmark_list_tests=false";
  // Initialize takes the flags it knows out of the array and lowers argc, so the second call needs
  // its own array and a fresh count.
  char* on[] = {program, listOn};
  char* off[] = {program, listOff};
  int argc = 2;
  benchmark::Initialize(&argc, on);
  std::ostringstream names;
  benchmark::ConsoleReporter lister;
  lister.SetOutputStream(&names);
  lister.SetErrorStream(&names);
  benchmark::RunSpecifiedBenchmarks(&lister, filter);
  argc = 2;
  // Listing has to be switched off again, or the later runs would print names instead of
  // measuring.
  benchmark::Initialize(&argc, off);
  std::vector<std::string> out;
  std::istringstream lines(names.str());
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) out.push_back(line);
  return out;
}

// One measured figure of a row: a time in ms, or a memory size in MB.
std::string Figure(double value, bool memory) {
  char text[32];
  if (memory)
    std::snprintf(text, sizeof text, "%.1f MB", value / (1024.0 * 1024.0));
  else
    std::snprintf(text, sizeof text, "%.3f ms", value * 1e3);
  return text;
}

}  // namespace

void TRatioReporter::SetTarget(const std::string& groupAndCase, const std::string& peer, double maxRatio) {
  Targets()[groupAndCase].push_back({peer, maxRatio});
}

bool TRatioReporter::ReportContext(const Context& context) {
  if (FContextPrinted) return true;
  FContextPrinted = true;
  return ConsoleReporter::ReportContext(context);
}

void TRatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // Aggregates are derived from runs that are counted already, and a failed run has no usable
    // time.
    if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
    std::string key, impl;
    if (!SplitName(run.benchmark_name(), key, impl)) continue;
    // The map sorts by name, so FOrder keeps the order in which the cases first reported.
    if (!FSamples.count(key)) FOrder.push_back(key);
    // The library gives the time in the run's own unit; the division makes it seconds, so 12.5 ms
    // is stored as 0.0125.
    FSamples[key][impl].push_back(run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit));
    if (const auto peak = run.counters.find(kPeakMemory); peak != run.counters.end()) {
      const std::string memoryKey = PeakMemoryCase(key);
      if (!FSamples.count(memoryKey)) FOrder.push_back(memoryKey);
      FMemoryCases.insert(memoryKey);
      FSamples[memoryKey][impl].push_back(peak->second.value);
    }
  }
}

void TRatioReporter::RunInterleaved(const std::string& filter, int pairs, const std::string& tableFile) {
  // The implementations of each case (name, benchmark), ours first.
  std::vector<std::string> cases;
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> impls;
  for (const std::string& name : ListBenchmarks(filter)) {
    std::string key, impl;
    // A name without a slash becomes a case of its own with no implementation. It still runs, but
    // ReportRuns takes no sample from it.
    if (!SplitName(name, key, impl)) key = name, impl = "";
    if (!impls.count(key)) cases.push_back(key);
    auto& list = impls[key];
    list.insert(impl == kOurs ? list.begin() : list.end(), {impl, name});
  }
  for (const std::string& key : cases) {
    const auto& list = impls[key];
    const bool paired = list.size() > 1 && list.front().first == kOurs;
    // With 5 pairs and two peers the order is ours, first peer, second peer, five times over. A
    // case without a peer, or without ours, runs each of its benchmarks once.
    for (int pair = 0; pair < (paired ? pairs : 1); ++pair)
      for (const auto& impl : list) benchmark::RunSpecifiedBenchmarks(this, Exactly(impl.second));
  }
  const std::vector<TRow> rows = Summary();
  PrintSummary(rows);
  if (!tableFile.empty()) WriteMarkdown(rows, pairs, tableFile);
}

std::vector<TRatioReporter::TRow> TRatioReporter::Summary() const {
  std::vector<TRow> rows;
  for (const std::string& key : FOrder) {
    const auto& impls = FSamples.at(key);
    const auto ours = impls.find(kOurs);
    if (ours == impls.end()) continue;
    if (impls.size() == 1) {  // no peer in this run: our time alone
      const double seconds = Median(ours->second);
      rows.push_back({key, "", seconds, 0, 0, 0, 0, 0, nullptr, FMemoryCases.count(key) > 0});
      continue;
    }
    for (const auto& [impl, samples] : impls) {
      if (impl == kOurs) continue;
      // Pair i is the i-th run of ours with the i-th run of the peer, run right after it.
      const std::size_t n = std::min(samples.size(), ours->second.size());
      // The ratio is taken pair by pair, so load that slows both halves of a pair cancels out.
      // Ours 10, 30, 12 against 20, 60, 12 gives 0.5, 0.5 and 1, median 0.5, where the medians
      // alone would give 12 / 20 = 0.6.
      std::vector<double> ratios;
      for (std::size_t i = 0; i < n; ++i)
        if (samples[i] > 0) ratios.push_back(ours->second[i] / samples[i]);
      if (ratios.empty()) continue;
      TRow row{key, impl, Median(ours->second), Median(samples), Median(ratios),
               *std::min_element(ratios.begin(), ratios.end()),
               *std::max_element(ratios.begin(), ratios.end()), int(ratios.size()), nullptr,
               FMemoryCases.count(key) > 0};
      // The row points into the static table, so no target may be added to this case while the
      // rows are in use. A memory row is looked up under its PeakMemoryCase name. If a peer has
      // two targets, the later one counts.
      for (const TTarget& t : Targets()[key])
        if (t.Peer == impl) row.Target = &t.MaxRatio;
      rows.push_back(row);
    }
  }
  return rows;
}

void TRatioReporter::PrintSummary(const std::vector<TRow>& rows) const {
  std::printf("\n%-44s %-14s %11s %11s %7s %15s %5s  %s\n", "case", "peer", "ours", "peer", "ratio",
              "spread", "pairs", "target");
  for (const TRow& r : rows) {
    if (r.Pairs == 0) {
      std::printf("%-44s %-14s %11s\n", r.Case.c_str(), "(no peer)", Figure(r.OursSeconds, r.Memory).c_str());
      continue;
    }
    char target[48] = "";
    // The unrounded ratio is compared: 0.8004 prints as 0.800 and still misses a target of 0.80.
    if (r.Target) std::snprintf(target, sizeof target, "<= %.2f %s", *r.Target, r.Ratio <= *r.Target ? "met" : "MISSED");
    std::printf("%-44s %-14s %11s %11s %7.3f %7.3f..%-6.3f %5d  %s\n", r.Case.c_str(), r.Peer.c_str(),
                Figure(r.OursSeconds, r.Memory).c_str(), Figure(r.PeerSeconds, r.Memory).c_str(), r.Ratio, r.Lowest,
                r.Highest, r.Pairs, target);
  }
}

// The hand-written sections below the table (from its first "## " heading on), which a
// new table keeps.
static std::string NotesBelowTable(const std::string& file) {
  // A file that can't be opened yields no lines, and so no notes.
  std::ifstream in(file);
  std::string line, notes;
  bool below = false;
  while (std::getline(in, line)) {
    below = below || line.rfind("## ", 0) == 0;
    if (below) notes += line + "\n";
  }
  return notes;
}

void TRatioReporter::WriteMarkdown(const std::vector<TRow>& rows, int pairs, const std::string& file) {
  // The notes must be read first, because opening the file for output empties it.
  const std::string notes = NotesBelowTable(file);
  std::ofstream out(file);
  const std::time_t now = std::time(nullptr);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%d %H:%M UTC", std::gmtime(&now));
  // No line written above the notes may start with "## ", or the next run would take it and what
  // follows for notes and write them twice.
  out << "# Performance\n\n"
      << "Figures of the last run of the benchmarks (`bench/run.sh`, " << date << "), written\n"
      << "by the benchmark program itself. Each case ran as " << pairs << " interleaved pairs (ours, then the peer,\n"
      << "again and again); *ratio* is the median of the pairs' time ratios, ours / peer, and\n"
      << "*spread* the lowest and highest pair. Times are medians per iteration; a \"peak memory\"\n"
      << "row compares the largest resident size of the same runs instead. Below 1 ours\n"
      << "is faster. The machine was shared with other work, which the spread shows.\n\n"
      << "| case | peer | ours | peer | ratio | spread | target |\n"
      << "|---|---|---:|---:|---:|---|---|\n";
  for (const TRow& r : rows) {
    char line[320];
    if (r.Pairs == 0) {
      std::snprintf(line, sizeof line, "| %s | (none in this run) | %s | | | | |\n", r.Case.c_str(),
                    Figure(r.OursSeconds, r.Memory).c_str());
      out << line;
      continue;
    }
    char target[48] = "";
    if (r.Target) std::snprintf(target, sizeof target, "≤ %.2f %s", *r.Target, r.Ratio <= *r.Target ? "met" : "**missed**");
    std::snprintf(line, sizeof line, "| %s | %s | %s | %s | %.3f | %.3f – %.3f | %s |\n", r.Case.c_str(),
                  r.Peer.c_str(), Figure(r.OursSeconds, r.Memory).c_str(), Figure(r.PeerSeconds, r.Memory).c_str(),
                  r.Ratio, r.Lowest, r.Highest, target);
    out << line;
  }
  if (!notes.empty()) out << "\n" << notes;
}
