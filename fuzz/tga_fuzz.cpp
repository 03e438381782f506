// Fuzz target: arbitrary bytes through the Targa reader; what loads is decoded, read
// and drawn.
#include "FuzzPicture.h"
#include "imaging/kvtarga.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::Initialize(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TTargaImage picture;
  if (!fuzz::Load(data, size, picture)) return 0;
  fuzz::ReadRows(*picture.GetBitmap());
  fuzz::DrawSmall(picture);
  return 0;
}
