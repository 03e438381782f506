// A font box entry: the family's name in its own face, 4 pixels in, centred.
#include <gtest/gtest.h>

#include "components/FontBox/FontItems.h"
#include "host/graphics/Bitmap.h"

namespace {

// Draws single font entries into a 200 x 20 bitmap and measures where their ink lies. DrawnEntry
// starts from a known font and a white brush, counts any pixel that is not white as ink, and keeps
// all pixels so that two faces can be compared.
struct TInk {
  int Left = -1, Top = -1, Bottom = -1;
  std::vector<TColor> Pixels;
};

TInk DrawnEntry(const String& Family) {
  TBitmap bitmap(200, 20, pf32bit);
  TCanvas* canvas = bitmap.Canvas();
  canvas->Font()->SetName("Liberation Sans");
  canvas->Font()->SetHeight(-14);
  canvas->Font()->SetColor(clBlack);
  canvas->Brush()->SetColor(clWhite);
  DrawFontItem(canvas, Rect(0, 0, 200, 20), Family);
  TInk ink;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 200; ++x) {
      const TColor c = canvas->Pixels(x, y);
      ink.Pixels.push_back(c);
      if (c == clWhite) continue;
      if (ink.Left < 0 || x < ink.Left) ink.Left = x;
      // Rows are scanned downwards, so the first inked row is the top and the last one seen is the
      // bottom. Left needs a minimum over all rows.
      if (ink.Top < 0) ink.Top = y;
      ink.Bottom = y;
    }
  return ink;
}

TEST(FontItems, EachNameInItsOwnFaceFourPixelsIn) {
  const TInk sans = DrawnEntry("Liberation Sans");
  const TInk serif = DrawnEntry("Liberation Serif");
  const TInk mono = DrawnEntry("Liberation Mono");
  for (const TInk* ink : {&sans, &serif, &mono}) {
    EXPECT_GE(ink->Left, 4);
    EXPECT_LE(ink->Left, 6);
    // Vertically centred: about as much room above as below.
    EXPECT_LE(std::abs(ink->Top - (19 - ink->Bottom)), 4);
  }
  EXPECT_NE(sans.Pixels, serif.Pixels);
  EXPECT_NE(sans.Pixels, mono.Pixels);
}

TEST(FontItems, ListItemsAreAsHighAsTheFont) {
  EXPECT_EQ(FontListItemHeight(-29), 29);
  EXPECT_EQ(FontListItemHeight(16), 16);
}

}  // namespace
