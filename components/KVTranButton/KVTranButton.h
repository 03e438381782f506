// TKVTranButton: a see-through picture button. Its look comes from a strip of frames
// side by side (Glyph1: normal, disabled, highlighted, pressed; Glyph2 optionally for
// a switch while it is down); with Transparent (the default) it shows its parent's
// pixels as background, so the button floats over a textured panel. The caption is
// drawn with one of four one-pixel text effects, optionally inside a system frame
// (ButtonStyle). Which pointer positions count as on the button is decided by a mask
// bitmap per state together with the rectangle of the caption. A button can be a plain
// button or a switch, grouped with its siblings through GroupIndex and AllowAllUp.
//
// The button paints directly on its own canvas, takes the click of a keyboard press on
// the release of the key, polls the pointer every 10 ms while it is hovered, and
// refreshes itself through WM_KVREFRESH: the parent's area under the button is
// invalidated first, so the button copies a freshly drawn background.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/controls/Controls.h"
#include "host/controls/HoverPoll.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Picture.h"
#include "text/TextEffects.h"

// The system frame drawn around the button. Scoped: the host's form border styles
// already use the name bsNone.
enum class TButtonStyle : Byte { bsNone = 0, bsFlat = 1, bsButton = 2 };
inline const TEnumNames kButtonStyleNames = {"bsNone", "bsFlat", "bsButton"};
// A plain button or a switch that stays down. Scoped, so that it can live beside the
// skinned button's own enumeration with the same value names.
enum class TButtonTyp : Byte { Button = 0, Schalter = 1 };
inline const TEnumNames kButtonTypNames = {"Button", "Schalter"};

class TCustomKVTranButton : public TCustomControl {
 public:
  explicit TCustomKVTranButton(TComponent* AOwner);
  ~TCustomKVTranButton() override;

  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool value);
  bool ButtonDown() const { return FButtonDown; }
  void SetButtonDown(bool value);
  TBitmap* ButtonMaske_1() const { return FButtonMaske_1.get(); }
  void SetButtonMaske_1(TBitmap* value);
  TBitmap* ButtonMaske_2() const { return FButtonMaske_2.get(); }
  void SetButtonMaske_2(TBitmap* value);
  TButtonStyle ButtonStyle() const { return FButtonStyle; }
  void SetButtonStyle(TButtonStyle value);
  TButtonTyp ButtonTyp() const { return FButtonTyp; }
  void SetButtonTyp(TButtonTyp value) { FButtonTyp = value; }
  int GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int value);
  TPicture* Glyph1() const { return FGlyph1.get(); }
  void SetGlyph1(TPicture* value);
  int Glyph_1_Num() const { return FGlyph_1_Num; }
  void SetGlyph_1_Num(int value);
  TPicture* Glyph2() const { return FGlyph2.get(); }
  void SetGlyph2(TPicture* value);
  int Glyph_2_Num() const { return FGlyph_2_Num; }
  void SetGlyph_2_Num(int value);
  bool ShowFocus() const { return FShowFocus; }
  void SetShowFocus(bool value) { FShowFocus = value; }
  TAlignment TextAlignmentH() const { return FTextAlignmentH; }
  void SetTextAlignmentH(TAlignment value);
  TTextLayout TextAlignmentV() const { return FTextAlignmentV; }
  void SetTextAlignmentV(TTextLayout value);
  bool TextAntialiased() const { return FTextAntialiased; }
  void SetTextAntialiased(bool value);
  TColor TextColor_GedruecktNormal() const { return FTextColor_GedruecktNormal; }
  void SetTextColor_GedruecktNormal(TColor value);
  TColor TextColor_GedruecktShadow() const { return FTextColor_GedruecktShadow; }
  void SetTextColor_GedruecktShadow(TColor value);
  TColor TextColor_MarkiertNormal() const { return FTextColor_MarkiertNormal; }
  void SetTextColor_MarkiertNormal(TColor value);
  TColor TextColor_MarkiertShadow() const { return FTextColor_MarkiertShadow; }
  void SetTextColor_MarkiertShadow(TColor value);
  TColor TextColor_NormalShadow() const { return FTextColor_NormalShadow; }
  void SetTextColor_NormalShadow(TColor value);
  int TextOffsetH() const { return FTextOffsetH; }
  void SetTextOffsetH(int value);
  int TextOffsetV() const { return FTextOffsetV; }
  void SetTextOffsetV(int value);
  bool TextShow() const { return FTextShow; }
  void SetTextShow(bool value);
  TTextStyle TextStyle() const { return FTextStyle; }
  void SetTextStyle(TTextStyle value);
  bool TextWordWrap() const { return FTextWordWrap; }
  void SetTextWordWrap(bool value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);

  // Runs the click as a press of the button does (see Click).
  void Click() override;

  // The state the button shows, for programs that follow it: the pointer is on the
  // button, the button is held, a keyboard press waits for its key release.
  bool Hover() const { return FHover; }
  bool Pressed() const { return FPressed; }
  bool KeyPressed() const { return FKeyPressed; }
  // Where the caption was last drawn (client coordinates); part of the hit area.
  const TRect& TextRect() const { return FTextRect; }
  // Whether the button polls the pointer: while it is hovered.
  bool HoverPolling() const { return FHoverPoll.Active(); }

 protected:
  bool CanAutoSize(int& NewWidth, int& NewHeight) override;
  void CreateParams(TCreateParams& Params) override;
  void Paint() override;

  void KeyUp(Word& Key, TShiftState Shift) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

  void CMDialogChar(TCMDialogChar& Message);
  void CMDialogKey(TCMDialogKey& Message);
  void CMEnabledChanged(TMessage& Message);
  void CMEnter(TCMEnter& Message);
  void CMExit(TCMExit& Message);
  void CMFocusChanged(TCMFocusChanged& Message);
  void CMFontChanged(TMessage& Message);
  void CMMouseLeave(TMessage& Message);
  void WMEraseBkgnd(TWMEraseBkgnd& Message);
  void WMMove(TWMMove& Message);
  void WMSetCursor(TWMSetCursor& Message);
  void WMSetText(TWMSetText& Message);
  void WMKVRefresh(TMessage& Message);
  DECLARE_MESSAGE_MAP

 private:
  void Glyph1Change(TObject* Sender);
  void Glyph2Change(TObject* Sender);
  void HoverTimerTick();
  // Sends WM_KVREFRESH to the button's own window when it has a parent.
  void KVRefresh();
  // The keyboard press: the hovered, pressed look and OnMouseDown.
  void KeyboardPress();
  // What a paint draws of frame `frame` of the strip (0: Glyph1, 1: Glyph2): the frame
  // on white, cut to the part that is not see-through, with where that part lies.
  // Made once per strip, frame count and transparency; null when nothing shows.
  TBitmap* FramePicture(int strip, int frame, TPoint& origin);
  void ForgetFrames();
  // The caption's font with the chosen quality, made again when the font changes.
  TFont* DrawFont();
  // One drawing of the caption: at (Dx, Dy) from the text rectangle, in Color.
  struct TCaptionLayer {
    int Dx = 0, Dy = 0;
    TColor Color = clBlack;
    friend bool operator==(const TCaptionLayer&, const TCaptionLayer&) = default;
  };
  // Everything a paint draws from besides the background pixels: two paints with the
  // same look over the same pixels give the same pixels.
  struct TLook {
    int Width = 0, Height = 0;
    bool SeeThrough = false;
    TColor Background = clNone;  // the button's colour when it is not see-through
    int State = 0;               // 0 normal, 1 disabled, 2 highlighted, 3 pressed
    int Strip = -1, Frame = 0;   // the frame drawn; strip -1: none
    std::uint64_t Frames = 0;    // which making of the frames
    bool TextShow = false;
    String Caption;
    UINT Flags = 0;
    std::uint64_t Font = 0;  // which making of the caption's font
    std::vector<TCaptionLayer> Layers;
    TRect TextRect;
    bool Focused = false, ShowFocus = false;
    TButtonStyle Style = TButtonStyle::bsNone;
    bool Hover = false, Pressed = false;
    friend bool operator==(const TLook&, const TLook&) = default;
  };
  // The look of the button now; places the caption (FTextRect) on the way.
  TLook CurrentLook();
  // Copies the parent's pixels under the button into FBackground; a change of them
  // counts on FBackgroundSerial.
  void GrabBackground();
  // Draws the button in `look` onto its canvas, over FBackground when see-through.
  void Compose(const TLook& look);

  TAlignment FTextAlignmentH = taLeftJustify;
  TTextLayout FTextAlignmentV = tlTop;
  bool FAllowAllUp = false;
  bool FButtonDown = false;
  TButtonStyle FButtonStyle = TButtonStyle::bsNone;
  TButtonTyp FButtonTyp = TButtonTyp::Button;
  bool FPressed = false;
  std::unique_ptr<TPicture> FGlyph1;
  std::unique_ptr<TPicture> FGlyph2;
  int FGlyph_1_Num = 0;
  int FGlyph_2_Num = 0;
  int FGroupIndex = 0;
  bool FHover = false;
  bool FKeyPressed = false;
  std::unique_ptr<TBitmap> FButtonMaske_1;
  std::unique_ptr<TBitmap> FButtonMaske_2;
  bool FShowFocus = true;
  bool FTextAntialiased = true;
  TColor FTextColor_GedruecktNormal = clBlack;
  TColor FTextColor_GedruecktShadow = clBlack;
  TColor FTextColor_MarkiertNormal = clBlack;
  TColor FTextColor_MarkiertShadow = clBlack;
  TColor FTextColor_NormalShadow = clBlack;
  int FTextOffsetH = 0;
  int FTextOffsetV = 0;
  TRect FTextRect;
  bool FTextShow = true;
  TTextStyle FTextStyle = taNone;
  THoverPoll FHoverPoll{this, [this] { HoverTimerTick(); }};  // only while it is hovered
  bool FTransparent = true;
  bool FTextWordWrap = false;

  // What paints reuse: the prepared frames, the caption's font and its measured size.
  struct TFramePicture {
    bool Made = false;
    std::unique_ptr<TBitmap> Bitmap;
    TPoint Origin;
  };
  TFramePicture FFrames[2][4];
  std::unique_ptr<TFont> FDrawFont;
  bool FDrawFontMade = false;
  std::uint64_t FFramesSerial = 0;
  std::uint64_t FDrawFontSerial = 0;
  // The button as last painted in each state: its pixels, the look they show and the
  // background they were composed over (FBackgroundSerial; 0 for a plain colour).
  struct TComposed {
    std::unique_ptr<TBitmap> Image;
    TLook Look;
    std::uint64_t Background = 0;
  };
  TComposed FComposed[4];
  std::unique_ptr<TBitmap> FBackground, FBackgroundNow;
  std::uint64_t FBackgroundSerial = 0;
  struct TTextMeasure {
    bool Made = false;
    String Caption;
    UINT Flags = 0;
    int Width = 0;
    TSize Size;
  } FMeasure;
};

// The button placed on forms: publishes the host's properties beside the button's own.
class TKVTranButton : public TCustomKVTranButton {
 public:
  explicit TKVTranButton(TComponent* AOwner) : TCustomKVTranButton(AOwner) {}
};
