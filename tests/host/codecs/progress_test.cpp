// Loading progress of the host's picture classes through TPicture, on real files
// written by the host's own encoders (metafiles built record by record): a start, a running report at every whole percent
// on the way (so a bar moves while a large picture decodes), and an end; a report
// handler that throws stops the load and keeps the previous picture.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CodecTestSupport.h"
#include "host/codecs/Gif.h"
#include "host/codecs/Icon.h"
#include "host/codecs/Jpeg.h"
#include "host/codecs/Png.h"
#include "host/graphics/Picture.h"
#include "support/PictureFolder.h"

namespace {

struct TReport {
  TProgressStage Stage;
  int Percent;
};

// A 24-bit picture with some detail, saved as `path` by the class of its extension.
template <class T>
void SaveAs(const std::string& path, int width, int height) {
  TBitmap bitmap(width, height, pf24bit);
  for (int y = 0; y < height; ++y) {
    auto* row = static_cast<Byte*>(bitmap.ScanLine(y));
    for (int x = 0; x < 3 * width; ++x) row[x] = Byte((x * 7) ^ (y * 13));
  }
  T picture;
  picture.Assign(&bitmap);
  picture.SaveToFile(path);
}

// A plain metafile of many short records: a window and a zigzag line.
std::vector<std::uint8_t> ZigzagMetafile(int lines) {
  codectest::TWmfWriter w;
  w.Rec(0x020C, {100, 400});  // SetWindowExt (y, x)
  w.Rec(0x0214, {0, 0});      // MoveTo (y, x)
  for (int i = 0; i < lines; ++i) w.Rec(0x0213, {(i % 2) * 100, i % 400});  // LineTo
  return w.Bytes(false);
}

std::vector<TReport> LoadReports(TPicture& picture, const std::string& path) {
  std::vector<TReport> reports;
  picture.OnProgress = [&](TObject*, TProgressStage stage, Byte percent, bool, const TRect&, const String&) {
    reports.push_back({stage, percent});
  };
  picture.LoadFromFile(path);
  return reports;
}

TEST(PictureProgress, EveryHostFormatReportsEachPercentOnTheWay) {
  TPictureFolder folder;
  SaveAs<TJPEGImage>(folder.Path("p.jpg"), 320, 400);
  SaveAs<TPNGImage>(folder.Path("p.png"), 320, 400);
  SaveAs<TGIFImage>(folder.Path("p.gif"), 320, 400);
  folder.Bitmap("p.bmp", 320, 400, pf24bit);
  SaveAs<TIcon>(folder.Path("p.ico"), 256, 256);
  folder.Write("p.wmf", ZigzagMetafile(500));
  for (const char* name : {"p.jpg", "p.png", "p.gif", "p.bmp", "p.ico", "p.wmf"}) {
    SCOPED_TRACE(name);
    TPicture picture;
    const std::vector<TReport> reports = LoadReports(picture, folder.Path(name));
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports.front().Stage, psStarting);
    EXPECT_EQ(reports.back().Stage, psEnding);
    EXPECT_EQ(reports.back().Percent, 100);
    int last = 0, running = 0;
    for (std::size_t i = 1; i + 1 < reports.size(); ++i) {
      EXPECT_EQ(reports[i].Stage, psRunning);
      EXPECT_GT(reports[i].Percent, last);  // each percent once, rising
      EXPECT_LE(reports[i].Percent, 99);
      last = reports[i].Percent;
      ++running;
    }
    EXPECT_GE(running, 90);  // about every 1 %
  }
}

TEST(PictureProgress, AThrowingReportStopsTheLoadAndKeepsThePicture) {
  TPictureFolder folder;
  SaveAs<TJPEGImage>(folder.Path("p.jpg"), 64, 300);
  SaveAs<TPNGImage>(folder.Path("p.png"), 64, 300);
  SaveAs<TIcon>(folder.Path("p.ico"), 64, 200);
  folder.Write("p.wmf", ZigzagMetafile(500));
  folder.Bitmap("small.bmp", 5, 4, pf24bit);
  for (const char* name : {"p.jpg", "p.png", "p.ico", "p.wmf"}) {
    SCOPED_TRACE(name);
    TPicture picture;
    picture.LoadFromFile(folder.Path("small.bmp"));
    picture.OnProgress = [](TObject*, TProgressStage stage, Byte percent, bool, const TRect&, const String&) {
      if (stage == psRunning && percent >= 50) throw Exception("stopped");
    };
    EXPECT_THROW(picture.LoadFromFile(folder.Path(name)), Exception);
    EXPECT_EQ(picture.Width(), 5);
  }
}

}  // namespace
