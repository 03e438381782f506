// The skinned button's hover work, beside a Qt push button skinned with the same
// pictures through a style sheet (peers/qpushbutton_peer.cpp).
//
// HoverRepaintKVButton: one tick of the hover poll on a hovered 120 x 35 TKVButton: the
// mouse-move handling (the hover test, one mask pixel) and the synchronous repaint that
// composes the face and the caption off screen and shows it.
//
// HoverPolling (run only when asked for, --benchmark_filter=HoverPolling): the CPU time
// that 10 s of the event loop take with the pointer resting on the button, as percent of
// one core; the poll runs every 10 ms while the pointer moves and every 100 ms once it
// rests. bench/idle_cpu.sh measures the same in the showcase program itself.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "AskedFor.h"
#include "RatioReporter.h"
#include "components/KVButton/KVButton.h"
#include "host/testing/Input.h"

// The pictures both buttons use, written once as BMP files (0 normal, 1 highlighted,
// 2 pressed, 3 mask); the peer loads them by file name.
std::string ButtonBenchPictureFile(int which);

namespace {

constexpr int kWidth = 120, kHeight = 35;

std::unique_ptr<TBitmap> DrawPicture(int which) {
  auto b = std::make_unique<TBitmap>(kWidth, kHeight, pf24bit);
  TCanvas* c = b->Canvas();
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const double cx = std::clamp(x + 0.5, 17.5, 102.5), dx = x + 0.5 - cx, dy = y + 0.5 - 17.5;
      const bool inside = dx * dx + dy * dy <= 17.5 * 17.5;
      TColor colour = clSilver;
      if (which == 3)
        colour = inside ? clBlack : clWhite;
      else if (inside) {
        const int shade = (which == 2 ? kHeight - 1 - y : y) * 5;
        colour = which == 1 ? RGB(120 + shade / 2, 200, 120 + shade / 2) : RGB(220 - shade, 224 - shade, 232 - shade);
      }
      c->SetPixels(x, y, colour);
    }
  if (which != 3) b->SetPixelFormat(pf8bit);
  return b;
}

std::unique_ptr<TBitmap> LoadPicture(int which) {
  auto b = std::make_unique<TBitmap>();
  b->LoadFromFile(ButtonBenchPictureFile(which));
  return b;
}

struct TButtonPage {
  TButtonPage() {
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(0, 0, 300, 200);
    Button = new TKVButton(Form.get());
    Button->SetParent(Form.get());
    Button->SetBounds(40, 40, kWidth, kHeight);
    Button->SetCaption("But &1");
    Button->SetCursor(crHandPoint);
    Button->Font()->SetName("Arial");
    Button->Font()->SetHeight(-16);
    Button->Font()->SetStyle(fsBold);
    Button->SetTextStyle(taShadow);
    Button->SetButtNormal(LoadPicture(0).get());
    Button->SetButtMarkiert(LoadPicture(1).get());
    Button->SetButtGedrueckt(LoadPicture(2).get());
    Button->SetButtMaske(LoadPicture(3).get());
    Form->Show();
    Input::ProcessPendingEvents();
    Input::MoveTo(Button, 60, 17);
  }
  ~TButtonPage() { Screen->SetCursor(crDefault); }
  std::unique_ptr<TForm> Form;
  TKVButton* Button = nullptr;
};

void BM_HoverRepaint(benchmark::State& state) {
  TButtonPage page;
  if (!page.Button->Hover()) state.SkipWithError("the pointer is not on the button");
  for (auto _ : state) page.Button->Perform(WM_MOUSEMOVE, 0, MAKELPARAM(0, 0));
  benchmark::DoNotOptimize(page.Button->Hover());
}
BENCHMARK(BM_HoverRepaint)->Name("Buttons/HoverRepaintKVButton/tolvex");

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_HoverPolling(benchmark::State& state) {
  TButtonPage page;
  int ticks = 0;
  page.Button->OnMouseMove = [&](TObject*, TShiftState, int, int) { ++ticks; };
  double percent = 0;
  for (auto _ : state) {
    ticks = 0;
    const double cpu0 = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) Application->HandleMessage();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    percent = 100.0 * (CpuSeconds() - cpu0) / wall;
  }
  state.counters["cpu_percent_of_one_core"] = percent;
  state.counters["polls"] = ticks;
  std::printf("Hover polling: %.3f %% of one core over 10 s, %d polls (target <= 0.5 %%)\n", percent, ticks);
}

const bool kRegistered = [] {
  if (AskedFor("HoverPolling"))
    benchmark::RegisterBenchmark("Buttons/HoverPolling/tolvex", BM_HoverPolling)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
  TRatioReporter::SetTarget("Buttons/HoverRepaintKVButton", "qpushbutton", 0.7);
  return true;
}();

}  // namespace

std::string ButtonBenchPictureFile(int which) {
  static const std::filesystem::path directory = [] {
    const auto d = std::filesystem::temp_directory_path() / "tolvex-button-bench";
    std::filesystem::create_directories(d);
    for (int i = 0; i < 4; ++i) DrawPicture(i)->SaveToFile((d / ("face" + std::to_string(i) + ".bmp")).string());
    return d;
  }();
  return (directory / ("face" + std::to_string(which) + ".bmp")).string();
}
