// TButtonGroup: a container that turns the lines of Items into a grid of skinned buttons
// (TKVButton), row by row with Column buttons per row. All buttons share the group's
// bitmaps and text settings (the properties whose names begin with Butt), copied into
// every button whenever any of them changes. A click records the button's position in
// ItemIndex and fires the group's OnClick with the clicked button as sender.
//
// The buttons are owned by the group and rebuilt from Items; they are not stored with
// the form.
#pragma once

#include <memory>

#include "components/KVButton/KVButton.h"

using TColumn = Byte;                   // 1 .. 255 buttons per row

class TButtonGroup : public TCustomControl {
 public:
  explicit TButtonGroup(TComponent* AOwner);
  ~TButtonGroup() override;

  // --- the grid ---
  TStrings* Items() const { return FItems.get(); }
  void SetItems(TStrings* value);
  TColumn Column() const { return FColumn; }
  void SetColumn(TColumn value);
  int ButtAbstand() const { return FButtAbstand; }
  void SetButtAbstand(int value);
  int ButtWidth() const { return FButtWidth; }
  void SetButtWidth(int value);
  int ButtHeight() const { return FButtHeight; }
  void SetButtHeight(int value);
  bool ButtAutoSize() const { return FButtAutoSize; }
  void SetButtAutoSize(bool value);
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int value);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle value);
  // The button of line `index`, or null.
  TKVButton* Buttons(int index) const;

  // --- shared bitmaps; the setters copy ---
  TBitmap* ButtNormal() const { return FButtNormal.get(); }
  void SetButtNormal(TBitmap* value);
  TBitmap* ButtMarkiert() const { return FButtMarkiert.get(); }
  void SetButtMarkiert(TBitmap* value);
  TBitmap* ButtGedrueckt() const { return FButtGedrueckt.get(); }
  void SetButtGedrueckt(TBitmap* value);
  TBitmap* ButtMaske() const { return FButtMaske.get(); }
  void SetButtMaske(TBitmap* value);

  // --- settings copied to every button ---
  TAlignment ButtAlignment() const { return FButtAlignment; }
  void SetButtAlignment(TAlignment value);
  bool ButtAllowAllUp() const { return FButtAllowAllUp; }
  void SetButtAllowAllUp(bool value);
  TCursor ButtCursor() const { return FButtCursor; }
  void SetButtCursor(TCursor value);
  int ButtGroupIndex() const { return FButtGroupIndex; }
  void SetButtGroupIndex(int value);
  bool ButtShowFocus() const { return FButtShowFocus; }
  void SetButtShowFocus(bool value);
  bool ButtTransparent() const { return FButtTransparent; }
  void SetButtTransparent(bool value);
  TButtTyp ButtTyp() const { return FButtTyp; }
  void SetButtTyp(TButtTyp value);
  TColor ButtTextGedruecktColor() const { return FButtTextGedruecktColor; }
  void SetButtTextGedruecktColor(TColor value);
  TColor ButtTextGedruecktShadowColor() const { return FButtTextGedruecktShadowColor; }
  void SetButtTextGedruecktShadowColor(TColor value);
  TTextLayout ButtTextLayout() const { return FButtTextLayout; }
  void SetButtTextLayout(TTextLayout value);
  TColor ButtTextMarkiertColor() const { return FButtTextMarkiertColor; }
  void SetButtTextMarkiertColor(TColor value);
  TColor ButtTextMarkiertShadowColor() const { return FButtTextMarkiertShadowColor; }
  void SetButtTextMarkiertShadowColor(TColor value);
  Byte ButtTextOffsetHorz() const { return FButtTextOffsetHorz; }
  void SetButtTextOffsetHorz(Byte value);
  Byte ButtTextOffsetVert() const { return FButtTextOffsetVert; }
  void SetButtTextOffsetVert(Byte value);
  TColor ButtTextShadowColor() const { return FButtTextShadowColor; }
  void SetButtTextShadowColor(TColor value);
  bool ButtTextShow() const { return FButtTextShow; }
  void SetButtTextShow(bool value);
  bool ButtTextShowFocus() const { return FButtTextShowFocus; }
  void SetButtTextShowFocus(bool value);
  TTextStyle ButtTextStyle() const { return FButtTextStyle; }
  void SetButtTextStyle(TTextStyle value);
  bool ButtTextWordWrap() const { return FButtTextWordWrap; }
  void SetButtTextWordWrap(bool value);

 protected:
  void CreateParams(TCreateParams& Params) override;
  void Paint() override;
  void Click() override;
  void Resize() override;
  // A container fits the bounding box of its buttons.
  bool CanAutoSize(int& NewWidth, int& NewHeight) override;

  void CMEnabledChanged(TMessage& Message);
  void CMFontChanged(TMessage& Message);
  DECLARE_MESSAGE_MAP

 private:
  void UpdateButtons(bool Recreate);
  void ItemsChange(TObject* Sender);
  void ButtonClick(TObject* Sender);
  // The cell size from ButtNormal (under ButtAutoSize).
  void CellFromNormal();

  TAlignment FButtAlignment = taCenter;
  bool FButtAllowAllUp = false;
  TBorderStyle FBorderStyle = bsNone;
  int FButtAbstand = 0;
  bool FButtAutoSize = false;
  TCursor FButtCursor = crDefault;
  int FButtHeight = 25;
  std::unique_ptr<TBitmap> FButtMarkiert;
  std::unique_ptr<TBitmap> FButtMaske;
  std::unique_ptr<TBitmap> FButtNormal;
  std::unique_ptr<TBitmap> FButtGedrueckt;
  TButtTyp FButtTyp = Button;
  int FButtWidth = 101;
  TColumn FColumn = 1;
  int FButtGroupIndex = 0;
  int FItemIndex = -1;
  std::unique_ptr<TStringList> FItems;
  bool FButtShowFocus = false;
  TColor FButtTextGedruecktColor = clBlack;
  TColor FButtTextGedruecktShadowColor = clWhite;
  TTextLayout FButtTextLayout = tlCenter;
  TColor FButtTextMarkiertColor = clBlack;
  TColor FButtTextMarkiertShadowColor = clWhite;
  Byte FButtTextOffsetHorz = 0;
  Byte FButtTextOffsetVert = 0;
  TColor FButtTextShadowColor = clBlack;
  bool FButtTextShow = true;
  bool FButtTextShowFocus = false;
  TTextStyle FButtTextStyle = taNone;
  bool FButtTextWordWrap = false;
  bool FButtTransparent = false;
};
