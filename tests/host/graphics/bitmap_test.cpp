// Bitmaps in every pixel format: stored rows, palettes, size changes, conversions.
#include <gtest/gtest.h>

#include <cstring>

#include "host/graphics/Bitmap.h"

namespace {

// Builds n evenly spaced greys from black to white; n must be at least 2, or the division is by
// zero. With n = 256 entry i is the grey of value i, so tests can use an index and a grey level
// interchangeably.
std::vector<TRGBQuad> Grey(int n) {
  std::vector<TRGBQuad> colors;
  for (int i = 0; i < n; ++i) {
    const Byte v = Byte(i * 255 / (n - 1));
    colors.push_back({v, v, v, 0});
  }
  return colors;
}

}  // namespace

TEST(BitmapFormat, StoredRowsFollowThePixelFormat) {
  struct Case {
    TPixelFormat format;
    int rowBytes;                     // for a width of 5
    std::vector<Byte> firstPixel;     // bytes of pixel 0 after drawing the colour
    TColor colour;
  };
  // Rows are rounded up to a multiple of four bytes: five 24-bit pixels take 15 bytes, stored as
  // 16. Below 8 bits the leftmost pixel has the high bits, hence 0x80 and 0xF0. The 16-bit red
  // 0xF800 is stored low byte first, and 24 and 32 bits store blue first. The fourth byte of a
  // 32-bit pixel is not checked.
  const Case cases[] = {
      {pf1bit, 4, {0x80}, clWhite},
      {pf4bit, 4, {0xF0}, clWhite},   // the 16 standard colours end with white
      {pf8bit, 8, {0x01}, clMaroon},  // index 1 of the standard palette
      {pf15bit, 12, {0x1F, 0x00}, RGB(0, 0, 255)},
      {pf16bit, 12, {0x00, 0xF8}, RGB(255, 0, 0)},
      {pf24bit, 16, {0x33, 0x22, 0x11}, RGB(0x11, 0x22, 0x33)},
      {pf32bit, 20, {0x33, 0x22, 0x11}, RGB(0x11, 0x22, 0x33)},
  };
  for (const Case& c : cases) {
    TBitmap b(5, 2, c.format);
    // The black background makes the neighbours in the first byte zero, so that at 1 and 4 bits
    // the whole byte can be compared.
    b.Canvas()->Brush()->SetColor(clBlack);
    b.Canvas()->FillRect(Rect(0, 0, 5, 2));
    // Drawing in row 1 and leaving row 0 black tells a top-down row order from a bottom-up one.
    b.Canvas()->SetPixels(0, 1, c.colour);
    EXPECT_EQ(b.RowBytes(), c.rowBytes) << "format " << c.format;
    const Byte* row = static_cast<const Byte*>(b.ScanLine(1));
    for (std::size_t i = 0; i < c.firstPixel.size(); ++i)
      EXPECT_EQ(row[i], c.firstPixel[i]) << "format " << c.format << " byte " << i;
    EXPECT_EQ(b.PixelColor(0, 1), c.colour) << "format " << c.format;
    EXPECT_EQ(b.PixelColor(1, 1), clBlack) << "format " << c.format;
    EXPECT_EQ(b.PixelColor(0, 0), clBlack) << "format " << c.format << ": top row first";
  }
}

TEST(BitmapFormat, WritingScanLinesShowsOnTheCanvas) {
  TBitmap b(4, 1, pf8bit);
  b.SetColors(Grey(256));
  Byte* row = static_cast<Byte*>(b.ScanLine(0));
  // A write through the row pointer goes past the canvas, yet the next canvas read must see it.
  // Index 128 is grey 128 in this palette.
  row[2] = 128;
  EXPECT_EQ(b.Canvas()->Pixels(2, 0), RGB(128, 128, 128));
  b.Canvas()->SetPixels(3, 0, RGB(200, 200, 200));
  // The row is asked for again after drawing, because it is that call which brings drawn pixels
  // into the stored rows.
  EXPECT_EQ(static_cast<const Byte*>(b.ScanLine(0))[3], 200);
}

TEST(BitmapFormat, DrawingOnIndexedBitmapsTakesTheNearestColour) {
  TBitmap b(2, 1, pf4bit);
  b.Canvas()->SetPixels(0, 0, RGB(250, 10, 5));  // nearest of the 16: red
  EXPECT_EQ(b.PixelColor(0, 0), clRed);
  // A palette with the same colour twice: untouched pixels keep their index.
  TBitmap twins(2, 1, pf8bit);
  // Entries 0 and 7 are now both black. Index 7 can't be recovered from the colour alone, so
  // writing back the whole row by colour would turn it into 0.
  auto colors = Grey(256);
  colors[7] = colors[0];
  twins.SetColors(colors);
  static_cast<Byte*>(twins.ScanLine(0))[1] = 7;
  // Only pixel 0 is drawn; pixel 1 shares its row and has to come through with its raw index.
  twins.Canvas()->SetPixels(0, 0, clWhite);
  EXPECT_EQ(static_cast<const Byte*>(twins.ScanLine(0))[1], 7);
  EXPECT_EQ(static_cast<const Byte*>(twins.ScanLine(0))[0], 255);
}

TEST(BitmapSize, NewAreaTakesTheBrushAndKeptPixelsStay) {
  for (TPixelFormat format : {pf1bit, pf4bit, pf8bit, pf16bit, pf24bit, pf32bit}) {
    TBitmap b(3, 2, format);
    b.Canvas()->Brush()->SetColor(clBlack);
    b.Canvas()->FillRect(Rect(0, 0, 3, 2));
    b.Canvas()->SetPixels(2, 1, clWhite);
    // The brush colour at the time of the resize fills the new area, so it is changed to white
    // only after the old area was painted black.
    b.Canvas()->Brush()->SetColor(clWhite);
    // Growing from 3 to 13 columns puts the first new pixel, (3, 1), into the same byte as kept
    // ones at 1 bit, and next to pixel 2 at 4 bits. Pixel (12, 2) is the far corner of the new
    // area.
    b.SetSize(13, 3);
    EXPECT_EQ(b.Width(), 13);
    EXPECT_EQ(b.PixelColor(2, 1), clWhite) << "format " << format;
    EXPECT_EQ(b.PixelColor(1, 1), clBlack) << "format " << format;
    EXPECT_EQ(b.PixelColor(3, 1), clWhite) << "format " << format;
    EXPECT_EQ(b.PixelColor(12, 2), clWhite) << "format " << format;
    b.SetSize(1, 1);
    EXPECT_EQ(b.PixelColor(0, 0), clBlack) << "format " << format;
  }
  // A bitmap counts as empty while either side is zero: 4 x 0 still is, 4 x 1 no longer.
  TBitmap empty;
  EXPECT_TRUE(empty.Empty());
  empty.SetWidth(4);
  EXPECT_TRUE(empty.Empty());
  empty.SetHeight(1);
  EXPECT_FALSE(empty.Empty());
}

TEST(BitmapFormat, ConversionKeepsColoursThePaletteHolds) {
  TBitmap b(4, 1, pf24bit);
  // All four are in the standard 16-colour table, so the nearest entry is an exact match and the
  // way through 4 bits loses nothing.
  const TColor colours[] = {clRed, clNavy, clWhite, clSilver};
  for (int x = 0; x < 4; ++x) b.Canvas()->SetPixels(x, 0, colours[x]);
  b.SetPixelFormat(pf4bit);  // all four are standard colours
  for (int x = 0; x < 4; ++x) EXPECT_EQ(b.PixelColor(x, 0), colours[x]);
  b.SetPixelFormat(pf32bit);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(b.Canvas()->Pixels(x, 0), colours[x]);
  b.SetMonochrome(true);
  EXPECT_TRUE(b.Monochrome());
  EXPECT_EQ(b.PixelFormat(), pf1bit);
  // Red differs from black in one channel and from white in two.
  EXPECT_EQ(b.PixelColor(0, 0), clBlack);  // red is nearer black than white
  EXPECT_EQ(b.PixelColor(2, 0), clWhite);
}

TEST(BitmapPalette, HandlesFollowTheColourTable) {
  TBitmap b(1, 1, pf8bit);
  b.SetColors(Grey(256));
  HPALETTE palette = b.Palette();
  ASSERT_NE(palette, nullptr);
  TPaletteEntry entries[256];
  EXPECT_EQ(GetPaletteEntries(palette, 0, 256, entries), 256u);
  EXPECT_EQ(entries[128].peRed, 128);
  // The request runs past the end: from 250 only entries 250 to 255 are left, so 6 are copied and
  // not 10.
  EXPECT_EQ(GetPaletteEntries(palette, 250, 10, entries), 6u);

  // SetPalette takes the handle over and sets the colour table from it.
  static_cast<Byte*>(b.ScanLine(0))[0] = 0;
  TLogPalette log;
  log.palNumEntries = 2;
  log.palPalEntry[0] = {10, 20, 30, 0};
  log.palPalEntry[1] = {40, 50, 60, 0};
  // The new handle is not kept or deleted here, since the bitmap owns it from this call on. The
  // stored index 0 stays as it is and now reads as the first new colour.
  b.SetPalette(CreatePalette(log));
  ASSERT_EQ(b.Colors().size(), 2u);
  EXPECT_EQ(b.PixelColor(0, 0), RGB(10, 20, 30));
  // A count of zero with no buffer copies nothing and returns the number of entries.
  EXPECT_EQ(GetPaletteEntries(b.Palette(), 0, 0, nullptr), 2u);

  TBitmap copy;
  copy.Assign(&b);
  EXPECT_NE(copy.Palette(), b.Palette()) << "a copy owns its own palette";
  EXPECT_EQ(PaletteEntries(copy.Palette()), PaletteEntries(b.Palette()));
  // The colour is entry 1 of the shared two-colour table, so the copy can hold it exactly while
  // the source keeps entry 0.
  copy.Canvas()->SetPixels(0, 0, RGB(40, 50, 60));
  EXPECT_EQ(b.PixelColor(0, 0), RGB(10, 20, 30)) << "Assign copies deeply";
  EXPECT_EQ(TBitmap(1, 1, pf24bit).Palette(), nullptr);
}

TEST(BitmapNotify, CanvasDrawingRaisesOnChange) {
  TBitmap b(2, 2, pf32bit);
  int changes = 0;
  // The sender has to be the bitmap itself, although the drawing goes through its canvas.
  b.OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, &b);
    ++changes;
  };
  b.Canvas()->FillRect(Rect(0, 0, 1, 1));
  EXPECT_EQ(changes, 1);
  (void)b.Canvas()->Pixels(0, 0);
  EXPECT_EQ(changes, 1) << "reading a pixel changes nothing";
  // A size change notifies once, even though it also fills the new area.
  b.SetSize(3, 3);
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(b.Modified());
}

// Assigned bitmaps share their rows until one of them writes; whatever writes, the
// other keeps its pixels.
TEST(BitmapSharing, AssignedCopiesShareRowsUntilOneWrites) {
  struct Case {
    const char* Name;
    TPixelFormat Format;
    // A plain function pointer is enough, as the writes capture nothing.
    void (*Write)(TBitmap&);
  };
  const Case cases[] = {
      {"scan line", pf24bit, [](TBitmap& b) { static_cast<Byte*>(b.ScanLine(1))[0] = 7; }},
      {"canvas on 24 bits", pf24bit, [](TBitmap& b) { b.Canvas()->SetPixels(0, 1, clRed); }},
      {"canvas on 32 bits", pf32bit, [](TBitmap& b) { b.Canvas()->SetPixels(0, 1, clRed); }},
      {"canvas on 8 bits", pf8bit, [](TBitmap& b) { b.Canvas()->SetPixels(0, 1, clRed); }},
      {"pixel format", pf24bit, [](TBitmap& b) { b.SetPixelFormat(pf8bit); }},
      {"size", pf24bit, [](TBitmap& b) { b.SetSize(2, 2); }},
  };
  for (const Case& c : cases) {
    // Sharing has no privileged side: both the copy and the source must be able to write first
    // without reaching the other.
    for (bool writeTheCopy : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.Name << (writeTheCopy ? ", copy writes" : ", original writes"));
      TBitmap original(4, 3, c.Format);
      // Drawn right before the assignment, so the newest canvas pixels have to be part of what is
      // shared.
      original.Canvas()->SetPixels(0, 1, clBlue);
      TBitmap copy;
      copy.Assign(&original);
      EXPECT_TRUE(copy.SharesPixels());
      EXPECT_EQ(copy.PixelColor(0, 1), clBlue);
      TBitmap& writer = writeTheCopy ? copy : original;
      TBitmap& other = writeTheCopy ? original : copy;
      c.Write(writer);
      static_cast<void>(writer.ScanLine(0));  // drawing reaches the stored rows
      // Once the writer has rows of its own, the other bitmap is the sole holder of the old ones
      // and must say so.
      EXPECT_FALSE(other.SharesPixels());
      EXPECT_EQ(other.PixelColor(0, 1), clBlue);
      // The size and format cases change the writer's shape, which must not carry over either.
      EXPECT_EQ(other.Width(), 4);
      EXPECT_EQ(other.PixelFormat(), c.Format);
    }
  }
}

TEST(BitmapFormat, AllPixelColorsReadAsEachPixelReads) {
  // PixelColors reads a whole picture in one pass: in every format, right after drawing
  // (the newest pixels in the 32-bit copy, which lossy formats first bring down to what
  // they hold) and after the stored rows are written back.
  const TPixelFormat formats[] = {pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit};
  for (const TPixelFormat format : formats)
    for (const bool written : {false, true}) {
      TBitmap b(13, 5, format);
      TCanvas* c = b.Canvas();
      // The multipliers give neighbouring pixels widely different colours, such as 0x1F3A57 at (1,
      // 0). The mask clears the top byte, leaving plain RGB values.
      for (int x = 0; x < 13; ++x)
        for (int y = 0; y < 5; ++y) c->SetPixels(x, y, TColor((x * 0x1F3A57 + y * 0x5B2C11) & 0xFFFFFF));
      // Asking for any row writes the drawn pixels back, which sets up the second of the two
      // states.
      if (written) b.ScanLine(0);
      // Taken before the first single-pixel read, so that those reads can't change the state it
      // starts from. The colours come row by row from the top: pixel (2, 1) is element 15.
      const std::vector<TColor> colors = b.PixelColors();
      ASSERT_EQ(colors.size(), 13u * 5u);
      for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 13; ++x)
          ASSERT_EQ(colors[std::size_t(y) * 13 + std::size_t(x)], b.PixelColor(x, y))
              << "format " << format << (written ? ", rows written back" : ", just drawn") << ", at " << x << "," << y;
    }
}
