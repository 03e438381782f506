// TTargaImage: a picture class that reads Targa (TGA) files into a bitmap: colour-mapped,
// true-colour and grey pictures, and run-length encoded true colour. It shares the life
// cycle of TPCXImage through TFileGraphic: a shared file holder, a lazily rebuilt bitmap,
// progress reports, saving of the unchanged file. Registered with TPicture under the
// extension "TGA".
#pragma once

#include "imaging/kvfilegraphic.h"

// The 18-byte header at the start of a Targa file (words little-endian).
struct TTargaHeader {
  Byte IDLength = 0;
  Byte ColorMapType = 0;
  Byte ImageType = 0;  // 1 colour-mapped, 2 true colour, 3 grey, 10 run-length true colour
  Word ColorMapStart = 0;
  Word ColorMapLength = 0;
  Byte ColorMapEntrySize = 0;  // bits
  Word XOrigin = 0;
  Word YOrigin = 0;
  Word ImageWidth = 0;
  Word ImageHeight = 0;
  Byte PixelDepth = 0;
  Byte ImageDescriptor = 0;  // bits 4 and 5: the screen origin

  static constexpr int kSize = 18;
  static TTargaHeader FromBytes(const Byte* bytes);  // kSize bytes
};

// The file holder that copies of a Targa picture share.
class TTargaData : public TFileData {};

class TTargaImage : public TFileReader<TTargaHeader, TTargaData> {
 public:
  TTargaImage();

  // The form description's reading ends with one more ending report.
  void ReadData(TStream* Stream) override;

  // 0 bottom left, 1 bottom right, 2 top left, 3 top right.
  Byte Origin() const { return FOrigin; }

 protected:
  void Decode() override;

 private:
  void ReadHeader();
  void ReadIdent();
  void DecodeIndexed();
  void DecodeGray();
  void DecodeTrueColor();
  void DecodeRLE();
  void Convert();
  void ReadDirect(const Byte* Data, Int64 DataSize, TRowsToWrite& Rows);
  HPALETTE ReadColorMap();
  Int64 ReadAt(Int64 position, Byte* buffer, Int64 count);  // from the held file

  Byte FOrigin = 0;
  bool FError = false;
  Int64 FPositionReached = 0;  // how far the header, identification and map reads got
};
