// TPCXImage: a picture class that reads PCX files (run-length encoded) into a bitmap.
// The file's bytes are held in a shared TPCXData, so copies of a picture share one
// copy of the file; the bitmap is decoded on load and again after a change dropped it.
// Registered with TPicture under the extension "PCX".
#pragma once

#include <memory>
#include <vector>

#include "host/graphics/Bitmap.h"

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

// The file holder that copies of a picture share.
class TPCXData : public TSharedImage {
 public:
  std::unique_ptr<TMemoryStream> FStream;  // the whole file; null while empty

 protected:
  void FreeHandle() override;
};

class TPCXImage : public TGraphic {
 public:
  TPCXImage();
  ~TPCXImage() override;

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
  // The bitmap as it is now: null when nothing is decoded.
  TBitmap* DecodedBitmap() const { return FBitmap.get(); }
  const TPCXHeader& Header() const { return FHeader; }
  // The file holder; pictures that share one file share this object.
  const TPCXData* Data() const { return FImage; }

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
  void Decode();
  void DecodeRLE(int height, Byte bpp);
  HPALETTE ReadPalette256();
  HPALETTE ReadPalette16() const;
  static HPALETTE GrayPalette();
  void Report(TProgressStage Stage, Byte PercentDone, const String& Msg);
  Byte PixelAt(Int64 index) const {
    return index >= 0 && index < Int64(FPixels.size()) ? FPixels[std::size_t(index)] : 0;
  }

  TPCXData* FImage = nullptr;
  std::unique_ptr<TBitmap> FBitmap;
  int FWidth = 0;
  int FHeight = 0;
  TPCXHeader FHeader;
  HPALETTE FPalette = nullptr;  // belongs to FBitmap
  Byte FProgress = 0;
  std::vector<Byte> FPixels;  // decoded planes, only while decoding
  Int64 FPixelSize = 0;
  std::vector<Byte> FRaw;  // the file from offset 128 on, only while decoding
  Int64 FRawSize = 0;
};
