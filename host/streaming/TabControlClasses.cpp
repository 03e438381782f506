// The page control, its sheets and the progress bar in the class registry.
#include "host/streaming/ClassRegistry.h"
#include "host/streaming/ComponentReference.h"
#include "host/widgets/PageControl.h"
#include "host/widgets/ProgressBar.h"

namespace {

const bool kRegistered = [] {
  TClassBuilder<TTabSheet>("TTabSheet", "TWinControl")
      .Property<int>("PageIndex", &TTabSheet::PageIndex, &TTabSheet::SetPageIndex)
      .Property<bool>("TabVisible", &TTabSheet::TabVisible, &TTabSheet::SetTabVisible, true)
      .Property<int>("ImageIndex", &TTabSheet::ImageIndex, &TTabSheet::SetImageIndex, -1)
      // A sheet read inside a page control becomes one of its pages.
      .PlaceIn([](TComponent* object, TComponent* enclosing) {
        auto* sheet = static_cast<TTabSheet*>(object);
        if (auto* pages = dynamic_cast<TPageControl*>(enclosing))
          sheet->SetPageControl(pages);
        else if (auto* parent = dynamic_cast<TWinControl*>(enclosing))
          sheet->SetParent(parent);
      });

  TClassBuilder<TPageControl>("TPageControl", "TCustomControl")
      .Custom(ComponentReference<TPageControl, TTabSheet>("ActivePage", &TPageControl::ActivePage,
                                                          &TPageControl::SetActivePage))
      .Property<int>("TabHeight", &TPageControl::TabHeight, &TPageControl::SetTabHeight, 0)
      .Property<int>("TabWidth", &TPageControl::TabWidth, &TPageControl::SetTabWidth, 0)
      .Property<bool>("TabStop", &TPageControl::TabStop, &TPageControl::SetTabStop, true)
      .ColorProperty("Color", &TPageControl::Color, &TPageControl::SetColor, clBtnFace)
      .Event("OnChange", &TPageControl::OnChange)
      .Event("OnChanging", &TPageControl::OnChanging);

  TClassBuilder<TProgressBar>("TProgressBar", "TCustomControl")
      .Property<int>("Min", &TProgressBar::Min, &TProgressBar::SetMin, 0)
      .Property<int>("Max", &TProgressBar::Max, &TProgressBar::SetMax, 100)
      .Property<int>("Position", &TProgressBar::Position, &TProgressBar::SetPosition, 0)
      .Property<int>("Step", &TProgressBar::Step, &TProgressBar::SetStep, 10)
      .EnumProperty<TProgressBarOrientation>("Orientation", &TProgressBar::Orientation,
                                             &TProgressBar::SetOrientation, {"pbHorizontal", "pbVertical"},
                                             pbHorizontal)
      .Property<bool>("Smooth", &TProgressBar::Smooth, &TProgressBar::SetSmooth, false)
      .ColorProperty("Color", &TProgressBar::Color, &TProgressBar::SetColor, clBtnFace);
  return true;
}();

}  // namespace
