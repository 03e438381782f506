// The colour boxes' table, the placing of a colour in it and the drawing of an entry.
#include <gtest/gtest.h>

#include "components/ColorBox/ColorTable.h"
#include "host/graphics/Bitmap.h"

namespace {

TEST(ColorTable, PlacesStandardColoursAndKeepsOneOther) {
  TColorTable table;
  EXPECT_STREQ(TColorTable::Name(0), "Andere");
  EXPECT_STREQ(TColorTable::Name(2), "Rot");
  EXPECT_STREQ(TColorTable::Name(16), "Weiß");
  struct {
    TColor Value;
    int Index;
    TColor Other;  // what "Andere" holds afterwards
  } cases[] = {
      {clBlack, 1, clWhite},
      {clMaroon, 2, clWhite},            // "Rot" is the dark red
      {clRed, 10, clWhite},
      {clWhite, 16, clWhite},            // "Weiß", not the white "Andere"
      {RGB(86, 52, 18), 0, RGB(86, 52, 18)},
      {clNavy, 5, RGB(86, 52, 18)},      // a standard colour leaves "Andere" alone
      {clBtnFace, 0, clBtnFace},         // a system colour is no standard colour
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Index);
    EXPECT_EQ(table.Place(c.Value), c.Index);
    EXPECT_EQ(table.Color(c.Index), c.Value);
    EXPECT_EQ(table.Color(0), c.Other);
  }
  EXPECT_EQ(table.Color(-1), clNone);  // nothing selected
  EXPECT_EQ(table.Color(TColorTable::Count), clNone);
}

enum TPart { Row, Frame, Swatch };

struct TProbe {
  int X, Y;
  TPart Part;
};

TEST(ColorTable, EntryGeometryAtItemHeight16) {
  const TColor swatch = RGB(86, 52, 18);
  struct {
    const char* Name;
    TColorItemLook Look;
    std::vector<TProbe> Probes;
  } cases[] = {
      // Inner row (2,2)-(128,14), h = 12: swatch (2,3)-(26,13), 24 x 10.
      {"text", {swatch, clWindow, false, true, false},
       {{1, 1, Row}, {2, 3, Frame}, {25, 3, Frame}, {2, 12, Frame}, {25, 12, Frame}, {3, 4, Swatch},
        {24, 11, Swatch}, {26, 3, Row}, {2, 13, Row}, {28, 8, Row}, {127, 15, Row}}},
      {"no text", {swatch, clWindow, false, false, false},
       {{2, 3, Frame}, {126, 3, Frame}, {125, 11, Swatch}, {127, 8, Row}}},
      {"round", {swatch, clWindow, false, true, true},
       {{2, 8, Frame}, {25, 8, Frame}, {13, 3, Frame}, {13, 12, Frame}, {13, 8, Swatch}, {26, 8, Row}}},
      {"highlighted", {swatch, clWindow, true, true, false}, {{1, 1, Row}, {28, 8, Row}, {3, 4, Swatch}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TBitmap bitmap(130, 16, pf32bit);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Font()->SetColor(clBlack);
    DrawColorItem(canvas, Rect(0, 0, 130, 16), "", c.Look);
    const TColor row = ColorToRGB(c.Look.Highlighted ? clHighlight : c.Look.Background);
    for (const TProbe& p : c.Probes) {
      SCOPED_TRACE(testing::Message() << p.X << ',' << p.Y);
      const TColor expected = p.Part == Row ? row : p.Part == Frame ? clBlack : swatch;
      EXPECT_EQ(canvas->Pixels(p.X, p.Y), expected);
    }
  }
}

TEST(ColorTable, NameStartsThreePixelsRightOfTheSwatch) {
  TBitmap bitmap(130, 16, pf32bit);
  TCanvas* canvas = bitmap.Canvas();
  canvas->Font()->SetColor(clBlack);
  DrawColorItem(canvas, Rect(0, 0, 130, 16), "Hellgrün", {clRed, clWhite, false, true, false});
  int firstInk = -1;
  for (int x = 26; x < 130 && firstInk < 0; ++x)
    for (int y = 0; y < 16; ++y)
      if (canvas->Pixels(x, y) != clWhite) {
        firstInk = x;
        break;
      }
  // The text rectangle starts at 29; the first glyph's ink lies at or just after it.
  EXPECT_GE(firstInk, 29);
  EXPECT_LE(firstInk, 31);
}

}  // namespace
