// Pixel helpers of the control tests: a container whose pixels tell where they are,
// and the pixels a control shows.
#pragma once

#include <vector>

#include "host/controls/Controls.h"

// A container painting a checkerboard of 2 x 2 squares in two colours that the
// tests' drawings do not use; it counts its paints.
class TCheckerPanel : public TCustomControl {
 public:
  explicit TCheckerPanel(TComponent* AOwner) : TCustomControl(AOwner) { FControlStyle |= csAcceptsControls; }
  static TColor At(int x, int y) { return (x / 2 + y / 2) % 2 ? RGB(10, 200, 10) : RGB(200, 10, 200); }
  int Paints = 0;

 protected:
  void Paint() override {
    ++Paints;
    for (int y = 0; y < Height(); ++y)
      for (int x = 0; x < Width(); ++x) Canvas()->SetPixels(x, y, At(x, y));
  }
};

// Sizes `form` to `width` x `height` and fills it with a checkerboard panel, on which
// the test places its controls.
inline TCheckerPanel* CheckerPanelOn(TWinControl& form, int width, int height) {
  form.SetBounds(0, 0, width, height);
  auto* panel = new TCheckerPanel(&form);
  panel->SetBounds(0, 0, width, height);
  panel->SetParent(&form);
  return panel;
}

// The pixel at (x, y) of what `control` shows.
inline TColor PixelOf(TWinControl* control, int x, int y) {
  HDC dc = GetDC(control);
  const TColor c = dc->Pixels(x, y);
  ReleaseDC(control, dc);
  return c;
}

// The pixels of `control` after its pending paint, row by row.
inline std::vector<TColor> ImageOf(TWinControl* control) {
  HDC dc = GetDC(control);
  std::vector<TColor> pixels;
  for (int y = 0; y < control->Height(); ++y)
    for (int x = 0; x < control->Width(); ++x) pixels.push_back(dc->Pixels(x, y));
  ReleaseDC(control, dc);
  return pixels;
}
