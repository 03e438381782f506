// The status bar's relayout and repaint when its width changes, beside a QStatusBar
// holding the same children (peers/qstatusbar_peer.cpp).
//
// ResizeKVStatusBar: a 22-pixel TKVStatusBar (lowered panels, lowered top line) with two
// labels and a progress bar at 50, its width switching between 432 and 431 each
// iteration: the alignment pass over the children, the synchronous repaint of the bar
// (frames, end panel, top line) and of the children.
#include <benchmark/benchmark.h>

#include <memory>

#include "RatioReporter.h"
#include "components/KVStatusBar/KVStatusBar.h"
#include "host/controls/Forms.h"
#include "host/testing/Input.h"
#include "host/widgets/ProgressBar.h"
#include "host/widgets/StdCtrls.h"

namespace {

void BM_ResizeKVStatusBar(benchmark::State& state) {
  auto form = std::make_unique<TForm>(nullptr);
  form->SetClientSize(432, 100);
  auto* bar = new TKVStatusBar(form.get());
  bar->SetParent(form.get());
  bar->SetAlign(alNone);
  bar->SetBounds(0, 78, 432, 22);
  bar->SetStyleTop(TStyle::bsLowered);
  for (int i = 0; i < 2; ++i) {
    auto* label = new TLabel(form.get());
    label->SetAutoSize(false);
    label->SetParent(bar);
    label->SetBounds(8 + 48 * i, 0, 38, 10);
    label->SetCaption(i == 0 ? "Label10" : "Label11");
  }
  auto* progress = new TProgressBar(form.get());
  progress->SetParent(bar);
  progress->SetBounds(104, 0, 150, 10);
  progress->SetPosition(50);
  form->Show();
  Input::ProcessPendingEvents();
  int width = 432;
  for (auto _ : state) {
    width = width == 432 ? 431 : 432;
    bar->SetWidth(width);
    Input::ProcessPendingEvents();  // the children's deferred paints
  }
  benchmark::DoNotOptimize(bar->Width());
}
BENCHMARK(BM_ResizeKVStatusBar)->Name("StatusBar/Resize432to431/tolvex");

const bool kTargets = [] {
  TRatioReporter::SetTarget("StatusBar/Resize432to431", "qstatusbar", 1.0);
  return true;
}();

}  // namespace
