// TLabel3D for the form reader: its own published properties with their declared
// defaults, which are the values of a new label. The inherited ones (Align, Color,
// Font, ParentColor, Visible, the mouse events ...) come from TControl's registration.
#include "components/Label3D/Label3D.h"
#include "host/streaming/ClassRegistry.h"
#include "host/streaming/ComponentReference.h"

namespace {

// The lambda runs during static initialisation, so the registration needs no explicit call.
// Nothing reads the constant, so the object file has to be linked in for its initialiser to run.
const bool kRegistered = [] {
  using L = TCustomLabel3D;
  // Each default repeats a field initialiser in Label3D.h, and the two must be changed together.
  // Transparent has no field: its false corresponds to csOpaque set in the constructor. The
  // BorderStyle names follow the order of TLabelBorderStyle, so sbsFlat, the third, stands for
  // value 2. FocusControl refers to another component and so goes through ComponentReference
  // instead of a plain property.
  TClassBuilder<TCustomLabel3D>("TCustomLabel3D", "TGraphicControl")
      .EnumProperty<TAlignment>("Alignment", &L::Alignment, &L::SetAlignment,
                                kAlignmentNames, taLeftJustify)
      .EnumProperty<TLabelBorderStyle>("BorderStyle", &L::BorderStyle, &L::SetBorderStyle,
                                       {"sbsNone", "sbsSingle", "sbsFlat", "sbsLowered", "sbsRaised", "sbsFrame",
                                        "sbsInFrame", "sbsBorder"},
                                       TLabelBorderStyle::sbsNone)
      .Custom(ComponentReference<L, TWinControl>("FocusControl", &L::FocusControl, &L::SetFocusControl))
      .EnumProperty<TTextLayout>("Layout", &L::Layout, &L::SetLayout, kTextLayoutNames, tlTop)
      .Property<bool>("ShowAccelChar", &L::ShowAccelChar, &L::SetShowAccelChar, true)
      .ObjectProperty("Text", &L::Text)
      .Property<bool>("TextAntialiased", &L::TextAntialiased, &L::SetTextAntialiased, true)
      .Property<Byte>("TextOffsetHorz", &L::TextOffsetHorz, &L::SetTextOffsetHorz, Byte(0))
      .Property<Byte>("TextOffsetVert", &L::TextOffsetVert, &L::SetTextOffsetVert, Byte(0))
      .Property<bool>("TextScale", &L::TextScale, &L::SetTextScale, false)
      .ColorProperty("TextShadowColor", &L::TextShadowColor, &L::SetTextShadowColor, clGray)
      .Property<bool>("TextShadowFill", &L::TextShadowFill, &L::SetTextShadowFill, true)
      .Property<Byte>("TextShadowWidth", &L::TextShadowWidth, &L::SetTextShadowWidth, Byte(1))
      .EnumProperty<TTextStyle>("TextStyle", &L::TextStyle, &L::SetTextStyle,
                                kTextStyleNames, taNone)
      .Property<bool>("Transparent", &L::Transparent, &L::SetTransparent, false)
      .Property<bool>("WordWrap", &L::WordWrap, &L::SetWordWrap, false);
  // Adds no properties of its own; naming TCustomLabel3D as the parent class links it to the list
  // above.
  TClassBuilder<TLabel3D>("TLabel3D", "TCustomLabel3D");
  // The value carries no result; it only gives the constant something to be initialised with.
  return true;
}();

}  // namespace
