// Paths: BeginPath opens a path on a device context, the drawing calls add their
// outlines to it instead of painting, EndPath closes it, StrokePath and FillPath paint
// it once and discard it. Strokes and fills are rasterised without antialiasing into
// a coverage mask, and each covered pixel is then combined with the surface through
// the pen mode, so that XOR outlines drawn twice vanish.
#include <QImage>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "host/graphics/CanvasPrivate.h"

namespace {

void Discard(TCanvas::TDrawState& state) {
  state.PathOpen = false;
  state.PathClosed = false;
  state.Path = QPainterPath();
}

// Takes the closed path of `dc` away; false when there is none.
bool TakeClosedPath(HDC dc, QPainterPath& path) {
  auto& state = TCanvasAccess::State(*dc);
  if (!state.PathClosed) return false;
  path = state.Path;
  Discard(state);
  return true;
}

// The area of the surface, inside `clip`, that painting `path` with a pen `margin`
// pixels wide can touch.
TRect Reach(const QPainterPath& path, int margin, const TRect& clip) {
  const QRectF b = path.controlPointRect();
  TRect r{int(std::floor(b.left())) - margin, int(std::floor(b.top())) - margin,
          int(std::ceil(b.right())) + margin + 1, int(std::ceil(b.bottom())) + margin + 1};
  TRect out;
  if (!IntersectRect(out, r, clip)) return {};
  return out;
}

// Combines every covered pixel of `mask` (laid over `area` of the surface) with it.
template <typename Combine>
void Apply(TSurface& s, const TRect& area, const QImage& mask, Combine combine) {
  for (int y = 0; y < area.Height(); ++y) {
    const auto* m = reinterpret_cast<const std::uint32_t*>(mask.constScanLine(y));
    std::uint32_t* row = s.Row(area.Top + y) + area.Left;
    for (int x = 0; x < area.Width(); ++x)
      if ((m[x] >> 24) >= 0x80) row[x] = combine(row[x]);
  }
}

QImage Mask(const TRect& area) {
  QImage mask(area.Width(), area.Height(), QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::transparent);
  return mask;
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
  QPainterPath path;
  if (!TakeClosedPath(dc, path)) return false;
  TDrawScope scope(*dc, TDrawScope::kPen);
  const TPen* pen = dc->Pen();
  if (!scope.Ok() || path.isEmpty() || pen->Style() == psClear || pen->Mode() == pmNop)
    return true;

  // Width 0 and 1 draw the one-pixel cosmetic pen with the style's dash pattern; wider
  // pens are geometric and solid, with round ends and joins.
  const int width = std::max(1, pen->Width());
  QPen qpen(Qt::white);
  if (width == 1) {
    qpen.setWidth(0);
    qpen.setCosmetic(true);
    const auto pattern = DashPattern(pen->Style());
    if (!pattern.empty()) {
      QList<qreal> dashes;
      for (int n : pattern) dashes.append(n);
      qpen.setDashPattern(dashes);
    }
  } else {
    qpen.setWidth(width);
    qpen.setCapStyle(Qt::RoundCap);
    qpen.setJoinStyle(Qt::RoundJoin);
  }

  const TRect area = Reach(path, width, scope.Clip());
  if (area.IsEmpty()) return true;
  QImage mask = Mask(area);
  {
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(-area.Left, -area.Top);
    painter.strokePath(path, qpen);
  }
  const TPenMode mode = pen->Mode();
  const std::uint32_t penPixel = ColorToPixel(pen->Color());
  Apply(scope.Surface(), area, mask,
        [&](std::uint32_t d) { return CombinePen(mode, penPixel, d); });
  return true;
}

bool FillPath(HDC dc) {
  if (dc == nullptr) return false;
  QPainterPath path;
  if (!TakeClosedPath(dc, path)) return false;
  TDrawScope scope(*dc, TDrawScope::kBrush);
  if (!scope.Ok() || path.isEmpty() || dc->Brush()->Style() == bsClear) return true;
  const TRect area = Reach(path, 0, scope.Clip());
  if (area.IsEmpty()) return true;
  QImage mask = Mask(area);
  {
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(-area.Left, -area.Top);
    painter.fillPath(path, Qt::white);
  }
  const std::uint32_t brushPixel = ColorToPixel(dc->Brush()->Color());
  Apply(scope.Surface(), area, mask, [&](std::uint32_t) { return brushPixel; });
  return true;
}
