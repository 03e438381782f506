// TPCXImage: a picture class that reads PCX files (run-length encoded) into a bitmap.
// The file's bytes are held in a shared TPCXData, so copies of a picture share one
// copy of the file; the bitmap is decoded on load and again after a change dropped it
// (the life cycle of TFileGraphic). Registered with TPicture under the extension "PCX".
#pragma once

#include "imaging/kvfilegraphic.h"

// The 128-byte header at the start of a PCX file (words little-endian).
struct TPCXHeader {
  Byte Manufacturer = 0;  // 10 for every PCX file
  Byte Version = 0;
  Byte Encoding = 0;      // 1: run-length encoded
  Byte BitsPerPixel = 0;  // per plane
  Word Xmin = 0;
  Word Ymin = 0;
  Word Xmax = 0;  // inclusive
  Word Ymax = 0;  // inclusive
  Word HDpi = 0;
  Word VDpi = 0;
  Byte ColorMap[48]{};  // 16 colours red, green, blue (4-bit pictures)
  Byte Reserved = 0;
  Byte NPlanes = 0;
  Word BytesPerLine = 0;  // of one plane
  Word PaletteInfo = 0;   // 2: grey scale
  Byte Filler[58]{};

  static constexpr int kSize = 128;
  static TPCXHeader FromBytes(const Byte* bytes);  // kSize bytes
};

// The file holder that copies of a PCX picture share.
class TPCXData : public TFileData {};

class TPCXImage : public TFileReader<TPCXHeader, TPCXData> {
 public:
  TPCXImage();

 protected:
  void Decode() override;

 private:
  void ReadHeader();
  void DecodeRLE(int height, Byte bpp);
  HPALETTE ReadPalette256();
  HPALETTE ReadPalette16() const;
  Byte PixelAt(Int64 index) const {
    return index >= 0 && index < Int64(FPixels.size()) ? FPixels[std::size_t(index)] : 0;
  }
};
