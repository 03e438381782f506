#include "host/testing/Input.h"

#include "host/classes/StringUtils.h"
#include "host/controls/ControlsPrivate.h"
#include "host/controls/Forms.h"
#include "host/platform/Application.h"
#include "host/platform/SyntheticInput.h"

namespace Input {

namespace {

unsigned Modifiers(TShiftState shift) {
  unsigned m = 0;
  if (shift & ssShift) m |= platform::kShift;
  if (shift & ssCtrl) m |= platform::kControl;
  if (shift & ssAlt) m |= platform::kAlt;
  return m;
}

platform::TMouseButton ButtonOf(TMouseButton b) {
  switch (b) {
    case mbRight: return platform::TMouseButton::Right;
    case mbMiddle: return platform::TMouseButton::Middle;
    default: return platform::TMouseButton::Left;
  }
}

// The window of the topmost showing form under a screen point.
platform::TWindow* FormWindowAt(const TPoint& pos) {
  if (Screen == nullptr) return nullptr;
  TCustomForm* best = nullptr;
  if (TCustomForm* active = Screen->ActiveCustomForm(); active != nullptr && active->Showing()) {
    const TPoint o = active->ClientOrigin();
    if (PtInRect(Bounds(o.X, o.Y, active->ClientWidth(), active->ClientHeight()), pos)) best = active;
  }
  for (int i = 0; best == nullptr && i < Screen->CustomFormCount(); ++i) {
    TCustomForm* f = Screen->CustomForms(i);
    if (!f->Showing()) continue;
    const TPoint o = f->ClientOrigin();
    if (PtInRect(Bounds(o.X, o.Y, f->ClientWidth(), f->ClientHeight()), pos)) best = f;
  }
  return best != nullptr ? ControlWindow(best) : nullptr;
}

void SendMouse(platform::TMouseAction action, platform::TMouseButton button, TShiftState shift) {
  TPoint pos;
  GetCursorPos(pos);
  platform::SendSyntheticMouse(FormWindowAt(pos), pos, action, button, Modifiers(shift));
}

platform::TWindow* KeyWindow() {
  TWinControl* focused = GetFocus();
  if (focused != nullptr && ControlWindow(focused) != nullptr) return ControlWindow(focused);
  if (Screen != nullptr && Screen->ActiveCustomForm() != nullptr) return ControlWindow(Screen->ActiveCustomForm());
  return nullptr;
}

std::u32string KeyText(Word key, TShiftState shift) {
  if (shift & ssCtrl) {
    if (key >= 'A' && key <= 'Z') return std::u32string(1, char32_t(key - 'A' + 1));
    return {};
  }
  if (key >= 'A' && key <= 'Z') return std::u32string(1, char32_t((shift & ssShift) ? key : key + 32));
  if (key >= '0' && key <= '9') return std::u32string(1, char32_t(key));
  switch (key) {
    case VK_SPACE: return U" ";
    case VK_RETURN: return U"\r";
    case VK_TAB: return U"\t";
    case VK_ESCAPE: return U"\x1B";
    case VK_BACK: return U"\b";
    case VK_OEM_COMMA: return U",";
    case VK_OEM_PERIOD: return U".";
    case VK_OEM_MINUS: return U"-";
    case VK_OEM_PLUS: return U"+";
    default: return {};
  }
}

}  // namespace

void MoveToScreen(const TPoint& Pos) {
  platform::EnsureApplication();
  SetCursorPos(Pos.X, Pos.Y);
  SendMouse(platform::TMouseAction::Move, platform::TMouseButton::None, KeyboardStateToShiftState());
}

void MoveTo(TControl* Control, int X, int Y) { MoveToScreen(Control->ClientToScreen(TPoint{X, Y})); }

void LeaveWindow(TCustomForm* Form) { platform::SendSyntheticLeave(ControlWindow(Form)); }

void LeaveWindow(TCustomForm* Form, const TPoint& To) { platform::SendSyntheticLeave(ControlWindow(Form), To); }

void Press(TControl* Control, int X, int Y, TMouseButton Button, TShiftState Shift) {
  MoveTo(Control, X, Y);
  SendMouse(platform::TMouseAction::Press, ButtonOf(Button), Shift);
}

void Release(TControl* Control, int X, int Y, TMouseButton Button, TShiftState Shift) {
  // A button released where the pointer already is comes without a move, as the
  // window system delivers it.
  TPoint now;
  GetCursorPos(now);
  if (now != Control->ClientToScreen(TPoint{X, Y})) MoveTo(Control, X, Y);
  SendMouse(platform::TMouseAction::Release, ButtonOf(Button), Shift);
}

void Click(TControl* Control, int X, int Y, TMouseButton Button, TShiftState Shift) {
  Press(Control, X, Y, Button, Shift);
  Release(Control, X, Y, Button, Shift);
}

void DoubleClick(TControl* Control, int X, int Y, TShiftState Shift) {
  Click(Control, X, Y, mbLeft, Shift);
  MoveTo(Control, X, Y);
  SendMouse(platform::TMouseAction::DoubleClick, platform::TMouseButton::Left, Shift);
  Release(Control, X, Y, mbLeft, Shift);
}

void KeyDown(Word Key, TShiftState Shift) {
  platform::SendSyntheticKey(KeyWindow(), Key, Modifiers(Shift), KeyText(Key, Shift), false);
}

void KeyUp(Word Key, TShiftState Shift) {
  platform::SendSyntheticKey(KeyWindow(), Key, Modifiers(Shift), KeyText(Key, Shift), true);
}

void PressKey(Word Key, TShiftState Shift) {
  KeyDown(Key, Shift);
  KeyUp(Key, Shift);
}

void TypeText(const String& Text, TShiftState Shift) {
  platform::EnsureApplication();
  for (char32_t ch : Utf8ToCodePoints(Text)) {
    TShiftState shift = Shift;
    if (ch >= U'A' && ch <= U'Z') shift |= ssShift;
    platform::SendSyntheticChar(KeyWindow(), ch, Modifiers(shift), false);
    platform::SendSyntheticChar(KeyWindow(), ch, Modifiers(shift), true);
  }
}

void ProcessPendingEvents() {
  for (int i = 0; i < 3; ++i) platform::FlushEvents();
}

}  // namespace Input
