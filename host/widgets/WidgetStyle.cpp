/*
 * Connects the host's canvas with the platform's style painter and draws toolbar edges.
 * PaintStyleFace opens a draw scope and passes its surface, clip and origin on; InsideEdges and
 * DrawEdges both allow one pixel per edge style.
 */
#include "host/graphics/CanvasPrivate.h"
#include "host/widgets/WidgetStylePrivate.h"

void PaintStyleFace(TCanvas* canvas, platform::TStyleFace face, const TRect& r, unsigned state,
                    const platform::TFaceRange& range) {
  if (canvas == nullptr) return;
  TDrawScope scope(*canvas, 0);
  if (!scope.Ok()) return;
  const TSurface& s = scope.Surface();
  platform::DrawStyleFace({s.Bits, s.Width, s.Height, s.Stride}, scope.Clip(), scope.Origin(), face, r, state, range);
}

#include "host/widgets/ComCtrls.h"

// Each comparison counts as 0 or 1, so a side takes 0, 1 or 2 pixels.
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
  // BF_ADJUST shrinks r by the edge just drawn, which puts the inner edge inside the outer one;
  // the order matters.
  if (outer != esNone)
    DrawEdge(canvas->Handle(), r, outer == esRaised ? BDR_RAISEDOUTER : BDR_SUNKENOUTER, sides | BF_ADJUST);
  if (inner != esNone)
    DrawEdge(canvas->Handle(), r, inner == esRaised ? BDR_RAISEDINNER : BDR_SUNKENINNER, sides | BF_ADJUST);
}
