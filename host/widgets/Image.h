// TImage: a window-less control that shows a picture, at its natural size from the
// top-left corner, centred, or stretched to the control (proportionally if asked).
// A transparent image leaves out the picture's transparent colour (for a bitmap, its
// bottom-left pixel), so the parent shows there. With AutoSize the control takes the
// picture's size whenever the picture changes. Mouse events are the control's own.
#pragma once

#include <memory>

#include "host/controls/Controls.h"
#include "host/graphics/Picture.h"

class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* AOwner);
  ~TImage() override;

  // Assigning copies the picture; loading into it or assigning its graphic repaints.
  TPicture* Picture() const { return FPicture.get(); }
  void SetPicture(TPicture* value) { FPicture->Assign(value); }
  bool Stretch() const { return FStretch; }
  void SetStretch(bool value);
  bool Center() const { return FCenter; }
  void SetCenter(bool value);
  // Keeps the picture's aspect when it is stretched, and shrinks a picture larger than
  // the control even without Stretch.
  bool Proportional() const { return FProportional; }
  void SetProportional(bool value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);

  // Where the picture is drawn, in client coordinates.
  TRect DestRect() const;

 protected:
  bool CanAutoSize(int& NewWidth, int& NewHeight) override;
  void Paint() override;

 private:
  void PictureChanged(TObject* Sender);
  // Opaque while an untransparent picture covers the whole control: its parent need
  // not paint under it.
  void UpdateOpaque();

  std::unique_ptr<TPicture> FPicture;
  bool FStretch = false;
  bool FCenter = false;
  bool FProportional = false;
  bool FTransparent = false;
  bool FDrawing = false;  // set while the graphic takes the image's transparency
};
