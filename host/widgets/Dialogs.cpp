// The colour dialog: the platform's, run modally.
#include "host/widgets/Dialogs.h"

#include <cstdio>
#include <deque>

#include "host/platform/Dialogs.h"
#include "host/widgets/DialogTesting.h"

namespace {

// Each queue entry serves one dialog; an entry of std::nullopt stands for a cancel.
struct TDialogAnswers {
  std::deque<std::optional<TColor>> Color;
  int ColorCount = 0;
  TColor ColorStart = clNone;
};

// One instance, built on first use and shared by the DialogTesting functions and Execute.
TDialogAnswers& Answers() {
  static TDialogAnswers answers;
  return answers;
}

// Swaps the byte order: a TColor keeps red in the low byte, the platform takes 0xRRGGBB. Pure red
// 0x0000FF becomes 0xFF0000. FromRgb is the inverse.
std::uint32_t ToRgb(TColor color) {
  const auto c = std::uint32_t(ColorToRGB(color));
  return (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}

TColor FromRgb(std::uint32_t c) { return RGB(Byte(c >> 16), Byte(c >> 8), Byte(c)); }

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
  platform::TColorDialogState state;
  state.Color = ToRgb(FColor);
  for (int i = 0; i < 16; ++i) {
    const String value = FCustomColors->Values(CustomColorName(i));
    unsigned bgr = 0;
    // A missing or unreadable line leaves its custom slot unset.
    if (!value.empty() && std::sscanf(value.c_str(), "%x", &bgr) == 1)
      state.Custom[std::size_t(i)] = ToRgb(TColor(bgr & 0xFFFFFF));
  }
  TDialogAnswers& answers = Answers();
  ++answers.ColorCount;
  answers.ColorStart = ColorToRGB(FColor);
  // Two levels: no value here means no scripted answer, while a value holding an empty
  // TColorAnswer means cancel.
  std::optional<platform::TColorAnswer> scripted;
  if (!answers.Color.empty()) {
    const std::optional<TColor> answer = answers.Color.front();
    answers.Color.pop_front();
    scripted = answer ? platform::TColorAnswer(ToRgb(*answer)) : platform::TColorAnswer();
  }
  DoShow();
  const bool accepted = platform::RunColorDialog(state, scripted);
  DoClose();
  // After a cancel FColor and the custom colours stay untouched, though OnShow and OnClose have
  // both run.
  if (!accepted) return false;
  FColor = FromRgb(state.Color);
  FCustomColors->BeginUpdate();
  FCustomColors->Clear();
  for (int i = 0; i < 16; ++i) {
    // Unset slots are written back as white, so a confirmed dialog leaves all sixteen lines.
    const TColor c = FromRgb(state.Custom[std::size_t(i)].value_or(0xFFFFFF));
    char text[16];
    std::snprintf(text, sizeof text, "%.6X", unsigned(c));
    FCustomColors->Add(CustomColorName(i) + "=" + text);
  }
  FCustomColors->EndUpdate();
  return true;
}
