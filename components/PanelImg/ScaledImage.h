// TScaledImage: the image control of the picture panels. It holds a picture and shows
// it stretched into its bounds from a rendering kept at its own size: the rendering is
// made again only when the picture, the size or the colour behind it change, so a
// paint is one copy, a metafile is played once per size, and a large picture is never
// widened to 32 bits per pixel for drawing.
#pragma once

#include <memory>

#include "host/controls/Controls.h"
#include "host/graphics/Picture.h"

class TScaledImage : public TGraphicControl {
 public:
  explicit TScaledImage(TComponent* AOwner);
  ~TScaledImage() override;

  TPicture* Picture() const { return FPicture.get(); }
  // Stretched into the bounds (the panels' way), or drawn at natural size.
  bool Stretch() const { return FStretch; }
  void SetStretch(bool value);
  // Handed to every graphic the picture takes: see-through pixels show the parent's
  // colour.
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);

  // The rendering as the next paint shows it (made now when it is out of date).
  TBitmap& Rendering();

 protected:
  void Paint() override;

 private:
  void PictureChanged(TObject* Sender);
  TColor BackgroundColor() const;

  std::unique_ptr<TPicture> FPicture;
  bool FStretch = false;
  bool FTransparent = false;
  TBitmap FRendering;
  bool FRenderingCurrent = false;
  TColor FRenderedOn = clNone;  // the background the rendering was made over
};

// The decoded pixels behind a graphic: a bitmap itself, or the bitmap that a host
// codec or one of the suite's readers decoded into (decoding it again where a change
// dropped it). Null for graphics without one (metafiles) and for empty ones.
TBitmap* DecodedPixels(TGraphic* graphic);

// Fills `target` (32 bits, its own size) with `source` stretched nearest neighbour:
// each target pixel takes the source pixel under its centre, as the canvas stretches.
// Reads the source rows in their own format.
void StretchPixels(const TBitmap& source, TBitmap& target);
