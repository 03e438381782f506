// The cursor that the X server shows now, read through the XFixes extension. Kept apart
// from the toolkit's headers, whose names (Screen, KeyPress) Xlib takes as macros and types.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct TServerCursorImage {
  int Width = 0, Height = 0;
  int HotX = 0, HotY = 0;
  std::vector<std::uint32_t> Pixels;  // 0xAARRGGBB, rows top first
};

// Connects to the display of DISPLAY; false without one or without XFixes.
bool OpenServerDisplay();
void CloseServerDisplay();
// After a round trip to the server: its cursor image, if any.
std::optional<TServerCursorImage> ServerCursor();
