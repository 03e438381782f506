// TJPEGImage: JPEG pictures. Colour files decode to a pf24bit bitmap, grey files to a
// pf8bit bitmap with a grey ramp; CMYK files are converted to colour. A file that ends
// early shows what it holds. Saving writes the loaded file unchanged, or encodes the
// bitmap (at CompressionQuality) when the picture was assigned or changed.
#pragma once

#include "host/codecs/BitmapGraphic.h"

class TJPEGImage : public TBitmapGraphic {
 public:
  TJPEGImage();
  ~TJPEGImage() override;

  void LoadFromStream(TStream* stream) override;

  bool Grayscale() const { return FGrayscale; }
  // 1 to 100; used when the bitmap is encoded.
  int CompressionQuality() const { return FCompressionQuality; }
  void SetCompressionQuality(int value);
  // Warnings the decoder gave (damaged or missing data).
  int Warnings() const { return FWarnings; }
  // Encodes the bitmap anew at the next save instead of writing the loaded file.
  void Compress();

 protected:
  // A JPEG file holds no colour table: the grey ramp of a grey picture is how its
  // bitmap stores the samples, not a palette to realise.
  HPALETTE GetPalette() const override { return nullptr; }
  void ResetFacts() override;
  bool AssignPicture(const TBitmapGraphic& source) override;
  void AssignBitmap(const TBitmap& source) override;
  void Encode(TStream* stream) override;

 private:
  bool FGrayscale = false;
  int FCompressionQuality = 90;
  int FWarnings = 0;
};
