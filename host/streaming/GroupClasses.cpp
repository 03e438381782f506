// Group boxes and radio groups for the form reader: the caption, the items
// (Items.Strings = ('sbsNone' 'sbsLowered' ...)), the checked item and the columns; the
// common control properties and events come from TControl's registration.
#include "host/streaming/ClassRegistry.h"
#include "host/widgets/RadioGroup.h"

namespace {

const bool kRegistered = [] {
  TClassBuilder<TCustomGroupBox>("TCustomGroupBox", "TCustomControl");
  TClassBuilder<TGroupBox>("TGroupBox", "TCustomGroupBox");
  using R = TCustomRadioGroup;
  TClassBuilder<TCustomRadioGroup>("TCustomRadioGroup", "TCustomGroupBox")
      .Property<int>("Columns", &R::Columns, &R::SetColumns, 1)
      .Property<int>("ItemIndex", &R::ItemIndex, &R::SetItemIndex, -1)
      .ObjectProperty("Items", &R::Items);
  TClassBuilder<TRadioGroup>("TRadioGroup", "TCustomRadioGroup");
  return true;
}();

}  // namespace
