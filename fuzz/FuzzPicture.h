// What the picture fuzz targets share: the headless host, loading arbitrary bytes
// through a reader (a refusal with one of the toolkit's exceptions is a fine answer),
// and the uses of whatever loads: reading every stored row, drawing, saving anew.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "host/graphics/Bitmap.h"
#include "host/testing/Headless.h"

namespace fuzz {

inline volatile unsigned Sink = 0;  // keeps the pixel reads

inline int Initialize() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  InitializeHeadlessHost();
  return 0;
}

// Loads the bytes into `picture`; false when the reader refused them.
template <class TPictureClass>
bool Load(const std::uint8_t* data, std::size_t size, TPictureClass& picture) {
  TMemoryStream stream;
  if (size != 0) stream.WriteBuffer(data, Int64(size));
  stream.SetPosition(0);
  try {
    picture.LoadFromStream(&stream);
  } catch (const Exception&) {
    return false;
  }
  return true;
}

inline void ReadRows(const TBitmap& bitmap) {
  unsigned sum = 0;
  for (int y = 0; y < bitmap.Height(); ++y) {
    const auto* row = static_cast<const Byte*>(bitmap.ScanLine(y));
    for (int i = 0; i < bitmap.RowBytes(); ++i) sum += row[i];
  }
  Sink = sum;
}

// Draws the picture stretched into a small bitmap, also mirrored.
inline void DrawSmall(TGraphic& picture) {
  TBitmap target(8, 8, pf32bit);
  target.Canvas()->StretchDraw(Rect(0, 0, 8, 8), &picture);
  target.Canvas()->StretchDraw(Rect(7, 7, -1, -1), &picture);
}

inline bool IsSmall(const TGraphic& picture, Int64 pixels = 4096) {
  return Int64(picture.Width()) * picture.Height() <= pixels;
}

// Saves `source` and reads the result back with a fresh `TPictureClass`.
template <class TPictureClass>
void SaveAndReload(TGraphic& source) {
  TMemoryStream saved;
  source.SaveToStream(&saved);
  saved.SetPosition(0);
  TPictureClass again;
  again.LoadFromStream(&saved);
}

}  // namespace fuzz
