// "PANEL_BILD": the 49 x 42 picture of the 3D panel page, 8 bits with a 256-entry
// palette. Nothing in it is symmetric: a sun at the upper left, a flag pointing right,
// a hill rising to the right, and four corner marks in four different colours, none of
// them the button face. So every placement (left, centre, right, top, middle, bottom),
// stretching, tiling and the part under the inner bevel can be told from the pixels.
#include <algorithm>

#include "tools/artwork/Artwork.h"
#include "tools/artwork/Drawing.h"

namespace {

constexpr int kWidth = 49;
constexpr int kHeight = 42;

constexpr TColor kFrame = TColor(0x402000);       // dark navy
constexpr TColor kSun = TColor(0x00D8FF);         // golden yellow
constexpr TColor kFlag = TColor(0x1010D0);        // red
constexpr TColor kPole = TColor(0x203040);        // dark brown
constexpr TColor kHill = TColor(0x208040);        // green
constexpr TColor kHillLight = TColor(0x40B060);
constexpr TColor kCornerTopLeft = TColor(0x0000FF);     // pure red
constexpr TColor kCornerTopRight = TColor(0xFF0000);    // pure blue
constexpr TColor kCornerBottomRight = TColor(0x00FFFF); // yellow
constexpr TColor kCornerBottomLeft = TColor(0xFF00FF);  // magenta

TRGBQuad Quad(TColor c) {
  TRGBQuad q;
  q.rgbRed = Byte(c & 0xFF);
  q.rgbGreen = Byte((c >> 8) & 0xFF);
  q.rgbBlue = Byte((c >> 16) & 0xFF);
  return q;
}

// The named colours first, then a ramp of sky blues for the gradient.
std::vector<TRGBQuad> PanelPalette() {
  std::vector<TRGBQuad> colors;
  for (TColor c : {kFrame, kSun, kFlag, kPole, kHill, kHillLight, kCornerTopLeft, kCornerTopRight,
                   kCornerBottomRight, kCornerBottomLeft, clWhite, clBlack})
    colors.push_back(Quad(c));
  const int ramp = 256 - int(colors.size());
  for (int i = 0; i < ramp; ++i) {
    const int t = i * 255 / (ramp - 1);
    colors.push_back(Quad(RGB(Byte(120 + t / 2), Byte(170 + t / 4), 250)));
  }
  return colors;
}

TColor SkyAt(int y) {
  const int t = y * 255 / (kHeight - 1);
  return RGB(Byte(120 + t / 2), Byte(170 + t / 4), 250);
}

std::unique_ptr<TBitmap> DrawPanelPicture() {
  auto bitmap = std::make_unique<TBitmap>(kWidth, kHeight, pf8bit);
  bitmap->SetColors(PanelPalette());
  TCanvas* c = bitmap->Canvas();
  for (int y = 0; y < kHeight; ++y) HLine(c, 0, kWidth, y, SkyAt(y));

  // The sun, upper left.
  c->Pen()->SetColor(kSun);
  c->Brush()->SetColor(kSun);
  c->Ellipse(5, 4, 17, 16);

  // A hill rising to the right.
  for (int x = 1; x < kWidth - 1; ++x) {
    const int top = 36 - x * 12 / kWidth;
    VLine(c, x, top, kHeight - 1, x % 7 == 3 ? kHillLight : kHill);
  }

  // A flag on a pole, pointing right.
  VLine(c, 27, 10, 32, kPole);
  for (int x = 28; x < 44; ++x) {
    const int half = (44 - x) * 6 / 16;
    VLine(c, x, 16 - half, 17 + half, kFlag);
  }

  Frame(c, Rect(0, 0, kWidth, kHeight), kFrame);
  Fill(c, Rect(0, 0, 3, 3), kCornerTopLeft);
  Fill(c, Rect(kWidth - 3, 0, kWidth, 3), kCornerTopRight);
  Fill(c, Rect(kWidth - 3, kHeight - 3, kWidth, kHeight), kCornerBottomRight);
  Fill(c, Rect(0, kHeight - 3, 3, kHeight), kCornerBottomLeft);
  return bitmap;
}

}  // namespace

void AddPanelArtwork(std::vector<TArtwork>& list) { list.push_back({"PANEL_BILD.bmp", DrawPanelPicture}); }
