/*
 * Keeps a window-less control's size, transparency and repainting in step with the picture it
 * owns. The option setters and the picture's own change report all end in PictureChanged, which
 * resizes the control under AutoSize, passes the transparency on to the graphic, updates the
 * opaque flag and asks for a repaint. Paint and UpdateOpaque both take the target rectangle from
 * DestRect.
 */
#include "host/widgets/Image.h"

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner), FPicture(std::make_unique<TPicture>()) {
  FControlStyle |= csReplicatable;
  FWidth = 105;
  FHeight = 105;
  FPicture->OnChange = [this](TObject* Sender) { PictureChanged(Sender); };
}

// The handler captures this, so it is detached before the members are destroyed; a late report
// from the picture would otherwise reach a partly destroyed image.
TImage::~TImage() { FPicture->OnChange = nullptr; }

void TImage::SetStretch(bool value) {
  if (FStretch == value) return;
  FStretch = value;
  PictureChanged(this);
}

void TImage::SetCenter(bool value) {
  if (FCenter == value) return;
  FCenter = value;
  PictureChanged(this);
}

void TImage::SetProportional(bool value) {
  if (FProportional == value) return;
  FProportional = value;
  PictureChanged(this);
}

void TImage::SetTransparent(bool value) {
  if (FTransparent == value) return;
  FTransparent = value;
  PictureChanged(this);
}

TRect TImage::DestRect() const {
  int w = FPicture->Width(), h = FPicture->Height();
  const int cw = ClientWidth(), ch = ClientHeight();
  // Proportional alone only shrinks: a 50 x 50 picture in a 100 x 100 control keeps its size,
  // while a 200 x 100 one becomes 100 x 50.
  if (FStretch || (FProportional && (w > cw || h > ch))) {
    if (FProportional && w > 0 && h > 0) {
      // The longer side fills the control, the other follows the aspect.
      const double aspect = double(w) / h;
      if (w > h) {
        w = cw;
        h = int(cw / aspect);
        // Fitting the width can still overflow the height: 200 x 100 in a 100 x 20 control first
        // gives 100 x 50, then 40 x 20.
        if (h > ch) {
          h = ch;
          w = int(ch * aspect);
        }
      } else {
        h = ch;
        w = int(ch * aspect);
        if (w > cw) {
          w = cw;
          h = int(cw / aspect);
        }
      }
    } else {
      w = cw;
      h = ch;
    }
  }
  TRect r = Rect(0, 0, w, h);
  // The offset is negative for a picture larger than the control, which then shows its middle.
  if (FCenter) OffsetRect(r, (cw - w) / 2, (ch - h) / 2);
  return r;
}

bool TImage::CanAutoSize(int& NewWidth, int& NewHeight) {
  if (FPicture->Width() <= 0 || FPicture->Height() <= 0) return true;
  // An aligned control follows the picture only in the dimension its alignment leaves free.
  if (Align() == alNone || Align() == alLeft || Align() == alRight) NewWidth = FPicture->Width();
  if (Align() == alNone || Align() == alTop || Align() == alBottom) NewHeight = FPicture->Height();
  return true;
}

void TImage::Paint() {
  TCanvas* canvas = Canvas();
  if (ComponentState() & csDesigning) {
    // The outline keeps an empty image visible while it is designed.
    canvas->Pen()->SetStyle(psDash);
    canvas->Pen()->SetColor(clBlack);
    canvas->Brush()->SetStyle(bsClear);
    canvas->Rectangle(0, 0, Width(), Height());
    canvas->Pen()->SetStyle(psSolid);
    canvas->Brush()->SetStyle(bsSolid);
  }
  TGraphic* graphic = FPicture->Graphic();
  if (graphic == nullptr || graphic->Empty()) return;
  canvas->StretchDraw(DestRect(), graphic);
}

void TImage::UpdateOpaque() {
  const TGraphic* graphic = FPicture->Graphic();
  const TRect dest = DestRect();
  const bool covers = graphic != nullptr && !graphic->Empty() && !FTransparent && dest.Left <= 0 && dest.Top <= 0 &&
                      dest.Right >= Width() && dest.Bottom >= Height();
  if (covers)
    FControlStyle |= csOpaque;
  else
    FControlStyle &= ~csOpaque;
}

void TImage::PictureChanged(TObject* /*Sender*/) {
  if (FDrawing) return;
  // Also while a description is read: the picture comes with the stored properties.
  if (FAutoSize && FPicture->Width() > 0 && FPicture->Height() > 0)
    SetBounds(Left(), Top(), FPicture->Width(), FPicture->Height());
  if (TGraphic* graphic = FPicture->Graphic(); graphic != nullptr && graphic->Transparent() != FTransparent) {
    // The graphic reports the change back; that report is this one.
    FDrawing = true;
    graphic->SetTransparent(FTransparent);
    FDrawing = false;
  }
  UpdateOpaque();
  Invalidate();
}
