// Shapes of the canvas: ellipses, rounded rectangles, polygons, and the wide pens that
// outline them and draw wide lines.
//
// Everything here is scan-converted without antialiasing. A pixel (x, y) stands for the
// point (x, y) of the drawing coordinates, as on the platform: a one-pixel line through
// (x, y) paints that pixel. Each covered pixel of an outline is combined with the
// surface exactly once through the pen mode, so that an XOR outline drawn twice
// vanishes; brush fills are plain copies.
//
// Curved figures are described row by row. An ellipse in the box [x1, x2) x [y1, y2)
// holds the pixels whose centres lie inside the ellipse inscribed in the box, with the
// middle row(s) and the middle column(s) always complete, so that the figure touches all
// four sides of its box however flat it is. The test depends only on the distance of a
// pixel from the centre, so the figure is mirror-symmetric in both axes. A rounded
// rectangle is the same figure cut apart at its middle and stretched to the box.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "host/graphics/CanvasPrivate.h"

namespace {

// How far the row `r` of an ellipse inscribed in [0, w) x [0, h) starts from the left
// edge of the box; the row ends as far from the right edge.
int EllipseInset(int w, int h, int r) {
  // Doubled distances from the centre, so that they are integers: a pixel x lies
  // |2x + 1 - w| half-pixels from the centre line of the box.
  const long double dy = std::abs(2 * r + 1 - h);
  if (dy <= 1) return 0;  // a middle row is complete
  const long double W = w, H = h;
  // The largest dx with dx^2 / w^2 + dy^2 / h^2 <= 1, dx of the parity of the pixels.
  const long double limit = W * W * (H * H - dy * dy);
  if (limit < 0) return (w - 1) / 2;
  long long dx = (long long)(std::sqrt(limit) / H);
  while ((long double)(dx + 1) * (dx + 1) * H * H <= limit) ++dx;
  while (dx > 0 && (long double)dx * dx * H * H > limit) --dx;
  if ((dx - (w + 1)) % 2 != 0) --dx;
  const int middle = w % 2 == 1 ? 0 : 1;  // the middle column(s) are complete
  if (dx < middle) dx = middle;
  return int((w - 1 - dx) / 2);
}

// A box whose corners are the quarters of an ew x eh ellipse: a rounded rectangle, an
// ellipse when the corner ellipse is as large as the box, a rectangle when it is empty.
struct TRoundFigure {
  TRect Box;
  int Ew = 0;
  int Eh = 0;

  TRoundFigure(const TRect& box, int ew, int eh) : Box(box) {
    Ew = std::clamp(ew, 0, std::max(0, box.Width()));
    Eh = std::clamp(eh, 0, std::max(0, box.Height()));
  }

  // The pixels [l, r) of row y; false when the row holds none.
  bool Row(int y, int& l, int& r) const {
    if (Box.IsEmpty() || y < Box.Top || y >= Box.Bottom) return false;
    l = Box.Left;
    r = Box.Right;
    if (Ew == 0 || Eh == 0) return true;
    const int fromTop = y - Box.Top, fromBottom = Box.Bottom - 1 - y;
    const int half = Eh / 2;
    int row;
    if (fromTop < half)
      row = fromTop;
    else if (fromBottom < half)
      row = fromBottom;  // the ellipse is symmetric: the same row from the other side
    else
      return true;
    const int inset = EllipseInset(Ew, Eh, row);
    l += inset;
    r -= inset;
    return true;
  }
};

TRect Inflated(TRect r, int d) {
  InflateRect(r, d, d);
  return r;
}

// The rows of `box` that lie inside the clip.
std::pair<int, int> ClippedRows(const TRect& box, const TRect& clip) {
  return {std::max(box.Top, clip.Top), std::min(box.Bottom, clip.Bottom)};
}

// Figures up to this size (width + height) draw their dash patterns around the outline;
// larger ones are outlined solid.
constexpr std::int64_t kLongestDashedOutline = 1 << 16;

// Draws the outline pixels of a figure in `box` with a dash pattern, in the order of a
// walk around the centre that starts at the right and goes up, as an arc runs. Gaps take
// the background colour when the background is opaque.
void DashOutline(TDrawScope& scope, const TRect& box, std::vector<TPoint>& outline,
                 std::span<const int> pattern) {
  const long long cx = (long long)box.Left + box.Right - 1;  // the centre, doubled
  const long long cy = (long long)box.Top + box.Bottom - 1;
  auto angle = [&](const TPoint& p) {
    const double a = std::atan2(double(cy - 2LL * p.Y), double(2LL * p.X - cx));
    return a < 0 ? a + 2 * std::numbers::pi : a;
  };
  std::vector<std::pair<double, TPoint>> walk;
  walk.reserve(outline.size());
  for (const TPoint& p : outline) walk.emplace_back(angle(p), p);
  std::stable_sort(walk.begin(), walk.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  TCanvas& canvas = scope.Canvas();
  const TPenMode mode = canvas.Pen()->Mode();
  const std::uint32_t penPixel = ColorToPixel(canvas.Pen()->Color());
  const bool opaqueGaps = canvas.BkMode() == OPAQUE;
  const std::uint32_t gapPixel = ColorToPixel(scope.State().BkColor);
  int period = 0;
  for (int n : pattern) period += n;
  TSurface& s = scope.Surface();
  const TRect& clip = scope.Clip();
  for (std::size_t i = 0; i < walk.size(); ++i) {
    int phase = int(i % std::size_t(period));
    bool on = true;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
      if (phase < pattern[k]) {
        on = k % 2 == 0;
        break;
      }
      phase -= pattern[k];
    }
    const TPoint p = walk[i].second;
    if (on)
      PenPixel(s, clip, p.X, p.Y, penPixel, mode);
    else if (opaqueGaps)
      PenPixel(s, clip, p.X, p.Y, gapPixel, mode);
  }
}

}  // namespace

void FillAndOutline(TDrawScope& scope, const TRect& box, int ew, int eh) {
  // ew x eh is the corner ellipse, clamped to the box.
  if (box.IsEmpty()) return;
  TCanvas& canvas = scope.Canvas();
  const TPen* pen = canvas.Pen();
  const TBrush* brush = canvas.Brush();
  TSurface& s = scope.Surface();
  const TRect& clip = scope.Clip();
  const bool fill = brush->Style() != bsClear;
  const std::uint32_t brushPixel = ColorToPixel(brush->Color());

  if (pen->Style() == psClear) {
    // Without a pen the platform fills one pixel less on the right and at the bottom.
    if (!fill) return;
    const TRect inner{box.Left, box.Top, box.Right - 1, box.Bottom - 1};
    const TRoundFigure figure(inner, ew, eh);
    const auto [top, bottom] = ClippedRows(inner, clip);
    for (int y = top; y < bottom; ++y) {
      int l, r;
      if (figure.Row(y, l, r)) FillSpan(s, clip, y, l, r, brushPixel);
    }
    return;
  }

  const TPenMode mode = pen->Mode();
  const std::uint32_t penPixel = ColorToPixel(pen->Color());
  const int width = std::max(1, pen->Width());

  if (width == 1) {
    // The outline is every pixel of the figure with a side on its boundary. A dashed
    // pen walks it around from the right end of the middle row, upwards.
    const auto pattern = DashPattern(pen->Style());
    const bool dashed = !pattern.empty() &&
                        std::int64_t(box.Width()) + box.Height() <= kLongestDashedOutline;
    std::vector<TPoint> outline;
    auto outlineSpan = [&](int y, int a, int b) {
      if (!dashed) return PenSpan(s, clip, y, a, b, penPixel, mode);
      for (int x = a; x < b; ++x) outline.push_back({x, y});
    };
    const TRoundFigure figure(box, ew, eh);
    const auto [top, bottom] =
        dashed ? std::pair{box.Top, box.Bottom} : ClippedRows(box, clip);
    for (int y = top; y < bottom; ++y) {
      int l, r, ul, ur, dl, dr;
      if (!figure.Row(y, l, r)) continue;
      int il = l + 1, ir = r - 1;
      if (figure.Row(y - 1, ul, ur) && figure.Row(y + 1, dl, dr)) {
        il = std::max({il, ul, dl});
        ir = std::min({ir, ur, dr});
      } else {
        ir = il;
      }
      if (il >= ir) {
        outlineSpan(y, l, r);
        continue;
      }
      outlineSpan(y, l, il);
      outlineSpan(y, ir, r);
      if (fill) FillSpan(s, clip, y, il, ir, brushPixel);
    }
    if (dashed) DashOutline(scope, box, outline, pattern);
    return;
  }

  // A wide pen covers the band between an outer and an inner figure. It is centred on
  // the boundary pixels (an even width puts its extra half pixel outside); with
  // psInsideFrame it stays inside the box.
  int outset, inset;
  if (pen->Style() == psInsideFrame) {
    outset = 0;
    inset = width;
  } else {
    outset = width / 2;
    inset = width - outset;
  }
  ew = std::min(ew, box.Width());
  eh = std::min(eh, box.Height());
  const TRoundFigure outer(Inflated(box, outset), ew + 2 * outset, eh + 2 * outset);
  const TRoundFigure inner(Inflated(box, -inset), std::max(0, ew - 2 * inset),
                           std::max(0, eh - 2 * inset));
  const auto [top, bottom] = ClippedRows(outer.Box, clip);
  for (int y = top; y < bottom; ++y) {
    int ol, orr, nl, nr;
    if (!outer.Row(y, ol, orr)) continue;
    if (!inner.Row(y, nl, nr) || nl >= nr) {
      PenSpan(s, clip, y, ol, orr, penPixel, mode);
      continue;
    }
    PenSpan(s, clip, y, ol, std::min(orr, nl), penPixel, mode);
    PenSpan(s, clip, y, std::max(ol, nr), orr, penPixel, mode);
    if (fill) FillSpan(s, clip, y, nl, nr, brushPixel);
  }
}

namespace {

// Fills a polygon with the brush by the alternate rule: a pixel is inside when its
// point lies inside an odd number of times; points on a left or top edge are inside,
// on a right or bottom edge outside.
void FillPolygon(TDrawScope& scope, std::span<const TPoint> points) {
  const TBrush* brush = scope.Canvas().Brush();
  if (brush->Style() == bsClear || points.size() < 3) return;
  int minY = points[0].Y, maxY = points[0].Y;
  for (const TPoint& p : points) {
    minY = std::min(minY, p.Y);
    maxY = std::max(maxY, p.Y);
  }
  const TRect& clip = scope.Clip();
  const int top = std::max(minY, clip.Top), bottom = std::min(maxY, clip.Bottom);
  const std::uint32_t brushPixel = ColorToPixel(brush->Color());
  std::vector<long long> crossings;
  const std::size_t n = points.size();
  for (int y = top; y < bottom; ++y) {
    crossings.clear();
    for (std::size_t i = 0; i < n; ++i) {
      TPoint a = points[i], b = points[(i + 1) % n];
      if (a.Y == b.Y) continue;
      if (a.Y > b.Y) std::swap(a, b);
      if (y < a.Y || y >= b.Y) continue;
      // The first pixel at or right of the crossing: a.X + ceil((y - a.Y) dx / dy).
      const long long num = (long long)(y - a.Y) * (b.X - a.X), den = b.Y - a.Y;
      long long q = num / den;
      if (num % den != 0 && num > 0) ++q;
      crossings.push_back(a.X + q);
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      const long long l = std::max<long long>(crossings[i], clip.Left);
      const long long r = std::min<long long>(crossings[i + 1], clip.Right);
      if (l < r) FillSpan(scope.Surface(), clip, y, int(l), int(r), brushPixel);
    }
  }
}

// Whether the point p lies within `radius` of the segment a-b; all in doubled units.
bool NearSegment(long double px, long double py, long double ax, long double ay,
                 long double bx, long double by, long double radius) {
  const long double dx = bx - ax, dy = by - ay;
  const long double vx = px - ax, vy = py - ay;
  const long double r2 = radius * radius;
  const long double dot = vx * dx + vy * dy, len2 = dx * dx + dy * dy;
  if (dot <= 0) return vx * vx + vy * vy <= r2;
  if (dot >= len2) {
    const long double wx = px - bx, wy = py - by;
    return wx * wx + wy * wy <= r2;
  }
  const long double cross = vx * dy - vy * dx;
  return cross * cross <= r2 * len2;
}

TPoint ToSurface(const TCanvas& c, int x, int y) { return {x + c.Origin().X, y + c.Origin().Y}; }

}  // namespace

void WidePolyline(TDrawScope& scope, std::span<const TPoint> surfacePoints, bool closed) {
  const TPen* pen = scope.Canvas().Pen();
  if (!scope.Ok() || surfacePoints.empty() || pen->Style() == psClear || pen->Mode() == pmNop)
    return;
  // A geometric pen: solid whatever its dash style, round ends and round joins, each
  // segment the set of points within width / 2 of it. An even width cannot be centred
  // on a pixel, so it puts its extra half pixel above and to the left.
  const int width = std::max(1, pen->Width());
  const long double radius = width;  // in doubled units
  const int shift = width % 2 == 0 ? 1 : 0;

  std::vector<std::pair<TPoint, TPoint>> segments;
  if (surfacePoints.size() == 1) segments.emplace_back(surfacePoints[0], surfacePoints[0]);
  for (std::size_t i = 1; i < surfacePoints.size(); ++i)
    segments.emplace_back(surfacePoints[i - 1], surfacePoints[i]);
  if (closed && surfacePoints.size() > 2) segments.emplace_back(surfacePoints.back(), surfacePoints[0]);

  // The reach of the pen, inside the clip: the coverage is collected there first so
  // that every covered pixel is combined once.
  const int margin = width / 2 + 1;
  long long minX = surfacePoints[0].X, maxX = minX, minY = surfacePoints[0].Y, maxY = minY;
  for (const TPoint& p : surfacePoints) {
    minX = std::min<long long>(minX, p.X);
    maxX = std::max<long long>(maxX, p.X);
    minY = std::min<long long>(minY, p.Y);
    maxY = std::max<long long>(maxY, p.Y);
  }
  const TRect& clip = scope.Clip();
  const long long areaLeft = std::max<long long>(minX - margin, clip.Left);
  const long long areaTop = std::max<long long>(minY - margin, clip.Top);
  const long long areaRight = std::min<long long>(maxX + margin + 1, clip.Right);
  const long long areaBottom = std::min<long long>(maxY + margin + 1, clip.Bottom);
  if (areaLeft >= areaRight || areaTop >= areaBottom) return;
  const TRect area{int(areaLeft), int(areaTop), int(areaRight), int(areaBottom)};
  std::vector<std::uint8_t> mask(std::size_t(area.Width()) * std::size_t(area.Height()), 0);

  for (const auto& [a, b] : segments) {
    const long double ax = 2.0L * a.X, ay = 2.0L * a.Y, bx = 2.0L * b.X, by = 2.0L * b.Y;
    const long long top = std::max<long long>(std::min(a.Y, b.Y) - margin, area.Top);
    const long long bottom = std::min<long long>(std::max(a.Y, b.Y) + margin + 1, area.Bottom);
    const long long left = std::max<long long>(std::min(a.X, b.X) - margin, area.Left);
    const long long right = std::min<long long>(std::max(a.X, b.X) + margin + 1, area.Right);
    const long double dx = bx - ax, dy = by - ay;
    const long double halfSpan =
        dy != 0 ? radius * std::sqrt(dx * dx + dy * dy) / std::fabs(dy) : 0;
    for (long long y = top; y < bottom; ++y) {
      const long double py = 2.0L * y + shift;
      long long from = left, to = right;
      if (dy != 0) {
        // Only the pixels near where the segment's line crosses this row can be covered.
        const long double xc = ax + (py - ay) * dx / dy;
        from = std::max<long long>(from, (long long)std::floor((xc - halfSpan - shift) / 2) - 1);
        to = std::min<long long>(to, (long long)std::ceil((xc + halfSpan - shift) / 2) + 2);
      }
      std::uint8_t* row = mask.data() + std::size_t(y - area.Top) * std::size_t(area.Width());
      for (long long x = from; x < to; ++x) {
        std::uint8_t& m = row[x - area.Left];
        if (!m && NearSegment(2.0L * x + shift, py, ax, ay, bx, by, radius)) m = 1;
      }
    }
  }

  TSurface& s = scope.Surface();
  const TPenMode mode = pen->Mode();
  const std::uint32_t penPixel = ColorToPixel(pen->Color());
  for (int y = area.Top; y < area.Bottom; ++y) {
    const std::uint8_t* m = mask.data() + std::size_t(y - area.Top) * std::size_t(area.Width());
    std::uint32_t* row = s.Row(y);
    for (int x = area.Left; x < area.Right; ++x)
      if (m[x - area.Left]) row[x] = CombinePen(mode, penPixel, row[x]);
  }
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  TDrawScope scope(*this, TDrawScope::kPen | TDrawScope::kBrush);
  if (scope.Recording()) {
    scope.State().Path.AddEllipse(x1 + FOrigin.X, y1 + FOrigin.Y, x2 - x1 - 1, y2 - y1 - 1);
    return;
  }
  if (!scope.Ok()) return;
  const TRect box{x1 + FOrigin.X, y1 + FOrigin.Y, x2 + FOrigin.X, y2 + FOrigin.Y};
  FillAndOutline(scope, box, box.Width(), box.Height());
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x3 = std::abs(x3);
  y3 = std::abs(y3);
  TDrawScope scope(*this, TDrawScope::kPen | TDrawScope::kBrush);
  if (scope.Recording()) {
    scope.State().Path.AddRoundedRect(x1 + FOrigin.X, y1 + FOrigin.Y, x2 - x1 - 1, y2 - y1 - 1, x3 / 2.0, y3 / 2.0);
    return;
  }
  if (!scope.Ok()) return;
  const TRect box{x1 + FOrigin.X, y1 + FOrigin.Y, x2 + FOrigin.X, y2 + FOrigin.Y};
  FillAndOutline(scope, box, x3, y3);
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
