// The showcase's start-up and its title panel. Start-up: the program from its start to
// the first painted window, against a minimal Qt Widgets program that shows a window of
// the same size (startup_peer/), with the peak resident size of each; and the same runs
// from start to end. The
// title: one repaint of the title panel with shadowed text, against QPainter drawing the
// same two text copies (peers/qt_title.cpp).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "components/Panel3D/Panel3D.h"

extern char** environ;

namespace {

// Runs a program to its end and fails the benchmark when it does not end well. With
// `output`, the program's standard output is read into it. Returns the seconds from
// the start to the program's first line of output (`painted` below), or -1 when it
// wrote none.
double RunProgram(benchmark::State& state, const std::vector<std::string>& args, std::string* output = nullptr) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::string discarded;
  if (output == nullptr) output = &discarded;
  int pipe[2] = {-1, -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (pipe2(pipe, O_CLOEXEC) == 0) posix_spawn_file_actions_adddup2(&actions, pipe[1], 1);
  const auto start = std::chrono::steady_clock::now();
  auto firstLine = start;
  pid_t pid = 0;
  const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (pipe[1] >= 0) close(pipe[1]);
  if (started == 0 && pipe[0] >= 0) {
    char buffer[256];
    for (ssize_t n; (n = read(pipe[0], buffer, sizeof buffer)) > 0;) {
      if (output->find('\n') == std::string::npos && std::memchr(buffer, '\n', std::size_t(n)) != nullptr)
        firstLine = std::chrono::steady_clock::now();
      output->append(buffer, std::size_t(n));
    }
  }
  if (pipe[0] >= 0) close(pipe[0]);
  if (started != 0) {
    state.SkipWithError(("cannot start " + args[0]).c_str());
    return -1;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError((args[0] + " failed").c_str());
  return firstLine != start ? std::chrono::duration<double>(firstLine - start).count() : -1;
}

// What a start-up run measures: the time until the program says its window is
// painted, or the time until it has ended.
enum class TStartupSpan { UntilPainted, WholeRun };

// Times the program's runs. Beside the time until painted goes the program's peak
// resident size, from one run of its own through peak_rss/ (which prints it last).
void MeasureStartup(benchmark::State& state, const std::vector<std::string>& args, TStartupSpan span) {
  for (auto _ : state) {
    const double untilPainted = RunProgram(state, args);
    if (span != TStartupSpan::UntilPainted) continue;
    if (untilPainted < 0) {
      state.SkipWithError((args[0] + " did not say when its window was painted").c_str());
      break;
    }
    state.SetIterationTime(untilPainted);
  }
  if (span != TStartupSpan::UntilPainted || state.error_occurred()) return;
  std::vector<std::string> measured{TOLVEX_PEAK_RSS};
  measured.insert(measured.end(), args.begin(), args.end());
  std::string output;
  RunProgram(state, measured, &output);
  while (!output.empty() && output.back() == '\n') output.pop_back();
  const std::string kilobytes = output.substr(output.rfind('\n') + 1);
  state.counters[TRatioReporter::kPeakMemory] = std::atof(kilobytes.c_str()) * 1024;
}

#ifdef TOLVEX_SHOWCASE_PROGRAM
// Both programs write "painted" on their standard output once the window is painted.
const std::vector<std::string> kShowcase{TOLVEX_SHOWCASE_PROGRAM, "--quit-when-shown"};
const std::vector<std::string> kPeer{TOLVEX_STARTUP_PEER};
const std::vector<std::string> kPeerWithText{TOLVEX_STARTUP_PEER, "--with-text"};

void BM_Startup(benchmark::State& state) { MeasureStartup(state, kShowcase, TStartupSpan::UntilPainted); }
BENCHMARK(BM_Startup)->Name("Startup/FirstPaintedWindow/tolvex")->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartupPeer(benchmark::State& state) { MeasureStartup(state, kPeer, TStartupSpan::UntilPainted); }
BENCHMARK(BM_StartupPeer)->Name("Startup/FirstPaintedWindow/qtwidgets")->UseManualTime()->Unit(benchmark::kMillisecond);

// The bare window painting one line of text: what any first text costs.
void BM_StartupPeerWithText(benchmark::State& state) { MeasureStartup(state, kPeerWithText, TStartupSpan::UntilPainted); }
BENCHMARK(BM_StartupPeerWithText)
    ->Name("Startup/FirstPaintedWindow/qtlabel")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same runs to their end: a bare window's Qt reads the font configuration only as
// it ends, while the showcase reads it for the first text it measures.
void BM_WholeRun(benchmark::State& state) { MeasureStartup(state, kShowcase, TStartupSpan::WholeRun); }
BENCHMARK(BM_WholeRun)->Name("Startup/WholeRun/tolvex")->Unit(benchmark::kMillisecond);

void BM_WholeRunPeer(benchmark::State& state) { MeasureStartup(state, kPeer, TStartupSpan::WholeRun); }
BENCHMARK(BM_WholeRunPeer)->Name("Startup/WholeRun/qtwidgets")->Unit(benchmark::kMillisecond);
#endif

// The title panel as the showcase sets it up, showing one title line.
void BM_TitleRepaint(benchmark::State& state) {
  TPanel3D title(nullptr);
  title.SetBounds(0, 0, 432, 60);
  title.SetBevelInner(bvLowered);
  title.SetBevelOuter(bvRaised);
  title.SetColor(clMenuHighlight);
  title.Font()->SetName("Tahoma");
  title.Font()->SetHeight(-24);
  title.Font()->SetColor(clMenuText);
  title.Text()->Add("TButtonGroup");
  TBitmap target(432, 60, pf32bit);
  for (auto _ : state) title.PaintTo(target.Canvas()->Handle(), 0, 0);
  benchmark::DoNotOptimize(target.Canvas()->Pixels(200, 30));
}
BENCHMARK(BM_TitleRepaint)->Name("Showcase/TitleRepaint/tolvex");

const bool kTargets = [] {
  TRatioReporter::SetTarget("Startup/FirstPaintedWindow", "qtwidgets", 1.2);
  TRatioReporter::SetTarget(TRatioReporter::PeakMemoryCase("Startup/FirstPaintedWindow"), "qtwidgets", 1.5);
  TRatioReporter::SetTarget("Showcase/TitleRepaint", "qpainter", 1.5);
  return true;
}();

}  // namespace
