// Real picture files, loaded by extension through TPicture, against what each must do:
// the shared files made by other programs, and the small seed files of the fuzz
// corpora. Where a file decodes, its pixels (as drawn) are compared with ImageMagick's.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <typeinfo>

#include "CodecTestSupport.h"
#include "host/codecs/Gif.h"
#include "host/codecs/Icon.h"
#include "host/codecs/Jpeg.h"
#include "host/codecs/Metafile.h"
#include "host/codecs/Png.h"
#include "host/graphics/Picture.h"

using namespace codectest;
namespace fs = std::filesystem;

namespace {

// Runs real picture files through TPicture and compares the outcome with a table. Each row of
// kFiles becomes one test, which loads the file by its path, checks whether it was accepted, and
// where a reference is named compares the drawn pixels. Another test reads the same table against
// the shared folder, so a file added there fails until it has a row. The remaining tests check GIF
// properties, the lookup of classes by extension, and that a failed load does not disturb the
// picture already held.
enum TExpect { eLoads, eRefused, eLoadsOrRefused };

// One row of the table. Tolerance is passed to the pixel comparison, so it has no effect when
// Reference is null.
struct TFileCase {
  const char* Path;        // under the shared test data, or "@" + under the source tree
  TExpect Expect;
  const char* Reference;   // ImageMagick frame suffix ("[0]"), or null for no pixel check
  int Tolerance;
};

// The @ sign is cut off before joining: @fuzz/corpus/gif/mono_4x4.gif becomes the source folder
// followed by /fuzz/corpus/gif/mono_4x4.gif.
std::string PathOf(const TFileCase& c) {
  const std::string p = c.Path;
  if (p[0] == '@') return std::string(TOLVEX_SOURCE_DIR) + "/" + p.substr(1);
  return SharedTestData(p);
}

// The JPEG rows that are compared allow a difference of 3 or 6, since decoders may round
// differently. A shared file must be listed under pillow/ plus its exact name, because the
// completeness test looks it up by that text.
const TFileCase kFiles[] = {
    {"pillow/hopper.png", eLoads, "", 0},
    {"pillow/hopper.gif", eLoads, "[0]", 0},
    {"pillow/hopper.jpg", eLoads, "", 3},
    {"pillow/hopper.ico", eLoads, "", 0},
    {"pillow/hopper_256x256.ico", eLoads, "", 0},
    {"pillow/black_and_white.ico", eLoads, "", 0},
    {"pillow/python.ico", eLoads, "[2]", 0},  // the largest of three entries
    {"pillow/chi.gif", eLoads, "[0]", 0},
    {"pillow/iss634.gif", eLoads, "[0]", 0},
    {"pillow/text_mono.gif", eLoads, "[0]", 0},
    {"pillow/transparent.gif", eLoads, "[0]", 0},
    {"pillow/no_palette.gif", eLoads, nullptr, 0},
    {"pillow/drawing.wmf", eLoads, nullptr, 0},
    {"pillow/decompression_bomb.gif", eRefused, nullptr, 0},
    {"pillow/decompression_bomb_extents.gif", eRefused, nullptr, 0},
    {"pillow/decompression_bomb.ico", eRefused, nullptr, 0},
    {"pillow/zero_width.gif", eRefused, nullptr, 0},
    {"pillow/truncated_end_chunk.png", eLoadsOrRefused, "", 0},
    {"pillow/truncated_image.png", eLoadsOrRefused, nullptr, 0},
    {"pillow/truncated_jpeg.jpg", eLoadsOrRefused, nullptr, 0},
    {"@fuzz/corpus/png/rgb_7x5.png", eLoads, "", 1},
    {"@fuzz/corpus/png/palette_6x4.png", eLoads, "", 0},
    {"@fuzz/corpus/png/palette2_6x3.png", eLoads, "", 0},
    {"@fuzz/corpus/png/grey16_5x3.png", eLoads, "", 1},
    {"@fuzz/corpus/png/grey4_5x4.png", eLoads, "", 0},
    {"@fuzz/corpus/png/greyalpha_4x4.png", eLoads, "", 1},
    {"@fuzz/corpus/png/rgba_9x6.png", eLoads, "", 1},
    {"@fuzz/corpus/png/interlaced_9x9.png", eLoads, "", 1},
    {"@fuzz/corpus/png/mono_8x2.png", eLoads, "", 0},
    {"@fuzz/corpus/png/trns_6x6.png", eLoads, "", 0},
    {"@fuzz/corpus/gif/colour_8x6.gif", eLoads, "[0]", 0},
    {"@fuzz/corpus/gif/interlaced_12x12.gif", eLoads, "[0]", 0},
    {"@fuzz/corpus/gif/transparent_9x9.gif", eLoads, "[0]", 0},
    {"@fuzz/corpus/gif/mono_4x4.gif", eLoads, "[0]", 0},
    {"@fuzz/corpus/jpeg/colour_16x12.jpg", eLoads, "", 3},
    {"@fuzz/corpus/jpeg/grey_10x10.jpg", eLoads, "", 3},
    {"@fuzz/corpus/jpeg/progressive_17x9.jpg", eLoads, "", 3},
    {"@fuzz/corpus/jpeg/cmyk_8x6.jpg", eLoads, "", 6},
    {"@fuzz/corpus/ico/palette_16.ico", eLoads, "", 0},
    {"@fuzz/corpus/ico/rgba_8.ico", eLoads, "", 1},
    {"@fuzz/corpus/ico/png_entry_20.ico", eLoads, "", 1},
};

// The instantiation below puts these tests in the suite Files/PictureFiles, so the plain tests can
// use the name PictureFiles without clashing with this fixture.
class PictureFiles : public testing::TestWithParam<TFileCase> {};

// The checks run from general to particular: accepted or refused, then a usable size, then pixels.
// Only the two graphic exceptions count as a refusal; an exception of another type is not caught
// here and fails the test.
TEST_P(PictureFiles, LoadAsExpected) {
  const TFileCase& c = GetParam();
  const std::string path = PathOf(c);
  // Without this check a missing file could be taken for a refused one.
  ASSERT_TRUE(fs::exists(path)) << path;
  TPicture picture;
  bool loaded = false;
  try {
    picture.LoadFromFile(path);
    loaded = true;
  } catch (const EInvalidGraphic& e) {
    EXPECT_NE(std::string(e.what()), "") << path;
  } catch (const EInvalidGraphicOperation& e) {
    EXPECT_NE(std::string(e.what()), "") << path;
  }
  if (c.Expect == eLoads) {
    ASSERT_TRUE(loaded) << path;
  }
  if (c.Expect == eRefused) {
    EXPECT_FALSE(loaded) << path;
    // A refused file leaves the picture as it was: empty here.
    EXPECT_EQ(picture.Graphic(), nullptr);
    return;
  }
  // Only rows marked eLoadsOrRefused get here without a picture, and for them a refusal is a pass.
  // If such a file does load, it must still meet the checks below.
  if (!loaded) return;
  TGraphic* graphic = picture.Graphic();
  ASSERT_NE(graphic, nullptr);
  EXPECT_GT(graphic->Width(), 0);
  EXPECT_GT(graphic->Height(), 0);
  if (c.Reference == nullptr) return;
  // The suffix is appended to the path to choose a frame: python.ico[2] names the third image,
  // which is the one TIcon shows. The picture's own size is passed along with it.
  const auto reference = ReferenceRgba(path + c.Reference, graphic->Width(), graphic->Height());
  // Skipping comes after the load and size checks, so those count even where no reference can be
  // made.
  if (!reference) GTEST_SKIP() << "no ImageMagick reference for " << path;
  ExpectSameRgba(DrawnRgba(*graphic), *reference, c.Tolerance, path);
}

// Test names may hold only letters, digits and underscores, so hopper.png becomes hopper_png. The
// folder is dropped and names must be unique, so two rows may not have the same file name, even
// from different folders.
INSTANTIATE_TEST_SUITE_P(Files, PictureFiles, testing::ValuesIn(kFiles), [](const auto& info) {
  std::string name = fs::path(info.param.Path).filename().string();
  for (char& ch : name) {
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // have.
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
});

// Every shared file of these kinds is in the table above, so that none goes untested.
TEST(PictureFiles, EverySharedFileIsListed) {
  std::set<std::string> listed;
  for (const auto& c : kFiles) listed.insert(c.Path);
  // Looks at the folder itself and not at subfolders. Files with other extensions are passed over.
  for (const auto& entry : fs::directory_iterator(SharedTestData("pillow"))) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".gif" && ext != ".ico" && ext != ".png" && ext != ".jpg" && ext != ".wmf") continue;
    EXPECT_TRUE(listed.count("pillow/" + entry.path().filename().string()))
        << entry.path() << " is not in the table";
  }
}

// What the image browser reads of GIF pictures.
TEST(PictureFiles, GifFactsOfSharedFiles) {
  struct TCase {
    const char* Name;
    TGIFVersion Version;
    int Bits;
    int Palette;
    bool Transparent;
  };
  const TCase cases[] = {
      {"hopper.gif", gv89a, 8, 256, false},
      {"text_mono.gif", gv87a, 8, 256, false},
      {"transparent.gif", gv89a, 8, 256, true},
      {"no_palette.gif", gv87a, 8, 256, false},  // no colour table: a grey ramp
  };
  for (const auto& c : cases) {
    TGIFImage gif;
    gif.LoadFromFile(SharedTestData(std::string("pillow/") + c.Name));
    EXPECT_EQ(gif.Version(), c.Version) << c.Name;
    EXPECT_EQ(gif.BitsPerPixel(), c.Bits) << c.Name;
    // With a null buffer GetPaletteEntries copies nothing and returns the number of entries.
    EXPECT_EQ(int(GetPaletteEntries(gif.Palette(), 0, 0, nullptr)), c.Palette) << c.Name;
    EXPECT_EQ(gif.Transparent(), c.Transparent) << c.Name;
    EXPECT_EQ(gif.Bitmap()->PixelFormat(), pf8bit) << c.Name;
  }
}

TEST(PictureFiles, RegisteredExtensionsIgnoreCase) {
  struct TCase {
    const char* Ext;
    // A reference, because type_info cannot be copied. The objects that typeid yields last until
    // the program ends.
    const std::type_info& Type;
  };
  const TCase cases[] = {{"png", typeid(TPNGImage)}, {"JPG", typeid(TJPEGImage)},
                         {"Jpeg", typeid(TJPEGImage)}, {"GIF", typeid(TGIFImage)},
                         {"ico", typeid(TIcon)}, {"WMF", typeid(TMetafile)}};
  for (const auto& c : cases) {
    // The result is a callable that makes a new, empty graphic, or null for an unknown extension.
    // Extensions are given without the dot.
    const TGraphicClass graphicClass = TPicture::FileFormatClass(c.Ext);
    ASSERT_NE(graphicClass, nullptr) << c.Ext;
    std::unique_ptr<TGraphic> graphic(graphicClass());
    // Applied to a reference to a polymorphic object, typeid gives the class of the object itself,
    // not TGraphic.
    const TGraphic& made = *graphic;
    EXPECT_EQ(typeid(made), c.Type) << c.Ext;
  }
}

// The second file is of another format, so the load must not swap in a GIF object before it has
// succeeded. The cast gives null if the PNG was replaced, and the width shows that its content is
// still there.
TEST(PictureFiles, FailedLoadKeepsThePreviousPicture) {
  TPicture picture;
  picture.LoadFromFile(SharedTestData("pillow/hopper.png"));
  EXPECT_THROW(picture.LoadFromFile(SharedTestData("pillow/decompression_bomb.gif")), EInvalidGraphic);
  ASSERT_NE(dynamic_cast<TPNGImage*>(picture.Graphic()), nullptr);
  EXPECT_EQ(picture.Width(), 128);
}

}  // namespace
