#include "host/widgets/TrackBar.h"

#include <algorithm>

#include "host/platform/Window.h"

TTrackBar::TTrackBar(TComponent* AOwner) : TWinControl(AOwner) {
  // The native control moves its thumb itself; the toolkit hears of it by notification.
  FControlStyle = csCaptureMouse | csDoubleClicks;
  FWidth = 150;
  FHeight = 45;
  SetTabStop(true);
}

BEGIN_MESSAGE_MAP(TTrackBar, TWinControl)
  MESSAGE_HANDLER(CN_HSCROLL, TMessage, CNScroll)
  MESSAGE_HANDLER(CN_VSCROLL, TMessage, CNScroll)
  MESSAGE_HANDLER(WM_GETDLGCODE, TMessageView, WMGetDlgCode)
END_MESSAGE_MAP

void TTrackBar::SetRange(int min, int max) {
  // A Max below Min moves Min down with it, a Min above Max moves Max up: the range is
  // never refused, whatever order a description or the code sets the two in.
  FMin = min;
  FMax = std::max(min, max);
  const int position = std::clamp(FPosition, FMin, FMax);
  UpdateNative();
  if (position != FPosition) {
    FPosition = position;
    UpdateNative();
    Changed();
  }
}

void TTrackBar::SetMin(int value) {
  if (value != FMin) SetRange(value, std::max(value, FMax));
}

void TTrackBar::SetMax(int value) {
  if (value != FMax) SetRange(std::min(value, FMin), value);
}

void TTrackBar::SetPosition(int value) {
  value = std::clamp(value, FMin, FMax);
  if (value == FPosition) return;
  FPosition = value;
  UpdateNative();
  Changed();
}

template <class T>
void TTrackBar::Change(T& field, T value) {
  if (field == value) return;
  field = value;
  UpdateNative();
}

void TTrackBar::SetFrequency(int value) { Change(FFrequency, std::max(1, value)); }
void TTrackBar::SetLineSize(int value) { Change(FLineSize, std::max(1, value)); }
void TTrackBar::SetPageSize(int value) { Change(FPageSize, std::max(1, value)); }
void TTrackBar::SetThumbLength(int value) { Change(FThumbLength, std::max(1, value)); }

void TTrackBar::SetOrientation(TTrackBarOrientation value) {
  if (value == FOrientation) return;
  // A turned bar keeps its place and swaps its sides, as the toolkit does at run time.
  if ((ComponentState() & csLoading) == 0) SetBounds(Left(), Top(), Height(), Width());
  Change(FOrientation, value);
}

void TTrackBar::SetTickMarks(TTickMark value) { Change(FTickMarks, value); }
void TTrackBar::SetTickStyle(TTickStyle value) { Change(FTickStyle, value); }
void TTrackBar::SetSliderVisible(bool value) { Change(FSliderVisible, value); }

void TTrackBar::Changed() {
  if (OnChange) OnChange(this);
}

void TTrackBar::CreateWindowHandle(const TCreateParams&) {
  CreatePlatformWindow(platform::TWindowKind::TrackBar);
  UpdateNative();
}

void TTrackBar::CNScroll(TMessage&) {
  if (!HandleAllocated()) return;
  const int position = std::clamp(PlatformWindow()->Value(platform::TNativeValue::Position), FMin, FMax);
  if (position == FPosition) return;
  FPosition = position;
  Changed();
}

// The arrow keys move the thumb instead of the focus.
void TTrackBar::WMGetDlgCode(TMessageView& Message) { Message.Result = DLGC_WANTARROWS; }

void TTrackBar::UpdateNative() {
  if (!HandleAllocated()) return;
  using platform::TNativeValue;
  platform::TWindow* window = PlatformWindow();
  const bool ticks = FTickStyle == tsAuto;
  const std::pair<TNativeValue, int> values[] = {
      {TNativeValue::Vertical, FOrientation == trVertical},
      {TNativeValue::Min, FMin},
      {TNativeValue::Max, FMax},
      {TNativeValue::Position, FPosition},
      {TNativeValue::Frequency, ticks ? FFrequency : 0},
      {TNativeValue::TickMarks, FTickMarks},
      {TNativeValue::LineSize, FLineSize},
      {TNativeValue::PageSize, FPageSize},
      {TNativeValue::ThumbLength, FSliderVisible ? FThumbLength : 0},
  };
  for (const auto& [which, value] : values) window->SetValue(which, value);
}
