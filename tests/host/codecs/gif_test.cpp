// TGIFImage: the facts the image browser reads, the transparent colour when drawn, the
// first frame on the logical screen, and forged sizes.
#include <gtest/gtest.h>

#include "CodecTestSupport.h"
#include "host/codecs/Gif.h"

using namespace codectest;

namespace {

// Exercises the GIF code along two paths. Encoding tests build an 8-bit picture whose pixel
// indexes follow a formula, assign it to a TGIFImage, save that and load the bytes into a second
// object, so what is checked has passed through the file format. Decoding tests hand the loader
// bytes laid out field by field, which lets a case state a screen, position or frame size that its
// pixel data does not match. A last test takes a shared animated file. The tests share no state.
std::unique_ptr<TBitmap> Indexed(int colors, int width, int height) {
  auto result = std::make_unique<TBitmap>();
  TBitmap& b = *result;
  b.SetPixelFormat(pf8bit);
  std::vector<TRGBQuad> table;
  for (int i = 0; i < colors; ++i) table.push_back(TRGBQuad{Byte(i * 7), Byte(255 - i * 3), Byte(i * 2), 0});
  b.SetColors(table);
  b.SetSize(width, height);
  for (int y = 0; y < height; ++y) {
    Byte* row = static_cast<Byte*>(b.ScanLine(y));
    for (int x = 0; x < width; ++x) row[x] = Byte((x * 3 + y) % colors);
  }
  return result;
}

// The colour table is rounded up to a power of two: 100 colours need 7 bits and come back as 128
// palette entries. Pixels are compared by colour, not by index.
TEST(Gif, BitsPerPixelFollowTheColourTable) {
  struct TCase {
    int Colors;
    int Bits;
  };
  const TCase cases[] = {{2, 1}, {4, 2}, {16, 4}, {32, 5}, {100, 7}, {256, 8}};
  for (const auto& c : cases) {
    auto sourceOwner = Indexed(c.Colors, 11, 5);
    TBitmap& source = *sourceOwner;
    TGIFImage gif;
    gif.Assign(&source);
    TGIFImage loaded;
    LoadBytes(loaded, Saved(gif));
    EXPECT_EQ(loaded.Version(), gv89a) << c.Colors;
    EXPECT_EQ(loaded.BitsPerPixel(), c.Bits) << c.Colors;
    const auto entries = PaletteEntries(loaded.Palette());
    // Must stop the test on a wrong size, because the next checks read entry 1. That entry has red
    // 7 (1 * 7) and green 252 (255 - 1 * 3).
    ASSERT_EQ(int(entries.size()), 1 << c.Bits) << c.Colors;
    EXPECT_EQ(entries[1].peRed, source.Colors()[1].rgbRed) << c.Colors;
    EXPECT_EQ(entries[1].peGreen, source.Colors()[1].rgbGreen) << c.Colors;
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 11; ++x)
        ASSERT_EQ(loaded.Bitmap()->PixelColor(x, y), source.PixelColor(x, y)) << c.Colors;
  }
}

// The bitmap names its transparent colour by RGB, and the file stores a table index. Entry 2 is
// (14, 249, 4), which none of the other three entries equals, so 2 is the one right index.
TEST(Gif, TransparentColourShowsWhatLiesBelow) {
  auto sourceOwner = Indexed(4, 8, 2);
  TBitmap& source = *sourceOwner;
  const TRGBQuad q = source.Colors()[2];
  source.SetTransparentColor(RGB(q.rgbRed, q.rgbGreen, q.rgbBlue));
  source.SetTransparent(true);
  TGIFImage gif;
  gif.Assign(&source);
  TGIFImage loaded;
  LoadBytes(loaded, Saved(gif));
  EXPECT_EQ(loaded.TransparentIndex(), 2);
  EXPECT_TRUE(loaded.Transparent());
  const TRgba drawn = DrawnRgba(loaded);
  // Row 0 holds the indexes 0, 3, 2, 1, 0, 3, 2, 1, so alpha is 0 at x = 2 and x = 6 and 255
  // elsewhere.
  for (int x = 0; x < 8; ++x) EXPECT_EQ(drawn.At(x, 0)[3], (x * 3) % 4 == 2 ? 0 : 255) << x;
  // Through a bitmap, the transparent colour becomes the bitmap's.
  TBitmap copy;
  copy.Assign(&loaded);
  EXPECT_TRUE(copy.Transparent());
  EXPECT_EQ(copy.TransparentColor(), RGB(q.rgbRed, q.rgbGreen, q.rgbBlue));
}

// A GIF of one frame written by hand: screen, optional global table, frame, LZW data.
std::vector<std::uint8_t> HandMadeGif(const char* version, int screenW, int screenH, int left, int top,
                                      int frameW, int frameH, bool table) {
  // Copies the six signature characters without a terminating null, so version must have at least
  // six.
  std::vector<std::uint8_t> out(version, version + 6);
  Put16(out, unsigned(screenW));
  Put16(out, unsigned(screenH));
  out.push_back(table ? 0x80 : 0x00);  // a two-colour global table (white, black), or none
  out.push_back(1);                    // background: black
  out.push_back(0);
  if (table) out.insert(out.end(), {255, 255, 255, 0, 0, 0});
  out.push_back(0x2C);
  // The frame fields are written as given, while the data below stays at four pixels. A 2 x 2
  // frame agrees with it; a 9000 x 9000 frame claims far more than is there.
  Put16(out, unsigned(left));
  Put16(out, unsigned(top));
  Put16(out, unsigned(frameW));
  Put16(out, unsigned(frameH));
  out.push_back(0);
  // LZW data of four pixels of colour 0 (white).
  out.insert(out.end(), {0x02, 0x02, 0x84, 0x51, 0x00, 0x3B});
  return out;
}

// The 2 x 2 frame at (1, 1) covers columns and rows 1 to 2 of the 4 x 3 screen. Two of the checked
// pixels are its opposite corners; the other two lie outside it.
TEST(Gif, FirstFrameIsPlacedOnTheLogicalScreen) {
  TGIFImage gif;
  LoadBytes(gif, HandMadeGif("GIF87a", 4, 3, 1, 1, 2, 2, true));
  EXPECT_EQ(gif.Version(), gv87a);
  ASSERT_EQ(gif.Width(), 4);
  ASSERT_EQ(gif.Height(), 3);
  EXPECT_EQ(gif.Bitmap()->PixelColor(0, 0), clBlack);  // background
  EXPECT_EQ(gif.Bitmap()->PixelColor(1, 1), RGB(255, 255, 255));
  EXPECT_EQ(gif.Bitmap()->PixelColor(2, 2), RGB(255, 255, 255));
  EXPECT_EQ(gif.Bitmap()->PixelColor(3, 2), clBlack);
}

// An unknown version still loads and is reported as gvNone. Without a table the picture counts as
// 8 bits per pixel.
TEST(Gif, OddSignaturesAndMissingTables) {
  TGIFImage odd;
  LoadBytes(odd, HandMadeGif("GIF90a", 2, 2, 0, 0, 2, 2, true));
  EXPECT_EQ(odd.Version(), gvNone);
  TGIFImage bare;
  LoadBytes(bare, HandMadeGif("GIF89a", 2, 2, 0, 0, 2, 2, false));
  EXPECT_EQ(bare.BitsPerPixel(), 8);
  EXPECT_EQ(bare.Bitmap()->Colors().size(), 256u);  // a grey ramp stands in
  // The pixels have index 0, which is white in the hand-made table but black at the start of the
  // ramp.
  EXPECT_EQ(bare.Bitmap()->PixelColor(0, 0), clBlack);
  TGIFImage noScreen;  // a zero logical screen takes the frame's size
  LoadBytes(noScreen, HandMadeGif("GIF89a", 0, 0, 0, 0, 2, 2, true));
  EXPECT_EQ(noScreen.Width(), 2);
}

TEST(Gif, ForgedSizesAreRefused) {
  struct TCase {
    const char* What;
    std::vector<std::uint8_t> Bytes;
  };
  const TCase cases[] = {
      {"huge logical screen", HandMadeGif("GIF89a", 65535, 65535, 0, 0, 2, 2, true)},
      {"screen larger than the file can cover", HandMadeGif("GIF89a", 10000, 10000, 0, 0, 2, 2, true)},
      {"frame far beyond the screen", HandMadeGif("GIF89a", 4, 4, 65000, 65000, 2, 2, true)},
      {"no screen, a frame placed far out", HandMadeGif("GIF89a", 0, 0, 4096, 63232, 2, 2, true)},
      {"frame larger than its data", HandMadeGif("GIF89a", 4, 4, 0, 0, 9000, 9000, true)},
      {"no pixels", HandMadeGif("GIF89a", 0, 4, 0, 0, 0, 4, true)},
      {"not a GIF", {'B', 'M', 0, 0, 0, 0, 0, 0}},
      {"cut in the header", {'G', 'I', 'F', '8', '9', 'a', 4}},
  };
  for (const auto& c : cases) {
    TGIFImage gif;
    EXPECT_THROW(LoadBytes(gif, c.Bytes), EInvalidGraphic) << c.What;
    EXPECT_TRUE(gif.Empty()) << c.What;
  }
}

// The file has 31 frames, so equal bytes show that saving gives back the loaded data and not an
// encoding of the frame on display.
TEST(Gif, LoadedFileIsSavedUnchanged) {
  const auto original = ReadFile(SharedTestData("pillow/chi.gif"));
  TGIFImage gif;
  LoadBytes(gif, original);
  EXPECT_EQ(gif.FrameCount(), 31);
  EXPECT_EQ(Saved(gif), original);
}

}  // namespace
