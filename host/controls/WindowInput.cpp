// The Qt side of windowed controls: the host's own window, the translation of Qt's
// mouse, keyboard, focus and window events into the toolkit's messages in the
// toolkit's order, posted messages, and the keyboard state.
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <algorithm>
#include <iostream>

#include "host/controls/ControlsPrivate.h"
#include "host/controls/Forms.h"
#include "host/graphics/HostApplication.h"

namespace {

constexpr const char* kControlProperty = "tolvexControl";

TControl* DeepestAt(TWinControl* w, const TPoint& screen, bool allowDisabled) {
  TControl* c = w->ControlAtPos(w->ScreenToClient(screen), allowDisabled, true);
  if (c == nullptr) return w;
  if (auto* child = dynamic_cast<TWinControl*>(c)) return DeepestAt(child, screen, allowDisabled);
  return c;
}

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
  s.MouseControl = control;
  if (old != nullptr && s.IsLive(old) && (capture == nullptr || capture == old))
    old->Perform(CM_MOUSELEAVE, 0, 0);
  if (control != nullptr && s.IsLive(control) && s.MouseControl == control &&
      (capture == nullptr || capture == control))
    control->Perform(CM_MOUSEENTER, 0, 0);
}

WPARAM MouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
  WPARAM keys = 0;
  if (buttons & Qt::LeftButton) keys |= MK_LBUTTON;
  if (buttons & Qt::RightButton) keys |= MK_RBUTTON;
  if (buttons & Qt::MiddleButton) keys |= MK_MBUTTON;
  if (mods & Qt::ShiftModifier) keys |= MK_SHIFT;
  if (mods & Qt::ControlModifier) keys |= MK_CONTROL;
  return keys;
}

void HandleMouse(TWinControl* control, QWidget* widget, QMouseEvent* me) {
  THostState& s = HostState();
  QWidget* mapped = ControlWidget(control);
  if (mapped == nullptr) return;
  const QPoint local = widget == mapped ? me->position().toPoint()
                                        : widget->mapTo(mapped, me->position().toPoint());
  const TPoint screen = control->ClientToScreen(TPoint{local.x(), local.y()});
  SetHostModifierState(unsigned(me->modifiers()));
  SetHostButtonState(unsigned(me->buttons()));
  s.CursorPos = screen;
  TWinControl* top = TopOf(control);
  UpdateMouseControl(DeepestAt(top, screen, true));
  TControl* target = s.CaptureControl;
  if (target == nullptr) target = DeepestAt(top, screen, false);
  if (target == nullptr || !s.IsLive(target)) return;
  if (!target->Enabled()) return;
  const WPARAM keys = MouseKeys(me->buttons(), me->modifiers());
  UINT msg = 0;
  const bool dbl = me->type() == QEvent::MouseButtonDblClick;
  const bool wantsDbl = (target->ControlStyle() & csDoubleClicks) != 0;
  switch (me->type()) {
    case QEvent::MouseMove:
      msg = WM_MOUSEMOVE;
      if (s.CaptureControl == nullptr) {
        TControl* under = DeepestAt(top, screen, true);
        TWinControl* wnd = dynamic_cast<TWinControl*>(under);
        if (wnd == nullptr && under != nullptr) wnd = under->Parent();
        if (wnd != nullptr) {
          SetCursorWidget(ControlWidget(wnd) != nullptr ? ControlWidget(wnd) : widget);
          wnd->Perform(WM_SETCURSOR, WPARAM(wnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
          if (!s.IsLive(target)) return;
        }
      }
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      switch (me->button()) {
        case Qt::LeftButton: msg = dbl && wantsDbl ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN; break;
        case Qt::RightButton: msg = dbl && wantsDbl ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN; break;
        case Qt::MiddleButton: msg = dbl && wantsDbl ? WM_MBUTTONDBLCLK : WM_MBUTTONDOWN; break;
        default: return;
      }
      break;
    case QEvent::MouseButtonRelease:
      switch (me->button()) {
        case Qt::LeftButton: msg = WM_LBUTTONUP; break;
        case Qt::RightButton: msg = WM_RBUTTONUP; break;
        case Qt::MiddleButton: msg = WM_MBUTTONUP; break;
        default: return;
      }
      break;
    default:
      return;
  }
  const TPoint client = target->ScreenToClient(screen);
  target->Perform(msg, keys, MAKELPARAM(client.X, client.Y));
}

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
  if (s.FocusedWindow != nullptr && top->ContainsControl(s.FocusedWindow)) return s.FocusedWindow;
  if (auto* form = dynamic_cast<TCustomForm*>(top)) {
    if (form->ActiveControl() != nullptr && form->ActiveControl()->HandleAllocated()) return form->ActiveControl();
    return form;
  }
  return control;
}

bool GResending = false;

// Returns true when Qt must not see the key.
bool HandleKey(TWinControl* control, QWidget* widget, QKeyEvent* ke, bool ownWidget) {
  THostState& s = HostState();
  SetHostModifierState(unsigned(ke->modifiers()));
  int qtKey = ke->key();
  Word vk = QtKeyToVirtualKey(qtKey);
  if (qtKey == Qt::Key_Backtab) vk = VK_TAB;
  const bool alt = (ke->modifiers() & Qt::AltModifier) != 0;
  TWinControl* target = KeyTarget(control);
  if (target == nullptr) return false;
  if (ke->type() == QEvent::KeyRelease) {
    if (ke->isAutoRepeat()) return ownWidget;
    if (vk != 0) SetHostKeyDown(vk, false);
    if (vk == 0) return ownWidget;
    const LongInt data = KeyDataOf(alt, false, true);
    if (target->Perform(alt ? CN_SYSKEYUP : CN_KEYUP, vk, data) != 0) return true;
    if (!s.IsLive(target)) return true;
    TMessage m;
    m.Msg = alt ? WM_SYSKEYUP : WM_KEYUP;
    m.WParam = vk;
    m.LParam = data;
    target->WindowProc(m);
    return ownWidget || (m.WParam & 0xFFFF) == 0;
  }
  if (vk != 0) SetHostKeyDown(vk, true);
  const LongInt data = KeyDataOf(alt, ke->isAutoRepeat(), false);
  bool consumed = false;
  if (vk != 0) {
    if (target->Perform(alt ? CN_SYSKEYDOWN : CN_KEYDOWN, vk, data) != 0) return true;
    if (!s.IsLive(target)) return true;
    TMessage m;
    m.Msg = alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
    m.WParam = vk;
    m.LParam = data;
    target->WindowProc(m);
    if (!s.IsLive(target)) return true;
    consumed = (m.WParam & 0xFFFF) == 0;
  }
  const QString text = ke->text();
  QString changedText;
  bool changed = false;
  for (char32_t ch : text.toUcs4()) {
    if (ch == 0) continue;
    if (alt) {
      if (target->Perform(CN_SYSCHAR, ch, data) != 0) return true;
      if (!s.IsLive(target)) return true;
      target->Perform(WM_SYSCHAR, ch, data);
      consumed = true;
      continue;
    }
    if (target->Perform(CN_CHAR, ch, data) != 0) return true;
    if (!s.IsLive(target)) return true;
    TMessage m;
    m.Msg = WM_CHAR;
    m.WParam = ch;
    m.LParam = data;
    target->WindowProc(m);
    if (!s.IsLive(target)) return true;
    const char32_t result = char32_t(m.WParam);
    if (result == 0) {
      consumed = true;
      changed = true;
    } else {
      if (result != ch) changed = true;
      changedText += QString::fromUcs4(&result, 1);
    }
  }
  if (ownWidget) return true;
  if (consumed && !changed) return true;
  if (changed) {
    // The standard widget sees the characters as KeyPress left them.
    if (!changedText.isEmpty() && widget != nullptr) {
      QKeyEvent again(QEvent::KeyPress, ke->key(), ke->modifiers(), changedText, ke->isAutoRepeat());
      GResending = true;
      QCoreApplication::sendEvent(widget, &again);
      GResending = false;
    }
    return true;
  }
  return false;
}

// Translates the events of the standard widgets, which Qt delivers to them directly.
class THostEventFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == qApp) {
      if (e->type() == QEvent::ApplicationPaletteChange || e->type() == QEvent::ApplicationFontChange) {
        GuardHostCall(Application, [] {
          if (Application != nullptr) Application->SettingChange(0, String());
        });
      }
      return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || dynamic_cast<TControlWidget*>(widget) != nullptr) return false;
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
    TWinControl* control = ControlOfWidget(widget);
    if (control == nullptr) return false;
    // An event that Qt passes on to a parent widget is translated once.
    if (e == FLast && control == FLastControl) return false;
    FLast = e;
    FLastControl = control;
    return TranslateHostEvent(control, widget, e);
  }

 private:
  QEvent* FLast = nullptr;
  TWinControl* FLastControl = nullptr;
};

void InstallHostEventFilter() {
  static THostEventFilter* filter = nullptr;
  if (filter != nullptr) return;
  EnsureQtApplication();
  filter = new THostEventFilter;
  qApp->installEventFilter(filter);
}

// Posted messages wait in Qt's queue.
class TPostedMessage : public QEvent {
 public:
  static QEvent::Type Kind() {
    static const auto kind = QEvent::Type(QEvent::registerEventType());
    return kind;
  }
  TPostedMessage(HWND target, UINT msg, WPARAM w, LPARAM l)
      : QEvent(Kind()), Target(target), Msg(msg), W(w), L(l) {}
  HWND Target;
  UINT Msg;
  WPARAM W;
  LPARAM L;
};

class TPostedMessageReceiver : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() != TPostedMessage::Kind()) return QObject::event(e);
    auto* pm = static_cast<TPostedMessage*>(e);
    if (!HostState().IsLive(pm->Target)) return true;
    GuardHostCall(pm->Target, [&] {
      if (pm->Msg == CM_RELEASE && dynamic_cast<TCustomForm*>(pm->Target) != nullptr)
        delete pm->Target;
      else
        pm->Target->Perform(pm->Msg, pm->W, pm->L);
    });
    return true;
  }
};

QObject* PostedMessageReceiver() {
  static TPostedMessageReceiver* receiver = nullptr;
  if (receiver == nullptr) {
    EnsureQtApplication();
    receiver = new TPostedMessageReceiver;
  }
  return receiver;
}

}  // namespace

// --- the host's window ---

TControlWidget::TControlWidget(TWinControl* control, QWidget* parent, bool topLevel)
    : QWidget(parent, topLevel ? Qt::Window : Qt::Widget), FControl(control) {
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
}

bool TControlWidget::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::Paint:
      return QWidget::event(e);
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (HostState().IsLive(FControl) && ControlWidget(FControl) == this) TranslateHostEvent(FControl, this, e);
      e->accept();
      return true;
    case QEvent::ShortcutOverride:
      e->accept();
      return true;
    default:
      break;
  }
  if (HostState().IsLive(FControl) && ControlWidget(FControl) == this && TranslateHostEvent(FControl, this, e))
    return true;
  return QWidget::event(e);
}

void TControlWidget::paintEvent(QPaintEvent* e) {
  if (!HostState().IsLive(FControl) || ControlWidget(FControl) != this) return;
  TWinControlPrivate& p = TWinControlAccess::Private(FControl);
  GuardHostCall(FControl, [&] { p.PaintPending(); });
  if (!HostState().IsLive(FControl) || !p.Backing || p.Backing->Empty()) return;
  const TBitmap* backing = p.Backing.get();
  const QImage image(static_cast<const uchar*>(backing->ScanLine(0)), backing->Width(), backing->Height(),
                     backing->RowBytes(), QImage::Format_RGB32);
  QPainter painter(this);
  painter.drawImage(e->rect(), image, e->rect());
}

void SetControlWidget(TWinControl* control, QWidget* widget) {
  TWinControlPrivate& p = TWinControlAccess::Private(control);
  p.Widget = widget;
  p.OwnWidget = dynamic_cast<TControlWidget*>(widget) != nullptr;
  widget->setProperty(kControlProperty, QVariant::fromValue<quintptr>(quintptr(control)));
  if (!p.OwnWidget) InstallHostEventFilter();
  if (auto* form = dynamic_cast<TCustomForm*>(control)) {
    PlaceTopLevelWidget(form);
  } else {
    if (control->Parent() != nullptr) {
      QWidget* parentWidget = ControlWidget(control->Parent());
      if (parentWidget != nullptr && widget->parentWidget() != parentWidget) widget->setParent(parentWidget);
    }
    widget->setGeometry(control->Left(), control->Top(), std::max(0, control->Width()),
                        std::max(0, control->Height()));
  }
  widget->setEnabled(control->Enabled());
  widget->setVisible(false);
}

TWinControl* ControlOfWidget(const QWidget* widget) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    const QVariant v = w->property(kControlProperty);
    if (v.isValid()) {
      auto* c = reinterpret_cast<TWinControl*>(v.value<quintptr>());
      if (HostState().IsLive(c) && ControlWidget(c) == w) return c;
      return nullptr;
    }
  }
  return nullptr;
}

void PlaceTopLevelWidget(TCustomForm* form) {
  QWidget* w = ControlWidget(form);
  if (w == nullptr) return;
  const TPoint o = form->ClientOrigin();
  const int cw = std::max(1, form->ClientWidth()), ch = std::max(1, form->ClientHeight());
  if (form->BorderStyle() == bsSizeable || form->BorderStyle() == bsSizeToolWin) {
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w->setGeometry(o.X, o.Y, cw, ch);
  } else {
    w->setFixedSize(cw, ch);
    w->move(o.X, o.Y);
  }
}

bool TranslateHostEvent(TWinControl* control, QWidget* widget, QEvent* e) {
  const bool own = dynamic_cast<TControlWidget*>(widget) != nullptr;
  bool result = false;
  GuardHostCall(control, [&] {
    switch (e->type()) {
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        HandleMouse(control, widget, static_cast<QMouseEvent*>(e));
        result = own;
        break;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        result = HandleKey(control, widget, static_cast<QKeyEvent*>(e), own);
        break;
      case QEvent::Leave:
        if (own && widget->isWindow()) UpdateMouseControl(nullptr);
        break;
      case QEvent::FocusIn: {
        // A standard widget that Qt focused (by a click) takes the toolkit's focus.
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        if (!own && reason != Qt::OtherFocusReason && HostState().FocusedWindow != control && control->CanFocus())
          control->SetFocus();
        break;
      }
      case QEvent::Close:
        if (own && widget->isWindow()) {
          if (auto* form = dynamic_cast<TCustomForm*>(control)) {
            e->ignore();
            form->Close();
            result = true;
          }
        }
        break;
      default:
        break;
    }
  });
  return result;
}

// --- posted messages ---

bool PostMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  if (hWnd == nullptr) return false;
  QCoreApplication::postEvent(PostedMessageReceiver(), new TPostedMessage(hWnd, Msg, wParam, lParam));
  return true;
}

// --- exceptions ---

void ReportHostException(TObject* sender) {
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

void SetHostModifierState(unsigned qtModifiers) {
  THostState& s = HostState();
  s.KeyDown[VK_SHIFT] = (qtModifiers & Qt::ShiftModifier) != 0;
  s.KeyDown[VK_CONTROL] = (qtModifiers & Qt::ControlModifier) != 0;
  s.KeyDown[VK_MENU] = (qtModifiers & Qt::AltModifier) != 0;
}

void SetHostButtonState(unsigned qtButtons) {
  THostState& s = HostState();
  s.KeyDown[VK_LBUTTON] = (qtButtons & Qt::LeftButton) != 0;
  s.KeyDown[VK_RBUTTON] = (qtButtons & Qt::RightButton) != 0;
  s.KeyDown[VK_MBUTTON] = (qtButtons & Qt::MiddleButton) != 0;
}

void SetHostKeyDown(Word vk, bool down) {
  if (vk < 256) HostState().KeyDown[vk] = down;
}

short GetKeyState(int virtualKey) {
  if (virtualKey < 0 || virtualKey >= 256) return 0;
  return HostState().KeyDown[virtualKey] ? short(0x8000) : short(0);
}

short GetAsyncKeyState(int virtualKey) { return GetKeyState(virtualKey); }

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

Char GetHotkey(const String& caption) {
  const QString text = QString::fromStdString(caption);
  const std::u32string chars = text.toStdU32String();
  for (std::size_t i = 0; i + 1 < chars.size(); ++i) {
    if (chars[i] != U'&') continue;
    if (chars[i + 1] == U'&') {
      ++i;
      continue;
    }
    const QString one = QString::fromUcs4(&chars[i + 1], 1).toUpper();
    const std::u32string up = one.toStdU32String();
    return up.empty() ? chars[i + 1] : up[0];
  }
  return 0;
}

bool IsAccel(Word vk, const String& caption) {
  const Char hot = GetHotkey(caption);
  if (hot == 0) return false;
  const char32_t c = vk;
  const std::u32string up = QString::fromUcs4(&c, 1).toUpper().toStdU32String();
  return !up.empty() && up[0] == hot;
}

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

Word QtKeyToVirtualKey(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return Word('A' + (key - Qt::Key_A));
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return Word('0' + (key - Qt::Key_0));
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return Word(VK_F1 + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Clear: return VK_CLEAR;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Select: return VK_SELECT;
    case Qt::Key_Print: return VK_SNAPSHOT;
    case Qt::Key_Execute: return VK_EXECUTE;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Help: return VK_HELP;
    case Qt::Key_Menu: return VK_APPS;
    case Qt::Key_NumLock: return VK_NUMLOCK;
    case Qt::Key_ScrollLock: return VK_SCROLL;
    case Qt::Key_Plus: return VK_OEM_PLUS;
    case Qt::Key_Comma: return VK_OEM_COMMA;
    case Qt::Key_Minus: return VK_OEM_MINUS;
    case Qt::Key_Period: return VK_OEM_PERIOD;
    case Qt::Key_Asterisk: return VK_MULTIPLY;
    case Qt::Key_Slash: return VK_OEM_2;
    case Qt::Key_Semicolon: return VK_OEM_1;
    default: break;
  }
  if (key >= 0x20 && key < 0x7F) return Word(QChar(char16_t(key)).toUpper().unicode());
  if (key >= 0xA0 && key <= 0xFF) return Word(key);
  return 0;
}

int VirtualKeyToQtKey(Word vk) {
  if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + (vk - 'A');
  if (vk >= '0' && vk <= '9') return Qt::Key_0 + (vk - '0');
  if (vk >= VK_F1 && vk <= VK_F12) return Qt::Key_F1 + (vk - VK_F1);
  switch (vk) {
    case VK_BACK: return Qt::Key_Backspace;
    case VK_TAB: return Qt::Key_Tab;
    case VK_CLEAR: return Qt::Key_Clear;
    case VK_RETURN: return Qt::Key_Return;
    case VK_SHIFT: return Qt::Key_Shift;
    case VK_CONTROL: return Qt::Key_Control;
    case VK_MENU: return Qt::Key_Alt;
    case VK_PAUSE: return Qt::Key_Pause;
    case VK_CAPITAL: return Qt::Key_CapsLock;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_SPACE: return Qt::Key_Space;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_END: return Qt::Key_End;
    case VK_HOME: return Qt::Key_Home;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_DOWN: return Qt::Key_Down;
    case VK_SELECT: return Qt::Key_Select;
    case VK_SNAPSHOT: return Qt::Key_Print;
    case VK_EXECUTE: return Qt::Key_Execute;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_DELETE: return Qt::Key_Delete;
    case VK_HELP: return Qt::Key_Help;
    case VK_APPS: return Qt::Key_Menu;
    case VK_NUMLOCK: return Qt::Key_NumLock;
    case VK_SCROLL: return Qt::Key_ScrollLock;
    case VK_OEM_PLUS: return Qt::Key_Plus;
    case VK_OEM_COMMA: return Qt::Key_Comma;
    case VK_OEM_MINUS: return Qt::Key_Minus;
    case VK_OEM_PERIOD: return Qt::Key_Period;
    case VK_MULTIPLY: return Qt::Key_Asterisk;
    case VK_OEM_2: return Qt::Key_Slash;
    case VK_OEM_1: return Qt::Key_Semicolon;
    default: return vk >= 0xA0 ? int(vk) : Qt::Key_unknown;
  }
}
