// TScaledImage: the image control of the picture panels. Stretched, it shows its
// picture from a rendering kept at its own size: the rendering is
// made again only when the picture, the size or the colour behind it change, so a
// paint is one copy, a metafile is played once per size, and a large picture is never
// widened to 32 bits per pixel for drawing.
#pragma once

#include <memory>

#include "host/widgets/Image.h"

class TScaledImage : public TImage {
 public:
  explicit TScaledImage(TComponent* AOwner);

  // The rendering as the next paint shows it (made now when it is out of date).
  TBitmap& Rendering();

 protected:
  void Paint() override;

 private:
  TColor BackgroundColor() const;

  TBitmap FRendering;
  bool FRenderingCurrent = false;  // cleared by every change of the picture
  TColor FRenderedOn = clNone;     // the background the rendering was made over
  bool FRenderedTransparent = false;
};

// The decoded pixels behind a graphic: a bitmap itself, or the bitmap that a host
// codec or one of the suite's readers decoded into (decoding it again where a change
// dropped it). Null for graphics without one (metafiles) and for empty ones.
TBitmap* DecodedPixels(TGraphic* graphic);

// Fills `target` (32 bits, its own size) with `source` stretched nearest neighbour:
// each target pixel takes the source pixel under its centre, as the canvas stretches.
// Reads the source rows in their own format.
void StretchPixels(const TBitmap& source, TBitmap& target);
