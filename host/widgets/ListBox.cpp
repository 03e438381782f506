#include "host/widgets/ListBox.h"

#include "host/graphics/FontPrivate.h"
#include "host/platform/Window.h"

using platform::TNativeValue;

TCustomListBox::TCustomListBox(TComponent* AOwner)
    : TWinControl(AOwner), FItems(std::make_unique<TListItems>([this] { ItemsChanged(); })) {
  FControlStyle = csSetCaption | csDoubleClicks | csReflector;
  FTabStop = true;
  FParentColor = false;
  SetColor(clWindow);
  SetBounds(0, 0, 121, 97);
}

TCustomListBox::~TCustomListBox() = default;

BEGIN_MESSAGE_MAP(TCustomListBox, TWinControl)
  MESSAGE_HANDLER(CN_COMMAND, TWMCommand, CNCommand)
  MESSAGE_HANDLER(CN_DRAWITEM, TMessageView, CNDrawItem)
  MESSAGE_HANDLER(CN_MEASUREITEM, TMessageView, CNMeasureItem)
  MESSAGE_HANDLER(WM_GETDLGCODE, TMessageView, WMGetDlgCode)
END_MESSAGE_MAP

TStrings* TCustomListBox::Items() const { return FItems.get(); }
void TCustomListBox::SetItems(TStrings* value) { FItems->Assign(value); }

void TCustomListBox::ItemsChanged() { FItems->ShowIn(PlatformWindow(), ItemIndex()); }

int TCustomListBox::ItemIndex() const {
  if (platform::TWindow* w = PlatformWindow()) return w->Value(TNativeValue::ItemIndex);
  return FItemIndex;
}

void TCustomListBox::SetItemIndex(int value) {
  if (value < -1 || value >= FItems->Count()) value = -1;
  FItemIndex = value;
  if (platform::TWindow* w = PlatformWindow()) w->SetValue(TNativeValue::ItemIndex, value);
}

int TCustomListBox::TopIndex() const {
  platform::TWindow* w = PlatformWindow();
  return w != nullptr ? w->Value(TNativeValue::TopIndex) : 0;
}

void TCustomListBox::SetStyle(TListBoxStyle value) {
  if (FStyle == value) return;
  FStyle = value;
  RecreateWnd();
}

int TCustomListBox::ItemHeight() const {
  if (!IsOwnerDrawn())
    if (platform::TWindow* w = PlatformWindow()) return w->Value(TNativeValue::ItemHeight);
  return FItemHeight;
}

void TCustomListBox::SetItemHeight(int value) {
  if (value <= 0 || FItemHeight == value) return;
  FItemHeight = value;
  RecreateWnd();
}

void TCustomListBox::SetSorted(bool value) {
  if (FSorted == value) return;
  FSorted = value;
  FItems->SetSorted(value);
}

void TCustomListBox::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  Params.Style |= WS_VSCROLL;
}

void TCustomListBox::CreateWindowHandle(const TCreateParams&) {
  CreatePlatformWindow(platform::TWindowKind::ListBox);
  platform::TWindow* w = PlatformWindow();
  w->SetValue(TNativeValue::Style, int(FStyle));
  w->SetValue(TNativeValue::ItemHeight, IsOwnerDrawn() ? FItemHeight : 0);
  w->SetFont(PlatformFontFace(Font()));
  FItems->ShowIn(w, FItemIndex);
}

void TCustomListBox::DestroyWnd() {
  if (platform::TWindow* w = PlatformWindow()) FItemIndex = w->Value(TNativeValue::ItemIndex);
  TWinControl::DestroyWnd();
}

void TCustomListBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  if (OnDrawItem) {
    OnDrawItem(this, Index, Rect, State);
    return;
  }
  TCanvas* canvas = Canvas();
  canvas->FillRect(Rect);
  if (Index >= 0 && Index < FItems->Count()) canvas->TextOut(Rect.Left + 2, Rect.Top, FItems->Strings(Index));
}

void TCustomListBox::MeasureItem(int Index, int& Height) {
  if (OnMeasureItem) OnMeasureItem(this, Index, Height);
}

void TCustomListBox::CNCommand(TWMCommand& Message) {
  switch (Message.NotifyCode()) {
    case LBN_SELCHANGE: Click(); break;
    case LBN_DBLCLK: DblClick(); break;
    default: break;
  }
}

void TCustomListBox::CNDrawItem(TMessageView& Message) {
  const auto* item = reinterpret_cast<const TDrawItemStruct*>(Message.Base.LParam);
  FCanvas.Paint(this, *item, [&](int Index, const TRect& Rect, TOwnerDrawState State) {
    if (Index < 0) Canvas()->FillRect(Rect);  // the empty selection field
    else DrawItem(Index, Rect, State);
  });
  Message.Result = 1;
}

void TCustomListBox::CNMeasureItem(TMessageView& Message) {
  if (!IsOwnerDrawn()) return;
  auto* item = reinterpret_cast<TMeasureItemStruct*>(Message.Base.LParam);
  MeasureOwnerDrawnItem(*item, FItemHeight, FStyle == lbOwnerDrawVariable, [&](int Index, int& Height) { MeasureItem(Index, Height); });
  Message.Result = 1;
}

void TCustomListBox::WMGetDlgCode(TMessageView& Message) { Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS; }

