// Cursors as the window system shows them: one of its standard shapes, or a picture
// with a hot spot.
#pragma once

#include <cstdint>
#include <vector>

#include "host/classes/Types.h"

namespace platform {

enum class TCursorKind : Byte {
  Picture,  // the cursor's own picture
  Arrow, Forbidden, SizeHor, SizeVer, SizeFDiag, SizeBDiag, SizeAll, Cross, IBeam,
  UpArrow, Wait, Busy, PointingHand, WhatsThis, Blank, DragMove, DragCopy, SplitH, SplitV,
};

// A cursor picture: 0xAARRGGBB pixels, alpha 0 transparent. Standard shapes carry a
// picture too, for the toolkit's drawing of cursors (DrawIcon, GetIconInfo).
class TCursorShape {
 public:
  TCursorShape(int width, int height, TPoint hot, TCursorKind kind = TCursorKind::Picture)
      : FWidth(width), FHeight(height), FHot(hot), FKind(kind),
        FPixels(std::size_t(std::max(0, width)) * std::size_t(std::max(0, height)), 0u) {}

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  TPoint Hot() const { return FHot; }
  TCursorKind Kind() const { return FKind; }
  std::uint32_t Pixel(int x, int y) const { return FPixels[std::size_t(y) * std::size_t(FWidth) + std::size_t(x)]; }
  void SetPixel(int x, int y, std::uint32_t argb) { FPixels[std::size_t(y) * std::size_t(FWidth) + std::size_t(x)] = argb; }
  const std::uint32_t* Pixels() const { return FPixels.data(); }

 private:
  int FWidth, FHeight;
  TPoint FHot;
  TCursorKind FKind;
  std::vector<std::uint32_t> FPixels;
};

}  // namespace platform
