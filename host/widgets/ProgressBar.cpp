/*
 * Keeps a position within a range, repaints when a setter changes a value, and leaves the drawing
 * of the bar to DrawProgressFace.
 */
#include "host/widgets/ProgressBar.h"

#include <algorithm>
#include <cstdint>

#include "host/widgets/StyleFaces.h"

TProgressBar::TProgressBar(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle &= ~csSetCaption;
  FColor = clBtnFace;
  FParentColor = false;
  SetBounds(Left(), Top(), 150, 16);
}

// A range given the wrong way round is taken as its bounds in order; the position is
// brought into it.
void TProgressBar::SetRange(int min, int max) {
  if (min > max) std::swap(min, max);
  if (min == FMin && max == FMax) return;
  FMin = min;
  FMax = max;
  FPosition = std::clamp(FPosition, FMin, FMax);
  Invalidate();
}

// A bound moved past the other takes it along: from 0 .. 100, SetMin(120) gives 120 .. 120, and
// SetMax does the same downwards.
void TProgressBar::SetMin(int value) { SetRange(value, std::max(value, FMax)); }
void TProgressBar::SetMax(int value) { SetRange(std::min(FMin, value), value); }

void TProgressBar::SetPosition(int value) {
  value = std::clamp(value, FMin, FMax);
  if (value == FPosition) return;
  FPosition = value;
  Invalidate();
}

void TProgressBar::StepBy(int Delta) {
  std::int64_t next = std::int64_t(FPosition) + Delta;
  // Max is still a valid position, so the cycle has Max - Min + 1 places: in 0 .. 100, 95 plus 10
  // gives (105 - 100 - 1) % 101 = 4. The 64-bit sum cannot overflow. Going below Min stops there
  // without wrapping.
  if (next > FMax) next = FMin + (next - FMax - 1) % (std::int64_t(FMax) - FMin + 1);
  SetPosition(int(std::max<std::int64_t>(next, FMin)));
}

void TProgressBar::StepIt() { StepBy(FStep); }

void TProgressBar::SetOrientation(TProgressBarOrientation value) {
  if (value == FOrientation) return;
  FOrientation = value;
  Invalidate();
}

void TProgressBar::SetSmooth(bool value) {
  if (value == FSmooth) return;
  FSmooth = value;
  Invalidate();
}

void TProgressBar::Paint() {
  TCanvas* canvas = Canvas();
  canvas->Brush()->SetColor(Color());
  canvas->Brush()->SetStyle(bsSolid);
  canvas->FillRect(ClientRect());
  DrawProgressFace(canvas, ClientRect(), FMin, FMax, FPosition, FOrientation == pbVertical, Enabled());
}
