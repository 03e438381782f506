// TJPEGImage: JPEG pictures. Colour files decode to a pf24bit bitmap, grey files to a
// pf8bit bitmap with a grey ramp; CMYK files are converted to colour. A file that ends
// early shows what it holds. Saving writes the loaded file unchanged, or encodes the
// bitmap (at CompressionQuality) when the picture was assigned or changed.
#pragma once

#include <memory>
#include <vector>

#include "host/graphics/Bitmap.h"

class TJPEGImage : public TGraphic {
 public:
  TJPEGImage();
  ~TJPEGImage() override;

  // Copies another JPEG picture, or takes the pixels of a bitmap.
  void Assign(TPersistent* Source) override;
  void SetWidth(int value) override;
  void SetHeight(int value) override;

  void LoadFromStream(TStream* stream) override;
  void SaveToStream(TStream* stream) override;
  void LoadFromClipboardFormat(Word format, THandle data, HPALETTE palette) override;
  void SaveToClipboardFormat(Word& format, THandle& data, HPALETTE& palette) override;

  // The decoded pixels.
  TBitmap* Bitmap() const { return FBitmap.get(); }
  bool Grayscale() const { return FGrayscale; }
  // 1 to 100; used when the bitmap is encoded.
  int CompressionQuality() const { return FCompressionQuality; }
  void SetCompressionQuality(int value);
  // Warnings the decoder gave (damaged or missing data).
  int Warnings() const { return FWarnings; }
  // Encodes the bitmap anew at the next save instead of writing the loaded file.
  void Compress();

 protected:
  void AssignTo(TPersistent* Dest) override;
  void Draw(TCanvas* canvas, const TRect& rect) override;
  bool GetEmpty() const override;
  int GetWidth() const override;
  int GetHeight() const override;

 private:
  std::unique_ptr<TBitmap> FBitmap;
  std::vector<Byte> FData;  // the file as loaded; empty once the pixels change
  bool FGrayscale = false;
  int FCompressionQuality = 90;
  int FWarnings = 0;
};
