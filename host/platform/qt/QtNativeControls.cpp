// The native controls: one small class per kind that owns its Qt widget, keeps its
// text and state values, and reports the widget's signals as the toolkit's notification
// codes. A kind is added here and in TWindowKind.
#include <QPushButton>

#include "host/controls/Messages.h"
#include "host/platform/qt/QtPlatform.h"
#include "host/platform/qt/QtWindow.h"

namespace platform {

namespace {

class TNativePushButton : public TNativeControl {
 public:
  TNativePushButton(TQtWindow& window, QWidget* parent) : FButton(new QPushButton(parent)) {
    FButton->setFocusPolicy(Qt::StrongFocus);
    FButton->setAutoDefault(false);
    QObject::connect(FButton, &QPushButton::clicked, FButton, [&window] { window.Notify(BN_CLICKED); });
  }
  QWidget* Widget() const override { return FButton; }
  void SetText(const String& text) override { FButton->setText(ToQString(text)); }
  String Text() const override { return FromQString(FButton->text()); }
  void SetValue(TNativeValue which, int value) override {
    if (which == TNativeValue::Default) FButton->setDefault(value != 0);
  }
  int Value(TNativeValue which) const override {
    return which == TNativeValue::Default ? int(FButton->isDefault()) : 0;
  }

 private:
  QPushButton* FButton;  // owned by its parent widget or deleted by the window
};

}  // namespace

std::unique_ptr<TNativeControl> MakeNativeControl(TWindowKind kind, TQtWindow& window, QWidget* parent) {
  switch (kind) {
    case TWindowKind::PushButton: return std::make_unique<TNativePushButton>(window, parent);
    default: throw Exception("This kind of native control is not available on this platform");
  }
}

}  // namespace platform
