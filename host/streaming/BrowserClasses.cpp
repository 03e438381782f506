// The widgets of a file browser in the class registry: the splitter between panes, the
// static text over them, and the folder tree and file list bound to each other.
#include "host/streaming/ClassRegistry.h"
#include "host/streaming/ComponentReference.h"
#include "host/widgets/ShellCtrls.h"
#include "host/widgets/Splitter.h"
#include "host/widgets/StaticText.h"

namespace {

// A name's place in this list is its bit: StoredSet turns the name at index i into 1 << i, so
// [otFolders, otHidden] reads as 1 + 4 = 5. A new name therefore goes where its flag's bit is. The
// list must also stay above kRegistered, because statics of one file are initialised in the order
// they are written and the registration below uses it.
const std::vector<String> kObjectTypeNames = {"otFolders", "otNonFolders", "otHidden"};

// Exists only so that its initialiser runs the registrations before main. Parents are given by
// name and looked up later, so these classes may register before TGraphicControl or TWinControl
// do.
const bool kRegistered = [] {
  // The names of an enum property must follow the order of the enum's values from 0, as StoredEnum
  // answers with the position: rsUpdate reads as 2.
  TClassBuilder<TSplitter>("TSplitter", "TGraphicControl")
      .Property<bool>("Beveled", &TSplitter::Beveled, &TSplitter::SetBeveled, false)
      .Property<int>("MinSize", &TSplitter::MinSize, &TSplitter::SetMinSize, 30)
      .EnumProperty<TResizeStyle>("ResizeStyle", &TSplitter::ResizeStyle, &TSplitter::SetResizeStyle,
                                  {"rsNone", "rsLine", "rsUpdate", "rsPattern"}, rsPattern)
      .Event("OnMoved", &TSplitter::OnMoved);

  TClassBuilder<TStaticText>("TStaticText", "TWinControl")
      .EnumProperty<TAlignment>("Alignment", &TStaticText::Alignment, &TStaticText::SetAlignment,
                                {"taLeftJustify", "taRightJustify", "taCenter"}, taLeftJustify)
      .EnumProperty<TStaticBorderStyle>("BorderStyle", &TStaticText::BorderStyle, &TStaticText::SetBorderStyle,
                                        {"sbsNone", "sbsSingle", "sbsSunken"}, TStaticBorderStyle::sbsNone);

  using View = TCustomShellView;
  // Root and AutoRefresh are declared once here; a lookup on the tree or the list climbs to this
  // class when their own properties have no such name.
  TClassBuilder<View>("TCustomShellView", "TWinControl")
      .Property<String>("Root", &View::Root, &View::SetRoot, String("rfDesktop"))
      .Property<bool>("AutoRefresh", &View::AutoRefresh, &View::SetAutoRefresh, false);

  using Tree = TShellTreeView;
  // ObjectTypes is declared by the tree and the list separately, as each has its own accessors and
  // its own default: folders alone here, folders and other items in the list.
  TClassBuilder<Tree>("TShellTreeView", "TCustomShellView")
      .SetProperty("ObjectTypes", &Tree::ObjectTypes, &Tree::SetObjectTypes, kObjectTypeNames, otFolders)
      .Custom(ComponentReference<Tree, TShellListView>("ShellListView", &Tree::ShellListView,
                                                       &Tree::SetShellListView))
      .Property<int>("Indent", &Tree::Indent, &Tree::SetIndent, 19)
      .Property<bool>("RightClickSelect", &Tree::RightClickSelect, &Tree::SetRightClickSelect, false)
      .Property<bool>("ShowRoot", &Tree::ShowRoot, &Tree::SetShowRoot, true)
      .Property<bool>("UseShellImages", &Tree::UseShellImages, &Tree::SetUseShellImages, true)
      .Event("OnChange", &Tree::OnChange);

  using List = TShellListView;
  // The parent name is what ties the list to Root and AutoRefresh; a misspelt one shows up only
  // when the parent is first needed, as an EFormError.
  TClassBuilder<List>("TShellListView", "TCustomShellView")
      .SetProperty("ObjectTypes", &List::ObjectTypes, &List::SetObjectTypes, kObjectTypeNames,
                   otFolders | otNonFolders)
      .Custom(ComponentReference<List, TShellTreeView>("ShellTreeView", &List::ShellTreeView,
                                                       &List::SetShellTreeView))
      .Property<bool>("Sorted", &List::Sorted, &List::SetSorted, true)
      .EnumProperty<TViewStyle>("ViewStyle", &List::ViewStyle, &List::SetViewStyle,
                                {"vsIcon", "vsSmallIcon", "vsList", "vsReport"}, vsIcon)
      .Property<bool>("HideSelection", &List::HideSelection, &List::SetHideSelection, true)
      .Property<bool>("ReadOnly", &List::ReadOnly, &List::SetReadOnly, true)
      .Event("OnChange", &List::OnChange);
  return true;
}();

}  // namespace
