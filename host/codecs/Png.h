// TPNGImage: Portable Network Graphics pictures. Palette pictures keep their palette
// (pf1bit, pf4bit or pf8bit with the file's colours), grey pictures are pf8bit with a
// grey ramp (pf1bit for one-bit grey), colour pictures pf24bit, and pictures with an
// alpha channel pf32bit with the alpha in the fourth byte. Sixteen-bit samples are
// reduced to eight. A picture with transparency draws it while Transparent is set
// (which loading sets for such pictures): alpha is combined with what lies below.
#pragma once

#include "host/codecs/BitmapGraphic.h"

// Assign copies another PNG picture, or takes the pixels of a bitmap (which are encoded
// when the picture is saved). Saving writes the picture as a PNG file, compressed anew
// from the pixels: no file is kept to write back.
class TPNGImage : public TBitmapGraphic {
 public:
  TPNGImage();
  ~TPNGImage() override;

  void LoadFromStream(TStream* stream) override;

  // The file's bit depth per sample and colour type (0 grey, 2 RGB, 3 palette,
  // 4 grey and alpha, 6 RGBA) as read; for an assigned bitmap, those it is saved with.
  int BitDepth() const { return FBitDepth; }
  int ColorType() const { return FColorType; }
  bool Interlaced() const { return FInterlaced; }
  bool HasAlpha() const { return FHasAlpha; }
  // The opacity of each palette entry (empty when the palette is opaque).
  const std::vector<Byte>& PaletteAlpha() const { return FPaletteAlpha; }
  // The colour shown transparent in a grey or colour picture (clNone for none).
  TColor TransparentKey() const { return FTransparentKey; }
  // Whether the picture ends before its last row: the missing rows stay black.
  bool Partial() const { return FPartial; }

 protected:
  void AssignTo(TPersistent* Dest) override;
  void ResetFacts() override;
  bool AssignPicture(const TBitmapGraphic& source) override;
  void AssignBitmap(const TBitmap& source) override;
  void Encode(TStream* stream) override;
  void DrawBitmap(TCanvas* canvas, const TRect& rect) override;

 private:
  int FBitDepth = 0;
  int FColorType = 0;
  bool FInterlaced = false;
  bool FHasAlpha = false;
  bool FPartial = false;
  std::vector<Byte> FPaletteAlpha;
  TColor FTransparentKey = clNone;
};
