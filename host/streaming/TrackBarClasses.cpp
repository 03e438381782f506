// The host track bar for the form reader: range, position, ticks, thumb length and its
// OnChange event; the common control properties come from TControl's registration.
#include "host/streaming/ClassRegistry.h"
#include "host/widgets/TrackBar.h"

namespace {

const std::vector<String> kOrientationNames = {"trHorizontal", "trVertical"};
const std::vector<String> kTickMarkNames = {"tmBottomRight", "tmTopLeft", "tmBoth"};
const std::vector<String> kTickStyleNames = {"tsNone", "tsAuto", "tsManual"};

const bool kRegistered = [] {
  using T = TTrackBar;
  TClassBuilder<TTrackBar>("TTrackBar", "TWinControl")
      .Property<int>("Frequency", &T::Frequency, &T::SetFrequency, 1)
      .Property<int>("LineSize", &T::LineSize, &T::SetLineSize, 1)
      .Property<int>("Max", &T::Max, &T::SetMax, 10)
      .Property<int>("Min", &T::Min, &T::SetMin, 0)
      .EnumProperty<TTrackBarOrientation>("Orientation", &T::Orientation, &T::SetOrientation, kOrientationNames,
                                          trHorizontal)
      .Property<int>("PageSize", &T::PageSize, &T::SetPageSize, 2)
      .Property<int>("Position", &T::Position, &T::SetPosition, 0)
      .Property<bool>("SliderVisible", &T::SliderVisible, &T::SetSliderVisible, true)
      .Property<int>("ThumbLength", &T::ThumbLength, &T::SetThumbLength, 20)
      .EnumProperty<TTickMark>("TickMarks", &T::TickMarks, &T::SetTickMarks, kTickMarkNames, tmBottomRight)
      .EnumProperty<TTickStyle>("TickStyle", &T::TickStyle, &T::SetTickStyle, kTickStyleNames, tsAuto)
      .Event("OnChange", &T::OnChange);
  return true;
}();

}  // namespace
