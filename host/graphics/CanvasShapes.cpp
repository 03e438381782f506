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
    if (ew <= 2 || eh <= 2) return;  // square corners
    TraceCorner(ew, eh);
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
  // Where a walk round the outline starts: the first row of the right side's top arc,
  // or the top right corner of a box with square corners.
  int StartRow() const { return FBox.Top + (FArc.empty() ? 0 : int(FArc.size()) - 1); }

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
};

// The rows of `box` that lie inside the clip.
std::pair<int, int> ClippedRows(const TRect& box, const TRect& clip) {
  return {std::max(box.Top, clip.Top), std::min(box.Bottom, clip.Bottom)};
}

// Figures up to this size (width + height) draw their dash patterns around the outline;
// larger ones are outlined solid.
constexpr std::int64_t kLongestDashedOutline = 1 << 16;

// The outline pixels of a figure in the order of a walk round it: from the first row of
// the right side's top arc (a square box: from its top right corner) upwards, across the
// top leftwards, down the left side, across the bottom and up the right side, as the
// platform's dash patterns run.
struct TOutlineWalk {
  std::vector<std::vector<TPoint>> Pieces;  // the walk, cut where it leaves the window
  bool Whole = true;                        // nothing was cut: the walk closes on itself
};

// The walk round a figure, keeping the pixels inside `window`; where it leaves the
// window the walk is cut into pieces, so that a huge figure costs what its visible part
// costs.
TOutlineWalk OutlineWalk(const TRoundFigure& figure, const TRect& window) {
  TOutlineWalk walk;
  bool cut = true;
  auto skip = [&] {
    cut = true;
    walk.Whole = false;
  };
  auto keep = [&](int x, int y) {
    if (cut) walk.Pieces.emplace_back();
    cut = false;
    walk.Pieces.back().push_back({x, y});
  };
  const TRect& box = figure.Box();
  const int middle = box.Top + box.Height() / 2;  // rows above it run leftwards
  const int start = figure.StartRow();
  TRoundFigure::TRow row;
  auto run = [&](int y, int from, int to, bool leftwards) {
    const int lo = std::max(from, window.Left), hi = std::min(to, window.Right);
    if (lo >= hi) return skip();
    if (leftwards) {
      if (hi < to) skip();
      for (int x = hi - 1; x >= lo; --x) keep(x, y);
      if (lo > from) skip();
    } else {
      if (lo > from) skip();
      for (int x = lo; x < hi; ++x) keep(x, y);
      if (hi < to) skip();
    }
  };
  // Rows from `first` towards `last` (inclusive), by `step`, inside the window.
  auto rows = [&](int first, int last, int step, auto visit) {
    const int lo = std::max(std::min(first, last), window.Top);
    const int hi = std::min(std::max(first, last), window.Bottom - 1);
    if (lo > hi) return skip();
    if ((step < 0 ? first > hi : first < lo)) skip();
    for (int y = step < 0 ? hi : lo; step < 0 ? y >= lo : y <= hi; y += step)
      if (figure.Row(y, row)) visit(y);
    if ((step < 0 ? last < lo : last > hi)) skip();
  };
  rows(start, box.Top, -1, [&](int y) {  // the right side, upwards
    if (row.Across)
      run(y, row.Left, row.Right, true);
    else
      run(y, row.InnerRight, row.Right, true);
  });
  rows(box.Top, box.Bottom - 1, 1, [&](int y) {  // the left side, downwards
    if (!row.Across) run(y, row.Left, row.InnerLeft, y < middle);
  });
  if (start + 1 <= box.Bottom - 1)
    rows(box.Bottom - 1, start + 1, -1, [&](int y) {  // the bottom and the right side, upwards
      if (row.Across)
        run(y, row.Left, row.Right, false);
      else
        run(y, row.InnerRight, row.Right, y < middle);
    });
  return walk;
}

// Draws the outline of a figure with a dash pattern, in the order of the walk round it.
// Gaps take the background colour when the background is opaque.
void DashOutline(TDrawScope& scope, const TRoundFigure& figure, std::span<const int> pattern) {
  TCanvas& canvas = scope.Canvas();
  const TPenMode mode = canvas.Pen()->Mode();
  const std::uint32_t penPixel = ColorToPixel(canvas.Pen()->Color());
  const bool opaqueGaps = canvas.BkMode() == OPAQUE;
  const std::uint32_t gapPixel = ColorToPixel(scope.State().BkColor);
  TSurface& s = scope.Surface();
  const TRect& clip = scope.Clip();
  const TRect everything{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
  const TOutlineWalk whole = OutlineWalk(figure, everything);
  if (whole.Pieces.empty()) return;
  const std::vector<TPoint>& walk = whole.Pieces.front();
  for (std::size_t i = 0; i < walk.size(); ++i) {
    const bool on = DashOn(pattern, int(i));
    const TPoint p = walk[i];
    if (on)
      PenPixel(s, clip, p.X, p.Y, penPixel, mode);
    else if (opaqueGaps)
      PenPixel(s, clip, p.X, p.Y, gapPixel, mode);
  }
}

// Outlines a figure with a wide pen and fills it with the brush. Defined below, with the
// wide pens.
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
    const auto [top, bottom] = ClippedRows(box, clip);
    for (int y = top; y < bottom; ++y) {
      if (!figure.Row(y, row)) continue;
      if (filled && fill == TFigureFill::UnderOutline)
        PenSpan(s, clip, y, row.Left, row.Right, brushPixel, mode);
      else if (filled && !row.Across)
        PenSpan(s, clip, y, row.InnerLeft, row.InnerRight, brushPixel, mode);
      if (dashed) continue;
      if (row.Across) {
        PenSpan(s, clip, y, row.Left, row.Right, penPixel, mode);
      } else {
        PenSpan(s, clip, y, row.Left, row.InnerLeft, penPixel, mode);
        PenSpan(s, clip, y, row.InnerRight, row.Right, penPixel, mode);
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

// The end of the run of `value` bytes (0 or 1) that starts at m[x], at most `to`; eight
// bytes at a time, as masks are mostly long runs.
int RunEnd(const std::uint8_t* m, int x, int to, std::uint8_t value) {
  const std::uint64_t all = value ? 0x0101010101010101ull : 0;
  while (x + 8 <= to) {
    std::uint64_t word;
    std::memcpy(&word, m + x, sizeof word);
    if (const std::uint64_t differs = word ^ all; differs != 0) {
      if constexpr (std::endian::native == std::endian::little) return x + std::countr_zero(differs) / 8;
      break;
    }
    x += 8;
  }
  while (x < to && m[x] == value) ++x;
  return x;
}

// What a wide pen covers, collected in a mask over the part of the clip it can reach,
// so that every covered pixel is combined with the surface once.
class TPenMask {
 public:
  TPenMask(const TRect& area) : FArea(area) {
    if (!area.IsEmpty()) FBits.assign(std::size_t(area.Width()) * std::size_t(area.Height()), 0);
  }
  bool Empty() const { return FBits.empty(); }

  void Span(int y, long long l, long long r) {
    if (y < FArea.Top || y >= FArea.Bottom) return;
    l = std::max<long long>(l, FArea.Left);
    r = std::min<long long>(r, FArea.Right);
    if (l >= r) return;
    std::uint8_t* row = Row(y);
    std::fill(row + (l - FArea.Left), row + (r - FArea.Left), std::uint8_t(1));
  }
  void Box(const TRect& box) {
    for (int y = std::max(box.Top, FArea.Top); y < std::min(box.Bottom, FArea.Bottom); ++y)
      Span(y, box.Left, box.Right);
  }
  // Calls `span(y, l, r)` for the runs of [l, r) on row y that the pen leaves uncovered.
  template <class Span>
  void Uncovered(int y, int l, int r, Span span) const {
    if (FBits.empty() || y < FArea.Top || y >= FArea.Bottom) return span(y, l, r);
    const std::uint8_t* m = FBits.data() + std::size_t(y - FArea.Top) * std::size_t(FArea.Width()) - FArea.Left;
    const int from = std::max(l, FArea.Left), to = std::min(r, FArea.Right);
    if (l < from) span(y, l, from);
    int x = from;
    while (x < to) {
      x = RunEnd(m, x, to, 1);
      const int start = x;
      x = RunEnd(m, x, to, 0);
      if (start < x) span(y, start, x);
    }
    if (to < r) span(y, std::max(to, l), r);
  }

  // Combines every covered pixel with the surface through the pen mode.
  void Paint(TSurface& s, std::uint32_t penPixel, TPenMode mode) const {
    for (int y = FArea.Top; y < FArea.Bottom; ++y) {
      const std::uint8_t* m = FBits.data() + std::size_t(y - FArea.Top) * std::size_t(FArea.Width()) - FArea.Left;
      int x = FArea.Left;
      while (x < FArea.Right) {  // runs, so that the copy mode fills them at once
        x = RunEnd(m, x, FArea.Right, 0);
        const int from = x;
        x = RunEnd(m, x, FArea.Right, 1);
        if (from < x) PenSpan(s, FArea, y, from, x, penPixel, mode);
      }
    }
  }

 private:
  std::uint8_t* Row(int y) { return FBits.data() + std::size_t(y - FArea.Top) * std::size_t(FArea.Width()); }
  TRect FArea;
  std::vector<std::uint8_t> FBits;
};

long long RoundHalfUp(double v) { return (long long)std::floor(v + 0.5); }

// The body of one segment of a wide pen. Lines along an axis cover a box as wide as the
// pen; slanted ones the quadrilateral whose corners are the end points moved across the
// line by half the pen's width, each half rounded to whole pixels (the half on the
// left of the direction of travel takes the larger share), filled by the polygon rule.
template <class Sink>
void WideSegment(Sink& mask, TPoint a, TPoint b, int width, std::vector<TCrossing>& crossings) {
  const long long dx = (long long)b.X - a.X, dy = (long long)b.Y - a.Y;
  if (dx == 0 && dy == 0) return;
  const int half = width / 2;
  if (dy == 0) return mask.Box({std::min(a.X, b.X), a.Y - half, std::max(a.X, b.X), a.Y - half + width});
  if (dx == 0) return mask.Box({a.X - half, std::min(a.Y, b.Y), a.X - half + width, std::max(a.Y, b.Y)});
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
  PolygonSpans(corners, false, INT32_MIN, INT32_MAX, crossings,
               [&](int y, long long l, long long r) { mask.Span(y, l, r); });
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
  void Span(int y, long long l, long long r) { FRows.push_back({y, int(l), int(r)}); }
  void Box(const TRect& box) {
    for (int y = box.Top; y < box.Bottom; ++y) Span(y, box.Left, box.Right);
  }
  // Joins the spans of each row that touch or overlap, so that a stamp writes each row
  // once or twice.
  void Merge() {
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
  void Stamp(TPenMask& mask, TPoint p) const {
    for (const TRowSpan& r : FRows) mask.Span(p.Y + r.Dy, (long long)p.X + r.Left, (long long)p.X + r.Right);
  }

 private:
  std::vector<TRowSpan> FRows;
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

// The mask of a wide pen along surface points: the segments' bodies and a dot on every
// point (the ends and the joins are round).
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

// Adds what a wide pen along surface points covers to the mask.
void AddWidePath(TPenMask& mask, std::span<const TPoint> points, bool closed, int width) {
  if (mask.Empty() || points.empty()) return;
  std::vector<TCrossing> crossings;
  const TSpanShape dot = PenDot(width);
  // A one-pixel step and the dot where it starts, by direction: a wide outline takes
  // one at every pixel.
  std::array<std::optional<TSpanShape>, 9> steps;
  auto step = [&](int dx, int dy) -> const TSpanShape& {
    auto& shape = steps[std::size_t((dy + 1) * 3 + dx + 1)];
    if (!shape) {
      shape = dot;
      WideSegment(*shape, TPoint{0, 0}, TPoint{dx, dy}, width, crossings);
      shape->Merge();
    }
    return *shape;
  };
  // Every segment stamps the dot on its first point; the last point of an open path
  // gets its own. A run of k equal one-pixel steps along a row is one stamp whose spans
  // are k - 1 pixels longer: the same pixels as k stamps.
  const std::size_t n = points.size();
  const std::size_t segments = closed && n > 2 ? n : n - 1;
  auto at = [&](std::size_t i) { return points[i % n]; };
  for (std::size_t i = 0; i < segments;) {
    const TPoint a = at(i), b = at(i + 1);
    const int dx = b.X - a.X, dy = b.Y - a.Y;
    if (dx < -1 || dx > 1 || dy < -1 || dy > 1) {
      WideSegment(mask, a, b, width, crossings);
      dot.Stamp(mask, a);
      ++i;
      continue;
    }
    std::size_t k = 1;
    if (dy == 0 && dx != 0)
      while (i + k < segments && at(i + k + 1).Y == a.Y && at(i + k + 1).X - at(i + k).X == dx) ++k;
    const int grow = int(k - 1);
    for (const auto& r : step(dx, dy).Rows())
      mask.Span(a.Y + r.Dy, (long long)a.X + r.Left - (dx < 0 ? grow : 0),
                (long long)a.X + r.Right + (dx > 0 ? grow : 0));
    i += k;
  }
  if (segments < n) dot.Stamp(mask, points.back());
}

// The mask of a wide pen along surface points.
TPenMask WidePathMask(const TRect& clip, std::span<const TPoint> points, bool closed, int width) {
  long long minX = points[0].X, maxX = minX, minY = points[0].Y, maxY = minY;
  for (const TPoint& p : points) {
    minX = std::min<long long>(minX, p.X);
    maxX = std::max<long long>(maxX, p.X);
    minY = std::min<long long>(minY, p.Y);
    maxY = std::max<long long>(maxY, p.Y);
  }
  TPenMask mask(PenArea(clip, minX, minY, maxX, maxY, width));
  AddWidePath(mask, points, closed, width);
  return mask;
}

}  // namespace

void WidePolyline(TDrawScope& scope, std::span<const TPoint> surfacePoints, bool closed) {
  const TPen* pen = scope.Canvas().Pen();
  if (!scope.Ok() || surfacePoints.empty() || pen->Style() == psClear || pen->Mode() == pmNop)
    return;
  // A geometric pen: solid whatever its dash style.
  const TPenMask mask = WidePathMask(scope.Clip(), surfacePoints, closed, std::max(1, pen->Width()));
  mask.Paint(scope.Surface(), ColorToPixel(pen->Color()), pen->Mode());
}

namespace {

void WideFigure(TDrawScope& scope, const TRect& box, int ew, int eh) {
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
  // Only the outline near the clip matters: the pen reaches less than its width from it.
  TRect window = clip;
  InflateRect(window, width + 2, width + 2);
  const TOutlineWalk walk = OutlineWalk(figure, window);
  TPenMask mask(PenArea(clip, path.Left, path.Top, path.Right - 1, path.Bottom - 1, width));
  for (const auto& piece : walk.Pieces) AddWidePath(mask, piece, walk.Whole, width);
  if (brush->Style() != bsClear) {
    // The brush fills the figure where the pen leaves it uncovered.
    const std::uint32_t brushPixel = ColorToPixel(brush->Color());
    const TPenMode mode = pen->Mode();
    TRoundFigure::TRow row;
    for (int y = std::max(path.Top, clip.Top); y < std::min(path.Bottom, clip.Bottom); ++y)
      if (figure.Row(y, row))
        mask.Uncovered(y, std::max(row.Left, clip.Left), std::min(row.Right, clip.Right),
                       [&](int py, int l, int r) { PenSpan(scope.Surface(), clip, py, l, r, brushPixel, mode); });
  }
  if (!mask.Empty() && pen->Mode() != pmNop)
    mask.Paint(scope.Surface(), ColorToPixel(pen->Color()), pen->Mode());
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
