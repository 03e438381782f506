/*
 * Drives a native combo box from state that outlives its window. CreateWindowHandle pushes style,
 * sizes, font, items and text into each new window, and DestroyWnd saves the text back, so
 * settings fixed at creation can be changed by RecreateWnd. While a window exists, it is the
 * source of the text and the dropped-down state. Its notifications come in through CNCommand.
 */
#include "host/widgets/ComboBox.h"

#include <algorithm>

#include "host/graphics/FontPrivate.h"
#include "host/platform/Window.h"

using platform::TNativeValue;

TCustomComboBox::TCustomComboBox(TComponent* AOwner)
    : TCustomListControl(AOwner) {
  FControlStyle = csCaptureMouse | csSetCaption | csDoubleClicks | csFixedHeight | csReflector;
  SetBounds(0, 0, 145, 25);
}

TCustomComboBox::~TCustomComboBox() = default;

BEGIN_MESSAGE_MAP(TCustomComboBox, TCustomListControl)
  MESSAGE_HANDLER(CN_COMMAND, TWMCommand, CNCommand)
END_MESSAGE_MAP

void TCustomComboBox::SelectMatch(int Index) {
  FItemIndex = Index;
  if (platform::TWindow* w = PlatformWindow()) w->SetValue(TNativeValue::MatchedItem, Index);
}

void TCustomComboBox::SetStyle(TComboBoxStyle value) {
  if (FStyle == value) return;
  FStyle = value;
  RecreateWnd();
}

void TCustomComboBox::SetItemHeight(int value) {
  if (value <= 0) return;
  FItemHeight = value;
  // Other styles give the window an item height of 0, so the new value needs no new window there.
  if (IsOwnerDrawn()) RecreateWnd();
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
  // Opening creates the window if needed; closing without a window does nothing.
  if (value) HandleNeeded();
  if (platform::TWindow* w = PlatformWindow()) w->SetValue(TNativeValue::DroppedDown, value ? 1 : 0);
}

int TCustomComboBox::DropDownHeight() const {
  // With FDropDownCount 8, 20 items show 8 rows, 3 items show 3, and an empty list still shows 1.
  // Eight rows of 16 under a box 25 high give 8 * 16 + 25 + 2 = 155.
  const int shown = std::max(std::min(ItemCount(), FDropDownCount), 1);
  return shown * ItemHeight() + Height() + 2;
}

void TCustomComboBox::CreateWindowHandle(const TCreateParams&) {
  const String text = FText;
  CreatePlatformWindow(platform::TWindowKind::ComboBox);
  platform::TWindow* w = PlatformWindow();
  w->SetValue(TNativeValue::Style, int(FStyle));
  w->SetValue(TNativeValue::ItemHeight, IsOwnerDrawn() ? FItemHeight : 0);
  w->SetValue(TNativeValue::MaxLength, FMaxLength);
  w->SetFont(PlatformFontFace(Font()));
  ShowItems(w);
  // Comes after ShowItems, and only without a selected item, so that saved text does not replace
  // the selection's.
  if (HasEdit() && FItemIndex < 0) w->SetText(text);
}

void TCustomComboBox::DestroyWnd() {
  // Must run before the inherited call, while the window can still be asked for its text.
  if (platform::TWindow* w = PlatformWindow()) FText = w->Text();
  TCustomListControl::DestroyWnd();
}

String TCustomComboBox::GetText() const {
  if (platform::TWindow* w = PlatformWindow()) return w->Text();
  if (!HasEdit()) return ItemText(FItemIndex);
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

void TCustomComboBox::CNCommand(TWMCommand& Message) {
  switch (Message.NotifyCode()) {
    case CBN_SELCHANGE:
      Click();
      Change();
      break;
    case CBN_EDITCHANGE: EditChanged(); break;
    case CBN_DBLCLK: DblClick(); break;
    case CBN_DROPDOWN:
      // The handler runs before the list is sized, so items it adds or removes count towards the
      // height.
      DropDown();
      AdjustDropDown();
      break;
    case CBN_CLOSEUP:
      if (OnCloseUp) OnCloseUp(this);
      break;
    default: break;
  }
}
