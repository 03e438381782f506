// TPanelPal for the form reader. Farbe and PalIndex are read-only and never stored;
// Align, Anchors and OnResize come from the control's registration.
#include "components/PanelPal/PanelPal.h"
#include "host/streaming/ClassRegistry.h"

namespace {

const bool kRegistered = [] {
  TClassBuilder<TCustomPanelPal>("TCustomPanelPal", "TCustomPanel").Event("OnChange", &TCustomPanelPal::OnChange);
  TClassBuilder<TPanelPal>("TPanelPal", "TCustomPanelPal");
  return true;
}();

}  // namespace
