// The readers over the real-world files in the shared test pictures, each with what it
// must do; where a file decodes, its pixels are compared with ImageMagick's.
#include <gtest/gtest.h>

#include <filesystem>

#include "imaging/kvpcx.h"
#include "imaging/kvtarga.h"
#include "support/TestData.h"
#include "ReaderTestSupport.h"

namespace {

enum class TExpect {
  Same,          // pixels equal ImageMagick's (red, green, blue)
  SameUnmirrored,  // equal ImageMagick's with its rows mirrored back: rows taken as stored
  SameInverted,  // equal ImageMagick's inverted: it shows 1-bit PCX files as a negative
  Empty,         // a type the reader does not decode: a 0 x 0 picture
  Placeholder,   // the 16-colour placeholder
  SizeOnly,      // decodes by the reader's own rules, which no other decoder shares
  Survive,       // a crash of another reader: load or refuse cleanly
};

struct TFileCase {
  const char* File;
  TExpect Expect;
  int Width;
  int Height;
};

std::ostream& operator<<(std::ostream& os, const TFileCase& c) { return os << c.File; }

// Compares the bitmap's colours with ImageMagick's pixels.
void ExpectSameAsImageMagick(const TBitmap& bitmap, const std::string& path, bool mirrored,
                             bool inverted) {
  const auto pixels = ImageMagickPixels(path);
  if (!pixels) GTEST_SKIP() << "ImageMagick's convert is not installed";
  const int w = bitmap.Width(), h = bitmap.Height();
  ASSERT_EQ(pixels->size(), std::size_t(w) * h * 4) << path;
  int wrong = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int sx = mirrored ? w - 1 - x : x;
      const Byte* p = &(*pixels)[(std::size_t(y) * w + sx) * 4];
      TColor c = bitmap.PixelColor(x, y);
      if (inverted) c ^= 0xFFFFFF;
      if (RedOf(c) != p[0] || GreenOf(c) != p[1] || BlueOf(c) != p[2]) {
        if (++wrong <= 3)
          ADD_FAILURE() << path << " pixel " << x << "," << y << ": " << RedOf(c) << " "
                        << GreenOf(c) << " " << BlueOf(c) << " expected " << int(p[0]) << " "
                        << int(p[1]) << " " << int(p[2]);
      }
    }
  EXPECT_EQ(wrong, 0) << path;
}

template <class T>
void CheckFile(const TFileCase& c) {
  const std::string path = SharedTestData(std::string("pillow/") + c.File);
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  const Bytes file = ReadFileBytes(path);
  if (c.Expect == TExpect::Survive) {
    try {
      auto picture = LoadBytes<T>(file);
      TBitmap* bitmap = picture->GetBitmap();
      for (int y = 0; y < bitmap->Height(); ++y) bitmap->PixelColor(0, y);
    } catch (const EInvalidGraphicOperation&) {
    } catch (const EReadError&) {
    }
    return;
  }
  auto picture = LoadBytes<T>(file);
  ASSERT_FALSE(picture->Empty());
  EXPECT_EQ(picture->Width(), c.Width);
  EXPECT_EQ(picture->Height(), c.Height);
  TBitmap* bitmap = picture->GetBitmap();
  switch (c.Expect) {
    case TExpect::Same: ExpectSameAsImageMagick(*bitmap, path, false, false); break;
    case TExpect::SameUnmirrored: ExpectSameAsImageMagick(*bitmap, path, true, false); break;
    case TExpect::SameInverted: ExpectSameAsImageMagick(*bitmap, path, false, true); break;
    case TExpect::Placeholder: EXPECT_EQ(bitmap->PixelFormat(), pf4bit); break;
    default: break;
  }
}

class PcxSharedFiles : public testing::TestWithParam<TFileCase> {};

TEST_P(PcxSharedFiles, LoadsByTheReadersRules) { CheckFile<TPCXImage>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Pillow, PcxSharedFiles,
    testing::Values(TFileCase{"odd_stride.pcx", TExpect::Same, 371, 150},
                    // A signature, black on white by the file's own colour map.
                    TFileCase{"pil184.pcx", TExpect::SameInverted, 447, 144},
                    // 12 bytes per line for 88 pixels: rows take the following rows' data.
                    TFileCase{"01r_00.pcx", TExpect::SizeOnly, 88, 52},
                    TFileCase{"p_4_planes.pcx", TExpect::Placeholder, 1, 1},
                    TFileCase{"ossfuzz-4836216264589312.pcx", TExpect::Survive, 0, 0}));

class TargaSharedFiles : public testing::TestWithParam<TFileCase> {};

TEST_P(TargaSharedFiles, LoadsByTheReadersRules) { CheckFile<TTargaImage>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Pillow, TargaSharedFiles,
    testing::Values(
        TFileCase{"tga/common/1x1_l_bl_raw.tga", TExpect::Same, 1, 1},
        TFileCase{"tga/common/1x1_l_tl_raw.tga", TExpect::Same, 1, 1},
        TFileCase{"tga/common/1x1_l_bl_rle.tga", TExpect::Empty, 0, 0},
        TFileCase{"tga/common/1x1_l_tl_rle.tga", TExpect::Empty, 0, 0},
        TFileCase{"tga/common/200x32_l_bl_raw.tga", TExpect::Same, 200, 32},
        TFileCase{"tga/common/200x32_l_tl_raw.tga", TExpect::Same, 200, 32},
        TFileCase{"tga/common/200x32_l_bl_rle.tga", TExpect::Empty, 0, 0},
        TFileCase{"tga/common/200x32_l_tl_rle.tga", TExpect::Empty, 0, 0},
        // Grey with alpha, 16 bits: the reader takes the bytes as its 16-bit layout.
        TFileCase{"tga/common/200x32_la_bl_raw.tga", TExpect::SizeOnly, 200, 32},
        TFileCase{"tga/common/200x32_la_tl_raw.tga", TExpect::SizeOnly, 200, 32},
        TFileCase{"tga/common/200x32_la_bl_rle.tga", TExpect::Empty, 0, 0},
        TFileCase{"tga/common/200x32_la_tl_rle.tga", TExpect::Empty, 0, 0},
        TFileCase{"tga/common/200x32_p_bl_raw.tga", TExpect::Same, 200, 32},
        TFileCase{"tga/common/200x32_p_tl_raw.tga", TExpect::Same, 200, 32},
        TFileCase{"tga/common/200x32_p_bl_rle.tga", TExpect::Empty, 0, 0},
        TFileCase{"tga/common/200x32_p_tl_rle.tga", TExpect::Empty, 0, 0},
        TFileCase{"tga/common/200x32_rgb_bl_raw.tga", TExpect::Same, 200, 32},
        TFileCase{"tga/common/200x32_rgb_tl_raw.tga", TExpect::Same, 200, 32},
        TFileCase{"tga/common/200x32_rgb_bl_rle.tga", TExpect::Same, 200, 32},
        TFileCase{"tga/common/200x32_rgb_tl_rle.tga", TExpect::Same, 200, 32},
        TFileCase{"tga/common/200x32_rgba_bl_raw.tga", TExpect::Same, 200, 32},
        TFileCase{"tga/common/200x32_rgba_tl_raw.tga", TExpect::Same, 200, 32},
        TFileCase{"tga/common/200x32_rgba_bl_rle.tga", TExpect::Same, 200, 32},
        TFileCase{"tga/common/200x32_rgba_tl_rle.tga", TExpect::Same, 200, 32},
        TFileCase{"200x32_p_bl_raw_origin.tga", TExpect::Same, 200, 32},
        TFileCase{"tga_id_field.tga", TExpect::Same, 100, 100},
        TFileCase{"rgb32rle.tga", TExpect::Same, 199, 199},
        // 32-bit rows are taken as stored, also with a right-hand origin.
        TFileCase{"rgb32rle_bottom_right.tga", TExpect::SameUnmirrored, 199, 199},
        TFileCase{"rgb32rle_top_right.tga", TExpect::SameUnmirrored, 199, 199},
        TFileCase{"rgba16.tga", TExpect::SizeOnly, 2, 1},
        TFileCase{"p_16.tga", TExpect::SizeOnly, 128, 128},
        TFileCase{"p_8.tga", TExpect::SizeOnly, 128, 128},
        TFileCase{"la.tga", TExpect::Empty, 0, 0},
        TFileCase{"cross_scan_line.tga", TExpect::Empty, 0, 0},
        TFileCase{"cross_scan_line_truncated.tga", TExpect::Empty, 0, 0}));

}  // namespace
