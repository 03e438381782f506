// TButton on the platform's native push button.
#include "host/platform/Window.h"
#include "host/widgets/StdCtrls.h"

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
  // Clicks come from the native button, not from the mouse messages.
  FControlStyle = csSetCaption | csDoubleClicks;
  FTabStop = true;
  FWidth = 75;
  FHeight = 25;
}

void TButton::CreateWindowHandle(const TCreateParams&) {
  CreatePlatformWindow(platform::TWindowKind::PushButton);
  // SetDefault reaches the window only if one exists, so a value set earlier is handed over here.
  PlatformWindow()->SetValue(platform::TNativeValue::Default, FDefault);
}

void TButton::SetDefault(bool value) {
  if (FDefault == value) return;
  FDefault = value;
  if (HandleAllocated()) PlatformWindow()->SetValue(platform::TNativeValue::Default, FDefault);
}

void TButton::Click() {
  // The modal result goes to the parent form before the inherited click runs; with mrNone or no
  // parent form, only the inherited click happens.
  if (FModalResult != mrNone)
    if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(FModalResult);
  TWinControl::Click();
}

void TButton::CNCommand(TWMCommand& Message) {
  if (Message.NotifyCode() == BN_CLICKED) Click();
}

void TButton::CMDialogKey(TCMDialogKey& Message) {
  const bool pressed = (Message.CharCode() == VK_RETURN && FDefault) || (Message.CharCode() == VK_ESCAPE && FCancel);
  // Return needs FDefault and Escape needs FCancel, and neither may come with a modifier:
  // Ctrl+Return goes on to the base class instead of clicking.
  if (pressed && KeyDataToShiftState(Message.KeyData()) == 0 && CanFocus()) {
    Click();
    Message.Result = 1;
    return;
  }
  TWinControl::Dispatch(Message);
}

void TButton::CMDialogChar(TCMDialogChar& Message) {
  // Unlike the accelerator of a check box or radio button, this one clicks without moving the
  // focus here first.
  if (IsAccel(Message.CharCode(), Caption()) && CanFocus()) {
    Click();
    Message.Result = 1;
    return;
  }
  TWinControl::Dispatch(Message);
}

BEGIN_MESSAGE_MAP(TButton, TWinControl)
  MESSAGE_HANDLER(CN_COMMAND, TWMCommand, CNCommand)
  MESSAGE_HANDLER(CM_DIALOGKEY, TCMDialogKey, CMDialogKey)
  MESSAGE_HANDLER(CM_DIALOGCHAR, TCMDialogChar, CMDialogChar)
END_MESSAGE_MAP
