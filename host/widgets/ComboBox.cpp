#include "host/widgets/ComboBox.h"

#include <algorithm>

#include "host/graphics/FontPrivate.h"
#include "host/platform/Window.h"

using platform::TNativeValue;

TCustomComboBox::TCustomComboBox(TComponent* AOwner)
    : TWinControl(AOwner), FItems(std::make_unique<TListItems>([this] { ItemsChanged(); })) {
  FControlStyle = csCaptureMouse | csSetCaption | csDoubleClicks | csFixedHeight | csReflector;
  FTabStop = true;
  FParentColor = false;
  SetColor(clWindow);
  SetBounds(0, 0, 145, 25);
}

TCustomComboBox::~TCustomComboBox() = default;

BEGIN_MESSAGE_MAP(TCustomComboBox, TWinControl)
  MESSAGE_HANDLER(CN_COMMAND, TWMCommand, CNCommand)
  MESSAGE_HANDLER(CN_DRAWITEM, TMessageView, CNDrawItem)
  MESSAGE_HANDLER(CN_MEASUREITEM, TMessageView, CNMeasureItem)
  MESSAGE_HANDLER(WM_GETDLGCODE, TMessageView, WMGetDlgCode)
END_MESSAGE_MAP

TStrings* TCustomComboBox::Items() const { return FItems.get(); }
void TCustomComboBox::SetItems(TStrings* value) { FItems->Assign(value); }

void TCustomComboBox::ItemsChanged() { FItems->ShowIn(PlatformWindow(), ItemIndex()); }

int TCustomComboBox::ItemIndex() const {
  if (platform::TWindow* w = PlatformWindow()) return w->Value(TNativeValue::ItemIndex);
  return FItemIndex;
}

void TCustomComboBox::SetItemIndex(int value) {
  if (value < -1 || value >= FItems->Count()) value = -1;
  FItemIndex = value;
  if (platform::TWindow* w = PlatformWindow()) w->SetValue(TNativeValue::ItemIndex, value);
}

void TCustomComboBox::SelectMatch(int Index) {
  FItemIndex = Index;
  if (platform::TWindow* w = PlatformWindow()) w->SetValue(TNativeValue::MatchedItem, Index);
}

void TCustomComboBox::SetStyle(TComboBoxStyle value) {
  if (FStyle == value) return;
  FStyle = value;
  RecreateWnd();
}

int TCustomComboBox::ItemHeight() const {
  if (IsOwnerDrawn()) return FItemHeight;
  if (platform::TWindow* w = PlatformWindow()) return w->Value(TNativeValue::ItemHeight);
  return FItemHeight;
}

void TCustomComboBox::SetItemHeight(int value) {
  if (value <= 0) return;
  FItemHeight = value;
  if (IsOwnerDrawn()) RecreateWnd();
}

void TCustomComboBox::SetSorted(bool value) {
  if (FSorted == value) return;
  FSorted = value;
  FItems->SetSorted(value);
}

void TCustomComboBox::SetMaxLength(int value) {
  FMaxLength = std::max(value, 0);
  if (platform::TWindow* w = PlatformWindow()) w->SetValue(TNativeValue::MaxLength, FMaxLength);
}

bool TCustomComboBox::DroppedDown() const {
  platform::TWindow* w = PlatformWindow();
  return w != nullptr && w->Value(TNativeValue::DroppedDown) != 0;
}

void TCustomComboBox::SetDroppedDown(bool value) {
  if (value) HandleNeeded();
  if (platform::TWindow* w = PlatformWindow()) w->SetValue(TNativeValue::DroppedDown, value ? 1 : 0);
}

int TCustomComboBox::DropDownHeight() const {
  const int shown = std::max(std::min(FItems->Count(), FDropDownCount), 1);
  return shown * ItemHeight() + Height() + 2;
}

void TCustomComboBox::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  Params.Style |= WS_VSCROLL;
}

void TCustomComboBox::CreateWindowHandle(const TCreateParams&) {
  const String text = FText;
  CreatePlatformWindow(platform::TWindowKind::ComboBox);
  platform::TWindow* w = PlatformWindow();
  w->SetValue(TNativeValue::Style, int(FStyle));
  w->SetValue(TNativeValue::ItemHeight, IsOwnerDrawn() ? FItemHeight : 0);
  w->SetValue(TNativeValue::MaxLength, FMaxLength);
  w->SetFont(PlatformFontFace(Font()));
  FItems->ShowIn(w, FItemIndex);
  if (HasEdit() && FItemIndex < 0) w->SetText(text);
}

void TCustomComboBox::DestroyWnd() {
  if (platform::TWindow* w = PlatformWindow()) {
    FItemIndex = w->Value(TNativeValue::ItemIndex);
    FText = w->Text();
  }
  TWinControl::DestroyWnd();
}

String TCustomComboBox::GetText() const {
  if (platform::TWindow* w = PlatformWindow()) return w->Text();
  if (!HasEdit()) return FItemIndex >= 0 && FItemIndex < FItems->Count() ? FItems->Strings(FItemIndex) : String();
  return FText;
}

void TCustomComboBox::Change() {
  if (OnChange) OnChange(this);
}

void TCustomComboBox::DropDown() {
  if (OnDropDown) OnDropDown(this);
}

void TCustomComboBox::AdjustDropDown() {
  if (platform::TWindow* w = PlatformWindow()) w->SetValue(TNativeValue::DropDownHeight, DropDownHeight() - Height());
}

void TCustomComboBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  if (OnDrawItem) {
    OnDrawItem(this, Index, Rect, State);
    return;
  }
  TCanvas* canvas = Canvas();
  canvas->FillRect(Rect);
  if (Index >= 0 && Index < FItems->Count()) canvas->TextOut(Rect.Left + 2, Rect.Top, FItems->Strings(Index));
}

void TCustomComboBox::MeasureItem(int Index, int& Height) {
  if (OnMeasureItem) OnMeasureItem(this, Index, Height);
}

void TCustomComboBox::CNCommand(TWMCommand& Message) {
  switch (Message.NotifyCode()) {
    case CBN_SELCHANGE:
      Click();
      Change();
      break;
    case CBN_EDITCHANGE: EditChanged(); break;
    case CBN_DBLCLK: DblClick(); break;
    case CBN_DROPDOWN:
      DropDown();
      AdjustDropDown();
      break;
    case CBN_CLOSEUP:
      if (OnCloseUp) OnCloseUp(this);
      break;
    default: break;
  }
}

void TCustomComboBox::CNDrawItem(TMessageView& Message) {
  const auto* item = reinterpret_cast<const TDrawItemStruct*>(Message.Base.LParam);
  FCanvas.Paint(this, *item, [&](int Index, const TRect& Rect, TOwnerDrawState State) {
    if (Index < 0) Canvas()->FillRect(Rect);  // the empty selection field
    else DrawItem(Index, Rect, State);
  });
  Message.Result = 1;
}

void TCustomComboBox::CNMeasureItem(TMessageView& Message) {
  if (!IsOwnerDrawn()) return;
  auto* item = reinterpret_cast<TMeasureItemStruct*>(Message.Base.LParam);
  MeasureOwnerDrawnItem(*item, FItemHeight, FStyle == csOwnerDrawVariable, [&](int Index, int& Height) { MeasureItem(Index, Height); });
  Message.Result = 1;
}

void TCustomComboBox::WMGetDlgCode(TMessageView& Message) { Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS; }

