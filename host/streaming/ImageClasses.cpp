// TImage for the form reader. Its picture names an embedded resource
// (Picture.Resource = 'HG'); the mouse events and the common control properties come
// from TControl's registration.
#include "host/streaming/ClassRegistry.h"
#include "host/widgets/Image.h"

namespace {

const bool kRegistered = [] {
  TClassBuilder<TImage>("TImage", "TGraphicControl")
      .Property<bool>("Center", &TImage::Center, &TImage::SetCenter, false)
      .ObjectProperty("Picture", &TImage::Picture)
      .Property<bool>("Proportional", &TImage::Proportional, &TImage::SetProportional, false)
      .Property<bool>("Stretch", &TImage::Stretch, &TImage::SetStretch, false)
      .Property<bool>("Transparent", &TImage::Transparent, &TImage::SetTransparent, false);
  return true;
}();

}  // namespace
