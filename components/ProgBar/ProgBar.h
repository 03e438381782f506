// TProgBar and TProgBarTrans: two progress bars that share one drawing. TProgBar is a
// windowed control (its backing bitmap is the off-screen buffer, so it never flickers);
// TProgBarTrans has no window and paints on its parent inside its bounds, by default
// leaving the background unpainted so that the parent's picture shows through.
//
// Both draw an optional outer frame and a bar, either as one smooth area or as a row of
// blocks, growing from the left (horizontal) or from the bottom (vertical), with an
// optional frame around the bar or around every block. Setting Position repaints at
// once, so a long operation on the user-interface thread shows every step.
#pragma once

#include <vector>

#include "host/controls/Controls.h"

// The frames of the bars: around the whole control (BorderStyle) and around the bar or
// each block (BarStyle).
enum TProgBarBorderStyle : Byte { sbsNone = 0, sbsSingle = 1, sbsLowered = 2, sbsRaised = 3 };
inline const TEnumNames kProgBarBorderStyleNames = {"sbsNone", "sbsSingle", "sbsLowered", "sbsRaised"};
// Scoped: the host's progress bar has its own pbHorizontal.
enum class TBarOrientation : Byte { pbHorizontal = 0, pbVertikal = 1 };

// Everything a paint of a progress bar is computed from.
struct TProgBarLook {
  TColor BarColor = clActiveCaption;
  TProgBarBorderStyle BarStyle = sbsNone;
  TProgBarBorderStyle BorderStyle = sbsLowered;
  int Min = 0;
  int Max = 100;
  TBarOrientation Orientation = TBarOrientation::pbHorizontal;
  int Position = 0;
  bool Smooth = false;
  bool MitOffset = true;
};

// The order in which a lowered or raised frame draws its two polylines; the corner
// pixel they share (bottom left) takes the colour of the one drawn last.
enum class TFrameOrder { BottomRightFirst, TopLeftFirst };

// One filled piece of the bar and the frame drawn around it.
struct TBarPiece {
  TRect Fill;   // filled with BarColor, right column and bottom row excluded
  TRect Frame;  // the corners handed to DrawFrame
};

// The pieces of the bar of a control of `Width` x `Height`: one for a smooth bar, one
// per block otherwise, in drawing order; none when no bar shows.
std::vector<TBarPiece> ProgBarPieces(const TProgBarLook& look, int Width, int Height);

// Draws the frame (X1, Y1) .. (X2, Y2) in `style`; the last points of the polylines are
// left out, as line drawing does.
void DrawProgBarFrame(TCanvas* Canvas, int X1, int Y1, int X2, int Y2, TProgBarBorderStyle style,
                      TFrameOrder order);

// Draws frame and bar of a control of `Width` x `Height` onto `Canvas` over what is
// there: the dotted outline of a frameless bar being designed, the outer frame, the bar.
void PaintProgBar(TCanvas* Canvas, const TProgBarLook& look, int Width, int Height, bool designing,
                  TFrameOrder order);

// The properties both bars publish, on the control class they derive from.
template <class TBase>
class TProgBarBase : public TBase {
 public:
  explicit TProgBarBase(TComponent* AOwner);

  TColor BarColor() const { return FLook.BarColor; }
  void SetBarColor(TColor value) { Change(FLook.BarColor, value); }
  TProgBarBorderStyle BarStyle() const { return FLook.BarStyle; }
  void SetBarStyle(TProgBarBorderStyle value) { Change(FLook.BarStyle, value); }
  TProgBarBorderStyle BorderStyle() const { return FLook.BorderStyle; }
  void SetBorderStyle(TProgBarBorderStyle value) { Change(FLook.BorderStyle, value); }
  int Max() const { return FLook.Max; }
  void SetMax(int value) { Change(FLook.Max, value); }
  int Min() const { return FLook.Min; }
  void SetMin(int value) { Change(FLook.Min, value); }
  bool mitOffset() const { return FLook.MitOffset; }
  void SetmitOffset(bool value) { Change(FLook.MitOffset, value); }
  TBarOrientation Orientation() const { return FLook.Orientation; }
  void SetOrientation(TBarOrientation value) { Change(FLook.Orientation, value); }
  bool Smooth() const { return FLook.Smooth; }
  void SetSmooth(bool value) { Change(FLook.Smooth, value); }
  int Position() const { return FLook.Position; }
  // Repaints before it returns.
  void SetPosition(int value);

  // The colour the canvas's brush and pen are set back to after the bar.
  TColor NeutralColor() const { return FNeutralColor; }
  const TProgBarLook& Look() const { return FLook; }

 protected:
  // Frame and bar over whatever the canvas holds.
  void PaintBar(TCanvas* canvas, TFrameOrder order);

 private:
  template <class V>
  void Change(V& field, V value) {
    if (field == value) return;
    field = value;
    this->Invalidate();
  }
  TProgBarLook FLook;
  TColor FNeutralColor = clBtnFace;
};

extern template class TProgBarBase<TCustomControl>;
extern template class TProgBarBase<TGraphicControl>;

// The windowed progress bar. It takes no mouse events (csNoStdEvents).
class TProgBar : public TProgBarBase<TCustomControl> {
 public:
  explicit TProgBar(TComponent* AOwner);

 protected:
  void Paint() override;
  void CMColorChanged(TMessage& Message);
  void WMEraseBkgnd(TWMEraseBkgnd& Message);
  DECLARE_MESSAGE_MAP
};

// The window-less progress bar; with Transparent (the default) the parent shows
// between the frame and the blocks.
class TProgBarTrans : public TProgBarBase<TGraphicControl> {
 public:
  explicit TProgBarTrans(TComponent* AOwner);

  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);

 protected:
  void Paint() override;
  void CMColorChanged(TMessage& Message);
  DECLARE_MESSAGE_MAP

 private:
  bool FTransparent = true;
};
