/*
 * Supports the picture decoders at both ends of their work: it loads and bounds the input, shapes
 * the bitmap they fill, and paints the result with alpha. A decoder takes its bytes from ReadRest,
 * gets row pointers from one of the two Prepare functions, and writes pixels straight through
 * them. Drawing funnels into DrawAlphaRows, which pulls source rows through a callback, so 32-bit
 * bitmaps hand over their own scan lines while indexed ones are expanded a row at a time. No state
 * is kept between calls; bad input raises EInvalidGraphic, whereas drawing requests that cannot be
 * met return silently.
 */
#include "host/codecs/CodecPrivate.h"

#include <algorithm>
#include <cstring>

#include "host/graphics/CanvasPrivate.h"

namespace codecs {

std::vector<Byte> ReadRest(TStream* stream, const char* format) {
  if (stream == nullptr) throw EInvalidGraphic(String(format) + " picture: no stream");
  const Int64 size = stream->Size() - stream->Position();
  if (size <= 0) throw EInvalidGraphic(String(format) + " picture is empty");
  // The bound is tested before the buffer is allocated, so an oversized stream costs no memory.
  if (size > kMaxPictureBytes)
    throw EInvalidGraphic(String(format) + " picture file too large (" + IntToStr(size) + " bytes)");
  std::vector<Byte> data(static_cast<std::size_t>(size));
  const Int64 got = stream->Read(data.data(), size);
  // A short read shrinks the buffer to the bytes that arrived. A negative result counts as zero
  // and ends in the "empty" error below.
  data.resize(static_cast<std::size_t>(std::max<Int64>(got, 0)));
  if (data.empty()) throw EInvalidGraphic(String(format) + " picture is empty");
  return data;
}

void CheckPixelBytes(Int64 bytes, int width, int height, const char* format) {
  if (width <= 0 || height <= 0)
    throw EInvalidGraphic(String(format) + " picture has no pixels (" + IntToStr(width) + " x " +
                          IntToStr(height) + ")");
  if (bytes > kMaxPictureBytes)
    throw EInvalidGraphic(String(format) + " picture too large (" + IntToStr(width) + " x " +
                          IntToStr(height) + ")");
}

namespace {

// An empty bitmap of the format and colours, ready to be sized.
void Reshape(TBitmap& bitmap, TPixelFormat format, const std::vector<TRGBQuad>& colors) {
  bitmap.Assign(nullptr);
  bitmap.SetPixelFormat(format);
  if (!colors.empty()) bitmap.SetColors(colors);
  // Sizing fills the bitmap with the brush colour. PrepareBitmap relies on this black when it
  // skips its own clearing for 24 bits, so the brush must be set before the size.
  bitmap.Canvas()->Brush()->SetColor(clBlack);
}

std::vector<Byte*> RowsOf(TBitmap& bitmap) {
  std::vector<Byte*> rows(static_cast<std::size_t>(bitmap.Height()));
  for (int y = 0; y < bitmap.Height(); ++y) rows[std::size_t(y)] = static_cast<Byte*>(bitmap.ScanLine(y));
  return rows;
}

}  // namespace

std::vector<Byte*> PrepareBitmap(TBitmap& bitmap, int width, int height, TPixelFormat format,
                                 const std::vector<TRGBQuad>& colors) {
  Reshape(bitmap, format, colors);
  bitmap.SetSize(width, height);
  std::vector<Byte*> rows = RowsOf(bitmap);
  // Black is all zero bytes in 24 bits, so the size's fill already cleared the rows; a
  // second pass over a large picture would only cost time before its first row.
  if (format != pf24bit)
    for (Byte* row : rows) std::memset(row, 0, static_cast<std::size_t>(bitmap.RowBytes()));
  return rows;
}

std::vector<Byte*> PrepareRowsToWrite(TBitmap& bitmap, int width, int height, TPixelFormat format,
                                      const std::vector<TRGBQuad>& colors) {
  Reshape(bitmap, format, colors);
  bitmap.SetSizeUncleared(width, height);
  return RowsOf(bitmap);
}

void ClearUnwritten(const TBitmap& bitmap, const std::vector<Byte*>& rows, int written,
                    std::size_t usedBytes) {
  const std::size_t rowBytes = static_cast<std::size_t>(bitmap.RowBytes());
  // Without this cap, a `usedBytes` above the row size would make `rowBytes - from` wrap to a huge
  // length.
  usedBytes = std::min(usedBytes, rowBytes);
  for (std::size_t y = 0; y < rows.size(); ++y) {
    // With 12-byte rows, `written` 3 and `usedBytes` 10, rows 0 to 2 lose only bytes 10 and 11,
    // and later rows are zeroed whole.
    const std::size_t from = Int64(y) < written ? usedBytes : 0;
    std::memset(rows[y] + from, 0, rowBytes - from);
  }
}

namespace {

// Maps destination pixel i of n to the source pixel, out of m, under its centre. Shrinking 4
// pixels to 2 picks 1 and 3; for i below n the result stays below m.
inline int SourceStep(int i, int n, int m) {
  return int((std::int64_t(2 * i + 1) * m) / (std::int64_t(2) * n));
}

// Puts straight-alpha `s` over `d`. Zero alpha returns `d` untouched, its top byte included; other
// results are opaque. A channel of 200 at alpha 128 over 100 gives v = 38427 and the result 150.
inline std::uint32_t Blend(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24;
  if (a == 255) return s | kOpaque;
  if (a == 0) return d;
  const std::uint32_t na = 255 - a;
  auto mix = [&](int shift) {
    const std::uint32_t v = ((s >> shift) & 255) * a + ((d >> shift) & 255) * na + 127;
    return ((v + (v >> 8)) >> 8) & 255;  // v / 255, rounded
  };
  return kOpaque | (mix(16) << 16) | (mix(8) << 8) | mix(0);
}

}  // namespace

void DrawAlphaRows(TCanvas* canvas, const TRect& rect, int width, int height,
                   const std::function<const std::uint32_t*(int)>& row) {
  if (canvas == nullptr || width <= 0 || height <= 0) return;
  int x = rect.Left, y = rect.Top, w = rect.Width(), h = rect.Height();
  if (w == 0 || h == 0) return;
  // A negative extent means a mirrored picture. Left 10 and Right 4 become x = 4 and w = 6 with
  // flipX set, so the leftmost column shows source position 5.
  const bool flipX = w < 0, flipY = h < 0;
  if (flipX) { x += w; w = -w; }
  if (flipY) { y += h; h = -h; }

  TDrawScope scope(*canvas, 0);
  if (!scope.Ok()) return;
  TSurface& surface = scope.Surface();
  // The origin is added before clipping because the clip and the surface rows are addressed in
  // surface coordinates.
  x += scope.Origin().X;
  y += scope.Origin().Y;
  TRect target{x, y, x + w, y + h};
  if (!IntersectRect(target, target, scope.Clip())) return;

  // The horizontal mapping is the same for each row, so it is worked out once. Positions count
  // from the unclipped `x`, which keeps the scaling unchanged when part of the picture is clipped
  // away.
  std::vector<int> columns(static_cast<std::size_t>(target.Width()));
  for (int dx = target.Left; dx < target.Right; ++dx) {
    int i = dx - x;
    if (flipX) i = w - 1 - i;
    columns[std::size_t(dx - target.Left)] = w == width ? i : SourceStep(i, w, width);
  }
  for (int dy = target.Top; dy < target.Bottom; ++dy) {
    int j = dy - y;
    if (flipY) j = h - 1 - j;
    const int r = h == height ? j : SourceStep(j, h, height);
    // The returned pointer is used only until the next call of `row`, which lets a callback reuse
    // one buffer.
    const std::uint32_t* in = row(r);
    std::uint32_t* out = surface.Row(dy);
    for (int dx = target.Left; dx < target.Right; ++dx)
      out[dx] = Blend(in[columns[std::size_t(dx - target.Left)]], out[dx]);
  }
}

void DrawAlphaBitmap(TCanvas* canvas, const TRect& rect, const TBitmap& bitmap) {
  if (bitmap.Empty() || BitsPerPixel(bitmap.PixelFormat()) != 32) return;
  DrawAlphaRows(canvas, rect, bitmap.Width(), bitmap.Height(), [&](int y) {
    return static_cast<const std::uint32_t*>(bitmap.ScanLine(y));
  });
}

void DrawIndexedAlpha(TCanvas* canvas, const TRect& rect, const TBitmap& bitmap,
                      const std::vector<Byte>& alpha) {
  const TPixelFormat format = bitmap.PixelFormat();
  if (bitmap.Empty() || (format != pf1bit && format != pf4bit && format != pf8bit)) return;
  std::uint32_t lookup[256];
  const auto& colors = bitmap.Colors();
  // All 256 entries are filled, so any index a pixel can hold is in range; those beyond the colour
  // table become black.
  for (int i = 0; i < 256; ++i) {
    std::uint32_t p = 0;
    if (std::size_t(i) < colors.size())
      p = (std::uint32_t(colors[std::size_t(i)].rgbRed) << 16) |
          (std::uint32_t(colors[std::size_t(i)].rgbGreen) << 8) | colors[std::size_t(i)].rgbBlue;
    const std::uint32_t a = std::size_t(i) < alpha.size() ? alpha[std::size_t(i)] : 255;
    lookup[i] = (a << 24) | p;
  }
  const int width = bitmap.Width(), bits = BitsPerPixel(format);
  std::vector<std::uint32_t> line(static_cast<std::size_t>(width));
  // Enlarging asks for the same source row several times in succession. Remembering the last one
  // avoids unpacking it again, and -1 matches no row.
  int decoded = -1;
  DrawAlphaRows(canvas, rect, width, bitmap.Height(), [&](int y) {
    if (y != decoded) {
      const Byte* in = static_cast<const Byte*>(bitmap.ScanLine(y));
      for (int x = 0; x < width; ++x) {
        // Packed pixels run from the high bits down. At x = 5, 4-bit data uses the low half of
        // byte 2, and 1-bit data uses bit 2 of byte 0.
        unsigned index;
        if (bits == 8)
          index = in[x];
        else if (bits == 4)
          index = (in[x >> 1] >> ((x & 1) ? 0 : 4)) & 15;
        else
          index = (in[x >> 3] >> (7 - (x & 7))) & 1;
        line[std::size_t(x)] = lookup[index];
      }
      decoded = y;
    }
    return line.data();
  });
}

HPALETTE PaletteOf(const std::vector<TRGBQuad>& colors) {
  if (colors.empty()) return nullptr;
  std::vector<TPaletteEntry> entries;
  entries.reserve(colors.size());
  for (const auto& q : colors) entries.push_back({q.rgbRed, q.rgbGreen, q.rgbBlue, 0});
  return CreatePalette(entries.data(), int(std::min<std::size_t>(entries.size(), 256)));
}

// Spreads the greys evenly from black to white: 4 gives 0, 85, 170 and 255. A count of 1 gives
// black alone, avoiding a division by zero.
std::vector<TRGBQuad> GreyColors(int count) {
  std::vector<TRGBQuad> colors(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const Byte v = Byte(count > 1 ? i * 255 / (count - 1) : 0);
    colors[std::size_t(i)] = TRGBQuad{v, v, v, 0};
  }
  return colors;
}

bool BitmapHasAlpha(const TBitmap& bitmap) {
  if (bitmap.Empty() || BitsPerPixel(bitmap.PixelFormat()) != 32) return false;
  // Both flags accumulate over the whole bitmap, so fully opaque and fully zero alpha both give
  // false. One pixel of alpha 128 sets both at once, and the scan stops after its row.
  bool anyTranslucent = false, anyNonZero = false;
  for (int y = 0; y < bitmap.Height(); ++y) {
    const Byte* in = static_cast<const Byte*>(bitmap.ScanLine(y));
    for (int x = 0; x < bitmap.Width(); ++x) {
      const Byte a = in[4 * x + 3];
      anyTranslucent |= a != 255;
      anyNonZero |= a != 0;
    }
    if (anyTranslucent && anyNonZero) return true;
  }
  return false;
}

}  // namespace codecs
