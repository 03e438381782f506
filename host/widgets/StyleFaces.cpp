/*
 * Translates each widget's state into platform::kFace* flags and passes the face to
 * PaintStyleFace, which draws it on the canvas. Nothing is kept between calls, so a caller passes
 * the full state at each paint.
 */
#include "host/widgets/StyleFaces.h"

#include "host/widgets/WidgetStylePrivate.h"

void DrawTabFace(TCanvas* Canvas, const TRect& Rect, TTabFaceState State) {
  unsigned face = 0;
  // The disabled bit is inverted, as the platform flag means enabled: a State of 0 gives
  // kFaceEnabled alone, tfDisabled | tfSelected gives kFaceSelected alone.
  if (!(State & tfDisabled)) face |= platform::kFaceEnabled;
  if (State & tfSelected) face |= platform::kFaceSelected;
  if (State & tfHot) face |= platform::kFaceHot;
  if (State & tfFocused) face |= platform::kFaceFocused;
  PaintStyleFace(Canvas, platform::TStyleFace::TabShape, Rect, face);
}

void DrawTabPaneFace(TCanvas* Canvas, const TRect& Rect) {
  PaintStyleFace(Canvas, platform::TStyleFace::TabPane, Rect, platform::kFaceEnabled);
}

void DrawProgressFace(TCanvas* Canvas, const TRect& Rect, int Min, int Max, int Position, bool Vertical,
                      bool Enabled) {
  PaintStyleFace(Canvas, platform::TStyleFace::ProgressBar, Rect, Enabled ? platform::kFaceEnabled : 0u,
                 platform::TFaceRange{Min, Max, Position, Vertical});
}

void DrawRadioFace(TCanvas* Canvas, const TRect& Rect, bool Checked, bool Enabled, bool Focused) {
  unsigned face = 0;
  if (Enabled) face |= platform::kFaceEnabled;
  if (Checked) face |= platform::kFaceOn;
  if (Focused) face |= platform::kFaceFocused;
  PaintStyleFace(Canvas, platform::TStyleFace::RadioIndicator, Rect, face);
}
