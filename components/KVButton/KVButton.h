// TKVButton: a skinned push button or switch whose whole look comes from designer
// bitmaps: the resting face (ButtNormal), the highlighted face (ButtMarkiert, shown while
// the pointer is on the button or, optionally, while it has the focus) and the pressed
// face (ButtGedrueckt). A fourth bitmap, the mask (ButtMaske), gives the button its
// shape: only positions where the mask is pure black count as on the button, for
// hovering, pressing, clicking and the cursor. The mask takes no part in painting and
// is always held at the control's size, so that the hover test is one pixel read.
//
// The caption is drawn over the face with a one-pixel text effect in per-state colours.
// Switches (ButtTyp = Schalter) stay down; switches with the same GroupIndex on one
// parent form a group in which one is down (or, with AllowAllUp, at most one).
//
// While the pointer is on the shape the host's hover poll calls the button every 10 ms
// (the button takes no leave notification); it polls only during that time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/controls/Forms.h"
#include "host/controls/HoverPoll.h"
#include "host/graphics/Bitmap.h"
#include "text/TextEffects.h"

enum TButtTyp : Byte { Button = 0, Schalter = 1 };
inline const TEnumNames kButtTypNames = {"Button", "Schalter"};

class TCustomKVButton : public TCustomControl {
 public:
  explicit TCustomKVButton(TComponent* AOwner);
  ~TCustomKVButton() override;

  // --- faces and shape; the setters copy the picture ---
  TBitmap* ButtNormal() const { return FButtNormal.get(); }
  void SetButtNormal(TBitmap* value);
  TBitmap* ButtMarkiert() const { return FButtMarkiert.get(); }
  void SetButtMarkiert(TBitmap* value);
  TBitmap* ButtGedrueckt() const { return FButtGedrueckt.get(); }
  void SetButtGedrueckt(TBitmap* value);
  TBitmap* ButtMaske() const { return FButtMaske.get(); }
  void SetButtMaske(TBitmap* value);
  bool ButtShowFocus() const { return FButtShowFocus; }
  void SetButtShowFocus(bool value) { FButtShowFocus = value; }
  bool ButtTransparent() const { return FButtTransparent; }
  void SetButtTransparent(bool value);

  // --- kind and switch state ---
  TButtTyp ButtTyp() const { return FButtTyp; }
  void SetButtTyp(TButtTyp value) { FButtTyp = value; }
  bool Down() const { return FDown; }
  void SetDown(bool value);
  int GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int value);
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool value);

  // --- caption ---
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  TTextLayout TextLayout() const { return FTextLayout; }
  void SetTextLayout(TTextLayout value);
  Byte TextOffsetHorz() const { return FTextOffsetHorz; }
  void SetTextOffsetHorz(Byte value);
  Byte TextOffsetVert() const { return FTextOffsetVert; }
  void SetTextOffsetVert(Byte value);
  bool TextShow() const { return FTextShow; }
  void SetTextShow(bool value);
  bool TextShowFocus() const { return FTextShowFocus; }
  void SetTextShowFocus(bool value) { FTextShowFocus = value; }
  TTextStyle TextStyle() const { return FTextStyle; }
  void SetTextStyle(TTextStyle value);
  bool TextWordWrap() const { return FTextWordWrap; }
  void SetTextWordWrap(bool value);
  TColor TextShadowColor() const { return FTextShadowColor; }
  void SetTextShadowColor(TColor value);
  TColor TextMarkiertColor() const { return FTextMarkiertColor; }
  void SetTextMarkiertColor(TColor value);
  TColor TextMarkiertShadowColor() const { return FTextMarkiertShadowColor; }
  void SetTextMarkiertShadowColor(TColor value);
  TColor TextGedruecktColor() const { return FTextGedruecktColor; }
  void SetTextGedruecktColor(TColor value);
  TColor TextGedruecktShadowColor() const { return FTextGedruecktShadowColor; }
  void SetTextGedruecktShadowColor(TColor value);

  // --- state, for tests and the group ---
  bool Hover() const { return FHover; }
  bool Pressed() const { return FPressed; }
  bool ButtonFocused() const { return FFocused; }
  // Whether the button polls the pointer: while the pointer is on the shape.
  bool HoverPolling() const { return FHoverPoll.Active(); }
  // Where Paint puts the caption now (client coordinates, before the effect offsets).
  TRect TextRect();

  void Click() override;

 protected:
  bool CanAutoSize(int& NewWidth, int& NewHeight) override;
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void Resize() override;

  void CMDialogChar(TCMDialogChar& Message);
  void CMDialogKey(TCMDialogKey& Message);
  void CMEnabledChanged(TMessage& Message);
  void CMEnter(TCMEnter& Message);
  void CMExit(TCMExit& Message);
  void CMFocusChanged(TCMFocusChanged& Message);
  void CMTextChanged(TMessage& Message);
  void WMSetCursor(TWMSetCursor& Message);
  DECLARE_MESSAGE_MAP

 private:
  void UpdateHover();
  void HoverTimerTick();
  // Gives the button the focus outside design mode; false when it could not be taken.
  bool TakeFocus();
  // The keyboard's click: hover forced on, then Click as if the pointer were on it.
  void KeyClick();
  // Puts every other switch of the group up.
  void ReleaseGroup();
  TCursor OwnerCursor() const;
  // Measures the caption into `r` and places it by layout and alignment.
  UINT TextFlags() const;
  void PlaceText(TCanvas* canvas, TRect& r);
  // The caption as laid out and drawn once: its placed rectangle and, for fonts that are
  // not antialiased, the pixels of that rectangle it inks, so that each paint stamps
  // them in the state's colours instead of laying the text out again. Kept while the
  // caption, font, flags, offsets, placement and size stay the same.
  struct TCaptionLayout {
    String Key;
    TRect Rect;
    bool Stamp = false;
    std::vector<std::uint8_t> Ink;  // Rect.Width() x Rect.Height(), row by row
  };
  const TCaptionLayout& CaptionLayout(TCanvas* canvas);
  void StampCaption(TBitmap* image, int dx, int dy, TColor color);
  TCaptionLayout FCaptionLayout;
  // The paint state (0 pressed, 1 hot, 2 text focus, 3 face focus, 4 normal) with the
  // enabled and focused flags: what a paint shows besides the properties, which
  // invalidate on their own. A poll of the hover timer repaints only when it changed.
  int PaintState() const;
  int Look() const;
  int FPaintedLook = -1;
  bool FPolling = false;

  THoverPoll FHoverPoll{this, [this] { HoverTimerTick(); }};
  bool FFocused = false;
  bool FDown = false;
  TAlignment FAlignment = taCenter;
  bool FAllowAllUp = false;
  TButtTyp FButtTyp = Button;
  bool FPressed = false;
  bool FMouseDownPending = false;
  std::unique_ptr<TBitmap> FButtGedrueckt;
  int FGroupIndex = 0;
  bool FHover = false;
  bool FInside = false;
  bool FKeyClick = false;
  TTextLayout FTextLayout = tlCenter;
  std::unique_ptr<TBitmap> FButtMarkiert;
  std::unique_ptr<TBitmap> FButtMaske;
  std::unique_ptr<TBitmap> FButtNormal;
  bool FButtShowFocus = false;
  TColor FTextGedruecktColor = clBlack;
  TColor FTextGedruecktShadowColor = clWhite;
  TColor FTextMarkiertColor = clBlack;
  TColor FTextMarkiertShadowColor = clWhite;
  Byte FTextOffsetHorz = 0;
  Byte FTextOffsetVert = 0;
  TColor FTextShadowColor = clWhite;
  bool FTextShow = true;
  bool FTextShowFocus = false;
  TTextStyle FTextStyle = taNone;
  bool FButtTransparent = false;
  bool FTextWordWrap = false;
};

// The button placed on forms; it publishes the properties of TCustomKVButton.
class TKVButton : public TCustomKVButton {
 public:
  explicit TKVButton(TComponent* AOwner) : TCustomKVButton(AOwner) {}
};

// The dotted outline that marks an empty button or group in design mode: one-pixel
// dashes at every second pixel along the four edges, in pmNotXor.
void DrawDesignOutline(TCanvas* canvas, int width, int height);
