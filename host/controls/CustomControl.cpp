// TCustomControl: a windowed control that paints itself on its own canvas.
#include "host/controls/ControlsPrivate.h"

TCustomControl::TCustomControl(TComponent* AOwner)
    : TWinControl(AOwner), FCanvas(std::make_unique<TControlCanvas>()) {
  FCanvas->SetControl(this);
}

// The canvas lets go of the control before the members are destroyed, so it keeps no pointer to a
// control that is going away.
TCustomControl::~TCustomControl() { FCanvas->SetControl(nullptr); }

BEGIN_MESSAGE_MAP(TCustomControl, TWinControl)
  MESSAGE_HANDLER(WM_PAINT, TWMPaint, WMPaint)
END_MESSAGE_MAP

void TCustomControl::WMPaint(TWMPaint& Message) {
  // The flag stands just while the inherited handler runs. Both ways out clear it, so an exception
  // from painting does not leave it set.
  FControlState |= csCustomPaint;
  try {
    TWinControl::WMPaint(Message);
  } catch (...) {
    FControlState &= ~csCustomPaint;
    throw;
  }
  FControlState &= ~csCustomPaint;
}

void TCustomControl::PaintWindow(HDC DC) {
  TPoint origin{0, 0};
  TRect clip = ClientRect();
  // A DC that is itself a canvas in the middle of painting passes on its origin and clip.
  // Otherwise painting starts at (0, 0) with the whole client area.
  if (auto* cc = dynamic_cast<TControlCanvas*>(DC); cc != nullptr && TControlCanvasAccess::Painting(*cc)) {
    origin = TControlCanvasAccess::Origin(*cc);
    clip = TControlCanvasAccess::Clip(*cc);
  }
  TControlCanvasAccess::BeginPaint(*FCanvas, origin, clip);
  try {
    Paint();
  } catch (...) {
    TControlCanvasAccess::EndPaint(*FCanvas);
    throw;
  }
  TControlCanvasAccess::EndPaint(*FCanvas);
}
