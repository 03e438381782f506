// Windows metafiles: a header, then records of (size in words, function, parameters).
// Loading walks the records once and keeps where each lies; playing reads their
// parameters through bounds-checked accessors. Parameters of coordinates come in
// reverse order (y before x), as the format stores them.
#include "host/codecs/Metafile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "host/codecs/CodecPrivate.h"
#include "host/graphics/Bitmap.h"

namespace {

// Loading checks the headers, works out a size in pixels and stores the raw bytes plus a list of
// record positions; nothing is drawn or decoded then. Draw replays that list through a new
// TPlayer, which maps logical coordinates into the target rectangle, tracks the drawing state and
// object table itself, and sets the canvas tools from them. Records must be played in file order,
// because later ones refer to objects by slot number and build on earlier state. Start comes
// before the first Play, and Finish after the last one undoes canvas states that the records left
// saved.
constexpr char kFormat[] = "Metafile";
constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7u;
constexpr Int64 kMaxFileBytes = Int64(32) << 20;
constexpr int kMaxObjects = 65535;
constexpr int kMaxCoordinate = 1 << 24;  // device coordinates are clamped to this

[[noreturn]] void Refuse(const String& what) { throw EInvalidGraphic("Metafile: " + what); }

// Put together byte by byte, so neither the alignment of the data nor the byte order of the
// machine matters.
inline unsigned U16(const Byte* p) { return unsigned(p[0]) | (unsigned(p[1]) << 8); }
inline std::uint32_t U32(const Byte* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
         (std::uint32_t(p[3]) << 24);
}

enum : Word {
  META_EOF = 0x0000, META_SAVEDC = 0x001E, META_SETBKCOLOR = 0x0201, META_SETBKMODE = 0x0102,
  META_SETMAPMODE = 0x0103, META_SETROP2 = 0x0104, META_SETPOLYFILLMODE = 0x0106,
  META_SETTEXTALIGN = 0x012E, META_SETTEXTCOLOR = 0x0209, META_SETWINDOWORG = 0x020B,
  META_SETWINDOWEXT = 0x020C, META_OFFSETWINDOWORG = 0x020F, META_LINETO = 0x0213,
  META_MOVETO = 0x0214, META_RESTOREDC = 0x0127, META_SELECTOBJECT = 0x012D,
  META_DELETEOBJECT = 0x01F0, META_POLYGON = 0x0324, META_POLYLINE = 0x0325,
  META_POLYPOLYGON = 0x0538, META_RECTANGLE = 0x041B, META_ROUNDRECT = 0x061C,
  META_ELLIPSE = 0x0418, META_INTERSECTCLIPRECT = 0x0416, META_TEXTOUT = 0x0521,
  META_EXTTEXTOUT = 0x0A32, META_CREATEPENINDIRECT = 0x02FA, META_CREATEBRUSHINDIRECT = 0x02FC,
  META_CREATEFONTINDIRECT = 0x02FB, META_CREATEPALETTE = 0x00F7,
  META_CREATEPATTERNBRUSH = 0x01F9, META_DIBCREATEPATTERNBRUSH = 0x0142,
  META_CREATEREGION = 0x06FF
};

enum { MM_TEXT = 1, MM_ISOTROPIC = 7, MM_ANISOTROPIC = 8 };

struct TPenDesc {
  int Style = 0;  // PS_SOLID ... PS_INSIDEFRAME
  int Width = 0;
  TColor Color = clBlack;
};
struct TBrushDesc {
  bool Clear = false;
  TColor Color = clWhite;
};
struct TFontDesc {
  int Height = -12;
  int Weight = 400;
  bool Italic = false, Underline = false, StrikeOut = false;
  Byte Charset = 0;
  String Face;
};

enum TObjectKind { okNone, okPen, okBrush, okFont, okOther };
// Kind tells which description counts; okNone marks a free slot that NewSlot may hand out.
struct TObjectSlot {
  TObjectKind Kind = okNone;
  TPenDesc Pen;
  TBrushDesc Brush;
  TFontDesc Font;
};

// A save record copies this struct as a whole. Tools are held as copies rather than slot numbers,
// so deleting a selected object does not disturb drawing. The object table is not part of it and
// is not rolled back by a restore.
struct TPlayState {
  TPenDesc Pen;
  TBrushDesc Brush;
  TFontDesc Font;
  TColor TextColor = clBlack;
  TColor BkColor = clWhite;
  int BkMode = OPAQUE;
  int Rop2 = 13;  // R2_COPYPEN
  int TextAlign = 0;
  int MapMode = MM_TEXT;
  // ScaleX and ScaleY divide by the extents, so these must never be 0; Start and the window extent
  // record both see to that.
  int WinOrgX = 0, WinOrgY = 0, WinExtX = 1, WinExtY = 1;
  TPoint Position;  // logical
};

// Text in the metafile's single-byte encoding, shown as Latin-1.
String ToUtf8(const Byte* p, std::size_t count) {
  String out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const Byte c = p[i];
    // A zero byte ends the text even if count is larger, which suits names padded to a fixed
    // length.
    if (c == 0) break;
    if (c < 0x80) {
      out.push_back(char(c));
    } else {
      // Codes from 0x80 up take two bytes: 0xE9 becomes 0xC3 0xA9.
      out.push_back(char(0xC0 | (c >> 6)));
      out.push_back(char(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

TPenMode PenModeOf(int rop2) {
  static const TPenMode modes[16] = {pmBlack,      pmNotMerge, pmMaskNotPen, pmNotCopy,
                                     pmMaskPenNot, pmNot,      pmXor,        pmNotMask,
                                     pmMask,       pmNotXor,   pmNop,        pmMergeNotPen,
                                     pmCopy,       pmMergePenNot, pmMerge,   pmWhite};
  // The codes count from 1, so 13 picks modes[12], pmCopy. Values outside 1 to 16 also draw as
  // pmCopy.
  return rop2 >= 1 && rop2 <= 16 ? modes[rop2 - 1] : pmCopy;
}

// Polygons and lines are cut to a guard box around the visible area before they reach
// the canvas: points of a hostile file can lie millions of pixels away, and the canvas
// would walk all of that. The box lies far enough outside the clip that its own edges
// (and any pen along them) are never seen.
using TPolygon = std::vector<TPoint>;

TPolygon ClipPolygon(const TPolygon& in, const TRect& box) {
  TPolygon out = in;
  // One pass per side of the box, each cutting what the pass before it left; an empty result ends
  // the loop early.
  for (int side = 0; side < 4 && !out.empty(); ++side) {
    const TPolygon src = std::move(out);
    out.clear();
    auto inside = [&](const TPoint& p) {
      switch (side) {
        case 0: return p.X >= box.Left;
        case 1: return p.X <= box.Right;
        case 2: return p.Y >= box.Top;
        default: return p.Y <= box.Bottom;
      }
    };
    // Called only for two points on different sides of the edge, so the divisor is not zero. The
    // edge coordinate is taken from the box itself, not computed, so rounding cannot put it
    // outside. With Right = 100, the line from (80, 0) to (120, 40) has t = 0.5 and is cut at
    // (100, 20).
    auto cross = [&](const TPoint& a, const TPoint& b) {
      const double ax = a.X, ay = a.Y, bx = b.X, by = b.Y;
      double t;
      switch (side) {
        case 0: t = (box.Left - ax) / (bx - ax); return TPoint{box.Left, int(std::lround(ay + t * (by - ay)))};
        case 1: t = (box.Right - ax) / (bx - ax); return TPoint{box.Right, int(std::lround(ay + t * (by - ay)))};
        case 2: t = (box.Top - ay) / (by - ay); return TPoint{int(std::lround(ax + t * (bx - ax))), box.Top};
        default: t = (box.Bottom - ay) / (by - ay); return TPoint{int(std::lround(ax + t * (bx - ax))), box.Bottom};
      }
    };
    for (std::size_t i = 0; i < src.size(); ++i) {
      const TPoint& cur = src[i];
      // The first point is paired with the last, which closes the polygon.
      const TPoint& prev = src[(i + src.size() - 1) % src.size()];
      const bool curIn = inside(cur), prevIn = inside(prev);
      // On the way in, the crossing goes before the point itself, to keep the outline in order.
      if (curIn) {
        if (!prevIn) out.push_back(cross(prev, cur));
        out.push_back(cur);
      } else if (prevIn) {
        out.push_back(cross(prev, cur));
      }
    }
  }
  return out;
}

// Liang-Barsky: the part of segment a-b inside the box, if any.
bool ClipSegment(TPoint& a, TPoint& b, const TRect& box) {
  double t0 = 0, t1 = 1;
  const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y;
  // For each side, p tells the direction (negative means entering the box) and q the distance from
  // a to that side. With a box from 0 to 100, the segment from (-50, 10) to (150, 10) enters at 50
  // / 200 = 0.25 and leaves at 150 / 200 = 0.75, which leaves (0, 10) to (100, 10).
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {double(a.X) - box.Left, double(box.Right) - a.X, double(a.Y) - box.Top,
                       double(box.Bottom) - a.Y};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this side: it is either wholly outside it or not limited by it.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    if (t0 > t1) return false;
  }
  // Kept because a may be overwritten before b is worked out from it. An end that needs no cut
  // stays exactly as it was.
  const TPoint from = a;
  if (t0 > 0) a = TPoint{int(std::lround(from.X + t0 * dx)), int(std::lround(from.Y + t0 * dy))};
  if (t1 < 1) b = TPoint{int(std::lround(from.X + t1 * dx)), int(std::lround(from.Y + t1 * dy))};
  return true;
}

class TPlayer {
 public:
  // Reads the canvas clip once, so the caller must have narrowed it beforehand. If the clip and
  // the viewport do not meet, the viewport serves instead. The data is not copied and must outlive
  // the player.
  TPlayer(TCanvas* canvas, const TRect& viewport, const Byte* data)
      : FCanvas(canvas), FView(viewport), FData(data) {
    TRect clip = canvas->ClipRect();
    if (!IntersectRect(clip, clip, viewport)) clip = viewport;
    FClip = clip;
    FGuard = clip;
  }

  void Start(const TRect& window, int objects) {
    S.WinOrgX = window.Left;
    S.WinOrgY = window.Top;
    S.WinExtX = window.Width() != 0 ? window.Width() : 1;
    S.WinExtY = window.Height() != 0 ? window.Height() : 1;
    // The header's count only sets the starting size; NewSlot can let the table grow up to
    // kMaxObjects.
    FObjects.assign(std::size_t(std::clamp(objects, 0, kMaxObjects)), TObjectSlot{});
    ApplyPen();
    ApplyBrush();
    ApplyFont();
  }

  // Plays one record; false when the player does not draw it.
  bool Play(Word function, std::uint32_t offset, std::uint32_t words);

  // Saves that the records never matched would otherwise make the caller's own RestoreDC return to
  // the wrong state.
  void Finish() {
    while (FSaved > 0) {
      RestoreDC(FCanvas, -1);
      --FSaved;
    }
  }

 private:
  // Parameter i as a signed word. The accessors do not test i themselves: the need() check in Play
  // must have covered it, and for ColorAt the word after it too.
  int P(std::uint32_t i) const { return int(std::int16_t(U16(FData + FOffset + 2 * i))); }
  unsigned PU(std::uint32_t i) const { return U16(FData + FOffset + 2 * i); }
  TColor ColorAt(std::uint32_t i) const {
    return TColor(U32(FData + FOffset + 2 * i) & 0x00FFFFFFu);
  }
  const Byte* BytesAt(std::uint32_t i) const { return FData + FOffset + 2 * i; }

  double ScaleX() const { return double(FView.Width()) / S.WinExtX; }
  double ScaleY() const { return double(FView.Height()) / S.WinExtY; }
  void Scales(double& sx, double& sy) const {
    sx = ScaleX();
    sy = ScaleY();
    // Both axes take the smaller scale but keep their own direction. A 200 x 100 view over a 100 x
    // 100 window gives 2 and 1, so both become 1.
    if (S.MapMode == MM_ISOTROPIC) {
      const double s = std::min(std::abs(sx), std::abs(sy));
      sx = sx < 0 ? -s : s;
      sy = sy < 0 ? -s : s;
    }
  }
  // The limit is applied while the value is still a double, because converting one that does not
  // fit into an int is undefined.
  static int Clamp(double v) {
    return int(std::clamp(v, double(-kMaxCoordinate), double(kMaxCoordinate)));
  }
  int X(int x) const {
    double sx, sy;
    Scales(sx, sy);
    // With the view starting at 10 and 200 wide, and a window origin of 0 and extent of 100, x =
    // 25 lands on 10 + 25 * 2 = 60.
    return Clamp(FView.Left + (double(x) - S.WinOrgX) * sx);
  }
  int Y(int y) const {
    double sx, sy;
    Scales(sx, sy);
    return Clamp(FView.Top + (double(y) - S.WinOrgY) * sy);
  }
  TPoint Map(int x, int y) const { return TPoint{X(x), Y(y)}; }
  // Sizes ignore the origin and the direction of the axis. Adding 0.5 rounds to nearest: 3 units
  // at a scale of 0.5 give 2 pixels.
  int SizeX(int v) const {
    double sx, sy;
    Scales(sx, sy);
    return Clamp(std::abs(v * sx) + 0.5);
  }
  int SizeY(int v) const {
    double sx, sy;
    Scales(sx, sy);
    return Clamp(std::abs(v * sy) + 0.5);
  }

  void ApplyPen() {
    TPen* pen = FCanvas->Pen();
    static const TPenStyle styles[7] = {psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame};
    pen->SetStyle(S.Pen.Style >= 0 && S.Pen.Style <= 6 ? styles[S.Pen.Style] : psSolid);
    pen->SetColor(S.Pen.Color);
    // Width 0 stands for a one-pixel line at whatever scale; other widths are scaled and kept
    // within 1 to 1000.
    pen->SetWidth(std::clamp(S.Pen.Width == 0 ? 1 : SizeX(S.Pen.Width), 1, 1000));
    pen->SetMode(PenModeOf(S.Rop2));
  }
  void ApplyBrush() {
    TBrush* brush = FCanvas->Brush();
    brush->SetColor(S.Brush.Color);
    brush->SetStyle(S.Brush.Clear ? bsClear : bsSolid);
  }
  void ApplyFont() {
    TFont* font = FCanvas->Font();
    if (!S.Font.Face.empty()) font->SetName(S.Font.Face);
    int h = S.Font.Height == 0 ? -12 : S.Font.Height;
    // SizeY drops the sign, which is put back below, because a negative height means character
    // height and a positive one cell height.
    const int scaled = std::clamp(SizeY(h), 1, 2000);
    font->SetHeight(h < 0 ? -scaled : scaled);
    TFontStyles style = 0;
    if (S.Font.Weight >= 600) style |= fsBold;
    if (S.Font.Italic) style |= fsItalic;
    if (S.Font.Underline) style |= fsUnderline;
    if (S.Font.StrikeOut) style |= fsStrikeOut;
    font->SetStyle(style);
    font->SetColor(S.TextColor);
  }

  // Takes the lowest free slot, the numbering that select and delete records count on. Returns -1
  // when the table is full.
  int NewSlot() {
    for (std::size_t i = 0; i < FObjects.size(); ++i)
      if (FObjects[i].Kind == okNone) return int(i);
    if (FObjects.size() >= std::size_t(kMaxObjects)) return -1;
    FObjects.emplace_back();
    return int(FObjects.size() - 1);
  }

  std::vector<TPoint> Points(std::uint32_t first, int count) const {
    std::vector<TPoint> points;
    points.reserve(std::size_t(count));
    // Point lists hold x before y, unlike the fixed parameters of most other records.
    for (int i = 0; i < count; ++i) points.push_back(Map(P(first + 2 * i), P(first + 2 * i + 1)));
    return points;
  }

  void Text(int x, int y, const String& text, const TRect* opaque, bool clipped);

  // The guard box: the clip widened by more than the pen reaches.
  void UpdateGuard() {
    // Starts from FClip each time, so margins do not add up and a change of pen is taken in. A pen
    // 3 pixels wide gives a margin of 7.
    FGuard = FClip;
    const int margin = FCanvas->Pen()->Width() + 4;
    InflateRect(FGuard, margin, margin);
  }
  void DrawPolygon(const TPolygon& points) {
    UpdateGuard();
    const TPolygon clipped = ClipPolygon(points, FGuard);
    if (clipped.size() >= 2) FCanvas->Polygon(clipped);
  }
  void DrawPolyline(const TPolygon& points) {
    UpdateGuard();
    // Runs of segments inside the box are drawn as polylines of their own.
    TPolygon run;
    for (std::size_t i = 1; i < points.size(); ++i) {
      TPoint a = points[i - 1], b = points[i];
      const bool whole = PtInRect(FGuard, a) && PtInRect(FGuard, b);
      // ClipSegment shortens the local copies a and b, never the caller's points. A segment wholly
      // outside ends the current run.
      if (!whole && !ClipSegment(a, b, FGuard)) {
        if (run.size() >= 2) FCanvas->Polyline(run);
        run.clear();
        continue;
      }
      // A run goes on only if this segment starts where the last one ended; otherwise the pen
      // would draw a line across the gap.
      if (run.empty() || !(run.back() == a)) {
        if (run.size() >= 2) FCanvas->Polyline(run);
        run.assign({a});
      }
      run.push_back(b);
      // A segment that went through the clipping is drawn at once, and the next one starts a new
      // run.
      if (!whole) {
        FCanvas->Polyline(run);
        run.clear();
      }
    }
    if (run.size() >= 2) FCanvas->Polyline(run);
  }

  TCanvas* FCanvas;
  TRect FView;
  TRect FClip;
  TRect FGuard;
  const Byte* FData;
  std::uint32_t FOffset = 0;
  TPlayState S;
  std::vector<TPlayState> FStack;
  std::vector<TObjectSlot> FObjects;
  int FSaved = 0;  // canvas states saved by the metafile's SaveDC records
};

void TPlayer::Text(int x, int y, const String& text, const TRect* opaque, bool clipped) {
  // Bit 0 makes the text start at the current position instead of the record's x and y.
  const bool updateCP = (S.TextAlign & 1) != 0;
  TPoint at = updateCP ? S.Position : TPoint{x, y};
  TPoint d = Map(at.X, at.Y);
  // Font height depends on the window scale, and the window extent record renews only the pen, so
  // the font is set again before measuring.
  ApplyFont();
  const TSize extent = FCanvas->TextExtent(text);
  TTextMetric tm;
  GetTextMetrics(FCanvas, tm);
  // The canvas places text by its top left corner, so other alignments become shifts: 6 centres, 2
  // aligns right, 24 puts the baseline on the point and 8 the bottom edge. Centred text 80 pixels
  // wide moves left by 40.
  const int horizontal = S.TextAlign & 6, vertical = S.TextAlign & 24;
  if (horizontal == 6) d.X -= extent.cx / 2;
  else if (horizontal == 2) d.X -= extent.cx;
  if (vertical == 24) d.Y -= tm.tmAscent;
  else if (vertical == 8) d.Y -= extent.cy;

  if (opaque != nullptr) FillRect(FCanvas, *opaque, S.BkColor);
  if (clipped && opaque != nullptr) {
    SaveDC(FCanvas);
    IntersectClipRect(FCanvas, opaque->Left, opaque->Top, opaque->Right, opaque->Bottom);
  }
  // The canvas brush paints the text background here, so it is borrowed for the call and
  // ApplyBrush then puts the metafile's own brush back.
  TBrush* brush = FCanvas->Brush();
  if (S.BkMode == TRANSPARENT) {
    brush->SetStyle(bsClear);
  } else {
    brush->SetColor(S.BkColor);
    brush->SetStyle(bsSolid);
  }
  FCanvas->TextOut(d.X, d.Y, text);
  ApplyBrush();
  if (clipped && opaque != nullptr) RestoreDC(FCanvas, -1);
  if (updateCP) {
    double sx, sy;
    Scales(sx, sy);
    // The width is in pixels and the position in logical units: 80 pixels at a scale of 2 advance
    // it by 40.
    S.Position.X += sx != 0 ? int(extent.cx / std::abs(sx)) : 0;
  }
}

// The argument words counts parameters only, without the three words of the record's header.
// Returning false does not stop the playback; Draw just adds the record to FSkipped.
bool TPlayer::Play(Word function, std::uint32_t offset, std::uint32_t words) {
  FOffset = offset;
  auto need = [&](std::uint32_t n) { return words >= n; };
  switch (function) {
    case META_SAVEDC:
      // The player's state and the canvas state are saved together, so that a restore can take one
      // of each.
      FStack.push_back(S);
      SaveDC(FCanvas);
      ++FSaved;
      return true;
    case META_RESTOREDC: {
      if (!need(1)) return false;
      int n = P(0);
      // A negative n counts back from the newest save; a positive one names a level. With three
      // saves, n = 2 gives 3 - 2 + 1 = 2 pops and leaves one. A level above the stack gives no
      // pops, and too many pops are cut to the stack's size.
      int pops = n < 0 ? -n : int(FStack.size()) - n + 1;
      if (n == 0) pops = 0;
      pops = std::min(pops, int(FStack.size()));
      for (int i = 0; i < pops; ++i) {
        S = FStack.back();
        FStack.pop_back();
        if (FSaved > 0) {
          RestoreDC(FCanvas, -1);
          --FSaved;
        }
      }
      // S may now describe other tools than those last set on the canvas.
      ApplyPen();
      ApplyBrush();
      ApplyFont();
      return true;
    }
    case META_SETBKMODE:
      if (!need(1)) return false;
      S.BkMode = P(0) == TRANSPARENT ? TRANSPARENT : OPAQUE;
      SetBkMode(FCanvas, S.BkMode);
      return true;
    case META_SETBKCOLOR:
      if (!need(2)) return false;
      S.BkColor = ColorAt(0);
      SetBkColor(FCanvas, S.BkColor);
      return true;
    case META_SETTEXTCOLOR:
      if (!need(2)) return false;
      S.TextColor = ColorAt(0);
      FCanvas->Font()->SetColor(S.TextColor);
      return true;
    case META_SETMAPMODE:
      if (!need(1)) return false;
      S.MapMode = P(0);
      return true;
    case META_SETROP2:
      if (!need(1)) return false;
      S.Rop2 = P(0);
      FCanvas->Pen()->SetMode(PenModeOf(S.Rop2));
      return true;
    case META_SETPOLYFILLMODE:
      return need(1);
    case META_SETTEXTALIGN:
      if (!need(1)) return false;
      S.TextAlign = int(PU(0));
      return true;
    case META_SETWINDOWORG:
      if (!need(2)) return false;
      S.WinOrgY = P(0);
      S.WinOrgX = P(1);
      return true;
    case META_OFFSETWINDOWORG:
      if (!need(2)) return false;
      S.WinOrgY += P(0);
      S.WinOrgX += P(1);
      return true;
    case META_SETWINDOWEXT:
      // An empty extent maps nothing: the platform refuses it, and so does the player.
      if (!need(2) || P(0) == 0 || P(1) == 0) return false;
      S.WinExtY = P(0);
      S.WinExtX = P(1);
      // The pen's width in pixels depends on the extent just changed.
      ApplyPen();
      return true;
    case META_MOVETO:
      if (!need(2)) return false;
      S.Position = {P(1), P(0)};
      FCanvas->SetPenPos(Map(S.Position.X, S.Position.Y));
      return true;
    case META_LINETO: {
      if (!need(2)) return false;
      // Mapped before S.Position is overwritten, since the line starts at the old position.
      TPoint from = Map(S.Position.X, S.Position.Y);
      S.Position = {P(1), P(0)};
      TPoint to = Map(S.Position.X, S.Position.Y);
      UpdateGuard();
      if (ClipSegment(from, to, FGuard)) {
        FCanvas->MoveTo(from.X, from.Y);
        FCanvas->LineTo(to.X, to.Y);
      }
      // Mapped anew because ClipSegment may have shortened to, while the pen must stand at the
      // line's true end.
      const TPoint end = Map(S.Position.X, S.Position.Y);
      FCanvas->SetPenPos(end);
      return true;
    }
    case META_POLYGON:
    case META_POLYLINE: {
      if (!need(1)) return false;
      const int count = P(0);
      // The count is read as signed, so a value of 32768 or more is refused as negative. The
      // length test runs before Points reads anything.
      if (count <= 0 || !need(1 + 2 * std::uint32_t(count))) return false;
      const auto points = Points(1, count);
      if (function == META_POLYGON)
        DrawPolygon(points);
      else
        DrawPolyline(points);
      return true;
    }
    case META_POLYPOLYGON: {
      if (!need(1)) return false;
      const int polys = P(0);
      if (polys <= 0 || !need(1 + std::uint32_t(polys))) return false;
      std::uint32_t total = 0;
      // The lengths of all polygons come first, then all their points. Negative lengths count as
      // 0, and the largest possible sum still fits 32 bits when doubled. Two polygons of 3 and 4
      // points need 1 + 2 + 14 = 17 words, and the second one's points start at word 9.
      for (int i = 0; i < polys; ++i) total += std::uint32_t(std::max(P(1 + std::uint32_t(i)), 0));
      if (!need(1 + std::uint32_t(polys) + 2 * total)) return false;
      std::uint32_t at = 1 + std::uint32_t(polys);
      for (int i = 0; i < polys; ++i) {
        const int count = std::max(P(1 + std::uint32_t(i)), 0);
        if (count > 0) DrawPolygon(Points(at, count));
        at += 2 * std::uint32_t(count);
      }
      return true;
    }
    case META_RECTANGLE:
    case META_ELLIPSE: {
      if (!need(4)) return false;
      // A negative extent flips an axis, so the mapped corners can come in either order and are
      // sorted before drawing.
      const int x1 = X(P(3)), y1 = Y(P(2)), x2 = X(P(1)), y2 = Y(P(0));
      if (function == META_RECTANGLE)
        FCanvas->Rectangle(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
      else
        FCanvas->Ellipse(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
      return true;
    }
    case META_ROUNDRECT: {
      if (!need(6)) return false;
      const int x1 = X(P(5)), y1 = Y(P(4)), x2 = X(P(3)), y2 = Y(P(2));
      FCanvas->RoundRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2),
                         SizeX(P(1)), SizeY(P(0)));
      return true;
    }
    case META_INTERSECTCLIPRECT: {
      if (!need(4)) return false;
      const int x1 = X(P(3)), y1 = Y(P(2)), x2 = X(P(1)), y2 = Y(P(0));
      IntersectClipRect(FCanvas, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
      return true;
    }
    case META_TEXTOUT: {
      if (!need(1)) return false;
      const int count = P(0);
      // Text is padded to whole words: 5 characters take 3, so y is word 4 and x word 5.
      const std::uint32_t textWords = (std::uint32_t(std::max(count, 0)) + 1) / 2;
      if (count <= 0 || !need(1 + textWords + 2)) return false;
      const String text = ToUtf8(BytesAt(1), std::size_t(count));
      Text(P(1 + textWords + 1), P(1 + textWords), text, nullptr, false);
      return true;
    }
    case META_EXTTEXTOUT: {
      if (!need(4)) return false;
      const int y = P(0), x = P(1), count = P(2);
      const unsigned options = PU(3);
      std::uint32_t at = 4;
      TRect box;
      // The rectangle is in the record only if one of these two option bits is set; the text then
      // starts at word 8 instead of 4.
      const bool hasRect = (options & 6) != 0;
      if (hasRect) {
        if (!need(8)) return false;
        // This rectangle is stored left, top, right, bottom, not in reverse order.
        const int x1 = X(P(4)), y1 = Y(P(5)), x2 = X(P(6)), y2 = Y(P(7));
        box = TRect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
        at = 8;
      }
      // A count of 0 is allowed here, unlike in the plain text record, because the rectangle alone
      // may be wanted.
      if (count < 0 || !need(at + (std::uint32_t(count) + 1) / 2)) return false;
      const String text = ToUtf8(BytesAt(at), std::size_t(count));
      Text(x, y, text, hasRect && (options & 2) ? &box : (hasRect ? &box : nullptr), (options & 4) != 0);
      return true;
    }
    case META_CREATEPENINDIRECT: {
      if (!need(5)) return false;
      const int slot = NewSlot();
      if (slot < 0) return false;
      // Taken after NewSlot, which may grow the vector and move its elements.
      TObjectSlot& o = FObjects[std::size_t(slot)];
      o = TObjectSlot{};
      o.Kind = okPen;
      // The parameters are style, x width, y width and a colour in two words; the y width is not
      // used.
      o.Pen.Style = int(PU(0) & 15);
      o.Pen.Width = std::abs(P(1));
      o.Pen.Color = ColorAt(3);
      return true;
    }
    case META_CREATEBRUSHINDIRECT: {
      if (!need(3)) return false;
      const int slot = NewSlot();
      if (slot < 0) return false;
      TObjectSlot& o = FObjects[std::size_t(slot)];
      o = TObjectSlot{};
      o.Kind = okBrush;
      o.Brush.Clear = PU(0) == 1;  // BS_NULL; hatches and patterns show as their colour
      o.Brush.Color = ColorAt(1);
      return true;
    }
    case META_CREATEFONTINDIRECT: {
      if (!need(9)) return false;
      const int slot = NewSlot();
      if (slot < 0) return false;
      TObjectSlot& o = FObjects[std::size_t(slot)];
      o = TObjectSlot{};
      o.Kind = okFont;
      o.Font.Height = P(0);
      o.Font.Weight = P(4);
      // The flags are single bytes packed into words 5 to 8, and the face name follows from word
      // 9.
      const Byte* b = BytesAt(5);
      o.Font.Italic = b[0] != 0;
      o.Font.Underline = b[1] != 0;
      o.Font.StrikeOut = b[2] != 0;
      o.Font.Charset = b[3];
      // The name ends with the record or after 32 bytes: 17 words leave (17 - 9) * 2 = 16 bytes.
      // The need(9) above keeps the subtraction from wrapping.
      const std::size_t faceBytes = std::min<std::size_t>(32, (words - 9) * 2);
      o.Font.Face = ToUtf8(BytesAt(9), faceBytes);
      return true;
    }
    case META_CREATEPALETTE:
    case META_CREATEPATTERNBRUSH:
    case META_DIBCREATEPATTERNBRUSH:
    case META_CREATEREGION: {
      // Objects this player does not draw with still take their place in the table.
      const int slot = NewSlot();
      if (slot >= 0) FObjects[std::size_t(slot)] = TObjectSlot{okOther, {}, {}, {}};
      return false;
    }
    case META_SELECTOBJECT: {
      if (!need(1)) return false;
      const unsigned index = PU(0);
      if (index >= FObjects.size()) return false;
      const TObjectSlot& o = FObjects[index];
      switch (o.Kind) {
        case okPen: S.Pen = o.Pen; ApplyPen(); break;
        case okBrush: S.Brush = o.Brush; ApplyBrush(); break;
        case okFont: S.Font = o.Font; ApplyFont(); break;
        // Free slots and objects of other kinds leave the current tools as they are.
        default: return false;
      }
      return true;
    }
    case META_DELETEOBJECT: {
      if (!need(1)) return false;
      const unsigned index = PU(0);
      // The freed slot is the next to be filled if no lower one is free.
      if (index < FObjects.size()) FObjects[index] = TObjectSlot{};
      return true;
    }
    default:
      return false;
  }
}

const TPictureFormatRegistration<TMetafile> registration({"wmf"}, "Metafiles");

}  // namespace

TMetafile::TMetafile() = default;

TMetafile::~TMetafile() = default;

bool TMetafile::GetEmpty() const { return FRecords.empty() || FWidth <= 0 || FHeight <= 0; }

void TMetafile::SetWidth(int value) {
  if (value == FWidth) return;
  FWidth = std::max(value, 0);
  Changed(this);
}

void TMetafile::SetHeight(int value) {
  if (value == FHeight) return;
  FHeight = std::max(value, 0);
  Changed(this);
}

// Does not announce the change itself; Assign does so after calling it.
void TMetafile::Clear() {
  FData.clear();
  FRecords.clear();
  FObjectCount = 0;
  FPlaceable = false;
  FInch = 0;
  FBounds = TRect{};
  FWidth = FHeight = 0;
  FSkipped = 0;
}

void TMetafile::LoadFromStream(TStream* stream) {
  // Tested before reading, so that an oversized stream is not brought into memory first.
  if (stream != nullptr && stream->Size() - stream->Position() > kMaxFileBytes)
    Refuse("the file is too large");
  std::vector<Byte> data = codecs::ReadRest(stream, kFormat);
  const std::size_t size = data.size();
  const Byte* p = data.data();
  std::size_t pos = 0;
  bool placeable = false;
  int inch = 0;
  TRect bounds;
  // The optional header of 22 bytes holds the bounds as four signed words from byte 6 and the
  // units per inch at byte 14.
  if (size >= 22 && U32(p) == kPlaceableKey) {
    placeable = true;
    bounds = TRect{int(std::int16_t(U16(p + 6))), int(std::int16_t(U16(p + 8))),
                   int(std::int16_t(U16(p + 10))), int(std::int16_t(U16(p + 12)))};
    inch = int(U16(p + 14));
    // The width and height below are divided by inch, so it must not be 0.
    if (inch == 0) inch = 1440;
    pos = 22;
  }
  if (size < pos + 18) Refuse("the file is too short for its header");
  const Byte* h = p + pos;
  const unsigned type = U16(h), headerWords = U16(h + 2);
  if ((type != 1 && type != 2) || headerWords != 9) Refuse("not a metafile");
  const int objects = int(U16(h + 10));
  pos += 18;

  // Reading is the walk over the records: it reports the share of the file passed.
  Progress(this, psStarting, 0, false, TRect{}, "");
  codecs::TPercentSteps progress([this](Byte percent) { Progress(this, psRunning, percent, false, TRect{}, ""); });
  std::vector<TRecord> records;
  bool windowSeen = false;
  TRect window;
  while (pos + 6 <= size) {
    const std::uint32_t words = U32(p + pos);
    const Word function = Word(U16(p + pos + 4));
    // The size includes the three header words, so less than 3 is impossible, and 0 would keep the
    // loop in place for ever. The second test keeps the whole record inside the data, which the
    // player's accessors rely on later.
    if (words < 3 || Int64(words) * 2 > Int64(size - pos)) break;  // damaged: stop here
    if (function == 0) break;
    // Positions are kept as offsets, not pointers, so the list stays valid when the bytes are
    // moved or copied to another object.
    records.push_back(TRecord{function, std::uint32_t(pos + 6), words - 3});
    // Only the first window extent counts towards the size. Five words are the header plus height
    // and width, stored in that order.
    if (!windowSeen && function == 0x020C && words >= 5) {
      window.Bottom = int(std::int16_t(U16(p + pos + 6)));
      window.Right = int(std::int16_t(U16(p + pos + 8)));
      windowSeen = true;
    }
    pos += std::size_t(words) * 2;
    progress.Done(Int64(pos), Int64(size));
  }

  // If the file has neither a placeable header nor a window extent, both stay 0: it loads, but
  // GetEmpty is true and Draw does nothing.
  int width = 0, height = 0;
  if (placeable) {
    // Converts to pixels at 96 per inch: 2880 units at 1440 per inch are 2 inches, or 192 pixels.
    width = MulDiv(std::abs(bounds.Width()), 96, inch);
    height = MulDiv(std::abs(bounds.Height()), 96, inch);
  } else if (windowSeen) {
    width = std::abs(window.Right);
    height = std::abs(window.Bottom);
    bounds = TRect{0, 0, window.Right, window.Bottom};
  }

  if (Int64(width) * height * 4 > kMaxPictureBytes)
    Refuse("the picture is too large (" + IntToStr(width) + " x " + IntToStr(height) + ")");

  // All checks have passed by now, so a refused file has left the former picture untouched.
  FData = std::move(data);
  FRecords = std::move(records);
  FObjectCount = objects;
  FPlaceable = placeable;
  FInch = placeable ? inch : 0;
  FBounds = bounds;
  FWidth = width;
  FHeight = height;
  FSkipped = 0;
  Progress(this, psEnding, 100, true, TRect{0, 0, width, height}, "");
  Changed(this);
}

void TMetafile::SaveToStream(TStream* stream) {
  if (FData.empty()) throw EInvalidGraphicOperation("Cannot save an empty metafile");
  // These are the bytes as loaded; a size set through SetWidth or SetHeight is not written into
  // them.
  stream->WriteBuffer(FData.data(), Int64(FData.size()));
}

void TMetafile::Draw(TCanvas* canvas, const TRect& rect) {
  if (canvas == nullptr || GetEmpty() || rect.IsEmpty()) return;
  // The player changes the canvas's own pen, brush and font, so copies are kept and put back at
  // the end.
  TPen pen;
  TBrush brush;
  TFont font;
  pen.Assign(canvas->Pen());
  brush.Assign(canvas->Brush());
  font.Assign(canvas->Font());
  const TPoint penPos = canvas->PenPos();
  const int bkMode = GetBkMode(canvas);

  SaveDC(canvas);
  // Must come before the player is constructed, which takes its clip from the canvas.
  IntersectClipRect(canvas, rect.Left, rect.Top, rect.Right, rect.Bottom);
  TPlayer player(canvas, rect, FData.data());
  TRect window = FBounds;
  // Bounds without an area cannot give a scale, so the picture's size in pixels serves as the
  // window.
  if (window.Width() == 0 || window.Height() == 0) window = TRect{0, 0, FWidth, FHeight};
  player.Start(window, FObjectCount);
  // Counted afresh at each drawing, so it describes the latest one.
  FSkipped = 0;
  for (const TRecord& r : FRecords)
    if (!player.Play(r.Function, r.Offset, r.Words)) ++FSkipped;
  // Undoes the records' own saves first, so that the RestoreDC below matches the SaveDC above.
  player.Finish();
  RestoreDC(canvas, -1);

  canvas->Pen()->Assign(&pen);
  canvas->Brush()->Assign(&brush);
  canvas->Font()->Assign(&font);
  canvas->SetPenPos(penPos);
  SetBkMode(canvas, bkMode);
}

void TMetafile::Assign(TPersistent* Source) {
  if (Source == this) return;
  if (Source == nullptr) {
    Clear();
    Changed(this);
    return;
  }
  if (auto* metafile = dynamic_cast<TMetafile*>(Source)) {
    FData = metafile->FData;
    FRecords = metafile->FRecords;
    FObjectCount = metafile->FObjectCount;
    FPlaceable = metafile->FPlaceable;
    FInch = metafile->FInch;
    FBounds = metafile->FBounds;
    FWidth = metafile->FWidth;
    FHeight = metafile->FHeight;
    // The copy has not been drawn yet, so no records have been skipped.
    FSkipped = 0;
    Changed(this);
    return;
  }
  TGraphic::Assign(Source);
}

void TMetafile::AssignTo(TPersistent* Dest) {
  auto* bitmap = dynamic_cast<TBitmap*>(Dest);
  if (bitmap == nullptr) return TGraphic::AssignTo(Dest);
  // The picture drawn on white at its size.
  TBitmap rendered;
  rendered.SetPixelFormat(pf24bit);
  rendered.Canvas()->Brush()->SetColor(clWhite);
  rendered.SetSize(FWidth, FHeight);
  Draw(rendered.Canvas(), TRect{0, 0, FWidth, FHeight});
  // The target is replaced only after the drawing is complete.
  bitmap->Assign(&rendered);
}

void TMetafile::LoadFromClipboardFormat(Word, THandle, HPALETTE) {
  throw EInvalidGraphicOperation("Metafiles cannot be pasted from the clipboard");
}

void TMetafile::SaveToClipboardFormat(Word&, THandle&, HPALETTE&) {
  throw EInvalidGraphicOperation("Metafiles cannot be copied to the clipboard");
}
