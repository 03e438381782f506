// Three-dimensional edges (DrawEdge) and focus rectangles (DrawFocusRect).
#include <algorithm>
#include <optional>

#include "host/graphics/CanvasPrivate.h"

namespace {

// The kinds of one-pixel line that an edge is made of.
enum TEdgeLine {
  elRaisedOuter, elSunkenOuter, elRaisedInner, elSunkenInner,
  elMonoOuter, elMonoInner, elFlatOuter, elFlatInner
};

struct TEdgeColors {
  TColor TopLeft;      // the top and left lines
  TColor SoftTopLeft;  // the top and left lines with BF_SOFT
  TColor BottomRight;  // the bottom and right lines
};

// The colours of the desktop's edges. A raised edge is lit from the top left, a sunken
// one from the bottom right; the outer line of a normal edge takes the softer of the two
// light colours (3D light) and the darker of the two shadows (3D dark shadow), the inner
// line the others. BF_SOFT exchanges the outer and inner colours of the top and left
// lines. BF_MONO draws a one-colour frame (window frame, then window colour inside),
// BF_FLAT a flat one (button shadow, then button face).
constexpr TEdgeColors kEdgeColors[] = {
    /* elRaisedOuter */ {cl3DLight, clBtnHighlight, cl3DDkShadow},
    /* elSunkenOuter */ {clBtnShadow, cl3DDkShadow, clBtnHighlight},
    /* elRaisedInner */ {clBtnHighlight, cl3DLight, clBtnShadow},
    /* elSunkenInner */ {cl3DDkShadow, clBtnShadow, cl3DLight},
    /* elMonoOuter */ {clWindowFrame, clWindowFrame, clWindowFrame},
    /* elMonoInner */ {clWindow, clWindow, clWindow},
    /* elFlatOuter */ {clBtnShadow, clBtnShadow, clBtnShadow},
    /* elFlatInner */ {clBtnFace, clBtnFace, clBtnFace},
};

struct TLineColors {
  std::optional<TColor> TopLeft, BottomRight;
};

TLineColors ColorsOf(TEdgeLine line, bool soft) {
  const TEdgeColors& c = kEdgeColors[line];
  return {soft ? c.SoftTopLeft : c.TopLeft, c.BottomRight};
}

// A one-pixel line drawn like MoveTo (x0, y0), LineTo (x1, y1) on a horizontal or
// vertical, in canvas coordinates: the last point is left out.
void EdgeLine(TDrawScope& scope, int x0, int y0, int x1, int y1, std::optional<TColor> color) {
  if (!color || !scope.Ok()) return;
  const TPoint o = scope.Origin();
  const std::uint32_t pixel = ColorToPixel(*color);
  const TPenMode mode = scope.Canvas().Pen()->Mode();
  TSurface& s = scope.Surface();
  const TRect& clip = scope.Clip();
  if (y0 == y1) {
    const int a = x0 <= x1 ? x0 : x1 + 1, b = x0 <= x1 ? x1 : x0 + 1;
    PenSpan(s, clip, y0 + o.Y, a + o.X, b + o.X, pixel, mode);
  } else {
    const int a = y0 <= y1 ? y0 : y1 + 1, b = y0 <= y1 ? y1 : y0 + 1;
    for (int y = a; y < b; ++y) PenPixel(s, clip, x0 + o.X, y + o.Y, pixel, mode);
  }
}

}  // namespace

bool DrawEdge(HDC dc, TRect& r, UINT edge, UINT flags) {
  if (dc == nullptr) return false;
  // Diagonal edges (BF_DIAGONAL) are not drawn by this host.
  if (flags & BF_DIAGONAL) return false;

  const UINT outerBits = edge & BDR_OUTER, innerBits = edge & BDR_INNER;
  const bool mono = (flags & BF_MONO) != 0;
  const bool flat = !mono && (flags & BF_FLAT) != 0;
  const bool soft = (flags & BF_SOFT) != 0;
  // An edge that is both raised and sunken in one of its layers cannot be drawn in
  // relief: such a layer is left out (an outer one takes the inner with it), the middle
  // is not filled, and DrawEdge reports failure. Mono and flat edges have no relief.
  const bool contradictory = outerBits == BDR_OUTER || innerBits == BDR_INNER;
  const bool ok = !(contradictory && !mono && !flat);

  // The outermost line and the one inside it. An inner edge alone is drawn as the
  // outermost line, in its own colours.
  TLineColors outer, inner;
  if (mono || flat) {
    const TEdgeLine outerLine = mono ? elMonoOuter : elFlatOuter;
    const TEdgeLine innerLine = mono ? elMonoInner : elFlatInner;
    if (outerBits && innerBits) {
      outer = ColorsOf(outerLine, false);
      inner = ColorsOf(innerLine, false);
    } else if (outerBits) {
      outer = ColorsOf(outerLine, false);
    } else if (innerBits) {
      outer = ColorsOf(innerLine, false);
    }
  } else if (outerBits != BDR_OUTER) {
    const UINT innerUsed = innerBits == BDR_INNER ? 0 : innerBits;
    std::optional<TEdgeLine> outerLine, innerLine;
    if (outerBits) outerLine = outerBits == BDR_RAISEDOUTER ? elRaisedOuter : elSunkenOuter;
    if (innerUsed) innerLine = innerUsed == BDR_RAISEDINNER ? elRaisedInner : elSunkenInner;
    if (!outerLine) std::swap(outerLine, innerLine);
    if (outerLine) outer = ColorsOf(*outerLine, soft);
    if (innerLine) inner = ColorsOf(*innerLine, soft);
  }

  TRect in = r;
  {
    TDrawScope scope(*dc, TDrawScope::kPen);
    // Where two drawn sides meet, the inner line of the first leaves the corner to the
    // inner line of the second.
    const int lt = (flags & BF_TOPLEFT) == BF_TOPLEFT ? 1 : 0;
    const int rt = (flags & BF_TOPRIGHT) == BF_TOPRIGHT ? 1 : 0;
    const int lb = (flags & BF_BOTTOMLEFT) == BF_BOTTOMLEFT ? 1 : 0;
    const int rb = (flags & BF_BOTTOMRIGHT) == BF_BOTTOMRIGHT ? 1 : 0;
    // Top and left first, then bottom and right over their ends: the top-right and
    // bottom-left corners take the bottom-right colour.
    if (flags & BF_TOP) EdgeLine(scope, in.Left, in.Top, in.Right, in.Top, outer.TopLeft);
    if (flags & BF_LEFT) EdgeLine(scope, in.Left, in.Top, in.Left, in.Bottom, outer.TopLeft);
    if (flags & BF_BOTTOM)
      EdgeLine(scope, in.Left, in.Bottom - 1, in.Right, in.Bottom - 1, outer.BottomRight);
    if (flags & BF_RIGHT)
      EdgeLine(scope, in.Right - 1, in.Top, in.Right - 1, in.Bottom, outer.BottomRight);
    if (flags & BF_TOP)
      EdgeLine(scope, in.Left + lt, in.Top + 1, in.Right - rt, in.Top + 1, inner.TopLeft);
    if (flags & BF_LEFT)
      EdgeLine(scope, in.Left + 1, in.Top + lt, in.Left + 1, in.Bottom - lb, inner.TopLeft);
    if (flags & BF_BOTTOM)
      EdgeLine(scope, in.Left + lb, in.Bottom - 2, in.Right - rb, in.Bottom - 2,
               inner.BottomRight);
    if (flags & BF_RIGHT)
      EdgeLine(scope, in.Right - 2, in.Top + rt, in.Right - 2, in.Bottom - rb,
               inner.BottomRight);

    // The edge is one pixel thick per layer present, drawn or not.
    const int thickness = ((outerBits | innerBits) ? 1 : 0) + (outerBits && innerBits ? 1 : 0);
    if (flags & (BF_MIDDLE | BF_ADJUST)) {
      if (flags & BF_LEFT) in.Left += thickness;
      if (flags & BF_TOP) in.Top += thickness;
      if (flags & BF_RIGHT) in.Right -= thickness;
      if (flags & BF_BOTTOM) in.Bottom -= thickness;
    }
    if ((flags & BF_MIDDLE) && ok && scope.Ok()) {
      // The middle takes the window colour in a mono frame, the button face otherwise.
      TRect box = in;
      OffsetRect(box, scope.Origin().X, scope.Origin().Y);
      FillBox(scope.Surface(), scope.Clip(), box, ColorToPixel(mono ? clWindow : clBtnFace));
    }
  }
  if (flags & BF_ADJUST) r = in;
  return ok;
}

bool DrawFocusRect(HDC dc, const TRect& r) {
  if (dc == nullptr) return false;
  TDrawScope scope(*dc, 0);
  if (!scope.Ok() || r.IsEmpty()) return true;
  // Every other pixel of the frame, from the top-left corner on, inverted: the dots of
  // the frame lie on a checkerboard that starts at that corner, so that they alternate
  // along every side and around the corners.
  TRect box = r;
  OffsetRect(box, scope.Origin().X, scope.Origin().Y);
  TSurface& s = scope.Surface();
  const TRect& clip = scope.Clip();
  auto invert = [&](int x, int y) {
    if (((x - box.Left) + (y - box.Top)) % 2 != 0) return;
    if (x < clip.Left || x >= clip.Right || y < clip.Top || y >= clip.Bottom) return;
    std::uint32_t& d = s.Row(y)[x];
    d = (d ^ kRgbMask) | kOpaque;
  };
  const int left = std::max(box.Left, clip.Left), right = std::min(box.Right, clip.Right);
  for (int x = left; x < right; ++x) {
    invert(x, box.Top);
    if (box.Bottom - 1 > box.Top) invert(x, box.Bottom - 1);
  }
  const int top = std::max(box.Top + 1, clip.Top), bottom = std::min(box.Bottom - 1, clip.Bottom);
  for (int y = top; y < bottom; ++y) {
    invert(box.Left, y);
    if (box.Right - 1 > box.Left) invert(box.Right - 1, y);
  }
  return true;
}

void TCanvas::DrawFocusRect(const TRect& r) { ::DrawFocusRect(Handle(), r); }
