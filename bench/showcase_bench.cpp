// The showcase's start-up and its title panel. Start-up: the program from its start to
// the first painted window, against a minimal Qt Widgets program that shows a window of
// the same size (startup_peer/), and the peak resident size of the same runs. The
// title: one repaint of the title panel with shadowed text, against QPainter drawing the
// same two text copies (peers/qt_title.cpp).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "components/Panel3D/Panel3D.h"

extern char** environ;

namespace {

// Runs a program to its end and fails the benchmark when it does not end well. With
// `output`, the program's standard output is read into it.
void RunProgram(benchmark::State& state, const std::vector<std::string>& args, std::string* output = nullptr) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int pipe[2] = {-1, -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output != nullptr && pipe2(pipe, O_CLOEXEC) == 0) posix_spawn_file_actions_adddup2(&actions, pipe[1], 1);
  pid_t pid = 0;
  const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (pipe[1] >= 0) close(pipe[1]);
  if (started == 0 && pipe[0] >= 0) {
    char buffer[256];
    for (ssize_t n; (n = read(pipe[0], buffer, sizeof buffer)) > 0;) output->append(buffer, std::size_t(n));
  }
  if (pipe[0] >= 0) close(pipe[0]);
  if (started != 0) {
    state.SkipWithError(("cannot start " + args[0]).c_str());
    return;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError((args[0] + " failed").c_str());
}

// Times the program's runs; its peak resident size, from one run of its own through
// peak_rss/, goes beside the time.
void MeasureStartup(benchmark::State& state, const std::vector<std::string>& args) {
  std::vector<std::string> measured{TOLVEX_PEAK_RSS};
  measured.insert(measured.end(), args.begin(), args.end());
  std::string kilobytes;
  RunProgram(state, measured, &kilobytes);
  for (auto _ : state) RunProgram(state, args);
  state.counters[TRatioReporter::kPeakMemory] = std::atof(kilobytes.c_str()) * 1024;
}

#ifdef TOLVEX_SHOWCASE_PROGRAM
void BM_Startup(benchmark::State& state) { MeasureStartup(state, {TOLVEX_SHOWCASE_PROGRAM, "--quit-when-shown"}); }
BENCHMARK(BM_Startup)->Name("Startup/FirstPaintedWindow/tolvex")->Unit(benchmark::kMillisecond);

void BM_StartupPeer(benchmark::State& state) { MeasureStartup(state, {TOLVEX_STARTUP_PEER}); }
BENCHMARK(BM_StartupPeer)->Name("Startup/FirstPaintedWindow/qtwidgets")->Unit(benchmark::kMillisecond);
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
