// Faces of standard controls drawn by the platform's style (tool buttons, grips), so
// that they take the platform's look while painting into the toolkit's pixels.
#pragma once

#include "host/platform/Window.h"

namespace platform {

enum class TStyleFace : Byte {
  ToolButtonPanel,  // the panel behind a tool button
  ToolBarHandle,    // the grip of a movable bar
  SizeGrip,         // the bottom-right resizing grip
};

enum TFaceState : unsigned {
  kFaceEnabled = 1,
  kFaceSunken = 2,
  kFaceOn = 4,
  kFaceHot = 8,
  kFaceAutoRaise = 16,
  kFaceRaised = 32,
  kFaceHorizontal = 64,
};

// Draws `face` in `r` (relative to `origin` on the target) inside `clip`.
void DrawStyleFace(const TPixels& target, const TRect& clip, TPoint origin, TStyleFace face, const TRect& r,
                   unsigned state);

}  // namespace platform
