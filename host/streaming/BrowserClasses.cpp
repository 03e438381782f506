// The widgets of a file browser in the class registry: the splitter between panes.
#include "host/streaming/ClassRegistry.h"
#include "host/widgets/Splitter.h"

namespace {

const bool kRegistered = [] {
  TClassBuilder<TSplitter>("TSplitter", "TGraphicControl")
      .Property<bool>("Beveled", &TSplitter::Beveled, &TSplitter::SetBeveled, false)
      .Property<int>("MinSize", &TSplitter::MinSize, &TSplitter::SetMinSize, 30)
      .EnumProperty<TResizeStyle>("ResizeStyle", &TSplitter::ResizeStyle, &TSplitter::SetResizeStyle,
                                  {"rsNone", "rsLine", "rsUpdate", "rsPattern"}, rsPattern)
      .Event("OnMoved", &TSplitter::OnMoved);
  return true;
}();

}  // namespace
