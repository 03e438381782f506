// Faces of standard widgets drawn in the window system's style onto a control's canvas:
// tabs and the pane under them, progress bars, radio marks. The widgets keep their layout, text and
// state themselves; only the face comes from the style.
#pragma once

#include "host/graphics/Canvas.h"

// What a tab looks like.
enum : unsigned { tfSelected = 1u << 0, tfHot = 1u << 1, tfDisabled = 1u << 2, tfFocused = 1u << 3 };
using TTabFaceState = unsigned;  // a set of tf* bits

// The face of one tab on top of a pane, without its caption.
void DrawTabFace(TCanvas* Canvas, const TRect& Rect, TTabFaceState State);
// The frame of the pane that shows the selected tab's page.
void DrawTabPaneFace(TCanvas* Canvas, const TRect& Rect);
// A progress bar's groove and its filled part for Position in Min .. Max.
void DrawProgressFace(TCanvas* Canvas, const TRect& Rect, int Min, int Max, int Position, bool Vertical,
                      bool Enabled);
// The round mark of a radio button, checked or not.
void DrawRadioFace(TCanvas* Canvas, const TRect& Rect, bool Checked, bool Enabled, bool Focused);
