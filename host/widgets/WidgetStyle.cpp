#include <QApplication>
#include <QImage>

#include "host/graphics/CanvasPrivate.h"
#include "host/graphics/HostApplication.h"
#include "host/widgets/WidgetStylePrivate.h"

QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

void PaintWithStyle(TCanvas* canvas, const std::function<void(QPainter&, QStyle&)>& paint) {
  if (canvas == nullptr) return;
  EnsureQtApplication();
  TDrawScope scope(*canvas, 0);
  if (!scope.Ok()) return;
  TSurface& s = scope.Surface();
  QImage image(reinterpret_cast<uchar*>(s.Bits), s.Width, s.Height, qsizetype(s.Stride) * 4,
               QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setClipRect(ToQRect(scope.Clip()));
  painter.translate(scope.Origin().X, scope.Origin().Y);
  paint(painter, *QApplication::style());
}

#include "host/widgets/ComCtrls.h"

int EdgeSize(TEdgeStyle inner, TEdgeStyle outer) { return (inner != esNone) + (outer != esNone); }

TRect InsideEdges(TRect r, TEdgeBorders borders, TEdgeStyle inner, TEdgeStyle outer) {
  const int size = EdgeSize(inner, outer);
  if (borders & ebLeft) r.Left += size;
  if (borders & ebTop) r.Top += size;
  if (borders & ebRight) r.Right -= size;
  if (borders & ebBottom) r.Bottom -= size;
  return r;
}

void DrawEdges(TCanvas* canvas, TRect r, TEdgeBorders borders, TEdgeStyle inner, TEdgeStyle outer) {
  UINT sides = 0;
  if (borders & ebLeft) sides |= BF_LEFT;
  if (borders & ebTop) sides |= BF_TOP;
  if (borders & ebRight) sides |= BF_RIGHT;
  if (borders & ebBottom) sides |= BF_BOTTOM;
  if (sides == 0) return;
  if (outer != esNone)
    DrawEdge(canvas->Handle(), r, outer == esRaised ? BDR_RAISEDOUTER : BDR_SUNKENOUTER, sides | BF_ADJUST);
  if (inner != esNone)
    DrawEdge(canvas->Handle(), r, inner == esRaised ? BDR_RAISEDINNER : BDR_SUNKENINNER, sides | BF_ADJUST);
}
