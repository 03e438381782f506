// The canvas rules that the components' pixel arithmetic relies on: half-open fills,
// lines without their last point, pen modes, dash patterns, clipping, blits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/graphics/Bitmap.h"

namespace {

// A small 32-bit bitmap filled with one colour.
std::unique_ptr<TBitmap> Surface(int w, int h, TColor fill = clWhite) {
  // The bitmap's brush keeps `fill` afterwards, so a test that paints in another colour sets it
  // first.
  auto b = std::make_unique<TBitmap>(w, h, pf32bit);
  b->Canvas()->Brush()->SetColor(fill);
  b->Canvas()->FillRect(Rect(0, 0, w, h));
  return b;
}

// The pixels of a bitmap as rows of characters: '#' for `ink`, '.' for anything else.
std::vector<std::string> Picture(TBitmap& b, TColor ink) {
  // The pixels are read through the canvas, so a clip in force applies: what lies outside it reads
  // -1 and comes out as '.'.
  std::vector<std::string> rows;
  for (int y = 0; y < b.Height(); ++y) {
    std::string row;
    for (int x = 0; x < b.Width(); ++x) row += b.Canvas()->Pixels(x, y) == ink ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

TEST(CanvasFill, FillRectLeavesRightColumnAndBottomRow) {
  auto b = Surface(5, 4);
  b->Canvas()->Brush()->SetColor(clRed);
  // Right and bottom are exclusive: columns 1 to 3 and rows 1 and 2 are painted.
  b->Canvas()->FillRect(Rect(1, 1, 4, 3));
  EXPECT_EQ(Picture(*b, clRed), (std::vector<std::string>{".....", ".###.", ".###.", "....."}));
}

TEST(CanvasFill, FillRectTakesSwappedCornersAsTheBoxBetweenThem) {
  // The same box three times: both axes swapped, then only the horizontal one, then only the
  // vertical one.
  const TRect boxes[] = {Rect(4, 3, 1, 1), Rect(4, 1, 1, 3), Rect(1, 3, 4, 1)};
  for (const TRect& r : boxes) {
    auto b = Surface(5, 4);
    b->Canvas()->Brush()->SetColor(clRed);
    b->Canvas()->FillRect(r);
    EXPECT_EQ(Picture(*b, clRed), (std::vector<std::string>{".....", ".###.", ".###.", "....."}))
        << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom;
  }
}

TEST(CanvasFill, FillsOfEveryLengthAndAlignmentTouchOnlyTheirPixels) {
  // Fills write whole vectors between overlapping first and last ones: every length
  // across the vector sizes, starting at every position within a cache line, must
  // still cover exactly its box.
  auto b = Surface(120, 3);
  TCanvas* c = b->Canvas();
  // With four bytes a pixel, 16 pixels make a 64-byte cache line, so 17 starts cover each position
  // and return to the first. The longest run ends at column 116, which leaves untouched pixels to
  // check on its right.
  for (int left = 0; left < 17; ++left)
    for (int width = 1; width <= 100; ++width) {
      c->Brush()->SetColor(clWhite);
      c->FillRect(Rect(0, 0, 120, 3));
      c->Brush()->SetColor(clRed);
      // Only the middle row is filled. The rows above and below stay white and would show a write
      // that strayed by a row.
      c->FillRect(Rect(left, 1, left + width, 2));
      const std::string expected =
          std::string(std::size_t(left), '.') + std::string(std::size_t(width), '#') +
          std::string(std::size_t(120 - left - width), '.');
      const auto picture = Picture(*b, clRed);
      ASSERT_EQ(picture, (std::vector<std::string>{std::string(120, '.'), expected, std::string(120, '.')}))
          << "left " << left << ", width " << width;
    }
}

TEST(CanvasFill, BoxesLargerThanTheCacheTouchOnlyTheirPixels) {
  // Beyond the cache a fill goes by the processor's string store: whole rows as one run,
  // or row by row where the box is narrower than the bitmap.
  const TRect boxes[] = {Rect(0, 0, 1100, 1000), Rect(3, 2, 1097, 998), Rect(1, 0, 1100, 1000)};
  // At four bytes a pixel the bitmap takes 4.4 million bytes. The first box is made of whole rows,
  // the second is inset on every side, and the third leaves out just column 0, so its rows nearly
  // touch in memory but must not be joined.
  for (const TRect& box : boxes) {
    auto b = Surface(1100, 1000);
    b->Canvas()->Brush()->SetColor(clRed);
    b->Canvas()->FillRect(box);
    // Over a million pixels are checked, so mismatches are counted and reported once for each box.
    // A pixel is wrong when being red and lying in the half-open box disagree.
    int wrong = 0;
    for (int y = 0; y < b->Height(); ++y)
      for (int x = 0; x < b->Width(); ++x) wrong += (b->Canvas()->Pixels(x, y) == clRed) != PtInRect(box, Point(x, y));
    EXPECT_EQ(wrong, 0) << box.Left << "," << box.Top << "," << box.Right << "," << box.Bottom;
  }
}

TEST(CanvasFill, PolygonFillModeIsContextStateThatSaveDCKeeps) {
  // A pentagram drawn in one stroke: its middle is inside twice, empty by the alternate
  // rule and filled by the winding rule.
  const TPoint star[] = {{10, 1}, {16, 19}, {1, 7}, {19, 7}, {4, 19}};
  // Draws the star on a new surface under the given mode and tells whether the point (10, 11),
  // well inside the middle, was filled. The clear pen keeps outlines out of the answer.
  auto middleFilled = [&](int mode) {
    auto b = Surface(21, 21);
    TCanvas* c = b->Canvas();
    c->Pen()->SetStyle(psClear);
    c->Brush()->SetColor(clBlue);
    SetPolyFillMode(c->Handle(), mode);
    c->Polygon(star);
    return c->Pixels(10, 11) == clBlue;
  };
  EXPECT_FALSE(middleFilled(ALTERNATE));
  EXPECT_TRUE(middleFilled(WINDING));

  // A new context starts with the alternate rule. Setting a mode returns the one before it, and
  // restoring the saved state brings the alternate rule back.
  auto b = Surface(4, 4);
  HDC dc = b->Canvas()->Handle();
  EXPECT_EQ(GetPolyFillMode(dc), ALTERNATE);
  const int saved = SaveDC(dc);
  EXPECT_EQ(SetPolyFillMode(dc, WINDING), ALTERNATE);
  EXPECT_EQ(SetPolyFillMode(dc, 7), 0);  // not a mode: refused, nothing changes
  EXPECT_EQ(GetPolyFillMode(dc), WINDING);
  RestoreDC(dc, saved);
  EXPECT_EQ(GetPolyFillMode(dc), ALTERNATE);
}

TEST(CanvasFill, FrameRectAndRectangleStayInsideTheBounds) {
  struct Case {
    const char* name;
    void (*draw)(TCanvas*);
    std::vector<std::string> expected;
  };
  // The bitmap is one column wider and usually one row higher than the shapes, so anything drawn
  // on the exclusive right or bottom edge would appear in the picture.
  const Case cases[] = {
      {"FrameRect",
       [](TCanvas* c) {
         // The frame is painted with the brush, one pixel wide, inside the half-open box; the pen
         // plays no part.
         c->Brush()->SetColor(clRed);
         c->FrameRect(Rect(0, 0, 4, 3));
       },
       {"####.", "#..#.", "####.", "....."}},
      {"Rectangle pen and brush",
       [](TCanvas* c) {
         // Pen and brush have the same colour, so the picture shows the full extent of the two
         // together: columns 0 to 3, rows 0 to 2.
         c->Pen()->SetColor(clRed);
         c->Brush()->SetColor(clRed);
         c->Rectangle(0, 0, 4, 3);
       },
       {"####.", "####.", "####.", "....."}},
      {"Rectangle outline only",
       [](TCanvas* c) {
         // This box reaches the bitmap's last column and row, and its outline must still be
         // complete there. The clear brush leaves the middle white.
         c->Pen()->SetColor(clRed);
         c->Brush()->SetStyle(bsClear);
         c->Rectangle(1, 0, 5, 4);
       },
       {".####", ".#..#", ".#..#", ".####"}},
      {"Rectangle without pen fills one less on the right and bottom",
       [](TCanvas* c) {
         // A clear pen still takes up its place at the right and bottom: the box of 4 x 3 shrinks
         // to a fill of 3 x 2.
         c->Pen()->SetStyle(psClear);
         c->Brush()->SetColor(clRed);
         c->Rectangle(0, 0, 4, 3);
       },
       {"###..", "###..", ".....", "....."}},
      {"clear brush fills nothing",
       [](TCanvas* c) {
         c->Brush()->SetStyle(bsClear);
         c->FillRect(Rect(0, 0, 5, 4));
       },
       {".....", ".....", ".....", "....."}},
  };
  for (const Case& c : cases) {
    // Each case gets a new surface, so pens and brushes set by one don't reach the next.
    auto b = Surface(5, 4);
    c.draw(b->Canvas());
    EXPECT_EQ(Picture(*b, clRed), c.expected) << c.name;
  }
}

TEST(CanvasLines, LinesLeaveOutTheirLastPoint) {
  struct Case {
    TPoint from, to;
    std::vector<std::string> expected;
  };
  // The point left out depends on the direction: drawn from right to left, it is the leftmost one.
  // A line from a point to itself therefore draws nothing.
  const Case cases[] = {
      {{0, 0}, {4, 0}, {"####.", ".....", ".....", "....."}},
      {{4, 1}, {0, 1}, {".....", ".####", ".....", "....."}},
      {{1, 0}, {1, 3}, {".#...", ".#...", ".#...", "....."}},
      {{0, 0}, {3, 3}, {"#....", ".#...", "..#..", "....."}},
      {{2, 2}, {2, 2}, {".....", ".....", ".....", "....."}},
  };
  for (const Case& c : cases) {
    auto b = Surface(5, 4);
    b->Canvas()->Pen()->SetColor(clBlue);
    b->Canvas()->MoveTo(c.from.X, c.from.Y);
    b->Canvas()->LineTo(c.to.X, c.to.Y);
    EXPECT_EQ(Picture(*b, clBlue), c.expected) << c.from.X << "," << c.from.Y;
    // The pen still moves to the end point that was not drawn, so a following line starts there
    // and fills it in.
    EXPECT_EQ(b->Canvas()->PenPos(), c.to);
  }
}

TEST(CanvasLines, PolylineDrawsEveryVertexButTheLast) {
  auto b = Surface(4, 4);
  b->Canvas()->Pen()->SetColor(clBlue);
  // The corner (3, 0) is left out by the first segment and drawn as the start of the second; just
  // the end of the whole line, (3, 3), stays free.
  const TPoint points[] = {{0, 0}, {3, 0}, {3, 3}};
  b->Canvas()->Polyline(points);
  EXPECT_EQ(Picture(*b, clBlue), (std::vector<std::string>{"####", "...#", "...#", "...."}));
}

TEST(CanvasLines, EveryPenModeCombinesPenAndScreen) {
  // Pen 0x0000FF (TColor red) over a screen of 0x00F0F0 (TColor), per colour bit.
  const TColor pen = 0x0000FF, screen = 0x00F0F0;
  struct Case {
    TPenMode mode;
    TColor expected;
  };
  // The two values hold all four pairings of a set or clear pen bit with a set or clear screen
  // bit, so one pixel is enough to tell the modes apart. Complements are masked to 24 bits:
  // ~0x00F0F0 becomes 0xFF0F0F, and with the pen this gives 0x00000F for pmMaskPenNot.
  const Case cases[] = {
      {pmBlack, 0x000000}, {pmWhite, 0xFFFFFF}, {pmNop, screen},
      {pmNot, ~screen & 0xFFFFFF}, {pmCopy, pen}, {pmNotCopy, ~pen & 0xFFFFFF},
      {pmMergePenNot, (pen | ~screen) & 0xFFFFFF}, {pmMaskPenNot, pen & ~screen & 0xFFFFFF},
      {pmMergeNotPen, (~pen | screen) & 0xFFFFFF}, {pmMaskNotPen, ~pen & screen & 0xFFFFFF},
      {pmMerge, pen | screen}, {pmNotMerge, ~(pen | screen) & 0xFFFFFF},
      {pmMask, pen & screen}, {pmNotMask, ~(pen & screen) & 0xFFFFFF},
      {pmXor, pen ^ screen}, {pmNotXor, ~(pen ^ screen) & 0xFFFFFF},
  };
  for (const Case& c : cases) {
    auto b = Surface(3, 1, screen);
    b->Canvas()->Pen()->SetColor(pen);
    b->Canvas()->Pen()->SetMode(c.mode);
    b->Canvas()->MoveTo(0, 0);
    // The line covers pixels 0 and 1; pixel 2 is its excluded end and keeps the screen colour in
    // every mode.
    b->Canvas()->LineTo(2, 0);
    EXPECT_EQ(b->Canvas()->Pixels(0, 0), c.expected) << "mode " << c.mode;
    EXPECT_EQ(b->Canvas()->Pixels(2, 0), screen) << "mode " << c.mode << ": last point";
  }
}

TEST(CanvasFill, EveryPenModeCombinesFillsOfEveryLengthAndAlignment) {
  // A rectangle without a pen fills its box through the pen mode. Runs are combined a
  // vector at a time with the rest of a row under a lane mask: every mode, over a screen
  // of varied pixels, at every start within a cache line and every length across the
  // vector sizes, changes exactly its pixels as the mode's own bit rule says.
  using TRule = std::uint32_t (*)(std::uint32_t pen, std::uint32_t screen);
  // Each rule works on whole 32-bit words. The top byte a complement sets is masked off only where
  // the expected colour is formed.
  const std::pair<TPenMode, TRule> modes[] = {
      {pmBlack, [](std::uint32_t, std::uint32_t) { return 0u; }},
      {pmWhite, [](std::uint32_t, std::uint32_t) { return ~0u; }},
      {pmNop, [](std::uint32_t, std::uint32_t s) { return s; }},
      {pmNot, [](std::uint32_t, std::uint32_t s) { return ~s; }},
      {pmCopy, [](std::uint32_t p, std::uint32_t) { return p; }},
      {pmNotCopy, [](std::uint32_t p, std::uint32_t) { return ~p; }},
      {pmMergePenNot, [](std::uint32_t p, std::uint32_t s) { return p | ~s; }},
      {pmMaskPenNot, [](std::uint32_t p, std::uint32_t s) { return p & ~s; }},
      {pmMergeNotPen, [](std::uint32_t p, std::uint32_t s) { return ~p | s; }},
      {pmMaskNotPen, [](std::uint32_t p, std::uint32_t s) { return ~p & s; }},
      {pmMerge, [](std::uint32_t p, std::uint32_t s) { return p | s; }},
      {pmNotMerge, [](std::uint32_t p, std::uint32_t s) { return ~(p | s); }},
      {pmMask, [](std::uint32_t p, std::uint32_t s) { return p & s; }},
      {pmNotMask, [](std::uint32_t p, std::uint32_t s) { return ~(p & s); }},
      {pmXor, [](std::uint32_t p, std::uint32_t s) { return p ^ s; }},
      {pmNotXor, [](std::uint32_t p, std::uint32_t s) { return ~(p ^ s); }},
  };
  const TColor brush = 0x5A3CC3;
  // Unsigned arithmetic and the mask give each position a fixed 24-bit colour, so the same
  // function both paints the screen and later tells what was there.
  auto screen = [](int x, int y) { return TColor((x * 0x0A1B2Cu + y * 0x3D2E1Fu) & 0xFFFFFFu); };
  TBitmap b(60, 4, pf32bit);
  TCanvas* c = b.Canvas();
  c->Pen()->SetStyle(psClear);
  c->Brush()->SetColor(brush);
  for (const auto& [mode, rule] : modes)
    for (int left = 0; left < 17; ++left)
      for (int width = 1; width <= 40; ++width) {
        // The previous round has altered the pixels, so the whole screen is painted anew before
        // each fill.
        for (int y = 0; y < 4; ++y)
          for (int x = 0; x < 60; ++x) c->SetPixels(x, y, screen(x, y));
        c->Pen()->SetMode(mode);
        // Without a pen the fill leaves the right column and bottom row out.
        c->Rectangle(left, 1, left + width + 1, 4);
        // Plain copying is set again before the checks and the next repaint, so that the tested
        // mode covers the rectangle alone.
        c->Pen()->SetMode(pmCopy);
        for (int y = 0; y < 4; ++y)
          for (int x = 0; x < 60; ++x) {
            // Rows 1 and 2 are filled although the rectangle names 4 as its bottom, because the
            // fill without a pen ends one short. The widest box stops at column 55 of 60, so there
            // are columns to check on both sides.
            const bool inside = y >= 1 && y < 3 && x >= left && x < left + width;
            const TColor expected = inside ? rule(brush, screen(x, y)) & 0xFFFFFFu : screen(x, y);
            ASSERT_EQ(c->Pixels(x, y), expected)
                << "mode " << mode << ", left " << left << ", width " << width << ", at " << x << "," << y;
          }
      }
}

TEST(CanvasLines, NotXorTwiceRestoresTheScreen) {
  auto b = Surface(8, 8, clTeal);
  TCanvas* c = b->Canvas();
  c->Pen()->SetMode(pmNotXor);
  // Combining twice with the same pen gives back the screen: ~(p ^ ~(p ^ s)) is s. Both passes
  // draw the same points, so a pixel hit k times in one pass is hit 2k times in all, which holds
  // even where lines cross.
  for (int pass = 0; pass < 2; ++pass) {
    const TPoint points[] = {{0, 0}, {7, 3}, {2, 7}, {0, 0}};
    c->Polyline(points);
  }
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(c->Pixels(x, y), clTeal) << x << "," << y;
}

TEST(CanvasLines, DashStylesFollowThePlatformPatterns) {
  struct Case {
    TPenStyle style;
    std::string pattern;  // one period of the pattern
  };
  // The periods are 24 pixels long, or 6 for the dots, and 1 for solid and clear. All of them
  // divide the line length of 48, so each pattern is seen in whole repetitions, starting with its
  // first dash at the line's start.
  const Case cases[] = {
      {psSolid, "#"},
      {psDash, std::string(18, '#') + std::string(6, '.')},
      {psDot, "###..."},
      {psDashDot, std::string(9, '#') + "......###......"},
      {psDashDotDot, std::string(9, '#') + "...###...###..."},
      {psClear, "."},
  };
  for (const Case& c : cases) {
    const int n = 48;
    // One column more than the line is long, to show that its end point stays blank.
    auto b = Surface(n + 1, 1);
    b->Canvas()->Brush()->SetStyle(bsClear);  // transparent gaps
    b->Canvas()->Pen()->SetStyle(c.style);
    b->Canvas()->Pen()->SetColor(clBlack);
    b->Canvas()->MoveTo(0, 0);
    b->Canvas()->LineTo(n, 0);
    std::string expected;
    while (int(expected.size()) < n) expected += c.pattern;
    // Cuts the repeated pattern to the line's length and adds the blank for the excluded end
    // point.
    expected = expected.substr(0, std::size_t(n)) + ".";
    EXPECT_EQ(Picture(*b, clBlack)[0], expected) << "style " << c.style;
  }
}

TEST(CanvasLines, OpaqueBackgroundFillsTheGapsOfDashes) {
  auto b = Surface(7, 1);
  TCanvas* c = b->Canvas();
  c->Brush()->SetColor(clYellow);  // selecting the brush makes the background opaque yellow
  c->Pen()->SetStyle(psDot);
  c->Pen()->SetColor(clBlack);
  c->MoveTo(0, 0);
  c->LineTo(6, 0);
  // Column 6 is the excluded end, so it gets neither dash nor gap colour and stays white. That is
  // why both pictures end in '.'.
  EXPECT_EQ(Picture(*b, clBlack)[0], "###....");
  EXPECT_EQ(Picture(*b, clYellow)[0], "...###.");
}

TEST(CanvasPixels, OutsideTheBitmapReadsInvalid) {
  auto b = Surface(3, 2, clRed);
  TCanvas* c = b->Canvas();
  struct Case {
    int x, y;
    TColor expected;
  };
  // Column 3 and row 2 are the first positions outside the 3 x 2 bitmap. A position outside reads
  // -1, which no 24-bit colour equals.
  const Case cases[] = {{0, 0, clRed}, {2, 1, clRed}, {-1, 0, -1}, {3, 0, -1}, {0, 2, -1}, {0, -5, -1}};
  for (const Case& k : cases) EXPECT_EQ(c->Pixels(k.x, k.y), k.expected) << k.x << "," << k.y;
  c->SetPixels(5, 5, clBlue);  // ignored, no crash
  c->SetPixels(1, 1, clBlue);
  EXPECT_EQ(c->Pixels(1, 1), clBlue);
  // A bitmap without pixels still hands out a canvas, on which every position is outside.
  TBitmap empty;
  EXPECT_EQ(empty.Canvas()->Pixels(0, 0), -1);
}

TEST(CanvasPixels, SystemColoursResolveThroughTheScheme) {
  auto b = Surface(1, 1);
  b->Canvas()->Brush()->SetColor(clBtnFace);
  b->Canvas()->FillRect(Rect(0, 0, 1, 1));
  EXPECT_EQ(b->Canvas()->Pixels(0, 0), ColorToRGB(clBtnFace));
  // As a 32-bit value this is 0xFF00000F: a system colour has the top byte set and its index, here
  // 15, below. ColorToRGB looks such a value up and returns plain colours like red unchanged.
  EXPECT_EQ(clBtnFace, -16777201);
  EXPECT_EQ(ColorToRGB(clWindow), clWhite);
  EXPECT_EQ(ColorToRGB(clRed), clRed);
}

TEST(CanvasClip, IntersectSaveAndRestore) {
  auto b = Surface(6, 1);
  TCanvas* c = b->Canvas();
  c->Brush()->SetColor(clRed);
  const int saved = SaveDC(c->Handle());
  IntersectClipRect(c->Handle(), 1, 0, 5, 1);
  // Clips only ever shrink: columns 1 to 4 cut with 3 to 9 leave 3 and 4, which gives the
  // half-open box from 3 to 5.
  IntersectClipRect(c->Handle(), 3, 0, 10, 1);
  EXPECT_EQ(c->ClipRect(), Rect(3, 0, 5, 1));
  c->FillRect(Rect(0, 0, 6, 1));
  EXPECT_EQ(Picture(*b, clRed)[0], "...##.");
  EXPECT_EQ(c->Pixels(0, 0), -1) << "reading outside the clip";
  // One restore undoes both intersections, since the state was saved before the first.
  RestoreDC(c->Handle(), saved);
  EXPECT_EQ(c->ClipRect(), Rect(0, 0, 6, 1));
  c->FillRect(Rect(0, 0, 1, 1));
  // Column 0 can be painted again, columns 3 and 4 are left from the clipped fill, and the others
  // were never reached by it.
  EXPECT_EQ(Picture(*b, clRed)[0], "#..##.");
}

TEST(CanvasBlit, BitBltRasterOperations) {
  // The two colours overlap in some bits and differ in others, so each operation has its own
  // result: 0x030530 for the and, 0x3F5FF3 for the or, 0x3C5AC3 for the exclusive or.
  const TColor src = 0x0F0F33, dst = 0x3355F0;
  struct Case {
    DWORD rop;
    TColor expected;
  };
  const Case cases[] = {{SRCCOPY, src}, {SRCAND, src & dst}, {SRCPAINT, src | dst}, {SRCINVERT, src ^ dst}};
  for (const Case& k : cases) {
    auto s = Surface(2, 2, src);
    auto d = Surface(3, 3, dst);
    // The 2 x 2 block lands on (1, 1) to (2, 2). Pixel (0, 0) lies just outside and must keep the
    // target colour.
    BitBlt(d->Canvas()->Handle(), 1, 1, 2, 2, s->Canvas()->Handle(), 0, 0, k.rop);
    EXPECT_EQ(d->Canvas()->Pixels(0, 0), dst);
    EXPECT_EQ(d->Canvas()->Pixels(1, 1), k.expected) << std::hex << k.rop;
    EXPECT_EQ(d->Canvas()->Pixels(2, 2), k.expected) << std::hex << k.rop;
  }
}

TEST(CanvasBlit, StretchDrawIsNearestNeighbour) {
  // A 2 x 1 picture (red, blue) stretched to 5 x 2: each target pixel shows the source
  // pixel under its centre.
  TBitmap picture(2, 1, pf24bit);
  picture.Canvas()->SetPixels(0, 0, clRed);
  picture.Canvas()->SetPixels(1, 0, clBlue);
  auto b = Surface(6, 3);
  b->Canvas()->StretchDraw(Rect(0, 0, 5, 2), &picture);
  // Target column x takes source column (2x + 1) * 2 / 10, rounded down: 0 for x = 0 and 1, and 1
  // for x = 2 to 4. Column 5 and row 2 lie outside the target box.
  EXPECT_EQ(Picture(*b, clRed), (std::vector<std::string>{"##....", "##....", "......"}));
  EXPECT_EQ(Picture(*b, clBlue), (std::vector<std::string>{"..###.", "..###.", "......"}));
  // Shrinking 4 -> 2 takes pixels 1 and 3.
  TBitmap wide(4, 1, pf32bit);
  const TColor colours[] = {clRed, clLime, clBlue, clYellow};
  for (int x = 0; x < 4; ++x) wide.Canvas()->SetPixels(x, 0, colours[x]);
  auto small = Surface(2, 1);
  small->Canvas()->StretchDraw(Rect(0, 0, 2, 1), &wide);
  // The centre of target column 0 falls on source position 1 and that of column 1 on 3, so lime
  // and yellow are shown while red and blue drop out.
  EXPECT_EQ(small->Canvas()->Pixels(0, 0), clLime);
  EXPECT_EQ(small->Canvas()->Pixels(1, 0), clYellow);
}

TEST(CanvasBlit, StretchesOfEveryScaleShowTheSourcePixelUnderEachCentre) {
  // Wide rows are stretched by groups of target pixels that read a window of the
  // source: near the right edge, at scales up and down and mirrored, every target pixel
  // must still show the source column under its centre. Each source column has a
  // colour of its own.
  struct TCase {
    int SourceWidth, TargetWidth;
  };
  // The scales run from five times larger over equal size to five times smaller. Most widths are
  // no multiple of a power of two, so rows end in an incomplete group.
  const TCase cases[] = {{40, 200}, {100, 100}, {100, 99}, {100, 60}, {100, 51}, {100, 43},
                         {1000, 432}, {100, 20}, {37, 64}, {20, 50}, {33, 16}};
  for (const TCase& c : cases)
    for (const bool mirrored : {false, true}) {
      TBitmap source(c.SourceWidth, 2, pf32bit);
      for (int x = 0; x < c.SourceWidth; ++x) {
        // 17x + 1 is different for each column and never 0, so a read from the black second row
        // can't pass for a right one.
        source.Canvas()->SetPixels(x, 0, TColor(17 * x + 1));
        source.Canvas()->SetPixels(x, 1, clBlack);
      }
      auto b = Surface(c.TargetWidth, 1);
      // A negative width mirrors: the target starts at its right edge and runs to the left.
      if (mirrored)
        StretchBlt(b->Canvas()->Handle(), c.TargetWidth, 0, -c.TargetWidth, 1, source.Canvas()->Handle(), 0, 0,
                   c.SourceWidth, 1, SRCCOPY);
      else
        StretchBlt(b->Canvas()->Handle(), 0, 0, c.TargetWidth, 1, source.Canvas()->Handle(), 0, 0, c.SourceWidth,
                   1, SRCCOPY);
      for (int x = 0; x < c.TargetWidth; ++x) {
        const int i = mirrored ? c.TargetWidth - 1 - x : x;
        // The source column under the target's centre, in whole numbers. From 100 to 43 columns,
        // target 0 shows column 100 / 86 = 1 and target 42 shows 8500 / 86 = 98. Mirrored, the
        // count runs from the right.
        const int column = (2 * i + 1) * c.SourceWidth / (2 * c.TargetWidth);
        ASSERT_EQ(b->Canvas()->Pixels(x, 0), TColor(17 * column + 1))
            << c.SourceWidth << " -> " << c.TargetWidth << (mirrored ? " mirrored" : "") << ", x " << x;
      }
    }
}

TEST(CanvasBlit, TransparentBitmapSkipsItsBottomLeftColour) {
  TBitmap sprite(3, 2, pf24bit);
  sprite.Canvas()->Brush()->SetColor(clFuchsia);
  sprite.Canvas()->FillRect(Rect(0, 0, 3, 2));
  sprite.Canvas()->SetPixels(1, 0, clNavy);
  sprite.SetTransparent(true);
  EXPECT_EQ(sprite.TransparentMode(), tmAuto);
  // In automatic mode the bottom left pixel decides, and here that is the fuchsia background. The
  // navy pixel is in the top row, so it is the one opaque pixel.
  EXPECT_EQ(sprite.TransparentColor(), clFuchsia);
  auto b = Surface(3, 2, clLime);
  b->Canvas()->Draw(0, 0, &sprite);
  EXPECT_EQ(Picture(*b, clLime), (std::vector<std::string>{"#.#", "###"}));
  EXPECT_EQ(b->Canvas()->Pixels(1, 0), clNavy);

  sprite.SetTransparentColor(clNavy);  // fixed: now the fuchsia shows
  EXPECT_EQ(sprite.TransparentMode(), tmFixed);
  auto c = Surface(3, 2, clLime);
  c->Canvas()->Draw(0, 0, &sprite);
  // The roles are now reversed: fuchsia is drawn, and the target shows through at the navy pixel.
  EXPECT_EQ(Picture(*c, clFuchsia), (std::vector<std::string>{"#.#", "###"}));
}

TEST(CanvasBlit, CopyOntoItselfOverlapping) {
  auto b = Surface(4, 1);
  for (int x = 0; x < 4; ++x) b->Canvas()->SetPixels(x, 0, RGB(x * 10, 0, 0));
  // Source and target overlap by two pixels. Copying from left to right in place would spread the
  // first value over the row; the result must be the old pixels moved by one, 0, 0, 10, 20.
  BitBlt(b->Canvas()->Handle(), 1, 0, 3, 1, b->Canvas()->Handle(), 0, 0, SRCCOPY);
  const TColor expected[] = {RGB(0, 0, 0), RGB(0, 0, 0), RGB(10, 0, 0), RGB(20, 0, 0)};
  for (int x = 0; x < 4; ++x) EXPECT_EQ(b->Canvas()->Pixels(x, 0), expected[x]) << x;
}

TEST(CanvasState, BrushChangeResetsTheBackgroundMode) {
  // As on the platform: SetBkMode holds until the brush is selected again.
  auto b = Surface(1, 1);
  TCanvas* c = b->Canvas();
  SetBkMode(c->Handle(), TRANSPARENT);
  EXPECT_EQ(GetBkMode(c->Handle()), TRANSPARENT);
  c->Brush()->SetColor(clRed);
  // The changed brush reaches the context when it is next needed, here by the fill, and being
  // solid it makes the background opaque again.
  c->FillRect(Rect(0, 0, 1, 1));
  EXPECT_EQ(GetBkMode(c->Handle()), OPAQUE);
  c->Brush()->SetStyle(bsClear);
  // No drawing comes between: asking for the handle is enough to select the clear brush and turn
  // the background transparent.
  EXPECT_EQ(GetBkMode(c->Handle()), TRANSPARENT);
}

TEST(CanvasFill, WideInsideFramePenFillsTheBoxExactly) {
  for (int width : {2, 3, 4}) {
    auto b = Surface(14, 14);
    TCanvas* c = b->Canvas();
    // With this style a wide pen stays within the rectangle, so the width grows inwards only. Even
    // widths, which have no middle pixel, are tested along with an odd one.
    c->Pen()->SetStyle(psInsideFrame);
    c->Pen()->SetWidth(width);
    c->Pen()->SetColor(clRed);
    c->Brush()->SetColor(clBlue);
    c->Rectangle(2, 2, 12, 12);
    for (int y = 0; y < 14; ++y)
      for (int x = 0; x < 14; ++x) {
        const bool inBox = x >= 2 && x < 12 && y >= 2 && y < 12;
        // The frame is `width` pixels deep on each side. For width 3 it covers columns 2 to 4 and
        // 9 to 11 and leaves 5 to 8 to the brush.
        const bool inPen = inBox && (x < 2 + width || x >= 12 - width || y < 2 + width || y >= 12 - width);
        // The joins are round: from width 3 the box's very corners stay free.
        const bool corner = (x == 2 || x == 11) && (y == 2 || y == 11);
        // The free corners are sorted out before the pen test, because they would count as frame
        // pixels by their position.
        const TColor expected = !inBox || (corner && width >= 3) ? clWhite : inPen ? clRed : clBlue;
        ASSERT_EQ(c->Pixels(x, y), expected) << "width " << width << " at " << x << "," << y;
      }
  }
}
