// TTargaImage: a picture class that reads Targa (TGA) files into a bitmap: colour-mapped,
// true-colour and grey pictures, and run-length encoded true colour. The twin of
// TPCXImage: a shared file holder, a lazily rebuilt bitmap, progress reports, saving of
// the unchanged file. Registered with TPicture under the extension "TGA".
#pragma once

#include <memory>
#include <vector>

#include "host/graphics/Bitmap.h"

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

class TTargaData : public TSharedImage {
 public:
  std::unique_ptr<TMemoryStream> FStream;  // the whole file; null while empty

 protected:
  void FreeHandle() override;
};

class TTargaImage : public TGraphic {
 public:
  TTargaImage();
  ~TTargaImage() override;

  void Assign(TPersistent* Source) override;
  void SetWidth(int value) override;
  void SetHeight(int value) override;
  void LoadFromStream(TStream* Stream) override;
  void SaveToStream(TStream* Stream) override;  // the held file, unchanged
  void ReadData(TStream* Stream) override;
  void WriteData(TStream* Stream) override;
  void LoadFromClipboardFormat(Word Format, THandle Data, HPALETTE APalette) override;
  void SaveToClipboardFormat(Word& Format, THandle& Data, HPALETTE& APalette) override;

  // The decoded bitmap, decoded from the held file first when a change dropped it.
  TBitmap* GetBitmap();
  TBitmap* DecodedBitmap() const { return FBitmap.get(); }
  const TTargaHeader& Header() const { return FHeader; }
  // 0 bottom left, 1 bottom right, 2 top left, 3 top right.
  Byte Origin() const { return FOrigin; }
  const TTargaData* Data() const { return FImage; }

 protected:
  void Changed(TObject* Sender) override;
  void Draw(TCanvas* ACanvas, const TRect& Rect) override;
  bool GetEmpty() const override;
  int GetWidth() const override;
  int GetHeight() const override;
  HPALETTE GetPalette() const override;

 private:
  void ReadStream(TStream* Stream);
  void ClearImage();
  void NewBitmap();
  void ReadHeader();
  void ReadIdent();
  void Decode();
  void DecodeIndexed();
  void DecodeGray();
  void DecodeTrueColor();
  void DecodeRLE();
  void Convert();
  HPALETTE ReadColorMap();
  static HPALETTE GrayPalette();
  void Report(TProgressStage Stage, Byte PercentDone, const String& Msg);
  Int64 ReadAt(Int64 position, Byte* buffer, Int64 count);  // from the held file

  TTargaData* FImage = nullptr;
  std::unique_ptr<TBitmap> FBitmap;
  int FWidth = 0;
  int FHeight = 0;
  TTargaHeader FHeader;
  HPALETTE FPalette = nullptr;  // belongs to FBitmap
  Byte FOrigin = 0;
  Byte FProgress = 0;
  std::vector<Byte> FPixels;  // decoded pixels, only while decoding
  std::vector<Byte> FRaw;     // the pixel data of the file, only while decoding
  Int64 FPixelSize = 0;
  Int64 FRawSize = 0;
  bool FError = false;
  Int64 FPositionReached = 0;  // how far the header, identification and map reads got
};
