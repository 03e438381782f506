// Private to host/codecs: what the picture readers share. Input bounds, the whole-file
// buffer a reader decodes from and drawing of pictures with an alpha channel.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "host/graphics/Bitmap.h"
#include "host/graphics/Picture.h"

namespace codecs {

// Reads the stream from its position to its end. Raises EInvalidGraphic (with the
// format's name) when there is nothing to read or more than a picture file can hold.
std::vector<Byte> ReadRest(TStream* stream, const char* format);

// Raises EInvalidGraphic "<format> picture too large (W x H)" when a buffer of `bytes`
// would exceed the fixed bound.
void CheckPixelBytes(Int64 bytes, int width, int height, const char* format);

// Makes `bitmap` a picture of the given size and format with every byte zero, and
// returns the first byte of each row (top row first).
std::vector<Byte*> PrepareBitmap(TBitmap& bitmap, int width, int height, TPixelFormat format,
                                 const std::vector<TRGBQuad>& colors = {});

// The same for a decoder that writes each row once, top to bottom: the rows are left
// uncleared, so a large picture's memory is first touched row by row between progress
// reports rather than all at once before the first row. The decoder must end with
// ClearUnwritten, or drop the bitmap.
std::vector<Byte*> PrepareRowsToWrite(TBitmap& bitmap, int width, int height, TPixelFormat format,
                                      const std::vector<TRGBQuad>& colors = {});

// Zeroes what a decoder left unwritten in rows from PrepareRowsToWrite: the padding past
// `usedBytes` of the first `written` rows, and every row after them (the data ended
// early, or a row was cut short by an error).
void ClearUnwritten(const TBitmap& bitmap, const std::vector<Byte*>& rows, int written,
                    std::size_t usedBytes);

// Draws a picture given as rows of 0xAARRGGBB pixels with straight (not premultiplied)
// alpha onto `canvas`, stretched nearest-neighbour to `rect`: each pixel is combined
// with what the canvas shows. `row(y)` returns source row y (width pixels).
void DrawAlphaRows(TCanvas* canvas, const TRect& rect, int width, int height,
                   const std::function<const std::uint32_t*(int)>& row);

// A pf32bit bitmap whose fourth byte is the alpha of each pixel.
void DrawAlphaBitmap(TCanvas* canvas, const TRect& rect, const TBitmap& bitmap);

// An indexed bitmap (pf1bit, pf4bit, pf8bit) whose colour i has the opacity alpha[i]
// (missing entries are opaque).
void DrawIndexedAlpha(TCanvas* canvas, const TRect& rect, const TBitmap& bitmap,
                      const std::vector<Byte>& alpha);

// The palette of the bitmap's colours as a new handle (null for none).
HPALETTE PaletteOf(const std::vector<TRGBQuad>& colors);

std::vector<TRGBQuad> GreyColors(int count);

// Whether the alpha bytes of a pf32bit bitmap carry transparency: some pixel is not
// opaque, and not every pixel is zero-alpha (rows written without alpha).
bool BitmapHasAlpha(const TBitmap& bitmap);

// The running reports of a decoding loop: one at each whole percent it passes (at most
// 99; the ending report says 100), so that a progress bar moves while a large picture
// decodes, and no more often than that.
class TPercentSteps {
 public:
  explicit TPercentSteps(std::function<void(Byte percent)> report) : FReport(std::move(report)) {}
  void Done(Int64 done, Int64 total) {
    if (total <= 0) return;
    const int percent = int(std::clamp<Int64>(done * 100 / total, 0, 99));
    if (percent <= FLast) return;
    FLast = percent;
    FReport(Byte(percent));
  }

 private:
  std::function<void(Byte)> FReport;
  int FLast = 0;
};


}  // namespace codecs
