// Progress bars moved from 0 to 100, each step painted at once: a 200 x 30 TProgBar
// (blocks) and a 200 x 30 see-through TProgBarTrans over a panel tiling the paper
// texture. The peers (peers/qprogressbar_peer.cpp) are a QProgressBar of the same size
// with setValue and repaint, and one with a chunk style sheet over the same texture.
#include <benchmark/benchmark.h>

#include "RatioReporter.h"
#include "SkinPictures.h"
#include "components/Panel3D/Panel3D.h"
#include "components/ProgBar/ProgBar.h"
#include "host/controls/Forms.h"
#include "host/testing/Input.h"

namespace {

void BM_PositionProgBar(benchmark::State& state) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 260, 80);
  auto* bar = new TProgBar(&form);
  bar->SetBounds(20, 20, 200, 30);
  bar->SetParent(&form);
  form.Show();
  Input::ProcessPendingEvents();
  for (auto _ : state)
    for (int position = 0; position <= 100; ++position) bar->SetPosition(position);
  benchmark::DoNotOptimize(bar->Position());
}
BENCHMARK(BM_PositionProgBar)->Name("ProgBar/Position0To100/tolvex");

void BM_PositionProgBarTrans(benchmark::State& state) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 260, 80);
  auto* panel = new TPanel3D(&form);
  panel->SetBounds(0, 0, 260, 80);
  panel->SetBevelOuter(bvNone);
  panel->SetPictureDock(true);
  panel->SetParent(&form);
  LoadShowcasePicture(*panel->Picture()->Bitmap(), "HG");
  auto* bar = new TProgBarTrans(&form);
  bar->SetBounds(20, 20, 200, 30);
  bar->SetParent(panel);
  form.Show();
  Input::ProcessPendingEvents();
  for (auto _ : state)
    for (int position = 0; position <= 100; ++position) bar->SetPosition(position);
  benchmark::DoNotOptimize(bar->Position());
}
BENCHMARK(BM_PositionProgBarTrans)->Name("ProgBar/TransPosition0To100/tolvex");

const bool kTargets = [] {
  TRatioReporter::SetTarget("ProgBar/Position0To100", "qprogressbar", 0.7);
  TRatioReporter::SetTarget("ProgBar/TransPosition0To100", "qprogressbar", 1.0);
  return true;
}();

}  // namespace
