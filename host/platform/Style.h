// Faces of standard controls drawn by the platform's style (tool buttons, grips, tabs,
// progress bars, radio marks), so
// that they take the platform's look while painting into the toolkit's pixels.
#pragma once

#include "host/platform/Window.h"

namespace platform {

enum class TStyleFace : Byte {
  ToolButtonPanel,  // the panel behind a tool button
  ToolBarHandle,    // the grip of a movable bar
  SizeGrip,         // the bottom-right resizing grip
  TabShape,         // one tab of a tab row along the top
  TabPane,          // the frame of a tab control's page
  ProgressBar,      // groove and bar of a progress bar (see TFaceRange)
  RadioIndicator,   // the round mark of a radio button (kFaceOn: checked)
};

enum TFaceState : unsigned {
  kFaceEnabled = 1,
  kFaceSunken = 2,
  kFaceOn = 4,
  kFaceHot = 8,
  kFaceAutoRaise = 16,
  kFaceRaised = 32,
  kFaceHorizontal = 64,
  kFaceSelected = 128,
  kFaceFocused = 256,
};

// The range of a progress bar face; a vertical bar fills from the bottom.
struct TFaceRange {
  int Min = 0;
  int Max = 100;
  int Position = 0;
  bool Vertical = false;
};

// Draws `face` in `r` (relative to `origin` on the target) inside `clip`.
void DrawStyleFace(const TPixels& target, const TRect& clip, TPoint origin, TStyleFace face, const TRect& r,
                   unsigned state, const TFaceRange& range = {});

}  // namespace platform
