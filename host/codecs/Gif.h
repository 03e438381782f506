// TGIFImage: GIF pictures. The picture is the first frame composed on the logical
// screen, as a pf8bit bitmap with the frame's colour table (or the global one; a file
// without any gets a grey ramp). The frame's transparent colour (graphic control
// extension) shows what lies below while Transparent is set, which loading sets for
// such files. Version, bits per pixel and palette are read by the image browser.
#pragma once

#include "host/codecs/BitmapGraphic.h"

enum TGIFVersion { gvNone, gv87a, gv89a };

// Assign copies another GIF picture, or takes the pixels of a bitmap (indexed bitmaps
// keep their colours; others are reduced to the standard 256 colours when saved).
// Saving writes the loaded file unchanged, or encodes the bitmap as a one-frame GIF89a.
class TGIFImage : public TBitmapGraphic {
 public:
  TGIFImage();
  ~TGIFImage() override;

  void LoadFromStream(TStream* stream) override;

  // The signature's version: gvNone when it is neither 87a nor 89a.
  TGIFVersion Version() const { return FVersion; }
  // Bits of the colour table the picture shows (1 to 8); 0 when empty.
  int BitsPerPixel() const { return FBitsPerPixel; }
  // The logical screen's colour resolution in bits (1 to 8).
  int ColorResolution() const { return FColorResolution; }
  int BackgroundIndex() const { return FBackgroundIndex; }
  // The palette index shown transparent, -1 for none.
  int TransparentIndex() const { return FTransparentIndex; }
  int FrameCount() const { return FFrameCount; }
  bool Interlaced() const { return FInterlaced; }
  // Whether the first frame's data ends before its last row.
  bool Partial() const { return FPartial; }

 protected:
  void AssignTo(TPersistent* Dest) override;
  void ResetFacts() override;
  bool AssignPicture(const TBitmapGraphic& source) override;
  void AssignBitmap(const TBitmap& source) override;
  void Encode(TStream* stream) override;
  void DrawBitmap(TCanvas* canvas, const TRect& rect) override;

 private:
  TGIFVersion FVersion = gvNone;
  int FBitsPerPixel = 0;
  int FColorResolution = 0;
  int FBackgroundIndex = 0;
  int FTransparentIndex = -1;
  int FFrameCount = 0;
  bool FInterlaced = false;
  bool FPartial = false;
};
