// TCustomKVTrackBar and TKVTrackBar for the form reader: the bar's published properties
// in their streaming order. Most have no declared default and are always stored; those
// that have one (Max, Min, Orientation, ShowFocus, TickWidth, TickHeight, TickOffset,
// TrackDelay) are left out when they hold it. The pictures name embedded resources
// (TrackLine.Resource = 'KVTB6_LINE'); Align, Anchors, AutoSize, Enabled, Font,
// TabOrder, TabStop, Constraints, ShowHint, OnEnter and OnExit come from the host's
// control classes.
#include "components/KVTrackbar/KVTrackbar.h"
#include "host/streaming/ClassRegistry.h"

namespace {

const std::vector<String> kTickStyleNames = {"tsNormal", "tsShadow", "tsNone"};
const std::vector<String> kTickMarksNames = {"tmTopLeft", "tmBottomRight"};
const std::vector<String> kOrientationNames = {"trHorizontal", "trVertikal"};

const bool kRegistered = [] {
  using B = TCustomKVTrackBar;
  TClassBuilder<TCustomKVTrackBar>("TCustomKVTrackBar", "TCustomControl")
      .ColorProperty("AktiverText", &B::AktiverText, &B::SetAktiverText)
      .ColorProperty("AktiverTextShadow", &B::AktiverTextShadow, &B::SetAktiverTextShadow)
      .ObjectProperty("Beschriftung", &B::Beschriftung)
      .ColorProperty("DisabledColor", &B::DisabledColor, &B::SetDisabledColor)
      .Property<int>("Max", &B::Max, &B::SetMax, 10)
      .Property<int>("Min", &B::Min, &B::SetMin, 0)
      .EnumProperty<B::TOrientation>("Orientation", &B::Orientation, &B::SetOrientation, kOrientationNames,
                                     B::trHorizontal)
      .Property<int>("Position", &B::Position, &B::SetPosition)
      .Property<bool>("ShowFocus", &B::ShowFocus, &B::SetShowFocus, true)
      .EnumProperty<B::TTickStyle>("TextStyle", &B::TextStyle, &B::SetTextStyle, kTickStyleNames)
      .ColorProperty("TickColor", &B::TickColor, &B::SetTickColor)
      .ColorProperty("TickColorShadow", &B::TickColorShadow, &B::SetTickColorShadow)
      .EnumProperty<B::TTickMarks>("TickMarks", &B::TickMarks, &B::SetTickMarks, kTickMarksNames)
      .Property<int>("TickStep", &B::TickStep, &B::SetTickStep)
      .EnumProperty<B::TTickStyle>("TickStyle", &B::TickStyle, &B::SetTickStyle, kTickStyleNames)
      .Property<int>("TickWidth", &B::TickWidth, &B::SetTickWidth, 1)
      .Property<int>("TickHeight", &B::TickHeight, &B::SetTickHeight, 5)
      .Property<int>("TickOffset", &B::TickOffset, &B::SetTickOffset, 0)
      .Property<int>("TrackDelay", &B::TrackDelay, &B::SetTrackDelay, 300)
      .ObjectProperty("TrackLineStart", &B::TrackLineStart)
      .ObjectProperty("TrackLineEnde", &B::TrackLineEnde)
      .ObjectProperty("TrackLine", &B::TrackLine)
      .Property<int>("TrackOffset", &B::TrackOffset, &B::SetTrackOffset)
      .ObjectProperty("TrackThumb", &B::TrackThumb)
      .Property<bool>("Transparent", &B::Transparent, &B::SetTransparent)
      .Event("OnChange", &B::OnChange);

  TClassBuilder<TKVTrackBar>("TKVTrackBar", "TCustomKVTrackBar");
  return true;
}();

}  // namespace
