// Fuzz target: arbitrary bytes through the icon reader; what loads is read and drawn.
#include "FuzzPicture.h"
#include "host/codecs/Icon.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::Initialize(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TIcon picture;
  if (!fuzz::Load(data, size, picture)) return 0;
  fuzz::ReadRows(*picture.Bitmap());
  fuzz::DrawSmall(picture);
  return 0;
}
