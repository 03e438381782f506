// Private to host/graphics: the state of a device context and the pixel arithmetic that
// the drawing units (lines and rectangles, shapes, text, blits) share.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "host/platform/Paths.h"

#include "host/graphics/Canvas.h"

// Pixels are 0xAARRGGBB; the canvas writes opaque pixels.
constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr std::uint32_t kRgbMask = 0x00FFFFFFu;

inline std::uint32_t ColorToPixel(TColor color) {
  const std::uint32_t c = std::uint32_t(ColorToRGB(color));
  return kOpaque | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
inline TColor PixelToColor(std::uint32_t p) {
  return TColor(((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16));
}

// The sixteen binary raster operations of pen modes, on the colour bits.
inline std::uint32_t CombinePen(TPenMode mode, std::uint32_t pen, std::uint32_t dst) {
  std::uint32_t r;
  switch (mode) {
    case pmBlack: r = 0; break;
    case pmWhite: r = ~0u; break;
    case pmNop: return dst;
    case pmNot: r = ~dst; break;
    case pmCopy: return pen | kOpaque;
    case pmNotCopy: r = ~pen; break;
    case pmMergePenNot: r = pen | ~dst; break;
    case pmMaskPenNot: r = pen & ~dst; break;
    case pmMergeNotPen: r = ~pen | dst; break;
    case pmMaskNotPen: r = ~pen & dst; break;
    case pmMerge: r = pen | dst; break;
    case pmNotMerge: r = ~(pen | dst); break;
    case pmMask: r = pen & dst; break;
    case pmNotMask: r = ~(pen & dst); break;
    case pmXor: r = pen ^ dst; break;
    case pmNotXor: r = ~(pen ^ dst); break;
    default: r = pen; break;
  }
  return (r & kRgbMask) | kOpaque;
}

// The state a device context keeps besides pen, brush and font.
struct TCanvas::TDrawState {
  // All clips are in surface coordinates. The effective Clip of an operation is the
  // surface narrowed by the owner's device clip and by the user clip.
  bool HasDeviceClip = false;
  TRect DeviceClip;  // what the owner lets the canvas touch
  bool HasUserClip = false;
  TRect UserClip;    // IntersectClipRect and friends
  TRect Clip;        // set by TDrawScope for the operation under way
  TColor BkColor = clWhite;
  TColor TextColor = clBlack;
  int PolyFillMode = ALTERNATE;
  // Pen, brush and font are selected lazily, as the platform's canvas does: a
  // changed brush is selected before the next operation that uses it, which sets
  // the background mode and colour from it; a changed font sets the text colour.
  bool PenSelected = false;
  bool BrushSelected = false;
  bool FontSelected = false;

  struct TSaved {
    bool HasUserClip;
    TRect UserClip;
    int BkMode;
    TColor BkColor;
    TColor TextColor;
    int PolyFillMode;
  };
  std::vector<TSaved> Saved;

  bool PathOpen = false;    // between BeginPath and EndPath
  bool PathClosed = false;  // EndPath done, the path waits for StrokePath
  platform::TPath Path;     // in surface coordinates
};

// What the drawing units need of a canvas; TCanvas keeps these private.
struct TCanvasAccess {
  static TSurface* Surface(TCanvas& c) { return c.AcquireSurface(); }
  static TCanvas::TDrawState& State(TCanvas& c) { return c.DrawState(); }
  static int& BkMode(TCanvas& c) { return c.FBkMode; }
  static void Changing(TCanvas& c) { c.Changing(); }
  static void Changed(TCanvas& c) { c.Changed(); }
  // Selects what an operation needs, as the platform's canvas does before it.
  static void RequirePen(TCanvas& c);
  static void RequireBrush(TCanvas& c);
  static void RequireFont(TCanvas& c);
};

// One drawing operation: selects the tools it needs, wraps the surface, and reports
// the change to the canvas's owner when it ends. `Ok()` is false when there is no
// surface or the clip is empty; then the operation draws nothing.
class TDrawScope {
 public:
  // kRead: the operation only reads pixels, so the owner hears of no change.
  enum : unsigned { kPen = 1, kBrush = 2, kFont = 4, kRead = 8 };
  TDrawScope(TCanvas& canvas, unsigned needs);
  ~TDrawScope();
  bool Ok() const { return FSurface != nullptr && !FState.Clip.IsEmpty(); }
  TSurface& Surface() { return *FSurface; }
  TCanvas::TDrawState& State() { return FState; }
  const TRect& Clip() const { return FState.Clip; }
  TPoint Origin() const { return FCanvas.Origin(); }
  TCanvas& Canvas() { return FCanvas; }
  bool Recording() const { return FState.PathOpen; }

 private:
  TCanvas& FCanvas;
  TCanvas::TDrawState& FState;
  TSurface* FSurface;
  bool FChanging;
};

// The effective clip of `state` on `surface`, in surface coordinates.
TRect EffectiveClip(const TCanvas::TDrawState& state, const TSurface& surface);

// Pixel writers in surface coordinates, clipped to `clip`.
void FillSpan(TSurface& s, const TRect& clip, int y, int x0, int x1, std::uint32_t pixel);
void FillBox(TSurface& s, const TRect& clip, TRect box, std::uint32_t pixel);
void PenSpan(TSurface& s, const TRect& clip, int y, int x0, int x1, std::uint32_t pen,
             TPenMode mode);
void PenBox(TSurface& s, const TRect& clip, TRect box, std::uint32_t pen, TPenMode mode);
inline void PenPixel(TSurface& s, const TRect& clip, int x, int y, std::uint32_t pen,
                     TPenMode mode) {
  if (x >= clip.Left && x < clip.Right && y >= clip.Top && y < clip.Bottom) {
    std::uint32_t& d = s.Row(y)[x];
    d = CombinePen(mode, pen, d);
  }
}

// The dash pattern of a cosmetic pen style as on/off run lengths; empty for solid.
std::span<const int> DashPattern(TPenStyle style);
// Whether step `phase` of a dash pattern is drawn with the pen (else it is a gap).
bool DashOn(std::span<const int> pattern, int phase);

// A one-pixel pen line from (x0, y0) to (x1, y1), last point excluded, in surface
// coordinates; `dashPhase` carries the dash position across the segments of a polyline.
void ThinLine(TDrawScope& scope, int x0, int y0, int x1, int y1, int& dashPhase);

// Wide pens and curved shapes are rasterised as coverage (no antialiasing) and then
// combined with the surface through the pen mode. Implemented in CanvasShapes.cpp.
void WidePolyline(TDrawScope& scope, std::span<const TPoint> surfacePoints, bool closed);

// Copies like StretchBlt with SRCCOPY but leaves out the source pixels of colour
// `transparent`: how transparent bitmaps draw.
bool TransparentStretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx,
                           int sy, int sw, int sh, TColor transparent);

// Fills a figure with the brush and outlines it with the pen, as the shapes do: the box
// [left, right) x [top, bottom) in surface coordinates, with corners that are quarters of
// a cornerWidth x cornerHeight ellipse (0 x 0: a rectangle; the box's size: an ellipse).
// Ellipses and rounded rectangles lay the brush under the whole figure, the outline
// included, which shows where the pen mode combines with what is below; a rectangle
// fills only its inside. Implemented in CanvasShapes.cpp.
enum class TFigureFill { Inside, UnderOutline };
void FillAndOutline(TDrawScope& scope, const TRect& box, int cornerWidth, int cornerHeight,
                    TFigureFill fill);
