// A shown form for the widget tests, and pixel helpers that read backing bitmaps.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "host/controls/Forms.h"
#include "host/testing/Input.h"

class WidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(0, 0, 500, 400);
    Form->Show();
    Input::ProcessPendingEvents();
  }
  void TearDown() override { Form.reset(); }

  // The pixel of `control`'s backing bitmap after its pending paint.
  static TColor PixelOf(TWinControl* control, int x, int y) {
    HDC dc = GetDC(control);
    const TColor c = dc->Pixels(x, y);
    ReleaseDC(control, dc);
    return c;
  }
  // Whether any pixel of `r` differs from `background`.
  static bool HasInk(TWinControl* control, const TRect& r, TColor background) {
    HDC dc = GetDC(control);
    bool ink = false;
    for (int y = r.Top; y < r.Bottom && !ink; ++y)
      for (int x = r.Left; x < r.Right && !ink; ++x) ink = dc->Pixels(x, y) != ColorToRGB(background);
    ReleaseDC(control, dc);
    return ink;
  }

  std::unique_ptr<TForm> Form;
};
