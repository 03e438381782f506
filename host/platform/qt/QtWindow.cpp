// Platform windows on Qt widgets: the host's own window, which shows the client's
// pixels, and the native controls. Qt's mouse, key, focus and window events of either
// become the platform interface's input for the window's client; a native control's
// signals become the toolkit's notification messages.
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <algorithm>

#include "host/controls/Messages.h"
#include "host/platform/Application.h"
#include "host/platform/qt/QtFont.h"
#include "host/platform/qt/QtPlatform.h"
#include "host/platform/qt/QtWindow.h"

#include "host/platform/ItemView.h"

namespace platform {

namespace {

constexpr const char* kWindowProperty = "tolvexWindow";

unsigned ModifiersOf(Qt::KeyboardModifiers mods) {
  unsigned m = 0;
  if (mods & Qt::ShiftModifier) m |= kShift;
  if (mods & Qt::ControlModifier) m |= kControl;
  if (mods & Qt::AltModifier) m |= kAlt;
  return m;
}

// Where the pointer went when it left `window`: the point synthetic input names for its
// own leave; for the window system's, its pointer, if that lies outside the window
// (Qt delivers leaves that it makes itself as well, where the pointer may not have gone).
std::optional<TPoint> LeavePointer(const QEvent* e, const QWidget* window) {
  if (const auto* synthetic = dynamic_cast<const TSyntheticLeaveEvent*>(e)) return synthetic->To;
  const QPoint p = QCursor::pos();
  if (window->frameGeometry().contains(p)) return std::nullopt;
  return TPoint{p.x(), p.y()};
}

unsigned ButtonsOf(Qt::MouseButtons buttons) {
  unsigned b = 0;
  if (buttons & Qt::LeftButton) b |= kLeftButton;
  if (buttons & Qt::RightButton) b |= kRightButton;
  if (buttons & Qt::MiddleButton) b |= kMiddleButton;
  return b;
}

TMouseButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::NoButton: return TMouseButton::None;
    case Qt::LeftButton: return TMouseButton::Left;
    case Qt::RightButton: return TMouseButton::Right;
    case Qt::MiddleButton: return TMouseButton::Middle;
    default: return TMouseButton::Other;
  }
}

bool GResending = false;  // a key handed on again must not be translated twice
bool GTranslatingKey = false;  // the toolkit is handling a key: a focus it moves is the keyboard's

// The host's own window: shows the client's pixels and hands every input to it.
class THostWidget : public QWidget {
 public:
  THostWidget(TQtWindow* window, QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags), FWindow(window) {
    setAttribute(Qt::WA_NoSystemBackground);
    // Every paint shows the client's pixels for the whole area (a see-through control
    // composes its parent's pixels into its own), so Qt need not paint what lies under
    // this window in its parent: a repaint of a child leaves the parent's window alone.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
  }
  void Detach() { FWindow = nullptr; }

 protected:
  bool event(QEvent* e) override {
    switch (e->type()) {
      case QEvent::Paint:
        return QWidget::event(e);
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        if (FWindow != nullptr) FWindow->Translate(this, e);
        e->accept();
        return true;
      case QEvent::ShortcutOverride:
        e->accept();
        return true;
      default:
        break;
    }
    if (FWindow != nullptr && FWindow->Translate(this, e)) return true;
    return QWidget::event(e);
  }

  void paintEvent(QPaintEvent* e) override {
    if (FWindow == nullptr) return;
    const TPixels pixels = FWindow->Client()->WindowPixels();
    if (pixels.Bits == nullptr || pixels.Width <= 0 || pixels.Height <= 0) return;
    const QImage image(reinterpret_cast<const uchar*>(pixels.Bits), pixels.Width, pixels.Height,
                       qsizetype(pixels.Stride) * 4, QImage::Format_RGB32);
    QPainter painter(this);
    painter.drawImage(e->rect(), image, e->rect());
  }

 private:
  TQtWindow* FWindow;
};

// Translates the events of native controls (and the widgets inside them), which Qt
// delivers to them directly.
class TNativeEventFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* e) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || dynamic_cast<THostWidget*>(widget) != nullptr) return false;
    switch (e->type()) {
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::FocusIn:
        break;
      default:
        return false;
    }
    if (GResending) return false;
    TQtWindow* window = TQtWindow::OfWidget(widget);
    if (window == nullptr) return false;
    // An event that Qt passes on to a parent widget is translated once. Events made
    // one after the other may share an address, so only the passing on to an
    // ancestor counts as the same event.
    if (e == FLast && e->type() == FLastType && window == FLastWindow && !FLastWidget.isNull() &&
        widget != FLastWidget.data() && widget->isAncestorOf(FLastWidget))
      return false;
    FLast = e;
    FLastType = e->type();
    FLastWindow = window;
    FLastWidget = widget;
    return window->Translate(widget, e);
  }

 private:
  QEvent* FLast = nullptr;
  QEvent::Type FLastType = QEvent::None;
  TQtWindow* FLastWindow = nullptr;
  QPointer<QWidget> FLastWidget;
};

void InstallNativeEventFilter() {
  static TNativeEventFilter* filter = nullptr;
  if (filter != nullptr) return;
  filter = new TNativeEventFilter;
  qApp->installEventFilter(filter);
}

Qt::WindowFlags FrameFlags(const TWindowParams& p) {
  Qt::WindowFlags flags = Qt::Window;
  switch (p.Frame) {
    case TWindowParams::TFrame::None: flags |= Qt::FramelessWindowHint; break;
    case TWindowParams::TFrame::Dialog:
      flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
      break;
    case TWindowParams::TFrame::Tool: flags = Qt::Tool; break;
    default:
      flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
      if (p.SystemMenu) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
      if (p.MinimizeButton) flags |= Qt::WindowMinimizeButtonHint;
      if (p.MaximizeButton) flags |= Qt::WindowMaximizeButtonHint;
      break;
  }
  return flags;
}

}  // namespace

// --- the window ---

TQtWindow::TQtWindow(const TWindowParams& params, TWindowClient* client) : FKind(params.Kind), FClient(client) {
  EnsureApplication();
  QWidget* parent = WidgetOf(params.Parent);
  switch (FKind) {
    case TWindowKind::Host: FWidget = new THostWidget(this, parent, Qt::Widget); break;
    case TWindowKind::TopLevel: FWidget = new THostWidget(this, nullptr, FrameFlags(params)); break;
    default:
      FNative = MakeNativeControl(FKind, *this, parent);
      FWidget = FNative->Widget();
      InstallNativeEventFilter();
      break;
  }
  FWidget->setProperty(kWindowProperty, QVariant::fromValue<quintptr>(quintptr(this)));
  if (!params.Title.empty()) FWidget->setWindowTitle(ToQString(params.Title));
  FWidget->setVisible(false);
}

TQtWindow::~TQtWindow() {
  if (FWidget.isNull()) return;
  QWidget* widget = FWidget.data();
  if (auto* own = dynamic_cast<THostWidget*>(widget)) own->Detach();
  widget->setProperty(kWindowProperty, QVariant());
  widget->disconnect();
  // Hiding a focused widget would hand Qt's focus to the next native control, which
  // would take the toolkit's focus; the toolkit decides where its focus goes.
  if (QWidget* focused = QApplication::focusWidget(); focused != nullptr && widget->isAncestorOf(focused))
    focused->clearFocus();
  widget->hide();
  widget->setParent(nullptr);
  widget->deleteLater();
}

bool TQtWindow::OwnWidget() const { return FKind == TWindowKind::Host || FKind == TWindowKind::TopLevel; }

TQtWindow* TQtWindow::OfWidget(const QWidget* widget) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    const QVariant v = w->property(kWindowProperty);
    if (v.isValid()) return reinterpret_cast<TQtWindow*>(v.value<quintptr>());
    // A window of Qt's own over a form (the colour dialog) takes its input itself: its
    // keys are no keys of the form, whose accelerators would answer them. A drop-down
    // list's popup still belongs to its control.
    if (w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip) return nullptr;
  }
  return nullptr;
}

void TQtWindow::SetParent(TWindow* parent) {
  if (FWidget.isNull()) return;
  QWidget* parentWidget = WidgetOf(parent);
  if (parentWidget != nullptr && FWidget->parentWidget() != parentWidget) FWidget->setParent(parentWidget);
}

void TQtWindow::SetBounds(const TRect& r) {
  if (!FWidget.isNull()) FWidget->setGeometry(r.Left, r.Top, std::max(0, r.Width()), std::max(0, r.Height()));
}

void TQtWindow::SetFrame(const TRect& client, bool resizable) {
  if (FWidget.isNull()) return;
  const int w = std::max(1, client.Width()), h = std::max(1, client.Height());
  if (resizable) {
    FWidget->setMinimumSize(0, 0);
    FWidget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    FWidget->setGeometry(client.Left, client.Top, w, h);
  } else {
    FWidget->setFixedSize(w, h);
    FWidget->move(client.Left, client.Top);
  }
}

void TQtWindow::StackUnder(TWindow* sibling) {
  QWidget* other = WidgetOf(sibling);
  if (!FWidget.isNull() && other != nullptr) FWidget->stackUnder(other);
}

void TQtWindow::SetVisible(bool visible) {
  if (!FWidget.isNull()) FWidget->setVisible(visible);
}

bool TQtWindow::Visible() const { return !FWidget.isNull() && FWidget->isVisible(); }

void TQtWindow::SetEnabled(bool enabled) {
  if (!FWidget.isNull()) FWidget->setEnabled(enabled);
}

void TQtWindow::Update(const TRect& r, bool now) {
  if (FWidget.isNull()) return;
  if (!OwnWidget()) {
    if (FNative != nullptr) FNative->Refresh(now);
    return;
  }
  const QRect qr = ToQRect(r);
  if (qr.isEmpty()) return;
  if (now)
    FWidget->repaint(qr);
  else
    FWidget->update(qr);
}

void TQtWindow::SetTitle(const String& title) {
  if (!FWidget.isNull()) FWidget->setWindowTitle(ToQString(title));
}

void TQtWindow::SetFocus() {
  if (FWidget.isNull()) return;
  // A focus that a key moves (Tab, an arrow, an accelerator) shows the focus cues of the
  // window's controls, such as a check box's focus frame, as Qt's own Tab does.
  if (GTranslatingKey) FWidget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
  FWidget->setFocus(Qt::OtherFocusReason);
}

void TQtWindow::Render(const TPixels& target) {
  if (FWidget.isNull() || target.Bits == nullptr) return;
  QImage image(reinterpret_cast<uchar*>(target.Bits), target.Width, target.Height, qsizetype(target.Stride) * 4,
               QImage::Format_RGB32);
  // With the children: a list draws its items in its viewport, a combo box is a frame
  // around its box.
  FWidget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

void TQtWindow::SetCursor(const TCursorShape* cursor) {
  if (!FWidget.isNull()) FWidget->setCursor(ToQCursor(cursor));
}

void TQtWindow::SetText(const String& text) {
  if (FNative != nullptr && !FWidget.isNull()) FNative->SetText(text);
}

String TQtWindow::Text() const { return FNative != nullptr && !FWidget.isNull() ? FNative->Text() : String(); }

void TQtWindow::SetValue(TNativeValue which, int value) {
  if (FNative != nullptr && !FWidget.isNull()) FNative->SetValue(which, value);
}

int TQtWindow::Value(TNativeValue which) const {
  return FNative != nullptr && !FWidget.isNull() ? FNative->Value(which) : 0;
}

void TQtWindow::SetItems(const std::vector<String>& items) {
  if (FNative != nullptr && !FWidget.isNull()) FNative->SetItems(items);
}

void TQtWindow::SetFont(const TFontFace* font) {
  if (FWidget.isNull() || OwnWidget()) return;
  FWidget->setFont(font != nullptr ? QtFontOf(*font) : QApplication::font());
}

TItemView* TQtWindow::ItemView() { return dynamic_cast<TItemView*>(FNative.get()); }

// --- translation of Qt's events ---

bool TQtWindow::Translate(QWidget* widget, QEvent* e) {
  const bool own = OwnWidget();
  switch (e->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
      auto* me = static_cast<QMouseEvent*>(e);
      TMouseInput input;
      switch (e->type()) {
        case QEvent::MouseButtonPress: input.Action = TMouseAction::Press; break;
        case QEvent::MouseButtonRelease: input.Action = TMouseAction::Release; break;
        case QEvent::MouseButtonDblClick: input.Action = TMouseAction::DoubleClick; break;
        default: input.Action = TMouseAction::Move; break;
      }
      input.Button = ButtonOf(me->button());
      const QPoint pos = me->position().toPoint();
      const QPoint local = widget == FWidget.data() ? pos : widget->mapTo(FWidget.data(), pos);
      input.Pos = TPoint{local.x(), local.y()};
      input.Buttons = ButtonsOf(me->buttons());
      input.Modifiers = ModifiersOf(me->modifiers());
      FClient->WindowMouse(input);
      return own;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto* ke = static_cast<QKeyEvent*>(e);
      TKeyInput input;
      input.Release = e->type() == QEvent::KeyRelease;
      input.AutoRepeat = ke->isAutoRepeat();
      input.VirtualKey = ke->key() == Qt::Key_Backtab ? Word(0x09) : QtKeyToVirtualKey(ke->key());
      input.Modifiers = ModifiersOf(ke->modifiers());
      input.Text = ke->text().toStdU32String();
      QPointer<QWidget> guard(widget);
      const bool outerKey = GTranslatingKey;
      GTranslatingKey = true;
      const TKeyResult result = FClient->WindowKey(input);
      GTranslatingKey = outerKey;
      if (own || result.Consumed) return true;
      if (!result.Replace) return false;
      // The native control sees the characters as the toolkit's key handlers left them.
      if (!result.Replacement.empty() && !guard.isNull()) {
        QKeyEvent again(QEvent::KeyPress, ke->key(), ke->modifiers(),
                        QString::fromStdU32String(result.Replacement), ke->isAutoRepeat());
        GResending = true;
        QCoreApplication::sendEvent(guard.data(), &again);
        GResending = false;
      }
      return true;
    }
    case QEvent::Leave:
      if (own && widget->isWindow()) FClient->WindowLeave(LeavePointer(e, widget));
      return false;
    case QEvent::FocusIn:
      // A native control that Qt focused (by a click) takes the toolkit's focus.
      if (!own && static_cast<QFocusEvent*>(e)->reason() != Qt::OtherFocusReason) FClient->WindowFocusIn();
      return false;
    case QEvent::Close:
      if (own && widget->isWindow() && FClient->WindowClose()) {
        e->ignore();
        return true;
      }
      return false;
    default:
      return false;
  }
}

void TQtWindow::Notify(Word code) {
  FClient->WindowMessage(CN_COMMAND, MAKEWPARAM(0, code), 0);
}

// --- the platform interface ---

std::unique_ptr<TWindow> CreateWindow(const TWindowParams& params, TWindowClient* client) {
  return std::make_unique<TQtWindow>(params, client);
}

QWidget* WidgetOf(const TWindow* window) {
  auto* w = dynamic_cast<const TQtWindow*>(window);
  return w != nullptr ? w->Widget() : nullptr;
}

}  // namespace platform
