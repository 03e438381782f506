// Paths: BeginPath opens a path on a device context, the drawing calls add their
// outlines to it instead of painting, EndPath closes it, StrokePath and FillPath paint
// it once and discard it. Strokes and fills are rasterised without antialiasing into
// a coverage mask (by the platform), and each covered pixel is then combined with the
// surface through the pen mode, so that XOR outlines drawn twice vanish.
#include <algorithm>
#include <cmath>

#include "host/graphics/CanvasPrivate.h"

namespace {

void Discard(TCanvas::TDrawState& state) {
  state.PathOpen = false;
  state.PathClosed = false;
  state.Path.Clear();
}

// Takes the closed path of `dc` away; false when there is none.
bool TakeClosedPath(HDC dc, platform::TPath& path) {
  auto& state = TCanvasAccess::State(*dc);
  if (!state.PathClosed) return false;
  path = std::move(state.Path);
  Discard(state);
  return true;
}

// The area of the surface, inside `clip`, that painting `path` with a pen `margin`
// pixels wide can touch.
TRect Reach(const platform::TPath& path, int margin, const TRect& clip) {
  const platform::TBoundsF b = path.ControlBounds();
  TRect r{int(std::floor(b.Left)) - margin, int(std::floor(b.Top)) - margin,
          int(std::ceil(b.Right)) + margin + 1, int(std::ceil(b.Bottom)) + margin + 1};
  TRect out;
  if (!IntersectRect(out, r, clip)) return {};
  return out;
}

// Combines every covered pixel of `mask` with the surface under it.
template <typename Combine>
void Apply(TSurface& s, const platform::TCoverage& mask, Combine combine) {
  const TRect& area = mask.Area;
  for (int y = 0; y < area.Height(); ++y) {
    const std::uint8_t* m = mask.Covered.data() + std::size_t(y) * std::size_t(area.Width());
    std::uint32_t* row = s.Row(area.Top + y) + area.Left;
    for (int x = 0; x < area.Width(); ++x)
      if (m[x] != 0) row[x] = combine(row[x]);
  }
}

}  // namespace

bool BeginPath(HDC dc) {
  if (dc == nullptr) return false;
  auto& state = TCanvasAccess::State(*dc);
  Discard(state);
  state.PathOpen = true;
  return true;
}

bool EndPath(HDC dc) {
  if (dc == nullptr) return false;
  auto& state = TCanvasAccess::State(*dc);
  if (!state.PathOpen) return false;
  state.PathOpen = false;
  state.PathClosed = true;
  return true;
}

bool AbortPath(HDC dc) {
  if (dc == nullptr) return false;
  Discard(TCanvasAccess::State(*dc));
  return true;
}

bool StrokePath(HDC dc) {
  if (dc == nullptr) return false;
  platform::TPath path;
  if (!TakeClosedPath(dc, path)) return false;
  TDrawScope scope(*dc, TDrawScope::kPen);
  const TPen* pen = dc->Pen();
  if (!scope.Ok() || path.Empty() || pen->Style() == psClear || pen->Mode() == pmNop)
    return true;

  // Width 0 and 1 draw the one-pixel cosmetic pen with the style's dash pattern; wider
  // pens are geometric and solid, with round ends and joins.
  const int width = std::max(1, pen->Width());
  const TRect area = Reach(path, width, scope.Clip());
  if (area.IsEmpty()) return true;
  const platform::TCoverage mask =
      path.Stroke(area, width, width == 1 ? DashPattern(pen->Style()) : std::span<const int>{});
  const TPenMode mode = pen->Mode();
  const std::uint32_t penPixel = ColorToPixel(pen->Color());
  Apply(scope.Surface(), mask, [&](std::uint32_t d) { return CombinePen(mode, penPixel, d); });
  return true;
}

bool FillPath(HDC dc) {
  if (dc == nullptr) return false;
  platform::TPath path;
  if (!TakeClosedPath(dc, path)) return false;
  TDrawScope scope(*dc, TDrawScope::kBrush);
  if (!scope.Ok() || path.Empty() || dc->Brush()->Style() == bsClear) return true;
  const TRect area = Reach(path, 0, scope.Clip());
  if (area.IsEmpty()) return true;
  const std::uint32_t brushPixel = ColorToPixel(dc->Brush()->Color());
  Apply(scope.Surface(), path.Fill(area), [&](std::uint32_t) { return brushPixel; });
  return true;
}
