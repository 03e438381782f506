// Fuzz target: arbitrary bytes through the GIF reader; what loads is read, drawn, and
// small pictures are encoded anew (through a copy of the bitmap) and read back.
#include "FuzzPicture.h"
#include "host/codecs/Gif.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::Initialize(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TGIFImage picture;
  if (!fuzz::Load(data, size, picture)) return 0;
  fuzz::ReadRows(*picture.Bitmap());
  fuzz::Sink = fuzz::Sink + unsigned(picture.BitsPerPixel() + picture.Version() + picture.TransparentIndex());
  if (fuzz::IsSmall(picture)) {
    TGIFImage copy;
    copy.Assign(picture.Bitmap());
    fuzz::SaveAndReload<TGIFImage>(copy);
  }
  fuzz::DrawSmall(picture);
  return 0;
}
