// tolvex-canvas, run as a program: faults of a case file are reported with file, line
// and reason before anything is drawn; a case file of one's own is drawn as written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CanvasToolSupport.h"

namespace fs = std::filesystem;
using namespace canvastool;

namespace {

TEST(CanvasTool, FaultsStopWithFileLineAndReason) {
  struct TCase {
    const char* Text;
    // Counted from the top of the whole file, not from the start of Text.
    int Line;
    const char* Reason;
  };
  // Each file starts with a good case, so that a picture written before the fault would
  // show.
  const std::string good = "case good 8 8\n  rectangle 1 1 6 6\nend\n";
  const TCase cases[] = {
      {"case a 8 8\n  circle 1 1 3\nend\n", 5, "unknown operation 'circle'"},
      {"case a 8 8\n  lineto 1\nend\n", 5, "missing y"},
      {"case a 8 8\n  lineto 1 2 3\nend\n", 5, "unexpected argument '3'"},
      {"case a 8 8\n  moveto 1x 2\nend\n", 5, "not an integer: '1x'"},
      {"case a 8 8\n  moveto 1000001 2\nend\n", 5, "outside"},
      {"case a 8 8\n  brush 12345G\nend\n", 5, "not a colour"},
      {"case a 8 8\n  brush FF00\nend\n", 5, "not a colour"},
      {"case a 8 8\n  pen wavy 1 000000\nend\n", 5, "unknown pen style 'wavy'"},
      {"case a 8 8\n  pen solid -1 000000\nend\n", 5, "width -1 lies outside"},
      {"case a 8 8\n  drawedge 0 0 8 8 raised rect+round\nend\n", 5, "unknown edge flag 'round'"},
      {"case a 8 8\n  bitblt 0 0 4 4 nowhere 0 0 srccopy\nend\n", 5, "no source 'nowhere'"},
      {"case a 8 8\n  polygon 1 1 2\nend\n", 5, "two or more points"},
      {"case good 8 8\nend\n", 4, "duplicate name 'good'"},
      {"case a 0 8\nend\n", 4, "width 0 lies outside"},
      {"case a 8 8\ncase b 8 8\n", 5, "blocks do not nest"},
      {"  lineto 1 1\n", 4, "operation outside a block"},
      {"end\n", 4, "no block to end"},
      {"case a 8 8\n  lineto 1 1\n", 4, "has no 'end'"},
      {"case a 8 8\n  rop2 copy\nend\n", 5, "unknown raster mode 'copy'"},
  };
  for (const auto& c : cases) {
    // A new directory for each row, so that a good.png of an earlier row cannot be taken for one
    // of this row.
    TTempDir dir;
    const std::string file = dir.Write("faulty.txt", good + c.Text);
    const TRun run = RunCanvasTool(file, dir.Path() / "out");
    // The colon and space after the number end it, so an expected 5 does not match a reported 55.
    const std::string where = file + ":" + std::to_string(c.Line) + ": ";
    EXPECT_EQ(run.Status, 2) << c.Text;
    EXPECT_NE(run.Err.find(where), std::string::npos) << c.Text << "\n" << run.Err;
    EXPECT_NE(run.Err.find(c.Reason), std::string::npos) << c.Text << "\n" << run.Err;
    // The good block comes before the fault, so a tool that drew block by block while reading
    // would leave this picture behind.
    EXPECT_FALSE(fs::exists(dir.Path() / "out" / "good.png")) << c.Text;
  }
}

// Status 2 stands for a wrong call, as it does for a faulty case file; a file that cannot be
// opened gives 1.
TEST(CanvasTool, WrongUseAndUnreadableFiles) {
  TTempDir dir;
  struct TCase {
    // Goes to the shell without added quotes, so `a b c` arrives as three arguments where the tool
    // is otherwise given two.
    std::string Arguments;
    int Status;
    const char* Message;
  };
  const TCase cases[] = {
      {"", 2, "usage"},
      {"a b c", 2, "usage"},
      {"/nonexistent/cases.txt " + dir.Path().string(), 1, "cannot open"},
  };
  for (const auto& c : cases) {
    const TRun run = RunCanvasToolWith(c.Arguments);
    EXPECT_EQ(run.Status, c.Status) << c.Arguments;
    EXPECT_NE(run.Err.find(c.Message), std::string::npos) << c.Arguments << ": " << run.Err;
  }
}

// A file of one's own: comments, CR LF line ends, upper-case colours, a source blitted
// into a case, the background restored after a brush change, and the pixels the file
// writes directly.
TEST(CanvasTool, DrawsACaseFileOfOnesOwn) {
  TTempDir dir;
  // The first two blocks end their lines with CR LF and the last with LF alone, so one file covers
  // both. The second brush is set after `bkcolor` and before the dotted line, whose gaps must
  // still show 808080.
  const std::string file = dir.Write("own.txt",
                                     "# my cases\r\n"
                                     "source dots 4 4 0000FF\r\n"
                                     "end\r\n"
                                     "case boxes 16 12 000080   # navy\r\n"
                                     "  brush 00ff00\r\n"
                                     "  pen solid 1 FF0000\r\n"
                                     "  rectangle 1 1 7 6\r\n"
                                     "  bitblt 10 2 3 3 dots 0 0 srccopy\r\n"
                                     "\r\n"
                                     "  pen dot 1 FFFFFF\r\n"
                                     "  bkcolor 808080\r\n"
                                     "  brush FF00FF\r\n"
                                     "  moveto 0 10\r\n"
                                     "  lineto 6 10\r\n"
                                     "end\r\n"
                                     "case ramp 4 2\n"
                                     "  ramp 100 0 0 0 50 0 0 0 7\n"
                                     "end\n");
  const TRun run = RunCanvasTool(file, dir.Path() / "out");
  // Stops the test here on failure, since the pictures read below would not be there.
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_FALSE(fs::exists(dir.Path() / "out" / "dots.png"));  // sources are not written

  const TRgb boxes = ReadRgb((dir.Path() / "out" / "boxes.png").string());
  ASSERT_EQ(boxes.Width, 16);
  ASSERT_EQ(boxes.Height, 12);
  struct TPixel {
    int X, Y;
    std::uint32_t Rgb;
  };
  // Right and bottom edges are exclusive: the rectangle 1 1 7 6 has its last border pixel at (6,
  // 5), and (7, 6) is background again. The 3 x 3 blit at (10, 2) ends at (12, 4). The dotted line
  // shows pen colour at x 0 and 2 and gap colour at 3 and 5, and its end point (6, 10) is not
  // drawn.
  const TPixel pixels[] = {
      {0, 0, 0x000080},  {1, 1, 0xFF0000},  {6, 5, 0xFF0000},  {7, 6, 0x000080},
      {3, 3, 0x00FF00},  {10, 2, 0x0000FF}, {12, 4, 0x0000FF}, {13, 4, 0x000080},
      {0, 10, 0xFFFFFF}, {2, 10, 0xFFFFFF}, {3, 10, 0x808080}, {5, 10, 0x808080},
      {6, 10, 0x000080},
  };
  for (const auto& p : pixels) EXPECT_EQ(boxes.At(p.X, p.Y), p.Rgb) << p.X << ", " << p.Y;

  // The pixel checked is the last one of the 4 x 2 picture. A channel above 255 must wrap and not
  // stop at 255: 300 becomes 44, which is 0x2C, beside 0x32 for 50 and 0x15 for 21.
  const TRgb ramp = ReadRgb((dir.Path() / "out" / "ramp.png").string());
  EXPECT_EQ(ramp.At(3, 1), 0x2C3215u);  // red 300 % 256, green 50, blue 21
}

}  // namespace
