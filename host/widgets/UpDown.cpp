/*
 * Button presses arrive as CN_COMMAND notifications and arrow keys through KeyDown; both end in
 * Step, which asks CanChange, moves FPosition and raises OnClick. The position lives here, and the
 * platform window is told only the orientation.
 */
#include "host/widgets/UpDown.h"

#include <algorithm>

#include "host/platform/Window.h"

TCustomUpDown::TCustomUpDown(TComponent* AOwner) : TWinControl(AOwner) {
  FControlStyle = csCaptureMouse | csDoubleClicks | csFixedWidth;
  SetBounds(0, 0, 17, 25);
}

BEGIN_MESSAGE_MAP(TCustomUpDown, TWinControl)
  MESSAGE_HANDLER(CN_COMMAND, TWMCommand, CNCommand)
END_MESSAGE_MAP

void TCustomUpDown::CreateWindowHandle(const TCreateParams&) {
  CreatePlatformWindow(platform::TWindowKind::UpDown);
  PlatformWindow()->SetValue(platform::TNativeValue::Orientation, int(FOrientation));
}

void TCustomUpDown::SetOrientation(TUDOrientation value) {
  if (FOrientation == value) return;
  FOrientation = value;
  // Before the window exists the value is just stored; CreateWindowHandle passes it on.
  if (platform::TWindow* w = PlatformWindow()) w->SetValue(platform::TNativeValue::Orientation, int(value));
}

// Min may be larger than Max, and std::clamp needs its bounds in order.
void TCustomUpDown::SetPosition(int value) { FPosition = std::clamp(value, std::min(FMin, FMax), std::max(FMin, FMax)); }

bool TCustomUpDown::CanChange(int NewValue, TUpDownDirection Direction) {
  // Both handlers share one flag, so OnChangingEx sees the answer of OnChanging and has the last
  // word.
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  if (OnChangingEx) OnChangingEx(this, allow, std::int16_t(NewValue), Direction);
  return allow;
}

void TCustomUpDown::Step(TUpDownDirection Direction) {
  if (Direction == updNone) return;
  const int next = FPosition + (Direction == updUp ? FIncrement : -FIncrement);
  if (!CanChange(next, Direction)) return;
  const int low = std::min(FMin, FMax), high = std::max(FMin, FMax);
  // Wrapping lands on the opposite end without carrying the excess: in 0 .. 100, a step of 5 up
  // from 98 asks for 103 and gives 0, or 100 without FWrap.
  if (FWrap && next > high) FPosition = low;
  else if (FWrap && next < low) FPosition = high;
  else FPosition = std::clamp(next, low, high);
  if (OnClick) OnClick(this, Direction == updUp ? btNext : btPrev);
}

void TCustomUpDown::CNCommand(TWMCommand& Message) {
  switch (Message.NotifyCode()) {
    case UDN_STEPUP: Step(updUp); break;
    case UDN_STEPDOWN: Step(updDown); break;
    default: break;
  }
}

void TCustomUpDown::KeyDown(Word& Key, TShiftState Shift) {
  TWinControl::KeyDown(Key, Shift);
  if (!FArrowKeys) return;
  if (Key == VK_UP || Key == VK_RIGHT) Step(updUp);
  if (Key == VK_DOWN || Key == VK_LEFT) Step(updDown);
}
