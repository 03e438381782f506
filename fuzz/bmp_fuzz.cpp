// Fuzz target: arbitrary bytes through the BMP reader; what loads is read, drawn, and
// small pictures go through the writer and back.
#include "FuzzPicture.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::Initialize(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TBitmap picture;
  if (!fuzz::Load(data, size, picture)) return 0;
  fuzz::ReadRows(picture);
  if (fuzz::IsSmall(picture)) fuzz::SaveAndReload<TBitmap>(picture);
  fuzz::DrawSmall(picture);
  return 0;
}
