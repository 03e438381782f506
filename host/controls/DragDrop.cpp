// Dragging controls onto each other: one drag at a time, moved by the mouse that the
// dragged control captures. The target is the control under the pointer; it hears of
// the drag entering, moving over and leaving it (DragOver) and says whether it would
// take it; the pointer shows the source's DragCursor over a taker and crNoDrop
// elsewhere. Releasing the button drops the source on a taker (DragDrop), and the
// source hears where it ended (DoEndDrag, with no target when nobody took it).
#include <cstdlib>

#include "host/controls/ControlsPrivate.h"
#include "host/controls/Forms.h"

namespace {

constexpr int kDragThreshold = 5;  // pixels the pointer moves before a deferred drag starts

struct TDrag {
  TControl* Source = nullptr;
  TControl* Target = nullptr;
  bool Started = false;  // a deferred drag waits for the pointer to pass the threshold
  TPoint Start;
  int Threshold = kDragThreshold;
  bool Accepted = false;
  TCursor ScreenCursor = crDefault;  // the screen's cursor before the drag, given back after
};

TDrag& Current() {
  static TDrag drag;
  return drag;
}

}  // namespace

bool TControl::AskDragTarget(TControl* Target, TDragState State, const TPoint& Pos) {
  const TPoint p = Target->ScreenToClient(Pos);
  bool accept = false;
  Target->DragOver(Current().Source, p.X, p.Y, State, accept);
  return accept;
}

void TControl::DragTo(const TPoint& Pos) {
  TDrag& drag = Current();
  if (!drag.Started) {
    if (std::abs(Pos.X - drag.Start.X) < drag.Threshold && std::abs(Pos.Y - drag.Start.Y) < drag.Threshold) return;
    drag.Started = true;
  }
  TControl* target = FindDragTarget(Pos, false);
  if (target != drag.Target) {
    if (drag.Target != nullptr) AskDragTarget(drag.Target, dsDragLeave, Pos);
    drag.Target = target;
    drag.Accepted = target != nullptr && AskDragTarget(target, dsDragEnter, Pos);
  }
  if (drag.Target != nullptr) drag.Accepted = AskDragTarget(drag.Target, dsDragMove, Pos);
  // The whole screen shows the drag's cursor, wherever the pointer is.
  Screen->SetCursor(drag.Accepted ? drag.Source->DragCursor() : crNoDrop);
}

void TControl::DragDone(bool Drop) {
  TPoint pos;
  GetCursorPos(pos);
  TDrag& current = Current();
  TControl* target = Drop && current.Started && current.Accepted ? current.Target : nullptr;
  if (current.Target != nullptr && target == nullptr) AskDragTarget(current.Target, dsDragLeave, pos);
  const TDrag drag = current;
  current = TDrag{};
  if (drag.Source->MouseCapture()) drag.Source->SetMouseCapture(false);
  Screen->SetCursor(drag.ScreenCursor);
  const TPoint at = target != nullptr ? target->ScreenToClient(pos) : TPoint{};
  if (target != nullptr) target->DragDrop(drag.Source, at.X, at.Y);
  drag.Source->DoEndDrag(target, at.X, at.Y);
}

bool TControl::HandleDragMessage(TMessage& Message) {
  switch (Message.Msg) {
    case WM_MOUSEMOVE: {
      TPoint pos;
      GetCursorPos(pos);
      DragTo(pos);
      return true;
    }
    case WM_LBUTTONUP: DragDone(true); return true;
    case WM_RBUTTONDOWN:
    case WM_CANCELMODE: DragDone(false); return true;
    default: return false;
  }
}

void ForgetDragControl(TControl* control) {
  TDrag& drag = Current();
  if (drag.Target == control) drag.Target = nullptr;
  if (drag.Source != control) return;
  if (Screen != nullptr) Screen->SetCursor(drag.ScreenCursor);
  drag = TDrag{};
}

TControl* DraggedControl() { return Current().Source; }

bool TControl::Dragging() const { return Current().Source == this; }

void TControl::BeginDrag(bool Immediate, int Threshold) {
  TDrag& drag = Current();
  if (drag.Source != nullptr) return;
  drag.Source = this;
  drag.Threshold = Threshold < 0 ? kDragThreshold : Threshold;
  drag.ScreenCursor = Screen->Cursor();
  GetCursorPos(drag.Start);
  DoStartDrag();
  SetMouseCapture(true);
  if (Immediate) {
    drag.Started = true;
    DragTo(drag.Start);
  }
}

void TControl::EndDrag(bool Drop) {
  if (Dragging()) DragDone(Drop);
}

void TControl::DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) {
  Accept = false;
  if (!OnDragOver) return;
  Accept = true;
  OnDragOver(this, Source, X, Y, State, Accept);
}

void TControl::DragDrop(TObject* Source, int X, int Y) {
  if (OnDragDrop) OnDragDrop(this, Source, X, Y);
}

void TControl::DoStartDrag() {
  if (OnStartDrag) OnStartDrag(this);
}

void TControl::DoEndDrag(TObject* Target, int X, int Y) {
  if (OnEndDrag) OnEndDrag(this, Target, X, Y);
}
