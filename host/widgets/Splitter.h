// TSplitter: a window-less bar between two aligned controls that the user drags to
// resize the control before it (the one aligned the same way and touching it). The
// control follows the pointer while the button is held, so the layout around it
// updates live; MinSize keeps it and the rest of the parent from vanishing.
#pragma once

#include "host/controls/Controls.h"

enum TResizeStyle : Byte { rsNone, rsLine, rsUpdate, rsPattern };

class TSplitter : public TGraphicControl {
 public:
  explicit TSplitter(TComponent* AOwner);

  bool Beveled() const { return FBeveled; }
  void SetBeveled(bool value);
  // The smallest size the resized control and the space left beside it may take.
  int MinSize() const { return FMinSize; }
  void SetMinSize(int value) { FMinSize = value < 1 ? 1 : value; }
  // Kept for descriptions; every style resizes live here.
  TResizeStyle ResizeStyle() const { return FResizeStyle; }
  void SetResizeStyle(TResizeStyle value) { FResizeStyle = value; }
  // The control this splitter resizes now, or null.
  TControl* ResizedControl() const;

  // After a drag that moved the splitter.
  TNotifyEvent OnMoved;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  bool Horizontal() const { return Align() == alTop || Align() == alBottom; }
  // The pointer's place along the splitter's axis, in the parent's coordinates.
  int AxisPosition(int X, int Y) const;
  int ControlSize(const TControl* control) const;
  // The largest size the resized control may take: the parent's extent less the other
  // controls aligned on the same axis and MinSize for the rest.
  int MaxSize() const;

  bool FBeveled = false;
  int FMinSize = 30;
  TResizeStyle FResizeStyle = rsPattern;
  TControl* FControl = nullptr;  // resized during a drag
  int FDownPosition = 0;
  int FDownSize = 0;
  bool FMoved = false;
};
