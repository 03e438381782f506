// Fuzz target: arbitrary bytes through the PNG reader. A file may be refused with one
// of the toolkit's exceptions; whatever loads is read row by row and drawn, and small ones saved and read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "host/graphics/Bitmap.h"
#include "host/testing/Headless.h"
#include "host/codecs/Png.h"

namespace {
volatile unsigned Sink = 0;  // keeps the pixel reads

void ReadRows(const TBitmap& bitmap) {
  unsigned sum = 0;
  for (int y = 0; y < bitmap.Height(); ++y) {
    const auto* row = static_cast<const Byte*>(bitmap.ScanLine(y));
    for (int i = 0; i < bitmap.RowBytes(); ++i) sum += row[i];
  }
  Sink = sum;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  InitializeHeadlessHost();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TMemoryStream stream;
  if (size != 0) stream.WriteBuffer(data, Int64(size));
  stream.SetPosition(0);
  TPNGImage picture;
  try {
    picture.LoadFromStream(&stream);
  } catch (const Exception&) {
    return 0;
  }
  ReadRows(*picture.Bitmap());
  // Small pictures also go through the writer and back.
  if (Int64(picture.Width()) * picture.Height() <= 4096) {
    TMemoryStream saved;
    picture.SaveToStream(&saved);
    saved.SetPosition(0);
    TPNGImage again;
    again.LoadFromStream(&saved);
  }
  TBitmap target(8, 8, pf32bit);
  target.Canvas()->StretchDraw(Rect(0, 0, 8, 8), &picture);
  target.Canvas()->StretchDraw(Rect(7, 7, -1, -1), &picture);
  return 0;
}
