// TLabel3D: a window-less label that draws its caption, or several text lines, with a
// three-dimensional effect (shadow, raised, sunken) inside one of eight borders, with
// horizontal alignment, vertical layout, word wrap, text offsets, a font size fitted to
// the label and automatic sizing to the text. Like a standard label it hands an
// accelerator key of its caption to a focus control.
#pragma once

#include <memory>

#include "host/controls/Controls.h"
#include "host/widgets/StdCtrls.h"
#include "text/TextEffects.h"
#include "text/TextStrings.h"

// The label's borders, drawn with DrawEdge. Scoped: the progress bars' frame styles
// use some of the same names for other values.
enum class TLabelBorderStyle : Byte { sbsNone, sbsSingle, sbsFlat, sbsLowered, sbsRaised, sbsFrame, sbsInFrame, sbsBorder };

using TTextOffset = Byte;       // 0..50
using TTextShadowWidth = Byte;  // 1..15

class TCustomLabel3D : public TGraphicControl {
 public:
  explicit TCustomLabel3D(TComponent* AOwner);
  ~TCustomLabel3D() override;

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  TLabelBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TLabelBorderStyle value);
  TWinControl* FocusControl() const { return FFocusControl.Control(); }
  void SetFocusControl(TWinControl* value);
  TTextLayout Layout() const { return FLayout; }
  void SetLayout(TTextLayout value);
  bool ShowAccelChar() const { return FShowAccelChar; }
  void SetShowAccelChar(bool value);
  // The text lines, drawn instead of the caption when there is at least one.
  TTextStrings* Text() const { return FText.get(); }
  void SetText(TStrings* value);
  bool TextAntialiased() const { return FTextAntialiased; }
  void SetTextAntialiased(bool value);
  TTextOffset TextOffsetHorz() const { return FTextOffsetHorz; }
  void SetTextOffsetHorz(TTextOffset value);
  TTextOffset TextOffsetVert() const { return FTextOffsetVert; }
  void SetTextOffsetVert(TTextOffset value);
  // Fits the font size to the text rectangle at every paint.
  bool TextScale() const { return FTextScale; }
  void SetTextScale(bool value);
  TColor TextShadowColor() const { return FTextShadowColor; }
  void SetTextShadowColor(TColor value);
  bool TextShadowFill() const { return FTextShadowFill; }
  void SetTextShadowFill(bool value);
  TTextShadowWidth TextShadowWidth() const { return FTextShadowWidth; }
  void SetTextShadowWidth(TTextShadowWidth value);
  TTextStyle TextStyle() const { return FTextStyle; }
  void SetTextStyle(TTextStyle value);
  // A transparent label is one that is not marked opaque.
  bool Transparent() const { return (FControlStyle & csOpaque) == 0; }
  void SetTransparent(bool value);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value);

  void SetAutoSize(bool value) override;
  void Loaded() override;

  // The font the text is drawn with: a copy of Font whose size TextScale changes.
  TFont* DrawFont() const { return FDrawFont.get(); }
  // Where the text goes inside the client area, before the layout moves it.
  TRect TextRect() const;

 protected:
  void Paint() override;
  // Draws the label's text into `Rect`, or with DT_CALCRECT measures it.
  void DoDrawText(TRect& Rect, UINT Flags);
  // Sizes the label to its text when AutoSize is on.
  void AdjustBounds();
  void Notification(TComponent* AComponent, TOperation Operation) override;

  void CMTextChanged(TMessage& Message);
  void CMFontChanged(TMessage& Message);
  void CMDialogChar(TCMDialogChar& Message);
  DECLARE_MESSAGE_MAP

 private:
  TLabelTextBlock TextBlock() const;
  UINT TextFlags() const;
  void DrawBorder(TRect r);
  // The pixels that the border, the offsets and the text effect add to the text's extent.
  int AutoSizeMargin() const;

  std::unique_ptr<TFont> FDrawFont;
  TFocusControlLink FFocusControl{this};
  TAlignment FAlignment = taLeftJustify;
  TTextLayout FLayout = tlTop;
  bool FWordWrap = false;
  bool FShowAccelChar = true;
  TLabelBorderStyle FBorderStyle = TLabelBorderStyle::sbsNone;
  std::unique_ptr<TTextStrings> FText;
  bool FTextAntialiased = true;
  TTextOffset FTextOffsetHorz = 0;
  TTextOffset FTextOffsetVert = 0;
  bool FTextScale = false;
  TColor FTextShadowColor = clGray;
  bool FTextShadowFill = true;
  TTextShadowWidth FTextShadowWidth = 1;
  TTextStyle FTextStyle = taNone;
};

// The label placed on forms; it publishes the properties of TCustomLabel3D.
class TLabel3D : public TCustomLabel3D {
 public:
  explicit TLabel3D(TComponent* AOwner) : TCustomLabel3D(AOwner) {}
};
