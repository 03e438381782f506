// The host's input widgets in the class registry (edit line, combo and list boxes,
// check box, radio button, up-down buttons): their published properties with the
// declared defaults and their events.
#include "host/streaming/ClassRegistry.h"
#include "host/widgets/CheckButtons.h"
#include "host/widgets/ComboBox.h"
#include "host/widgets/Edit.h"
#include "host/widgets/ListBox.h"
#include "host/widgets/UpDown.h"

namespace {

// Has to stay above kRegistered: objects in one source file are initialised from top to bottom,
// and the registration below reads this list while it is being initialised itself. The check box
// and the radio button share it.
const std::vector<String> kAlignmentNames = {"taLeftJustify", "taRightJustify", "taCenter"};

// The registration is a side effect of initialising this constant, so it runs without being
// called. The order between source files is not fixed by the language, so nothing here may count
// on TWinControl, which is named as a base, being registered already.
const bool kRegistered = [] {
  using E = TCustomEdit;
  // The last argument is the declared default, and WriteComponent leaves out a property equal to
  // it. It therefore has to match what a newly made control holds: a ReadOnly of false is not
  // stored, and reading relies on the new edit having false by itself.
  TClassBuilder<TCustomEdit>("TCustomEdit", "TWinControl")
      .Property<bool>("AutoSelect", &E::AutoSelect, &E::SetAutoSelect, true)
      .EnumProperty<TEditBorderStyle>("BorderStyle", &E::BorderStyle, &E::SetBorderStyle, {"bsNone", "bsSingle"},
                                      ebsSingle)
      .EnumProperty<TEditCharCase>("CharCase", &E::CharCase, &E::SetCharCase,
                                   {"ecNormal", "ecUpperCase", "ecLowerCase"}, ecNormal)
      .Property<bool>("HideSelection", &E::HideSelection, &E::SetHideSelection, true)
      .Property<bool>("ReadOnly", &E::ReadOnly, &E::SetReadOnly, false)
      .Property<bool>("TabStop", &E::TabStop, &E::SetTabStop, true)
      .Event("OnChange", &E::OnChange);
  // Text is given no default, so it is stored whatever it holds, even when empty, while a
  // MaxLength of 0 is left out.
  TClassBuilder<TEdit>("TEdit", "TCustomEdit")
      .Property<String>("Text", &TEdit::Text, &TEdit::SetText)
      .Property<int>("MaxLength", &TEdit::MaxLength, &TEdit::SetMaxLength, 0);

  using C = TCustomComboBox;
  // ItemHeight has no default and is stored even when it was never changed; a DropDownCount of 8
  // is not.
  TClassBuilder<TCustomComboBox>("TCustomComboBox", "TWinControl")
      .Property<int>("DropDownCount", &C::DropDownCount, &C::SetDropDownCount, 8)
      .Property<int>("ItemHeight", &C::ItemHeight, &C::SetItemHeight)
      .Property<int>("MaxLength", &C::MaxLength, &C::SetMaxLength, 0)
      .Property<bool>("TabStop", &C::TabStop, &C::SetTabStop, true)
      .Event("OnChange", &C::OnChange)
      .Event("OnDropDown", &C::OnDropDown)
      .Event("OnCloseUp", &C::OnCloseUp)
      .Event("OnDrawItem", &C::OnDrawItem)
      .Event("OnMeasureItem", &C::OnMeasureItem);
  // The items of a list in a description: Items.Strings = ( 'one' 'two' ).
  TClassBuilder<TComboBox>("TComboBox", "TCustomComboBox")
      .ObjectProperty("Items", &TComboBox::Items)
      .EnumProperty<TComboBoxStyle>("Style", &TComboBox::Style, &TComboBox::SetStyle,
                                     {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed",
                                      "csOwnerDrawVariable"},
                                     csDropDown)
      .Property<bool>("Sorted", &TComboBox::Sorted, &TComboBox::SetSorted, false)
      .Property<String>("Text", &TComboBox::Text, &TComboBox::SetText);

  using L = TCustomListBox;
  // TabStop defaults to true here as for the edit and the combo box, so a description mentions it
  // only for a list that the Tab key should pass over.
  TClassBuilder<TCustomListBox>("TCustomListBox", "TWinControl")
      .Property<int>("Columns", &L::Columns, &L::SetColumns, 0)
      .Property<bool>("IntegralHeight", &L::IntegralHeight, &L::SetIntegralHeight, false)
      .Property<int>("ItemHeight", &L::ItemHeight, &L::SetItemHeight)
      .Property<bool>("Sorted", &L::Sorted, &L::SetSorted, false)
      .Property<int>("TabWidth", &L::TabWidth, &L::SetTabWidth, 0)
      .Property<bool>("TabStop", &L::TabStop, &L::SetTabStop, true)
      .Event("OnDrawItem", &L::OnDrawItem)
      .Event("OnMeasureItem", &L::OnMeasureItem);
  // Items is an object property: for Items.Strings the reader fetches the list object first and
  // then looks up Strings in that object's own class.
  TClassBuilder<TListBox>("TListBox", "TCustomListBox")
      .ObjectProperty("Items", &TListBox::Items)
      .EnumProperty<TListBoxStyle>("Style", &TListBox::Style, &TListBox::SetStyle,
                                   {"lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable"}, lbStandard)
      .Property<bool>("MultiSelect", &TListBox::MultiSelect, &TListBox::SetMultiSelect, false)
      .Property<bool>("ExtendedSelect", &TListBox::ExtendedSelect, &TListBox::SetExtendedSelect, true);

  // Checked and State are separate entries, each compared with its own default, so the description
  // of one box can hold both; they are then set in the order of the text.
  TClassBuilder<TCheckBox>("TCheckBox", "TWinControl")
      .EnumProperty<TAlignment>("Alignment", &TCheckBox::Alignment, &TCheckBox::SetAlignment, kAlignmentNames,
                                taRightJustify)
      .Property<bool>("AllowGrayed", &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed, false)
      .Property<bool>("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked, false)
      .EnumProperty<TCheckBoxState>("State", &TCheckBox::State, &TCheckBox::SetState,
                                    {"cbUnchecked", "cbChecked", "cbGrayed"}, cbUnchecked)
      .Property<bool>("TabStop", &TCheckBox::TabStop, &TCheckBox::SetTabStop, true);
  TClassBuilder<TRadioButton>("TRadioButton", "TWinControl")
      .EnumProperty<TAlignment>("Alignment", &TRadioButton::Alignment, &TRadioButton::SetAlignment, kAlignmentNames,
                                taRightJustify)
      .Property<bool>("Checked", &TRadioButton::Checked, &TRadioButton::SetChecked, false);

  using U = TCustomUpDown;
  // The reader assigns in the order of the text, not in the order listed here, so Min, Max and
  // Position can reach their setters in any order. With Min at -10 and Max at 100 only Min is
  // stored.
  TClassBuilder<TCustomUpDown>("TCustomUpDown", "TWinControl")
      .Property<bool>("ArrowKeys", &U::ArrowKeys, &U::SetArrowKeys, true)
      .Property<int>("Increment", &U::Increment, &U::SetIncrement, 1)
      .Property<int>("Max", &U::Max, &U::SetMax, 100)
      .Property<int>("Min", &U::Min, &U::SetMin, 0)
      .EnumProperty<TUDOrientation>("Orientation", &U::Orientation, &U::SetOrientation,
                                    {"udHorizontal", "udVertical"}, udVertical)
      .Property<int>("Position", &U::Position, &U::SetPosition, 0)
      .Property<bool>("Wrap", &U::Wrap, &U::SetWrap, false)
      .Event("OnChanging", &U::OnChanging)
      .Event("OnChangingEx", &U::OnChangingEx)
      .Event("OnClick", &U::OnClick);
  // Adds no properties of its own but is still needed: the reader looks up the class name written
  // in the description and fails if it finds no entry for it.
  TClassBuilder<TUpDown>("TUpDown", "TCustomUpDown");
  // The value only gives the constant something to be initialised with; the work is done by then.
  return true;
}();

}  // namespace
