/*
 * Sets up the platform's list window and turns its notifications into Click and DblClick. The
 * style and the owner-drawn item height are handed over in CreateWindowHandle, so their setters
 * re-create the window to apply a change.
 */
#include "host/widgets/ListBox.h"

#include "host/graphics/FontPrivate.h"
#include "host/platform/Window.h"

using platform::TNativeValue;

TCustomListBox::TCustomListBox(TComponent* AOwner) : TCustomListControl(AOwner) {
  FControlStyle = csSetCaption | csDoubleClicks | csReflector;
  SetBounds(0, 0, 121, 97);
}

TCustomListBox::~TCustomListBox() = default;

BEGIN_MESSAGE_MAP(TCustomListBox, TCustomListControl)
  MESSAGE_HANDLER(CN_COMMAND, TWMCommand, CNCommand)
END_MESSAGE_MAP

int TCustomListBox::TopIndex() const {
  platform::TWindow* w = PlatformWindow();
  return w != nullptr ? w->Value(TNativeValue::TopIndex) : 0;
}

void TCustomListBox::SetStyle(TListBoxStyle value) {
  if (FStyle == value) return;
  FStyle = value;
  RecreateWnd();
}

void TCustomListBox::SetItemHeight(int value) {
  // Zero and negative heights are ignored and the old one stays.
  if (value <= 0 || FItemHeight == value) return;
  FItemHeight = value;
  RecreateWnd();
}

void TCustomListBox::CreateWindowHandle(const TCreateParams&) {
  CreatePlatformWindow(platform::TWindowKind::ListBox);
  platform::TWindow* w = PlatformWindow();
  w->SetValue(TNativeValue::Style, int(FStyle));
  // A standard list passes 0 here, so FItemHeight matters to the window only when the items are
  // owner drawn.
  w->SetValue(TNativeValue::ItemHeight, IsOwnerDrawn() ? FItemHeight : 0);
  w->SetFont(PlatformFontFace(Font()));
  // Comes last, so the items and the saved selection enter a window that already has its style,
  // height and font.
  ShowItems(w);
}

void TCustomListBox::CNCommand(TWMCommand& Message) {
  switch (Message.NotifyCode()) {
    case LBN_SELCHANGE: Click(); break;
    case LBN_DBLCLK: DblClick(); break;
    default: break;
  }
}
