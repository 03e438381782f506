// The showcase's KVTrackBar6 (300 x 45, shadowed value texts 0 .. 10, ticks, a 40 x 15
// line and a 20 x 15 thumb) over a panel tiling the paper texture: an arrow-key step
// with its repaint at once (right, then left back), and 100 drag moves with the button
// held, each painted at once. The same work by a QSlider skinned with a style sheet
// (groove border-image and handle image of the same frames over the same tiled
// parent) is in peers/qslider_peer.cpp.
#include <benchmark/benchmark.h>

#include "RatioReporter.h"
#include "SkinPictures.h"
#include "components/KVTrackbar/KVTrackbar.h"
#include "components/Panel3D/Panel3D.h"
#include "host/controls/Forms.h"
#include "host/testing/Input.h"

namespace {

struct TTrackBarScene {
  TTrackBarScene() {
    Form.SetBounds(0, 0, 420, 120);
    auto* panel = new TPanel3D(&Form);
    panel->SetBounds(0, 0, 420, 120);
    panel->SetBevelOuter(bvNone);
    panel->SetPictureDock(true);
    panel->SetParent(&Form);
    LoadShowcasePicture(*panel->Picture()->Bitmap(), "HG");
    Bar = new TKVTrackBar(&Form);
    Bar->SetBounds(58, 19, 300, 45);
    Bar->SetTextStyle(TKVTrackBar::tsShadow);
    TBitmap line, thumb;
    LoadShowcasePicture(line, "KVTB6_LINE");
    LoadShowcasePicture(thumb, "KVTB6_THUMB");
    Bar->TrackLine()->SetGraphic(&line);
    Bar->TrackThumb()->SetGraphic(&thumb);
    Bar->SetParent(panel);
    Form.Show();
    Input::ProcessPendingEvents();
    Bar->SetFocus();
    Input::ProcessPendingEvents();
  }
  TForm Form{nullptr};
  TKVTrackBar* Bar = nullptr;
};

void BM_ArrowKeyStepKVTrackBar(benchmark::State& state) {
  TTrackBarScene scene;
  for (auto _ : state) {
    scene.Bar->Perform(CN_KEYDOWN, VK_RIGHT, 0);
    scene.Bar->Update();
    scene.Bar->Perform(CN_KEYDOWN, VK_LEFT, 0);
    scene.Bar->Update();
  }
  benchmark::DoNotOptimize(scene.Bar->Position());
}
BENCHMARK(BM_ArrowKeyStepKVTrackBar)->Name("TrackBar/ArrowKeyStep/tolvex");

void BM_DragMovesKVTrackBar(benchmark::State& state) {
  TTrackBarScene scene;
  Input::Press(scene.Bar, 10, 30);
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      Input::MoveTo(scene.Bar, 10 + (i * 7) % 280, 30);
      scene.Bar->Update();
    }
  }
  Input::Release(scene.Bar, 10, 30);
  benchmark::DoNotOptimize(scene.Bar->Position());
}
BENCHMARK(BM_DragMovesKVTrackBar)->Name("TrackBar/DragMoves100/tolvex");

const bool kTargets = [] {
  TRatioReporter::SetTarget("TrackBar/ArrowKeyStep", "qslider", 1.0);
  TRatioReporter::SetTarget("TrackBar/DragMoves100", "qslider", 1.0);
  return true;
}();

}  // namespace
