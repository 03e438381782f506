// The colour boxes for the form reader.
#include "components/ColorBox/ColorBox.h"
#include "host/streaming/ClassRegistry.h"

namespace {

// The lambda runs when this constant is initialised, so both classes are registered without any
// code having to call a function here.
const bool kRegistered = [] {
  using C = TColorComboBox;
  // The closing false and true are the declared defaults, the same values that TColorItemLook
  // starts with.
  TClassBuilder<TColorComboBox>("TColorComboBox", "TCustomComboBox")
      .ColorProperty("ItemColor", &C::ItemColor, &C::SetItemColor)
      .Property<bool>("RoundEck", &C::RoundEck, &C::SetRoundEck, false)
      .Property<bool>("ShowText", &C::ShowText, &C::SetShowText, true);
  using L = TColorListBox;
  TClassBuilder<TColorListBox>("TColorListBox", "TCustomListBox")
      .ColorProperty("ItemColor", &L::ItemColor, &L::SetItemColor)
      .Property<bool>("RoundEck", &L::RoundEck, &L::SetRoundEck, false)
      .Property<bool>("ShowText", &L::ShowText, &L::SetShowText, true);
  return true;
}();

}  // namespace
