// The native controls: one small class per kind that owns its Qt widget, keeps its
// text and state values, and reports the widget's signals as the toolkit's notification
// codes. A kind is added here and in TWindowKind.
#include <QLabel>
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

// Static text: a label whose text shows as it is (no markup), with the toolkit's
// alignment and frame.
class TNativeStaticText : public TNativeControl {
 public:
  explicit TNativeStaticText(QWidget* parent) : FLabel(new QLabel(parent)) {
    FLabel->setTextFormat(Qt::PlainText);
    FLabel->setFocusPolicy(Qt::NoFocus);
    Apply();
  }
  QWidget* Widget() const override { return FLabel; }
  void SetText(const String& text) override { FLabel->setText(ToQString(text)); }
  String Text() const override { return FromQString(FLabel->text()); }
  void SetValue(TNativeValue which, int value) override {
    if (which == TNativeValue::Alignment) FAlignment = value;
    if (which == TNativeValue::Frame) FFrame = value;
    Apply();
  }
  int Value(TNativeValue which) const override {
    return which == TNativeValue::Alignment ? FAlignment : which == TNativeValue::Frame ? FFrame : 0;
  }

 private:
  void Apply() {
    const Qt::Alignment horizontal = FAlignment == 1 ? Qt::AlignRight : FAlignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    FLabel->setAlignment(horizontal | Qt::AlignVCenter);
    FLabel->setFrameStyle(FFrame == 2 ? QFrame::Panel | QFrame::Sunken : FFrame == 1 ? QFrame::Box | QFrame::Plain
                                                                                     : QFrame::NoFrame);
  }
  QLabel* FLabel;  // owned by its parent widget or deleted by the window
  int FAlignment = 0;
  int FFrame = 0;
};

}  // namespace

std::unique_ptr<TNativeControl> MakeNativeControl(TWindowKind kind, TQtWindow& window, QWidget* parent) {
  switch (kind) {
    case TWindowKind::PushButton: return std::make_unique<TNativePushButton>(window, parent);
    case TWindowKind::StaticText: return std::make_unique<TNativeStaticText>(parent);
    case TWindowKind::TreeView:
    case TWindowKind::ListView: return MakeItemView(kind, window, parent);
    default: throw Exception("This kind of native control is not available on this platform");
  }
}

}  // namespace platform
