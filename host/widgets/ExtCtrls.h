// Panels and bevels of the host toolkit: TCustomPanel / TPanel, painted by the host
// canvas (outer bevel, border, inner bevel, colour, caption), and TBevel.
#pragma once

#include "host/controls/Controls.h"
#include "host/controls/Forms.h"

enum TBevelCut : Byte { bvNone, bvLowered, bvRaised, bvSpace };
inline const TEnumNames kBevelCutNames = {"bvNone", "bvLowered", "bvRaised", "bvSpace"};
using TPanelBevel = TBevelCut;
using TBevelWidth = int;   // 1 and more
using TBorderWidth = int;  // 0 and more
// The border styles a control can have: bsNone or bsSingle.


// Draws `Width` nested one-pixel frames: the top and left lines in `TopColor`, the
// bottom and right lines in `BottomColor` (the top-right and bottom-left corner pixels
// belong to the bottom colour). `Rect` comes back shrunk by `Width` on every side.
// Uses the canvas pen (its width becomes 1).
void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, int Width);

class TCustomPanel : public TCustomControl {
 public:
  explicit TCustomPanel(TComponent* AOwner);
  ~TCustomPanel() override;

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  TPanelBevel BevelInner() const { return FBevelInner; }
  void SetBevelInner(TPanelBevel value);
  TPanelBevel BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TPanelBevel value);
  TBevelWidth BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(TBevelWidth value);
  // The panel's own border: a frame of this many pixels in the panel colour between
  // the outer and the inner bevel (inside the client area, unlike a window border).
  TBorderWidth BorderWidth() const { return FPanelBorderWidth; }
  void SetBorderWidth(TBorderWidth value);
  // bsSingle draws a one-pixel frame in clWindowFrame around everything else.
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle value);
  // With FullRepaint on (the default) the window class redraws the whole panel when
  // its size changes (CS_HREDRAW | CS_VREDRAW).
  bool FullRepaint() const { return FFullRepaint; }
  void SetFullRepaint(bool value);
  // A locked panel stays in place when its form is re-created; kept for the toolkit's
  // interface, it changes nothing else.
  bool Locked() const { return FLocked; }
  void SetLocked(bool value) { FLocked = value; }

  // Width of the frame that bevels, border and border style take on each side.
  int FrameSize() const;

 protected:
  // The toolkit's panel painting: border style frame, outer bevel, border in the panel
  // colour, inner bevel, background in Color, then the caption centred vertically with
  // the font and Alignment. Derived panels call it from their own Paint.
  void Paint() override;
  // Draws the caption into `Rect` (the inside of the frames) as Paint does.
  void PaintCaption(TRect Rect);
  // Children align inside the bevels and the border.
  void AdjustClientRect(TRect& Rect) override;

  void CreateParams(TCreateParams& Params) override;

  void CMTextChanged(TMessage& Message);
  void CMBorderChanged(TMessage& Message);
  DECLARE_MESSAGE_MAP

 private:
  void FrameChanged();
  TAlignment FAlignment = taCenter;
  TPanelBevel FBevelInner = bvNone;
  TPanelBevel FBevelOuter = bvRaised;
  TBevelWidth FBevelWidth = 1;
  TBorderWidth FPanelBorderWidth = 0;
  TBorderStyle FBorderStyle = bsNone;
  bool FFullRepaint = true;
  bool FLocked = false;
};

class TPanel : public TCustomPanel {
 public:
  explicit TPanel(TComponent* AOwner) : TCustomPanel(AOwner) {}
};

enum TBevelShape : Byte { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle : Byte { bsLowered, bsRaised };

// A window-less bevel: a box, an etched frame or a line along one side.
class TBevel : public TGraphicControl {
 public:
  explicit TBevel(TComponent* AOwner);
  TBevelShape Shape() const { return FShape; }
  void SetShape(TBevelShape value);
  TBevelStyle Style() const { return FStyle; }
  void SetStyle(TBevelStyle value);

 protected:
  void Paint() override;

 private:
  TBevelShape FShape = bsBox;
  TBevelStyle FStyle = bsLowered;
};
