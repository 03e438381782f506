// TCanvas: the drawing surface of bitmaps and controls, with the platform's drawing
// rules kept exactly (see docs/ARCHITECTURE.md, "Canvas rules"): half-open rectangles,
// lines without their last point, sixteen pen modes, dash patterns, no antialiasing
// except for antialiased text.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "host/graphics/GraphicsObjects.h"
#include "host/graphics/Palette.h"

class TCanvas;
class TGraphic;
using HDC = TCanvas*;  // the platform's device context is the canvas itself

// The pixels a canvas draws on: 32 bits per pixel, 0xAARRGGBB in memory order
// B, G, R, A, top row first. `Stride` counts pixels.
struct TSurface {
  std::uint32_t* Bits = nullptr;
  int Width = 0;
  int Height = 0;
  int Stride = 0;
  std::uint32_t* Row(int y) const { return Bits + std::ptrdiff_t(y) * Stride; }
};

enum : int { TRANSPARENT = 1, OPAQUE = 2 };
enum : int { ALTERNATE = 1, WINDING = 2 };  // polygon fill modes

using TCopyMode = DWORD;
enum : DWORD {
  SRCCOPY = 0x00CC0020, SRCPAINT = 0x00EE0086, SRCAND = 0x008800C6,
  SRCINVERT = 0x00660046, SRCERASE = 0x00440328, NOTSRCCOPY = 0x00330008,
  NOTSRCERASE = 0x001100A6, MERGEPAINT = 0x00BB0226, DSTINVERT = 0x00550009,
  BLACKNESS = 0x00000042, WHITENESS = 0x00FF0062, PATCOPY = 0x00F00021,
  MERGECOPY = 0x00C000CA, PATPAINT = 0x00FB0A09, PATINVERT = 0x005A0049
};
constexpr TCopyMode cmSrcCopy = SRCCOPY, cmSrcPaint = SRCPAINT, cmSrcAnd = SRCAND,
                    cmSrcInvert = SRCINVERT, cmBlackness = BLACKNESS,
                    cmWhiteness = WHITENESS, cmDstInvert = DSTINVERT;

struct TTextMetric {
  int tmHeight = 0;  // ascent + descent: the cell height
  int tmAscent = 0;
  int tmDescent = 0;
  int tmInternalLeading = 0;
  int tmExternalLeading = 0;
  int tmAveCharWidth = 0;
  int tmMaxCharWidth = 0;
  int tmWeight = 0;
  Byte tmItalic = 0;
  Byte tmUnderlined = 0;
  Byte tmStruckOut = 0;
};

class TCanvas : public TPersistent {
 public:
  TCanvas();
  ~TCanvas() override;

  // The device context, with pen, brush and font selected into it as they are now.
  HDC Handle();
  bool HandleAllocated();  // true while there is a surface to draw on

  TPen* Pen() const { return FPen.get(); }
  TBrush* Brush() const { return FBrush.get(); }
  TFont* Font() const { return FFont.get(); }
  void SetPen(TPen* value) { FPen->Assign(value); }
  void SetBrush(TBrush* value) { FBrush->Assign(value); }
  void SetFont(TFont* value) { FFont->Assign(value); }
  TCopyMode CopyMode() const { return FCopyMode; }
  void SetCopyMode(TCopyMode value) { FCopyMode = value; }

  TPoint PenPos() const { return FPenPos; }
  void SetPenPos(const TPoint& value) { FPenPos = value; }

  // Lines leave out their last point.
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Polyline(std::span<const TPoint> points);
  void Polygon(std::span<const TPoint> points);  // filled with the brush, outlined

  // Shapes draw the pen inside [x1, x2) x [y1, y2) and fill the inside with the brush.
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
  void Ellipse(int x1, int y1, int x2, int y2);
  void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }

  void FillRect(const TRect& r);   // brush; leaves the right column and bottom row
  void FrameRect(const TRect& r);  // one-pixel frame in the brush colour
  void DrawFocusRect(const TRect& r);  // dotted, inverting: drawn twice it vanishes

  TColor Pixels(int x, int y);  // -1 outside the surface or the clip
  void SetPixels(int x, int y, TColor color);

  void Draw(int x, int y, TGraphic* graphic);
  void StretchDraw(const TRect& r, TGraphic* graphic);  // nearest neighbour
  void CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect);  // CopyMode

  void TextOut(int x, int y, const String& text);
  void TextRect(const TRect& r, int x, int y, const String& text);
  TSize TextExtent(const String& text);
  int TextWidth(const String& text) { return TextExtent(text).cx; }
  int TextHeight(const String& text) { return TextExtent(text).cy; }

  TRect ClipRect();  // the clip in canvas coordinates

  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

  // --- Device context state, used through the free functions below. ---
  int BkMode() const { return FBkMode; }
  TPoint Origin() const { return FOrigin; }

  // Opaque per-canvas drawing state that the drawing units share.
  struct TDrawState;
  TDrawState& DrawState();

 protected:
  // The surface to draw on, or null when there is none. Called before each drawing
  // operation; the surface stays valid until the operation ends.
  virtual TSurface* AcquireSurface() = 0;
  // Where canvas coordinate (0, 0) lies on the surface, and the part of the surface
  // the canvas may touch (a graphic control paints only inside its bounds).
  void SetDeviceOrigin(const TPoint& origin) { FOrigin = origin; }
  void SetDeviceClip(const TRect& clip);
  virtual void Changing();
  virtual void Changed();

 private:
  friend struct TCanvasAccess;
  std::unique_ptr<TPen> FPen;
  std::unique_ptr<TBrush> FBrush;
  std::unique_ptr<TFont> FFont;
  TPoint FPenPos;
  TPoint FOrigin;
  TCopyMode FCopyMode = cmSrcCopy;
  int FBkMode = OPAQUE;
  std::unique_ptr<TDrawState> FState;
};

// --- The platform's drawing functions on a device context. ---

int SetBkMode(HDC dc, int mode);  // returns the previous mode
int GetBkMode(HDC dc);
// How Polygon decides what is inside: ALTERNATE (an odd number of crossings, the start
// state) or WINDING (a non-zero winding number). Returns the previous mode, 0 for a mode
// it does not know.
int SetPolyFillMode(HDC dc, int mode);
int GetPolyFillMode(HDC dc);
TColor SetBkColor(HDC dc, TColor color);
TColor SetTextColor(HDC dc, TColor color);  // until the canvas font changes
TColor GetTextColor(HDC dc);
bool GetTextMetrics(HDC dc, TTextMetric& metrics);

// Clipping: a stack of rectangles. IntersectClipRect narrows the clip; SaveDC and
// RestoreDC save and restore it with the rest of the context state.
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int SelectClipRect(HDC dc, const TRect* r);  // null: no clip beyond the surface
int GetClipBox(HDC dc, TRect& r);
int SaveDC(HDC dc);
bool RestoreDC(HDC dc, int savedDC);  // -1: the last saved state
enum : int { NULLREGION = 1, SIMPLEREGION = 2, ERROR_REGION = 0 };

bool BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy,
            DWORD rop);
bool StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy,
                int sw, int sh, DWORD rop);

// DrawText flags.
enum : UINT {
  DT_TOP = 0x0, DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4,
  DT_BOTTOM = 0x8, DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_EXPANDTABS = 0x40,
  DT_TABSTOP = 0x80, DT_NOCLIP = 0x100, DT_EXTERNALLEADING = 0x200, DT_CALCRECT = 0x400,
  DT_NOPREFIX = 0x800, DT_INTERNAL = 0x1000, DT_EDITCONTROL = 0x2000,
  DT_PATH_ELLIPSIS = 0x4000, DT_END_ELLIPSIS = 0x8000, DT_MODIFYSTRING = 0x10000,
  DT_RTLREADING = 0x20000, DT_WORD_ELLIPSIS = 0x40000, DT_HIDEPREFIX = 0x100000,
  DT_PREFIXONLY = 0x200000
};
// Draws (or with DT_CALCRECT measures) `count` bytes of `text` (-1: all) in `r`.
// Returns the height of the text.
int DrawText(HDC dc, const String& text, int count, TRect& r, UINT format);

// DrawEdge edges and flags.
enum : UINT {
  BDR_RAISEDOUTER = 0x1, BDR_SUNKENOUTER = 0x2, BDR_RAISEDINNER = 0x4,
  BDR_SUNKENINNER = 0x8, BDR_OUTER = 0x3, BDR_INNER = 0xC, BDR_RAISED = 0x5,
  BDR_SUNKEN = 0xA,
  EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER,
  EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER,
  EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER,
  EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER
};
enum : UINT {
  BF_LEFT = 0x1, BF_TOP = 0x2, BF_RIGHT = 0x4, BF_BOTTOM = 0x8,
  BF_TOPLEFT = BF_TOP | BF_LEFT, BF_TOPRIGHT = BF_TOP | BF_RIGHT,
  BF_BOTTOMLEFT = BF_BOTTOM | BF_LEFT, BF_BOTTOMRIGHT = BF_BOTTOM | BF_RIGHT,
  BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM, BF_DIAGONAL = 0x10,
  BF_MIDDLE = 0x800, BF_SOFT = 0x1000, BF_ADJUST = 0x2000, BF_FLAT = 0x4000,
  BF_MONO = 0x8000
};
bool DrawEdge(HDC dc, TRect& r, UINT edge, UINT flags);
bool DrawFocusRect(HDC dc, const TRect& r);
int FillRect(HDC dc, const TRect& r, TColor brushColor);
int FrameRect(HDC dc, const TRect& r, TColor brushColor);

// Paths: between BeginPath and EndPath nothing is painted; drawn glyphs and lines
// become outlines, which StrokePath strokes with the canvas pen.
bool BeginPath(HDC dc);
bool EndPath(HDC dc);
bool AbortPath(HDC dc);
bool StrokePath(HDC dc);
bool FillPath(HDC dc);
