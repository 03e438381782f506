// TPanelImg for the form reader. PictureTransparent declares no default and is always
// stored; the panel's own properties (bevels, Align, Color ...) come from TCustomPanel.
#include "components/PanelImg/PanelImg.h"
#include "host/streaming/ClassRegistry.h"

namespace {

const bool kRegistered = [] {
  using P = TCustomPanelImg;
  TClassBuilder<TCustomPanelImg>("TCustomPanelImg", "TPanel")
      .Property<String>("FileName", &P::FileName, &P::SetFileName, String())
      .EnumProperty<TBevelCut>("PictureBorder", &P::PictureBorder, &P::SetPictureBorder, kBevelCutNames, bvLowered)
      .Property<Byte>("PictureDistanz", &P::PictureDistanz, &P::SetPictureDistanz, Byte(5))
      .Property<bool>("PictureTransparent", &P::PictureTransparent, &P::SetPictureTransparent)
      .Event("OnHide", &P::OnHide)
      .Event("OnShow", &P::OnShow);
  TClassBuilder<TPanelImg>("TPanelImg", "TCustomPanelImg");
  return true;
}();

}  // namespace
