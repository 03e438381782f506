// TCanvas: device context state, clipping, one-pixel lines, rectangles, fills, pixels.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "host/graphics/CanvasPrivate.h"

// --- selection of the drawing tools ---

void TCanvasAccess::RequirePen(TCanvas& c) { c.DrawState().PenSelected = true; }

void TCanvasAccess::RequireBrush(TCanvas& c) {
  auto& state = c.DrawState();
  if (state.BrushSelected) return;
  // Selecting a brush sets the background from it, as the platform's canvas does.
  state.BkColor = c.Brush()->Color();
  c.FBkMode = c.Brush()->Style() == bsClear ? TRANSPARENT : OPAQUE;
  state.BrushSelected = true;
}

void TCanvasAccess::RequireFont(TCanvas& c) {
  auto& state = c.DrawState();
  if (state.FontSelected) return;
  state.TextColor = c.Font()->Color();
  state.FontSelected = true;
}

// --- TCanvas ---

TCanvas::TCanvas()
    : FPen(std::make_unique<TPen>()),
      FBrush(std::make_unique<TBrush>()),
      FFont(std::make_unique<TFont>()),
      FState(std::make_unique<TDrawState>()) {
  FPen->OnChange = [this](TObject*) { FState->PenSelected = false; };
  FBrush->OnChange = [this](TObject*) { FState->BrushSelected = false; };
  FFont->OnChange = [this](TObject*) { FState->FontSelected = false; };
}

TCanvas::~TCanvas() = default;

TCanvas::TDrawState& TCanvas::DrawState() { return *FState; }

HDC TCanvas::Handle() {
  TCanvasAccess::RequirePen(*this);
  TCanvasAccess::RequireBrush(*this);
  TCanvasAccess::RequireFont(*this);
  return this;
}

bool TCanvas::HandleAllocated() { return AcquireSurface() != nullptr; }

void TCanvas::SetDeviceClip(const TRect& clip) {
  FState->HasDeviceClip = true;
  FState->DeviceClip = clip;
}

void TCanvas::Changing() {
  if (OnChanging) OnChanging(this);
}

void TCanvas::Changed() {
  if (OnChange) OnChange(this);
}

TRect EffectiveClip(const TCanvas::TDrawState& state, const TSurface& surface) {
  TRect clip{0, 0, surface.Width, surface.Height};
  if (state.HasDeviceClip) IntersectRect(clip, clip, state.DeviceClip);
  if (state.HasUserClip) IntersectRect(clip, clip, state.UserClip);
  return clip;
}

TDrawScope::TDrawScope(TCanvas& canvas, unsigned needs)
    : FCanvas(canvas), FState(TCanvasAccess::State(canvas)), FSurface(nullptr), FChanging(false) {
  if (needs & kPen) TCanvasAccess::RequirePen(canvas);
  if (needs & kBrush) TCanvasAccess::RequireBrush(canvas);
  if (needs & kFont) TCanvasAccess::RequireFont(canvas);
  FSurface = TCanvasAccess::Surface(canvas);
  if (FSurface == nullptr || FSurface->Bits == nullptr) {
    FSurface = nullptr;
    FState.Clip = {};
    return;
  }
  FState.Clip = EffectiveClip(FState, *FSurface);
  if (!(needs & kRead)) {
    FChanging = true;
    TCanvasAccess::Changing(canvas);
  }
}

TDrawScope::~TDrawScope() {
  if (FChanging) TCanvasAccess::Changed(FCanvas);
}

// --- pixel writers ---

// Fills are bound by stores, and a store that crosses a cache line costs two. So the
// vector fills write whole aligned vectors between a first and a last unaligned one
// (which overlap them), with the widest vectors the processor has. A box is filled by
// one call that keeps its rows in registers: a load from memory between the rows would
// wait on the stores still under way whose addresses look alike in their low bits.
namespace {

// Fills `rows` rows of n pixels from `first` on, `stride` pixels apart.
using TFillRows = void (*)(std::uint32_t* first, std::ptrdiff_t stride, int rows, std::size_t n,
                           std::uint32_t pixel);

void FillRowsPlain(std::uint32_t* first, std::ptrdiff_t stride, int rows, std::size_t n,
                   std::uint32_t pixel) {
  for (; rows > 0; --rows, first += stride)
    for (std::size_t i = 0; i < n; ++i) first[i] = pixel;
}

#if defined(__x86_64__)
// Up to 16 pixels with two overlapping stores of the widest vector that fits.
__attribute__((target("avx2"))) inline void FillShort(std::uint32_t* out, std::size_t n, std::uint32_t pixel) {
  if (n >= 8) {
    const __m256i v = _mm256_set1_epi32(int(pixel));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), v);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + n - 8), v);
  } else if (n >= 4) {
    const __m128i v = _mm_set1_epi32(int(pixel));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + n - 4), v);
  } else {
    for (std::size_t i = 0; i < n; ++i) out[i] = pixel;
  }
}

__attribute__((target("avx2"))) void FillRowsAvx2(std::uint32_t* first, std::ptrdiff_t stride, int rows,
                                                  std::size_t n, std::uint32_t pixel) {
  const __m256i v = _mm256_set1_epi32(int(pixel));
  for (; rows > 0; --rows, first += stride) {
    if (n <= 16) {
      FillShort(first, n, pixel);
      continue;
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(first), v);
    auto* p = reinterpret_cast<__m256i*>((reinterpret_cast<std::uintptr_t>(first) + 32) & ~std::uintptr_t(31));
    auto* const last = reinterpret_cast<__m256i*>(first + n - 8);
    for (; p < last; ++p) _mm256_store_si256(p, v);
    _mm256_storeu_si256(last, v);
  }
}

__attribute__((target("avx512f,avx2"))) void FillRowsAvx512(std::uint32_t* first, std::ptrdiff_t stride,
                                                           int rows, std::size_t n, std::uint32_t pixel) {
  const __m512i v = _mm512_set1_epi32(int(pixel));
  for (; rows > 0; --rows, first += stride) {
    if (n <= 16) {
      FillShort(first, n, pixel);
      continue;
    }
    _mm512_storeu_si512(first, v);
    auto* p = reinterpret_cast<std::uint32_t*>((reinterpret_cast<std::uintptr_t>(first) + 64) & ~std::uintptr_t(63));
    std::uint32_t* const last = first + n - 16;
    for (; p < last; p += 16) _mm512_store_si512(p, v);
    _mm512_storeu_si512(last, v);
  }
}
#else
constexpr TFillRows FillRowsAvx2 = FillRowsPlain, FillRowsAvx512 = FillRowsPlain;
#endif

// The version of a pixel writer for the widest vectors the processor has.
template <class TWriter>
TWriter Widest(TWriter plain, [[maybe_unused]] TWriter avx2, [[maybe_unused]] TWriter avx512) {
#if defined(__x86_64__)
  if (__builtin_cpu_supports("avx512f")) return avx512;
  if (__builtin_cpu_supports("avx2")) return avx2;
#endif
  return plain;
}

// Chosen on first use, so that drawing during another unit's start-up finds it set.
TFillRows FillRows() {
  static const TFillRows fill = Widest(FillRowsPlain, FillRowsAvx2, FillRowsAvx512);
  return fill;
}

// A fill larger than the second-level cache goes to memory, where a vector store first
// reads the line it writes. The processor's string store writes whole lines without
// reading them, as memset does, and so fills such a box in about half the time. Below
// that size the vector stores into the cache are faster; short rows would pay the
// string store's start on every row.
constexpr std::size_t kStringFillBytes = std::size_t(1) << 20;
constexpr std::size_t kStringFillRowPixels = 1024;

bool FillsByString([[maybe_unused]] std::size_t n, [[maybe_unused]] int rows) {
#if defined(__x86_64__)
  return n >= kStringFillRowPixels && n * std::size_t(rows) * 4 >= kStringFillBytes;
#else
  return false;
#endif
}

void FillRowsByString(std::uint32_t* first, std::ptrdiff_t stride, int rows, std::size_t n, std::uint32_t pixel) {
#if defined(__x86_64__)
  // Rows that follow each other without a gap are one run.
  if (stride == std::ptrdiff_t(n)) {
    n *= std::size_t(rows);
    rows = 1;
  }
  for (; rows > 0; --rows, first += stride) {
    void* out = first;
    std::size_t count = n;
    asm volatile("rep stosl" : "+D"(out), "+c"(count) : "a"(pixel) : "memory");
  }
#else
  FillRows()(first, stride, rows, n, pixel);
#endif
}

}  // namespace

void FillSpan(TSurface& s, const TRect& clip, int y, int x0, int x1, std::uint32_t pixel) {
  if (y < clip.Top || y >= clip.Bottom) return;
  x0 = std::max(x0, clip.Left);
  x1 = std::min(x1, clip.Right);
  if (x0 >= x1) return;
  FillRows()(s.Row(y) + x0, 0, 1, std::size_t(x1 - x0), pixel);
}

void FillBox(TSurface& s, const TRect& clip, TRect box, std::uint32_t pixel) {
  if (!IntersectRect(box, box, clip)) return;
  const std::size_t n = std::size_t(box.Width());
  std::uint32_t* const first = s.Row(box.Top) + box.Left;
  if (FillsByString(n, box.Height()))
    FillRowsByString(first, s.Stride, box.Height(), n, pixel);
  else
    FillRows()(first, s.Stride, box.Height(), n, pixel);
}

namespace {

// Every pen mode, for one pen, is one of four things on each bit of a pixel: clear, set,
// kept or flipped. So a mode is ((pixel ^ Flip) & Keep) | Set, which is read off the
// mode's results on a black and on a white pixel: one loop serves all sixteen modes.
struct TCombine {
  std::uint32_t Flip, Keep, Set;
};

TCombine CombineOf(TPenMode mode, std::uint32_t pen) {
  const std::uint32_t onBlack = CombinePen(mode, pen, 0), onWhite = CombinePen(mode, pen, ~0u);
  return {onBlack & ~onWhite, onBlack ^ onWhite, onBlack & onWhite};
}

// Combines `rows` rows of n pixels from `first` on, `stride` pixels apart.
using TCombineRows = void (*)(std::uint32_t* first, std::ptrdiff_t stride, int rows, std::size_t n,
                              TCombine c);

void CombineRowsPlain(std::uint32_t* first, std::ptrdiff_t stride, int rows, std::size_t n, TCombine c) {
  for (; rows > 0; --rows, first += stride)
    for (std::size_t i = 0; i < n; ++i) first[i] = ((first[i] ^ c.Flip) & c.Keep) | c.Set;
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) inline __m256i Combine8(__m256i v, __m256i flip, __m256i keep, __m256i set) {
  return _mm256_or_si256(_mm256_and_si256(_mm256_xor_si256(v, flip), keep), set);
}

__attribute__((target("avx512f"))) inline __m512i Combine16(__m512i v, __m512i flip, __m512i keep, __m512i set) {
  return _mm512_or_si512(_mm512_and_si512(_mm512_xor_si512(v, flip), keep), set);
}

// Whole vectors, then the rest of the row under a lane mask: a combination may not touch
// a pixel twice, so the last vector cannot overlap the one before as a fill's does.
__attribute__((target("avx2"))) void CombineRowsAvx2(std::uint32_t* first, std::ptrdiff_t stride, int rows,
                                                     std::size_t n, TCombine c) {
  const __m256i flip = _mm256_set1_epi32(int(c.Flip)), keep = _mm256_set1_epi32(int(c.Keep)),
                set = _mm256_set1_epi32(int(c.Set));
  const __m256i tail = _mm256_cmpgt_epi32(_mm256_set1_epi32(int(n % 8)), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  for (; rows > 0; --rows, first += stride) {
    int* p = reinterpret_cast<int*>(first);
    int* const whole = p + (n & ~std::size_t(7));
    for (; p < whole; p += 8) {
      auto* v = reinterpret_cast<__m256i*>(p);
      _mm256_storeu_si256(v, Combine8(_mm256_loadu_si256(v), flip, keep, set));
    }
    if (n % 8) _mm256_maskstore_epi32(p, tail, Combine8(_mm256_maskload_epi32(p, tail), flip, keep, set));
  }
}

__attribute__((target("avx512f"))) void CombineRowsAvx512(std::uint32_t* first, std::ptrdiff_t stride, int rows,
                                                          std::size_t n, TCombine c) {
  const __m512i flip = _mm512_set1_epi32(int(c.Flip)), keep = _mm512_set1_epi32(int(c.Keep)),
                set = _mm512_set1_epi32(int(c.Set));
  const __mmask16 tail = __mmask16((1u << (n % 16)) - 1);
  for (; rows > 0; --rows, first += stride) {
    std::uint32_t* p = first;
    std::uint32_t* const whole = p + (n & ~std::size_t(15));
    for (; p < whole; p += 16) _mm512_storeu_si512(p, Combine16(_mm512_loadu_si512(p), flip, keep, set));
    if (tail) _mm512_mask_storeu_epi32(p, tail, Combine16(_mm512_maskz_loadu_epi32(tail, p), flip, keep, set));
  }
}
#else
constexpr TCombineRows CombineRowsAvx2 = CombineRowsPlain, CombineRowsAvx512 = CombineRowsPlain;
#endif

TCombineRows CombineRows() {
  static const TCombineRows combine = Widest(CombineRowsPlain, CombineRowsAvx2, CombineRowsAvx512);
  return combine;
}

}  // namespace

void PenSpan(TSurface& s, const TRect& clip, int y, int x0, int x1, std::uint32_t pen,
             TPenMode mode) {
  if (mode == pmCopy) return FillSpan(s, clip, y, x0, x1, pen);
  if (y < clip.Top || y >= clip.Bottom || mode == pmNop) return;
  x0 = std::max(x0, clip.Left);
  x1 = std::min(x1, clip.Right);
  if (x0 >= x1) return;
  std::uint32_t* row = s.Row(y) + x0;
  const std::size_t n = std::size_t(x1 - x0);
  if (n == 1) {  // the sides of outlines and fills: no loop to set up
    *row = CombinePen(mode, pen, *row);
    return;
  }
  CombineRows()(row, 0, 1, n, CombineOf(mode, pen));
}

void PenBox(TSurface& s, const TRect& clip, TRect box, std::uint32_t pen, TPenMode mode) {
  if (mode == pmCopy) return FillBox(s, clip, box, pen);
  if (mode == pmNop || !IntersectRect(box, box, clip)) return;
  CombineRows()(s.Row(box.Top) + box.Left, s.Stride, box.Height(), std::size_t(box.Width()),
                CombineOf(mode, pen));
}

std::span<const int> DashPattern(TPenStyle style) {
  // On and off run lengths of the platform's cosmetic pen styles.
  static constexpr std::array<int, 2> dash{18, 6};
  static constexpr std::array<int, 2> dot{3, 3};
  static constexpr std::array<int, 4> dashDot{9, 6, 3, 6};
  static constexpr std::array<int, 6> dashDotDot{9, 3, 3, 3, 3, 3};
  switch (style) {
    case psDash: return dash;
    case psDot: return dot;
    case psDashDot: return dashDot;
    case psDashDotDot: return dashDotDot;
    default: return {};
  }
}

bool DashOn(std::span<const int> pattern, int phase) {
  int total = 0;
  for (int n : pattern) total += n;
  phase %= total;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (phase < pattern[i]) return i % 2 == 0;
    phase -= pattern[i];
  }
  return true;
}

void ThinLine(TDrawScope& scope, int x0, int y0, int x1, int y1, int& dashPhase) {
  TCanvas& canvas = scope.Canvas();
  TSurface& s = scope.Surface();
  const TRect& clip = scope.Clip();
  const TPen* pen = canvas.Pen();
  const TPenMode mode = pen->Mode();
  const std::uint32_t penPixel = ColorToPixel(pen->Color());
  const auto pattern = DashPattern(pen->Style());
  const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
  const int steps = std::max(dx, dy);  // the last point is left out
  if (steps == 0) return;

  if (pattern.empty()) {
    if (dy == 0) {  // horizontal runs are the common case: one span
      const int a = x0 < x1 ? x0 : x1 + 1, b = x0 < x1 ? x1 : x0 + 1;
      PenSpan(s, clip, y0, a, b, penPixel, mode);
      return;
    }
    if (dx == 0) {
      if (x0 < clip.Left || x0 >= clip.Right) return;
      const int a = std::max(y0 < y1 ? y0 : y1 + 1, clip.Top);
      const int b = std::min(y0 < y1 ? y1 : y0 + 1, clip.Bottom);
      for (int y = a; y < b; ++y) {
        std::uint32_t& d = s.Row(y)[x0];
        d = CombinePen(mode, penPixel, d);
      }
      return;
    }
  }

  const bool opaqueGaps = canvas.BkMode() == OPAQUE;
  const std::uint32_t gapPixel = ColorToPixel(scope.State().BkColor);
  // Bresenham along the major axis. An exact half-pixel tie goes to the smaller minor
  // coordinate, whichever way the line runs, as on the platform: a line and its reverse
  // then cover the same pixels.
  const bool xMajor = dx >= dy;
  const int major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
  const int majorStep = (xMajor ? x0 < x1 : y0 < y1) ? 1 : -1;
  const int minorStep = (xMajor ? y0 < y1 : x0 < x1) ? 1 : -1;
  const bool tieSteps = minorStep < 0;
  // One loop per major axis, so that the axis is decided once a line.
  auto walk = [&](auto xMajorAxis) {
    constexpr bool alongX = decltype(xMajorAxis)::value;
    long long err = 2LL * minor - major;
    int a = alongX ? x0 : y0, b = alongX ? y0 : x0;
    for (int i = 0; i < steps; ++i) {
      const int x = alongX ? a : b, y = alongX ? b : a;
      if (pattern.empty() || DashOn(pattern, dashPhase + i))
        PenPixel(s, clip, x, y, penPixel, mode);
      else if (opaqueGaps)
        PenPixel(s, clip, x, y, gapPixel, mode);
      if (err > 0 || (err == 0 && tieSteps)) {
        b += minorStep;
        err -= 2LL * major;
      }
      err += 2LL * minor;
      a += majorStep;
    }
  };
  if (xMajor)
    walk(std::true_type{});
  else
    walk(std::false_type{});
  dashPhase += steps;
}

namespace {

// Draws the pen along surface-coordinate points, the last point left out.
void StrokeOpen(TDrawScope& scope, std::span<const TPoint> points) {
  const TPen* pen = scope.Canvas().Pen();
  if (pen->Style() == psClear || points.size() < 2) return;
  if (pen->Width() > 1) return WidePolyline(scope, points, false);
  int phase = 0;
  for (std::size_t i = 1; i < points.size(); ++i)
    ThinLine(scope, points[i - 1].X, points[i - 1].Y, points[i].X, points[i].Y, phase);
}

TPoint ToSurface(const TCanvas& c, int x, int y) { return {x + c.Origin().X, y + c.Origin().Y}; }

}  // namespace

void TCanvas::MoveTo(int x, int y) {
  FPenPos = {x, y};
  auto& state = *FState;
  if (state.PathOpen) state.Path.MoveTo(x + FOrigin.X, y + FOrigin.Y);
}

void TCanvas::LineTo(int x, int y) {
  TDrawScope scope(*this, TDrawScope::kPen | TDrawScope::kBrush);
  const TPoint from = ToSurface(*this, FPenPos.X, FPenPos.Y), to = ToSurface(*this, x, y);
  FPenPos = {x, y};
  if (scope.Recording()) {
    if (scope.State().Path.ElementCount() == 0) scope.State().Path.MoveTo(from.X, from.Y);
    scope.State().Path.LineTo(to.X, to.Y);
    return;
  }
  if (!scope.Ok()) return;
  const TPoint line[2] = {from, to};
  StrokeOpen(scope, line);
}

void TCanvas::Polyline(std::span<const TPoint> points) {
  if (points.empty()) return;
  TDrawScope scope(*this, TDrawScope::kPen | TDrawScope::kBrush);
  std::vector<TPoint> surfacePoints;
  surfacePoints.reserve(points.size());
  for (const TPoint& p : points) surfacePoints.push_back(ToSurface(*this, p.X, p.Y));
  if (scope.Recording()) {
    auto& path = scope.State().Path;
    path.MoveTo(surfacePoints[0].X, surfacePoints[0].Y);
    for (std::size_t i = 1; i < surfacePoints.size(); ++i)
      path.LineTo(surfacePoints[i].X, surfacePoints[i].Y);
    return;
  }
  if (!scope.Ok()) return;
  StrokeOpen(scope, surfacePoints);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  TDrawScope scope(*this, TDrawScope::kPen | TDrawScope::kBrush);
  if (scope.Recording()) {
    scope.State().Path.AddRect(x1 + FOrigin.X, y1 + FOrigin.Y, x2 - x1 - 1, y2 - y1 - 1);
    return;
  }
  if (!scope.Ok()) return;
  const TRect box{x1 + FOrigin.X, y1 + FOrigin.Y, x2 + FOrigin.X, y2 + FOrigin.Y};
  if (FPen->Style() != psClear) return FillAndOutline(scope, box, 0, 0, TFigureFill::Inside);
  // Without a pen the platform fills one pixel less on the right and bottom. The brush
  // goes through the pen mode, as an outline would.
  if (FBrush->Style() == bsClear) return;
  const TRect& clip = scope.Clip();
  const std::uint32_t brushPixel = ColorToPixel(FBrush->Color());
  PenBox(scope.Surface(), clip, {box.Left, box.Top, box.Right - 1, box.Bottom - 1}, brushPixel, FPen->Mode());
}

void TCanvas::FillRect(const TRect& r) { ::FillRect(Handle(), r, FBrush->Color()); }

void TCanvas::FrameRect(const TRect& r) { ::FrameRect(Handle(), r, FBrush->Color()); }

int FillRect(HDC dc, const TRect& r, TColor brushColor) {
  TDrawScope scope(*dc, TDrawScope::kBrush);
  if (!scope.Ok() || dc->Brush()->Style() == bsClear) return 0;
  // The platform fills a box given with its corners swapped as the box between them.
  TRect box{std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
            std::max(r.Top, r.Bottom)};
  OffsetRect(box, dc->Origin().X, dc->Origin().Y);
  FillBox(scope.Surface(), scope.Clip(), box, ColorToPixel(brushColor));
  return 1;
}

int FrameRect(HDC dc, const TRect& r, TColor brushColor) {
  TDrawScope scope(*dc, TDrawScope::kBrush);
  if (!scope.Ok() || r.IsEmpty()) return 0;
  TRect box = r;
  OffsetRect(box, dc->Origin().X, dc->Origin().Y);
  const std::uint32_t pixel = ColorToPixel(brushColor);
  TSurface& s = scope.Surface();
  const TRect& clip = scope.Clip();
  FillBox(s, clip, {box.Left, box.Top, box.Right, box.Top + 1}, pixel);
  FillBox(s, clip, {box.Left, box.Bottom - 1, box.Right, box.Bottom}, pixel);
  FillBox(s, clip, {box.Left, box.Top, box.Left + 1, box.Bottom}, pixel);
  FillBox(s, clip, {box.Right - 1, box.Top, box.Right, box.Bottom}, pixel);
  return 1;
}

TColor TCanvas::Pixels(int x, int y) {
  TDrawScope scope(*this, TDrawScope::kRead);
  if (!scope.Ok()) return -1;
  const TPoint p = ToSurface(*this, x, y);
  if (!PtInRect(scope.Clip(), p)) return -1;
  return PixelToColor(scope.Surface().Row(p.Y)[p.X]);
}

void TCanvas::SetPixels(int x, int y, TColor color) {
  TDrawScope scope(*this, TDrawScope::kPen);
  if (!scope.Ok()) return;
  const TPoint p = ToSurface(*this, x, y);
  if (!PtInRect(scope.Clip(), p)) return;
  scope.Surface().Row(p.Y)[p.X] = ColorToPixel(color);
}

TRect TCanvas::ClipRect() {
  TRect r;
  GetClipBox(this, r);
  return r;
}

// --- device context functions ---

int SetBkMode(HDC dc, int mode) {
  TCanvasAccess::RequireBrush(*dc);
  int& current = TCanvasAccess::BkMode(*dc);
  const int previous = current;
  if (mode == TRANSPARENT || mode == OPAQUE) current = mode;
  return previous;
}

int GetBkMode(HDC dc) { return dc->BkMode(); }

int SetPolyFillMode(HDC dc, int mode) {
  if (mode != ALTERNATE && mode != WINDING) return 0;
  int& current = dc->DrawState().PolyFillMode;
  const int previous = current;
  current = mode;
  return previous;
}

int GetPolyFillMode(HDC dc) { return dc->DrawState().PolyFillMode; }

TColor SetBkColor(HDC dc, TColor color) {
  TCanvasAccess::RequireBrush(*dc);
  auto& state = dc->DrawState();
  const TColor previous = state.BkColor;
  state.BkColor = color;
  return previous;
}

TColor SetTextColor(HDC dc, TColor color) {
  TCanvasAccess::RequireFont(*dc);
  auto& state = dc->DrawState();
  const TColor previous = state.TextColor;
  state.TextColor = color;
  return previous;
}

TColor GetTextColor(HDC dc) {
  TCanvasAccess::RequireFont(*dc);
  return dc->DrawState().TextColor;
}

namespace {

int RegionKind(HDC dc) {
  TRect r;
  return GetClipBox(dc, r);
}

// The device origin as the owner places the canvas now. A control's canvas learns its
// origin when it takes its surface, so a clip set before the first drawing of a paint
// must take the surface first.
TPoint CurrentOrigin(HDC dc) {
  TDrawScope scope(*dc, TDrawScope::kRead);
  return dc->Origin();
}

}  // namespace

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
  const TPoint origin = CurrentOrigin(dc);
  auto& state = dc->DrawState();
  TRect r{left + origin.X, top + origin.Y, right + origin.X, bottom + origin.Y};
  if (state.HasUserClip) {
    IntersectRect(state.UserClip, state.UserClip, r);
  } else {
    state.UserClip = r.IsEmpty() ? TRect{} : r;
    state.HasUserClip = true;
  }
  return RegionKind(dc);
}

int SelectClipRect(HDC dc, const TRect* r) {
  auto& state = dc->DrawState();
  if (r == nullptr) {
    state.HasUserClip = false;
  } else {
    const TPoint origin = CurrentOrigin(dc);
    state.HasUserClip = true;
    state.UserClip = *r;
    OffsetRect(state.UserClip, origin.X, origin.Y);
  }
  return RegionKind(dc);
}

int GetClipBox(HDC dc, TRect& r) {
  TDrawScope scope(*dc, TDrawScope::kRead);
  if (!scope.Ok()) {
    r = {};
    return NULLREGION;
  }
  r = scope.Clip();
  OffsetRect(r, -dc->Origin().X, -dc->Origin().Y);
  return SIMPLEREGION;
}

int SaveDC(HDC dc) {
  auto& state = dc->DrawState();
  state.Saved.push_back(
      {state.HasUserClip, state.UserClip, dc->BkMode(), state.BkColor, state.TextColor,
       state.PolyFillMode});
  return int(state.Saved.size());
}

bool RestoreDC(HDC dc, int savedDC) {
  auto& state = dc->DrawState();
  const int depth = int(state.Saved.size());
  const int level = savedDC < 0 ? depth + 1 + savedDC : savedDC;
  if (level < 1 || level > depth) return false;
  const auto saved = state.Saved[std::size_t(level - 1)];
  state.Saved.resize(std::size_t(level - 1));
  state.HasUserClip = saved.HasUserClip;
  state.UserClip = saved.UserClip;
  TCanvasAccess::BkMode(*dc) = saved.BkMode;
  state.BkColor = saved.BkColor;
  state.TextColor = saved.TextColor;
  state.PolyFillMode = saved.PolyFillMode;
  return true;
}
