// Synthetic input: real QMouseEvents and QKeyEvents sent to the widget under the point
// (or the pressed one) and to the target window, as the window system would.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include "host/controls/Messages.h"
#include "host/platform/Application.h"
#include "host/platform/SyntheticInput.h"
#include "host/platform/qt/QtPlatform.h"
#include "host/platform/qt/QtWindow.h"

namespace platform {

namespace {

Qt::MouseButtons GButtons;
QPointer<QWidget> GGrab;  // the window system keeps the pressed window until release

Qt::KeyboardModifiers QtModifiers(unsigned m) {
  Qt::KeyboardModifiers q;
  if (m & kShift) q |= Qt::ShiftModifier;
  if (m & kControl) q |= Qt::ControlModifier;
  if (m & kAlt) q |= Qt::AltModifier;
  return q;
}

Qt::MouseButton QtButton(TMouseButton b) {
  switch (b) {
    case TMouseButton::None: return Qt::NoButton;
    case TMouseButton::Right: return Qt::RightButton;
    case TMouseButton::Middle: return Qt::MiddleButton;
    default: return Qt::LeftButton;
  }
}

// The deepest widget of `top` under a screen point.
QWidget* WidgetAt(TWindow* top, const TPoint& screen) {
  auto* window = dynamic_cast<TQtWindow*>(top);
  QWidget* widget = WidgetOf(top);
  if (window == nullptr || widget == nullptr) return nullptr;
  const TPoint local = window->Client()->WindowScreenToClient(screen);
  QWidget* child = widget->childAt(QPoint(local.X, local.Y));
  return child != nullptr ? child : widget;
}

// A screen point in `widget`'s coordinates, through the toolkit's placement of the
// window that holds the widget.
QPointF LocalPos(QWidget* widget, const TPoint& screen) {
  TQtWindow* window = TQtWindow::OfWidget(widget);
  if (window == nullptr) return QPointF(screen.X, screen.Y);
  QWidget* mapped = window->Widget();
  const TPoint p = window->Client()->WindowScreenToClient(screen);
  if (widget == mapped) return QPointF(p.X, p.Y);
  return QPointF(widget->mapFrom(mapped, QPoint(p.X, p.Y)));
}

void SendKeyEvent(TWindow* target, bool release, int qtKey, unsigned modifiers, const QString& text) {
  QWidget* widget = WidgetOf(target);
  if (widget == nullptr) return;
  // Keys go where the window system sends them: to the widget that takes a native
  // control's focus (the inner box of a combo box).
  while (widget->focusProxy() != nullptr) widget = widget->focusProxy();
  QKeyEvent e(release ? QEvent::KeyRelease : QEvent::KeyPress, qtKey, QtModifiers(modifiers), text);
  QCoreApplication::sendEvent(widget, &e);
}

}  // namespace

void SendSyntheticMouse(TWindow* top, const TPoint& screen, TMouseAction action, TMouseButton button,
                        unsigned modifiers) {
  EnsureApplication();
  QEvent::Type type = QEvent::MouseMove;
  const Qt::MouseButton qtButton = action == TMouseAction::Move ? Qt::NoButton : QtButton(button);
  switch (action) {
    case TMouseAction::Press:
    case TMouseAction::DoubleClick:
      if (GGrab.isNull()) GGrab = WidgetAt(top, screen);
      GButtons |= qtButton;
      type = action == TMouseAction::Press ? QEvent::MouseButtonPress : QEvent::MouseButtonDblClick;
      break;
    case TMouseAction::Release:
      GButtons &= ~qtButton;
      type = QEvent::MouseButtonRelease;
      break;
    default:
      break;
  }
  QWidget* target = !GGrab.isNull() ? GGrab.data() : WidgetAt(top, screen);
  // A press focuses a native control that takes the focus by clicks, as the window
  // system does before it delivers the press.
  if (target != nullptr && action == TMouseAction::Press) {
    QWidget* focusable = target;
    while (focusable != nullptr && !(focusable->focusPolicy() & Qt::ClickFocus)) focusable = focusable->parentWidget();
    const TQtWindow* window = focusable != nullptr ? TQtWindow::OfWidget(focusable) : nullptr;
    const bool native = window != nullptr && window->Kind() != TWindowKind::Host && window->Kind() != TWindowKind::TopLevel;
    if (native && !focusable->hasFocus()) focusable->setFocus(Qt::MouseFocusReason);
  }
  if (target != nullptr) {
    QMouseEvent e(type, LocalPos(target, screen), QPointF(screen.X, screen.Y), qtButton, GButtons,
                  QtModifiers(modifiers));
    QCoreApplication::sendEvent(target, &e);
  }
  if (action == TMouseAction::Release && GButtons == Qt::NoButton) GGrab = nullptr;
}

void SendSyntheticLeave(TWindow* top, std::optional<TPoint> to) {
  QWidget* widget = WidgetOf(top);
  if (widget == nullptr) return;
  TSyntheticLeaveEvent e(to);
  QCoreApplication::sendEvent(widget, &e);
}

void SendSyntheticKey(TWindow* target, Word virtualKey, unsigned modifiers, const std::u32string& text,
                      bool release) {
  EnsureApplication();
  int qtKey = VirtualKeyToQtKey(virtualKey);
  if (virtualKey == VK_TAB && (modifiers & kShift)) qtKey = Qt::Key_Backtab;
  SendKeyEvent(target, release, qtKey, modifiers, QString::fromStdU32String(text));
}

void SendSyntheticChar(TWindow* target, char32_t ch, unsigned modifiers, bool release) {
  EnsureApplication();
  int qtKey = Qt::Key_unknown;
  if (ch >= U'a' && ch <= U'z')
    qtKey = Qt::Key_A + int(ch - U'a');
  else if (ch >= U'A' && ch <= U'Z')
    qtKey = Qt::Key_A + int(ch - U'A');
  else if (ch == U' ')
    qtKey = Qt::Key_Space;
  else if (ch < 0x10000)
    qtKey = QChar(char16_t(ch)).toUpper().unicode();
  SendKeyEvent(target, release, qtKey, modifiers, QString::fromUcs4(&ch, 1));
}

}  // namespace platform
