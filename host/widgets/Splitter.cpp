/*
 * Turns a mouse drag on the bar into a new width or height for the neighbouring control. MouseDown
 * picks the neighbour and records the pointer's place and the neighbour's size; MouseMove works
 * out each new size from those two starting values, so clamping along the way adds up no error;
 * MouseUp ends the drag and fires OnMoved. A non-null FControl marks a drag as running, and
 * without one the later handlers stop after their inherited call.
 */
#include "host/widgets/Splitter.h"

#include <algorithm>

#include "host/widgets/ExtCtrls.h"

TSplitter::TSplitter(TComponent* AOwner) : TGraphicControl(AOwner) {
  FAlign = alLeft;
  FWidth = 3;
  FHeight = 100;
  FCursor = crHSplit;
  FParentColor = true;
}

void TSplitter::SetBeveled(bool value) {
  if (value == FBeveled) return;
  FBeveled = value;
  Invalidate();
}

// Touching means exactly equal edges, so a gap of one pixel already yields null. The first match
// in the parent's control order wins.
TControl* TSplitter::ResizedControl() const {
  TWinControl* parent = Parent();
  if (parent == nullptr) return nullptr;
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    if (c == this || !c->Visible() || c->Align() != Align()) continue;
    const bool touches = (Align() == alLeft && c->Left() + c->Width() == Left()) ||
                         (Align() == alRight && c->Left() == Left() + Width()) ||
                         (Align() == alTop && c->Top() + c->Height() == Top()) ||
                         (Align() == alBottom && c->Top() == Top() + Height());
    if (touches) return c;
  }
  return nullptr;
}

// X and Y count from the splitter, which itself moves during the drag; adding its own position
// gives a coordinate that stays comparable with FDownPosition.
int TSplitter::AxisPosition(int X, int Y) const { return Horizontal() ? Top() + Y : Left() + X; }

int TSplitter::ControlSize(const TControl* control) const {
  return Horizontal() ? control->Height() : control->Width();
}

// The splitter is subtracted too, being aligned on the same axis. In a parent 400 wide with a
// splitter of 3, another left panel of 100 and a minimum of 30, the limit is 400 - 3 - 100 - 30 =
// 267. The result never falls below FMinSize, because std::clamp needs an upper bound no smaller
// than its lower one.
int TSplitter::MaxSize() const {
  TWinControl* parent = Parent();
  int room = Horizontal() ? parent->ClientHeight() : parent->ClientWidth();
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    if (c == FControl || !c->Visible()) continue;
    const bool sameAxis = Horizontal() ? (c->Align() == alTop || c->Align() == alBottom)
                                       : (c->Align() == alLeft || c->Align() == alRight);
    if (sameAxis) room -= ControlSize(c);
  }
  return std::max(FMinSize, room - FMinSize);
}

void TSplitter::Paint() {
  TCanvas* canvas = Canvas();
  TRect r = ClientRect();
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(r);
  if (FBeveled) {
    // A raised edge along the bar, as a grip.
    if (Horizontal()) {
      r.Top = (r.Height() - 2) / 2 + r.Top;
      r.Bottom = r.Top + 2;
    } else {
      // Centres a strip two pixels wide: a bar 8 wide starts it at offset 3, one 3 wide at offset
      // 0.
      r.Left = (r.Width() - 2) / 2 + r.Left;
      r.Right = r.Left + 2;
    }
    Frame3D(canvas, r, clBtnHighlight, clBtnShadow, 1);
  }
}

void TSplitter::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft) return;
  FControl = ResizedControl();
  if (FControl == nullptr) return;
  FDownPosition = AxisPosition(X, Y);
  FDownSize = ControlSize(FControl);
  FMoved = false;
}

void TSplitter::MouseMove(TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseMove(Shift, X, Y);
  if (FControl == nullptr) return;
  int delta = AxisPosition(X, Y) - FDownPosition;
  // Here the control lies beyond the splitter, so moving towards the parent's left or top makes it
  // larger: from 300 to 280 the delta of -20 becomes +20.
  if (Align() == alRight || Align() == alBottom) delta = -delta;
  const int size = std::clamp(FDownSize + delta, FMinSize, MaxSize());
  if (size == ControlSize(FControl)) return;
  // The parent realigns at once: the splitter and the controls beside it follow.
  if (Horizontal())
    FControl->SetHeight(size);
  else
    FControl->SetWidth(size);
  FMoved = true;
  if (Parent() != nullptr) Parent()->Update();
}

void TSplitter::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseUp(Button, Shift, X, Y);
  if (FControl == nullptr || Button != mbLeft) return;
  // Cleared before the event, so a handler of OnMoved already finds the drag finished.
  FControl = nullptr;
  if (FMoved && OnMoved) OnMoved(this);
}
