/*
 * Turns clicks on native check boxes and radio buttons into state changes and keeps both sides in
 * step. A BN_CLICKED notification or the caption's accelerator ends in ButtonClicked, which the
 * subclasses override to set the new state. The setters write the native button first, then the
 * field, and raise Click last, so a click handler sees the finished state.
 */
#include "host/widgets/CheckButtons.h"

#include "host/graphics/FontPrivate.h"
#include "host/platform/Window.h"

using platform::TNativeValue;

// --- TButtonControl ---

TButtonControl::TButtonControl(TComponent* AOwner) : TWinControl(AOwner) {
  FControlStyle = csSetCaption | csDoubleClicks;
  FTabStop = true;
}

BEGIN_MESSAGE_MAP(TButtonControl, TWinControl)
  MESSAGE_HANDLER(CN_COMMAND, TWMCommand, CNCommand)
  MESSAGE_HANDLER(WM_GETDLGCODE, TMessageView, WMGetDlgCode)
  MESSAGE_HANDLER(CM_DIALOGCHAR, TCMDialogChar, CMDialogChar)
END_MESSAGE_MAP

void TButtonControl::CreateButton(platform::TWindowKind Kind) {
  CreatePlatformWindow(Kind);
  PlatformWindow()->SetFont(PlatformFontFace(Font()));
}

void TButtonControl::CNCommand(TWMCommand& Message) {
  if (Message.NotifyCode() == BN_CLICKED) ButtonClicked();
}

void TButtonControl::WMGetDlgCode(TMessageView& Message) { Message.Result = DLGC_BUTTON; }

void TButtonControl::CMDialogChar(TCMDialogChar& Message) {
  if (IsAccel(Message.CharCode(), Caption()) && CanFocus()) {
    SetFocus();
    // If SetFocus leaves the focus elsewhere, the state stays as it is, yet the key still counts
    // as handled.
    if (Focused()) ButtonClicked();
    Message.Result = 1;
    return;
  }
  TWinControl::Dispatch(Message);
}

// --- TCustomCheckBox ---

TCustomCheckBox::TCustomCheckBox(TComponent* AOwner) : TButtonControl(AOwner) { SetBounds(0, 0, 97, 17); }

void TCustomCheckBox::CreateWindowHandle(const TCreateParams&) {
  CreateButton(platform::TWindowKind::CheckBox);
  PlatformWindow()->SetValue(TNativeValue::Checked, int(FState));
}

void TCustomCheckBox::SetState(TCheckBoxState value) {
  if (platform::TWindow* w = PlatformWindow()) w->SetValue(TNativeValue::Checked, int(value));
  if (FState == value) return;
  FState = value;
  if (!FClicksDisabled) Click();
}

void TCustomCheckBox::Toggle() {
  // With FAllowGrayed the cycle is unchecked, grayed, checked, unchecked. Without it, a grayed
  // state set by code still moves on to checked.
  switch (FState) {
    case cbUnchecked: SetState(FAllowGrayed ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
  }
}

void TCustomCheckBox::ButtonClicked() { Toggle(); }


// --- TRadioButton ---

TRadioButton::TRadioButton(TComponent* AOwner) : TButtonControl(AOwner) { SetBounds(0, 0, 113, 17); }

void TRadioButton::CreateWindowHandle(const TCreateParams&) {
  CreateButton(platform::TWindowKind::RadioButton);
  PlatformWindow()->SetValue(TNativeValue::Checked, FChecked ? 1 : 0);
}

void TRadioButton::SetChecked(bool value) {
  // The platform button may have changed itself; it shows the toolkit's state.
  if (platform::TWindow* w = PlatformWindow()) w->SetValue(TNativeValue::Checked, value ? 1 : 0);
  if (FChecked == value) return;
  FChecked = value;
  SetTabStop(value);
  // Clearing raises no Click, and this return also ends the recursion from the loop below:
  // checking B while A is checked clears A, then clicks B alone.
  if (!value) return;
  if (FParent != nullptr)
    for (int i = 0; i < FParent->ControlCount(); ++i)
      if (auto* sibling = dynamic_cast<TRadioButton*>(FParent->Controls(i)); sibling != nullptr && sibling != this)
        sibling->SetChecked(false);
  if (!FClicksDisabled) Click();
}

// For a button already checked, SetChecked returns at its equality test, so no further Click
// comes.
void TRadioButton::ButtonClicked() { SetChecked(true); }
