/*
 * Passes a list control's items to the platform window that shows them, and runs that window's
 * draw and measure requests through callbacks the control supplies.
 */
#include "host/widgets/ListItems.h"

#include "host/platform/Window.h"

void TListItems::ShowIn(platform::TWindow* Window, int Index) const {
  if (Window == nullptr) return;
  std::vector<String> items;
  items.reserve(std::size_t(Count()));
  for (int i = 0; i < Count(); ++i) items.push_back(Strings(i));
  Window->SetItems(items);
  // The index follows the items it refers to; one outside them is sent as -1, as 3 would be with
  // three items.
  Window->SetValue(platform::TNativeValue::ItemIndex, Index >= -1 && Index < Count() ? Index : -1);
}

void TListItems::Changed() {
  TStringList::Changed();
  if (UpdateCount() == 0 && FChanged) FChanged();
}

TItemCanvas::TItemCanvas() : FIdle(std::make_unique<TBitmap>(1, 1, pf32bit)) {}
TItemCanvas::~TItemCanvas() = default;

TCanvas* TItemCanvas::Canvas() const { return FCurrent != nullptr ? FCurrent : FIdle->Canvas(); }

void TItemCanvas::Paint(TWinControl* Control, const TDrawItemStruct& Item,
                        const std::function<void(int, const TRect&, TOwnerDrawState)>& Draw) {
  TCanvas* canvas = Item.hDC;
  if (canvas == nullptr) return;
  // The canvas is borrowed only while Draw runs; both ways out reset it, so Canvas() falls back to
  // the idle bitmap.
  FCurrent = canvas;
  try {
    canvas->Font()->Assign(Control->Font());
    canvas->Brush()->Assign(Control->Brush());
    const int index = int(Item.itemID);
    const TOwnerDrawState state = Item.itemState;
    if (index >= 0 && (state & odSelected)) {
      canvas->Brush()->SetColor(clHighlight);
      canvas->Font()->SetColor(clHighlightText);
    }
    Draw(index, Item.rcItem, state);
    if (state & odFocused) canvas->DrawFocusRect(Item.rcItem);
  } catch (...) {
    FCurrent = nullptr;
    throw;
  }
  FCurrent = nullptr;
}

void MeasureOwnerDrawnItem(TMeasureItemStruct& Item, int ItemHeight, bool Variable,
                           const std::function<void(int, int&)>& Measure) {
  int height = ItemHeight;
  // Measure starts from ItemHeight, so a callback that leaves it alone keeps that height. A
  // negative result becomes 0 before the unsigned cast.
  if (Variable) Measure(int(Item.itemID), height);
  Item.itemHeight = UINT(std::max(height, 0));
}
