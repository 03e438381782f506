// TJPEGImage: encoding through the bitmap path and decoding back, grey pictures, saving
// the loaded bytes unchanged, and damaged files.
#include <gtest/gtest.h>

#include "CodecTestSupport.h"
#include "host/codecs/Jpeg.h"

using namespace codectest;

namespace {

// Flat 8 x 8 blocks of colour (eight rows of them): what JPEG keeps almost exactly.
std::unique_ptr<TBitmap> Blocks(TPixelFormat format) {
  auto result = std::make_unique<TBitmap>(32, 64, format);
  TBitmap& b = *result;
  const TColor colors[] = {RGB(200, 30, 30), RGB(20, 180, 40), RGB(30, 40, 220), RGB(240, 240, 240)};
  for (int by = 0; by < 8; ++by)
    for (int bx = 0; bx < 4; ++bx) {
      // Each row of blocks is shifted by one colour, so neighbours differ both across and down:
      // blocks (1, 0) and (0, 1) are green, block (0, 0) is red.
      b.Canvas()->Brush()->SetColor(colors[(bx + by) % 4]);
      b.Canvas()->FillRect(TRect{bx * 8, by * 8, bx * 8 + 8, by * 8 + 8});
    }
  return result;
}

// Compares the three colour bytes one at a time, since a small difference in a high byte would
// look huge in the whole number. The top byte of a TColor is left out.
void ExpectNear(TColor a, TColor b, int tolerance, const std::string& what) {
  for (int shift = 0; shift < 24; shift += 8)
    EXPECT_NEAR((a >> shift) & 255, (b >> shift) & 255, tolerance) << what;
}

TEST(Jpeg, EncodedBitmapDecodesToItsColours) {
  auto sourceOwner = Blocks(pf24bit);
  TBitmap& source = *sourceOwner;
  TJPEGImage jpeg;
  jpeg.Assign(&source);
  // No quality was set, so this is the default.
  EXPECT_EQ(jpeg.CompressionQuality(), 90);
  TJPEGImage loaded;
  LoadBytes(loaded, Saved(jpeg));
  ASSERT_EQ(loaded.Width(), 32);
  ASSERT_EQ(loaded.Height(), 64);
  EXPECT_EQ(loaded.Bitmap()->PixelFormat(), pf24bit);
  EXPECT_FALSE(loaded.Grayscale());
  // The sample is taken at 4, 12, 20 and so on, in the middle of each block, away from the edges
  // where compression blurs neighbouring colours.
  for (int y = 2; y < 64; y += 8)
    for (int x = 2; x < 32; x += 8)
      ExpectNear(loaded.Bitmap()->PixelColor(x + 2, y + 2), source.PixelColor(x + 2, y + 2), 12,
                 "block at " + std::to_string(x) + "," + std::to_string(y));
  // Through a bitmap.
  TBitmap copy;
  copy.Assign(&loaded);
  EXPECT_EQ(copy.PixelColor(5, 5), loaded.Bitmap()->PixelColor(5, 5));
}

TEST(Jpeg, GreyPicturesStayGrey) {
  TBitmap grey(16, 16, pf8bit);
  std::vector<TRGBQuad> ramp;
  // Entry i is the grey level i, so the indexes 40 and 220 written below are also the brightness
  // expected back.
  for (int i = 0; i < 256; ++i) ramp.push_back(TRGBQuad{Byte(i), Byte(i), Byte(i), 0});
  grey.SetColors(ramp);
  for (int y = 0; y < 16; ++y) {
    Byte* row = static_cast<Byte*>(grey.ScanLine(y));
    // The edge at x = 8 falls between two 8 x 8 blocks, which keeps both halves flat within their
    // blocks.
    for (int x = 0; x < 16; ++x) row[x] = x < 8 ? 40 : 220;
  }
  TJPEGImage jpeg;
  jpeg.Assign(&grey);
  TJPEGImage loaded;
  LoadBytes(loaded, Saved(jpeg));
  EXPECT_TRUE(loaded.Grayscale());
  EXPECT_EQ(loaded.Bitmap()->PixelFormat(), pf8bit);
  EXPECT_EQ(loaded.Bitmap()->Colors().size(), 256u);
  ExpectNear(loaded.Bitmap()->PixelColor(2, 5), RGB(40, 40, 40), 6, "dark half");
  ExpectNear(loaded.Bitmap()->PixelColor(13, 5), RGB(220, 220, 220), 6, "light half");
}

// Saving gives back the loaded bytes until Compress encodes the picture again. The test sets the
// quality before that call so that the new encoding uses it.
TEST(Jpeg, LoadedFileIsSavedUnchangedUntilCompressedAnew) {
  const auto original = ReadFile(SharedTestData("pillow/hopper.jpg"));
  ASSERT_FALSE(original.empty());
  TJPEGImage jpeg;
  LoadBytes(jpeg, original);
  EXPECT_EQ(Saved(jpeg), original);
  jpeg.SetCompressionQuality(50);
  jpeg.Compress();
  const auto again = Saved(jpeg);
  EXPECT_NE(again, original);
  TJPEGImage reloaded;
  LoadBytes(reloaded, again);
  EXPECT_EQ(reloaded.Width(), 128);
}

TEST(Jpeg, DamagedFilesDecodeWhatIsThereOrAreRefused) {
  auto sourceOwner = Blocks(pf24bit);
  TBitmap& source = *sourceOwner;
  TJPEGImage jpeg;
  jpeg.Assign(&source);
  const auto whole = Saved(jpeg);

  // Cut halfway through the entropy-coded data after the start of scan.
  std::size_t sos = 0;
  // Keeps the last match. Inside entropy-coded data a 0xFF byte is followed by a zero or a restart
  // marker, so the pixel data cannot produce a false one.
  for (std::size_t i = 0; i + 1 < whole.size(); ++i)
    if (whole[i] == 0xFF && whole[i + 1] == 0xDA) sos = i;
  // Zero means that no marker was found; a real one cannot be there, because the file begins with
  // its start marker.
  ASSERT_GT(sos, 0u);
  auto half = whole;
  // With the scan at 600 in a file of 1000 bytes, 800 bytes would remain. The headers stay whole,
  // so the size is still known.
  half.resize(sos + (whole.size() - sos) / 2);
  TJPEGImage cut;
  LoadBytes(cut, half);  // the missing rest is reported, not fatal
  EXPECT_EQ(cut.Width(), 32);
  EXPECT_GT(cut.Warnings(), 0);
  // The first block comes early in the scan, so it has its true colour despite the cut.
  ExpectNear(cut.Bitmap()->PixelColor(3, 3), source.PixelColor(3, 3), 12, "first block");

  struct TCase {
    const char* What;
    std::vector<std::uint8_t> Bytes;
  };
  const TCase refused[] = {
      {"no JPEG marker", {'P', 'N', 'G', 0, 1, 2}},
      {"only the start marker", {0xFF, 0xD8, 0xFF}},
      {"header cut", std::vector<std::uint8_t>(whole.begin(), whole.begin() + 40)},
      {"empty", {}},
  };
  for (const auto& c : refused) {
    TJPEGImage bad;
    EXPECT_THROW(LoadBytes(bad, c.Bytes), EInvalidGraphic) << c.What;
    EXPECT_TRUE(bad.Empty()) << c.What;
  }
  // A failed load keeps the picture that was there.
  EXPECT_THROW(LoadBytes(cut, refused[0].Bytes), EInvalidGraphic);
  // The width is still that of the half file loaded above.
  EXPECT_EQ(cut.Width(), 32);
}

}  // namespace
