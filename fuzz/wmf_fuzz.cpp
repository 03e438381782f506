// Fuzz target: arbitrary bytes through the metafile reader; what loads is played onto
// a small bitmap and, when small, at its own size.
#include "FuzzPicture.h"
#include "host/codecs/Metafile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::Initialize(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TMetafile picture;
  if (!fuzz::Load(data, size, picture)) return 0;
  TBitmap canvas(32, 24, pf24bit);
  canvas.Canvas()->StretchDraw(Rect(0, 0, 32, 24), &picture);
  if (fuzz::IsSmall(picture, 65536)) {
    TBitmap own;
    own.Assign(&picture);
    fuzz::ReadRows(own);
  }
  fuzz::DrawSmall(picture);
  return 0;
}
