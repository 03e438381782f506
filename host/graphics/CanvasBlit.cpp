// Copying pixels between canvases: BitBlt and StretchBlt with raster operations, and
// drawing pictures at their size or stretched (nearest neighbour).
#include <algorithm>
#if defined(__x86_64__)
#include <immintrin.h>
#endif
#include <vector>

#include "host/graphics/CanvasPrivate.h"
#include "host/graphics/Graphic.h"

namespace {

inline std::uint32_t Raster(DWORD rop, std::uint32_t src, std::uint32_t dst, std::uint32_t pat) {
  std::uint32_t r;
  switch (rop) {
    case SRCCOPY: return src | kOpaque;
    case SRCPAINT: r = src | dst; break;
    case SRCAND: r = src & dst; break;
    case SRCINVERT: r = src ^ dst; break;
    case SRCERASE: r = src & ~dst; break;
    case NOTSRCCOPY: r = ~src; break;
    case NOTSRCERASE: r = ~(src | dst); break;
    case MERGEPAINT: r = ~src | dst; break;
    case DSTINVERT: r = ~dst; break;
    case BLACKNESS: r = 0; break;
    case WHITENESS: r = ~0u; break;
    case PATCOPY: r = pat; break;
    case MERGECOPY: r = src & pat; break;
    case PATPAINT: r = pat | ~src | dst; break;
    case PATINVERT: r = pat ^ dst; break;
    default: r = src; break;
  }
  return (r & kRgbMask) | kOpaque;
}

bool UsesSource(DWORD rop) {
  return rop != DSTINVERT && rop != BLACKNESS && rop != WHITENESS && rop != PATCOPY &&
         rop != PATINVERT;
}

// Source coordinate of destination step i when n destination pixels show m source
// pixels: the source pixel under the centre of the destination pixel.
inline int SourceStep(int i, int n, int m) {
  return int((std::int64_t(2 * i + 1) * m) / (std::int64_t(2) * n));
}

}  // namespace

namespace {

// out[k] = in[map[k]], opaque: the inner loop of stretching. The processors' gather
// instructions fetch eight source pixels at once; the plain loop serves the others.
void GatherRowPlain(std::uint32_t* __restrict out, const std::uint32_t* __restrict in,
                    const int* __restrict map, int n) {
  for (int k = 0; k < n; ++k) out[k] = in[map[k]] | kOpaque;
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) void GatherRowAvx2(std::uint32_t* __restrict out,
                                                   const std::uint32_t* __restrict in,
                                                   const int* __restrict map, int n) {
  const __m256i opaque = _mm256_set1_epi32(int(kOpaque));
  int k = 0;
  for (; k + 8 <= n; k += 8) {
    const __m256i index = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(map + k));
    const __m256i pixels = _mm256_i32gather_epi32(reinterpret_cast<const int*>(in), index, 4);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k), _mm256_or_si256(pixels, opaque));
  }
  GatherRowPlain(out + k, in, map + k, n - k);
}
#endif

void GatherRow(std::uint32_t* out, const std::uint32_t* in, const int* map, int n) {
#if defined(__x86_64__)
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) return GatherRowAvx2(out, in, map, n);
#endif
  GatherRowPlain(out, in, map, n);
}

}  // namespace

namespace {

// Stretches (nearest neighbour) or copies source pixels onto the destination, combining
// each pair with `combine(src, dst, pattern)`; `rop` only tells whether the source is read
// and whether the plain-copy fast path applies.
template <class Combine>
bool Blit(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, int sw,
          int sh, DWORD rop, Combine combine) {
  if (width == 0 || height == 0) return false;
  const bool needsSource = rop == 0 || UsesSource(rop);
  if (needsSource && (source == nullptr || sw == 0 || sh == 0)) return false;

  // Mirroring: a negative extent on one side only flips that axis.
  const bool flipX = (width < 0) != (sw < 0), flipY = (height < 0) != (sh < 0);
  if (width < 0) { x += width; width = -width; }
  if (height < 0) { y += height; height = -height; }
  if (sw < 0) { sx += sw; sw = -sw; }
  if (sh < 0) { sy += sh; sh = -sh; }

  // The source is read first into a copy when it is the destination itself.
  std::vector<std::uint32_t> sourceCopy;
  TSurface sourceSurface;
  TRect sourceClip;
  if (needsSource) {
    TDrawScope src(*source, TDrawScope::kRead);
    if (!src.Ok()) return false;
    sourceSurface = src.Surface();
    sourceClip = {0, 0, sourceSurface.Width, sourceSurface.Height};
    sx += source->Origin().X;
    sy += source->Origin().Y;
    if (source == dest) {
      sourceCopy.assign(sourceSurface.Bits,
                        sourceSurface.Bits + std::size_t(sourceSurface.Stride) * sourceSurface.Height);
      sourceSurface.Bits = sourceCopy.data();
    }
  }

  TDrawScope scope(*dest, TDrawScope::kBrush);
  if (!scope.Ok()) return false;
  TSurface& d = scope.Surface();
  const TRect& clip = scope.Clip();
  x += dest->Origin().X;
  y += dest->Origin().Y;
  const std::uint32_t pattern = ColorToPixel(dest->Brush()->Color());

  TRect target{x, y, x + width, y + height};
  if (!IntersectRect(target, target, clip)) return true;

  // Column map: the source column of each destination column, -1 outside the source.
  std::vector<int> columns(std::size_t(target.Width()));
  for (int dx = target.Left; dx < target.Right; ++dx) {
    int i = dx - x;
    if (flipX) i = width - 1 - i;
    const int c = sx + (sw == width ? i : SourceStep(i, width, sw));
    columns[std::size_t(dx - target.Left)] =
        needsSource && (c < sourceClip.Left || c >= sourceClip.Right) ? -1 : c;
  }
  const bool plainCopy = needsSource && rop == SRCCOPY &&
                         std::find(columns.begin(), columns.end(), -1) == columns.end();
  const bool straight = needsSource && sw == width && !flipX && rop == SRCCOPY &&
                        columns.front() >= 0 && columns.back() >= 0;

  for (int dy = target.Top; dy < target.Bottom; ++dy) {
    std::uint32_t* out = d.Row(dy);
    if (!needsSource) {
      for (int dx = target.Left; dx < target.Right; ++dx) out[dx] = combine(0, out[dx], pattern);
      continue;
    }
    int j = dy - y;
    if (flipY) j = height - 1 - j;
    const int r = sy + (sh == height ? j : SourceStep(j, height, sh));
    if (r < sourceClip.Top || r >= sourceClip.Bottom) continue;
    const std::uint32_t* in = sourceSurface.Row(r);
    if (straight) {  // a plain copy: locals and restrict let the compiler vectorise it
      const std::uint32_t* __restrict from = in + columns.front();
      std::uint32_t* __restrict to = out + target.Left;
      const int n = target.Width();
      for (int k = 0; k < n; ++k) to[k] = from[k] | kOpaque;
      continue;
    }
    std::uint32_t* __restrict o = out + target.Left;
    const int* __restrict map = columns.data();
    const int n = target.Width();
    if (plainCopy) {  // stretching: a gather through the column map
      GatherRow(o, in, map, n);
      continue;
    }
    for (int k = 0; k < n; ++k) {
      const int c = map[k];
      if (c >= 0) o[k] = combine(in[c], o[k], pattern);
    }
  }
  return true;
}

}  // namespace

bool StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy,
                int sw, int sh, DWORD rop) {
  return Blit(dest, x, y, width, height, source, sx, sy, sw, sh, rop,
              [rop](std::uint32_t s, std::uint32_t d, std::uint32_t p) { return Raster(rop, s, d, p); });
}

bool TransparentStretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx,
                           int sy, int sw, int sh, TColor transparent) {
  const std::uint32_t key = ColorToPixel(transparent) & kRgbMask;
  // DWORD 0 is no raster operation of the fast path, so every pixel goes through the test.
  return Blit(dest, x, y, width, height, source, sx, sy, sw, sh, 0,
              [key](std::uint32_t s, std::uint32_t d, std::uint32_t) {
                return (s & kRgbMask) == key ? d : (s | kOpaque);
              });
}

bool BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop) {
  return StretchBlt(dest, x, y, width, height, source, sx, sy, width, height, rop);
}

void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect) {
  StretchBlt(this, dest.Left, dest.Top, dest.Width(), dest.Height(), source, sourceRect.Left,
             sourceRect.Top, sourceRect.Width(), sourceRect.Height(), FCopyMode);
}

void TCanvas::Draw(int x, int y, TGraphic* graphic) {
  if (graphic == nullptr || graphic->Empty()) return;
  graphic->Draw(this, Bounds(x, y, graphic->Width(), graphic->Height()));
}

void TCanvas::StretchDraw(const TRect& r, TGraphic* graphic) {
  if (graphic == nullptr || graphic->Empty()) return;
  graphic->Draw(this, r);
}
