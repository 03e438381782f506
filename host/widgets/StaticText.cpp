/*
 * Keeps alignment and border style in fields and copies both to the platform's window, when that
 * is created and again after each change.
 */
#include "host/widgets/StaticText.h"

#include "host/platform/Window.h"

TStaticText::TStaticText(TComponent* AOwner) : TWinControl(AOwner) {
  FControlStyle = csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks | csReplicatable;
  FWidth = 65;
  FHeight = 17;
}

void TStaticText::CreateWindowHandle(const TCreateParams&) {
  CreatePlatformWindow(platform::TWindowKind::StaticText);
  PassOn();
}

// Before the window exists the values simply wait in the fields; CreateWindowHandle calls this
// straight after creating it, so earlier settings still arrive.
void TStaticText::PassOn() {
  if (!HandleAllocated()) return;
  PlatformWindow()->SetValue(platform::TNativeValue::Alignment, int(FAlignment));
  PlatformWindow()->SetValue(platform::TNativeValue::Frame, int(FBorderStyle));
}

void TStaticText::SetAlignment(TAlignment value) {
  if (value == FAlignment) return;
  FAlignment = value;
  PassOn();
}

void TStaticText::SetBorderStyle(TStaticBorderStyle value) {
  if (value == FBorderStyle) return;
  FBorderStyle = value;
  PassOn();
}
