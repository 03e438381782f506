#include "components/KVStatusBar/KVStatusBar.h"

#include <algorithm>
#include <cstdint>

#include "host/controls/Forms.h"

namespace {

// Sums of coordinates and border widths are formed in 64 bits and brought back into a
// range that no later sum can overflow: a huge BorderWidth moves children out of sight
// instead of wrapping around.
constexpr std::int64_t kCoordLimit = std::int64_t(1) << 24;

int ClampCoord(std::int64_t value) { return int(std::clamp(value, -kCoordLimit, kCoordLimit)); }

bool IsDoubleFrame(TStyle style) { return style == TStyle::bsFrame || style == TStyle::bsInFrame; }

// Thickness of a panel frame.
int FrameThickness(TStyle style) {
  if (style == TStyle::bsNone) return 0;
  return IsDoubleFrame(style) ? 2 : 1;
}

// Room the top line takes above the children, the border width included.
std::int64_t TopAllowance(TStyle style, int borderWidth) {
  if (style == TStyle::bsNone) return borderWidth;
  return std::int64_t(borderWidth) + (IsDoubleFrame(style) ? 2 : 1);
}

}  // namespace

TKVStatusBar::TKVStatusBar(TComponent* AOwner)
    : TCustomControl(AOwner), FPicture(std::make_unique<TPicture>()) {
  FControlStyle |= csAcceptsControls;
  SetDoubleBuffered(true);
  FColor = clBtnFace;
  FParentColor = false;
  SetBounds(Left(), Top(), Width(), 22);
  SetAlign(alBottom);
  FPicture->OnChange = [this](TObject*) { Invalidate(); };
}

TKVStatusBar::~TKVStatusBar() {
  // The picture must not call back into a bar that is going away.
  FPicture->OnChange = nullptr;
}

// --- setters ---

void TKVStatusBar::SetBorderWidth(int value) {
  FBarBorderWidth = std::max(value, 1);
  Realign();
  Invalidate();
}

void TKVStatusBar::SetStylePanel(TStyle value) {
  if (value == FStylePanel) return;
  FStylePanel = value;
  Realign();
  Invalidate();
}

void TKVStatusBar::SetStyleTop(TStyle value) {
  if (value == FStyleTop) return;
  FStyleTop = value;
  Realign();
  Invalidate();
}

void TKVStatusBar::SetDrawEnd(bool value) {
  if (value == FDrawEnd) return;
  FDrawEnd = value;
  Invalidate();
}

void TKVStatusBar::SetPicture(TPicture* value) {
  FPicture->Assign(value);
  Invalidate();
}

// --- layout ---

// Every child gets the same top and height; a bar too low for its frames gives its
// children no height rather than a negative one.
void TKVStatusBar::AlignControls(TControl* AControl, TRect& Rect) {
  TCustomControl::AlignControls(AControl, Rect);
  const std::int64_t a = TopAllowance(FStyleTop, FBarBorderWidth);
  const std::int64_t b = FrameThickness(FStylePanel);
  const int top = ClampCoord(a + b);
  const int height = ClampCoord(std::max<std::int64_t>(0, std::int64_t(Height()) - a - FBarBorderWidth - 2 * b));
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* child = Controls(i);
    child->SetBounds(child->Left(), top, child->Width(), height);
  }
  Invalidate();
}

void TKVStatusBar::Resize() {
  TCustomControl::Resize();
  Repaint();
}

// --- painting ---

// The host skips the background erase of double-buffered controls, so the bar fills
// its colour itself before everything else.
void TKVStatusBar::Paint() {
  TCanvas* canvas = Canvas();
  canvas->Brush()->SetColor(Color());
  canvas->Brush()->SetStyle(bsSolid);
  canvas->FillRect(ClientRect());
  canvas->Pen()->SetWidth(1);
  if (FPicture->Graphic() != nullptr) DrawPicture();
  if (FStyleTop != TStyle::bsNone) DrawTopLine();
  if (FStylePanel != TStyle::bsNone) DrawPanels();
  if (SizeGripShown()) DrawSizeGrip();
}

void TKVStatusBar::DrawPicture() {
  TGraphic* graphic = FPicture->Graphic();
  const int w = graphic->Width();
  const int h = graphic->Height();
  if (w <= 0 || h <= 0) return;
  for (int y = 0; y < Height(); y += h)
    for (int x = 0; x < Width(); x += w) Canvas()->Draw(x, y, graphic);
}

void TKVStatusBar::DrawTopLine() {
  TCanvas* canvas = Canvas();
  // The second line of the double styles starts one pixel in, at (1, 1).
  auto line = [&](int y, TColor color) {
    canvas->Pen()->SetColor(color);
    canvas->MoveTo(y, y);
    canvas->LineTo(Width(), y);
  };
  switch (FStyleTop) {
    case TStyle::bsSingle: line(0, cl3DDkShadow); break;
    case TStyle::bsLowered: line(0, clBtnShadow); break;
    case TStyle::bsRaised: line(0, clBtnHighlight); break;
    case TStyle::bsFrame:
      line(0, clBtnHighlight);
      line(1, clBtnShadow);
      break;
    case TStyle::bsInFrame:
      line(0, clBtnShadow);
      line(1, clBtnHighlight);
      break;
    case TStyle::bsNone: break;
  }
}

// The left and top edges in the first colour, the bottom and right edges in the
// second; the last point of each polyline is not drawn.
void TKVStatusBar::DrawPanelFrame(int L, int T, int R, int B, TStyle Style) {
  TCanvas* canvas = Canvas();
  TColor first = clBlack, second = clBlack;
  if (Style == TStyle::bsLowered) {
    first = clBtnShadow;
    second = clBtnHighlight;
  } else if (Style == TStyle::bsRaised) {
    first = clBtnHighlight;
    second = clBtnShadow;
  }
  canvas->Pen()->SetColor(first);
  const TPoint upper[] = {{L, B}, {L, T}, {R, T}};
  canvas->Polyline(upper);
  canvas->Pen()->SetColor(second);
  const TPoint lower[] = {{L, B}, {R, B}, {R, T}};
  canvas->Polyline(lower);
}

void TKVStatusBar::DrawStyledFrame(int L, int T, int R, int B, TStyle style) {
  switch (style) {
    case TStyle::bsFrame:
      DrawPanelFrame(L, T, R, B, TStyle::bsRaised);
      DrawPanelFrame(L - 1, T - 1, R + 1, B + 1, TStyle::bsLowered);
      break;
    case TStyle::bsInFrame:
      DrawPanelFrame(L, T, R, B, TStyle::bsLowered);
      DrawPanelFrame(L - 1, T - 1, R + 1, B + 1, TStyle::bsRaised);
      break;
    default:
      DrawPanelFrame(L, T, R, B, style);
      break;
  }
}

// Each shown child gets a frame one pixel outside it; hidden children get none. The end
// panel runs from the last framed child to the right edge, or over the whole bar.
void TKVStatusBar::DrawPanels() {
  bool framed = false;
  int t = FBarBorderWidth, b = ClampCoord(std::int64_t(Height()) - FBarBorderWidth), e = 0;
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* child = Controls(i);
    if (!child->Visible()) continue;
    t = child->Top() - 1;
    b = child->Top() + child->Height();
    e = child->Left() + child->Width();
    DrawStyledFrame(child->Left() - 1, t, e, b, FStylePanel);
    framed = true;
  }
  if (!FDrawEnd) return;
  const bool twoPixels = IsDoubleFrame(FStylePanel);
  const int gap = twoPixels ? 1 : -1;
  const int left = framed ? ClampCoord(2 * std::int64_t(FBarBorderWidth) + e + gap) : (twoPixels ? 1 : 0);
  DrawStyledFrame(left, t, Width() - (twoPixels ? 2 : 1), b, FStylePanel);
}

// The bar's own form decides: a grip on a sizeable form that is not maximised, none on
// a dialog or on anything that is not a form.
bool TKVStatusBar::SizeGripShown() const {
  auto* form = dynamic_cast<TCustomForm*>(Parent());
  if (form == nullptr) return false;
  const TFormBorderStyle style = form->BorderStyle();
  if (style != bsSizeable && style != bsSizeToolWin) return false;
  return form->WindowState() != wsMaximized;
}

void TKVStatusBar::DrawSizeGrip() {
  TCanvas* canvas = Canvas();
  TPen* pen = canvas->Pen();
  const int w = Width(), h = Height();
  auto line = [canvas](int x1, int y1, int x2, int y2) {
    canvas->MoveTo(x1, y1);
    canvas->LineTo(x2, y2);
  };
  for (int i = 3; i < h && i <= 12; i += 4) {
    pen->SetWidth(2);
    pen->SetColor(clBtnShadow);
    line(w - i - 1, h - 2, w - 2, h - i - 1);
    pen->SetWidth(1);
    pen->SetColor(clBtnHighlight);
    line(w - i - 2, h - 2, w - 1, h - i - 3);
    pen->SetColor(Color());
    line(w - i - 3, h - 2, w - 1, h - i - 4);
  }
}
