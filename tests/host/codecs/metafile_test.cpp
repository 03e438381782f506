// TMetafile: placeable and plain files built record by record, played at their size and
// stretched, and damaged files.
#include <gtest/gtest.h>

#include "CodecTestSupport.h"
#include "host/codecs/Metafile.h"

using namespace codectest;

namespace {

// Window 0..100 x 0..50; a 2-wide blue pen, a yellow brush, a rectangle (10, 10)-(60, 40)
// and a red line along y = 45.
TWmfWriter Scene() {
  TWmfWriter w;
  w.Rec(0x020B, {0, 0})                     // SetWindowOrg
      .Rec(0x020C, {50, 100})               // SetWindowExt (y, x)
      .Rec(0x0103, {8})                     // SetMapMode anisotropic
      .Rec(0x02FA, {0, 2, 0, 0x0000, 0x00FF})  // pen: solid, width 2, blue (0x00FF0000)
      .Rec(0x02FC, {0, 0xFFFF, 0x0000, 0})  // brush: solid, yellow (0x0000FFFF)
      .Rec(0x012D, {0})
      .Rec(0x012D, {1})
      .Rec(0x041B, {40, 60, 10, 10})        // Rectangle (bottom, right, top, left)
      .Rec(0x02FA, {0, 1, 0, 0x00FF, 0x0000})  // pen: red
      .Rec(0x012D, {2})
      .Rec(0x0214, {45, 5})                 // MoveTo (y, x)
      .Rec(0x0213, {45, 95})                // LineTo
      .Rec(0x01F0, {0});                    // DeleteObject
  return w;
}

std::unique_ptr<TBitmap> Played(TMetafile& wmf, int width, int height) {
  auto result = std::make_unique<TBitmap>(width, height, pf24bit);
  TBitmap& b = *result;
  b.Canvas()->Brush()->SetColor(clWhite);
  b.Canvas()->FillRect(TRect{0, 0, width, height});
  b.Canvas()->StretchDraw(TRect{0, 0, width, height}, &wmf);
  return result;
}

TEST(Metafile, SizesOfPlaceableAndPlainFiles) {
  struct TCase {
    const char* What;
    bool Placeable;
    int Right, Bottom, Inch;
    int Width, Height;
  };
  const TCase cases[] = {
      {"placeable, 1440 per inch", true, 1440, 720, 1440, 96, 48},
      {"placeable, 100 per inch", true, 100, 50, 100, 96, 48},
      {"plain: the window extent", false, 0, 0, 0, 100, 50},
  };
  for (const auto& c : cases) {
    TMetafile wmf;
    LoadBytes(wmf, Scene().Bytes(c.Placeable, c.Right, c.Bottom, c.Inch));
    EXPECT_EQ(wmf.Placeable(), c.Placeable) << c.What;
    EXPECT_EQ(wmf.Width(), c.Width) << c.What;
    EXPECT_EQ(wmf.Height(), c.Height) << c.What;
    EXPECT_EQ(wmf.RecordCount(), 13) << c.What;
  }
}

TEST(Metafile, RecordsArePlayedMappedOntoTheRectangle) {
  TMetafile wmf;
  LoadBytes(wmf, Scene().Bytes(false));
  for (int scale : {1, 2}) {
    auto bOwner = Played(wmf, 100 * scale, 50 * scale);
    TBitmap& b = *bOwner;
    const std::string what = "scale " + std::to_string(scale);
    EXPECT_EQ(b.PixelColor(30 * scale, 25 * scale), RGB(255, 255, 0)) << what;  // the fill
    EXPECT_EQ(b.PixelColor(10 * scale, 25 * scale), RGB(0, 0, 255)) << what;    // the pen
    EXPECT_EQ(b.PixelColor(80 * scale, 25 * scale), clWhite) << what;           // untouched
    EXPECT_EQ(b.PixelColor(50 * scale, 45 * scale), RGB(255, 0, 0)) << what;    // the line
  }
  EXPECT_EQ(wmf.SkippedRecords(), 0);
}

TEST(Metafile, ShapesReachingFarOutsideAreCutWithoutChangingWhatShows) {
  // A one-unit window: every unit is 100 pixels, so the shapes reach millions of
  // pixels past the picture.
  TWmfWriter w;
  w.Rec(0x020C, {1, 1})                      // SetWindowExt 1 x 1
      .Rec(0x020C, {0, 5})                   // an empty extent is ignored
      .Rec(0x02FA, {5, 0, 0, 0, 0})          // no pen
      .Rec(0x02FC, {0, 0x00FF, 0x0000, 0})   // red brush
      .Rec(0x012D, {0})
      .Rec(0x012D, {1})
      .Rec(0x0324, {3, -30000, -30000, 30000, -30000, 0, 30000})  // covers everything
      .Rec(0x02FA, {0, 0, 0, 0xFF00, 0x0000})  // green cosmetic pen (width 0: one pixel)
      .Rec(0x012D, {2})
      .Rec(0x0325, {2, -20000, 0, 20000, 0});  // a line through the top row
  TMetafile wmf;
  LoadBytes(wmf, w.Bytes(true, 1, 1, 1));  // one unit per inch: 96 x 96 pixels
  ASSERT_EQ(wmf.Width(), 96);
  auto bitmapOwner = Played(wmf, 96, 96);
  TBitmap& b = *bitmapOwner;
  for (int y = 1; y < 96; y += 7)
    for (int x = 0; x < 96; x += 7) ASSERT_EQ(b.PixelColor(x, y), RGB(255, 0, 0)) << x << "," << y;
  for (int x = 0; x < 96; x += 5) EXPECT_EQ(b.PixelColor(x, 0), RGB(0, 255, 0)) << x;
}

TEST(Metafile, TextIsDrawnInTheTextColour) {
  TWmfWriter w;
  std::string face = "DejaVu Sans";
  face.resize(32, '\0');
  w.Rec(0x020C, {40, 120})
      .Rec(0x02FB, {-20, 0, 0, 0, 700, 0, 0, 0, 0}, face)
      .Rec(0x012D, {0})
      .Rec(0x0209, {0x00FF, 0x0000})  // text colour red
      .Rec(0x0102, {1})               // transparent background
      .Rec(0x0521, {4}, std::string("WWWW") + std::string("\x05\x00\x05\x00", 4));
  TMetafile wmf;
  LoadBytes(wmf, w.Bytes(false));
  auto bOwner = Played(wmf, 120, 40);
  TBitmap& b = *bOwner;
  int red = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 120; ++x) red += b.PixelColor(x, y) == RGB(255, 0, 0);
  EXPECT_GT(red, 20);
}

TEST(Metafile, DamagedFiles) {
  auto good = Scene().Bytes(false);
  // A record whose size runs past the end ends the list there.
  auto cut = good;
  cut.resize(18 + 10 + 10 + 4);  // two records of five words, then a cut one
  TMetafile partial;
  LoadBytes(partial, cut);
  EXPECT_EQ(partial.RecordCount(), 2);
  auto drawnOwner = Played(partial, 10, 10);
  TBitmap& drawn = *drawnOwner;
  EXPECT_EQ(drawn.PixelColor(5, 5), clWhite);

  struct TCase {
    const char* What;
    std::vector<std::uint8_t> Bytes;
  };
  auto wrongType = good;
  wrongType[0] = 7;
  const TCase refused[] = {
      {"not a metafile", wrongType},
      {"shorter than its header", std::vector<std::uint8_t>(good.begin(), good.begin() + 10)},
      {"empty", {}},
  };
  for (const auto& c : refused) {
    TMetafile wmf;
    EXPECT_THROW(LoadBytes(wmf, c.Bytes), EInvalidGraphic) << c.What;
  }
}

TEST(Metafile, SharedDrawingPlays) {
  TMetafile wmf;
  wmf.LoadFromFile(SharedTestData("pillow/drawing.wmf"));
  EXPECT_TRUE(wmf.Placeable());
  EXPECT_EQ(wmf.Width(), 110);
  EXPECT_EQ(wmf.Height(), 110);
  auto bOwner = Played(wmf, 110, 110);
  TBitmap& b = *bOwner;
  int drawn = 0;
  for (int y = 0; y < 110; ++y)
    for (int x = 0; x < 110; ++x) drawn += b.PixelColor(x, y) != clWhite;
  EXPECT_GT(drawn, 100);
  const auto bytes = ReadFile(SharedTestData("pillow/drawing.wmf"));
  EXPECT_EQ(Saved(wmf), bytes);
}

}  // namespace
