// Panels and bevels painted by the host canvas.
#include "host/widgets/ExtCtrls.h"

#include <algorithm>

// Draws Width nested frames of one pixel and shrinks Rect by one on every side for each, so the
// caller gets back the area inside. A 10 by 10 rectangle at 0, 0 with Width 2 comes back as 2, 2,
// 8, 8.
void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, int Width) {
  Canvas->Pen()->SetWidth(1);
  for (int i = 0; i < Width; ++i) {
    // The last column and row of the frame; lines leave out their last point.
    const int right = Rect.Right - 1, bottom = Rect.Bottom - 1;
    Canvas->Pen()->SetColor(TopColor);
    const TPoint top[] = {{Rect.Left, bottom}, {Rect.Left, Rect.Top}, {right, Rect.Top}};
    Canvas->Polyline(top);
    Canvas->Pen()->SetColor(BottomColor);
    // Runs one pixel past the left edge because the end point is not drawn. The top right and
    // bottom left corners therefore end up in BottomColor.
    const TPoint low[] = {{right, Rect.Top}, {right, bottom}, {Rect.Left - 1, bottom}};
    Canvas->Polyline(low);
    InflateRect(Rect, -1, -1);
  }
}

namespace {

// Top-left and bottom-right colours of a bevel: lowered ones are lit from below.
void BevelColors(TBevelCut bevel, TColor& top, TColor& bottom) {
  top = bevel == bvLowered ? clBtnShadow : clBtnHighlight;
  bottom = bevel == bvLowered ? clBtnHighlight : clBtnShadow;
}

// Indexed by TAlignment, so the order must match that enumeration: left, right, centre.
const UINT kAlignmentFlags[] = {DT_LEFT, DT_RIGHT, DT_CENTER};

}  // namespace

// --- TCustomPanel ---

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  // csOpaque holds because Paint covers the whole client area with its frames and the final fill.
  FControlStyle = csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption | csOpaque |
                  csDoubleClicks | csReplicatable;
  FWidth = 185;
  FHeight = 41;
  FColor = clBtnFace;
  FParentColor = false;
  Brush()->SetColor(clBtnFace);
}

TCustomPanel::~TCustomPanel() = default;

BEGIN_MESSAGE_MAP(TCustomPanel, TCustomControl)
  MESSAGE_HANDLER(CM_TEXTCHANGED, TMessage, CMTextChanged)
  MESSAGE_HANDLER(CM_BORDERCHANGED, TMessage, CMBorderChanged)
END_MESSAGE_MAP

void TCustomPanel::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  // With these class styles a resize repaints the whole window; without them only the newly
  // uncovered part is repainted.
  if (FFullRepaint)
    Params.WindowClass.style |= CS_HREDRAW | CS_VREDRAW;
  else
    Params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TCustomPanel::CMTextChanged(TMessage& Message) {
  TCustomControl::Dispatch(Message);
  // The panel paints its own caption, so a new text needs a repaint.
  Invalidate();
}

void TCustomPanel::CMBorderChanged(TMessage& Message) {
  TCustomControl::Dispatch(Message);
  FrameChanged();
}

// Must add up to what Paint draws around the inside. A border width of 3, two bevels of width 2
// and a single border give 3 + 2 + 2 + 1 = 8.
int TCustomPanel::FrameSize() const {
  int size = FPanelBorderWidth;
  if (FBevelOuter != bvNone) size += FBevelWidth;
  if (FBevelInner != bvNone) size += FBevelWidth;
  if (FBorderStyle == bsSingle) size += 1;
  return size;
}

// Keeps aligned children off the frame.
void TCustomPanel::AdjustClientRect(TRect& Rect) {
  TCustomControl::AdjustClientRect(Rect);
  const int size = FrameSize();
  InflateRect(Rect, -size, -size);
}

// A different frame size changes the room for children, so they are realigned as well as the panel
// repainted.
void TCustomPanel::FrameChanged() {
  Realign();
  Invalidate();
}

void TCustomPanel::SetAlignment(TAlignment value) {
  if (FAlignment == value) return;
  FAlignment = value;
  Invalidate();
}

void TCustomPanel::SetBevelInner(TPanelBevel value) {
  if (FBevelInner == value) return;
  FBevelInner = value;
  FrameChanged();
}

void TCustomPanel::SetBevelOuter(TPanelBevel value) {
  if (FBevelOuter == value) return;
  FBevelOuter = value;
  FrameChanged();
}

void TCustomPanel::SetBevelWidth(TBevelWidth value) {
  // A bevel is turned off with bvNone, not with a width of 0.
  value = std::max(1, value);
  if (FBevelWidth == value) return;
  FBevelWidth = value;
  FrameChanged();
}

void TCustomPanel::SetBorderWidth(TBorderWidth value) {
  value = std::max(0, value);
  if (FPanelBorderWidth == value) return;
  FPanelBorderWidth = value;
  FrameChanged();
}

void TCustomPanel::SetBorderStyle(TBorderStyle value) {
  if (value != bsSingle) value = bsNone;
  if (FBorderStyle == value) return;
  FBorderStyle = value;
  // Sent as a message, so CMBorderChanged does the realigning and repainting.
  Perform(CM_BORDERCHANGED, 0, 0);
}

void TCustomPanel::SetFullRepaint(bool value) {
  if (FFullRepaint == value) return;
  FFullRepaint = value;
  // The window class styles from CreateParams apply only to a newly created window. Without a
  // handle, the next creation picks them up.
  if (HandleAllocated()) RecreateWnd();
}

// Works from the outside in: each Frame3D shrinks r, so the next ring starts where the last one
// ended, and the fill takes what is left. Reordering the calls moves the rings.
void TCustomPanel::Paint() {
  TCanvas* canvas = Canvas();
  TRect r = ClientRect();
  if (FBorderStyle == bsSingle) Frame3D(canvas, r, clWindowFrame, clWindowFrame, 1);
  TColor top, bottom;
  if (FBevelOuter != bvNone) {
    BevelColors(FBevelOuter, top, bottom);
    Frame3D(canvas, r, top, bottom, FBevelWidth);
  }
  // The border width is a plain ring in the panel's own colour between the two bevels; a width of
  // 0 draws nothing.
  Frame3D(canvas, r, Color(), Color(), FPanelBorderWidth);
  if (FBevelInner != bvNone) {
    BevelColors(FBevelInner, top, bottom);
    Frame3D(canvas, r, top, bottom, FBevelWidth);
  }
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(r);
  PaintCaption(r);
}

void TCustomPanel::PaintCaption(TRect Rect) {
  const String caption = Caption();
  if (caption.empty()) return;
  TCanvas* canvas = Canvas();
  // A clear brush leaves the panel's fill visible behind the letters.
  canvas->Brush()->SetStyle(bsClear);
  canvas->SetFont(Font());
  // One line of text, centred vertically by the height of a capital.
  const int height = canvas->TextHeight("W");
  // In a rectangle from 0 to 41 with a text height of 13, the line runs from 14 to 27.
  Rect.Top = (Rect.Top + Rect.Bottom - height) / 2;
  Rect.Bottom = Rect.Top + height;
  DrawText(canvas->Handle(), caption, -1, Rect, DT_EXPANDTABS | DT_VCENTER | kAlignmentFlags[FAlignment]);
}

// --- TBevel ---

TBevel::TBevel(TComponent* AOwner) : TGraphicControl(AOwner) {
  FControlStyle |= csReplicatable;
  FWidth = 50;
  FHeight = 50;
}

void TBevel::SetShape(TBevelShape value) {
  if (FShape == value) return;
  FShape = value;
  Invalidate();
}

void TBevel::SetStyle(TBevelStyle value) {
  if (FStyle == value) return;
  FStyle = value;
  Invalidate();
}

void TBevel::Paint() {
  TCanvas* canvas = Canvas();
  // These are the lowered colours, dark above and light below; a raised bevel swaps them.
  TColor top = clBtnShadow, bottom = clBtnHighlight;
  if (FStyle == bsRaised) std::swap(top, bottom);
  const int w = Width(), h = Height();
  canvas->Pen()->SetWidth(1);
  // LineTo leaves out its end point, so ending at w or h covers the last pixel, w - 1 or h - 1.
  auto line = [canvas](TColor color, int x0, int y0, int x1, int y1) {
    canvas->Pen()->SetColor(color);
    canvas->MoveTo(x0, y0);
    canvas->LineTo(x1, y1);
  };
  switch (FShape) {
    case bsBox: {
      TRect r = ClientRect();
      Frame3D(canvas, r, top, bottom, 1);
      break;
    }
    case bsFrame: {
      // An etched frame: two one-pixel frames, the second one a pixel lower right.
      TRect outer = Rect(0, 0, w - 1, h - 1);
      Frame3D(canvas, outer, top, top, 1);
      // Drawn second, so it wins wherever the two frames cross. For a width of 50 the outer frame
      // spans columns 0 to 48 and this one 1 to 49.
      TRect inner = Rect(1, 1, w, h);
      Frame3D(canvas, inner, bottom, bottom, 1);
      break;
    }
    case bsTopLine:
      line(top, 0, 0, w, 0);
      line(bottom, 0, 1, w, 1);
      break;
    case bsBottomLine:
      // The pair sits on the last two rows: for a height of 50, rows 48 and 49.
      line(top, 0, h - 2, w, h - 2);
      line(bottom, 0, h - 1, w, h - 1);
      break;
    case bsLeftLine:
      line(top, 0, 0, 0, h);
      line(bottom, 1, 0, 1, h);
      break;
    case bsRightLine:
      line(top, w - 2, 0, w - 2, h);
      line(bottom, w - 1, 0, w - 1, h);
      break;
    // Takes up space but paints nothing.
    case bsSpacer:
      break;
  }
}
