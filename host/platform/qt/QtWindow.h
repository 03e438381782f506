// Private to host/platform/qt: a platform window on a Qt widget, and the small classes
// that own the Qt widget of each kind of native control.
#pragma once

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

#include "host/platform/Window.h"

namespace platform {

class TQtWindow;

// A leave that synthetic input sends, with where the pointer went.
struct TSyntheticLeaveEvent : QEvent {
  explicit TSyntheticLeaveEvent(std::optional<TPoint> to) : QEvent(QEvent::Leave), To(to) {}
  std::optional<TPoint> To;
};

// One kind of native control: owns its Qt widget, keeps its text and state, and tells
// its window of the widget's signals (TQtWindow::Notify).
class TNativeControl {
 public:
  virtual ~TNativeControl() = default;
  virtual QWidget* Widget() const = 0;
  virtual void SetText(const String& text) = 0;
  virtual String Text() const = 0;
  virtual void SetValue(TNativeValue which, int value) = 0;
  virtual int Value(TNativeValue which) const = 0;
  // The items of a list; other kinds have none.
  virtual void SetItems(const std::vector<String>&) {}
  // Shows the control again after the toolkit changed what it draws.
  virtual void Refresh(bool now) { now ? Widget()->repaint() : Widget()->update(); }
};

// The tree and list views (QtItemViews.cpp); they are item views as well.
std::unique_ptr<TNativeControl> MakeItemView(TWindowKind kind, TQtWindow& window, QWidget* parent);

// Makes the native control of `kind` for `window` inside `parent`.
std::unique_ptr<TNativeControl> MakeNativeControl(TWindowKind kind, TQtWindow& window, QWidget* parent);

class TQtWindow : public TWindow {
 public:
  TQtWindow(const TWindowParams& params, TWindowClient* client);
  ~TQtWindow() override;

  TWindowKind Kind() const override { return FKind; }
  void SetParent(TWindow* parent) override;
  void SetBounds(const TRect& bounds) override;
  void SetFrame(const TRect& client, bool resizable) override;
  void StackUnder(TWindow* sibling) override;
  void SetVisible(bool visible) override;
  bool Visible() const override;
  void SetEnabled(bool enabled) override;
  void Update(const TRect& r, bool now) override;
  void SetTitle(const String& title) override;
  void SetFocus() override;
  void Render(const TPixels& target) override;
  void SetCursor(const TCursorShape* cursor) override;
  void SetText(const String& text) override;
  String Text() const override;
  void SetValue(TNativeValue which, int value) override;
  int Value(TNativeValue which) const override;
  void SetItems(const std::vector<String>& items) override;
  void SetFont(const TFontFace* font) override;
  TItemView* ItemView() override;

  QWidget* Widget() const { return FWidget.data(); }
  TWindowClient* Client() const { return FClient; }
  // Hands one Qt event of `widget` (this window's widget or one inside it) to the
  // client; true when Qt must not handle it any further.
  bool Translate(QWidget* widget, QEvent* e);
  // Sends a native control's notification code to the client as CN_COMMAND.
  void Notify(Word code);
  // The window whose widget is `widget` or one of its ancestors.
  static TQtWindow* OfWidget(const QWidget* widget);

 private:
  bool OwnWidget() const;

  TWindowKind FKind;
  TWindowClient* FClient;
  std::unique_ptr<TNativeControl> FNative;
  QPointer<QWidget> FWidget;
};

}  // namespace platform
