// TPanelImgEx for the form reader. The progress bar's colours, frame style and
// smoothness declare no default and are always stored; ProgressHeight declares 3 while
// the bar starts 13 high, so a description that leaves it out keeps 13. The facts of
// the picture are read-only and never stored.
#include "components/PanelImgEx/PanelImgEx.h"
#include "host/streaming/ClassRegistry.h"
#include "host/streaming/ComponentReference.h"

namespace {

const bool kRegistered = [] {
  using P = TCustomPanelImgEx;
  TClassBuilder<TCustomPanelImgEx>("TCustomPanelImgEx", "TPanel")
      .Property<String>("FileName", &P::FileName, &P::SetFileName, String())
      .Custom(ComponentReference<P, TPanelPal>("PanelPal", &P::PanelPal, &P::SetPanelPal))
      .EnumProperty<TBevelCut>("PictureBorder", &P::PictureBorder, &P::SetPictureBorder, kBevelCutNames, bvLowered)
      .Property<Byte>("PictureDistanz", &P::PictureDistanz, &P::SetPictureDistanz, Byte(5))
      .Property<bool>("ProgressVisible", &P::ProgressVisible, &P::SetProgressVisible, true)
      .ColorProperty("ProgressBarColor", &P::ProgressBarColor, &P::SetProgressBarColor)
      .EnumProperty<TProgBarBorderStyle>("ProgressBarStyle", &P::ProgressBarStyle, &P::SetProgressBarStyle,
                                         kProgBarBorderStyleNames)
      .ColorProperty("ProgressBkColor", &P::ProgressBkColor, &P::SetProgressBkColor)
      .Property<Byte>("ProgressHeight", &P::ProgressHeight, &P::SetProgressHeight, Byte(3))
      .Property<bool>("ProgressSmooth", &P::ProgressSmooth, &P::SetProgressSmooth)
      .EnumProperty<TProgBarBorderStyle>("ProgressStyle", &P::ProgressStyle, &P::SetProgressStyle, kProgBarBorderStyleNames,
                                         sbsLowered)
      .Event("OnPictureChange", &P::OnPictureChange)
      .Event("OnColorChange", &P::OnColorChange)
      .Event("OnHide", &P::OnHide)
      .Event("OnShow", &P::OnShow);
  TClassBuilder<TPanelImgEx>("TPanelImgEx", "TCustomPanelImgEx");
  return true;
}();

}  // namespace
