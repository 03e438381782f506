#include "host/testing/Input.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "host/controls/ControlsPrivate.h"
#include "host/controls/Forms.h"
#include "host/graphics/HostApplication.h"

namespace Input {

namespace {

Qt::MouseButtons GButtons;
QPointer<QWidget> GGrab;  // the window system keeps the pressed window until release

Qt::KeyboardModifiers Modifiers(TShiftState shift) {
  Qt::KeyboardModifiers m;
  if (shift & ssShift) m |= Qt::ShiftModifier;
  if (shift & ssCtrl) m |= Qt::ControlModifier;
  if (shift & ssAlt) m |= Qt::AltModifier;
  return m;
}

Qt::MouseButton QtButton(TMouseButton b) {
  switch (b) {
    case mbRight: return Qt::RightButton;
    case mbMiddle: return Qt::MiddleButton;
    default: return Qt::LeftButton;
  }
}

// The window under a screen point: the deepest visible widget of the topmost form there.
QWidget* WidgetAt(const TPoint& pos) {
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
  if (best == nullptr) return nullptr;
  QWidget* top = ControlWidget(best);
  if (top == nullptr) return nullptr;
  const TPoint local = best->ScreenToClient(pos);
  QWidget* child = top->childAt(QPoint(local.X, local.Y));
  return child != nullptr ? child : top;
}

QPointF LocalPos(QWidget* widget, const TPoint& screen) {
  TWinControl* control = ControlOfWidget(widget);
  if (control == nullptr) return QPointF(screen.X, screen.Y);
  QWidget* mapped = ControlWidget(control);
  const TPoint p = control->ScreenToClient(screen);
  if (widget == mapped) return QPointF(p.X, p.Y);
  return QPointF(widget->mapFrom(mapped, QPoint(p.X, p.Y)));
}

void SendMouse(QEvent::Type type, Qt::MouseButton button, TShiftState shift) {
  TPoint pos;
  GetCursorPos(pos);
  QWidget* target = !GGrab.isNull() ? GGrab.data() : WidgetAt(pos);
  if (target == nullptr) return;
  QMouseEvent e(type, LocalPos(target, pos), QPointF(pos.X, pos.Y), button, GButtons, Modifiers(shift));
  QCoreApplication::sendEvent(target, &e);
}

QWidget* KeyWidget() {
  TWinControl* focused = GetFocus();
  if (focused != nullptr && ControlWidget(focused) != nullptr) return ControlWidget(focused);
  if (Screen != nullptr && Screen->ActiveCustomForm() != nullptr) return ControlWidget(Screen->ActiveCustomForm());
  return nullptr;
}

QString KeyText(Word key, TShiftState shift) {
  if (shift & ssCtrl) {
    if (key >= 'A' && key <= 'Z') return QString(QChar(char16_t(key - 'A' + 1)));
    return QString();
  }
  if (key >= 'A' && key <= 'Z') return QString(QChar(char16_t((shift & ssShift) ? key : key + 32)));
  if (key >= '0' && key <= '9') return QString(QChar(char16_t(key)));
  switch (key) {
    case VK_SPACE: return QStringLiteral(" ");
    case VK_RETURN: return QStringLiteral("\r");
    case VK_TAB: return QStringLiteral("\t");
    case VK_ESCAPE: return QString(QChar(char16_t(0x1B)));
    case VK_BACK: return QString(QChar(char16_t(0x08)));
    case VK_OEM_COMMA: return QStringLiteral(",");
    case VK_OEM_PERIOD: return QStringLiteral(".");
    case VK_OEM_MINUS: return QStringLiteral("-");
    case VK_OEM_PLUS: return QStringLiteral("+");
    default: return QString();
  }
}

void SendKey(QEvent::Type type, int qtKey, Qt::KeyboardModifiers mods, const QString& text) {
  QWidget* target = KeyWidget();
  if (target == nullptr) return;
  QKeyEvent e(type, qtKey, mods, text);
  QCoreApplication::sendEvent(target, &e);
}

}  // namespace

void MoveToScreen(const TPoint& Pos) {
  EnsureQtApplication();
  SetCursorPos(Pos.X, Pos.Y);
  SendMouse(QEvent::MouseMove, Qt::NoButton, KeyboardStateToShiftState());
}

void MoveTo(TControl* Control, int X, int Y) { MoveToScreen(Control->ClientToScreen(TPoint{X, Y})); }

void LeaveWindow(TCustomForm* Form) {
  QWidget* w = ControlWidget(Form);
  if (w == nullptr) return;
  QEvent e(QEvent::Leave);
  QCoreApplication::sendEvent(w, &e);
}

void Press(TControl* Control, int X, int Y, TMouseButton Button, TShiftState Shift) {
  MoveTo(Control, X, Y);
  TPoint pos;
  GetCursorPos(pos);
  if (GGrab.isNull()) GGrab = WidgetAt(pos);
  GButtons |= QtButton(Button);
  SendMouse(QEvent::MouseButtonPress, QtButton(Button), Shift);
}

void Release(TControl* Control, int X, int Y, TMouseButton Button, TShiftState Shift) {
  // A button released where the pointer already is comes without a move, as the
  // window system delivers it.
  TPoint now;
  GetCursorPos(now);
  if (now != Control->ClientToScreen(TPoint{X, Y})) MoveTo(Control, X, Y);
  GButtons &= ~QtButton(Button);
  SendMouse(QEvent::MouseButtonRelease, QtButton(Button), Shift);
  if (GButtons == Qt::NoButton) GGrab = nullptr;
}

void Click(TControl* Control, int X, int Y, TMouseButton Button, TShiftState Shift) {
  Press(Control, X, Y, Button, Shift);
  Release(Control, X, Y, Button, Shift);
}

void DoubleClick(TControl* Control, int X, int Y, TShiftState Shift) {
  Click(Control, X, Y, mbLeft, Shift);
  MoveTo(Control, X, Y);
  TPoint pos;
  GetCursorPos(pos);
  if (GGrab.isNull()) GGrab = WidgetAt(pos);
  GButtons |= Qt::LeftButton;
  SendMouse(QEvent::MouseButtonDblClick, Qt::LeftButton, Shift);
  Release(Control, X, Y, mbLeft, Shift);
}

void KeyDown(Word Key, TShiftState Shift) {
  EnsureQtApplication();
  int qtKey = VirtualKeyToQtKey(Key);
  if (Key == VK_TAB && (Shift & ssShift)) qtKey = Qt::Key_Backtab;
  SendKey(QEvent::KeyPress, qtKey, Modifiers(Shift), KeyText(Key, Shift));
}

void KeyUp(Word Key, TShiftState Shift) {
  int qtKey = VirtualKeyToQtKey(Key);
  if (Key == VK_TAB && (Shift & ssShift)) qtKey = Qt::Key_Backtab;
  SendKey(QEvent::KeyRelease, qtKey, Modifiers(Shift), KeyText(Key, Shift));
}

void PressKey(Word Key, TShiftState Shift) {
  KeyDown(Key, Shift);
  KeyUp(Key, Shift);
}

void TypeText(const String& Text, TShiftState Shift) {
  EnsureQtApplication();
  for (char32_t ch : QString::fromStdString(Text).toUcs4()) {
    const QString text = QString::fromUcs4(&ch, 1);
    int qtKey = Qt::Key_unknown;
    TShiftState shift = Shift;
    if (ch >= U'a' && ch <= U'z') {
      qtKey = Qt::Key_A + int(ch - U'a');
    } else if (ch >= U'A' && ch <= U'Z') {
      qtKey = Qt::Key_A + int(ch - U'A');
      shift |= ssShift;
    } else if (ch == U' ') {
      qtKey = Qt::Key_Space;
    } else if (ch < 0x10000) {
      qtKey = QChar(char16_t(ch)).toUpper().unicode();
    }
    SendKey(QEvent::KeyPress, qtKey, Modifiers(shift), text);
    SendKey(QEvent::KeyRelease, qtKey, Modifiers(shift), text);
  }
}

void ProcessPendingEvents() {
  EnsureQtApplication();
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace Input
