// TControlCanvas: the canvas of a control on its window's backing bitmap (a graphic
// control's on its parent's, at its place and inside its bounds).
#include "host/controls/ControlsPrivate.h"
#include "host/graphics/CanvasPrivate.h"

void TControlCanvasAccess::ResetState(TCanvas& canvas) {
  TCanvas::TDrawState& s = TCanvasAccess::State(canvas);
  s.HasUserClip = false;
  s.Saved.clear();
  s.PenSelected = s.BrushSelected = s.FontSelected = false;
  s.PathOpen = s.PathClosed = false;
}

TControlCanvas::~TControlCanvas() = default;

void TControlCanvas::SetControl(TControl* control) { FControl = control; }

TSurface* TControlCanvas::AcquireSurface() {
  if (FControl == nullptr) return nullptr;
  TWinControl* owner = dynamic_cast<TWinControl*>(FControl);
  TPoint origin{0, 0};
  TRect clip;
  if (owner != nullptr) {
    clip = owner->ClientRect();
  } else {
    owner = FControl->Parent();
    if (owner == nullptr) return nullptr;
    origin = {FControl->Left(), FControl->Top()};
    clip = Intersection(FControl->BoundsRect(), owner->ClientRect());
  }
  if (FPainting) {
    origin = FPaintOrigin;
    clip = FPaintClip;
  }
  TBitmap* backing = TWinControlAccess::Private(owner).EnsureBacking();
  if (backing == nullptr) return nullptr;
  SetDeviceOrigin(origin);
  SetDeviceClip(clip);
  return TCanvasAccess::Surface(*backing->Canvas());
}

void TControlCanvas::Changed() {
  TCanvas::Changed();
  if (FPainting || FControl == nullptr) return;
  // Drawing outside a paint shows at once, as on the screen.
  TWinControl* owner = dynamic_cast<TWinControl*>(FControl);
  TRect r;
  if (owner != nullptr) {
    r = owner->ClientRect();
  } else {
    owner = FControl->Parent();
    if (owner == nullptr) return;
    r = FControl->BoundsRect();
  }
  TWinControlAccess::Private(owner).Flush(r, false);
}

