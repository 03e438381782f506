// The fuzzers' seed files and every file that once made a reader fail, replayed through
// the readers: each gives a picture or a clean refusal.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "imaging/kvpcx.h"
#include "imaging/kvtarga.h"
#include "ReaderTestSupport.h"

namespace {

// Seed and regression files are loaded from memory, then every pixel is read and the picture is
// stretched into a small bitmap, so that a broken row or palette shows up as well as a broken
// load. Seeds must load with a width above zero. Regression files may load or end in one of the
// two caught exception types; any other exception fails the test.
std::vector<std::string> FilesUnder(const std::string& relative) {
  std::vector<std::string> files;
  const std::filesystem::path dir = std::filesystem::path(TOLVEX_SOURCE_DIR) / relative;
  if (!std::filesystem::exists(dir)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.is_regular_file()) files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

template <class T>
void Replay(const std::string& reader) {
  const auto corpus = FilesUnder("fuzz/corpus/" + reader);
  // A missing folder gives an empty list, not an error, so without this check a wrong path would
  // pass unnoticed. The regression folder may be empty or absent.
  EXPECT_FALSE(corpus.empty()) << "no seed files for " << reader;
  auto files = corpus;
  const auto regressions = FilesUnder("fuzz/regressions/" + reader);
  files.insert(files.end(), regressions.begin(), regressions.end());
  for (const std::string& path : files) {
    SCOPED_TRACE(path);
    const bool seed = std::find(corpus.begin(), corpus.end(), path) != corpus.end();
    try {
      auto picture = LoadBytes<T>(ReadFileBytes(path));
      TBitmap* bitmap = picture->GetBitmap();
      for (int y = 0; y < bitmap->Height(); ++y)
        for (int x = 0; x < bitmap->Width(); ++x) bitmap->PixelColor(x, y);
      TBitmap target(4, 4, pf32bit);
      target.Canvas()->StretchDraw(Rect(0, 0, 4, 4), picture.get());
      if (seed) {
        EXPECT_GT(bitmap->Width(), 0);
      }
    } catch (const EInvalidGraphicOperation& e) {
      EXPECT_FALSE(seed) << e.what();
    } catch (const EReadError& e) {
      EXPECT_FALSE(seed) << e.what();
    }
  }
}

TEST(FuzzFiles, PcxSeedsLoadAndRegressionsEndCleanly) { Replay<TPCXImage>("pcx"); }

TEST(FuzzFiles, TargaSeedsLoadAndRegressionsEndCleanly) { Replay<TTargaImage>("tga"); }

}  // namespace
