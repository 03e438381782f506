// The font boxes for the form reader. FontName has no declared default: it is always
// stored. The items are not published: they always come from the installed fonts.
#include "components/FontBox/FontBox.h"
#include "host/streaming/ClassRegistry.h"

namespace {

const bool kRegistered = [] {
  using C = TFontComboBox;
  TClassBuilder<TFontComboBox>("TFontComboBox", "TCustomComboBox")
      .Property<String>("FontName", &C::FontName, &C::SetFontName)
      .EnumProperty<TComboBoxStyle>("Style", &C::Style, &C::SetStyle,
                                    {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed",
                                     "csOwnerDrawVariable"},
                                    csDropDown)
      .Property<bool>("Sorted", &C::Sorted, &C::SetSorted, false)
      .Property<String>("Text", &C::Text, &C::SetText);
  using L = TFontListBox;
  TClassBuilder<TFontListBox>("TFontListBox", "TCustomListBox")
      .Property<String>("FontName", &L::FontName, &L::SetFontName)
      .Property<bool>("MultiSelect", &L::MultiSelect, &L::SetMultiSelect, false)
      .Property<bool>("ExtendedSelect", &L::ExtendedSelect, &L::SetExtendedSelect, true);
  return true;
}();

}  // namespace
