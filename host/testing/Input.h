// Synthetic pointer and keyboard input for tests. Each call places the host's pointer
// and hands the host window under it (or the focused window) the same events the window
// system would deliver, so they take the same translation path as real input.
// Coordinates are client coordinates of the named control.
#pragma once

#include "host/controls/Controls.h"

namespace Input {

// Moves the pointer to (X, Y) of `Control`.
void MoveTo(TControl* Control, int X, int Y);
// Moves the pointer to a screen point.
void MoveToScreen(const TPoint& Pos);
// The pointer leaves the window of `Form` altogether; with `To`, to that screen point.
void LeaveWindow(TCustomForm* Form);
void LeaveWindow(TCustomForm* Form, const TPoint& To);

// Presses or releases a button where the pointer is, after moving it to (X, Y); a
// release where the pointer already is comes without a move.
void Press(TControl* Control, int X, int Y, TMouseButton Button = mbLeft, TShiftState Shift = 0);
void Release(TControl* Control, int X, int Y, TMouseButton Button = mbLeft, TShiftState Shift = 0);
// Move, press and release at one point.
void Click(TControl* Control, int X, int Y, TMouseButton Button = mbLeft, TShiftState Shift = 0);
// Two clicks in a row, the second one a double click.
void DoubleClick(TControl* Control, int X, int Y, TShiftState Shift = 0);

// Key strokes to the focused window of the active form. `Shift` holds the modifier keys
// (ssShift, ssCtrl, ssAlt) during the stroke.
void KeyDown(Word Key, TShiftState Shift = 0);
void KeyUp(Word Key, TShiftState Shift = 0);
void PressKey(Word Key, TShiftState Shift = 0);
// Types UTF-8 text, one key stroke per character.
void TypeText(const String& Text, TShiftState Shift = 0);

// Delivers queued messages, posted messages, timers and deferred paints.
void ProcessPendingEvents();

}  // namespace Input
