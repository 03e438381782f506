// The native controls: one small class per kind that owns its Qt widget, keeps its
// text and state values, and reports the widget's signals as the toolkit's notification
// codes. A kind is added here and in TWindowKind.
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include "host/controls/Messages.h"
#include "host/platform/qt/QtNativeKinds.h"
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

// A slider whose handle is as thick as the track bar's thumb length asks.
class TThumbStyle : public QProxyStyle {
 public:
  int ThumbLength = 20;
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_SliderThickness) return ThumbLength;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

class TNativeTrackBar : public TNativeControl {
 public:
  TNativeTrackBar(TQtWindow& window, QWidget* parent) : FSlider(new QSlider(Qt::Horizontal, parent)) {
    FSlider->setFocusPolicy(Qt::StrongFocus);
    FStyle = new TThumbStyle;
    FStyle->setParent(FSlider);  // goes with the slider
    FSlider->setStyle(FStyle);
    // Every move by the user is a scroll notification with the new position.
    QObject::connect(FSlider, &QSlider::valueChanged, FSlider, [this, &window](int position) {
      const UINT msg = FSlider->orientation() == Qt::Vertical ? CN_VSCROLL : CN_HSCROLL;
      window.Client()->WindowMessage(msg, MAKEWPARAM(TB_THUMBPOSITION, position), 0);
    });
  }
  QWidget* Widget() const override { return FSlider; }
  void SetText(const String&) override {}
  String Text() const override { return String(); }
  void SetValue(TNativeValue which, int value) override {
    const QSignalBlocker quiet(FSlider);  // a value set by the toolkit is no user move
    switch (which) {
      case TNativeValue::Min: FSlider->setMinimum(value); break;
      case TNativeValue::Max: FSlider->setMaximum(value); break;
      case TNativeValue::Position: FSlider->setValue(value); break;
      case TNativeValue::Frequency: FFrequency = value; break;
      case TNativeValue::TickMarks: FTickMarks = value; break;
      case TNativeValue::LineSize: FSlider->setSingleStep(value); break;
      case TNativeValue::PageSize: FSlider->setPageStep(value); break;
      case TNativeValue::ThumbLength:
        FStyle->ThumbLength = value;
        FSlider->updateGeometry();
        break;
      case TNativeValue::Vertical:
        // The toolkit's vertical track bar has Min at the top, and Down moves toward Max.
        FSlider->setOrientation(value != 0 ? Qt::Vertical : Qt::Horizontal);
        FSlider->setInvertedAppearance(value != 0);
        FSlider->setInvertedControls(value != 0);
        break;
      default: return;
    }
    FSlider->setTickInterval(FFrequency);
    static constexpr QSlider::TickPosition kTicks[] = {QSlider::TicksBelow, QSlider::TicksAbove,
                                                       QSlider::TicksBothSides};
    FSlider->setTickPosition(FFrequency > 0 && FTickMarks >= 0 && FTickMarks <= 2 ? kTicks[FTickMarks]
                                                                                    : QSlider::NoTicks);
    FSlider->update();
  }
  int Value(TNativeValue which) const override {
    switch (which) {
      case TNativeValue::Min: return FSlider->minimum();
      case TNativeValue::Max: return FSlider->maximum();
      case TNativeValue::Position: return FSlider->value();
      case TNativeValue::Frequency: return FFrequency;
      case TNativeValue::TickMarks: return FTickMarks;
      case TNativeValue::ThumbLength: return FStyle->ThumbLength;
      case TNativeValue::LineSize: return FSlider->singleStep();
      case TNativeValue::PageSize: return FSlider->pageStep();
      case TNativeValue::Vertical: return int(FSlider->orientation() == Qt::Vertical);
      default: return 0;
    }
  }

 private:
  QSlider* FSlider;  // owned by its parent widget or deleted by the window
  TThumbStyle* FStyle;
  int FFrequency = 1;
  int FTickMarks = 0;
};

}  // namespace

std::unique_ptr<TNativeControl> MakeNativeControl(TWindowKind kind, TQtWindow& window, QWidget* parent) {
  switch (kind) {
    case TWindowKind::PushButton: return std::make_unique<TNativePushButton>(window, parent);
    case TWindowKind::StaticText: return std::make_unique<TNativeStaticText>(parent);
    case TWindowKind::TreeView:
    case TWindowKind::ListView: return MakeItemView(kind, window, parent);
    case TWindowKind::Edit: return MakeNativeEdit(window, parent);
    case TWindowKind::CheckBox: return MakeNativeCheckBox(window, parent);
    case TWindowKind::RadioButton: return MakeNativeRadioButton(window, parent);
    case TWindowKind::UpDown: return MakeNativeUpDown(window, parent);
    case TWindowKind::ComboBox: return MakeNativeComboBox(window, parent);
    case TWindowKind::ListBox: return MakeNativeListBox(window, parent);
    case TWindowKind::TrackBar: return std::make_unique<TNativeTrackBar>(window, parent);
    default: throw Exception("This kind of native control is not available on this platform");
  }
}

}  // namespace platform
