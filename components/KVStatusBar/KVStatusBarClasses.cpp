// TKVStatusBar for the form reader. BorderWidth is the bar's own margin and replaces the
// window border width of TWinControl in descriptions.
#include "components/KVStatusBar/KVStatusBar.h"
#include "host/streaming/ClassRegistry.h"

namespace {

const std::vector<String> kStyleNames = {"bsSingle", "bsLowered", "bsRaised", "bsFrame", "bsInFrame", "bsNone"};

const bool kRegistered = [] {
  using B = TKVStatusBar;
  TClassBuilder<TKVStatusBar>("TKVStatusBar", "TCustomControl")
      .EnumProperty<TAlign>("Align", &B::Align, &B::SetAlign,
                            kAlignNames, alBottom)
      .Property<int>("BorderWidth", &B::BorderWidth, &B::SetBorderWidth, 2)
      .ColorProperty("Color", &B::Color, &B::SetColor, clBtnFace)
      .Property<bool>("DrawEnd", &B::DrawEnd, &B::SetDrawEnd, true)
      .ObjectProperty("Picture", &B::Picture)
      .EnumProperty<TStyle>("StylePanel", &B::StylePanel, &B::SetStylePanel, kStyleNames, TStyle::bsLowered)
      .EnumProperty<TStyle>("StyleTop", &B::StyleTop, &B::SetStyleTop, kStyleNames, TStyle::bsNone);
  return true;
}();

}  // namespace
