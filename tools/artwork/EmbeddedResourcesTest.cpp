// The committed artwork, embedded into this program as the showcase embeds it: found by
// name, loaded in the formats and sizes the showcase relies on, byte for byte the files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/graphics/Bitmap.h"
#include "host/graphics/Resources.h"
#include "host/testing/Headless.h"

namespace {

// A file that cannot be opened gives an empty vector rather than an error, so callers must check
// for that.
std::vector<char> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EmbeddedResources, HoldTheFilesByteForByte) {
  for (const char* name : {"HG", "TB01", "TB20"}) {
    SCOPED_TRACE(name);
    const std::vector<char> file = ReadFile(std::string(TOLVEX_RESOURCE_DIR) + "/" + name + ".bmp");
    ASSERT_FALSE(file.empty());
    const TResourceData data = FindResourceData(name);
    // Has to stop the test on a mismatch, because the comparison below reads file.size() bytes
    // from both buffers.
    ASSERT_EQ(data.Size, file.size());
    EXPECT_EQ(std::memcmp(data.Data, file.data(), file.size()), 0);
  }
}

TEST(EmbeddedResources, NamesAreCaseInsensitiveAndUnknownNamesRaise) {
  // Compares addresses, not contents: both spellings must lead to the same embedded data.
  EXPECT_EQ(FindResourceData("hg").Data, FindResourceData("HG").Data);
  TBitmap bitmap;
  // The extension belongs to the file, not to the resource name.
  EXPECT_THROW(bitmap.LoadFromResourceName("HG.bmp"), EResNotFound);
  EXPECT_THROW(bitmap.LoadFromResourceName("NOSUCHPICTURE"), EResNotFound);
}

class PaperTexture : public testing::Test {
 protected:
  void SetUp() override { FBitmap.LoadFromResourceName("HG"); }
  // The mean brightness difference between pixel (x, y) and (x + dx, y + dy), wrapping.
  double MeanStep(bool acrossEdge, bool horizontal) {
    const int w = FBitmap.Width(), h = FBitmap.Height();
    double sum = 0;
    int count = 0;
    // The sum of the three channels, 0 to 765. It is not divided by three, since only ratios of
    // these means are compared.
    auto grey = [&](int x, int y) {
      const TColor c = FBitmap.PixelColor(x, y);
      return double(GetRValue(c)) + GetGValue(c) + GetBValue(c);
    };
    // Across the edge, only the last column is visited and the modulo pairs it with column 0. At
    // 256 x 77 that gives 77 pairs, against 255 * 77 = 19635 inside the tile.
    if (horizontal) {
      for (int y = 0; y < h; ++y)
        for (int x = acrossEdge ? w - 1 : 0; x < (acrossEdge ? w : w - 1); ++x, ++count)
          sum += std::abs(grey(x, y) - grey((x + 1) % w, y));
    } else {
      // The same with rows: 256 pairs from the last row to row 0, or 76 * 256 = 19456 inside.
      for (int x = 0; x < w; ++x)
        for (int y = acrossEdge ? h - 1 : 0; y < (acrossEdge ? h : h - 1); ++y, ++count)
          sum += std::abs(grey(x, y) - grey(x, (y + 1) % h));
    }
    return sum / count;
  }
  TBitmap FBitmap;
};

TEST_F(PaperTexture, IsAnIndexedBitmapOf256By77) {
  EXPECT_EQ(FBitmap.Width(), 256);
  EXPECT_EQ(FBitmap.Height(), 77);
  EXPECT_EQ(FBitmap.PixelFormat(), pf8bit);
  EXPECT_EQ(FBitmap.Colors().size(), 256u);
}

TEST_F(PaperTexture, IsLightBeige) {
  double red = 0, green = 0, blue = 0;
  for (int y = 0; y < FBitmap.Height(); ++y)
    for (int x = 0; x < FBitmap.Width(); ++x) {
      const TColor c = FBitmap.PixelColor(x, y);
      red += GetRValue(c);
      green += GetGValue(c);
      blue += GetBValue(c);
    }
  const double n = double(FBitmap.Width()) * FBitmap.Height();
  red /= n, green /= n, blue /= n;
  // Blue is the lowest channel by the checks below, so this bound holds for red and green too.
  EXPECT_GT(blue, 190);  // light
  EXPECT_GT(red, green);  // warm: red over green over blue
  EXPECT_GT(green, blue + 5);
}

TEST_F(PaperTexture, TilesWithoutSeams) {
  // Where tiles meet, neighbouring pixels differ no more than they do inside a tile.
  EXPECT_LT(MeanStep(true, true), 1.5 * MeanStep(false, true));
  // The factor of 1.5 leaves room for chance, as the edge mean rests on far fewer pairs than the
  // inner one.
  EXPECT_LT(MeanStep(true, false), 1.5 * MeanStep(false, false));
}

TEST(ToolbarImages, Are24By24WithTheKeyColourBottomLeft) {
  for (int i = 1; i <= 20; ++i) {
    char name[8];
    // The zero padding matters: the first name is "TB01", not "TB1".
    std::snprintf(name, sizeof name, "TB%02d", i);
    SCOPED_TRACE(name);
    TBitmap bitmap;
    bitmap.LoadFromResourceName(name);
    // The size checks end the test on failure, because the loops below use fixed coordinates up to
    // 23.
    ASSERT_EQ(bitmap.Width(), 24);
    ASSERT_EQ(bitmap.Height(), 24);
    EXPECT_EQ(bitmap.PixelFormat(), pf24bit);
    EXPECT_EQ(bitmap.PixelColor(0, 23), clFuchsia);
    int drawn = 0;
    // Each pixel that differs from the key adds 1, out of 24 * 24 = 576.
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x) drawn += bitmap.PixelColor(x, y) != clFuchsia;
    EXPECT_GT(drawn, 40);  // a picture, not an empty image
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Runs before the tests, which create and load bitmaps.
  InitializeHeadlessHost();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
