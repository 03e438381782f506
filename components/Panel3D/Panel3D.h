// TPanel3D: a container panel with a laid-out background picture (aligned, centred,
// stretched, tiled, or under the inner bevel) and a block of text lines drawn with a
// three-dimensional effect (shadow, raised, sunken, or as outlines). The text lines
// replace the panel's caption; the caption only seeds the first line when the window is
// made.
#pragma once

#include <memory>

#include "host/graphics/Picture.h"
#include "host/widgets/ExtCtrls.h"
#include "text/TextEffects.h"
#include "text/TextStrings.h"

class TPanel3D : public TCustomPanel {
 public:
  explicit TPanel3D(TComponent* AOwner);
  ~TPanel3D() override;

  // --- text block ---
  TAlignment AlignmentHorz() const { return FAlignmentHorz; }
  void SetAlignmentHorz(TAlignment value);
  TAlignmentVert AlignmentVert() const { return FAlignmentVert; }
  void SetAlignmentVert(TAlignmentVert value);

  // The text lines. (Hides the control's caption text: the caption is not published.)
  TTextStrings* Text() const { return FText.get(); }
  void SetText(TStrings* value);
  Byte TextAbstand() const { return FTextAbstand; }
  void SetTextAbstand(Byte value);
  bool TextAntialiased() const { return FTextAntialiased; }
  void SetTextAntialiased(bool value);
  bool TextOutline() const { return FTextOutline; }
  void SetTextOutline(bool value);
  TColor TextOutlineColor() const { return FTextOutlineColor; }
  void SetTextOutlineColor(TColor value);
  TPenMode TextOutlineMode() const { return FTextOutlineMode; }
  void SetTextOutlineMode(TPenMode value);
  TPenStyle TextOutlineStyle() const { return FTextOutlineStyle; }
  void SetTextOutlineStyle(TPenStyle value);
  Byte TextOutlineWidth() const { return FTextOutlineWidth; }
  void SetTextOutlineWidth(Byte value);
  bool TextScale() const { return FTextScale; }
  void SetTextScale(bool value);
  TColor TextShadowColor() const { return FTextShadowColor; }
  void SetTextShadowColor(TColor value);
  Byte TextShadowWidth() const { return FTextShadowWidth; }
  void SetTextShadowWidth(Byte value);
  TTextStyle TextStyle() const { return FTextStyle; }
  void SetTextStyle(TTextStyle value);

  // --- picture ---
  TPicture* Picture() const { return FPicture.get(); }
  void SetPicture(TPicture* value);
  TAlignment PictureAlignmentHorz() const { return FPictureAlignmentHorz; }
  void SetPictureAlignmentHorz(TAlignment value);
  TAlignmentVert PictureAlignmentVert() const { return FPictureAlignmentVert; }
  void SetPictureAlignmentVert(TAlignmentVert value);
  bool PictureAll() const { return FPictureAll; }
  void SetPictureAll(bool value);
  bool PictureAutoSize() const { return FPictureAutoSize; }
  void SetPictureAutoSize(bool value);
  bool PictureCenter() const { return FPictureCenter; }
  void SetPictureCenter(bool value);
  bool PictureDock() const { return FPictureDock; }
  void SetPictureDock(bool value);
  bool PictureFullRepaint() const { return FPictureFullRepaint; }
  void SetPictureFullRepaint(bool value) { FPictureFullRepaint = value; }
  bool PictureStretch() const { return FPictureStretch; }
  void SetPictureStretch(bool value);
  bool PictureTransparent() const { return FPictureTransparent; }
  void SetPictureTransparent(bool value);

  // Where the picture is drawn, in client coordinates.
  TRect GetPictureRect() const;
  // The width of bevels and border that the text and auto-size keep free: the outer
  // bevel counts one pixel more than its width.
  int BorderSize() const;
  // The palette of the picture's graphic (null without one), for palette displays.
  HPALETTE GetPalette() const;

  TNotifyEvent OnPaint;
  TNotifyEvent OnMouseLeave;

 protected:
  void Paint() override;
  void PaintPicture();
  // The picture's change listener.
  void PictureChanged(TObject* Sender);
  // Sizes the panel to its picture when PictureAutoSize is on.
  void ApplyPictureAutoSize();

  void WMCreate(TWMCreate& Message);
  void WMSize(TWMSize& Message);
  void WMWindowPosChanged(TWMWindowPosChanged& Message);
  void CMMouseLeave(TMessage& Message);
  DECLARE_MESSAGE_MAP

 private:
  TAlignment FAlignmentHorz = taCenter;
  TAlignmentVert FAlignmentVert = taMiddleJustify;
  bool FPaintingPicture = false;
  std::unique_ptr<TPicture> FPicture;
  TAlignment FPictureAlignmentHorz = taLeftJustify;
  TAlignmentVert FPictureAlignmentVert = taTopJustify;
  bool FPictureAll = false;
  bool FPictureAutoSize = false;
  bool FPictureCenter = false;
  bool FPictureDock = false;
  bool FPictureFullRepaint = true;
  bool FPictureStretch = false;
  bool FPictureTransparent = false;
  std::unique_ptr<TTextStrings> FText;
  Byte FTextAbstand = 0;
  bool FTextAntialiased = true;
  bool FTextOutline = false;
  TColor FTextOutlineColor = clWhite;
  TPenMode FTextOutlineMode = pmCopy;
  TPenStyle FTextOutlineStyle = psSolid;
  Byte FTextOutlineWidth = 0;
  bool FTextScale = false;
  TColor FTextShadowColor = clGray;
  Byte FTextShadowWidth = 1;
  TTextStyle FTextStyle = taShadow;
};
