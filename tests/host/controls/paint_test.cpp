// Painting: deferred and immediate repaints, graphic controls on the parent's backing
// bitmap in z-order, the parent's pixels for see-through controls, the form picture.
#include "ControlsTestSupport.h"

#include "host/controls/ControlsPrivate.h"

namespace {

// Fills its client area with one colour.
class TFiller : public TCustomControl {
 public:
  TFiller(TWinControl* parent, TRect bounds, TColor fill) : TCustomControl(parent), Fill(fill) {
    SetControlStyle(ControlStyle() | csOpaque);
    SetParent(parent);
    SetBoundsRect(bounds);
  }
  TColor Fill;
  int Paints = 0;

 protected:
  void Paint() override {
    ++Paints;
    Canvas()->Brush()->SetColor(Fill);
    Canvas()->FillRect(ClientRect());
  }
};

// Copies the parent's pixels under itself, as a see-through control does.
class TSeeThrough : public TCustomControl {
 public:
  TSeeThrough(TWinControl* parent, TRect bounds) : TCustomControl(parent) {
    SetParent(parent);
    SetBoundsRect(bounds);
  }

 protected:
  void Paint() override {
    HDC dc = GetDC(Parent());
    BitBlt(Canvas()->Handle(), 0, 0, Width(), Height(), dc, Left(), Top(), SRCCOPY);
    ReleaseDC(Parent(), dc);
  }
};

// A graphic control whose paint starts by clipping, before anything else touches its
// canvas, and then fills the clip.
class TClipFirst : public TGraphicControl {
 public:
  TClipFirst(TWinControl* parent, TRect bounds) : TGraphicControl(parent) {
    SetParent(parent);
    SetBoundsRect(bounds);
  }

 protected:
  void Paint() override {
    IntersectClipRect(Canvas()->Handle(), 2, 2, Width() - 2, Height() - 2);
    Canvas()->Brush()->SetColor(clRed);
    Canvas()->FillRect(ClientRect());
  }
};

TColor BackingPixel(TWinControl* c, int x, int y) { return BackingBitmap(c)->PixelColor(x, y); }

}  // namespace

class PaintTest : public ShownForm {};

TEST_F(PaintTest, InvalidateWaitsForTheLoopAndRepaintPaintsAtOnce) {
  auto* f = new TFiller(Form.get(), Bounds(10, 10, 50, 50), clRed);
  ShowForm();
  const int start = f->Paints;
  EXPECT_GE(start, 1);
  f->Invalidate();
  f->Invalidate();
  EXPECT_EQ(f->Paints, start);
  Input::ProcessPendingEvents();
  EXPECT_EQ(f->Paints, start + 1);
  f->Repaint();
  EXPECT_EQ(f->Paints, start + 2);
  Input::ProcessPendingEvents();  // nothing left to paint
  EXPECT_EQ(f->Paints, start + 2);
  EXPECT_EQ(BackingPixel(f, 0, 0), clRed);
}

TEST_F(PaintTest, GraphicControlsPaintOnTheParentInZOrderInsideTheirBounds) {
  auto* panel = new TFiller(Form.get(), Bounds(0, 0, 100, 80), clWhite);
  auto* under = new TGraphicProbe(Form.get(), &Log, "U", panel, Bounds(10, 10, 30, 20), clBlue);
  auto* over = new TGraphicProbe(Form.get(), &Log, "O", panel, Bounds(30, 20, 30, 20), clLime);
  ShowForm();
  struct TCase {
    TPoint at;
    TColor expected;
  };
  const TCase before[] = {{{10, 10}, clBlue}, {{29, 19}, clBlue}, {{35, 25}, clLime}, {{59, 39}, clLime},
                          {{60, 40}, clWhite}, {{9, 10}, clWhite},  {{40, 10}, clWhite}};
  for (const TCase& c : before) EXPECT_EQ(BackingPixel(panel, c.at.X, c.at.Y), c.expected) << c.at.X << "," << c.at.Y;
  under->BringToFront();
  Input::ProcessPendingEvents();
  EXPECT_EQ(BackingPixel(panel, 35, 25), clBlue);
  // A hidden graphic control leaves the parent's own pixels.
  under->Hide();
  over->Hide();
  Input::ProcessPendingEvents();
  EXPECT_EQ(BackingPixel(panel, 35, 25), clWhite);
  EXPECT_GE(under->PaintCount, 1);
}

// The clip is taken in the control's own coordinates even on its very first paint,
// when nothing has placed its canvas yet.
TEST_F(PaintTest, ClipSetFirstInAPaintLiesInTheControl) {
  auto* panel = new TFiller(Form.get(), Bounds(0, 0, 200, 120), clWhite);
  new TClipFirst(panel, Bounds(100, 60, 30, 20));
  ShowForm();
  EXPECT_EQ(BackingPixel(panel, 102, 62), clRed);
  EXPECT_EQ(BackingPixel(panel, 127, 77), clRed);
  EXPECT_EQ(BackingPixel(panel, 101, 61), clWhite);
  EXPECT_EQ(BackingPixel(panel, 2, 2), clWhite);
}

TEST_F(PaintTest, OpaqueGraphicRepaintDrawsOnlyItselfAtOnce) {
  auto* panel = new TFiller(Form.get(), Bounds(0, 0, 100, 80), clWhite);
  auto* g = new TGraphicProbe(Form.get(), &Log, "G", panel, Bounds(10, 10, 20, 20), clBlue);
  g->SetControlStyle(g->ControlStyle() | csOpaque);
  ShowForm();
  const int panelPaints = panel->Paints;
  g->Fill = clRed;
  g->Repaint();
  EXPECT_EQ(BackingPixel(panel, 15, 15), clRed);
  EXPECT_EQ(panel->Paints, panelPaints);
}

TEST_F(PaintTest, SeeThroughControlGetsTheParentsPixels) {
  auto* panel = new TFiller(Form.get(), Bounds(0, 0, 100, 80), clYellow);
  auto* mark = new TGraphicProbe(Form.get(), &Log, "M", panel, Bounds(20, 20, 5, 5), clNavy);
  auto* glass = new TSeeThrough(panel, Bounds(15, 15, 40, 40));
  ShowForm();
  EXPECT_EQ(BackingPixel(glass, 0, 0), clYellow);
  EXPECT_EQ(BackingPixel(glass, 5, 5), clNavy);
  panel->Fill = clAqua;
  panel->Invalidate();
  glass->Invalidate();
  Input::ProcessPendingEvents();
  EXPECT_EQ(BackingPixel(glass, 0, 0), clAqua);
  (void)mark;
}

TEST_F(PaintTest, TheFormPictureHoldsEveryControl) {
  Form->SetColor(clSilver);
  new TFiller(Form.get(), Bounds(0, 0, 50, 50), clRed);
  auto* panel = new TFiller(Form.get(), Bounds(100, 20, 80, 60), clGreen);
  new TGraphicProbe(Form.get(), &Log, "G", panel, Bounds(10, 10, 10, 10), clBlue);
  auto image = Form->GetFormImage();
  ASSERT_EQ(image->Width(), Form->ClientWidth());
  ASSERT_EQ(image->Height(), Form->ClientHeight());
  EXPECT_EQ(image->PixelColor(10, 10), clRed);
  EXPECT_EQ(image->PixelColor(105, 25), clGreen);
  EXPECT_EQ(image->PixelColor(115, 35), clBlue);
  EXPECT_EQ(image->PixelColor(250, 150), ColorToRGB(clSilver));
}

TEST_F(PaintTest, EraseFillsWithTheColourOnlyWhenAsked) {
  auto* plain = new TProbe(Form.get(), &Log, "P", Form.get(), Bounds(0, 0, 40, 40));
  plain->SetColor(clFuchsia);
  ShowForm();
  // Not opaque: the background is erased with the control's colour before Paint.
  EXPECT_EQ(BackingPixel(plain, 5, 5), clFuchsia);
  plain->PublicCanvas()->Brush()->SetColor(clBlack);
  plain->PublicCanvas()->FillRect(Rect(0, 0, 10, 10));  // outside a paint
  const TRect r = Rect(0, 0, 10, 10);
  InvalidateRect(plain, &r, false);
  Input::ProcessPendingEvents();
  EXPECT_EQ(BackingPixel(plain, 5, 5), clBlack);  // nobody erased it
  InvalidateRect(plain, &r, true);
  Input::ProcessPendingEvents();
  EXPECT_EQ(BackingPixel(plain, 5, 5), clFuchsia);
}
