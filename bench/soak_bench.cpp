// Soak (run only when asked for, --benchmark_filter=Soak): the showcase's window in one
// process, 10 000 page switches through its toolbar and 100 000 hover ticks over every
// page, all through the host's synthetic input. Prints how much the process grew: its
// resident size and the allocator's bytes in use (mallinfo2), after a warm-up round
// against the end. Target: less than 1 MB.
//
// Each switch clicks a toolbar button of the next page (the pages in turn); then the
// pointer visits ten points of the page, one hover poll tick after each move: the
// middle of each control that polls the pointer (the skinned and see-through buttons)
// and of the other controls on the page, and points beside them.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "AskedFor.h"
#include "app/Main_U.h"
#include "host/controls/HoverPoll.h"
#include "host/testing/Input.h"

namespace {

constexpr int kSwitches = 10000;
constexpr int kTicksPerSwitch = 10;  // 100 000 hover ticks in all
constexpr int kWarmUpSwitches = 1400;  // a hundred rounds of the pages: the caches fill

long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

long AllocatedBytes() { return long(mallinfo2().uordblks); }

// Where the pointer goes on a page: the middle of every visible control in it (nested
// ones too), and a point beside each.
void CollectPoints(TWinControl* parent, std::vector<std::pair<TControl*, TPoint>>& points) {
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    if (!c->Visible()) continue;
    points.push_back({c, TPoint{c->Width() / 2, c->Height() / 2}});
    points.push_back({c, TPoint{1, 1}});
    if (auto* w = dynamic_cast<TWinControl*>(c)) CollectPoints(w, points);
  }
}

struct TSoak {
  TSoak() {
    Application->Initialize();
    Form = Application->CreateForm<TA_Form>();
    Form->Show();
    Input::ProcessPendingEvents();
    for (const TA_Form::TPage& page : Form->Pages())
      for (int i = 1; i <= 20; ++i)
        if (Form->ToolButton(i)->Tag() == page.Tag) {
          Buttons.push_back(Form->ToolButton(i));
          Panels.push_back(page.Panel);
          break;
        }
  }

  // Shows page `n` (counted on from the first) and moves over it with hover ticks.
  void Round(int n) {
    const std::size_t p = std::size_t(n) % Buttons.size();
    TToolButton* button = Buttons[p];
    Input::Click(button, button->Width() / 2, button->Height() / 2);
    Input::ProcessPendingEvents();
    if (!Panels[p]->Visible()) ++Unshown;
    std::vector<std::pair<TControl*, TPoint>> points;
    CollectPoints(Panels[p], points);
    for (int t = 0; t < kTicksPerSwitch; ++t) {
      if (!points.empty()) {
        const auto& [control, at] = points[std::size_t(n * kTicksPerSwitch + t) % points.size()];
        Input::MoveTo(control, at.X, at.Y);
      }
      if (THoverPoll::CurrentInterval() != 0) ++PolledTicks;  // some control polls
      THoverPoll::TickNow();
      ++Ticks;
    }
    Input::ProcessPendingEvents();
  }

  TA_Form* Form = nullptr;
  std::vector<TToolButton*> Buttons;
  std::vector<TCustomPanel*> Panels;
  long Ticks = 0, PolledTicks = 0, Unshown = 0;
};

void BM_Soak(benchmark::State& state) {
  TSoak soak;
  long rss0 = 0, heap0 = 0, rss1 = 0, heap1 = 0;
  for (auto _ : state) {
    for (int n = 0; n < kWarmUpSwitches; ++n) soak.Round(n);
    malloc_trim(0);
    rss0 = ResidentBytes();
    heap0 = AllocatedBytes();
    soak.Ticks = soak.PolledTicks = soak.Unshown = 0;
    for (int n = 0; n < kSwitches; ++n) soak.Round(kWarmUpSwitches + n);
    malloc_trim(0);
    rss1 = ResidentBytes();
    heap1 = AllocatedBytes();
  }
  state.counters["rss_growth_kb"] = double(rss1 - rss0) / 1024.0;
  state.counters["heap_growth_kb"] = double(heap1 - heap0) / 1024.0;
  if (soak.Unshown != 0) state.SkipWithError("a page did not show");
  std::printf(
      "Soak: %d page switches, %ld hover ticks (%ld with a control polling): resident %.1f -> %.1f MB "
      "(%+.1f kB), allocated %.1f -> %.1f MB (%+.1f kB) (target < 1 MB)\n",
      kSwitches, soak.Ticks, soak.PolledTicks, double(rss0) / 1048576.0, double(rss1) / 1048576.0, double(rss1 - rss0) / 1024.0,
      double(heap0) / 1048576.0, double(heap1) / 1048576.0, double(heap1 - heap0) / 1024.0);
}

const bool kRegistered = [] {
  if (AskedFor("Soak"))
    benchmark::RegisterBenchmark("Showcase/Soak/tolvex", BM_Soak)->Iterations(1)->Unit(benchmark::kSecond);
  return true;
}();

}  // namespace
