// tolvex-picture, run as a program: what `info` prints for every registered format, the
// exit status and message of a refused file, and `convert` to PNG and back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "host/codecs/CodecTestSupport.h"
#include "host/codecs/Png.h"
#include "host/graphics/Picture.h"
#include "imaging/TargaOriginPairs.h"

using namespace codectest;
namespace fs = std::filesystem;

namespace {

// The build passes the path of the tool it built.
std::string Tool() {
#ifdef TOLVEX_PICTURE_TOOL
  return TOLVEX_PICTURE_TOOL;
#else
  // An empty path makes the fixture skip its tests.
  return "";
#endif
}

// The process id keeps test programs that run at the same time apart. Within one process the same
// name gives the same path, so a test removes its file before the name is used again.
std::string TempPath(const std::string& name) {
  return (fs::temp_directory_path() / ("tolvex-picture-" + std::to_string(getpid()) + "-" + name)).string();
}

// Status stays -1 when the tool could not be started or did not exit normally, a value that no
// test expects.
struct TRun {
  int Status = -1;
  std::string Out, Err;
};

// popen hands over one stream only, so standard output comes through the pipe and standard error
// goes by way of a temporary file.
TRun RunTool(const std::string& arguments) {
  const std::string err = TempPath("err");
  TRun run;
  FILE* pipe = popen((Tool() + " " + arguments + " 2>" + err).c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.Out.append(buffer, n);
  // pclose waits for the command to end, so the error file is complete when it is read below. The
  // pipe has been read to its end before this, so the tool cannot block on a full pipe.
  const int status = pclose(pipe);
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  const auto bytes = ReadFile(err);
  run.Err.assign(bytes.begin(), bytes.end());
  fs::remove(err);
  return run;
}

// A file of the test's own, removed when the test ends.
struct TTempFile {
  std::string Path;
  TTempFile(const std::string& name, const std::vector<std::uint8_t>& bytes) : Path(TempPath(name)) {
    // The stream is a temporary and closes at the end of this statement, so the bytes are on disk
    // before the tool is run.
    std::ofstream(Path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  ~TTempFile() { fs::remove(Path); }
};

// A Targa header of an uncompressed true-colour picture, without pixels.
std::vector<std::uint8_t> TargaHeader(int width, int height, int depth) {
  // Twelve bytes here, then two each for width and height, one for the depth and one for the
  // descriptor make the 18 bytes of a Targa header.
  std::vector<std::uint8_t> header{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  Put16(header, unsigned(width));
  Put16(header, unsigned(height));
  header.push_back(std::uint8_t(depth));
  header.push_back(0);
  return header;
}

// The colours of a picture's bitmap (the bitmap it assigns to), top row first.
std::vector<TColor> BitmapColors(TGraphic* graphic) {
  // Going through a bitmap lets graphics of different classes be compared. The mask below drops
  // the high byte of each colour, so only the three colour channels count.
  TBitmap bitmap;
  bitmap.Assign(graphic);
  std::vector<TColor> colors;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) colors.push_back(bitmap.PixelColor(x, y) & 0xFFFFFF);
  return colors;
}

class PictureTool : public testing::Test {
 protected:
  // A skip in SetUp keeps the test body from running. Without it the shell would take the first
  // argument, such as `info`, for the command.
  void SetUp() override {
    if (Tool().empty()) GTEST_SKIP() << "tolvex-picture is not built";
  }
};

TEST_F(PictureTool, InfoTellsSizeFormatPaletteAndGifVersion) {
  struct TCase {
    const char* File;
    // Lines that must appear in the output; a row may name just some of them.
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
    // The line break is part of the search, so `width: 128` does not match `width: 1280`.
    for (const auto& line : c.Lines) EXPECT_NE(run.Out.find(line + "\n"), std::string::npos) << c.File << ": " << line << "\n" << run.Out;
  }
}

// The tool uses no symbol of the component library, yet reads the suite's own formats
// as well as the host's: one file of every registered extension, told and converted.
TEST_F(PictureTool, ReadsEveryRegisteredFormat) {
  struct TCase {
    const char* Extension;
    const char* File;
    const char* Class;
    int Width, Height;
    const char* Format;     // the decoded bitmap's
    TPixelFormat PngFormat;  // the converted file's
  };
  // The PNG does not always keep the source's pixel format: the icon goes from pf32bit to pf24bit
  // and the metafile, which has no pixels of its own, becomes pf24bit. The palette pictures stay
  // pf8bit.
  const TCase cases[] = {
      {"bmp", "pillow/bmp/g/pal8.bmp", "TBitmap", 127, 64, "pf8bit", pf8bit},
      {"ico", "pillow/hopper.ico", "TIcon", 16, 16, "pf32bit", pf24bit},
      {"jpg", "pillow/hopper.jpg", "TJPEGImage", 128, 128, "pf24bit", pf24bit},
      {"jpeg", "pillow/hopper.jpg", "TJPEGImage", 128, 128, "pf24bit", pf24bit},
      {"png", "pillow/hopper.png", "TPNGImage", 128, 128, "pf24bit", pf24bit},
      {"gif", "pillow/hopper.gif", "TGIFImage", 128, 128, "pf8bit", pf8bit},
      {"wmf", "pillow/drawing.wmf", "TMetafile", 110, 110, "vector", pf24bit},
      {"pcx", "pillow/odd_stride.pcx", "TPCXImage", 371, 150, "pf8bit", pf8bit},
      {"tga", "pillow/tga/common/200x32_rgb_bl_raw.tga", "TTargaImage", 200, 32, "pf24bit", pf24bit},
  };
  // Gathers the extensions of the rows for the comparison with the registered ones at the end.
  std::set<std::string> covered;
  for (const auto& c : cases) {
    covered.insert(c.Extension);
    // The copy takes its extension from the row, not from the data file, so hopper.jpg can serve
    // for both `jpg` and `jpeg`.
    const std::string file = TempPath(std::string("every.") + c.Extension);
    fs::copy_file(SharedTestData(c.File), file, fs::copy_options::overwrite_existing);
    const TRun info = RunTool("info '" + file + "'");
    EXPECT_EQ(info.Status, 0) << c.Extension << ": " << info.Err;
    for (const std::string& line :
         {std::string("class: ") + c.Class, "width: " + std::to_string(c.Width),
          "height: " + std::to_string(c.Height), std::string("pixel format: ") + c.Format})
      EXPECT_NE(info.Out.find(line + "\n"), std::string::npos) << c.Extension << ": " << line << "\n" << info.Out;

    const std::string out = TempPath("every.png");
    const TRun convert = RunTool("convert '" + file + "' '" + out + "'");
    EXPECT_EQ(convert.Status, 0) << c.Extension << ": " << convert.Err;
    // Both files are loaded before they are removed, and the original is decoded in this process
    // as the measure for the tool's result.
    TPicture original, converted;
    original.LoadFromFile(file);
    converted.LoadFromFile(out);
    fs::remove(file);
    fs::remove(out);
    // The later checks use this pointer, so a graphic of another class has to end the test here.
    auto* png = dynamic_cast<TPNGImage*>(converted.Graphic());
    ASSERT_NE(png, nullptr) << c.Extension;
    EXPECT_EQ(png->Width(), c.Width) << c.Extension;
    EXPECT_EQ(png->Height(), c.Height) << c.Extension;
    TBitmap pngBitmap;
    pngBitmap.Assign(png);
    EXPECT_EQ(pngBitmap.PixelFormat(), c.PngFormat) << c.Extension;
    EXPECT_EQ(BitmapColors(png), BitmapColors(original.Graphic())) << c.Extension;
  }
  // Every format that the program registers has its row.
  for (const char* extension : {"bmp", "ico", "jpg", "jpeg", "png", "gif", "wmf", "pcx", "tga"})
    EXPECT_NE(TPicture::FileFormatClass(extension), nullptr) << extension;
  // The part before the first `|` is the entry that lists the patterns of all formats. The loop
  // takes each `*.` in it as the start of an extension, so a newly registered format without a row
  // above fails the test.
  const String filter = TPicture::GraphicFilter();
  const String all = filter.substr(0, filter.find('|'));
  for (std::size_t at = all.find("*."); at != String::npos; at = all.find("*.", at + 2)) {
    // The extension runs from behind `*.` to the next `;` or `)`. In `(*.bmp;*.ico)` the first `*`
    // is at 1 and the `;` at 6, so the length is 6 - 1 - 2 = 3, giving `bmp`. Without a closing
    // sign the length is huge and substr stops at the end of the text.
    const String extension = all.substr(at + 2, all.find_first_of(";)", at) - at - 2);
    EXPECT_TRUE(covered.count(extension)) << "no file for the registered extension " << extension;
  }
}

// A picture stored bottom row first converts to the same PNG as the one stored top
// row first.
TEST_F(PictureTool, TargaOriginsConvertAlike) {
  for (const auto& pair : kTargaOriginPairs) {
    std::vector<TColor> colors[2];
    for (int k = 0; k < 2; ++k) {
      // Both pictures of a pair use this path, so the file is removed after loading; a second run
      // that wrote nothing could not pass on the first one's result.
      const std::string out = TempPath("origin.png");
      const TRun run = RunTool("convert '" + SharedTestData(pair[k]) + "' '" + out + "'");
      ASSERT_EQ(run.Status, 0) << pair[k] << ": " << run.Err;
      TPicture converted;
      converted.LoadFromFile(out);
      fs::remove(out);
      colors[k] = BitmapColors(converted.Graphic());
    }
    // Two empty lists would be equal as well, so the comparison below needs this check.
    EXPECT_FALSE(colors[0].empty()) << pair[0];
    EXPECT_EQ(colors[0], colors[1]) << pair[0] << " and " << pair[1];
  }
}

// Status 1 stands for a file that is refused, 2 for a wrong call. The message is searched in
// standard error.
TEST_F(PictureTool, RefusedFilesExitWithStatusOne) {
  struct TCase {
    std::string Arguments;
    int Status;
    const char* Message;
  };
  // Full PCX header length, so the wrong first byte is the reason for the refusal and not a short
  // file.
  std::vector<std::uint8_t> notPcxHeader(128, 0);
  notPcxHeader[0] = 0x0B;  // a PCX file starts with 10
  const TTempFile notPcx("not.pcx", notPcxHeader);
  // Five bytes end inside the 18-byte header, so reading must run out of data.
  const TTempFile shortTarga("short.tga", {0, 0, 2, 0, 0});
  // 65535 x 65535 pixels of 4 bytes would be about 17 billion bytes, while the file holds the
  // header alone. The expected message is the one about size, not the one about a read error.
  const TTempFile hugeTarga("huge.tga", TargaHeader(65535, 65535, 32));
  const TCase cases[] = {
      {"info '" + notPcx.Path + "'", 1, "Keine gültige PCX-Datei."},
      {"convert '" + shortTarga.Path + "' " + TempPath("never.png"), 1, "Stream read error"},
      {"info '" + hugeTarga.Path + "'", 1, "Bild zu groß."},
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

// Compares the two graphics as drawn, in RGBA, where BitmapColors would drop the high byte of each
// colour.
TEST_F(PictureTool, ConvertWritesThePicturesPixelsAsPng) {
  for (const char* file : {"pillow/hopper.gif", "pillow/transparent.gif", "pillow/hopper.png", "pillow/python.ico"}) {
    const std::string out = TempPath("convert.png");
    const TRun run = RunTool("convert '" + SharedTestData(file) + "' '" + out + "'");
    ASSERT_EQ(run.Status, 0) << file << run.Err;
    TPicture original, converted;
    original.LoadFromFile(SharedTestData(file));
    converted.LoadFromFile(out);
    fs::remove(out);
    ASSERT_NE(dynamic_cast<TPNGImage*>(converted.Graphic()), nullptr);
    ExpectSameRgba(DrawnRgba(*converted.Graphic()), DrawnRgba(*original.Graphic()), 0, file);
  }
}

}  // namespace
