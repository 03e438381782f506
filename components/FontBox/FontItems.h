// What the font combo box and the font list box share: an entry shows the family's
// name in that family's own face.
#pragma once

#include "host/graphics/Canvas.h"

// Fills `Rect` with the canvas brush and writes `FamilyName` in its own face at the
// canvas font's size, 4 pixels in from the left, on one line, vertically centred.
void DrawFontItem(TCanvas* Canvas, TRect Rect, const String& FamilyName);

// The font list box makes every item as high as its font's characters, whatever an
// OnMeasureItem handler said: the absolute value of the font's height in pixels.
int FontListItemHeight(int FontHeight);
