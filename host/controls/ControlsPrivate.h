// Private to host/controls and the host units above it: the hidden parts of windowed
// controls. A windowed control's window is a platform window (host/platform/Window.h):
// the host's own, which shows the backing bitmap, or a native control that a subclass
// makes in CreateWindowHandle (CreatePlatformWindow). The window reports its input to
// the control through a TControlWindowClient, which translates it into the toolkit's
// messages in the toolkit's order.
#pragma once

#include <memory>

#include "host/controls/Controls.h"
#include "host/controls/Cursors.h"
#include "host/graphics/Bitmap.h"
#include "host/platform/Window.h"

// The toolkit side of a control's platform window.
class TControlWindowClient : public platform::TWindowClient {
 public:
  explicit TControlWindowClient(TWinControl* control) : FControl(control) {}
  TPoint WindowScreenToClient(const TPoint& screen) override;
  platform::TPixels WindowPixels() override;
  void WindowMouse(const platform::TMouseInput& input) override;
  platform::TKeyResult WindowKey(const platform::TKeyInput& input) override;
  void WindowLeave(std::optional<TPoint> pointer) override;
  void WindowFocusIn() override;
  bool WindowClose() override;
  std::intptr_t WindowMessage(UINT msg, std::uintptr_t wParam, std::intptr_t lParam) override;
  void WindowDrawItem(const platform::TOwnerDrawItem& item) override;
  int WindowMeasureItem(int index, int defaultHeight) override;

 private:
  TWinControl* FControl;
};

struct TWinControlPrivate {
  explicit TWinControlPrivate(TWinControl* control) : Control(control), Client(control) {}

  TWinControl* Control;
  TControlWindowClient Client;
  std::unique_ptr<platform::TWindow> Window;  // null before CreateHandle
  TCreateParams Params;      // as the window was made
  std::unique_ptr<TBitmap> Backing;
  bool HasInvalid = false;
  TRect Invalid;             // client coordinates
  bool Erase = false;
  bool Painting = false;

  // The backing bitmap at the control's client size (made on first use).
  TBitmap* EnsureBacking();
  // Runs the pending paint (erase and WM_PAINT) into the backing bitmap.
  void PaintPending();
  // The host's own window, which shows the backing bitmap (not a native control).
  bool OwnWindow() const;
  // Shows the backing bitmap's `r` in the window now (or later when `now` is false).
  void Flush(const TRect& r, bool now);
};

inline TRect Intersection(const TRect& a, const TRect& b) {
  TRect r;
  if (!IntersectRect(r, a, b)) return {};
  return r;
}

// What the painting code sets on a control canvas.
struct TControlCanvasAccess {
  static void BeginPaint(TControlCanvas& c, const TPoint& origin, const TRect& clip) {
    c.FPainting = true;
    c.FPaintOrigin = origin;
    c.FPaintClip = clip;
    ResetState(c);
  }
  static void EndPaint(TControlCanvas& c) { c.FPainting = false; }
  static bool Painting(const TControlCanvas& c) { return c.FPainting; }
  static TPoint Origin(const TControlCanvas& c) { return c.FPaintOrigin; }
  static TRect Clip(const TControlCanvas& c) { return c.FPaintClip; }
  // A fresh device context for each paint: no clip, tools selected again.
  static void ResetState(TCanvas& canvas);
};

// What the host units need of a windowed control's hidden parts.
struct TWinControlAccess {
  static TWinControlPrivate& Private(const TWinControl* c) { return *c->FPrivate; }
  static void CreateHandle(TWinControl* c) { c->CreateHandle(); }
  static void UpdateShowing(TWinControl* c) { c->UpdateShowing(); }
};

// The platform window of a control (null before its handle is made).
platform::TWindow* ControlWindow(const TWinControl* control);
TBitmap* BackingBitmap(TWinControl* control);

// The window's input in the toolkit's terms: mouse messages to the control under the
// pointer (or the capture), keys through CN_*, WM_* and the characters.
void HandleWindowMouse(TWinControl* control, const platform::TMouseInput& input);
platform::TKeyResult HandleWindowKey(TWinControl* control, const platform::TKeyInput& input);
// The pointer left the program's windows, to `pointer` (screen) when that is known.
void HandleWindowLeave(std::optional<TPoint> pointer = std::nullopt);
// Reports the system's changed colours and fonts to Application from now on.
void WatchSystemSettings();

// Records the modifier and button state of the last input event (for GetKeyState).
void SetHostModifierState(unsigned modifiers);
void SetHostButtonState(unsigned buttons);
void SetHostKeyDown(Word vk, bool down);

// Runs `f`, handing an exception to Application->HandleException: nothing may leave a
// platform event handler.
template <class F>
void GuardHostCall(TObject* sender, F&& f);
void ReportHostException(TObject* sender);

template <class F>
void GuardHostCall(TObject* sender, F&& f) {
  try {
    f();
  } catch (...) {
    ReportHostException(sender);
  }
}

// Places the form's window so that its client (0, 0) on the screen is ClientOrigin.
void PlaceTopLevelWindow(TCustomForm* form);

// The platform's picture of a cursor handle (null for none).
const platform::TCursorShape* CursorShape(HCURSOR cursor);
// Shows the current cursor (SetCursor) over `window` from now on.
void SetCursorWindow(platform::TWindow* window);
platform::TWindow* CursorWindow();

// What the host knows about input and windows, shared by the control units.
struct THostState {
  TControl* CaptureControl = nullptr;
  TControl* MouseControl = nullptr;
  TWinControl* FocusedWindow = nullptr;
  TPoint CursorPos;
  bool KeyDown[256] = {};
  std::vector<TControl*> Live;  // controls alive now (posted messages check it)
  TControl* AnchorMoving = nullptr;  // being placed by its parent's alignment
  bool IsLive(const TControl* c) const;
};
THostState& HostState();
// Called when a control goes away: forgets it in the host's state.
void ForgetControl(TControl* control);
// DragDrop.cpp: a control going away leaves the drag under way; the control being
// dragged now, or null.
void ForgetDragControl(TControl* control);
TControl* DraggedControl();
