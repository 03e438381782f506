// Shapes on a canvas: ellipses, rounded rectangles, polygons, wide pens, 3D edges and
// focus rectangles, pixel by pixel.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"

namespace {

using TPicture = std::vector<std::string>;
using TDraw = std::function<void(TCanvas*)>;

std::unique_ptr<TBitmap> Surface(int w, int h, TColor fill = clWhite) {
  auto b = std::make_unique<TBitmap>(w, h, pf32bit);
  b->Canvas()->Brush()->SetColor(fill);
  b->Canvas()->FillRect(Rect(0, 0, w, h));
  return b;
}

// A surface of many colours, so that a pen mode that restores it restores every bit.
std::unique_ptr<TBitmap> Patterned(int w, int h) {
  auto b = Surface(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b->Canvas()->SetPixels(x, y, RGB(x * 13 % 256, y * 29 % 256, (x * y) % 256));
  return b;
}

// The pixels as rows of characters: the character of a pixel's colour, '.' otherwise.
TPicture Picture(TBitmap& b, const std::map<TColor, char>& inks) {
  TPicture rows;
  for (int y = 0; y < b.Height(); ++y) {
    std::string row;
    for (int x = 0; x < b.Width(); ++x) {
      const auto it = inks.find(b.Canvas()->Pixels(x, y));
      row += it == inks.end() ? '.' : it->second;
    }
    rows.push_back(row);
  }
  return rows;
}

TPicture Picture(TBitmap& b, TColor ink) { return Picture(b, {{ink, '#'}}); }

std::vector<TColor> Pixels(TBitmap& b) {
  std::vector<TColor> pixels;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) pixels.push_back(b.Canvas()->Pixels(x, y));
  return pixels;
}

// The smallest rectangle holding every pixel that is not `background`.
TRect Extent(TBitmap& b, TColor background) {
  TRect r{b.Width(), b.Height(), 0, 0};
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.Canvas()->Pixels(x, y) != background) {
        r.Left = std::min(r.Left, x);
        r.Top = std::min(r.Top, y);
        r.Right = std::max(r.Right, x + 1);
        r.Bottom = std::max(r.Bottom, y + 1);
      }
  return r.IsEmpty() ? TRect{} : r;
}

std::string Str(const TRect& r) {
  return "(" + std::to_string(r.Left) + "," + std::to_string(r.Top) + "," +
         std::to_string(r.Right) + "," + std::to_string(r.Bottom) + ")";
}

// Whether the drawing inside `box` is its own mirror image across both middle lines.
bool MirrorSymmetric(TBitmap& b, const TRect& box) {
  TCanvas* c = b.Canvas();
  for (int y = box.Top; y < box.Bottom; ++y)
    for (int x = box.Left; x < box.Right; ++x) {
      const int mx = box.Left + box.Right - 1 - x, my = box.Top + box.Bottom - 1 - y;
      if (c->Pixels(x, y) != c->Pixels(mx, y) || c->Pixels(x, y) != c->Pixels(x, my))
        return false;
    }
  return true;
}

// Whether every row of the drawing is one run of ink, without holes.
bool RowsAreRuns(TBitmap& b, TColor background) {
  for (int y = 0; y < b.Height(); ++y) {
    int runs = 0;
    bool in = false;
    for (int x = 0; x < b.Width(); ++x) {
      const bool ink = b.Canvas()->Pixels(x, y) != background;
      if (ink && !in) ++runs;
      in = ink;
    }
    if (runs > 1) return false;
  }
  return true;
}

}  // namespace

// --- ellipses ---

TEST(ShapesEllipse, OutlineOfATenPixelCircle) {
  auto b = Surface(10, 10);
  TCanvas* c = b->Canvas();
  c->Pen()->SetColor(clRed);
  c->Brush()->SetStyle(bsClear);
  c->Ellipse(0, 0, 10, 10);
  // The platform's 10 x 10 circle (its reference picture): one pixel per row on the
  // diagonal parts.
  EXPECT_EQ(Picture(*b, clRed), (TPicture{"...####...", "..#....#..", ".#......#.", "#........#",
                                          "#........#", "#........#", "#........#", ".#......#.",
                                          "..#....#..", "...####..."}));
}

TEST(ShapesEllipse, FillsExactlyItsReachOneRunARow) {
  struct Case {
    int w, h;
    int penWidth;
    TPenStyle style;
    int outset;  // how far the pen reaches beyond the box
  };
  const Case cases[] = {
      {10, 10, 1, psSolid, 0}, {9, 9, 1, psSolid, 0},   {8, 5, 1, psSolid, 0},
      {20, 2, 1, psSolid, 0},  {2, 20, 1, psSolid, 0},  {1, 7, 1, psSolid, 0},
      {3, 3, 1, psSolid, 0},   {16, 11, 1, psSolid, 0}, {12, 12, 2, psSolid, 1},
      {12, 12, 3, psSolid, 1}, {14, 8, 4, psSolid, 2},  {12, 12, 4, psInsideFrame, 0},
      {11, 7, 3, psInsideFrame, 0},
  };
  for (const Case& k : cases) {
    const TRect box = Bounds(4, 3, k.w, k.h);
    auto b = Surface(k.w + 8, k.h + 6);
    TCanvas* c = b->Canvas();
    c->Pen()->SetColor(clRed);
    c->Pen()->SetWidth(k.penWidth);
    c->Pen()->SetStyle(k.style);
    c->Brush()->SetColor(clBlue);
    c->Ellipse(box);
    // A wide pen reaches half its width beyond the box, the odd pixel of an even width
    // on the left and at the top.
    const TRect reach{box.Left - k.outset, box.Top - k.outset,
                      box.Right + (k.outset > 0 ? (k.penWidth - 1) / 2 : 0),
                      box.Bottom + (k.outset > 0 ? (k.penWidth - 1) / 2 : 0)};
    const std::string name = std::to_string(k.w) + "x" + std::to_string(k.h) + " pen " +
                             std::to_string(k.penWidth);
    EXPECT_EQ(Str(Extent(*b, clWhite)), Str(reach)) << name;
    // One-pixel outlines are mirror images of themselves. A wide pen follows the outline
    // as a polyline whose slanted steps round their halves by the direction of travel,
    // so its left and right halves differ by a pixel here and there, as the platform's do.
    if (k.penWidth == 1) {
      EXPECT_TRUE(MirrorSymmetric(*b, reach)) << name;
    }
    EXPECT_TRUE(RowsAreRuns(*b, clWhite)) << name;
  }
}

TEST(ShapesEllipse, WidePenIsAsWideAsThePen) {
  // The run of pen pixels across the middle row and down the middle column.
  struct Case {
    int width;
    TPenStyle style;
  };
  const Case cases[] = {{2, psSolid}, {3, psSolid}, {5, psSolid}, {4, psInsideFrame}};
  for (const Case& k : cases) {
    auto b = Surface(30, 30);
    TCanvas* c = b->Canvas();
    c->Pen()->SetColor(clRed);
    c->Pen()->SetWidth(k.width);
    c->Pen()->SetStyle(k.style);
    c->Brush()->SetColor(clBlue);
    c->Ellipse(5, 5, 25, 25);
    const TPicture p = Picture(*b, {{clRed, '#'}, {clBlue, 'o'}});
    const std::string row = p[15];
    std::string column;
    for (const std::string& r : p) column += r[15];
    const std::size_t first = row.find('#');
    ASSERT_NE(first, std::string::npos) << k.width;
    EXPECT_EQ(row.find_first_not_of('#', first) - first, std::size_t(k.width)) << k.width;
    EXPECT_EQ(row[row.find_first_not_of('#', first)], 'o') << k.width;
    EXPECT_EQ(column.find_first_not_of('#', column.find('#')) - column.find('#'),
              std::size_t(k.width))
        << k.width;
  }
}

TEST(ShapesEllipse, WithoutPenTheBrushFillsTheWholeFigure) {
  // Unlike a rectangle, an ellipse without a pen is the same figure as with one.
  auto b = Surface(10, 10);
  TCanvas* c = b->Canvas();
  c->Pen()->SetStyle(psClear);
  c->Brush()->SetColor(clBlue);
  c->Ellipse(0, 0, 10, 10);
  EXPECT_EQ(Picture(*b, clBlue), (TPicture{"...####...", "..######..", ".########.", "##########",
                                           "##########", "##########", "##########", ".########.",
                                           "..######..", "...####..."}));
}

TEST(ShapesEllipse, DashedPenWalksTheOutline) {
  // The dots of a dashed outline lie on the solid outline, as many as the pattern gives
  // for its length; the walk starts at the right end of the middle and goes up. With an
  // opaque background the gaps take the background colour.
  struct Case {
    TPenStyle style;
    int on, period;  // the pattern's first dash and its period
    TBrushStyle brush;
  };
  const Case cases[] = {{psDot, 3, 6, bsClear}, {psDash, 18, 24, bsClear}, {psDot, 3, 6, bsSolid}};
  for (const Case& k : cases) {
    auto solid = Surface(26, 18);
    auto dashed = Surface(26, 18);
    for (TBitmap* b : {solid.get(), dashed.get()}) {
      TCanvas* c = b->Canvas();
      c->Pen()->SetColor(clRed);
      c->Pen()->SetStyle(b == solid.get() ? psSolid : k.style);
      c->Brush()->SetColor(clBlue);
      c->Brush()->SetStyle(k.brush);
      c->Ellipse(1, 1, 25, 17);
    }
    int outline = 0, dots = 0, gaps = 0;
    for (int y = 0; y < 18; ++y)
      for (int x = 0; x < 26; ++x) {
        const bool onOutline = solid->Canvas()->Pixels(x, y) == clRed;
        const TColor d = dashed->Canvas()->Pixels(x, y);
        outline += onOutline;
        dots += d == clRed;
        if (onOutline && d == clBlue) ++gaps;
        if (d == clRed) {
          EXPECT_TRUE(onOutline) << x << "," << y;
        }
      }
    const int expected = outline / k.period * k.on + std::min(k.on, outline % k.period);
    EXPECT_EQ(dots, expected) << "style " << k.style;
    EXPECT_EQ(gaps, k.brush == bsSolid ? outline - dots : 0) << "style " << k.style;
    EXPECT_EQ(dashed->Canvas()->Pixels(24, 8), clRed);  // where the walk begins
  }
}

// --- rounded rectangles ---

TEST(ShapesRoundRect, CornersAreQuartersOfTheCornerEllipse) {
  struct Case {
    int x3, y3;
    TPicture expected;
  };
  const Case cases[] = {
      {8, 6,
       {"..##########..", ".#..........#.", "#............#", "#............#",
        "#............#", "#............#", "#............#", "#............#",
        ".#..........#.", "..##########.."}},
      {4, 4,
       {".############.", "#............#", "#............#", "#............#",
        "#............#", "#............#", "#............#", "#............#",
        "#............#", ".############."}},
  };
  for (const Case& k : cases) {
    auto b = Surface(14, 10);
    TCanvas* c = b->Canvas();
    c->Pen()->SetColor(clRed);
    c->Brush()->SetStyle(bsClear);
    c->RoundRect(0, 0, 14, 10, k.x3, k.y3);
    EXPECT_EQ(Picture(*b, clRed), k.expected) << k.x3 << "x" << k.y3;
  }
}

TEST(ShapesRoundRect, LimitsAreTheRectangleAndTheEllipse) {
  // No corner ellipse draws the rectangle; one as large as the box draws the ellipse.
  struct Case {
    const char* name;
    TDraw shape, same;
    int penWidth;
    TPenStyle style;
  };
  const Case cases[] = {
      {"no corners", [](TCanvas* c) { c->RoundRect(2, 3, 15, 12, 0, 0); },
       [](TCanvas* c) { c->Rectangle(2, 3, 15, 12); }, 1, psSolid},
      {"no corners, no pen", [](TCanvas* c) { c->RoundRect(2, 3, 15, 12, 0, 0); },
       [](TCanvas* c) { c->Rectangle(2, 3, 15, 12); }, 1, psClear},
      {"whole box", [](TCanvas* c) { c->RoundRect(2, 3, 15, 12, 13, 9); },
       [](TCanvas* c) { c->Ellipse(2, 3, 15, 12); }, 1, psSolid},
      {"larger than the box", [](TCanvas* c) { c->RoundRect(2, 3, 15, 12, 40, 30); },
       [](TCanvas* c) { c->Ellipse(2, 3, 15, 12); }, 3, psSolid},
      {"inside frame", [](TCanvas* c) { c->RoundRect(2, 3, 15, 12, 13, 9); },
       [](TCanvas* c) { c->Ellipse(2, 3, 15, 12); }, 3, psInsideFrame},
  };
  for (const Case& k : cases) {
    std::vector<TColor> pictures[2];
    for (int i = 0; i < 2; ++i) {
      auto b = Surface(18, 16);
      TCanvas* c = b->Canvas();
      c->Pen()->SetColor(clRed);
      c->Pen()->SetWidth(k.penWidth);
      c->Pen()->SetStyle(k.style);
      c->Brush()->SetColor(clBlue);
      (i == 0 ? k.shape : k.same)(c);
      pictures[i] = Pixels(*b);
    }
    EXPECT_EQ(pictures[0], pictures[1]) << k.name;
  }
}

// --- polygons ---

TEST(ShapesPolygon, AlternateFillLeavesOverlapsEmpty) {
  // Two squares in one outline, joined by a bridge that is walked there and back: the
  // overlap lies inside twice, so it stays empty.
  auto b = Surface(10, 10);
  TCanvas* c = b->Canvas();
  c->Pen()->SetStyle(psClear);
  c->Brush()->SetColor(clBlue);
  const TPoint points[] = {{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0},
                           {3, 3}, {9, 3}, {9, 9}, {3, 9}, {3, 3}};
  c->Polygon(points);
  EXPECT_EQ(Picture(*b, clBlue), (TPicture{"######....", "######....", "######....", "###...###.",
                                           "###...###.", "###...###.", "...######.", "...######.",
                                           "...######.", ".........."}));
}

TEST(ShapesPolygon, FillAndOutline) {
  struct Case {
    const char* name;
    std::vector<TPoint> points;
    TPenStyle pen;
    TBrushStyle brush;
    TPicture expected;
  };
  const Case cases[] = {
      {"fill takes the left and top edges, not the right and bottom",
       {{0, 0}, {8, 0}, {0, 8}},
       psClear,
       bsSolid,
       {"########..", "#######...", "######....", "#####.....", "####......", "###.......",
        "##........", "#.........", ".........."}},
      {"outline closes itself and takes every vertex",
       {{1, 1}, {6, 1}, {6, 5}, {1, 5}},
       psSolid,
       bsClear,
       {"..........", ".######...", ".#....#...", ".#....#...", ".#....#...", ".######...",
        "..........", "..........", "..........", ".........."}},
      {"pen over the fill",
       {{1, 1}, {6, 1}, {6, 5}, {1, 5}},
       psSolid,
       bsSolid,
       {"..........", ".######...", ".#oooo#...", ".#oooo#...", ".#oooo#...", ".######...",
        "..........", "..........", "..........", ".........."}},
      {"clear pen and clear brush draw nothing",
       {{1, 1}, {6, 1}, {6, 5}, {1, 5}},
       psClear,
       bsClear,
       {"..........", "..........", "..........", "..........", "..........", "..........",
        "..........", "..........", "..........", ".........."}},
  };
  for (const Case& k : cases) {
    auto b = Surface(10, int(k.expected.size()));
    TCanvas* c = b->Canvas();
    c->Pen()->SetColor(clRed);
    c->Pen()->SetStyle(k.pen);
    c->Brush()->SetColor(k.pen == psClear ? clRed : clBlue);
    c->Brush()->SetStyle(k.brush);
    c->Polygon(k.points);
    EXPECT_EQ(Picture(*b, {{clRed, '#'}, {clBlue, 'o'}}), k.expected) << k.name;
  }
}

// --- wide pens ---

TEST(ShapesWidePen, LinesHaveRoundEndsOnBothPointsAndThePenWidth) {
  struct Case {
    int width;
    TPoint from, to;
    TRect extent;
    int endColumnHeight;  // pixels in the leftmost column
  };
  const Case cases[] = {
      // The ends are pen-wide dots: a plus at width 3, so one pixel sticks out.
      {3, {5, 8}, {12, 8}, {4, 7, 14, 10}, 1},
      {5, {5, 8}, {12, 8}, {3, 6, 15, 11}, 3},
      {2, {5, 8}, {12, 8}, {4, 7, 13, 9}, 2},  // the extra half pixel goes up and left
      {3, {8, 3}, {8, 12}, {7, 2, 10, 14}, 10},
      {7, {10, 10}, {10, 10}, {7, 7, 14, 14}, 3},  // a point: a round dot
  };
  for (const Case& k : cases) {
    auto b = Surface(20, 20);
    TCanvas* c = b->Canvas();
    c->Pen()->SetColor(clRed);
    c->Pen()->SetWidth(k.width);
    c->Pen()->SetStyle(psDash);  // wide pens draw solid whatever their style
    c->MoveTo(k.from.X, k.from.Y);
    c->LineTo(k.to.X, k.to.Y);
    EXPECT_EQ(Str(Extent(*b, clWhite)), Str(k.extent)) << "width " << k.width;
    int height = 0;
    for (int y = 0; y < 20; ++y) height += c->Pixels(k.extent.Left, y) == clRed;
    EXPECT_EQ(height, k.endColumnHeight) << "width " << k.width;
    EXPECT_TRUE(RowsAreRuns(*b, clWhite)) << "width " << k.width;
  }
}

TEST(ShapesWidePen, LargeFiguresDrawTheirVisiblePartExactly) {
  // A wide outline follows only the part of the figure near the clip. A small surface
  // that shows a corner of a large figure must show what a surface large enough for the
  // whole figure shows there; a figure of hostile size must not stall.
  struct Case {
    const char* name;
    void (*draw)(TCanvas*, int dx, int dy);
  };
  const Case cases[] = {
      {"ellipse", [](TCanvas* c, int dx, int dy) { c->Ellipse(dx + 10, dy + 10, dx + 1500, dy + 1100); }},
      {"rounded rectangle",
       [](TCanvas* c, int dx, int dy) { c->RoundRect(dx + 10, dy + 10, dx + 1500, dy + 1100, 300, 200); }},
      {"rectangle", [](TCanvas* c, int dx, int dy) { c->Rectangle(dx + 10, dy + 10, dx + 1500, dy + 1100); }},
  };
  for (const Case& k : cases) {
    auto whole = Surface(1520, 1120);
    auto part = Surface(60, 40);
    for (TBitmap* b : {whole.get(), part.get()}) {
      TCanvas* c = b->Canvas();
      c->Pen()->SetColor(clRed);
      c->Pen()->SetWidth(5);
      c->Brush()->SetColor(clBlue);
    }
    // The part shows the whole figure's pixels from (1200, 150): its top right arc.
    k.draw(whole->Canvas(), 0, 0);
    k.draw(part->Canvas(), -1200, -150);
    int differ = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 60; ++x) differ += part->Canvas()->Pixels(x, y) != whole->Canvas()->Pixels(x + 1200, y + 150);
    EXPECT_EQ(differ, 0) << k.name;
  }
  auto b = Surface(40, 40);
  TCanvas* c = b->Canvas();
  c->Pen()->SetWidth(7);
  c->Brush()->SetColor(clBlue);
  c->Ellipse(-1000000000, -2, 1000000000, 1000000000);  // its top row crosses the surface
  EXPECT_EQ(c->Pixels(20, 1), clBlack);                // the pen reaches 3 pixels below it
  EXPECT_EQ(c->Pixels(20, 2), clBlue);
}

TEST(ShapesWidePen, XorTouchesEveryCoveredPixelOnce) {
  // Joints and ends overlap; each covered pixel still changes exactly once, and the
  // second drawing restores the screen.
  const TPoint points[] = {{3, 3}, {14, 3}, {14, 14}, {3, 14}, {9, 8}};
  struct Case {
    const char* name;
    TDraw draw;
  };
  const Case cases[] = {
      {"polyline", [&](TCanvas* c) { c->Polyline(points); }},
      {"polygon", [&](TCanvas* c) { c->Polygon(points); }},
      {"ellipse", [](TCanvas* c) { c->Ellipse(2, 2, 16, 12); }},
      {"round rect", [](TCanvas* c) { c->RoundRect(2, 2, 16, 14, 6, 6); }},
      {"rectangle", [](TCanvas* c) { c->Rectangle(2, 2, 16, 14); }},
  };
  for (const int width : {1, 3, 4}) {
    for (const Case& k : cases) {
      auto b = Surface(18, 18);
      TCanvas* c = b->Canvas();
      c->Pen()->SetColor(clRed);
      c->Pen()->SetWidth(width);
      c->Pen()->SetMode(pmXor);
      c->Brush()->SetStyle(bsClear);
      k.draw(c);
      int changed = 0;
      for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x) {
          const TColor p = c->Pixels(x, y);
          EXPECT_TRUE(p == clWhite || p == clAqua) << k.name << " " << width;
          changed += p == clAqua;
        }
      EXPECT_GT(changed, 0) << k.name;
      // A joint of the polyline: covered, and changed only once.
      if (k.name == std::string("polyline")) {
        EXPECT_EQ(c->Pixels(14, 3), clAqua) << width;
      }
      k.draw(c);
      EXPECT_EQ(Extent(*b, clWhite), TRect{}) << k.name << " " << width;
    }
  }
}

namespace {

// A figure drawn with a wide pen, for comparing its outline with the same pen run along
// a polygon through the pixels of its one-pixel outline.
struct TWideFigure {
  TRect Box;
  int CornerWidth = 0, CornerHeight = 0;  // 0: an ellipse
  void Draw(TCanvas* c) const {
    if (CornerWidth == 0)
      c->Ellipse(Box.Left, Box.Top, Box.Right, Box.Bottom);
    else
      c->RoundRect(Box.Left, Box.Top, Box.Right, Box.Bottom, CornerWidth, CornerHeight);
  }
};

// The pixels of a figure's one-pixel outline in the order a wide pen walks round them:
// anticlockwise along the rows, from the first row of the right side's top arc (a box
// with square corners: the top right corner) upwards, across the top, down the left
// side, across the bottom and up the right side. Each row's outline is read from the
// figure drawn with a one-pixel pen: one run across it, or a run at each side.
std::vector<TPoint> OutlineWalk(const TWideFigure& figure) {
  const TRect& box = figure.Box;
  auto b = Surface(box.Width() + 2, box.Height() + 2);
  TCanvas* c = b->Canvas();
  c->Brush()->SetStyle(bsClear);
  TWideFigure moved = figure;
  moved.Box = {1, 1, box.Width() + 1, box.Height() + 1};
  moved.Draw(c);
  struct TRow {
    std::vector<std::pair<int, int>> Runs;  // [from, to) in the figure's coordinates
  };
  std::vector<TRow> rows(std::size_t(box.Height()));
  for (int y = 0; y < box.Height(); ++y)
    for (int x = 0; x < box.Width(); ++x) {
      if (c->Pixels(x + 1, y + 1) == clWhite) continue;
      auto& runs = rows[std::size_t(y)].Runs;
      if (!runs.empty() && runs.back().second == box.Left + x)
        ++runs.back().second;
      else
        runs.push_back({box.Left + x, box.Left + x + 1});
    }
  const int ew = std::min(figure.CornerWidth == 0 ? box.Width() : figure.CornerWidth, box.Width());
  const int eh = std::min(figure.CornerHeight == 0 ? box.Height() : figure.CornerHeight, box.Height());
  const int start = box.Top + (ew <= 2 || eh <= 2 ? 0 : (eh - 1) / 2);
  const int middle = box.Top + box.Height() / 2;
  std::vector<TPoint> walk;
  auto run = [&](int y, std::pair<int, int> r, bool leftwards) {
    for (int i = 0; i < r.second - r.first; ++i) walk.push_back({leftwards ? r.second - 1 - i : r.first + i, y});
  };
  auto runs = [&](int y) -> const std::vector<std::pair<int, int>>& { return rows[std::size_t(y - box.Top)].Runs; };
  for (int y = start; y >= box.Top; --y)  // the right side, upwards
    if (!runs(y).empty()) run(y, runs(y).back(), true);
  for (int y = box.Top; y < box.Bottom; ++y)  // the left side, downwards
    if (runs(y).size() == 2) run(y, runs(y).front(), y < middle);
  for (int y = box.Bottom - 1; y > start; --y)  // the bottom and the right side, upwards
    if (!runs(y).empty()) run(y, runs(y).back(), runs(y).size() == 2 && y < middle);
  return walk;
}

}  // namespace

TEST(ShapesWidePen, FiguresAreTheirOutlineRunAsAPolygon) {
  // A wide pen round an ellipse or a rounded rectangle covers what the same pen covers
  // along a closed polygon through every pixel of the one-pixel outline, in the order of
  // the walk round it, also where the figure reaches beyond the surface.
  std::mt19937 random(20261225);
  auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  int compared = 0;
  for (int width = 2; width <= 9; ++width)
    for (int i = 0; i < 120; ++i) {
      TWideFigure figure;
      const int left = between(-12, 40), top = between(-12, 40);
      figure.Box = {left, top, left + between(1, 36), top + between(1, 36)};
      if (i % 2 == 1) {
        figure.CornerWidth = between(1, figure.Box.Width() + 4);
        figure.CornerHeight = between(1, figure.Box.Height() + 4);
      }
      const std::vector<TPoint> walk = OutlineWalk(figure);
      if (walk.size() < 2) continue;
      auto drawn = Surface(48, 48), expected = Surface(48, 48);
      for (TBitmap* b : {drawn.get(), expected.get()}) {
        b->Canvas()->Pen()->SetColor(clRed);
        b->Canvas()->Pen()->SetWidth(width);
        b->Canvas()->Brush()->SetStyle(bsClear);
      }
      figure.Draw(drawn->Canvas());
      expected->Canvas()->Polygon(walk);
      ASSERT_EQ(Picture(*drawn, clRed), Picture(*expected, clRed))
          << "width " << width << " box " << Str(figure.Box) << " corner " << figure.CornerWidth << "x"
          << figure.CornerHeight;
      // With a brush: the brush on the whole figure where the pen leaves it.
      if (i % 4 < 2) {
        for (TBitmap* b : {drawn.get(), expected.get()}) {
          b->Canvas()->Brush()->SetStyle(bsSolid);
          b->Canvas()->Brush()->SetColor(clBlue);
        }
        figure.Draw(drawn->Canvas());
        expected->Canvas()->Pen()->SetStyle(psClear);
        figure.Draw(expected->Canvas());
        expected->Canvas()->Pen()->SetStyle(psSolid);
        expected->Canvas()->Brush()->SetStyle(bsClear);
        expected->Canvas()->Polygon(walk);
        ASSERT_EQ(Picture(*drawn, {{clRed, '#'}, {clBlue, 'o'}}), Picture(*expected, {{clRed, '#'}, {clBlue, 'o'}}))
            << "brush, width " << width << " box " << Str(figure.Box);
      }
      ++compared;
    }
  EXPECT_GT(compared, 8 * 100);
}

// --- pen modes, clear pens and brushes ---

TEST(ShapesModes, XorAndNotXorTwiceRestoreTheScreen) {
  struct Case {
    const char* name;
    TDraw draw;
  };
  const TPoint star[] = {{8, 1}, {13, 15}, {1, 6}, {15, 6}, {3, 15}};
  const Case cases[] = {
      {"ellipse", [](TCanvas* c) { c->Ellipse(1, 2, 15, 13); }},
      {"round rect", [](TCanvas* c) { c->RoundRect(1, 1, 16, 15, 7, 5); }},
      {"polygon", [&](TCanvas* c) { c->Polygon(star); }},
  };
  for (const TPenMode mode : {pmXor, pmNotXor}) {
    for (const int width : {1, 2, 5}) {
      for (const Case& k : cases) {
        auto b = Patterned(17, 17);
        const std::vector<TColor> before = Pixels(*b);
        TCanvas* c = b->Canvas();
        c->Pen()->SetColor(clLime);
        c->Pen()->SetWidth(width);
        c->Pen()->SetMode(mode);
        c->Brush()->SetStyle(bsClear);
        k.draw(c);
        EXPECT_NE(Pixels(*b), before) << k.name;
        k.draw(c);
        EXPECT_EQ(Pixels(*b), before) << k.name << " width " << width << " mode " << mode;
      }
    }
  }
}

TEST(ShapesModes, ClearPenAndClearBrush) {
  struct Case {
    const char* name;
    TPenStyle pen;
    TBrushStyle brush;
    bool outline, inside;
  };
  const Case cases[] = {
      {"both", psSolid, bsSolid, true, true},
      {"clear brush", psSolid, bsClear, true, false},
      {"clear pen", psClear, bsSolid, false, true},
      {"neither", psClear, bsClear, false, false},
  };
  const TDraw shapes[] = {
      [](TCanvas* c) { c->Ellipse(0, 0, 12, 12); },
      [](TCanvas* c) { c->RoundRect(0, 0, 12, 12, 5, 5); },
      [](TCanvas* c) {
        const TPoint p[] = {{0, 0}, {11, 0}, {11, 11}, {0, 11}};
        c->Polygon(p);
      },
  };
  for (const Case& k : cases) {
    for (const TDraw& shape : shapes) {
      auto b = Surface(14, 14);
      TCanvas* c = b->Canvas();
      c->Pen()->SetColor(clRed);
      c->Pen()->SetStyle(k.pen);
      c->Brush()->SetColor(clBlue);
      c->Brush()->SetStyle(k.brush);
      shape(c);
      // The top-most pixel of the middle column is on the outline; the centre inside.
      EXPECT_EQ(c->Pixels(6, 0), k.outline ? clRed : k.inside ? clBlue : clWhite) << k.name;
      EXPECT_EQ(c->Pixels(6, 6), k.inside ? clBlue : clWhite) << k.name;
    }
  }
}

// --- 3D edges ---

namespace {

// The desktop colours as characters. Button highlight and window are both white.
const std::map<TColor, char> kEdgeInks = {
    {ColorToRGB(clBtnHighlight), 'H'}, {ColorToRGB(cl3DLight), 'L'},
    {ColorToRGB(clBtnShadow), 'S'},    {ColorToRGB(cl3DDkShadow), 'D'},
    {ColorToRGB(clBtnFace), 'F'},      {ColorToRGB(clWindowFrame), 'K'},
};

// A two-line edge around (1, 1)-(7, 7): outer top-left a, outer bottom-right b, inner
// top-left c, inner bottom-right d, middle m.
TPicture Edge(char a, char b, char c, char d, char m = '.') {
  const std::string mm(2, m);
  return {"........",
          std::string(".") + a + a + a + a + a + b + ".",
          std::string(".") + a + c + c + c + d + b + ".",
          std::string(".") + a + c + mm + d + b + ".",
          std::string(".") + a + c + mm + d + b + ".",
          std::string(".") + a + d + d + d + d + b + ".",
          std::string(".") + b + b + b + b + b + b + ".",
          "........"};
}

// A one-line edge around (1, 1)-(7, 7).
TPicture Ring(char a, char b) { return Edge(a, b, '.', '.'); }

}  // namespace

TEST(ShapesDrawEdge, EveryKindAndFlag) {
  struct Case {
    const char* name;
    UINT edge, flags;
    TPicture expected;
    bool result;
  };
  const Case cases[] = {
      {"raised", EDGE_RAISED, BF_RECT, Edge('L', 'D', 'H', 'S'), true},
      {"sunken", EDGE_SUNKEN, BF_RECT, Edge('S', 'H', 'D', 'L'), true},
      {"etched", EDGE_ETCHED, BF_RECT, Edge('S', 'H', 'H', 'S'), true},
      {"bump", EDGE_BUMP, BF_RECT, Edge('L', 'D', 'D', 'L'), true},
      {"raised outer", BDR_RAISEDOUTER, BF_RECT, Ring('L', 'D'), true},
      {"sunken outer", BDR_SUNKENOUTER, BF_RECT, Ring('S', 'H'), true},
      {"raised inner alone lies outside", BDR_RAISEDINNER, BF_RECT, Ring('H', 'S'), true},
      {"sunken inner alone lies outside", BDR_SUNKENINNER, BF_RECT, Ring('D', 'L'), true},
      {"soft raised", EDGE_RAISED, BF_RECT | BF_SOFT, Edge('H', 'D', 'L', 'S'), true},
      {"soft sunken", EDGE_SUNKEN, BF_RECT | BF_SOFT, Edge('D', 'H', 'S', 'L'), true},
      {"soft sunken outer", BDR_SUNKENOUTER, BF_RECT | BF_SOFT, Ring('D', 'H'), true},
      {"soft raised inner", BDR_RAISEDINNER, BF_RECT | BF_SOFT, Ring('L', 'S'), true},
      {"mono", BDR_RAISEDOUTER, BF_RECT | BF_MONO, Ring('K', 'K'), true},
      {"mono two lines", EDGE_SUNKEN, BF_RECT | BF_MONO, Edge('K', 'K', 'H', 'H'), true},
      {"flat", BDR_RAISEDOUTER, BF_RECT | BF_FLAT, Ring('S', 'S'), true},
      {"flat two lines", EDGE_RAISED, BF_RECT | BF_FLAT, Edge('S', 'S', 'F', 'F'), true},
      {"middle", EDGE_RAISED, BF_RECT | BF_MIDDLE, Edge('L', 'D', 'H', 'S', 'F'), true},
      {"mono middle is the window colour", EDGE_SUNKEN, BF_RECT | BF_MONO | BF_MIDDLE,
       Edge('K', 'K', 'H', 'H', 'H'), true},
      {"flat middle is the button face", EDGE_SUNKEN, BF_RECT | BF_FLAT | BF_MIDDLE,
       Edge('S', 'S', 'F', 'F', 'F'), true},
      {"top and left",
       EDGE_RAISED,
       BF_TOPLEFT,
       {"........", ".LLLLLL.", ".LHHHHH.", ".LH.....", ".LH.....", ".LH.....", ".LH.....",
        "........"},
       true},
      {"bottom and right",
       EDGE_RAISED,
       BF_BOTTOMRIGHT,
       {"........", ".....SD.", ".....SD.", ".....SD.", ".....SD.", ".SSSSSD.", ".DDDDDD.",
        "........"},
       true},
      {"raised and sunken at once draws nothing", BDR_OUTER | BDR_RAISEDINNER,
       BF_RECT | BF_MIDDLE, Ring('.', '.'), false},
  };
  for (const Case& k : cases) {
    auto b = Surface(8, 8, clFuchsia);
    TRect r = Rect(1, 1, 7, 7);
    EXPECT_EQ(DrawEdge(b->Canvas()->Handle(), r, k.edge, k.flags), k.result) << k.name;
    EXPECT_EQ(Picture(*b, kEdgeInks), k.expected) << k.name;
    EXPECT_EQ(r, Rect(1, 1, 7, 7)) << k.name << ": moved without BF_ADJUST";
  }
}

TEST(ShapesDrawEdge, AdjustShrinksByTheDrawnSides) {
  struct Case {
    UINT edge, flags;
    TRect expected;
  };
  const Case cases[] = {
      {EDGE_RAISED, BF_RECT, {3, 3, 9, 8}},
      {BDR_RAISEDOUTER, BF_RECT, {2, 2, 10, 9}},
      {BDR_SUNKENINNER, BF_RECT, {2, 2, 10, 9}},
      {EDGE_SUNKEN, BF_TOPLEFT, {3, 3, 11, 10}},
      {EDGE_ETCHED, BF_BOTTOM | BF_RIGHT, {1, 1, 9, 8}},
      {BDR_RAISEDOUTER, BF_RECT | BF_MONO, {2, 2, 10, 9}},
      {EDGE_BUMP, BF_RECT | BF_FLAT | BF_MIDDLE, {3, 3, 9, 8}},
      {BDR_OUTER, BF_RECT, {2, 2, 10, 9}},  // nothing drawn, the room is still taken
  };
  for (const Case& k : cases) {
    auto b = Surface(12, 10);
    TRect r = Rect(1, 1, 11, 10);
    DrawEdge(b->Canvas()->Handle(), r, k.edge, k.flags | BF_ADJUST);
    EXPECT_EQ(Str(r), Str(k.expected)) << k.edge << " " << k.flags;
  }
}

TEST(ShapesDrawEdge, RepeatedAdjustedEdgesNest) {
  // How a bevel of width 2 is drawn: the same edge twice, each inside the last.
  auto b = Surface(8, 8, clFuchsia);
  TRect r = Rect(1, 1, 7, 7);
  for (int i = 0; i < 2; ++i) DrawEdge(b->Canvas()->Handle(), r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
  EXPECT_EQ(Picture(*b, kEdgeInks), Edge('S', 'H', 'S', 'H'));
  EXPECT_EQ(r, Rect(3, 3, 5, 5));
}

// --- focus rectangles ---

TEST(ShapesFocusRect, DotsAlternateFromTheTopLeftCorner) {
  struct Case {
    TRect r;
    TPicture expected;
  };
  const Case cases[] = {
      {{1, 1, 7, 5}, {"........", ".#.#.#..", "......#.", ".#......", "..#.#.#.", "........"}},
      {{2, 0, 7, 5}, {"..#.#.#.", "........", "..#...#.", "........", "..#.#.#."}},
      {{2, 0, 3, 5}, {"..#.....", "........", "..#.....", "........", "..#....."}},  // one column
      {{1, 2, 6, 3}, {"........", "........", ".#.#.#..", "........", "........"}},  // one row
      {{3, 3, 3, 5}, {"........", "........", "........", "........", "........"}},  // empty
  };
  for (const Case& k : cases) {
    auto b = Surface(8, int(k.expected.size()));
    b->Canvas()->DrawFocusRect(k.r);
    EXPECT_EQ(Picture(*b, clBlack), k.expected) << Str(k.r);
  }
}

TEST(ShapesFocusRect, InvertsSoThatTwiceRestores) {
  for (const TRect& r : {Rect(1, 1, 12, 9), Rect(2, 3, 3, 10), Rect(0, 0, 14, 12), Rect(4, 4, 8, 5)}) {
    auto b = Patterned(14, 12);
    const std::vector<TColor> before = Pixels(*b);
    const TColor corner = b->Canvas()->Pixels(r.Left, r.Top);
    b->Canvas()->DrawFocusRect(r);
    EXPECT_EQ(b->Canvas()->Pixels(r.Left, r.Top), ~corner & 0xFFFFFF) << Str(r);
    DrawFocusRect(b->Canvas()->Handle(), r);
    EXPECT_EQ(Pixels(*b), before) << Str(r);
  }
}

// --- clipping ---

TEST(ShapesClip, NothingIsDrawnOutsideTheClip) {
  struct Case {
    const char* name;
    TDraw draw;
  };
  const Case cases[] = {
      {"ellipse", [](TCanvas* c) { c->Ellipse(1, 1, 15, 13); }},
      {"round rect", [](TCanvas* c) { c->RoundRect(1, 1, 15, 13, 6, 6); }},
      {"polygon",
       [](TCanvas* c) {
         const TPoint p[] = {{0, 7}, {8, 0}, {15, 7}, {8, 13}};
         c->Polygon(p);
       }},
      {"wide line",
       [](TCanvas* c) {
         c->Pen()->SetWidth(5);
         c->MoveTo(1, 1);
         c->LineTo(14, 12);
       }},
      {"wide ellipse",
       [](TCanvas* c) {
         c->Pen()->SetWidth(4);
         c->Ellipse(2, 2, 14, 12);
       }},
      {"edge",
       [](TCanvas* c) {
         TRect r = Rect(1, 1, 15, 13);
         DrawEdge(c->Handle(), r, EDGE_SUNKEN, BF_RECT | BF_MIDDLE);
       }},
      {"focus rect", [](TCanvas* c) { c->DrawFocusRect(Rect(1, 1, 15, 13)); }},
  };
  const TRect clip = Rect(4, 3, 10, 8);
  for (const Case& k : cases) {
    auto whole = Surface(16, 14);
    auto clipped = Surface(16, 14);
    for (TBitmap* b : {whole.get(), clipped.get()}) {
      b->Canvas()->Pen()->SetColor(clRed);
      b->Canvas()->Brush()->SetColor(clBlue);
    }
    k.draw(whole->Canvas());
    IntersectClipRect(clipped->Canvas()->Handle(), clip.Left, clip.Top, clip.Right, clip.Bottom);
    k.draw(clipped->Canvas());
    SelectClipRect(clipped->Canvas()->Handle(), nullptr);
    for (int y = 0; y < 14; ++y)
      for (int x = 0; x < 16; ++x) {
        const TColor expected = PtInRect(clip, {x, y}) ? whole->Canvas()->Pixels(x, y) : clWhite;
        ASSERT_EQ(clipped->Canvas()->Pixels(x, y), expected) << k.name << " at " << x << "," << y;
      }
  }
}

TEST(ShapesClip, ShapesBeyondTheSurfaceAreCut) {
  // Shapes far outside the surface draw nothing; one partly outside keeps its shape.
  auto b = Surface(12, 12);
  TCanvas* c = b->Canvas();
  c->Pen()->SetColor(clRed);
  c->Brush()->SetColor(clBlue);
  c->Ellipse(-100000, -100000, -99990, -99990);
  c->RoundRect(50000, 50000, 900000, 900000, 300, 300);
  EXPECT_EQ(Extent(*b, clWhite), TRect{});
  c->Ellipse(-6, -6, 6, 6);  // a quarter of it shows
  EXPECT_EQ(Str(Extent(*b, clWhite)), Str(Rect(0, 0, 6, 6)));
  EXPECT_EQ(c->Pixels(5, 0), clRed);
  EXPECT_EQ(c->Pixels(0, 0), clBlue);
}
