/*
 * Holds the items and selection of a list control whether or not its window exists. While there is
 * a window, its item index is the valid one; DestroyWnd saves it in FItemIndex, and ShowItems uses
 * that to fill the next window. Owner-draw messages are unpacked here and end in DrawItem and
 * MeasureItem, which prefer the event handlers.
 */
#include "host/widgets/ListControl.h"

#include "host/platform/Window.h"

using platform::TNativeValue;

TCustomListControl::TCustomListControl(TComponent* AOwner)
    : TWinControl(AOwner), FItems(std::make_unique<TListItems>([this] { ItemsChanged(); })) {
  FTabStop = true;
  FParentColor = false;
  SetColor(clWindow);
}

TCustomListControl::~TCustomListControl() = default;

BEGIN_MESSAGE_MAP(TCustomListControl, TWinControl)
  MESSAGE_HANDLER(CN_DRAWITEM, TMessageView, CNDrawItem)
  MESSAGE_HANDLER(CN_MEASUREITEM, TMessageView, CNMeasureItem)
  MESSAGE_HANDLER(WM_GETDLGCODE, TMessageView, WMGetDlgCode)
END_MESSAGE_MAP

TStrings* TCustomListControl::Items() const { return FItems.get(); }
void TCustomListControl::SetItems(TStrings* value) { FItems->Assign(value); }

// Takes the live selection through ItemIndex(), since FItemIndex may be out of date while a window
// exists. ShowItems uses the saved field instead, as a window just created does not have the
// selection yet.
void TCustomListControl::ItemsChanged() { FItems->ShowIn(PlatformWindow(), ItemIndex()); }

void TCustomListControl::ShowItems(platform::TWindow* Window) const { FItems->ShowIn(Window, FItemIndex); }

int TCustomListControl::ItemCount() const { return FItems->Count(); }

String TCustomListControl::ItemText(int Index) const {
  return Index >= 0 && Index < FItems->Count() ? FItems->Strings(Index) : String();
}

int TCustomListControl::ItemIndex() const {
  if (platform::TWindow* w = PlatformWindow()) return w->Value(TNativeValue::ItemIndex);
  return FItemIndex;
}

void TCustomListControl::SetItemIndex(int value) {
  // An index outside the list clears the selection: with three items, 3 becomes -1.
  if (value < -1 || value >= FItems->Count()) value = -1;
  FItemIndex = value;
  if (platform::TWindow* w = PlatformWindow()) w->SetValue(TNativeValue::ItemIndex, value);
}

// Only a list that is not owner drawn asks its window; otherwise, or without a window, the stored
// height counts.
int TCustomListControl::ItemHeight() const {
  if (!IsOwnerDrawn())
    if (platform::TWindow* w = PlatformWindow()) return w->Value(TNativeValue::ItemHeight);
  return FItemHeight;
}

void TCustomListControl::SetSorted(bool value) {
  if (FSorted == value) return;
  FSorted = value;
  FItems->SetSorted(value);
}

void TCustomListControl::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  Params.Style |= WS_VSCROLL;
}

void TCustomListControl::DestroyWnd() {
  // The selection must be read before the base class destroys the window, or the user's last
  // choice would be lost.
  if (platform::TWindow* w = PlatformWindow()) FItemIndex = w->Value(TNativeValue::ItemIndex);
  TWinControl::DestroyWnd();
}

void TCustomListControl::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  if (OnDrawItem) {
    OnDrawItem(this, Index, Rect, State);
    return;
  }
  TCanvas* canvas = Canvas();
  canvas->FillRect(Rect);
  // Reached only without an OnDrawItem handler: the row is filled with the current brush and the
  // text starts two pixels from the left edge.
  if (Index >= 0 && Index < FItems->Count()) canvas->TextOut(Rect.Left + 2, Rect.Top, FItems->Strings(Index));
}

void TCustomListControl::MeasureItem(int Index, int& Height) {
  if (OnMeasureItem) OnMeasureItem(this, Index, Height);
}

// LParam carries a pointer to the draw structure. Negative indexes are only filled and never reach
// DrawItem, so a handler needs no check for them.
void TCustomListControl::CNDrawItem(TMessageView& Message) {
  const auto* item = reinterpret_cast<const TDrawItemStruct*>(Message.Base.LParam);
  FCanvas.Paint(this, *item, [&](int Index, const TRect& Rect, TOwnerDrawState State) {
    if (Index < 0) Canvas()->FillRect(Rect);  // the empty selection field
    else DrawItem(Index, Rect, State);
  });
  Message.Result = 1;
}

void TCustomListControl::CNMeasureItem(TMessageView& Message) {
  // For a list that is not owner drawn, Result stays untouched.
  if (!IsOwnerDrawn()) return;
  auto* item = reinterpret_cast<TMeasureItemStruct*>(Message.Base.LParam);
  MeasureOwnerDrawnItem(*item, FItemHeight, HasVariableItemHeight(), [&](int Index, int& Height) { MeasureItem(Index, Height); });
  Message.Result = 1;
}

// Claims the arrow keys and characters for the list, which dialog keyboard handling would
// otherwise use for moving the focus.
void TCustomListControl::WMGetDlgCode(TMessageView& Message) { Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS; }
