// The drag cursors' overlays: "BLATT_1" (one sheet), "BLATT_1_P" (one sheet with a
// plus sign), "BLATT_2" (two stacked sheets) and "BLATT_2_P" (two sheets with a plus
// sign). Each is 20 x 21 pixels, 8 bits, on fuchsia, the see-through key, which is also
// the bottom-left pixel. The cursors put the overlay into the bottom-right corner of
// the arrow, so its top-left pixel, the corner of the sheet's outline, is always drawn.
#include "tools/artwork/Artwork.h"
#include "tools/artwork/Drawing.h"

namespace {

constexpr int kWidth = 20;
constexpr int kHeight = 21;
constexpr TColor kKey = clFuchsia;

// A sheet of paper, 12 x 15, with a folded top-right corner and four lines of text.
void Sheet(TCanvas* canvas, int x, int y) {
  DrawPattern(canvas, x, y,
              {"XXXXXXXX",
               "X......XX",
               "X......X.X",
               "X......X..X",
               "X......XXXXX",
               "X..........X",
               "X.gggggg...X",
               "X..........X",
               "X.ggggggg..X",
               "X..........X",
               "X.gggggg...X",
               "X..........X",
               "X.ggggg....X",
               "X..........X",
               "XXXXXXXXXXXX"},
              {{'X', clBlack}, {'.', clWhite}, {'g', clGray}});
}

// A black plus sign with a white outline, 9 x 9, in the bottom-right corner.
void Plus(TCanvas* canvas) {
  DrawPattern(canvas, kWidth - 9, kHeight - 9,
              {"   ...",
               "   .X.",
               "   .X.",
               "....X....",
               ".XXXXXXX.",
               "....X....",
               "   .X.",
               "   .X.",
               "   ..."},
              {{'X', clBlack}, {'.', clWhite}});
}

std::unique_ptr<TBitmap> Overlay(int sheets, bool plus) {
  auto bitmap = std::make_unique<TBitmap>(kWidth, kHeight, pf8bit);
  Fill(bitmap->Canvas(), Rect(0, 0, kWidth, kHeight), kKey);
  for (int k = 0; k < sheets; ++k) Sheet(bitmap->Canvas(), 4 * k, 4 * k);  // the front sheet last
  if (plus) Plus(bitmap->Canvas());
  return bitmap;
}

}  // namespace

void AddCursorArtwork(std::vector<TArtwork>& list) {
  list.push_back({"BLATT_1.bmp", [] { return Overlay(1, false); }});
  list.push_back({"BLATT_1_P.bmp", [] { return Overlay(1, true); }});
  list.push_back({"BLATT_2.bmp", [] { return Overlay(2, false); }});
  list.push_back({"BLATT_2_P.bmp", [] { return Overlay(2, true); }});
}
