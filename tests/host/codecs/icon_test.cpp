// TIcon: bitmap entries with their mask, PNG entries, the choice of the largest entry,
// and directories that point outside the file.
#include <gtest/gtest.h>

#include <functional>

#include "CodecTestSupport.h"
#include "host/codecs/Icon.h"
#include "host/codecs/Png.h"

using namespace codectest;

namespace {

// Builds icon files in memory and checks how TIcon reads, draws and saves them. The entry builders
// each return one image with the size and depth its directory record must state, and IconFile
// joins such entries behind a header and directory. A test then loads the result and looks at the
// drawn RGBA pixels, where the fourth byte is alpha. The refusal test starts from the same valid
// file and overwrites bytes at fixed positions, so its indexes depend on the layout that IconFile
// and FourBitEntry write.
struct TEntryBytes {
  int Width, Height, Bits;
  std::vector<std::uint8_t> Data;
};

// A 4-bit bitmap entry: colour i = (x + y) % 3 from a three-colour table; the mask hides
// the left column.
TEntryBytes FourBitEntry(int size) {
  TEntryBytes e{size, size, 4, {}};
  auto& d = e.Data;
  Put32(d, 40);
  Put32(d, std::uint32_t(size));
  // The height in an icon's bitmap header counts the colour rows and the mask rows together, so 16
  // is written as 32.
  Put32(d, std::uint32_t(size * 2));
  Put16(d, 1);
  Put16(d, 4);
  for (int i = 0; i < 6; ++i) Put32(d, i == 4 ? 3 : 0);  // three colours used
  d.insert(d.end(), {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0});  // red, green, blue (B, G, R, 0)
  // Rows are padded to whole 32-bit units. For size 16 that gives 8 bytes of colour and 4 bytes of
  // mask.
  const int colorRow = ((size * 4 + 31) / 32) * 4, maskRow = ((size + 31) / 32) * 4;
  for (int fileRow = 0; fileRow < size; ++fileRow) {
    // Bitmap rows are stored from the bottom up, so the first row in the file is y = size - 1.
    const int y = size - 1 - fileRow;
    std::vector<std::uint8_t> row(std::size_t(colorRow), 0);
    // Two pixels share a byte, the even x in the high half. At y = 0, x = 1 puts colour 1 in the
    // low half of byte 0.
    for (int x = 0; x < size; ++x) row[std::size_t(x / 2)] |= std::uint8_t(((x + y) % 3) << (x % 2 ? 0 : 4));
    d.insert(d.end(), row.begin(), row.end());
  }
  for (int fileRow = 0; fileRow < size; ++fileRow) {
    std::vector<std::uint8_t> row(std::size_t(maskRow), 0);
    row[0] = 0x80;
    d.insert(d.end(), row.begin(), row.end());
  }
  return e;
}

TEntryBytes PngEntry(int size) {
  TBitmap b(size, size, pf32bit);
  for (int y = 0; y < size; ++y) {
    auto* row = static_cast<std::uint32_t*>(b.ScanLine(y));
    // Both halves have the same colour and differ in alpha alone: opaque on the left, 0x40 on the
    // right.
    for (int x = 0; x < size; ++x) row[x] = (x < size / 2 ? 0xFF000000u : 0x40000000u) | 0x00336699u;
  }
  TPNGImage png;
  png.Assign(&b);
  return TEntryBytes{size, size, 32, Saved(png)};
}

std::vector<std::uint8_t> IconFile(const std::vector<TEntryBytes>& entries) {
  std::vector<std::uint8_t> out;
  Put16(out, 0);
  Put16(out, 1);
  Put16(out, unsigned(entries.size()));
  // Image data starts after the 6-byte header and 16 bytes per directory record: at 22 for one
  // entry, at 54 for three. The entries' data must follow in the same order as their records, or
  // the offsets are wrong.
  std::uint32_t offset = 6 + 16 * std::uint32_t(entries.size());
  for (const auto& e : entries) {
    // The field is one byte wide, and the format writes 256 as 0.
    out.push_back(std::uint8_t(e.Width == 256 ? 0 : e.Width));
    out.push_back(std::uint8_t(e.Height == 256 ? 0 : e.Height));
    out.push_back(0);
    out.push_back(0);
    Put16(out, 1);
    Put16(out, unsigned(e.Bits));
    Put32(out, std::uint32_t(e.Data.size()));
    Put32(out, offset);
    offset += std::uint32_t(e.Data.size());
  }
  for (const auto& e : entries) out.insert(out.end(), e.Data.begin(), e.Data.end());
  return out;
}

TEST(Icon, BitmapEntryWithMask) {
  TIcon icon;
  LoadBytes(icon, IconFile({FourBitEntry(16)}));
  ASSERT_EQ(icon.Width(), 16);
  ASSERT_EQ(icon.Height(), 16);
  EXPECT_EQ(icon.EntryBitCount(), 4);
  EXPECT_TRUE(icon.Transparent());
  const TRgba drawn = DrawnRgba(icon);
  const std::uint8_t expected[3][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const std::uint8_t* p = drawn.At(x, y);
      if (x == 0) {
        EXPECT_EQ(p[3], 0) << x << "," << y;
        continue;
      }
      ASSERT_EQ(p[3], 255) << x << "," << y;
      for (int c = 0; c < 3; ++c) EXPECT_EQ(p[c], expected[(x + y) % 3][c]) << x << "," << y;
    }
}

// The largest entry stands in the middle, so taking simply the first or the last would fail.
// Column 3 is in its opaque half and column 20 in the translucent one.
TEST(Icon, LargestEntryIsShown) {
  TIcon icon;
  LoadBytes(icon, IconFile({FourBitEntry(16), PngEntry(32), FourBitEntry(8)}));
  EXPECT_EQ(icon.EntryCount(), 3);
  EXPECT_EQ(icon.EntryIndex(), 1);
  EXPECT_TRUE(icon.EntryIsPng());
  ASSERT_EQ(icon.Width(), 32);
  const TRgba drawn = DrawnRgba(icon);
  EXPECT_EQ(drawn.At(3, 3)[3], 255);
  EXPECT_NEAR(drawn.At(20, 3)[3], 0x40, 2);
  EXPECT_NEAR(drawn.At(20, 3)[2], 0x99, 3);
}

TEST(Icon, SavedIconMadeFromABitmapLoadsAgain) {
  TBitmap b(5, 3, pf24bit);
  b.Canvas()->Brush()->SetColor(RGB(10, 20, 30));
  b.Canvas()->FillRect(TRect{0, 0, 5, 3});
  b.Canvas()->SetPixels(4, 0, RGB(250, 0, 250));
  b.SetTransparentColor(RGB(250, 0, 250));
  b.SetTransparent(true);
  TIcon icon;
  icon.Assign(&b);
  TIcon loaded;
  LoadBytes(loaded, Saved(icon));
  ASSERT_EQ(loaded.Width(), 5);
  const TRgba drawn = DrawnRgba(loaded);
  EXPECT_EQ(drawn.At(4, 0)[3], 0);
  EXPECT_EQ(drawn.At(0, 0)[3], 255);
  EXPECT_EQ(drawn.At(0, 0)[0], 10);
  // An icon's size is fixed by its entries, so setting a width is refused.
  EXPECT_THROW(loaded.SetWidth(9), EInvalidGraphicOperation);
}

// With one entry, the record's data size is at bytes 14 to 17 and its offset at 18 to 21; the
// bitmap header starts at 22. Writing 0xFF to bytes 18 and 19 turns offset 22 into 65535.
TEST(Icon, HostileDirectoriesAreRefused) {
  struct TCase {
    const char* What;
    std::function<void(std::vector<std::uint8_t>&)> Damage;
  };
  const TCase cases[] = {
      {"offset past the end", [](auto& b) { b[18] = 0xFF; b[19] = 0xFF; }},
      {"size past the end", [](auto& b) { b[14] = 0xFF; b[15] = 0xFF; b[16] = 0x0F; }},
      {"no entries", [](auto& b) { b[4] = 0; }},
      {"more entries than the file holds", [](auto& b) { b[4] = 200; }},
      {"huge bitmap in a small entry", [](auto& b) { b[22 + 4] = 0xFF; b[22 + 5] = 0x7F; b[22 + 9] = 0x7F; }},
      {"not an icon", [](auto& b) { b[2] = 7; }},
      {"cut in the directory", [](auto& b) { b.resize(12); }},
  };
  for (const auto& c : cases) {
    // Built afresh for each case, so that one case's damage does not carry over into the next.
    auto bytes = IconFile({FourBitEntry(16)});
    c.Damage(bytes);
    TIcon icon;
    EXPECT_THROW(LoadBytes(icon, bytes), EInvalidGraphic) << c.What;
    EXPECT_TRUE(icon.Empty()) << c.What;
  }
}

}  // namespace
