// TProgBar and TProgBarTrans for the form reader: their own published properties with
// the declared defaults. BarColor's declared default (clBtnFace) is not its start value
// (clActiveCaption), so descriptions store the bar colour they mean. Align, Anchors,
// Color, Constraints, Enabled, ParentColor, ShowHint, Visible and the mouse events come
// from the host's control classes.
#include "components/ProgBar/ProgBar.h"
#include "host/streaming/ClassRegistry.h"

namespace {

const std::vector<String> kOrientationNames = {"pbHorizontal", "pbVertikal"};

template <class T>
void RegisterBar(TClassBuilder<T>& builder) {
  builder.ColorProperty("BarColor", &T::BarColor, &T::SetBarColor, clBtnFace)
      .template EnumProperty<TProgBarBorderStyle>("BarStyle", &T::BarStyle, &T::SetBarStyle, kProgBarBorderStyleNames,
                                                  sbsNone)
      .template EnumProperty<TProgBarBorderStyle>("BorderStyle", &T::BorderStyle, &T::SetBorderStyle,
                                                  kProgBarBorderStyleNames, sbsLowered)
      .ColorProperty("Color", &T::Color, &T::SetColor, clWindow)
      .template Property<int>("Max", &T::Max, &T::SetMax, 100)
      .template Property<int>("Min", &T::Min, &T::SetMin, 0)
      .template Property<bool>("mitOffset", &T::mitOffset, &T::SetmitOffset, true)
      .template EnumProperty<TBarOrientation>("Orientation", &T::Orientation, &T::SetOrientation, kOrientationNames,
                                              TBarOrientation::pbHorizontal)
      .template Property<int>("Position", &T::Position, &T::SetPosition, 0)
      .template Property<bool>("Smooth", &T::Smooth, &T::SetSmooth, false);
}

const bool kRegistered = [] {
  TClassBuilder<TProgBar> bar("TProgBar", "TCustomControl");
  RegisterBar(bar);
  TClassBuilder<TProgBarTrans> trans("TProgBarTrans", "TGraphicControl");
  RegisterBar(trans);
  trans.Property<bool>("Transparent", &TProgBarTrans::Transparent, &TProgBarTrans::SetTransparent, true);
  return true;
}();

}  // namespace
