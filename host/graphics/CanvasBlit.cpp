// Copying pixels between canvases: BitBlt and StretchBlt with raster operations, and
// drawing pictures at their size or stretched (nearest neighbour).
#include <algorithm>
#if defined(__x86_64__)
#include <immintrin.h>
#endif
#include <optional>
#include <span>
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

// out[k] = in[map[k]], opaque: the inner loop of stretching, prepared once a blit for its
// column map. Where each group of destination pixels reads within a window of 32
// source pixels (stretches to more than about half the width), two loads and a permute
// make a group; otherwise the processors' gather instructions fetch eight pixels at a
// time, which costs several times more; the plain loop serves processors with neither.
class TColumnGather {
 public:
  TColumnGather(std::span<const int> map, int sourceWidth) : FMap(map) {
#if defined(__x86_64__)
    static const bool avx512 = __builtin_cpu_supports("avx512f");
    if (!avx512 || sourceWidth < kWindow) return;
    for (const int group : {16, 8})
      if (Plan(group, sourceWidth)) return;
#endif
  }

  void Row(std::uint32_t* out, const std::uint32_t* in) const {
    const int n = int(FMap.size());
#if defined(__x86_64__)
    if (FGroup > 0) {
      const int k = PermuteRow(out, in);
      return Plain(out + k, in, FMap.data() + k, n - k);
    }
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) return GatherAvx2(out, in, FMap.data(), n);
#endif
    Plain(out, in, FMap.data(), n);
  }

 private:
  static constexpr int kWindow = 32;  // source pixels that two vectors of 16 hold

  static void Plain(std::uint32_t* __restrict out, const std::uint32_t* __restrict in,
                    const int* __restrict map, int n) {
    for (int k = 0; k < n; ++k) out[k] = in[map[k]] | kOpaque;
  }

  // Each whole group's window starts at its first source pixel, moved left where the
  // window would pass the source's right edge; false if a group reads beyond its window.
  bool Plan(int group, int sourceWidth) {
    const std::size_t groups = FMap.size() / std::size_t(group);
    FBases.assign(groups, 0);
    FOffsets.assign(groups * std::size_t(group) + 16, 0);  // a group of 8 loads 16
    for (std::size_t g = 0; g < groups; ++g) {
      const auto first = FMap.begin() + std::ptrdiff_t(g) * group;
      const auto [lo, hi] = std::minmax_element(first, first + group);
      const int base = std::min(*lo, sourceWidth - kWindow);
      if (*lo < 0 || *hi - base >= kWindow) {
        FGroup = 0;
        return false;
      }
      FBases[g] = base;
      for (int i = 0; i < group; ++i) FOffsets[g * std::size_t(group) + std::size_t(i)] = first[i] - base;
    }
    FGroup = group;
    return true;
  }

#if defined(__x86_64__)
  // The whole groups of a row; returns how many destination pixels they made. (The
  // compiler's own header warns of an undefined upper half in taking a vector's lower
  // half, which is what is wanted.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
  __attribute__((target("avx512f"))) int PermuteRow(std::uint32_t* __restrict out,
                                                    const std::uint32_t* __restrict in) const {
    const __m512i opaque = _mm512_set1_epi32(int(kOpaque));
    const std::size_t groups = FBases.size();
    for (std::size_t g = 0; g < groups; ++g) {
      const std::uint32_t* window = in + FBases[g];
      const __m512i index = _mm512_loadu_si512(FOffsets.data() + g * std::size_t(FGroup));
      const __m512i pixels =
          _mm512_or_si512(_mm512_permutex2var_epi32(_mm512_loadu_si512(window), index,
                                                    _mm512_loadu_si512(window + 16)),
                          opaque);
      std::uint32_t* to = out + g * std::size_t(FGroup);
      if (FGroup == 16)
        _mm512_storeu_si512(to, pixels);
      else
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), _mm512_castsi512_si256(pixels));
    }
    return int(groups) * FGroup;
  }
#pragma GCC diagnostic pop

  __attribute__((target("avx2"))) static void GatherAvx2(std::uint32_t* __restrict out,
                                                         const std::uint32_t* __restrict in,
                                                         const int* __restrict map, int n) {
    const __m256i opaque = _mm256_set1_epi32(int(kOpaque));
    int k = 0;
    for (; k + 8 <= n; k += 8) {
      const __m256i index = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(map + k));
      const __m256i pixels = _mm256_i32gather_epi32(reinterpret_cast<const int*>(in), index, 4);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k), _mm256_or_si256(pixels, opaque));
    }
    Plain(out + k, in, map + k, n - k);
  }
#endif

  std::span<const int> FMap;
  int FGroup = 0;  // destination pixels per permute; 0: no permutes
  std::vector<int> FBases, FOffsets;
};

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

  std::optional<TColumnGather> gather;
  if (plainCopy && !straight) gather.emplace(columns, sourceSurface.Width);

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
      gather->Row(o, in);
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
