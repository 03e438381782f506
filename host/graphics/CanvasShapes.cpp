// Shapes of the canvas: ellipses, rounded rectangles, polygons, and the wide pens that
// outline them and draw wide lines.
//
// Everything here is scan-converted without antialiasing. A pixel (x, y) stands for the
// point (x, y) of the drawing coordinates, as on the platform: a one-pixel line through
// (x, y) paints that pixel. Each covered pixel of an outline is combined with the
// surface exactly once through the pen mode, so that an XOR outline drawn twice
// vanishes; brush fills are plain copies.
//
// Curved figures are described row by row. A rounded rectangle is a box whose corners
// are the quarters of an ew x eh ellipse; an ellipse is a rounded rectangle whose corner
// ellipse is the box itself. The quarter arcs are traced the way the platform traces
// them: an integer midpoint walk over the corner ellipse's box, from the middle row of
// the right side towards the top, stepping in y while the error allows and in x while
// it allows, so that neighbouring points touch by a side or a corner. Every row of the
// figure then holds an outline run at each side (or one run across, on the first and
// last rows) and the brush between them. Figures whose corner ellipse is at most two
// pixels wide or high are plain boxes, and a 1 x 1 box draws nothing.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "host/graphics/CanvasPrivate.h"

namespace {

// Corner ellipses are traced up to this size; larger ones are traced at this size. The
// trace costs a step per pixel of its size, so that a hostile size cannot stall drawing.
constexpr int kLargestCorner = 1 << 22;

// An empty run's ends, far enough from any coordinate drawn that a dot or a step added
// to them leaves it empty and a minimum or maximum with them keeps the other side.
constexpr int kNoRun = INT32_MAX / 2;

// The rows of a box with rounded corners: per row, the outline runs at both sides and
// the brush between them.
class TRoundFigure {
 public:
  TRoundFigure(const TRect& box, int ew, int eh) : FBox(box) {
    const int w = box.Width(), h = box.Height();
    if (w <= 0 || h <= 0 || (w == 1 && h == 1)) {
      FEmpty = true;
      return;
    }
    ew = std::min(std::clamp(ew, 0, w), kLargestCorner);
    eh = std::min(std::clamp(eh, 0, h), kLargestCorner);
    if (ew <= 2 || eh <= 2) {  // square corners
      FAcrossRows = w <= 2 ? h : 1;
      return;
    }
    TraceCorner(ew, eh);
    // Rows counted from the box's edge are across up to the first whose brush is not
    // empty; the rows below the arcs, if any, have a brush as the box is wider than 2.
    FAcrossRows = FFirstArcRow + 1;
    while (FAcrossRows < int(FArc.size()) && 2 * FArc[std::size_t(FAcrossRows)].Inner >= w) ++FAcrossRows;
  }

  struct TRow {
    int Left = 0;        // the outline is [Left, InnerLeft) and [InnerRight, Right) ...
    int InnerLeft = 0;
    int InnerRight = 0;  // ... and the brush [InnerLeft, InnerRight)
    int Right = 0;
    bool Across = false;  // the row is outline from Left to Right
  };

  // The runs of surface row y; false when the figure has no pixel there.
  bool Row(int y, TRow& row) const {
    if (FEmpty || y < FBox.Top || y >= FBox.Bottom) return false;
    const int fromEdge = std::min(y - FBox.Top, FBox.Bottom - 1 - y);
    int outer = 0, inner = 1;
    bool across = fromEdge == 0;
    if (!FArc.empty() && fromEdge < int(FArc.size())) {
      const TArcRow& arc = FArc[std::size_t(fromEdge)];
      if (arc.Outer < 0) return false;  // above the arcs' first row
      outer = arc.Outer;
      inner = arc.Inner;
      across = fromEdge == FFirstArcRow;
    }
    row.Left = FBox.Left + outer;
    row.Right = FBox.Right - outer;
    row.InnerLeft = FBox.Left + inner;
    row.InnerRight = FBox.Right - inner;
    row.Across = across || row.InnerLeft >= row.InnerRight;
    return true;
  }

  const TRect& Box() const { return FBox; }
  bool Empty() const { return FEmpty; }
  bool Square() const { return FArc.empty(); }  // square corners
  // Where a walk round the outline starts: the first row of the right side's top arc,
  // or the top right corner of a box with square corners.
  int StartRow() const { return FBox.Top + (FArc.empty() ? 0 : int(FArc.size()) - 1); }
  // The first and last rows that hold pixels.
  int FirstRow() const { return FBox.Top + FFirstArcRow; }
  int LastRow() const { return FBox.Bottom - 1 - FFirstArcRow; }
  // The rows from FirstSideRow to LastSideRow hold a run at each side; those above and
  // below are outline across (the arcs only widen towards the middle rows).
  int FirstSideRow() const { return int(std::min<std::int64_t>(std::int64_t(FBox.Top) + FAcrossRows, INT32_MAX)); }
  int LastSideRow() const { return int(std::max<std::int64_t>(std::int64_t(FBox.Bottom) - 1 - FAcrossRows, INT32_MIN)); }

 private:
  struct TArcRow {
    int Outer = -1;  // the columns [Outer, Inner) of the left arc, from the box's edge
    int Inner = -1;
  };

  // Traces the top-left quarter of the ew x eh ellipse; the other quarters are its
  // mirror images. Rows count from the top of the corner box.
  void TraceCorner(int ew, int eh) {
    using Wide = __int128;  // the error terms grow with the cube of the size
    const Wide a = ew - 1, b = eh - 1, odd = b & 1;
    Wide dx = 4 * (1 - a) * b * b, dy = 4 * (odd + 1) * a * a;
    Wide err = dx + dy + odd * a * a;
    const Wide stepY = 8 * a * a, stepX = 8 * b * b;
    int x = 0, y = int((b + 1) / 2 - odd);  // the upper middle row
    FArc.assign(std::size_t(y) + 1, TArcRow{});
    auto mark = [&](int px, int py) {
      TArcRow& r = FArc[std::size_t(py)];
      if (r.Outer < 0) {
        r.Outer = px;
        r.Inner = px + 1;
      } else {
        r.Outer = std::min(r.Outer, px);
        r.Inner = std::max(r.Inner, px + 1);
      }
    };
    while (x <= int(a) - x) {
      mark(x, y);
      const Wide e2 = 2 * err;
      if (e2 <= dy) {
        --y;
        dy += stepY;
        err += dy;
      }
      if (e2 >= dx) {
        ++x;
        dx += stepX;
        err += dx;
      }
      if (y < 0) break;
    }
    for (; y > 0; --y) mark(x - 1, y);  // a flat ellipse ends before its tip
    FFirstArcRow = 0;
    while (FFirstArcRow < int(FArc.size()) && FArc[std::size_t(FFirstArcRow)].Outer < 0) ++FFirstArcRow;
  }

  TRect FBox;
  bool FEmpty = false;
  std::vector<TArcRow> FArc;  // empty: square corners
  int FFirstArcRow = 0;
  int FAcrossRows = 0;  // the rows from each edge that are outline across
};

// The rows of `box` that lie inside the clip.
std::pair<int, int> ClippedRows(const TRect& box, const TRect& clip) {
  return {std::max(box.Top, clip.Top), std::min(box.Bottom, clip.Bottom)};
}

// Figures up to this size (width + height) draw their dash patterns around the outline;
// larger ones are outlined solid.
constexpr std::int64_t kLongestDashedOutline = 1 << 16;

// A stretch of a wide pen's path along a row: the points From, From + (Step, 0), ...
// (Count of them).
struct TPathRun {
  TPoint From;
  int Count = 1;
  int Step = 0;  // +1 rightwards, -1 leftwards
  TPoint Last() const { return {From.X + (Count - 1) * Step, From.Y}; }
};

// The walk round a figure's one-pixel outline, anticlockwise as the platform's dash
// patterns and wide pens follow it, in three parts of one run a row: up the right side
// from the first row of its top arc (a square box: from its top right corner) to the
// top row, which is outline across and walked leftwards; down the left side over the
// rows with a run at each side; then across the bottom and up the right side to where
// the walk began. Runs go leftwards above the middle row and rightwards below it, except
// the first part's, which all go leftwards, and the bottom's across runs, rightwards.
class TFigureWalk {
 public:
  enum class TSide { RightUp, LeftDown, BottomUp };
  struct TPart {
    TSide Side;
    int First, Last, Step;  // the rows First, First + Step, ... Last
    // Runs go rightwards from this row down, and on the rows across if AcrossRightwards.
    int RightwardsFrom;
    bool AcrossRightwards;
  };
  // The columns of a run's first and last pixel, in the order of the walk.
  struct TRun {
    int From, To;
  };

  // The runs of a row: [LeftFrom, LeftTo) at the left side and [RightFrom, RightTo) at
  // the right; a row that is outline across is both.
  struct TSides {
    int LeftFrom, LeftTo, RightFrom, RightTo;
  };
  static TSides Sides(const TRoundFigure::TRow& row) {
    return {row.Left, row.Across ? row.Right : row.InnerLeft, row.Across ? row.Left : row.InnerRight, row.Right};
  }

  explicit TFigureWalk(const TRoundFigure& figure)
      : FMiddle(figure.Box().Top + figure.Box().Height() / 2),
        FFirstSideRow(figure.FirstSideRow()),
        FLastSideRow(figure.LastSideRow()),
        // A walk of two pixels is the one step between them; longer ones close.
        FClosed(std::int64_t(figure.Box().Width()) * figure.Box().Height() > 2) {
    const int start = figure.StartRow();
    FParts[FCount++] = {TSide::RightUp, start, figure.FirstRow(), -1, INT32_MAX, false};
    if (FFirstSideRow <= FLastSideRow)
      FParts[FCount++] = {TSide::LeftDown, FFirstSideRow, FLastSideRow, 1, FMiddle, false};
    if (start < figure.LastRow()) FParts[FCount++] = {TSide::BottomUp, figure.LastRow(), start + 1, -1, FMiddle, true};
  }

  std::span<const TPart> Parts() const { return {FParts.data(), FCount}; }
  bool Closed() const { return FClosed; }

  // The run of `part` on row y, whose runs are `sides`: chosen without a branch, as
  // the wide pens ask for it on every row.
  TRun Run(const TPart& part, int y, const TSides& sides) const {
    const bool left = part.Side == TSide::LeftDown;
    const int from = left ? sides.LeftFrom : sides.RightFrom, to = (left ? sides.LeftTo : sides.RightTo) - 1;
    const bool rightwards = (y >= part.RightwardsFrom) | (part.AcrossRightwards & ((y < FFirstSideRow) | (y > FLastSideRow)));
    return {rightwards ? from : to, rightwards ? to : from};
  }

 private:

  int FMiddle;
  int FFirstSideRow, FLastSideRow;
  bool FClosed;
  std::array<TPart, 3> FParts{};
  std::size_t FCount = 0;
};

// Draws the outline of a figure with a dash pattern, in the order of the walk round it.
// Gaps take the background colour when the background is opaque. Out of line, so that
// the loop of solid figures in FillAndOutline stays small enough to be compiled whole.
[[gnu::noinline]] void DashOutline(TDrawScope& scope, const TRoundFigure& figure, std::span<const int> pattern) {
  TCanvas& canvas = scope.Canvas();
  const TPenMode mode = canvas.Pen()->Mode();
  const std::uint32_t penPixel = ColorToPixel(canvas.Pen()->Color());
  const bool opaqueGaps = canvas.BkMode() == OPAQUE;
  const std::uint32_t gapPixel = ColorToPixel(scope.State().BkColor);
  TSurface& s = scope.Surface();
  const TRect& clip = scope.Clip();
  const TFigureWalk walk(figure);
  int i = 0;  // the position in the walk, which the pattern follows
  TRoundFigure::TRow row;
  for (const TFigureWalk::TPart& part : walk.Parts())
    for (int y = part.First;; y += part.Step) {
      figure.Row(y, row);
      const auto [from, to] = walk.Run(part, y, TFigureWalk::Sides(row));
      const int step = from <= to ? 1 : -1;
      for (int x = from;; x += step) {
        if (DashOn(pattern, i++))
          PenPixel(s, clip, x, y, penPixel, mode);
        else if (opaqueGaps)
          PenPixel(s, clip, x, y, gapPixel, mode);
        if (x == to) break;
      }
      if (y == part.Last) break;
    }
}

// Fills and outlines a box of at least 3 x 3 pixels inside the clip with square corners
// and a solid one-pixel pen, as the row by row drawing of figures does: the brush first,
// then the frame, its sides as columns, so that a frame costs little more than its pixels.
void SquareFrame(TSurface& s, const TRect& box, std::optional<std::uint32_t> brushPixel,
                 TFigureFill fill, std::uint32_t penPixel, TPenMode mode) {
  if (brushPixel) {
    const TRect inside = fill == TFigureFill::UnderOutline
                             ? box
                             : TRect{box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1};
    PenBox(s, inside, inside, *brushPixel, mode);
  }
  PenSpan(s, box, box.Top, box.Left, box.Right, penPixel, mode);
  PenSpan(s, box, box.Bottom - 1, box.Left, box.Right, penPixel, mode);
  for (int y = box.Top + 1; y < box.Bottom - 1; ++y) {
    std::uint32_t* row = s.Row(y);
    row[box.Left] = CombinePen(mode, penPixel, row[box.Left]);
    row[box.Right - 1] = CombinePen(mode, penPixel, row[box.Right - 1]);
  }
}

// Outlines a figure with a wide pen and fills it with the brush. Defined below, with the
// wide pens, and out of line like DashOutline.
void WideFigure(TDrawScope& scope, const TRect& box, int ew, int eh);

}  // namespace

void FillAndOutline(TDrawScope& scope, const TRect& box, int ew, int eh, TFigureFill fill) {
  // ew x eh is the corner ellipse, clamped to the box.
  if (box.IsEmpty()) return;
  TCanvas& canvas = scope.Canvas();
  const TPen* pen = canvas.Pen();
  const TBrush* brush = canvas.Brush();
  TSurface& s = scope.Surface();
  const TRect& clip = scope.Clip();
  const bool filled = brush->Style() != bsClear;
  const std::uint32_t brushPixel = ColorToPixel(brush->Color());
  const TPenMode mode = pen->Mode();  // the brush goes through the pen mode too
  TRoundFigure::TRow row;

  if (pen->Style() == psClear) {
    // Without a pen the brush fills the whole figure.
    if (!filled) return;
    const TRoundFigure figure(box, ew, eh);
    const auto [top, bottom] = ClippedRows(box, clip);
    for (int y = top; y < bottom; ++y)
      if (figure.Row(y, row)) PenSpan(s, clip, y, row.Left, row.Right, brushPixel, mode);
    return;
  }

  const std::uint32_t penPixel = ColorToPixel(pen->Color());
  const int width = std::max(1, pen->Width());

  if (width == 1) {
    const TRoundFigure figure(box, ew, eh);
    const auto pattern = DashPattern(pen->Style());
    const bool dashed = !pattern.empty() &&
                        std::int64_t(box.Width()) + box.Height() <= kLongestDashedOutline;
    if (!dashed && figure.Square() && box.Width() >= 3 && box.Height() >= 3 &&
        box.Left >= clip.Left && box.Top >= clip.Top && box.Right <= clip.Right && box.Bottom <= clip.Bottom) {
      return SquareFrame(s, box, filled ? std::optional(brushPixel) : std::nullopt, fill, penPixel, mode);
    }
    const auto [top, bottom] = ClippedRows(box, clip);
    // The sides are mostly one pixel a row: those are combined here, not by a call.
    auto run = [&](int y, int l, int r, std::uint32_t pixel) {
      if (r - l == 1)
        PenPixel(s, clip, l, y, pixel, mode);
      else
        PenSpan(s, clip, y, l, r, pixel, mode);
    };
    for (int y = top; y < bottom; ++y) {
      if (!figure.Row(y, row)) continue;
      if (filled && fill == TFigureFill::UnderOutline)
        run(y, row.Left, row.Right, brushPixel);
      else if (filled && !row.Across)
        run(y, row.InnerLeft, row.InnerRight, brushPixel);
      if (dashed) continue;
      if (row.Across) {
        run(y, row.Left, row.Right, penPixel);
      } else {
        run(y, row.Left, row.InnerLeft, penPixel);
        run(y, row.InnerRight, row.Right, penPixel);
      }
    }
    if (dashed) DashOutline(scope, figure, pattern);
    return;
  }

  WideFigure(scope, box, ew, eh);
}

namespace {

// The spans of a polygon by a fill rule, row by row from `top` to `bottom`: alternate
// (inside an odd number of times) or winding (edges winding round a non-zero number of
// times). A pixel is inside when its point is; points on a left or top edge are inside,
// on a right or bottom edge outside. `span(y, left, right)` receives each span.
// `crossings` is working space, kept by callers that fill many small polygons.
struct TCrossing {
  long long X;
  int Direction;  // +1 for an edge going down, -1 going up
};

template <class Span>
void PolygonSpans(std::span<const TPoint> points, bool winding, int top, int bottom,
                  std::vector<TCrossing>& crossings, Span span) {
  const std::size_t n = points.size();
  int minY = points[0].Y, maxY = points[0].Y;
  for (const TPoint& p : points) {
    minY = std::min(minY, p.Y);
    maxY = std::max(maxY, p.Y);
  }
  top = std::max(top, minY);
  bottom = std::min(bottom, maxY);
  for (int y = top; y < bottom; ++y) {
    crossings.clear();
    for (std::size_t i = 0; i < n; ++i) {
      TPoint a = points[i], b = points[(i + 1) % n];
      if (a.Y == b.Y) continue;
      const int direction = a.Y < b.Y ? 1 : -1;
      if (a.Y > b.Y) std::swap(a, b);
      if (y < a.Y || y >= b.Y) continue;
      // The first pixel at or right of the crossing: a.X + ceil((y - a.Y) dx / dy).
      const long long num = (long long)(y - a.Y) * (b.X - a.X), den = b.Y - a.Y;
      long long q = num / den;
      if (num % den != 0 && num > 0) ++q;
      crossings.push_back({a.X + q, direction});
    }
    std::sort(crossings.begin(), crossings.end(),
              [](const TCrossing& a, const TCrossing& b) { return a.X < b.X; });
    if (!winding) {
      for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
        span(y, crossings[i].X, crossings[i + 1].X);
      continue;
    }
    int count = 0;
    for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
      count += crossings[i].Direction;
      if (count != 0) span(y, crossings[i].X, crossings[i + 1].X);
    }
  }
}

// Fills a polygon with the brush by the canvas's fill mode.
void FillPolygon(TDrawScope& scope, std::span<const TPoint> points) {
  const TBrush* brush = scope.Canvas().Brush();
  if (brush->Style() == bsClear || points.size() < 3) return;
  const TRect& clip = scope.Clip();
  const std::uint32_t brushPixel = ColorToPixel(brush->Color());
  const TPenMode mode = scope.Canvas().Pen()->Mode();  // the brush goes through it too
  std::vector<TCrossing> crossings;
  PolygonSpans(points, scope.State().PolyFillMode == WINDING, clip.Top, clip.Bottom, crossings,
               [&](int y, long long l, long long r) {
                 l = std::max<long long>(l, clip.Left);
                 r = std::min<long long>(r, clip.Right);
                 if (l < r) PenSpan(scope.Surface(), clip, y, int(l), int(r), brushPixel, mode);
               });
}

TPoint ToSurface(const TCanvas& c, int x, int y) { return {x + c.Origin().X, y + c.Origin().Y}; }

// What a wide pen covers: per row of the part of the clip that it can reach, the runs of
// covered pixels, so that every covered pixel is combined with the surface once. A pen
// along a path adds touching spans to a row one after another, so a span that touches
// the row's open run joins it; one that does not closes the open run and opens its own.
// Finish then sorts and joins each row's runs.
class TPenCoverage {
 public:
  explicit TPenCoverage(const TRect& area) : FArea(area) {
    if (area.IsEmpty()) return;
    FOpen.assign(std::size_t(area.Height()), TOpenRun{});
    FClosed.reserve(FOpen.size());  // a figure's rows mostly hold a run at each side
  }
  bool Empty() const { return FOpen.empty(); }

  // Inline in the segments' and stamps' loops, which add a span or two a row.
  [[gnu::always_inline]] void Span(int y, long long l, long long r) {
    if (y < FArea.Top || y >= FArea.Bottom) return;
    l = std::max<long long>(l, FArea.Left);
    r = std::min<long long>(r, FArea.Right);
    if (l >= r) return;
    TOpenRun& open = FOpen[std::size_t(y - FArea.Top)];
    if (l <= open.Right && r >= open.Left) {
      open.Left = std::min(open.Left, int(l));
      open.Right = std::max(open.Right, int(r));
      return;
    }
    if (open.Left < open.Right) {
      FClosed.push_back({open.Left, open.Right, open.Closed});
      open.Closed = int(FClosed.size()) - 1;
    }
    open.Left = int(l);
    open.Right = int(r);
  }
  void Box(const TRect& box) {
    for (int y = std::max(box.Top, FArea.Top); y < std::min(box.Bottom, FArea.Bottom); ++y)
      Span(y, box.Left, box.Right);
  }
  // Whether [left, right) x [top, bottom) lies inside the area.
  bool Holds(long long left, long long top, long long right, long long bottom) const {
    return left >= FArea.Left && top >= FArea.Top && right <= FArea.Right && bottom <= FArea.Bottom;
  }
  // Adds the spans [dl + lefts[i], dr + rights[i]) on the rows from `top` on, all inside
  // the area and none empty: what Span does, decided once for all rows when every span
  // joins its row's open run or opens the row's first, as the spans of a pen stamped
  // along a path mostly do.
  void Rows(int top, std::span<const int> lefts, std::span<const int> rights, int dl, int dr) {
    TOpenRun* open = FOpen.data() + (top - FArea.Top);
    const std::size_t n = lefts.size();
    bool joins = true;
    for (std::size_t i = 0; i < n; ++i) {
      const int l = dl + lefts[i], r = dr + rights[i];
      joins &= (l <= open[i].Right && r >= open[i].Left) || open[i].Left > open[i].Right;
    }
    if (joins) {
      for (std::size_t i = 0; i < n; ++i) {
        open[i].Left = std::min(open[i].Left, dl + lefts[i]);
        open[i].Right = std::max(open[i].Right, dr + rights[i]);
      }
      return;
    }
    for (std::size_t i = 0; i < n; ++i) Span(top + int(i), dl + lefts[i], dr + rights[i]);
  }

  // Sorts each row's runs and joins those that touch; called once, after the last span.
  void Finish() {
    FRowStart.assign(FOpen.size() + 1, 0);
    FRuns.clear();
    FRuns.reserve(FOpen.size() + FClosed.size());
    for (std::size_t i = 0; i < FOpen.size(); ++i) {
      const TOpenRun& open = FOpen[i];
      const std::size_t first = FRuns.size();
      if (open.Left < open.Right) FRuns.push_back({open.Left, open.Right});
      for (int c = open.Closed; c >= 0; c = FClosed[std::size_t(c)].Closed)
        FRuns.push_back({FClosed[std::size_t(c)].Left, FClosed[std::size_t(c)].Right});
      if (FRuns.size() - first > 1) JoinRuns(first);
      FRowStart[i + 1] = FRuns.size();
    }
  }

  // Calls `span(y, l, r)` for the runs of [l, r) on row y that the pen leaves uncovered.
  template <class Span>
  void Uncovered(int y, int l, int r, Span span) const {
    if (FOpen.empty() || y < FArea.Top || y >= FArea.Bottom) return span(y, l, r);
    int x = l;
    for (const TRun& run : Runs(y)) {
      if (run.Right <= x) continue;
      if (run.Left >= r) break;
      if (x < run.Left) span(y, x, run.Left);
      x = run.Right;
    }
    if (x < r) span(y, x, r);
  }

  // Combines every covered pixel with the surface through the pen mode.
  void Paint(TSurface& s, std::uint32_t penPixel, TPenMode mode) const {
    for (int y = FArea.Top; y < FArea.Bottom; ++y)
      for (const TRun& run : Runs(y)) PenSpan(s, FArea, y, run.Left, run.Right, penPixel, mode);
  }

 private:
  struct TOpenRun {
    int Left = INT32_MAX, Right = INT32_MIN;  // empty
    int Closed = -1;  // the row's last closed run in FClosed, which links to the one before
  };
  struct TRun {
    int Left, Right;
  };

  std::span<const TRun> Runs(int y) const {
    const std::size_t i = std::size_t(y - FArea.Top);
    return {FRuns.data() + FRowStart[i], FRuns.data() + FRowStart[i + 1]};
  }
  // Sorts the runs from `first` on and joins those that touch or overlap.
  void JoinRuns(std::size_t first) {
    // Rows hold a few runs, mostly one at each side of a figure: an insertion sort.
    for (std::size_t i = first + 1; i < FRuns.size(); ++i)
      for (std::size_t j = i; j > first && FRuns[j].Left < FRuns[j - 1].Left; --j) std::swap(FRuns[j], FRuns[j - 1]);
    std::size_t last = first;
    for (std::size_t i = first + 1; i < FRuns.size(); ++i) {
      if (FRuns[i].Left <= FRuns[last].Right)
        FRuns[last].Right = std::max(FRuns[last].Right, FRuns[i].Right);
      else
        FRuns[++last] = FRuns[i];
    }
    FRuns.resize(last + 1);
  }

  TRect FArea;
  std::vector<TOpenRun> FOpen;   // per row of the area
  std::vector<TOpenRun> FClosed;  // runs closed by a span that did not touch them
  std::vector<TRun> FRuns;        // after Finish: each row's sorted runs ...
  std::vector<std::size_t> FRowStart;  // ... from FRuns[FRowStart[row]]
};

long long RoundHalfUp(double v) { return (long long)std::floor(v + 0.5); }

// The body of one segment of a wide pen. Lines along an axis cover a box as wide as the
// pen; slanted ones the quadrilateral whose corners are the end points moved across the
// line by half the pen's width, each half rounded to whole pixels (the half on the
// left of the direction of travel takes the larger share), filled by the polygon rule.
template <class Sink>
void WideSegment(Sink& coverage, TPoint a, TPoint b, int width, std::vector<TCrossing>& crossings,
                 int top = INT32_MIN, int bottom = INT32_MAX) {
  const long long dx = (long long)b.X - a.X, dy = (long long)b.Y - a.Y;
  if (dx == 0 && dy == 0) return;
  const int half = width / 2;
  if (dy == 0) return coverage.Box({std::min(a.X, b.X), a.Y - half, std::max(a.X, b.X), a.Y - half + width});
  if (dx == 0) return coverage.Box({a.X - half, std::min(a.Y, b.Y), a.X - half + width, std::max(a.Y, b.Y)});
  const double length = std::hypot(double(dx), double(dy));
  const double wx = width * double(std::llabs(dy)) / length, wy = width * double(std::llabs(dx)) / length;
  long long narrowX = RoundHalfUp(wx / 2), narrowY = RoundHalfUp(wy / 2);
  long long wideX = RoundHalfUp((wx + 1) / 2), wideY = RoundHalfUp((wy + 1) / 2);
  if (dx < 0) {
    wideY = -wideY;
    narrowY = -narrowY;
  }
  if (dy < 0) {
    std::swap(narrowX, wideX);
    std::swap(narrowY, wideY);
    wideX = -wideX;
    narrowX = -narrowX;
  }
  const TPoint corners[4] = {{int(a.X - narrowX), int(a.Y + narrowY)},
                             {int(a.X + wideX), int(a.Y - wideY)},
                             {int(b.X + wideX), int(b.Y - wideY)},
                             {int(b.X - narrowX), int(b.Y + narrowY)}};
  PolygonSpans(corners, false, top, bottom, crossings,
               [&](int y, long long l, long long r) { coverage.Span(y, l, r); });
}

// Spans relative to a point, recorded once and stamped wherever a path needs them: the
// pen-wide dot of the round ends and joins, and the bodies of one-pixel steps, which a
// wide outline takes at every pixel.
class TSpanShape {
 public:
  struct TRowSpan {
    int Dy, Left, Right;
  };
  const std::vector<TRowSpan>& Rows() const { return FRows; }
  bool Empty() const { return FRows.empty(); }
  // The span of row dy of a shape with one span a row (a dot); none if it has no pixel there.
  std::optional<std::pair<int, int>> Span(int dy) const {
    for (const TRowSpan& r : FRows)
      if (r.Dy == dy) return std::pair{r.Left, r.Right};
    return std::nullopt;
  }
  void Span(int y, long long l, long long r) { FRows.push_back({y, int(l), int(r)}); }
  void Box(const TRect& box) {
    for (int y = box.Top; y < box.Bottom; ++y) Span(y, box.Left, box.Right);
  }
  // Joins the spans of each row that touch or overlap and drops the empty ones, so that
  // a stamp writes each row once or twice.
  void Merge() {
    std::erase_if(FRows, [](const TRowSpan& r) { return r.Left >= r.Right; });
    std::sort(FRows.begin(), FRows.end(), [](const TRowSpan& a, const TRowSpan& b) {
      return a.Dy != b.Dy ? a.Dy < b.Dy : a.Left < b.Left;
    });
    std::vector<TRowSpan> merged;
    for (const TRowSpan& r : FRows) {
      if (!merged.empty() && merged.back().Dy == r.Dy && r.Left <= merged.back().Right)
        merged.back().Right = std::max(merged.back().Right, r.Right);
      else
        merged.push_back(r);
    }
    FRows = std::move(merged);
  }
  // Stamps the shape at p, its spans `grow` pixels longer on the left (grow < 0) or the
  // right (grow > 0).
  void Stamp(TPenCoverage& coverage, TPoint p, int grow = 0) const {
    const long long left = (long long)p.X + std::min(grow, 0), right = (long long)p.X + std::max(grow, 0);
    if (!FLefts.empty() && coverage.Holds(left + FMinLeft, (long long)p.Y + FTop, right + FMaxRight,
                                          (long long)p.Y + FTop + (long long)FLefts.size()))
      return coverage.Rows(p.Y + FTop, FLefts, FRights, int(left), int(right));
    for (const TRowSpan& r : FRows) coverage.Span(p.Y + r.Dy, left + r.Left, right + r.Right);
  }
  // Prepares the quick stamp of a shape that has one span on each of consecutive rows.
  void Seal() {
    FLefts.clear();
    FRights.clear();
    for (std::size_t i = 0; i < FRows.size(); ++i)
      if (FRows[i].Left >= FRows[i].Right || (i > 0 && FRows[i].Dy != FRows[i - 1].Dy + 1)) return;
    if (FRows.empty()) return;
    FTop = FRows.front().Dy;
    FMinLeft = FRows.front().Left;
    FMaxRight = FRows.front().Right;
    for (const TRowSpan& r : FRows) {
      FLefts.push_back(r.Left);
      FRights.push_back(r.Right);
      FMinLeft = std::min(FMinLeft, r.Left);
      FMaxRight = std::max(FMaxRight, r.Right);
    }
    // Nested: each row holds the one above it down to the widest row, and the one below
    // it from there.
    auto holds = [&](std::size_t outer, std::size_t inner) {
      return FLefts[outer] <= FLefts[inner] && FRights[inner] <= FRights[outer];
    };
    std::size_t widest = 0;
    while (widest + 1 < FLefts.size() && holds(widest + 1, widest)) ++widest;
    FWidest = int(widest);
    for (std::size_t i = widest; i + 1 < FLefts.size(); ++i)
      if (!holds(i, i + 1)) FWidest = -1;
  }

  // Stamps the shape at `count` points straight down from p: the same pixels as a stamp
  // at each. A nested shape stamped down a column widens row by row to its widest row,
  // keeps that as long as the column goes on and narrows again: each row of the union is
  // the shape's row nearest the widest among those that reach it.
  void StampColumn(TPenCoverage& coverage, TPoint p, int count) const {
    if (FWidest < 0) {
      for (int t = 0; t < count; ++t) Stamp(coverage, {p.X, p.Y + t});
      return;
    }
    const int h = int(FLefts.size());
    for (int j = 0; j < h + count - 1; ++j) {
      const int d = std::clamp(FWidest, std::max(0, j - (count - 1)), std::min(h - 1, j));
      coverage.Span(p.Y + FTop + j, (long long)p.X + FLefts[std::size_t(d)],
                    (long long)p.X + FRights[std::size_t(d)]);
    }
  }

 private:
  std::vector<TRowSpan> FRows;
  // The quick stamp's rows from FTop on, and their extent; empty if it has none.
  int FTop = 0, FMinLeft = 0, FMaxRight = 0;
  std::vector<int> FLefts, FRights;
  int FWidest = -1;  // the widest of nested rows; -1: not nested (or no quick stamp)
};

// A round end or join: the pen-wide ellipse centred on the point.
TSpanShape PenDot(int width) {
  TSpanShape shape;
  const int half = width / 2;
  const TRoundFigure dot({-half, -half, width - half, width - half}, width, width);
  TRoundFigure::TRow row;
  for (int y = -half; y < width - half; ++y)
    if (dot.Row(y, row)) shape.Span(y, row.Left, row.Right);
  return shape;
}

// The shapes that a pen of one width stamps: its dot, and per direction what the body
// of a one-pixel step adds to the dots at its two ends, recorded when first needed.
// A path stamps the dot at every point, so a step needs only that remainder: nothing
// for steps along an axis, a pixel or two beside a slanted step.
class TPenShapes {
 public:
  explicit TPenShapes(int width) : FWidth(width), FDot(PenDot(width)) { FDot.Seal(); }
  int Width() const { return FWidth; }
  const TSpanShape& Dot() const { return FDot; }
  const TSpanShape& StepBeyondDots(int dx, int dy) {
    auto& shape = FSteps[std::size_t((dy + 1) * 3 + dx + 1)];
    if (!shape) Record(shape, dx, dy);
    return *shape;
  }
  std::vector<TCrossing>& Crossings() { return FCrossings; }  // working space of segments

  // The one-pixel steps' remainders as a table for drawing without a branch per step:
  // per direction Count spans, the unused ones empty (kNoRun). Only where every
  // span touches a dot at its step's ends, so that it widens the span of the side that
  // the step walks along rather than opening a gap, and reaches at most StepReach()
  // rows and columns from the step's start; none otherwise.
  static constexpr std::size_t kStepSpans = 4;
  struct TStepSpan {
    int Dy = 0, Left = kNoRun, Right = -kNoRun;
  };
  struct TStepTable {
    std::array<std::array<TStepSpan, kStepSpans>, 9> Spans;
    std::size_t Count = 0;  // the most spans of a direction
  };
  int StepReach() const { return FWidth / 2 + 2; }
  const TStepTable* StepTable() {
    if (!FStepTableMade) MakeStepTable();
    return FStepTable ? &*FStepTable : nullptr;
  }

 private:
  void MakeStepTable() {
    FStepTableMade = true;
    TStepTable table{};
    auto touches = [](int l, int r, std::optional<std::pair<int, int>> dot, int shift) {
      return dot && l <= dot->second + shift && r >= dot->first + shift;
    };
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const auto& rows = StepBeyondDots(dx, dy).Rows();
        auto& spans = table.Spans[std::size_t((dy + 1) * 3 + dx + 1)];
        if (rows.size() > spans.size()) return;
        table.Count = std::max(table.Count, rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
          const TSpanShape::TRowSpan& r = rows[i];
          const bool near = std::abs(r.Dy) <= StepReach() && r.Left >= -StepReach() && r.Right <= StepReach() + 1;
          if (!near || !(touches(r.Left, r.Right, FDot.Span(r.Dy), 0) || touches(r.Left, r.Right, FDot.Span(r.Dy - dy), dx)))
            return;
          spans[i] = {r.Dy, r.Left, r.Right};
        }
      }
    FStepTable = table;
  }

  void Record(std::optional<TSpanShape>& shape, int dx, int dy) {
    TSpanShape step = FDot;
    WideSegment(step, TPoint{0, 0}, TPoint{dx, dy}, FWidth, FCrossings);
    step.Merge();
    shape.emplace();
    for (const TSpanShape::TRowSpan& r : step.Rows()) {
      // The step's span less the dot's span on its row here and at the step's end.
      std::array<std::pair<int, int>, 3> left{};
      std::size_t count = 0;
      left[count++] = {r.Left, r.Right};
      for (const auto& [cut, shift] : {std::pair{FDot.Span(r.Dy), 0}, std::pair{FDot.Span(r.Dy - dy), dx}}) {
        if (!cut) continue;
        const int cl = cut->first + shift, cr = cut->second + shift;
        std::size_t kept = 0;
        std::array<std::pair<int, int>, 3> next{};
        for (std::size_t i = 0; i < count; ++i) {
          const auto [l, rr] = left[i];
          if (cr <= l || cl >= rr) {
            next[kept++] = {l, rr};
            continue;
          }
          if (l < cl) next[kept++] = {l, cl};
          if (cr < rr) next[kept++] = {cr, rr};
        }
        left = next;
        count = kept;
      }
      for (std::size_t i = 0; i < count; ++i) shape->Span(r.Dy, left[i].first, left[i].second);
    }
    shape->Seal();
  }

  int FWidth;
  TSpanShape FDot;
  std::array<std::optional<TSpanShape>, 9> FSteps;
  std::vector<TCrossing> FCrossings;
  bool FStepTableMade = false;
  std::optional<TStepTable> FStepTable;
};

// Pens up to this width keep their shapes between drawings (per thread, the last width
// drawn), as a canvas mostly draws many figures with one pen; wider ones record them
// each time, so that a hostile width holds no memory.
constexpr int kWidestKeptPen = 64;

TPenShapes& PenShapes(int width, std::optional<TPenShapes>& own) {
  if (width > kWidestKeptPen) return own.emplace(width);
  thread_local std::optional<TPenShapes> kept;
  if (!kept || kept->Width() != width) kept.emplace(width);
  return *kept;
}

// The part of the clip that a wide pen along points within [minX, maxX] x [minY, maxY]
// can reach.
TRect PenArea(const TRect& clip, long long minX, long long minY, long long maxX, long long maxY,
              int width) {
  const long long reach = width / 2 + 2;
  const TRect area{int(std::max<long long>(minX - reach, clip.Left)),
                   int(std::max<long long>(minY - reach, clip.Top)),
                   int(std::min<long long>(maxX + reach + 1, clip.Right)),
                   int(std::min<long long>(maxY + reach + 1, clip.Bottom))};
  return area.Left < area.Right && area.Top < area.Bottom ? area : TRect{};
}

// Adds what a wide pen along a path covers: a dot on every point (the ends and the
// joins are round) and the segments' bodies, of which a one-pixel step adds only what
// its two dots leave. A run of k points along a row is one stamp of the dot whose spans
// are k - 1 pixels longer, and single points straight up or down a column are one stamp
// of the column's union: the same pixels as a stamp at each point.
void AddWidePath(TPenCoverage& coverage, std::span<const TPathRun> path, bool closed, TPenShapes& pen) {
  if (coverage.Empty() || path.empty()) return;
  std::size_t points = 0;
  for (const TPathRun& run : path) points += std::size_t(run.Count);
  // A closed path of two points is the segment between them.
  const bool wraps = closed && points > 2;
  const std::size_t n = path.size();
  // What the step from a to b adds to the dots at its ends.
  auto step = [&](TPoint a, TPoint b, int repeat) {
    const int dx = b.X - a.X, dy = b.Y - a.Y;
    if (dx < -1 || dx > 1 || dy < -1 || dy > 1) return WideSegment(coverage, a, b, pen.Width(), pen.Crossings());
    const TSpanShape& beyond = pen.StepBeyondDots(dx, dy);
    if (beyond.Empty()) return;
    if (dy == 0) return beyond.Stamp(coverage, a, (repeat - 1) * dx);
    for (int t = 0; t < repeat; ++t) beyond.Stamp(coverage, {a.X + t * dx, a.Y + t * dy});
  };
  for (std::size_t i = 0; i < n;) {
    const TPathRun& run = path[i];
    std::size_t m = 1;  // the runs stamped at once
    if (run.Count == 1 && i + 1 < n && path[i + 1].Count == 1 && path[i + 1].From.X == run.From.X) {
      const int dy = path[i + 1].From.Y - run.From.Y;
      if (dy == 1 || dy == -1)
        while (i + m < n && path[i + m].Count == 1 && path[i + m].From.X == run.From.X &&
               path[i + m].From.Y - path[i + m - 1].From.Y == dy)
          ++m;
    }
    if (m > 1) {
      const TPoint top = path[path[i + 1].From.Y > run.From.Y ? i : i + m - 1].From;
      pen.Dot().StampColumn(coverage, top, int(m));
      step(run.From, path[i + 1].From, int(m - 1));
    } else {
      pen.Dot().Stamp(coverage, run.From, (run.Count - 1) * run.Step);
      if (run.Count > 1) step(run.From, {run.From.X + run.Step, run.From.Y}, run.Count - 1);
    }
    // The step out of the last run stamped, to the next run (round to the first).
    const std::size_t last = i + m - 1;
    if (last + 1 < n || wraps) step(path[last].Last(), path[last + 1 < n ? last + 1 : 0].From, 1);
    i += m;
  }
}

}  // namespace

void WidePolyline(TDrawScope& scope, std::span<const TPoint> surfacePoints, bool closed) {
  const TPen* pen = scope.Canvas().Pen();
  if (!scope.Ok() || surfacePoints.empty() || pen->Style() == psClear || pen->Mode() == pmNop)
    return;
  // A geometric pen: solid whatever its dash style.
  const int width = std::max(1, pen->Width());
  long long minX = surfacePoints[0].X, maxX = minX, minY = surfacePoints[0].Y, maxY = minY;
  for (const TPoint& p : surfacePoints) {
    minX = std::min<long long>(minX, p.X);
    maxX = std::max<long long>(maxX, p.X);
    minY = std::min<long long>(minY, p.Y);
    maxY = std::max<long long>(maxY, p.Y);
  }
  TPenCoverage coverage(PenArea(scope.Clip(), minX, minY, maxX, maxY, width));
  std::vector<TPathRun> path;
  path.reserve(surfacePoints.size());
  for (const TPoint& p : surfacePoints) path.push_back({p});
  std::optional<TPenShapes> own;
  AddWidePath(coverage, path, closed, PenShapes(width, own));
  coverage.Finish();
  coverage.Paint(scope.Surface(), ColorToPixel(pen->Color()), pen->Mode());
}

namespace {

// The dots along the sides of a figure widen each side's run of a row by the dot's span
// on the row between: per row, the leftmost left end and the rightmost right end over
// the dot's rows. One pass per row of the dot over all rows, with the arrays apart so
// that the loop runs on the vector units.
struct TDotPass {
  const int* LeftFrom;  // the side runs from the row `dy` rows above the first
  const int* LeftTo;
  const int* RightFrom;
  const int* RightTo;
  int* LeftLo;  // each side's span per row
  int* LeftHi;
  int* RightLo;
  int* RightHi;
  std::size_t Rows;
  int DotLeft, DotRight;  // the dot's row: [DotLeft, DotRight] from its centre
  bool First;             // the dot's first row: sets the spans
};

// Restrict parameters, which the compiler keeps when it inlines them (unlike restrict
// locals), let the loop run without checks for overlapping arrays.
[[gnu::always_inline]] inline void WidenByDotRow(const int* __restrict lf, const int* __restrict lt,
                                                 const int* __restrict rf, const int* __restrict rt,
                                                 int* __restrict leftLo, int* __restrict leftHi,
                                                 int* __restrict rightLo, int* __restrict rightHi, std::size_t n,
                                                 int dl, int dr, bool first) {
  if (first) {  // the spans are the first row's
    for (std::size_t i = 0; i < n; ++i) {
      leftLo[i] = lf[i] + dl;
      leftHi[i] = lt[i] + dr;
      rightLo[i] = rf[i] + dl;
      rightHi[i] = rt[i] + dr;
    }
    return;
  }
  // Minima and maxima of values: std::min's references keep the loop off the vector units.
  auto lower = [](int a, int b) { return a < b ? a : b; };
  auto higher = [](int a, int b) { return a > b ? a : b; };
  for (std::size_t i = 0; i < n; ++i) {
    leftLo[i] = lower(leftLo[i], lf[i] + dl);
    leftHi[i] = higher(leftHi[i], lt[i] + dr);
    rightLo[i] = lower(rightLo[i], rf[i] + dl);
    rightHi[i] = higher(rightHi[i], rt[i] + dr);
  }
}
[[gnu::always_inline]] inline void WidenByDotRow(const TDotPass& p) {
  WidenByDotRow(p.LeftFrom, p.LeftTo, p.RightFrom, p.RightTo, p.LeftLo, p.LeftHi, p.RightLo, p.RightHi, p.Rows,
                p.DotLeft, p.DotRight, p.First);
}

void WidenByDotRowPlain(const TDotPass& p) { WidenByDotRow(p); }
#if defined(__x86_64__)
__attribute__((target("avx2"))) void WidenByDotRowAvx2(const TDotPass& p) { WidenByDotRow(p); }
#endif

using TWidenByDotRow = void (*)(const TDotPass&);
TWidenByDotRow WidenByDotRowHere() {
#if defined(__x86_64__)
  static const TWidenByDotRow chosen = __builtin_cpu_supports("avx2") ? WidenByDotRowAvx2 : WidenByDotRowPlain;
  return chosen;
#else
  return WidenByDotRowPlain;
#endif
}

// What a wide pen covers along the walk round a figure, row by row over the rows of an
// area: a dot on every pixel of the outline and what each step's body adds to the dots
// at its ends. Each side of the outline is one run a row, and neighbouring rows' runs
// touch, so the dots along a side cover one span a row (TDotPass): a few minima and
// maxima a row instead of a stamp at every pixel. The steps' bodies beyond the dots (a
// pixel beside a slanted step at width 5) touch the dots, so they widen the span of
// the side they walk along; a long step's body (between parts of the walk, or where a
// narrow figure's side skips the rows across) joins the span it touches or is kept on
// its own.
class TWideOutline {
 public:
  TWideOutline(const TRoundFigure& figure, TPenShapes& pen, const TRect& area)
      : FFigure(figure), FWalk(figure), FPen(pen), FArea(area), FReach(pen.StepReach() + 1),
        FRowsTop(area.Top - FReach), FSidesTop(area.Top - 2 * FReach), FScratch(Scratch()) {
    // Runs are cut at columns this far beyond the area: what a dot or a step at the
    // cut end covers stays outside the area, and the union inside it is unchanged.
    FColumnFrom = int(std::max<long long>((long long)area.Left - FReach - 2, -kNoRun / 2));
    FColumnTo = int(std::min<long long>((long long)area.Right + FReach + 2, kNoRun / 2));
    FScratch.Extra.clear();
    ReadRows();
    AddDots();
    AddSteps();
    std::sort(FScratch.Extra.begin(), FScratch.Extra.end(),
              [](const TExtra& a, const TExtra& b) { return a.Y < b.Y; });
  }

  // The figure's run [left, right) on row y of the area, cut to columns near the area;
  // false where the figure has no pixel.
  bool FigureRow(int y, int& left, int& right) const {
    const std::size_t k = std::size_t(y - FRowsTop);
    left = FScratch.LeftFrom[k];
    right = FScratch.RightTo[k];
    return left != kNoRun;
  }

  // The covered runs of row y of the area, sorted, neither touching nor overlapping,
  // inside the area's columns.
  std::span<const std::pair<int, int>> Covered(int y) {
    const std::size_t i = std::size_t(y - FSidesTop);
    std::size_t count = 0;
    auto add = [&](int l, int r) {
      l = std::max(l, FArea.Left);
      r = std::min(r, FArea.Right);
      if (l < r) FRow[count++] = {l, r};
    };
    const TScratch& t = FScratch;
    const int ll = t.LeftLo[i], lr = t.LeftHi[i], rl = t.RightLo[i], rr = t.RightHi[i];
    if (ll < lr && rl < rr && rl <= lr && ll <= rr) {
      add(std::min(ll, rl), std::max(lr, rr));
    } else if (rl < ll) {
      add(rl, rr);
      add(ll, lr);
    } else {
      add(ll, lr);
      add(rl, rr);
    }
    const auto& extra = t.Extra;
    while (FNextExtra < extra.size() && extra[FNextExtra].Y < y) ++FNextExtra;
    if (FNextExtra == extra.size() || extra[FNextExtra].Y != y) return {FRow.data(), count};
    // Spans of their own: all the row's runs, sorted and joined.
    auto& runs = FScratch.Runs;
    runs.assign(FRow.begin(), FRow.begin() + std::ptrdiff_t(count));
    for (std::size_t e = FNextExtra; e < extra.size() && extra[e].Y == y; ++e) {
      const int l = std::max(extra[e].Left, FArea.Left), r = std::min(extra[e].Right, FArea.Right);
      if (l < r) runs.emplace_back(l, r);
    }
    std::sort(runs.begin(), runs.end());
    std::size_t last = 0;
    for (std::size_t k = 1; k < runs.size(); ++k) {
      if (runs[k].first <= runs[last].second)
        runs[last].second = std::max(runs[last].second, runs[k].second);
      else
        runs[++last] = runs[k];
    }
    runs.resize(std::min(runs.size(), last + 1));
    return runs;
  }

  // WideSegment's sink: the spans of a long step's body.
  void Span(int y, long long l, long long r) { Add(y, l, r); }
  void Box(const TRect& box) {
    for (int y = std::max(box.Top, FArea.Top); y < std::min(box.Bottom, FArea.Bottom); ++y)
      Add(y, box.Left, box.Right);
  }

 private:
  struct TExtra {
    int Y, Left, Right;
  };
  // Working space kept between figures (per thread), as a canvas draws many.
  struct TScratch {
    // The figure's side runs on the rows from FRowsTop, FReach rows around the area.
    std::vector<int> LeftFrom, LeftTo, RightFrom, RightTo;
    // Each side's span on the rows from FSidesTop, 2 FReach rows around the area, so
    // that the steps near the area write without a check.
    std::vector<int> LeftLo, LeftHi, RightLo, RightHi;
    std::vector<TExtra> Extra;              // spans that touch neither side's
    std::vector<std::pair<int, int>> Runs;  // a row's covered runs with such spans
  };
  static TScratch& Scratch() {
    thread_local TScratch scratch;
    return scratch;
  }

  // The figure's side runs, cut to the columns near the area.
  void ReadRows() {
    const std::size_t n = std::size_t(FArea.Height() + 2 * FReach);
    TScratch& t = FScratch;
    for (auto* side : {&t.LeftFrom, &t.LeftTo, &t.RightFrom, &t.RightTo}) side->resize(n);
    auto cut = [&](int x) { return std::clamp(x, FColumnFrom, FColumnTo); };
    TRoundFigure::TRow row;
    for (std::size_t k = 0; k < n; ++k) {
      if (!FFigure.Row(FRowsTop + int(k), row)) {
        t.LeftFrom[k] = t.RightFrom[k] = kNoRun;
        t.LeftTo[k] = t.RightTo[k] = -kNoRun;
        continue;
      }
      const TFigureWalk::TSides sides = TFigureWalk::Sides(row);
      t.LeftFrom[k] = cut(sides.LeftFrom);
      t.LeftTo[k] = cut(sides.LeftTo);
      t.RightFrom[k] = cut(sides.RightFrom);
      t.RightTo[k] = cut(sides.RightTo);
    }
  }

  // Each side's span on the rows of the area. The dot's every row holds its centre
  // column, so each widened run holds its run and touches its neighbours' widened runs.
  void AddDots() {
    const std::size_t n = std::size_t(FArea.Height()), inArea = std::size_t(FArea.Top - FSidesTop);
    TScratch& t = FScratch;
    // The rows around the area only take the steps near it and are never read.
    for (auto* side : {&t.LeftLo, &t.RightLo, &t.LeftHi, &t.RightHi}) side->resize(n + 4 * std::size_t(FReach));
    const TWidenByDotRow widen = WidenByDotRowHere();
    bool first = true;
    for (const TSpanShape::TRowSpan& d : FPen.Dot().Rows()) {
      const std::size_t from = std::size_t(FArea.Top - d.Dy - FRowsTop);
      widen({t.LeftFrom.data() + from, t.LeftTo.data() + from, t.RightFrom.data() + from, t.RightTo.data() + from,
             t.LeftLo.data() + inArea, t.LeftHi.data() + inArea, t.RightLo.data() + inArea,
             t.RightHi.data() + inArea, n, d.Left, d.Right - 1, first});
      first = false;
    }
  }

  // The steps of the walk whose bodies can reach the area: inside each part on the
  // rows near the area, from each part to the next and from the end back to the start.
  void AddSteps() {
    const auto parts = FWalk.Parts();
    const int near0 = FArea.Top - FReach + 1, near1 = FArea.Bottom + FReach - 2;  // and their neighbours read
    const TPenShapes::TStepTable* table = FPen.StepTable();
    const TSpanShape& leftwards = FPen.StepBeyondDots(-1, 0);
    const TSpanShape& rightwards = FPen.StepBeyondDots(1, 0);
    const bool along = !leftwards.Empty() || !rightwards.Empty();
    for (std::size_t p = 0; p < parts.size(); ++p) {
      const TFigureWalk::TPart part = parts[p];  // a copy: the loop below decides its side once
      TScratch& t = FScratch;
      int* lo = (part.Side == TFigureWalk::TSide::LeftDown ? t.LeftLo : t.RightLo).data();
      int* hi = (part.Side == TFigureWalk::TSide::LeftDown ? t.LeftHi : t.RightHi).data();
      const int first = std::max(std::min(part.First, part.Last), near0);
      const int last = std::min(std::max(part.First, part.Last), near1);
      if (first <= last) {
        // In the order of the walk, so that each run is read once.
        const int end = part.Step < 0 ? first : last;
        int y = part.Step < 0 ? last : first;
        if (along)
          for (int row = first; row <= last; ++row) {
            const TFigureWalk::TRun run = TableRun(part, row);
            if (run.From != run.To) AddAlong(run, row, run.From > run.To ? leftwards : rightwards);
          }
        TFigureWalk::TRun run = TableRun(part, y);
        for (;; y += part.Step) {
          if (y == part.Last) break;
          const TFigureWalk::TRun next = TableRun(part, y + part.Step);
          const int dx = next.From - run.To;
          if (table && dx >= -1 && dx <= 1)
            WidenBySteps(lo, hi, table->Spans[std::size_t((part.Step + 1) * 3 + dx + 1)], table->Count, run.To, y);
          else
            AddStep({run.To, y}, {next.From, y + part.Step});
          if (y == end) break;
          run = next;
        }
      }
      const bool closing = p + 1 == parts.size();
      if (!closing || FWalk.Closed()) AddStep(End(part), Start(parts[closing ? 0 : p + 1]));
    }
  }
  // A one-pixel step from (x, y) along the side whose spans are lo and hi: each of its
  // spans touches the dots, so it widens the side's span of its row.
  void WidenBySteps(int* lo, int* hi, const std::array<TPenShapes::TStepSpan, TPenShapes::kStepSpans>& spans,
                    std::size_t count, int x, int y) const {
    for (std::size_t k = 0; k < count; ++k) {
      const TPenShapes::TStepSpan& s = spans[k];
      const std::size_t i = std::size_t(y + s.Dy - FSidesTop);
      lo[i] = std::min(lo[i], x + s.Left);
      hi[i] = std::max(hi[i], x + s.Right);
    }
  }
  TFigureWalk::TRun TableRun(const TFigureWalk::TPart& part, int y) const {
    const std::size_t k = std::size_t(y - FRowsTop);
    const TScratch& t = FScratch;
    return FWalk.Run(part, y, {t.LeftFrom[k], t.LeftTo[k], t.RightFrom[k], t.RightTo[k]});
  }
  // Where a part starts and ends, from the figure's rows: possibly far from the area.
  TPoint Start(const TFigureWalk::TPart& part) const { return {RunAt(part, part.First).From, part.First}; }
  TPoint End(const TFigureWalk::TPart& part) const { return {RunAt(part, part.Last).To, part.Last}; }
  TFigureWalk::TRun RunAt(const TFigureWalk::TPart& part, int y) const {
    TRoundFigure::TRow row;
    FFigure.Row(y, row);
    return FWalk.Run(part, y, TFigureWalk::Sides(row));
  }

  // What the steps along a run add: the shape at each pixel but the last, as one
  // stamp of its spans stretched along the run.
  void AddAlong(TFigureWalk::TRun run, int y, const TSpanShape& shape) {
    const long long from = std::min(run.From, run.To), to = std::max(run.From, run.To);
    const long long first = run.From > run.To ? from + 1 : from, last = run.From > run.To ? to : to - 1;
    for (const TSpanShape::TRowSpan& r : shape.Rows()) Add((long long)y + r.Dy, first + r.Left, last + r.Right);
  }
  // What the step from a to b adds to the dots at its two ends.
  void AddStep(TPoint a, TPoint b) {
    const long long dx = (long long)b.X - a.X, dy = (long long)b.Y - a.Y;
    if (dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1) {
      for (const TSpanShape::TRowSpan& r : FPen.StepBeyondDots(int(dx), int(dy)).Rows())
        Add((long long)a.Y + r.Dy, (long long)a.X + r.Left, (long long)a.X + r.Right);
      return;
    }
    WideSegment(*this, a, b, FPen.Width(), FPen.Crossings(), FArea.Top, FArea.Bottom);
  }

  // Adds a span to a row of the area: to the side's span that it touches, or apart.
  void Add(long long y, long long l, long long r) {
    if (y < FArea.Top || y >= FArea.Bottom) return;
    l = std::max<long long>(l, FColumnFrom);
    r = std::min<long long>(r, FColumnTo);
    if (l >= r) return;
    const std::size_t i = std::size_t(y - FSidesTop);
    auto joins = [&](int& lo, int& hi) {
      if (lo >= hi) {
        lo = int(l);
        hi = int(r);
        return true;
      }
      if (l > hi || r < lo) return false;
      lo = std::min(lo, int(l));
      hi = std::max(hi, int(r));
      return true;
    };
    TScratch& t = FScratch;
    if (!joins(t.LeftLo[i], t.LeftHi[i]) && !joins(t.RightLo[i], t.RightHi[i]))
      t.Extra.push_back({int(y), int(l), int(r)});
  }

  const TRoundFigure& FFigure;
  const TFigureWalk FWalk;
  TPenShapes& FPen;
  const TRect FArea;
  const int FReach;     // rows beyond the area that a dot or a step reaches from, and more
  const int FRowsTop;   // the first row of the figure's side runs
  const int FSidesTop;  // the first row of the sides' spans
  int FColumnFrom = 0, FColumnTo = 0;
  TScratch& FScratch;
  std::size_t FNextExtra = 0;
  std::array<std::pair<int, int>, 2> FRow{};  // a row's covered runs, mostly
};

// A pen's run of pixels inside the clip: the short runs of a wide outline's sides are
// written here rather than by a call.
inline void PenRun(TSurface& s, const TRect& clip, int y, int l, int r, std::uint32_t pixel, TPenMode mode) {
  const int n = r - l;
  if (mode != pmCopy || n < 4 || n > 16) return PenSpan(s, clip, y, l, r, pixel, mode);
  // Stores of four pixels at both ends, overlapping where the run is shorter: no loop
  // whose end the processor must guess.
  const std::array<std::uint32_t, 4> four{pixel, pixel, pixel, pixel};
  std::uint32_t* row = s.Row(y);
  std::memcpy(row + l, four.data(), sizeof four);
  std::memcpy(row + r - 4, four.data(), sizeof four);
  if (n > 8) {
    std::memcpy(row + l + 4, four.data(), sizeof four);
    std::memcpy(row + r - 8, four.data(), sizeof four);
  }
}

[[gnu::noinline]] void WideFigure(TDrawScope& scope, const TRect& box, int ew, int eh) {
  const TPen* pen = scope.Canvas().Pen();
  const TBrush* brush = scope.Canvas().Brush();
  const int width = std::max(1, pen->Width());
  // The pen runs along the one-pixel outline of the figure, as a closed wide polyline
  // through all its pixels; an inside frame draws the figure of a smaller box so that
  // the pen stays inside the given one.
  TRect path = box;
  if (pen->Style() == psInsideFrame) {
    path.Left += width / 2;
    path.Top += width / 2;
    path.Right -= (width - 1) / 2;
    path.Bottom -= (width - 1) / 2;
  }
  const TRoundFigure figure(path, ew, eh);
  if (figure.Empty()) return;
  const TRect& clip = scope.Clip();
  const TRect area = PenArea(clip, path.Left, path.Top, path.Right - 1, path.Bottom - 1, width);
  if (area.IsEmpty()) return;
  std::optional<TPenShapes> own;
  TWideOutline outline(figure, PenShapes(width, own), area);
  // Row by row: the brush on the figure where the pen leaves it, and the pen, so that
  // every pixel is combined once.
  TSurface& s = scope.Surface();
  const bool filled = brush->Style() != bsClear;
  const std::uint32_t brushPixel = ColorToPixel(brush->Color()), penPixel = ColorToPixel(pen->Color());
  const TPenMode mode = pen->Mode();
  for (int y = area.Top; y < area.Bottom; ++y) {
    const auto covered = outline.Covered(y);
    int x = 0, right = 0;
    if (filled && outline.FigureRow(y, x, right)) {
      x = std::max(x, clip.Left);
      right = std::min(right, clip.Right);
      for (const auto& [l, r] : covered) {
        if (r <= x) continue;
        if (l >= right) break;
        if (x < l) PenSpan(s, clip, y, x, l, brushPixel, mode);
        x = r;
      }
      if (x < right) PenSpan(s, clip, y, x, right, brushPixel, mode);
    }
    if (mode != pmNop)
      for (const auto& [l, r] : covered) PenRun(s, clip, y, l, r, penPixel, mode);
  }
}

}  // namespace

namespace {

// Records a figure into the open path as the closed polygon through the centres of its
// outermost pixels: down the left side, up the right side.
void AddFigureToPath(TDrawScope& scope, const TRect& box, int ew, int eh) {
  const TRoundFigure figure(box, ew, eh);
  std::vector<TPoint> left, right;
  TRoundFigure::TRow row;
  for (int y = box.Top; y < box.Bottom; ++y)
    if (figure.Row(y, row)) {
      left.push_back({row.Left, y});
      right.push_back({row.Right - 1, y});
    }
  if (left.empty()) return;
  auto& path = scope.State().Path;
  path.MoveTo(left.front().X, left.front().Y);
  for (std::size_t i = 1; i < left.size(); ++i) path.LineTo(left[i].X, left[i].Y);
  for (std::size_t i = right.size(); i-- > 0;) path.LineTo(right[i].X, right[i].Y);
  path.CloseSubpath();
}

}  // namespace

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  TDrawScope scope(*this, TDrawScope::kPen | TDrawScope::kBrush);
  if (scope.Recording()) {
    AddFigureToPath(scope, {x1 + FOrigin.X, y1 + FOrigin.Y, x2 + FOrigin.X, y2 + FOrigin.Y},
                    x2 - x1, y2 - y1);
    return;
  }
  if (!scope.Ok()) return;
  const TRect box{x1 + FOrigin.X, y1 + FOrigin.Y, x2 + FOrigin.X, y2 + FOrigin.Y};
  FillAndOutline(scope, box, box.Width(), box.Height(), TFigureFill::UnderOutline);
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x3 = std::abs(x3);
  y3 = std::abs(y3);
  if (x3 == 0 || y3 == 0) return Rectangle(x1, y1, x2, y2);  // no corners: a rectangle
  TDrawScope scope(*this, TDrawScope::kPen | TDrawScope::kBrush);
  if (scope.Recording()) {
    AddFigureToPath(scope, {x1 + FOrigin.X, y1 + FOrigin.Y, x2 + FOrigin.X, y2 + FOrigin.Y}, x3,
                    y3);
    return;
  }
  if (!scope.Ok()) return;
  const TRect box{x1 + FOrigin.X, y1 + FOrigin.Y, x2 + FOrigin.X, y2 + FOrigin.Y};
  FillAndOutline(scope, box, x3, y3, TFigureFill::UnderOutline);
}

void TCanvas::Polygon(std::span<const TPoint> points) {
  if (points.size() < 2) return;  // the platform wants two points at least
  TDrawScope scope(*this, TDrawScope::kPen | TDrawScope::kBrush);
  std::vector<TPoint> surfacePoints;
  surfacePoints.reserve(points.size());
  for (const TPoint& p : points) surfacePoints.push_back(ToSurface(*this, p.X, p.Y));
  if (scope.Recording()) {
    auto& path = scope.State().Path;
    path.MoveTo(surfacePoints[0].X, surfacePoints[0].Y);
    for (std::size_t i = 1; i < surfacePoints.size(); ++i)
      path.LineTo(surfacePoints[i].X, surfacePoints[i].Y);
    path.CloseSubpath();
    return;
  }
  if (!scope.Ok()) return;
  FillPolygon(scope, surfacePoints);
  if (FPen->Style() == psClear) return;
  if (FPen->Width() > 1) return WidePolyline(scope, surfacePoints, true);
  // One-pixel edges, each without its last point, back to the first point: every
  // vertex is drawn once, and the dash pattern runs on around the outline.
  int phase = 0;
  const std::size_t n = surfacePoints.size();
  for (std::size_t i = 0; i < n; ++i) {
    const TPoint a = surfacePoints[i], b = surfacePoints[(i + 1) % n];
    ThinLine(scope, a.X, a.Y, b.X, b.Y, phase);
  }
}
