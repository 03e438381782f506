// What the colour combo box and the colour list box share: their table of seventeen
// colours ("Andere" with one freely chosen colour, then the sixteen standard colours
// under their German names), the rule that places a colour in it, and the drawing of
// one entry (a swatch and, optionally, the name).
#pragma once

#include <array>

#include "host/graphics/Canvas.h"
#include "host/graphics/Colors.h"

class TColorTable {
 public:
  static constexpr int Count = 17;
  static constexpr int Other = 0;  // the entry "Andere"

  TColorTable();

  // The colour of an entry; clNone for an index outside the table (nothing selected).
  TColor Color(int Index) const;
  static const char* Name(int Index);

  // The entry that shows `Value`: the first of the sixteen standard colours equal to it,
  // else "Andere", which then holds it. A system colour is never a standard colour.
  int Place(TColor Value);

 private:
  std::array<TColor, Count> FColors;
};

struct TColorItemLook {
  TColor Swatch = clBlack;
  TColor Background = clWindow;  // the control's Color
  bool Highlighted = false;      // selected or focused
  bool ShowText = true;
  bool RoundEck = false;
};

// Draws one entry in `Rect`: the row in the background (or highlight) colour, inside a
// 2-pixel margin a black-framed swatch twice as wide as the inner row is high (the
// whole row without the text), rounded by a quarter of that height with RoundEck, and
// the name 3 pixels right of the swatch, vertically centred, in the canvas font.
void DrawColorItem(TCanvas* Canvas, TRect Rect, const String& Text, const TColorItemLook& Look);
