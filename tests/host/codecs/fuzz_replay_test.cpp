// The fuzz seeds and every file a fuzz run once crashed on, through the normal build:
// each loads, or is refused with one of the toolkit's exceptions.
#include <gtest/gtest.h>

#include <filesystem>

#include "CodecTestSupport.h"
#include "host/codecs/Gif.h"
#include "host/codecs/Icon.h"
#include "host/codecs/Jpeg.h"
#include "host/codecs/Metafile.h"
#include "host/codecs/Png.h"

using namespace codectest;
namespace fs = std::filesystem;

namespace {

template <class T>
void Replay(const std::string& reader) {
  int files = 0;
  for (const char* kind : {"corpus", "regressions"}) {
    const fs::path dir = fs::path(TOLVEX_SOURCE_DIR) / "fuzz" / kind / reader;
    if (!fs::exists(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      ++files;
      T picture;
      try {
        LoadBytes(picture, ReadFile(entry.path().string()));
      } catch (const Exception&) {
        EXPECT_TRUE(picture.Empty()) << entry.path();
        continue;
      }
      // What loads also draws, and small pictures save and load again.
      TBitmap target(8, 8, pf32bit);
      target.Canvas()->StretchDraw(TRect{0, 0, 8, 8}, &picture);
      if (Int64(picture.Width()) * picture.Height() <= 4096) {
        T again;
        EXPECT_NO_THROW(LoadBytes(again, Saved(picture))) << entry.path();
      }
    }
  }
  EXPECT_GT(files, 0) << reader;
}

TEST(FuzzReplay, Bmp) { Replay<TBitmap>("bmp"); }
TEST(FuzzReplay, Png) { Replay<TPNGImage>("png"); }
TEST(FuzzReplay, Jpeg) { Replay<TJPEGImage>("jpeg"); }
TEST(FuzzReplay, Gif) { Replay<TGIFImage>("gif"); }
TEST(FuzzReplay, Icon) { Replay<TIcon>("ico"); }
TEST(FuzzReplay, Metafile) { Replay<TMetafile>("wmf"); }

}  // namespace
