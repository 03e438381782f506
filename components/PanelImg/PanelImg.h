// TPanelImg: a panel that shows one picture file, named by FileName, centred in the
// panel: at natural size when it fits inside the margin (PictureDistanz) and the
// frame (PictureBorder), otherwise scaled down with its proportions kept. Any format
// the picture loader knows can be shown; a file that cannot be shown leaves the panel
// empty without a message.
#pragma once

#include <memory>

#include "components/PanelImg/PictureFiles.h"
#include "components/PanelImg/ScaledImage.h"
#include "host/widgets/ExtCtrls.h"

using TAbstand = Byte;  // 0..30 pixels

// --- the layout the picture panels share ---

// The frame width that bevels, border and the picture's own frame take on each side.
int PictureFrameWidth(const TCustomPanel& Panel, TBevelCut PictureBorder);
// The size of a pw x ph picture in an available area of aw x ah: natural when it fits,
// otherwise the largest size with the picture's proportions (rounded to the nearest
// pixel, halves to even). No area (aw or ah 0 or less) gives 0 x 0.
TSize FitPicture(int pw, int ph, int aw, int ah);
// `size` centred in a client area of cw x ch (division truncating toward zero).
TRect CentreRect(int cw, int ch, TSize size);
// The frame drawn just outside the picture's rectangle: left and top edges in the
// first colour, bottom and right in the second (shadow first for bvLowered).
void DrawPictureFrame(TCanvas* Canvas, const TRect& R, TBevelCut PictureBorder);
// The file a picture panel may open: an existing regular file, after links. Folders,
// pipes and devices are never opened, so they can neither block nor load.
bool IsPictureFile(const String& FileName);
// Shows the picture of `FileName` in `Target`: a copy, sharing its pixels, of the
// picture that `Source` keeps for the panel while it shows the file.
void ShowSharedPicture(TPicture* Target, std::shared_ptr<const TPicture>& Source, const String& FileName,
                       const TProgressEvent& OnProgress);
// The picture panels' answer to a change of showing: OnShow when the panel came into
// view, OnHide when it went out of it.
void NotifyShowing(TWinControl* Panel, const TNotifyEvent& OnShow, const TNotifyEvent& OnHide);

class TCustomPanelImg : public TPanel {
 public:
  explicit TCustomPanelImg(TComponent* AOwner);
  ~TCustomPanelImg() override;

  const String& FileName() const { return FFileName; }
  void SetFileName(const String& Value);
  TBevelCut PictureBorder() const { return FPictureBorder; }
  void SetPictureBorder(TBevelCut Value);
  TAbstand PictureDistanz() const { return FPictureDistanz; }
  void SetPictureDistanz(TAbstand Value);
  bool PictureTransparent() const { return FImage->Transparent(); }
  void SetPictureTransparent(bool Value);

  TPicture* Picture() const { return FImage->Picture(); }
  TScaledImage* Image() const { return FImage; }
  // The picture's rectangle in client coordinates, as the last layout left it.
  const TRect& PictureRect() const { return FPictureRect; }

  TNotifyEvent OnHide;
  TNotifyEvent OnShow;

 protected:
  void Paint() override;
  void Resize() override;
  // Computes the picture's rectangle, moves the image control there and repaints.
  void PlacePicture();

  void WMCreate(TWMCreate& Message);
  void CMShowingChanged(TMessage& Message);
  DECLARE_MESSAGE_MAP

 private:
  String FFileName;
  std::shared_ptr<const TPicture> FSource;  // the shared picture of the file shown
  TScaledImage* FImage;
  TAbstand FPictureDistanz = 5;
  TBevelCut FPictureBorder = bvLowered;
  TRect FPictureRect;
};

class TPanelImg : public TCustomPanelImg {
 public:
  using TCustomPanelImg::TCustomPanelImg;
};
