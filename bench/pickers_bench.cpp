// The font combo box and the decimal edit beside their Qt counterparts
// (peers/qfontcombobox_peer.cpp, peers/qlineedit_peer.cpp).
//
// FillAndPaintAllFamilies: a TFontComboBox made (it fills itself with the installed
// families when its window is made) and every item drawn in its own face, through the
// owner-draw request the platform's list sends (CN_DRAWITEM), into a picture of the
// item's size.
//
// Type1000KeysFloatEdit: a focused 250 x 21 TFloatEdit takes 1000 keys (a decimal
// number typed and taken back) as real key events, repainting after each.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "EditWork.h"
#include "RatioReporter.h"
#include "components/FontBox/FontBox.h"
#include "components/KVEdit/KVEdit.h"
#include "host/controls/Forms.h"
#include "host/graphics/Bitmap.h"
#include "host/testing/Input.h"

namespace {

void BM_FontComboBoxFillAndPaint(benchmark::State& state) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 300, 200);
  form.Show();
  Input::ProcessPendingEvents();
  TBitmap item(174, 20, pf32bit);
  int items = 0;
  for (auto _ : state) {
    auto box = std::make_unique<TFontComboBox>(&form);
    box->SetBounds(8, 8, 174, 28);
    box->SetStyle(csOwnerDrawFixed);
    box->SetItemHeight(20);
    box->SetParent(&form);  // the window is made here
    items = box->Items()->Count();
    // What the platform's list asks for each item it shows.
    for (int i = 0; i < items; ++i) {
      TDrawItemStruct data;
      data.itemID = UINT(i);
      data.hwndItem = box.get();
      data.hDC = item.Canvas();
      data.rcItem = Rect(0, 0, 174, 20);
      box->Perform(CN_DRAWITEM, 0, LPARAM(&data));
    }
    box.reset();
    Input::ProcessPendingEvents();  // the window's widget goes as the peer's does
  }
  state.counters["items"] = items;
}
BENCHMARK(BM_FontComboBoxFillAndPaint)->Name("FontBoxes/FillAndPaintAllFamilies/tolvex");

void BM_FloatEditTyping(benchmark::State& state) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 100);
  auto* edit = new TFloatEdit(&form);
  edit->SetParent(&form);
  edit->SetBounds(72, 79, 250, 21);
  edit->SetBeep(false);
  form.Show();
  edit->SetFocus();
  Input::ProcessPendingEvents();
  double seconds = 0;
  long keys = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < editwork::kKeys; ++i) {
      const char key = editwork::Key(i);
      if (key == editwork::kBackspace) Input::PressKey(VK_BACK);
      else Input::TypeText(String(1, key));
      edit->Repaint();
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    keys += editwork::kKeys;
  }
  state.counters["us_per_key"] = keys > 0 ? seconds * 1e6 / double(keys) : 0;
}
BENCHMARK(BM_FloatEditTyping)->Name("Edits/Type1000KeysFloatEdit/tolvex")->Unit(benchmark::kMillisecond);

const bool kTargets = [] {
  TRatioReporter::SetTarget("FontBoxes/FillAndPaintAllFamilies", "qfontcombobox", 1.5);
  TRatioReporter::SetTarget("Edits/Type1000KeysFloatEdit", "qlineedit", 2.0);
  return true;
}();

}  // namespace
