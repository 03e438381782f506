// tolvex-picture, run as a program: what `info` prints, the exit status of a refused
// file, and `convert` to PNG and back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "CodecTestSupport.h"
#include "host/codecs/Png.h"
#include "host/graphics/Picture.h"

using namespace codectest;
namespace fs = std::filesystem;

namespace {

// The tool lies in the build tree beside the tests: <build>/tools/picture.
std::string Tool() {
  // The link names the running test program itself, so the search does not depend on the working
  // directory. From there it climbs one folder at a time, and the first ancestor holding
  // tools/picture/tolvex-picture wins.
  const fs::path self = fs::read_symlink("/proc/self/exe");
  // The parent of the root is the root itself, so without the second condition the climb would not
  // end.
  for (fs::path dir = self.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
    const fs::path tool = dir / "tools" / "picture" / "tolvex-picture";
    if (fs::exists(tool)) return tool.string();
  }
  // An empty path means not found; SetUp turns it into a skipped test.
  return "";
}

// Status stays -1 when the pipe could not be opened or the program did not exit normally, so it
// cannot be mistaken for an exit status of 0, 1 or 2.
struct TRun {
  int Status = -1;
  std::string Out, Err;
};

TRun RunTool(const std::string& arguments) {
  // popen hands back standard output alone, so the error text takes a detour through a file. The
  // process id in its name keeps test programs running side by side apart.
  const std::string err = (fs::temp_directory_path() / ("tolvex-picture-err-" + std::to_string(getpid()))).string();
  TRun run;
  FILE* pipe = popen((Tool() + " " + arguments + " 2>" + err).c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  // Output is read to its end before pclose, since a child with a full pipe would wait for a
  // reader.
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.Out.append(buffer, n);
  // pclose waits for the command to finish, so the error file is complete when it is read below.
  const int status = pclose(pipe);
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  const auto bytes = ReadFile(err);
  run.Err.assign(bytes.begin(), bytes.end());
  fs::remove(err);
  return run;
}

class PictureTool : public testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running.
    if (Tool().empty()) GTEST_SKIP() << "tolvex-picture is not built";
  }
};

TEST_F(PictureTool, InfoTellsSizeFormatPaletteAndGifVersion) {
  struct TCase {
    const char* File;
    std::vector<std::string> Lines;
  };
  const TCase cases[] = {
      {"pillow/hopper.gif", {"width: 128", "height: 128", "pixel format: pf8bit", "palette: 256", "gif version: GIF89a"}},
      {"pillow/text_mono.gif", {"gif version: GIF87a"}},
      {"pillow/hopper.png", {"class: TPNGImage", "pixel format: pf24bit", "palette: 0"}},
      {"pillow/hopper.jpg", {"class: TJPEGImage", "width: 128"}},
      {"pillow/python.ico", {"width: 48", "pixel format: pf32bit"}},
      {"pillow/drawing.wmf", {"width: 110", "pixel format: vector"}},
  };
  for (const auto& c : cases) {
    const TRun run = RunTool("info '" + SharedTestData(c.File) + "'");
    EXPECT_EQ(run.Status, 0) << c.File << run.Err;
    // The added line break pins the end of the value: "width: 48" is not satisfied by a printed
    // "width: 480".
    for (const auto& line : c.Lines) EXPECT_NE(run.Out.find(line + "\n"), std::string::npos) << c.File << ": " << line << "\n" << run.Out;
  }
}

TEST_F(PictureTool, RefusedFilesExitWithStatusOne) {
  struct TCase {
    std::string Arguments;
    int Status;
    const char* Message;
  };
  // Status 1 stands for a picture that could not be loaded, 2 for a command line the tool does not
  // understand.
  const TCase cases[] = {
      {"info '" + SharedTestData("pillow/decompression_bomb.ico") + "'", 1, "too large"},
      {"info '" + SharedTestData("pillow/zero_width.gif") + "'", 1, "GIF picture"},
      {"info /nonexistent/picture.png", 1, "Cannot open"},
      {"info '" + SharedTestData("pillow/01r_00.pcx") + ".unknown'", 1, "extension"},
      {"convert", 2, "usage"},
      {"resize a b", 2, "usage"},
  };
  for (const auto& c : cases) {
    const TRun run = RunTool(c.Arguments);
    EXPECT_EQ(run.Status, c.Status) << c.Arguments;
    EXPECT_NE(run.Err.find(c.Message), std::string::npos) << c.Arguments << ": " << run.Err;
  }
}

TEST_F(PictureTool, ConvertWritesThePicturesPixelsAsPng) {
  for (const char* file : {"pillow/hopper.gif", "pillow/transparent.gif", "pillow/hopper.png", "pillow/python.ico"}) {
    const std::string out = (fs::temp_directory_path() / ("tolvex-convert-" + std::to_string(getpid()) + ".png")).string();
    const TRun run = RunTool("convert '" + SharedTestData(file) + "' '" + out + "'");
    ASSERT_EQ(run.Status, 0) << file << run.Err;
    TPicture original, converted;
    original.LoadFromFile(SharedTestData(file));
    converted.LoadFromFile(out);
    fs::remove(out);
    ASSERT_NE(dynamic_cast<TPNGImage*>(converted.Graphic()), nullptr);
    // Both are compared as drawn, because a GIF or an icon may store its pixels in another format
    // than the PNG made from it.
    ExpectSameRgba(DrawnRgba(*converted.Graphic()), DrawnRgba(*original.Graphic()), 0, file);
  }
}

}  // namespace
