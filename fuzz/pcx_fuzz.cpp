// Fuzz target: arbitrary bytes through the PCX reader. A file may be refused with one
// of the toolkit's exceptions; whatever loads is decoded, read pixel by pixel and drawn.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "host/graphics/Bitmap.h"
#include "host/testing/Headless.h"
#include "imaging/kvpcx.h"

namespace {
volatile unsigned Sink = 0;  // keeps the pixel reads
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  InitializeHeadlessHost();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TMemoryStream stream;
  if (size != 0) stream.WriteBuffer(data, Int64(size));
  stream.SetPosition(0);
  TPCXImage picture;
  try {
    picture.LoadFromStream(&stream);
  } catch (const Exception&) {
    return 0;
  }
  const TBitmap* bitmap = picture.GetBitmap();
  unsigned sum = 0;
  for (int y = 0; y < bitmap->Height(); ++y) {
    const auto* row = static_cast<const Byte*>(bitmap->ScanLine(y));
    for (int i = 0; i < bitmap->RowBytes(); ++i) sum += row[i];
  }
  Sink = sum;
  TBitmap target(8, 8, pf32bit);
  target.Canvas()->StretchDraw(Rect(0, 0, 8, 8), &picture);
  return 0;
}
