// The native edit line, check box, radio button and up-down buttons.
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "host/controls/Messages.h"
#include "host/platform/qt/QtNativeKinds.h"
#include "host/platform/qt/QtPlatform.h"

namespace platform {

// Wraps Qt input widgets as TNativeControl objects: the toolkit pushes state in through SetText
// and SetValue and reads it back through Text and Value. In the other direction, lambdas connected
// to Qt signals call Notify on the window, which they hold by reference, so it must outlive the
// widgets. The two free functions convert between UTF-16 indexes and code point counts, and the
// edit runs its selection positions through them in both directions. CodePointsBefore skips low
// surrogates, so a surrogate pair counts once, at its first half.
int CodePointsBefore(const QString& text, int utf16Index) {
  int count = 0;
  for (int i = 0; i < utf16Index && i < text.size(); ++i)
    if (!text.at(i).isLowSurrogate()) ++count;
  return count;
}

// Counts a pair at its low half, so the result never falls inside a well-formed pair. For "a", a
// pair and "b" (four units), two code points give index 3. A count past the end gives the text's
// size, and zero or less gives 0.
int Utf16IndexOf(const QString& text, int codePoints) {
  int i = 0;
  for (int seen = 0; i < text.size() && seen < codePoints; ++i)
    if (!text.at(i).isHighSurrogate()) ++seen;
  return i;
}

namespace {

class TNativeEdit : public TNativeControl {
 public:
  TNativeEdit(TQtWindow& window, QWidget* parent) : FEdit(new QLineEdit(parent)) {
    FEdit->setFocusPolicy(Qt::StrongFocus);
    FEdit->setContextMenuPolicy(Qt::NoContextMenu);  // the clipboard goes through the toolkit
    // QLineEdit starts with a limit of 32767 characters, so the wider limit has to be set
    // explicitly.
    FEdit->setMaxLength(kUnlimited);
    // textChanged also fires when SetText changes the text, so EN_CHANGE is sent for program
    // changes as well as typing.
    QObject::connect(FEdit, &QLineEdit::textChanged, FEdit, [&window] { window.Notify(EN_CHANGE); });
  }
  QWidget* Widget() const override { return FEdit; }
  void SetText(const String& text) override { FEdit->setText(ToQString(text)); }
  String Text() const override { return FromQString(FEdit->text()); }
  void SetValue(TNativeValue which, int value) override {
    const QString text = FEdit->text();
    switch (which) {
      case TNativeValue::Alignment: {
        const Qt::Alignment h = value == 1 ? Qt::AlignRight : value == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
        FEdit->setAlignment(h | Qt::AlignVCenter);
        break;
      }
      case TNativeValue::MaxLength: FEdit->setMaxLength(value > 0 ? value : kUnlimited); break;
      case TNativeValue::ReadOnly: FEdit->setReadOnly(value != 0); break;
      case TNativeValue::PasswordChar: FEdit->setEchoMode(value != 0 ? QLineEdit::Password : QLineEdit::Normal); break;
      // Moving the cursor drops any selection, so SelStart has to be set before SelLength.
      case TNativeValue::SelStart: FEdit->setCursorPosition(Utf16IndexOf(text, value)); break;
      case TNativeValue::SelLength: {
        // With a selection the cursor may stand at either end, so the start comes from the
        // selection itself.
        const int start = FEdit->hasSelectedText() ? FEdit->selectionStart() : FEdit->cursorPosition();
        // The length is added in code points and then turned back into a UTF-16 index. In "a", a
        // pair and "b", start 1 and length 1 give end 3, so two units are selected. A zero or
        // negative length leaves just the cursor at the start.
        const int end = Utf16IndexOf(text, CodePointsBefore(text, start) + value);
        if (end > start) FEdit->setSelection(start, end - start);
        else FEdit->setCursorPosition(start);
        break;
      }
      default: break;
    }
  }
  int Value(TNativeValue which) const override {
    const QString text = FEdit->text();
    switch (which) {
      case TNativeValue::SelStart:
        return CodePointsBefore(text, FEdit->hasSelectedText() ? FEdit->selectionStart() : FEdit->cursorPosition());
      case TNativeValue::SelLength: {
        if (!FEdit->hasSelectedText()) return 0;
        const int start = FEdit->selectionStart();
        // The selected size is in UTF-16 units, so both ends are converted and subtracted: a lone
        // surrogate pair has size 2 and yields 1.
        return CodePointsBefore(text, start + int(FEdit->selectedText().size())) - CodePointsBefore(text, start);
      }
      // The inverse of SetValue: the internal limit is reported as 0, the value that means no
      // limit.
      case TNativeValue::MaxLength: return FEdit->maxLength() == kUnlimited ? 0 : FEdit->maxLength();
      case TNativeValue::ReadOnly: return FEdit->isReadOnly() ? 1 : 0;
      default: return 0;
    }
  }

 private:
  static constexpr int kUnlimited = 0x7FFFFFFE;
  QLineEdit* FEdit;
};

// Check box and radio button: the toolkit keeps the state, the button shows it.
template <class TQtButton>
class TNativeCheckable : public TNativeControl {
 public:
  TNativeCheckable(TQtWindow& window, QWidget* parent) : FButton(new TQtButton(parent)) {
    FButton->setFocusPolicy(Qt::StrongFocus);
    // Radio buttons under one parent are exclusive by default in Qt, which would change siblings
    // behind the toolkit's back.
    FButton->setAutoExclusive(false);  // the toolkit clears the siblings of a radio button
    // clicked comes from user action, not from setChecked or setCheckState, so SetValue does not
    // echo a BN_CLICKED.
    QObject::connect(FButton, &QAbstractButton::clicked, FButton, [&window] { window.Notify(BN_CLICKED); });
  }
  QWidget* Widget() const override { return FButton; }
  void SetText(const String& text) override { FButton->setText(ToQString(text)); }
  String Text() const override { return FromQString(FButton->text()); }
  void SetValue(TNativeValue which, int value) override {
    if (which != TNativeValue::Checked) return;
    // Chosen at compile time because QRadioButton has no tristate or checkState members.
    if constexpr (std::is_same_v<TQtButton, QCheckBox>) {
      // The third state is enabled by the first value of 2 and stays enabled when 0 or 1 follows.
      FButton->setTristate(value == 2 || FButton->isTristate());
      FButton->setCheckState(value == 2 ? Qt::PartiallyChecked : value == 1 ? Qt::Checked : Qt::Unchecked);
    } else {
      FButton->setChecked(value != 0);
    }
  }
  int Value(TNativeValue which) const override {
    if (which != TNativeValue::Checked) return 0;
    if constexpr (std::is_same_v<TQtButton, QCheckBox>) {
      // A partially checked box also answers true to isChecked, so the partial state must be
      // tested first.
      return FButton->checkState() == Qt::PartiallyChecked ? 2 : FButton->isChecked() ? 1 : 0;
    } else {
      return FButton->isChecked() ? 1 : 0;
    }
  }

 private:
  TQtButton* FButton;
};

// Two arrow buttons that repeat while held; each step is a notification.
class TNativeUpDown : public TNativeControl {
 public:
  TNativeUpDown(TQtWindow& window, QWidget* parent) : FFrame(new QWidget(parent)) {
    // The up arrow notifies with code 1 and the down arrow with code 2, in either orientation. No
    // position is kept here, so Value has nothing to report but 0.
    FUp = MakeArrow(window, Qt::UpArrow, 1);
    FDown = MakeArrow(window, Qt::DownArrow, 2);
    Arrange(true);
  }
  QWidget* Widget() const override { return FFrame; }
  void SetText(const String&) override {}
  String Text() const override { return {}; }
  void SetValue(TNativeValue which, int value) override {
    if (which == TNativeValue::Orientation) Arrange(value != 0);
  }
  int Value(TNativeValue) const override { return 0; }

 private:
  QToolButton* MakeArrow(TQtWindow& window, Qt::ArrowType arrow, Word code) {
    auto* button = new QToolButton(FFrame);
    button->setArrowType(arrow);
    // While the button is held, clicked is emitted repeatedly, so one long press sends many
    // notifications.
    button->setAutoRepeat(true);
    // Pressing an arrow leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QObject::connect(button, &QToolButton::clicked, button, [&window, code] { window.Notify(code); });
    return button;
  }
  void Arrange(bool vertical) {
    // A widget accepts a new layout only once the old one is gone. Deleting a layout does not
    // delete the buttons, which are children of the frame; on the first call there is none and the
    // delete does nothing.
    delete FFrame->layout();
    QBoxLayout* layout = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(FFrame))
                                  : static_cast<QBoxLayout*>(new QHBoxLayout(FFrame));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Lying flat, the up button becomes the right arrow and is added last, so code 1 comes from
    // the right-hand side.
    FUp->setArrowType(vertical ? Qt::UpArrow : Qt::RightArrow);
    FDown->setArrowType(vertical ? Qt::DownArrow : Qt::LeftArrow);
    if (vertical) {
      layout->addWidget(FUp);
      layout->addWidget(FDown);
    } else {
      layout->addWidget(FDown);
      layout->addWidget(FUp);
    }
  }
  QWidget* FFrame;
  QToolButton* FUp = nullptr;
  QToolButton* FDown = nullptr;
};

}  // namespace

std::unique_ptr<TNativeControl> MakeNativeEdit(TQtWindow& window, QWidget* parent) {
  return std::make_unique<TNativeEdit>(window, parent);
}
std::unique_ptr<TNativeControl> MakeNativeCheckBox(TQtWindow& window, QWidget* parent) {
  return std::make_unique<TNativeCheckable<QCheckBox>>(window, parent);
}
std::unique_ptr<TNativeControl> MakeNativeRadioButton(TQtWindow& window, QWidget* parent) {
  return std::make_unique<TNativeCheckable<QRadioButton>>(window, parent);
}
std::unique_ptr<TNativeControl> MakeNativeUpDown(TQtWindow& window, QWidget* parent) {
  return std::make_unique<TNativeUpDown>(window, parent);
}

}  // namespace platform
