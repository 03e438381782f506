// Private to host/: the Qt side of windowed controls. A windowed control's window is a
// QWidget: the host's own TControlWidget (which shows the backing bitmap) or, for the
// standard widgets, a Qt widget that a subclass makes in CreateWindowHandle and hands
// over with SetControlWidget. Qt events of either kind are translated into the
// toolkit's messages here.
#pragma once

#include <QCursor>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "host/controls/Controls.h"
#include "host/controls/Cursors.h"
#include "host/graphics/Bitmap.h"

class QEvent;
class QMouseEvent;
class QKeyEvent;

struct TWinControlPrivate {
  explicit TWinControlPrivate(TWinControl* control) : Control(control) {}

  TWinControl* Control;
  QPointer<QWidget> Widget;  // the window; null before CreateHandle
  bool OwnWidget = false;    // a TControlWidget that shows the backing bitmap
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
  // Shows the backing bitmap's `r` on the widget now (or later when `now` is false).
  void Flush(const TRect& r, bool now);
};

// What the host units need of a windowed control's hidden parts.
struct TWinControlAccess {
  static TWinControlPrivate& Private(const TWinControl* c) { return *c->FPrivate; }
  static void CreateHandle(TWinControl* c) { c->CreateHandle(); }
  static void UpdateShowing(TWinControl* c) { c->UpdateShowing(); }
};

// The host's own window of a windowed control.
class TControlWidget : public QWidget {
 public:
  TControlWidget(TWinControl* control, QWidget* parent, bool topLevel);
  TWinControl* Control() const { return FControl; }

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  TWinControl* FControl;
};

// Installs `widget` as the window of `control` (inside CreateWindowHandle): places it
// in the parent's window, maps it to the control and translates its events.
void SetControlWidget(TWinControl* control, QWidget* widget);
QWidget* ControlWidget(const TWinControl* control);
// The control whose window is `widget` or one of its ancestors.
TWinControl* ControlOfWidget(const QWidget* widget);
TBitmap* BackingBitmap(TWinControl* control);

// Translates one Qt event delivered to `widget` (the window of `control` or a widget
// inside it). Returns true when the event was consumed and Qt must not handle it.
bool TranslateHostEvent(TWinControl* control, QWidget* widget, QEvent* e);

// Keyboard translation between Qt and the platform's virtual keys.
Word QtKeyToVirtualKey(int qtKey);
int VirtualKeyToQtKey(Word vk);
// Records the modifier and button state of the last input event (for GetKeyState).
void SetHostModifierState(unsigned qtModifiers);
void SetHostButtonState(unsigned qtButtons);
void SetHostKeyDown(Word vk, bool down);

// Runs `f`, handing an exception to Application->HandleException: nothing may leave a
// Qt event handler.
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

// The screen position of client (0, 0) of the form's window in Qt's global coordinates
// agrees with ClientOrigin.
void PlaceTopLevelWidget(TCustomForm* form);

// The Qt cursor that shows a cursor handle.
QCursor CursorToQt(HCURSOR cursor);
// Shows the current cursor (SetCursor) over `widget` from now on.
void SetCursorWidget(QWidget* widget);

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
