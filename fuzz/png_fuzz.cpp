// Fuzz target: arbitrary bytes through the PNG reader; what loads is read, drawn, and
// small pictures go through the writer and back.
#include "FuzzPicture.h"
#include "host/codecs/Png.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::Initialize(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TPNGImage picture;
  if (!fuzz::Load(data, size, picture)) return 0;
  fuzz::ReadRows(*picture.Bitmap());
  if (fuzz::IsSmall(picture)) fuzz::SaveAndReload<TPNGImage>(picture);
  fuzz::DrawSmall(picture);
  return 0;
}
