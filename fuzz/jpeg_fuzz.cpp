// Fuzz target: arbitrary bytes through the JPEG reader; what loads is read, drawn, and
// small pictures are encoded anew and read back.
#include "FuzzPicture.h"
#include "host/codecs/Jpeg.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::Initialize(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TJPEGImage picture;
  if (!fuzz::Load(data, size, picture)) return 0;
  fuzz::ReadRows(*picture.Bitmap());
  if (fuzz::IsSmall(picture)) {
    picture.Compress();
    fuzz::SaveAndReload<TJPEGImage>(picture);
  }
  fuzz::DrawSmall(picture);
  return 0;
}
