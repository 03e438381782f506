// Synthetic input for tests: the binding hands a window the very events the window
// system would deliver, so that they take the same translation path as real input.
#pragma once

#include "host/platform/Window.h"

namespace platform {

// A pointer event at a screen point over the window `top` (a top-level window, or null
// when no window is there). The window that a press went to keeps the pointer until
// every button is up again.
void SendSyntheticMouse(TWindow* top, const TPoint& screen, TMouseAction action, TMouseButton button,
                        unsigned modifiers);
// The pointer leaves the top-level window, to the screen point `to` when one is given.
void SendSyntheticLeave(TWindow* top, std::optional<TPoint> to = std::nullopt);
// A key stroke to `target` with the text it types.
void SendSyntheticKey(TWindow* target, Word virtualKey, unsigned modifiers, const std::u32string& text,
                      bool release);
// A key that types the character `ch` (the key of its upper-case letter).
void SendSyntheticChar(TWindow* target, char32_t ch, unsigned modifiers, bool release);

}  // namespace platform
