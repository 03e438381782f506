// The 3D label's repaint, beside QPainter drawing the same text the same number of times
// (peers/qt_text_peer.cpp).
//
// RepaintLabel3D: a 130 x 60 TLabel3D with a lowered border, two text lines in red
// "Arial" -16 bold, taShadow with a five-pixel filled shadow (five copies and the text),
// repainted synchronously on its parent: background, border, six DrawText passes.
#include <benchmark/benchmark.h>

#include <memory>

#include "RatioReporter.h"
#include "components/Label3D/Label3D.h"
#include "host/controls/Forms.h"
#include "host/testing/Input.h"

namespace {

void BM_RepaintLabel3D(benchmark::State& state) {
  auto form = std::make_unique<TForm>(nullptr);
  form->SetBounds(0, 0, 300, 200);
  auto* label = new TLabel3D(form.get());
  label->SetParent(form.get());
  label->SetBounds(20, 20, 130, 60);
  label->Font()->SetName("Arial");
  label->Font()->SetHeight(-16);
  label->Font()->SetStyle(fsBold);
  label->Font()->SetColor(clRed);
  label->SetBorderStyle(TLabelBorderStyle::sbsLowered);
  label->SetLayout(tlBottom);
  label->SetTextShadowColor(clWhite);
  label->SetTextStyle(taShadow);
  label->SetTextShadowWidth(5);
  label->Text()->Add("mit Text");
  label->Text()->Add("Text");
  form->Show();
  Input::ProcessPendingEvents();
  for (auto _ : state) label->Repaint();
  benchmark::DoNotOptimize(label->Width());
}
BENCHMARK(BM_RepaintLabel3D)->Name("Labels/RepaintLabel3D/tolvex");

const bool kTargets = [] {
  TRatioReporter::SetTarget("Labels/RepaintLabel3D", "qpainter", 1.5);
  return true;
}();

}  // namespace
