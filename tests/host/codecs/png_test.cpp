// TPNGImage: saving and loading every pixel format, transparency when drawn, and files
// built by hand that lie about their size or end early.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "CodecTestSupport.h"
#include "host/codecs/Png.h"

using namespace codectest;

namespace {

// Byte wraps at 256: entry 1 is blue 37, green 244, red 8, and entry 7 has blue 259 - 256 = 3. As
// 37 is odd, the blue values of up to 256 entries all differ, so no two entries are equal.
std::vector<TRGBQuad> SomeColors(int count) {
  std::vector<TRGBQuad> colors;
  for (int i = 0; i < count; ++i)
    colors.push_back(TRGBQuad{Byte(i * 37), Byte(255 - i * 11), Byte(i * 5 + 3), 0});
  return colors;
}

// A bitmap whose every pixel depends on its place.
std::unique_ptr<TBitmap> Pattern(TPixelFormat format, int width, int height, const std::vector<TRGBQuad>& colors) {
  // Formats of up to 8 bits need a palette, since the index below is taken modulo its size and an
  // empty one would divide by zero.
  auto result = std::make_unique<TBitmap>();
  TBitmap& b = *result;
  b.SetPixelFormat(format);
  if (!colors.empty()) b.SetColors(colors);
  b.SetSize(width, height);
  const int bits = BitsPerPixel(format);
  for (int y = 0; y < height; ++y) {
    Byte* row = static_cast<Byte*>(b.ScanLine(y));
    for (int x = 0; x < width; ++x) {
      if (bits <= 8) {
        // At 13 x 7 the largest sum is 12 + 2 * 6 = 24, so a palette of 200 colours has only its
        // first 25 entries used by pixels.
        const unsigned index = unsigned(x + 2 * y) % unsigned(colors.size());
        // The leftmost pixel sits in the highest bits. With 4 bits, x = 0 gives shift 4 and x = 1
        // gives shift 0; with 1 bit, x = 9 falls in the second byte at shift 6.
        const int perByte = 8 / bits, shift = 8 - bits * (x % perByte + 1);
        Byte& byte = row[x / perByte];
        // Only this pixel's bits are cleared and set; its neighbours share the byte.
        byte = Byte((byte & ~(((1u << bits) - 1) << shift)) | (index << shift));
      } else {
        const int bytes = bits / 8;
        // In pf32bit the fourth byte varies as well, so alpha is covered by the comparison: at x =
        // 1, y = 1 it is 19 + 7 + 150 = 176.
        for (int c = 0; c < bytes; ++c) row[x * bytes + c] = Byte(x * 19 + y * 7 + c * 50);
      }
    }
  }
  return result;
}

// Each format goes through Assign, save and load, and must come back in the same format with the
// same palette and rows. A width of 13 leaves the last byte of 1-bit and 4-bit rows partly filled,
// which catches errors in packing.
TEST(Png, SavedAndLoadedPixelFormatsKeepTheirPixels) {
  struct TCase {
    TPixelFormat Format;
    std::vector<TRGBQuad> Colors;
    int ColorType;  // as written
  };
  // The colour types are PNG's own: 0 grey, 2 RGB, 3 palette, 6 RGB with alpha. An 8-bit palette
  // that is an exact grey ramp is expected to be written as grey, yet to load with its 256 colours
  // again.
  const TCase cases[] = {
      {pf1bit, SomeColors(2), 3},   {pf4bit, SomeColors(16), 3},
      {pf4bit, SomeColors(5), 3},   {pf8bit, SomeColors(200), 3},
      {pf8bit, [] {
         std::vector<TRGBQuad> grey;
         for (int i = 0; i < 256; ++i) grey.push_back(TRGBQuad{Byte(i), Byte(i), Byte(i), 0});
         return grey;
       }(), 0},
      {pf24bit, {}, 2},             {pf32bit, {}, 6},
  };
  for (const auto& c : cases) {
    auto sourceOwner = Pattern(c.Format, 13, 7, c.Colors);
    TBitmap& source = *sourceOwner;
    TPNGImage png;
    png.Assign(&source);
    TPNGImage loaded;
    LoadBytes(loaded, Saved(png));
    const std::string what = "format " + std::to_string(c.Format) + " colours " + std::to_string(c.Colors.size());
    ASSERT_EQ(loaded.Width(), 13) << what;
    ASSERT_EQ(loaded.Height(), 7) << what;
    EXPECT_EQ(loaded.ColorType(), c.ColorType) << what;
    const TBitmap& result = *loaded.Bitmap();
    EXPECT_EQ(result.PixelFormat(), c.Format) << what;
    for (std::size_t i = 0; i < c.Colors.size(); ++i)
      EXPECT_EQ(result.Colors().at(i), c.Colors[i]) << what << " colour " << i;
    // Bits are rounded up to whole bytes: 13 pixels take 2 bytes at 1 bit, 7 at 4 bits and 39 at
    // 24 bits. The row padding after them is left out of the comparison.
    const int usedBytes = (13 * BitsPerPixel(c.Format) + 7) / 8;
    for (int y = 0; y < 7; ++y)
      EXPECT_EQ(0, std::memcmp(result.ScanLine(y), static_cast<const TBitmap&>(source).ScanLine(y), std::size_t(usedBytes)))
          << what << " row " << y;
    EXPECT_EQ(loaded.HasAlpha(), c.Format == pf32bit) << what;
  }
}

TEST(Png, TransparentPaletteEntryShowsTheBackground) {
  auto sourceOwner = Pattern(pf8bit, 6, 4, SomeColors(4));
  TBitmap& source = *sourceOwner;
  const TRGBQuad hidden = SomeColors(4)[1];
  // RGB takes red first, while TRGBQuad holds blue first, so the fields are passed by name.
  source.SetTransparentColor(RGB(hidden.rgbRed, hidden.rgbGreen, hidden.rgbBlue));
  source.SetTransparent(true);
  TPNGImage png;
  png.Assign(&source);
  TPNGImage loaded;
  LoadBytes(loaded, Saved(png));
  // One alpha value per palette entry; entry 1, the transparent colour, must have 0.
  ASSERT_EQ(loaded.PaletteAlpha().size(), 4u);
  EXPECT_EQ(loaded.PaletteAlpha()[1], 0);
  EXPECT_TRUE(loaded.Transparent());

  TRgba drawn = DrawnRgba(loaded);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) {
      // This repeats the index formula of Pattern and must change with it. The first row runs 0,
      // 1, 2, 3, 0, 1, so its pixels 1 and 5 are see-through.
      const unsigned index = unsigned(x + 2 * y) % 4;
      EXPECT_EQ(drawn.At(x, y)[3], index == 1 ? 0 : 255) << x << "," << y;
    }
  loaded.SetTransparent(false);  // drawn opaque: the entry's own colour
  drawn = DrawnRgba(loaded);
  // Pixel (1, 0) has index 1, the entry that was hidden before.
  EXPECT_EQ(drawn.At(1, 0)[3], 255);
  EXPECT_EQ(drawn.At(1, 0)[0], hidden.rgbRed);
}

TEST(Png, AlphaIsCombinedWithWhatLiesBelow) {
  TBitmap source(2, 1, pf32bit);
  auto* row = static_cast<std::uint32_t*>(source.ScanLine(0));
  row[0] = 0x800000FFu;  // blue at half opacity
  row[1] = 0x00FF0000u;  // red, fully transparent
  TPNGImage png;
  png.Assign(&source);
  ASSERT_TRUE(png.HasAlpha());
  TBitmap target(2, 1, pf32bit);
  target.Canvas()->Brush()->SetColor(clWhite);
  target.Canvas()->FillRect(TRect{0, 0, 2, 1});
  target.Canvas()->Draw(0, 0, &png);
  const std::uint32_t blended = Pixel(target, 0, 0);
  // Alpha 0x80 is 128 of 255, so white keeps 255 * 127 / 255 = 127 in red and green, where the
  // source has 0. The margin of 1 allows for rounding. Blue is 255 on both sides and stays there.
  EXPECT_NEAR(int((blended >> 16) & 255), 127, 1);
  EXPECT_NEAR(int((blended >> 8) & 255), 127, 1);
  EXPECT_EQ(int(blended & 255), 255);
  // The red of a pixel with alpha 0 must not leak through; the mask leaves the target's own top
  // byte out of the check.
  EXPECT_EQ(Pixel(target, 1, 0) & 0xFFFFFFu, 0xFFFFFFu);
}

// --- files built by hand ---

std::uint32_t Crc(const std::uint8_t* p, std::size_t n) {
  // CRC-32 as PNG asks for it: start with all ones, take the lowest bit first, complement at the
  // end.
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) {
    c ^= p[i];
    // 0u - (c & 1) is all ones when the low bit is set and 0 otherwise, so the polynomial is
    // applied only when a 1 is shifted out.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
  }
  return ~c;
}

// The length counts the data alone, while the checksum covers type and data. An empty IEND thus
// has length 0 and a checksum over its four letters. The type must have at least four characters.
void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  PutBE32(out, std::uint32_t(data.size()));
  std::vector<std::uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  PutBE32(out, Crc(body.data(), body.size()));
}

// A zlib stream of one stored block (no compression).
std::vector<std::uint8_t> Stored(const std::vector<std::uint8_t>& raw) {
  // Two bytes of zlib header, then the block header 1: the last block, stored as it is.
  std::vector<std::uint8_t> z{0x78, 0x01, 0x01};
  // A stored block gives its length and then the complement of it, 6 and 0xFFF9 for six bytes.
  // Both have 16 bits, so raw may hold at most 65535 bytes.
  Put16(z, unsigned(raw.size()));
  Put16(z, unsigned(~raw.size() & 0xFFFF));
  z.insert(z.end(), raw.begin(), raw.end());
  // Adler-32 of the uncompressed bytes closes the stream, with the running sum of sums in the high
  // half.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t v : raw) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  PutBE32(z, (b << 16) | a);
  return z;
}

// The size in the header is not checked against raw, which lets a test declare any size over a few
// bytes of data. The checksums are right all the same, so a refusal does not come from them.
std::vector<std::uint8_t> HandMadePng(std::uint32_t width, std::uint32_t height, int depth, int colorType,
                                      const std::vector<std::uint8_t>& raw) {
  std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  std::vector<std::uint8_t> ihdr;
  PutBE32(ihdr, width);
  PutBE32(ihdr, height);
  // The three zeros are the compression and filter methods and no interlacing.
  ihdr.insert(ihdr.end(), {std::uint8_t(depth), std::uint8_t(colorType), 0, 0, 0});
  Chunk(out, "IHDR", ihdr);
  // Colour type 3 requires a palette before the image data; this one holds black and white.
  if (colorType == 3) Chunk(out, "PLTE", {0, 0, 0, 255, 255, 255});
  Chunk(out, "IDAT", Stored(raw));
  Chunk(out, "IEND", {});
  return out;
}

TEST(Png, HandMadeFileDecodes) {
  // 2 x 2 grey: filter byte 0 before each row.
  TPNGImage png;
  // The raw bytes split into rows 0, 10, 200 and 0, 255, 0. Without the filter bytes, pixel (1, 0)
  // is 200 and pixel (0, 1) is 255.
  LoadBytes(png, HandMadePng(2, 2, 8, 0, {0, 10, 200, 0, 255, 0}));
  EXPECT_EQ(png.Bitmap()->PixelFormat(), pf8bit);
  EXPECT_EQ(png.Bitmap()->PixelColor(1, 0), RGB(200, 200, 200));
  EXPECT_EQ(png.Bitmap()->PixelColor(0, 1), RGB(255, 255, 255));
}

TEST(Png, ForgedOrBrokenFilesAreRefused) {
  struct TCase {
    const char* What;
    std::vector<std::uint8_t> Bytes;
  };
  // One filter byte and three samples, far less than the large sizes below declare: 30000 x 30000
  // at 4 bytes would need 3.6 billion bytes.
  const std::vector<std::uint8_t> row{0, 1, 2, 3};
  const TCase cases[] = {
      {"buffer past the fixed bound", HandMadePng(30000, 30000, 8, 6, row)},
      {"more rows than the data can fill", HandMadePng(8000, 8000, 8, 0, row)},
      {"zero width", HandMadePng(0, 4, 8, 0, row)},
      {"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}},
      {"ends after the header", [] {
         auto b = HandMadePng(4, 4, 8, 2, {});
         // 33 bytes are the signature (8) and the whole IHDR chunk: length 4, type 4, data 13,
         // checksum 4.
         b.resize(33);
         return b;
       }()},
      {"empty", {}},
  };
  for (const auto& c : cases) {
    TPNGImage png;
    EXPECT_THROW(LoadBytes(png, c.Bytes), EInvalidGraphic) << c.What;
    // A refused load must not leave a half-built picture behind.
    EXPECT_TRUE(png.Empty()) << c.What;
  }
}

// A picture of noise, which deflate cannot shrink, so that a cut leaves whole rows.
std::unique_ptr<TBitmap> Noise(int width, int height) {
  auto source = std::make_unique<TBitmap>(width, height, pf24bit);
  // A fixed seed makes the same picture in every run.
  std::uint32_t seed = 12345;
  for (int y = 0; y < height; ++y) {
    Byte* row = static_cast<Byte*>(source->ScanLine(y));
    for (int i = 0; i < width * 3; ++i) {
      seed = seed * 1103515245u + 12345u;
      // The top byte is taken because the low bits of such a generator repeat after a short cycle.
      row[i] = Byte(seed >> 24);
    }
  }
  return source;
}

// The saved file cut in the middle of its image data.
std::vector<std::uint8_t> CutHalfway(std::vector<std::uint8_t> bytes) {
  const std::string text(bytes.begin(), bytes.end());
  const std::size_t idat = text.find("IDAT");
  // ASSERT_NE needs a function returning void, so the failure is recorded here and the next line
  // returns.
  EXPECT_NE(idat, std::string::npos);
  if (idat == std::string::npos) return bytes;
  // A chunk's length stands big-endian in the four bytes before its type.
  const std::size_t length = (std::size_t(bytes[idat - 4]) << 24) | (std::size_t(bytes[idat - 3]) << 16) |
                             (std::size_t(bytes[idat - 2]) << 8) | bytes[idat - 1];
  // This keeps the type and the first half of the chunk's data; its checksum and all that follows
  // are cut off.
  bytes.resize(idat + 4 + length / 2);
  return bytes;
}

TEST(Png, TruncatedFileShowsTheRowsItHolds) {
  const auto sourceOwner = Noise(64, 64);
  const TBitmap& source = *sourceOwner;
  TPNGImage png;
  png.Assign(sourceOwner.get());
  const std::vector<std::uint8_t> bytes = CutHalfway(Saved(png));
  TPNGImage cut;
  LoadBytes(cut, bytes);
  EXPECT_TRUE(cut.Partial());
  ASSERT_EQ(cut.Width(), 64);
  // A row of 64 * 3 = 192 bytes is a multiple of four, so it has no padding. Only the first row is
  // compared, as the row where the cut falls depends on how the data was packed.
  EXPECT_EQ(0, std::memcmp(cut.Bitmap()->ScanLine(0), source.ScanLine(0), 64 * 3));
  EXPECT_FALSE(png.Partial());
}

// Rows are decoded into memory that is not cleared first: what the file never reached,
// and the padding of each row, must still come out as zero bytes, even where the memory
// held a white picture just before.
TEST(Png, RowsTheFileDoesNotReachAreBlack) {
  const int width = 63, height = 64;  // 189 bytes of pixels in 192-byte rows
  TPNGImage png;
  png.Assign(Noise(width, height).get());
  const std::vector<std::uint8_t> bytes = CutHalfway(Saved(png));
  {
    // The block destroys the white bitmap before the load, so its memory is free for the decoder
    // to be given again.
    TBitmap white;
    white.SetPixelFormat(pf24bit);
    white.Canvas()->Brush()->SetColor(clWhite);
    white.SetSize(width, height);
  }
  TPNGImage cut;
  LoadBytes(cut, bytes);
  ASSERT_TRUE(cut.Partial());
  const TBitmap& rows = *cut.Bitmap();
  const std::size_t rowBytes = std::size_t(rows.RowBytes());
  ASSERT_EQ(rowBytes, 192u);
  // With half of the data gone the last row is out of reach, so all of it must be zero, padding
  // included.
  const auto* last = static_cast<const Byte*>(rows.ScanLine(height - 1));
  EXPECT_TRUE(std::all_of(last, last + rowBytes, [](Byte b) { return b == 0; }));
  for (int y = 0; y < height; ++y) {
    const auto* row = static_cast<const Byte*>(rows.ScanLine(y));
    // The padding is bytes 189 to 191, checked in the decoded rows as well as in the missing ones.
    EXPECT_TRUE(std::all_of(row + 189, row + rowBytes, [](Byte b) { return b == 0; })) << "padding of row " << y;
  }
}

}  // namespace
