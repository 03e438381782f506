// TGIFImage: GIF pictures. The picture is the first frame composed on the logical
// screen, as a pf8bit bitmap with the frame's colour table (or the global one; a file
// without any gets a grey ramp). The frame's transparent colour (graphic control
// extension) shows what lies below while Transparent is set, which loading sets for
// such files. Version, bits per pixel and palette are read by the image browser.
#pragma once

#include <memory>
#include <vector>

#include "host/graphics/Bitmap.h"

enum TGIFVersion { gvNone, gv87a, gv89a };

class TGIFImage : public TGraphic {
 public:
  TGIFImage();
  ~TGIFImage() override;

  // Copies another GIF picture, or takes the pixels of a bitmap (indexed bitmaps keep
  // their colours; others are reduced to the standard 256 colours when saved).
  void Assign(TPersistent* Source) override;
  void SetWidth(int value) override;
  void SetHeight(int value) override;

  void LoadFromStream(TStream* stream) override;
  // Writes the loaded file unchanged, or encodes the bitmap as a one-frame GIF89a.
  void SaveToStream(TStream* stream) override;
  void LoadFromClipboardFormat(Word format, THandle data, HPALETTE palette) override;
  void SaveToClipboardFormat(Word& format, THandle& data, HPALETTE& palette) override;

  TBitmap* Bitmap() const { return FBitmap.get(); }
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
  void Draw(TCanvas* canvas, const TRect& rect) override;
  bool GetEmpty() const override;
  int GetWidth() const override;
  int GetHeight() const override;
  HPALETTE GetPalette() const override;

 private:
  void Clear();

  std::unique_ptr<TBitmap> FBitmap;
  std::vector<Byte> FData;  // the file as loaded; empty once the pixels change
  TGIFVersion FVersion = gvNone;
  int FBitsPerPixel = 0;
  int FColorResolution = 0;
  int FBackgroundIndex = 0;
  int FTransparentIndex = -1;
  int FFrameCount = 0;
  bool FInterlaced = false;
  bool FPartial = false;
};
