// Selecting a large picture on the browser page until both picture panels are painted:
// TPanelImgEx (with its loading bar and palette panel) and TPanelImg take the same
// 6000 x 4000 JPEG, beside Qt reading it with QImageReader and showing it scaled in two
// QLabels (peers/qlabel_picture_peer.cpp).
//
// Counters: PeakGrowthMB, the peak resident memory during the selection over what was
// resident before it; MaxGapMs (ours), the longest time between two repaints of the
// loading bar, from the start of the selection to its end; FirstRowMs (ours), the
// longest time from the start of a selection to the bar's first report of decoded rows
// (reading the file, and making the picture's 72 MB of rows).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "PictureLoadWork.h"
#include "RatioReporter.h"
#include "components/PanelImgEx/PanelImgEx.h"
#include "host/codecs/Jpeg.h"
#include "host/testing/Input.h"

namespace {

using Clock = std::chrono::steady_clock;

struct TPicturePage {
  TPicturePage() {
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(0, 0, 432, 420);
    // Frames and margins as the page has them: a lowered outer bevel, the picture
    // frame and 5 pixels of margin take 14 pixels of each side.
    Upper = new TPanelImg(Form.get());
    Upper->SetParent(Form.get());
    Upper->SetBevelOuter(bvLowered);
    Upper->SetBounds(0, 0, kUpperWidth + 14, kUpperHeight + 14);
    Lower = new TPanelImgEx(Form.get());
    Lower->SetParent(Form.get());
    Lower->SetBevelOuter(bvLowered);
    Lower->SetBounds(0, 100, kLowerWidth + 14, kLowerHeight + 14);
    Pal = new TPanelPal(Form.get());
    Pal->SetParent(Form.get());
    Pal->SetBounds(0, 320, 432, 86);
    Lower->SetPanelPal(Pal);
    Form->Show();
    Input::ProcessPendingEvents();
  }
  void Select(const std::string& path) {
    Lower->SetFileName(path);
    Upper->SetFileName(path);
    Lower->Repaint();
    Upper->Repaint();
  }
  std::unique_ptr<TForm> Form;
  TPanelImg* Upper = nullptr;
  TPanelImgEx* Lower = nullptr;
  TPanelPal* Pal = nullptr;
};

void BM_SelectLargePicture(benchmark::State& state) {
  const std::string path = LargeJpegFile();
  TPicturePage page;
  double growth = 0, maxGap = 0, firstRow = 0;
  // The bar's repaints happen inside the picture's reports; each one is timed.
  Clock::time_point start, last;
  bool rowsReported = false;
  auto barHandler = page.Lower->Picture()->OnProgress;
  page.Lower->Picture()->OnProgress = [&](TObject* s, TProgressStage st, Byte p, bool r, const TRect& rc,
                                          const String& m) {
    barHandler(s, st, p, r, rc, m);
    const Clock::time_point now = Clock::now();
    maxGap = std::max(maxGap, std::chrono::duration<double, std::milli>(now - last).count());
    last = now;
    if (st == psRunning && !rowsReported) {
      rowsReported = true;
      firstRow = std::max(firstRow, std::chrono::duration<double, std::milli>(now - start).count());
    }
  };
  for (auto _ : state) {
    state.PauseTiming();
    page.Select("");
    ResetPeakResident();
    const long long before = ResidentBytes();
    state.ResumeTiming();
    start = last = Clock::now();
    rowsReported = false;
    page.Select(path);
    state.PauseTiming();
    maxGap = std::max(maxGap, std::chrono::duration<double, std::milli>(Clock::now() - last).count());
    growth = std::max(growth, double(PeakResidentBytes() - before) / (1 << 20));
    if (page.Lower->Empty()) state.SkipWithError("the picture did not load");
    state.ResumeTiming();
  }
  state.counters["PeakGrowthMB"] = growth;
  state.counters["MaxGapMs"] = maxGap;
  state.counters["FirstRowMs"] = firstRow;
}
BENCHMARK(BM_SelectLargePicture)->Name("Pictures/SelectLargeJpeg/tolvex")->Unit(benchmark::kMillisecond);

const bool kTargets = [] {
  TRatioReporter::SetTarget("Pictures/SelectLargeJpeg", "qlabel", 1.25);
  return true;
}();

}  // namespace

std::string LargeJpegFile() {
  static const std::string path = [] {
    const auto file = std::filesystem::temp_directory_path() / "tolvex-picture-bench-6000x4000.jpg";
    if (std::filesystem::exists(file)) return file.string();
    // Smooth gradients with fine detail, so the file is as large as a photograph's.
    TBitmap bitmap(6000, 4000, pf24bit);
    for (int y = 0; y < 4000; ++y) {
      auto* row = static_cast<Byte*>(bitmap.ScanLine(y));
      for (int x = 0; x < 6000; ++x) {
        row[3 * x] = Byte(x / 24 + ((x * y) & 15));
        row[3 * x + 1] = Byte(y / 16 + ((x ^ y) & 7));
        row[3 * x + 2] = Byte((x + y) / 40);
      }
    }
    TJPEGImage jpeg;
    jpeg.Assign(&bitmap);
    jpeg.SaveToFile(file.string());
    return file.string();
  }();
  return path;
}

namespace {

long long StatusField(const char* name) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(name, 0) == 0) return std::stoll(line.substr(std::string(name).size())) * 1024;
  return 0;
}

}  // namespace

long long ResidentBytes() { return StatusField("VmRSS:"); }
long long PeakResidentBytes() { return StatusField("VmHWM:"); }
void ResetPeakResident() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}
