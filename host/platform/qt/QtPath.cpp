// Paths on QPainterPath; strokes and fills are rasterised by QPainter without
// antialiasing into a mask, which becomes the coverage.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "host/platform/Paths.h"
#include "host/platform/qt/QtFont.h"

namespace platform {

// Builds a vector path and turns its stroke or fill into a grid with one byte per pixel of a given
// area. The drawing methods add to the QPainterPath held here, and Stroke and Fill paint it on a
// temporary mask that CoverageOf converts. Neither changes the path, so it can be rasterised
// repeatedly.
struct TPath::TImpl {
  QPainterPath Path;
};

namespace {

// Cleared explicitly because a new QImage has undefined contents and stray alpha would count as
// covered.
QImage Mask(const TRect& area) {
  QImage mask(area.Width(), area.Height(), QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::transparent);
  return mask;
}

// Output rows are packed without padding: in an area 10 wide, row 2 starts at byte 20. Only the
// alpha byte is read, and 0x80 or more counts as covered, so the paint colour matters only for
// being opaque.
TCoverage CoverageOf(const QImage& mask, const TRect& area) {
  TCoverage c;
  c.Area = area;
  c.Covered.resize(std::size_t(area.Width()) * std::size_t(area.Height()));
  for (int y = 0; y < area.Height(); ++y) {
    const auto* m = reinterpret_cast<const std::uint32_t*>(mask.constScanLine(y));
    std::uint8_t* out = c.Covered.data() + std::size_t(y) * std::size_t(area.Width());
    for (int x = 0; x < area.Width(); ++x) out[x] = (m[x] >> 24) >= 0x80 ? 1 : 0;
  }
  return c;
}

}  // namespace

TPath::TPath() : F(std::make_unique<TImpl>()) {}
TPath::~TPath() = default;
// The source gets a fresh empty path, so F is not left null and the moved-from object can still be
// used.
TPath::TPath(TPath&& other) noexcept : F(std::move(other.F)) { other.F = std::make_unique<TImpl>(); }
TPath& TPath::operator=(TPath&& other) noexcept {
  // The other object receives this one's old path instead of an empty one.
  std::swap(F, other.F);
  return *this;
}

void TPath::Clear() { F->Path = QPainterPath(); }
bool TPath::Empty() const { return F->Path.isEmpty(); }
int TPath::ElementCount() const { return F->Path.elementCount(); }
void TPath::MoveTo(double x, double y) { F->Path.moveTo(x, y); }
void TPath::LineTo(double x, double y) { F->Path.lineTo(x, y); }
void TPath::CloseSubpath() { F->Path.closeSubpath(); }
void TPath::AddRect(double x, double y, double w, double h) { F->Path.addRect(x, y, w, h); }
void TPath::AddEllipse(double x, double y, double w, double h) { F->Path.addEllipse(QRectF(x, y, w, h)); }
void TPath::AddRoundedRect(double x, double y, double w, double h, double rx, double ry) {
  F->Path.addRoundedRect(QRectF(x, y, w, h), rx, ry);
}

void TPath::AddText(double x, double baseline, const TFontFace& face, std::u16string_view text) {
  F->Path.addText(QPointF(x, baseline), QtFontOf(face),
                  QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size())));
}

// Bounds the control points as well, so curves may reach less far than the result. The fields are
// edges, not a size.
TBoundsF TPath::ControlBounds() const {
  const QRectF b = F->Path.controlPointRect();
  return {b.left(), b.top(), b.right(), b.bottom()};
}

TCoverage TPath::Stroke(const TRect& area, int width, std::span<const int> dashes) const {
  QPen pen(Qt::white);
  // Widths up to 1 use a cosmetic pen, one pixel wide under any transform. Dashes apply only here,
  // and Qt expects an even number of entries, dash then gap.
  if (width <= 1) {
    pen.setWidth(0);
    pen.setCosmetic(true);
    if (!dashes.empty()) {
      QList<qreal> pattern;
      for (int n : dashes) pattern.append(n);
      pen.setDashPattern(pattern);
    }
  } else {
    pen.setWidth(width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  QImage mask = Mask(area);
  {
    // The inner block ends the painter before the mask is read.
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Moves the area's corner to the mask's origin: with Left 100, a point at x 105 lands in
    // column 5.
    painter.translate(-area.Left, -area.Top);
    painter.strokePath(F->Path, pen);
  }
  return CoverageOf(mask, area);
}

TCoverage TPath::Fill(const TRect& area) const {
  QImage mask = Mask(area);
  {
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(-area.Left, -area.Top);
    // The path keeps Qt's default odd-even rule, so a rectangle inside another leaves a hole.
    painter.fillPath(F->Path, Qt::white);
  }
  return CoverageOf(mask, area);
}

}  // namespace platform
