// Hover repaint of a see-through button: a 200 x 31 TKVTranButton with the showcase's
// glyph strip and caption over its form, the pointer entering and leaving it, each
// change painted at once (the parent's area under the button, the frame, the caption
// with its shadow, onto the window). The same work by a QPushButton skinned with a
// style-sheet border-image of the same frames is in peers/qpushbutton_tran_peer.cpp.
#include <benchmark/benchmark.h>

#include <string>

#include "RatioReporter.h"
#include "components/KVTranButton/KVTranButton.h"
#include "host/controls/Forms.h"
#include "host/testing/Input.h"

namespace {

// The checkout's directory, from this file's place in bench/.
std::string SourceDir() {
  const std::string file = __FILE__;
  return file.substr(0, file.rfind("/bench/"));
}

void BM_HoverRepaintKVTranButton(benchmark::State& state) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 300, 120);
  form.SetColor(RGB(200, 180, 140));
  auto* button = new TKVTranButton(&form);
  button->SetBounds(20, 20, 200, 31);
  button->SetParent(&form);
  TBitmap strip, mask;
  strip.LoadFromFile(SourceDir() + "/app/resources/KVTRAN_GLYPH.bmp");
  mask.LoadFromFile(SourceDir() + "/app/resources/KVTRAN_MASKE.bmp");
  button->Glyph1()->SetGraphic(&strip);
  button->SetButtonMaske_1(&mask);
  button->SetCaption("als Button");
  button->Font()->SetName("MS Sans Serif");
  button->Font()->SetHeight(-11);
  button->Font()->SetColor(clWhite);
  button->SetTextAlignmentV(tlCenter);
  button->SetTextOffsetH(40);
  button->SetTextStyle(taShadow);
  button->SetTextColor_MarkiertNormal(clYellow);
  form.Show();
  Input::ProcessPendingEvents();

  const TPoint inside = button->ClientToScreen(TPoint{16, 15});
  const TPoint outside = form.ClientToScreen(TPoint{5, 5});
  for (auto _ : state) {
    SetCursorPos(inside.X, inside.Y);
    button->Perform(WM_MOUSEMOVE, 0, MAKELPARAM(16, 15));
    button->Update();
    SetCursorPos(outside.X, outside.Y);
    button->Perform(CM_MOUSELEAVE, 0, 0);
    button->Update();
  }
  HDC dc = GetDC(button);
  benchmark::DoNotOptimize(dc->Pixels(16, 15));
  ReleaseDC(button, dc);
  Screen->SetCursor(crDefault);
}
BENCHMARK(BM_HoverRepaintKVTranButton)->Name("Buttons/HoverRepaintKVTranButton/tolvex");

const bool kTargets = [] {
  TRatioReporter::SetTarget("Buttons/HoverRepaintKVTranButton", "qpushbutton", 0.7);
  return true;
}();

}  // namespace
