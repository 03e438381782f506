// The input of windowed controls: the platform window's mouse, keyboard, focus and
// window events become the toolkit's messages in the toolkit's order; posted
// messages; the keyboard state and the accelerator helpers.
#include <algorithm>
#include <iostream>

#include "host/classes/StringUtils.h"
#include "host/controls/ControlsPrivate.h"
#include "host/controls/Forms.h"
#include "host/controls/HoverPoll.h"
#include "host/platform/Application.h"

namespace {

// Falls back to the container when no child is hit, so the result is never null for a valid
// container.
TControl* DeepestAt(TWinControl* w, const TPoint& screen, bool allowDisabled) {
  TControl* c = w->ControlAtPos(w->ScreenToClient(screen), allowDisabled, true);
  if (c == nullptr) return w;
  if (auto* child = dynamic_cast<TWinControl*>(c)) return DeepestAt(child, screen, allowDisabled);
  return c;
}

// Needs a non-null control; one without a parent is its own top.
TWinControl* TopOf(TWinControl* c) {
  while (c->Parent() != nullptr) c = c->Parent();
  return c;
}

// CM_MOUSEENTER and CM_MOUSELEAVE as the pointer moves between controls; while the
// mouse is captured only the capturing control hears of it.
void UpdateMouseControl(TControl* control) {
  THostState& s = HostState();
  if (s.MouseControl == control) return;
  TControl* capture = s.CaptureControl;
  TControl* old = s.MouseControl;
  // Recorded before the messages are sent, so a handler that causes another pointer update starts
  // from the new control. The record follows the pointer during capture as well, even when the
  // messages are held back.
  s.MouseControl = control;
  if (old != nullptr && s.IsLive(old) && (capture == nullptr || capture == old))
    old->Perform(CM_MOUSELEAVE, 0, 0);
  // The leave handler can destroy the new control or change the record, so both are checked again
  // before the enter message.
  if (control != nullptr && s.IsLive(control) && s.MouseControl == control &&
      (capture == nullptr || capture == control))
    control->Perform(CM_MOUSEENTER, 0, 0);
}

// There is no MK_ flag for Alt, so it is not carried here; KeysToShiftState takes it from the
// keyboard table instead.
WPARAM MouseKeys(unsigned buttons, unsigned mods) {
  WPARAM keys = 0;
  if (buttons & platform::kLeftButton) keys |= MK_LBUTTON;
  if (buttons & platform::kRightButton) keys |= MK_RBUTTON;
  if (buttons & platform::kMiddleButton) keys |= MK_MBUTTON;
  if (mods & platform::kShift) keys |= MK_SHIFT;
  if (mods & platform::kControl) keys |= MK_CONTROL;
  return keys;
}

// The message of a button going down or up; 0 for buttons the toolkit does not know.
UINT ButtonMessage(const platform::TMouseInput& input, bool dbl) {
  using platform::TMouseButton;
  if (input.Action == platform::TMouseAction::Release) {
    switch (input.Button) {
      case TMouseButton::Left: return WM_LBUTTONUP;
      case TMouseButton::Right: return WM_RBUTTONUP;
      case TMouseButton::Middle: return WM_MBUTTONUP;
      default: return 0;
    }
  }
  // Presses and double clicks both arrive here. A double click that the target does not accept
  // comes with dbl false and is sent as an ordinary press.
  switch (input.Button) {
    case TMouseButton::Left: return dbl ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
    case TMouseButton::Right: return dbl ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN;
    case TMouseButton::Middle: return dbl ? WM_MBUTTONDBLCLK : WM_MBUTTONDOWN;
    default: return 0;
  }
}

}  // namespace

void HandleWindowMouse(TWinControl* control, const platform::TMouseInput& input) {
  THostState& s = HostState();
  // Everything below works from the screen point, because the control that gets the message may
  // differ from the one whose window reported it.
  const TPoint screen = control->ClientToScreen(input.Pos);
  // The shared key, button and cursor state is brought up to date before any handler runs, so
  // handlers that query it see the state of this very event.
  SetHostModifierState(input.Modifiers);
  SetHostButtonState(input.Buttons);
  s.CursorPos = screen;
  NoteHoverPointerActivity();
  TWinControl* top = TopOf(control);
  // Hover tracking includes disabled controls, while the target of the message is looked up
  // without them. Capture overrides the lookup for the target.
  UpdateMouseControl(DeepestAt(top, screen, true));
  TControl* target = s.CaptureControl;
  if (target == nullptr) target = DeepestAt(top, screen, false);
  // The enter and leave handlers above may have destroyed the target, which matters most for a
  // captured control.
  if (target == nullptr || !s.IsLive(target)) return;
  if (!target->Enabled()) return;
  const WPARAM keys = MouseKeys(input.Buttons, input.Modifiers);
  UINT msg = 0;
  if (input.Action == platform::TMouseAction::Move) {
    msg = WM_MOUSEMOVE;
    // The cursor is chosen only while nothing is captured. The question goes to the nearest
    // windowed control under the pointer, disabled or not, and the platform window of the
    // reporting control serves when that one has none.
    if (s.CaptureControl == nullptr) {
      TControl* under = DeepestAt(top, screen, true);
      TWinControl* wnd = dynamic_cast<TWinControl*>(under);
      if (wnd == nullptr && under != nullptr) wnd = under->Parent();
      if (wnd != nullptr) {
        SetCursorWindow(ControlWindow(wnd) != nullptr ? ControlWindow(wnd) : ControlWindow(control));
        wnd->Perform(WM_SETCURSOR, WPARAM(wnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        // The WM_SETCURSOR handler is free to destroy the target, so it is checked again before
        // use.
        if (!s.IsLive(target)) return;
      }
    }
  } else {
    const bool dbl = input.Action == platform::TMouseAction::DoubleClick &&
                     (target->ControlStyle() & csDoubleClicks) != 0;
    msg = ButtonMessage(input, dbl);
    if (msg == 0) return;
  }
  // With capture the pointer may lie outside the target, which gives negative coordinates: a
  // target at screen 200,100 with the pointer at 190,110 gets -10,10.
  const TPoint client = target->ScreenToClient(screen);
  target->Perform(msg, keys, MAKELPARAM(client.X, client.Y));
}

// Where the pointer went counts as its position from now on: a control that polls the
// pointer would otherwise go on finding it at its last place inside the window.
void HandleWindowLeave(std::optional<TPoint> pointer) {
  // Without a known pointer position the last one is kept.
  if (pointer) HostState().CursorPos = *pointer;
  NoteHoverPointerActivity();
  UpdateMouseControl(nullptr);
}

// Safe to call repeatedly: the static flag lets only the first call register the callback.
void WatchSystemSettings() {
  static bool watching = false;
  if (watching) return;
  watching = true;
  platform::OnSettingsChanged([] {
    GuardHostCall(Application, [] {
      // Tested each time the callback runs, since the settings can change when there is no
      // Application object.
      if (Application != nullptr) Application->SettingChange(0, String());
    });
  });
}

namespace {

// Builds the lParam of a key message with a repeat count of 1. A first press gives 1, an
// auto-repeat 0x40000001 and a release 0xC0000001, each with AltMask added while Alt is down.
// KeyDataToShiftState reads Alt back from that bit.
LongInt KeyDataOf(bool alt, bool repeat, bool up) {
  LongInt data = 1;
  if (alt) data |= AltMask;
  if (repeat || up) data |= 0x40000000;
  if (up) data |= LongInt(0x80000000u);
  return data;
}

// The control that receives keys in the window of `control`.
TWinControl* KeyTarget(TWinControl* control) {
  THostState& s = HostState();
  TWinControl* top = TopOf(control);
  // The focused control counts only if it lies in this window's tree. Otherwise a form passes keys
  // to its active control, provided that has a handle, or takes them itself.
  if (s.FocusedWindow != nullptr && top->ContainsControl(s.FocusedWindow)) return s.FocusedWindow;
  if (auto* form = dynamic_cast<TCustomForm*>(top)) {
    if (form->ActiveControl() != nullptr && form->ActiveControl()->HandleAllocated()) return form->ActiveControl();
    return form;
  }
  return control;
}

// Hands a key message to the target's window procedure; returns the key it left (0
// when a handler consumed the key).
Word KeyToWindowProc(TWinControl* target, UINT msg, Word vk, LongInt data) {
  // The message is built by hand and not sent through Perform, because the handler's change to
  // WParam has to be read back afterwards.
  TMessage m;
  m.Msg = msg;
  m.WParam = vk;
  m.LParam = data;
  target->WindowProc(m);
  return Word(m.WParam & 0xFFFF);
}

}  // namespace

// A key passes through up to three stages: the CN_ message, where a nonzero result ends the
// processing, then the WM_ message, then one character message for each code point of the text.
// Handlers may destroy the target at any stage, so it is checked for being live before it is used
// again.
platform::TKeyResult HandleWindowKey(TWinControl* control, const platform::TKeyInput& input) {
  THostState& s = HostState();
  platform::TKeyResult done;
  done.Consumed = true;
  SetHostModifierState(input.Modifiers);
  const Word vk = input.VirtualKey;
  const bool alt = (input.Modifiers & platform::kAlt) != 0;
  TWinControl* target = KeyTarget(control);
  if (target == nullptr) return {};
  if (input.Release) {
    // Releases that belong to auto-repeat are ignored, so the key stays marked as down while it is
    // held.
    if (input.AutoRepeat) return {};
    if (vk != 0) SetHostKeyDown(vk, false);
    if (vk == 0) return {};
    const LongInt data = KeyDataOf(alt, false, true);
    if (target->Perform(alt ? CN_SYSKEYUP : CN_KEYUP, vk, data) != 0) return done;
    if (!s.IsLive(target)) return done;
    platform::TKeyResult result;
    result.Consumed = KeyToWindowProc(target, alt ? WM_SYSKEYUP : WM_KEYUP, vk, data) == 0;
    return result;
  }
  if (vk != 0) SetHostKeyDown(vk, true);
  // Escape cancels a drag, wherever the focus is.
  if (TControl* dragged = DraggedControl(); dragged != nullptr && vk == VK_ESCAPE) {
    dragged->EndDrag(false);
    return done;
  }
  const LongInt data = KeyDataOf(alt, input.AutoRepeat, false);
  bool consumed = false;
  // Input may carry text without a virtual key; it then skips the key-down stage and goes straight
  // to the characters.
  if (vk != 0) {
    if (target->Perform(alt ? CN_SYSKEYDOWN : CN_KEYDOWN, vk, data) != 0) return done;
    if (!s.IsLive(target)) return done;
    const Word left = KeyToWindowProc(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, data);
    if (!s.IsLive(target)) return done;
    // A key consumed here does not stop the character loop below; the text still goes through its
    // own messages.
    consumed = left == 0;
  }
  std::u32string changedText;
  bool changed = false;
  for (char32_t ch : input.Text) {
    if (ch == 0) continue;
    // Characters typed with Alt are sent as system characters. They count as consumed and never
    // enter the replacement text.
    if (alt) {
      if (target->Perform(CN_SYSCHAR, ch, data) != 0) return done;
      if (!s.IsLive(target)) return done;
      target->Perform(WM_SYSCHAR, ch, data);
      consumed = true;
      continue;
    }
    if (target->Perform(CN_CHAR, ch, data) != 0) return done;
    if (!s.IsLive(target)) return done;
    TMessage m;
    m.Msg = WM_CHAR;
    m.WParam = ch;
    m.LParam = data;
    target->WindowProc(m);
    if (!s.IsLive(target)) return done;
    // The handler's WParam is the verdict: 0 swallows the character, another value replaces it.
    // For the text "ab", a handler that zeroes "a" and keeps "b" leaves "b" as the replacement.
    const char32_t result = char32_t(m.WParam);
    if (result == 0) {
      consumed = true;
      changed = true;
    } else {
      if (result != ch) changed = true;
      changedText += result;
    }
  }
  // Consumption is reported outright only if the text is as it came. Once a character was altered
  // or swallowed, the reply carries the replacement text, which is empty when none survived.
  if (consumed && !changed) return done;
  platform::TKeyResult result;
  if (changed) {
    // A native control sees the characters as KeyPress left them.
    result.Replace = true;
    result.Replacement = changedText;
  }
  return result;
}

// --- the toolkit side of a window ---

TPoint TControlWindowClient::WindowScreenToClient(const TPoint& screen) { return FControl->ScreenToClient(screen); }

// Pending painting is finished first, so the pixels are current. They belong to the control's
// backing bitmap and are only lent to the caller.
platform::TPixels TControlWindowClient::WindowPixels() {
  TWinControlPrivate& p = TWinControlAccess::Private(FControl);
  GuardHostCall(FControl, [&] { p.PaintPending(); });
  // Painting runs handlers that may destroy the control, so liveness must be tested before p is
  // touched again.
  if (!HostState().IsLive(FControl) || !p.Backing || p.Backing->Empty()) return {};
  TBitmap* backing = p.Backing.get();
  // The stride is counted in 32-bit pixels, not bytes: a row of 400 bytes gives 100.
  return {static_cast<std::uint32_t*>(backing->ScanLine(0)), backing->Width(), backing->Height(),
          backing->RowBytes() / 4};
}

void TControlWindowClient::WindowMouse(const platform::TMouseInput& input) {
  GuardHostCall(FControl, [&] { HandleWindowMouse(FControl, input); });
}

platform::TKeyResult TControlWindowClient::WindowKey(const platform::TKeyInput& input) {
  platform::TKeyResult result;
  GuardHostCall(FControl, [&] { result = HandleWindowKey(FControl, input); });
  return result;
}

void TControlWindowClient::WindowLeave(std::optional<TPoint> pointer) {
  GuardHostCall(FControl, [pointer] { HandleWindowLeave(pointer); });
}

void TControlWindowClient::WindowFocusIn() {
  GuardHostCall(FControl, [&] {
    // The comparison keeps a focus event from repeating a focus change that the toolkit has
    // already made.
    if (HostState().FocusedWindow != FControl && FControl->CanFocus()) FControl->SetFocus();
  });
}

// True means that the close request was passed to a form, not that the form did close. Other
// controls answer false.
bool TControlWindowClient::WindowClose() {
  auto* form = dynamic_cast<TCustomForm*>(FControl);
  if (form == nullptr) return false;
  GuardHostCall(FControl, [&] { form->Close(); });
  return true;
}

std::intptr_t TControlWindowClient::WindowMessage(UINT msg, std::uintptr_t wParam, std::intptr_t lParam) {
  LRESULT result = 0;
  GuardHostCall(FControl, [&] { result = FControl->Perform(msg, wParam, lParam); });
  return result;
}

namespace {

// A canvas on pixels that the platform lends for one paint.
class TLentPixelsCanvas : public TCanvas {
 public:
  // Only the pointer and dimensions are stored, so the canvas must not outlive the paint that lent
  // the pixels.
  explicit TLentPixelsCanvas(const platform::TPixels& p) : FSurface{p.Bits, p.Width, p.Height, p.Stride} {}

 protected:
  // With no pixels lent there is no surface to draw on.
  TSurface* AcquireSurface() override { return FSurface.Bits != nullptr ? &FSurface : nullptr; }

 private:
  TSurface FSurface;
};

}  // namespace

// The canvas and the item data live on the stack and are passed by address, so the CN_DRAWITEM
// handler may use them only during the call. The canvas starts with the control's font.
void TControlWindowClient::WindowDrawItem(const platform::TOwnerDrawItem& item) {
  GuardHostCall(FControl, [&] {
    TLentPixelsCanvas canvas(item.Target);
    canvas.SetFont(FControl->Font());
    TDrawItemStruct data;
    data.itemID = UINT(item.Index);
    data.itemState = (item.Selected ? ODS_SELECTED : 0u) | (item.Focused ? ODS_FOCUS : 0u) |
                     (item.Disabled ? ODS_DISABLED : 0u);
    data.hwndItem = FControl;
    data.hDC = &canvas;
    data.rcItem = item.Rect;
    FControl->Perform(CN_DRAWITEM, 0, LPARAM(&data));
  });
}

int TControlWindowClient::WindowMeasureItem(int index, int defaultHeight) {
  TMeasureItemStruct data;
  data.itemID = UINT(index);
  // The default height is filled in beforehand, so it stands if the handler sets nothing. A
  // negative default becomes 0, as the field is unsigned.
  data.itemHeight = UINT(std::max(0, defaultHeight));
  GuardHostCall(FControl, [&] { FControl->Perform(CN_MEASUREITEM, 0, LPARAM(&data)); });
  return int(data.itemHeight);
}

// --- posted messages ---

// Posted messages wait in the platform's queue; a target that is gone by then is skipped.
bool PostMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  if (hWnd == nullptr) return false;
  // The window pointer is tested when the queue runs, not when the message is posted. The true
  // returned below therefore says only that the message was queued.
  platform::Post([hWnd, Msg, wParam, lParam] {
    if (!HostState().IsLive(hWnd)) return;
    GuardHostCall(hWnd, [&] {
      // Deleting from the queue lets a form request its own release in one of its handlers, since
      // the delete does not happen inside the posting call.
      if (Msg == CM_RELEASE && dynamic_cast<TCustomForm*>(hWnd) != nullptr)
        delete hWnd;
      else
        hWnd->Perform(Msg, wParam, lParam);
    });
  });
  return true;
}

// --- exceptions ---

void ReportHostException(TObject* sender) {
  // Must be called while an exception is being handled: without an Application the bare throw
  // raises the current one again, just to reach the handlers below. An exception thrown by
  // HandleException itself also ends there and is written to the error stream.
  try {
    if (Application != nullptr) {
      Application->HandleException(sender);
      return;
    }
    throw;
  } catch (const std::exception& e) {
    std::cerr << "Exception: " << e.what() << std::endl;
  } catch (...) {
    std::cerr << "Exception of unknown type" << std::endl;
  }
}

// --- keyboard state and translation ---

void SetHostModifierState(unsigned modifiers) {
  // Each event overwrites all three entries, so a modifier released while no window was listening
  // is put right by the next event.
  THostState& s = HostState();
  s.KeyDown[VK_SHIFT] = (modifiers & platform::kShift) != 0;
  s.KeyDown[VK_CONTROL] = (modifiers & platform::kControl) != 0;
  s.KeyDown[VK_MENU] = (modifiers & platform::kAlt) != 0;
}

void SetHostButtonState(unsigned buttons) {
  THostState& s = HostState();
  s.KeyDown[VK_LBUTTON] = (buttons & platform::kLeftButton) != 0;
  s.KeyDown[VK_RBUTTON] = (buttons & platform::kRightButton) != 0;
  s.KeyDown[VK_MBUTTON] = (buttons & platform::kMiddleButton) != 0;
}

void SetHostKeyDown(Word vk, bool down) {
  // Larger codes have no entry in the table and are dropped.
  if (vk < 256) HostState().KeyDown[vk] = down;
}

// A pressed key sets the top bit of the short, which makes the value negative; the callers below
// test for less than 0. Codes outside 0 to 255 read as not pressed.
short GetKeyState(int virtualKey) {
  if (virtualKey < 0 || virtualKey >= 256) return 0;
  return HostState().KeyDown[virtualKey] ? short(0x8000) : short(0);
}

// Both functions read the same table, which reflects the events handled so far and not the
// hardware at this moment.
short GetAsyncKeyState(int virtualKey) { return GetKeyState(virtualKey); }

// Alt comes from the message's own data, Shift and Ctrl from the key table.
TShiftState KeyDataToShiftState(LongInt keyData) {
  TShiftState s = 0;
  if (GetKeyState(VK_SHIFT) < 0) s |= ssShift;
  if (GetKeyState(VK_CONTROL) < 0) s |= ssCtrl;
  if (keyData & AltMask) s |= ssAlt;
  return s;
}

TShiftState KeysToShiftState(WPARAM keys) {
  TShiftState s = 0;
  if (keys & MK_SHIFT) s |= ssShift;
  if (keys & MK_CONTROL) s |= ssCtrl;
  if (keys & MK_LBUTTON) s |= ssLeft;
  if (keys & MK_RBUTTON) s |= ssRight;
  if (keys & MK_MBUTTON) s |= ssMiddle;
  // Mouse key flags have no bit for Alt, so it is read from the table.
  if (GetKeyState(VK_MENU) < 0) s |= ssAlt;
  return s;
}

TShiftState KeyboardStateToShiftState() {
  TShiftState s = 0;
  if (GetKeyState(VK_SHIFT) < 0) s |= ssShift;
  if (GetKeyState(VK_CONTROL) < 0) s |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) s |= ssAlt;
  if (GetKeyState(VK_LBUTTON) < 0) s |= ssLeft;
  if (GetKeyState(VK_RBUTTON) < 0) s |= ssRight;
  if (GetKeyState(VK_MBUTTON) < 0) s |= ssMiddle;
  return s;
}

// Finds the first ampersand that marks a character, skipping doubled ones, which stand for a
// literal ampersand. "Save && &Exit" gives E. A lone ampersand at the end marks nothing, and the
// result is then 0.
Char GetHotkey(const String& caption) {
  const std::u32string chars = Utf8ToCodePoints(caption);
  for (std::size_t i = 0; i + 1 < chars.size(); ++i) {
    if (chars[i] != U'&') continue;
    if (chars[i + 1] == U'&') {
      ++i;
      continue;
    }
    return UpperCodePoint(chars[i + 1]);
  }
  return 0;
}

bool IsAccel(Word vk, const String& caption) {
  const Char hot = GetHotkey(caption);
  // Without this test a virtual key of 0 would match a caption that has no hotkey.
  if (hot == 0) return false;
  // Virtual key codes of letters equal their upper-case characters, so the S key matches both
  // "&Save" and "&save".
  return UpperCodePoint(char32_t(vk)) == hot;
}

// "&Save && Exit" becomes "Save & Exit", and a lone ampersand at the end is dropped. Going byte by
// byte is sound in UTF-8, where the ampersand byte never occurs inside a longer character.
String StripHotkey(const String& caption) {
  String result;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        result += '&';
        ++i;
      }
      continue;
    }
    result += caption[i];
  }
  return result;
}
