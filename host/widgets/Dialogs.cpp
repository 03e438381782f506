// The colour dialog on Qt's QColorDialog, run modally.
#include "host/widgets/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QTimer>
#include <cstdio>
#include <deque>

#include "host/graphics/HostApplication.h"
#include "host/widgets/DialogTesting.h"

namespace {

struct TDialogAnswers {
  std::deque<std::optional<TColor>> Color;
  int ColorCount = 0;
  TColor ColorStart = clNone;
};

TDialogAnswers& Answers() {
  static TDialogAnswers answers;
  return answers;
}

QColor ToQColor(TColor color) {
  const auto c = std::uint32_t(ColorToRGB(color));
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

TColor FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

String CustomColorName(int index) { return String("Color") + char('A' + index); }

}  // namespace

namespace DialogTesting {

void AnswerColorDialog(std::optional<TColor> color) { Answers().Color.push_back(color); }
void ClearDialogAnswers() { Answers().Color.clear(); }
int ColorDialogCount() { return Answers().ColorCount; }
TColor LastColorDialogStart() { return Answers().ColorStart; }

}  // namespace DialogTesting

void TCommonDialog::DoShow() {
  if (OnShow) OnShow(this);
}

void TCommonDialog::DoClose() {
  if (OnClose) OnClose(this);
}

TColorDialog::TColorDialog(TComponent* AOwner)
    : TCommonDialog(AOwner), FCustomColors(std::make_unique<TStringList>()) {}

TColorDialog::~TColorDialog() = default;

bool TColorDialog::Execute() {
  EnsureQtApplication();
  QColorDialog dialog(QApplication::activeWindow());
  // Qt's own dialog everywhere, so that it looks and behaves the same on every desktop.
  dialog.setOption(QColorDialog::DontUseNativeDialog, true);
  dialog.setCurrentColor(ToQColor(FColor));
  for (int i = 0; i < 16; ++i) {
    const String value = FCustomColors->Values(CustomColorName(i));
    unsigned bgr = 0;
    if (!value.empty() && std::sscanf(value.c_str(), "%x", &bgr) == 1)
      QColorDialog::setCustomColor(i, ToQColor(TColor(bgr & 0xFFFFFF)));
  }
  TDialogAnswers& answers = Answers();
  ++answers.ColorCount;
  answers.ColorStart = ColorToRGB(FColor);
  if (!answers.Color.empty()) {
    const std::optional<TColor> answer = answers.Color.front();
    answers.Color.pop_front();
    QTimer::singleShot(0, &dialog, [&dialog, answer] {
      if (answer) {
        dialog.setCurrentColor(ToQColor(*answer));
        dialog.accept();
      } else {
        dialog.reject();
      }
    });
  }
  DoShow();
  const bool accepted = dialog.exec() == QDialog::Accepted;
  DoClose();
  if (!accepted) return false;
  FColor = FromQColor(dialog.selectedColor().isValid() ? dialog.selectedColor() : dialog.currentColor());
  FCustomColors->BeginUpdate();
  FCustomColors->Clear();
  for (int i = 0; i < 16; ++i) {
    const TColor c = FromQColor(QColorDialog::customColor(i));
    char text[16];
    std::snprintf(text, sizeof text, "%.6X", unsigned(c));
    FCustomColors->Add(CustomColorName(i) + "=" + text);
  }
  FCustomColors->EndUpdate();
  return true;
}
