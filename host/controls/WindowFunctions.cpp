// The platform's window functions on toolkit windows: messages, invalidation, device
// contexts, focus, capture, the window under a point.
#include "host/controls/ControlsPrivate.h"
#include "host/controls/Forms.h"
#include "host/graphics/CanvasPrivate.h"

// Runs synchronously: the handler has finished by the time the result comes back, whereas
// PostMessage only queues. A null window yields 0 with no dispatch.
LRESULT SendMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  return hWnd == nullptr ? 0 : hWnd->Perform(Msg, wParam, lParam);
}

bool InvalidateRect(HWND hWnd, const TRect* lpRect, bool bErase) {
  if (hWnd == nullptr) return false;
  hWnd->InvalidateRect(lpRect, bErase);
  return true;
}

// The control keeps one pending rectangle, not a region, so validation is all or nothing. With
// 10,10 to 50,50 pending, validating 0,0 to 50,50 clears it, while 0,0 to 40,50 leaves the whole
// of it pending. Either way the result is true; false means only a null window.
bool ValidateRect(HWND hWnd, const TRect* lpRect) {
  if (hWnd == nullptr) return false;
  TWinControlPrivate& p = TWinControlAccess::Private(hWnd);
  if (lpRect == nullptr || (p.HasInvalid && lpRect->Left <= p.Invalid.Left && lpRect->Top <= p.Invalid.Top &&
                            lpRect->Right >= p.Invalid.Right && lpRect->Bottom >= p.Invalid.Bottom)) {
    // The erase request is dropped together with the rectangle it belonged to, so it cannot carry
    // over to a later invalidation.
    p.HasInvalid = false;
    p.Invalid = {};
    p.Erase = false;
  }
  return true;
}

bool UpdateWindow(HWND hWnd) {
  if (hWnd == nullptr) return false;
  hWnd->Update();
  return true;
}

// The steps run in a fixed order: mark or unmark this window, do the same for its children, and
// only then paint. The unnamed region argument is ignored.
bool RedrawWindow(HWND hWnd, const TRect* lprcUpdate, const void*, UINT flags) {
  if (hWnd == nullptr) return false;
  if (flags & RDW_INVALIDATE) hWnd->InvalidateRect(lprcUpdate, (flags & RDW_ERASE) != 0);
  if (flags & RDW_VALIDATE) ValidateRect(hWnd, lprcUpdate);
  // Children get a null rectangle, since the caller's one is in this window's coordinates.
  // RDW_ALLCHILDREN stays in the flags, so the recursion reaches grandchildren too, but the update
  // flags are removed so that painting waits until the whole tree is marked.
  if (flags & RDW_ALLCHILDREN)
    for (int i = 0; i < hWnd->ControlCount(); ++i)
      if (auto* w = dynamic_cast<TWinControl*>(hWnd->Controls(i)))
        RedrawWindow(w, nullptr, nullptr, flags & ~UINT(RDW_UPDATENOW | RDW_ERASENOW));
  if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) hWnd->Update();
  return true;
}

namespace {
// Adds nothing to its base but a distinct type, by which ReleaseDC recognises the contexts that
// GetDC allocated.
class TWindowDC : public TControlCanvas {};
}  // namespace

// The caller owns the returned context and must hand it back through ReleaseDC, which deletes it.
HDC GetDC(HWND hWnd) {
  if (hWnd == nullptr) return nullptr;
  // Pending painting is done first, so that it does not later cover what the caller draws.
  GuardHostCall(hWnd, [&] { TWinControlAccess::Private(hWnd).PaintPending(); });
  auto* dc = new TWindowDC;
  dc->SetControl(hWnd);
  return dc;
}

// Deletes only contexts made by GetDC. Any other canvas, or null, fails the cast and is left alone
// with a result of 0.
int ReleaseDC(HWND, HDC hDC) {
  if (auto* dc = dynamic_cast<TWindowDC*>(hDC)) {
    delete dc;
    return 1;
  }
  return 0;
}

bool GetClientRect(HWND hWnd, TRect& rect) {
  if (hWnd == nullptr) return false;
  rect = hWnd->ClientRect();
  return true;
}

// Left and Top are relative to the parent's client area, so the parent does the conversion;
// without a parent they are taken as screen coordinates already.
bool GetWindowRect(HWND hWnd, TRect& rect) {
  if (hWnd == nullptr) return false;
  TPoint o{hWnd->Left(), hWnd->Top()};
  if (hWnd->Parent() != nullptr) o = hWnd->Parent()->ClientToScreen(o);
  rect = Bounds(o.X, o.Y, hWnd->Width(), hWnd->Height());
  return true;
}

bool ClientToScreen(HWND hWnd, TPoint& point) {
  if (hWnd == nullptr) return false;
  point = hWnd->ClientToScreen(point);
  return true;
}

bool ScreenToClient(HWND hWnd, TPoint& point) {
  if (hWnd == nullptr) return false;
  point = hWnd->ScreenToClient(point);
  return true;
}

// A null window stands for the screen, with origin 0,0. From origin 100,50 to origin 30,80 the
// shift is 70,-30, so point 5,5 becomes 75,-25. The result packs the shift as two 16-bit halves, x
// in the low one; -30 is stored there as 65506.
int MapWindowPoints(HWND from, HWND to, TPoint* points, int count) {
  const TPoint a = from != nullptr ? from->ClientOrigin() : TPoint{};
  const TPoint b = to != nullptr ? to->ClientOrigin() : TPoint{};
  for (int i = 0; i < count; ++i) {
    points[i].X += a.X - b.X;
    points[i].Y += a.Y - b.Y;
  }
  return int(std::uint32_t(std::uint16_t(a.X - b.X)) | (std::uint32_t(std::uint16_t(a.Y - b.Y)) << 16));
}

bool IsWindowVisible(HWND hWnd) { return hWnd != nullptr && hWnd->Showing(); }
bool IsWindowEnabled(HWND hWnd) { return hWnd != nullptr && hWnd->Enabled(); }
// The result tells whether the window was disabled before the call, not whether the call
// succeeded.
bool EnableWindow(HWND hWnd, bool enable) {
  if (hWnd == nullptr) return false;
  const bool was = !hWnd->Enabled();
  hWnd->SetEnabled(enable);
  return was;
}
HWND GetParent(HWND hWnd) { return hWnd == nullptr ? nullptr : hWnd->Parent(); }
HWND GetFocus() { return HostState().FocusedWindow; }

HWND SetFocus(HWND hWnd) {
  THostState& s = HostState();
  HWND old = s.FocusedWindow;
  if (old == hWnd) return old;
  if (hWnd != nullptr) hWnd->HandleNeeded();
  // The new focus is recorded before any message goes out, so a WM_KILLFOCUS handler that calls
  // GetFocus already sees it.
  s.FocusedWindow = hWnd;
  if (old != nullptr && s.IsLive(old)) old->Perform(WM_KILLFOCUS, WPARAM(hWnd), 0);
  // The WM_KILLFOCUS handler may itself have moved the focus. The nested call has then sent its
  // own messages, and this one must not announce a focus that no longer holds.
  if (hWnd != nullptr && s.FocusedWindow == hWnd) {
    if (platform::TWindow* w = ControlWindow(hWnd)) w->SetFocus();
    hWnd->Perform(WM_SETFOCUS, WPARAM(old), 0);
  }
  return old;
}

// The capturing control may have no window of its own; its parent is reported in that case.
HWND GetCapture() {
  TControl* c = HostState().CaptureControl;
  if (c == nullptr) return nullptr;
  if (auto* w = dynamic_cast<TWinControl*>(c)) return w;
  return c->Parent();
}

HWND SetCapture(HWND hWnd) {
  // Read before the capture changes, because the previous holder is the return value.
  HWND old = GetCapture();
  SetCaptureControl(hWnd);
  return old;
}

bool ReleaseCapture() {
  SetCaptureControl(nullptr);
  return true;
}

// Descends one windowed control at a time, converting the screen point afresh to each one's client
// space. A control without a window ends the descent, and where no child is hit the container
// itself is the answer.
static TControl* DeepestAt(TWinControl* w, const TPoint& screen, bool allowDisabled) {
  TControl* c = w->ControlAtPos(w->ScreenToClient(screen), allowDisabled, true);
  if (c == nullptr) return w;
  if (auto* child = dynamic_cast<TWinControl*>(c)) return DeepestAt(child, screen, allowDisabled);
  return c;
}

// Forms are tried in the order Screen lists them, and the first showing one whose client area
// holds the point decides. A point on a form's border or caption does not count as a hit on that
// form.
TControl* FindDragTarget(const TPoint& Pos, bool AllowDisabled) {
  if (Screen == nullptr) return nullptr;
  for (int i = 0; i < Screen->CustomFormCount(); ++i) {
    TCustomForm* form = Screen->CustomForms(i);
    if (!form->Showing()) continue;
    TRect r;
    const TPoint o = form->ClientOrigin();
    r = Bounds(o.X, o.Y, form->ClientWidth(), form->ClientHeight());
    if (PtInRect(r, Pos)) return DeepestAt(form, Pos, AllowDisabled);
  }
  return nullptr;
}

HWND WindowFromPoint(const TPoint& point) {
  // Disabled controls count here. A hit on a control without a window is then traced up to the
  // nearest parent that has one.
  TControl* c = FindDragTarget(point, true);
  while (c != nullptr && dynamic_cast<TWinControl*>(c) == nullptr) c = c->Parent();
  return static_cast<TWinControl*>(c);
}

// A window handle is the control pointer itself, so no lookup is needed and null stays null.
TControl* FindControl(HWND Handle) { return Handle; }
