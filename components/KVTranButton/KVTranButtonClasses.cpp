// TCustomKVTranButton and TKVTranButton for the form reader: the button's published
// properties with their declared defaults, which are the constructor's values. The
// inherited published properties (Align, AutoSize, Anchors, Caption, Color, Enabled,
// Font, ParentColor, ParentFont, TabStop, Visible, Cursor, Hint, OnClick, OnMouseDown,
// OnMouseMove, OnMouseUp ...) come from the registrations of the host's control classes.
// The strips and masks name embedded resources: Glyph1.Resource = 'KVTRAN_GLYPH',
// ButtonMaske_1.Resource = 'KVTRAN_MASKE'.
#include "components/KVTranButton/KVTranButton.h"
#include "host/streaming/ClassRegistry.h"

namespace {

const bool kRegistered = [] {
  using B = TCustomKVTranButton;
  TClassBuilder<TCustomKVTranButton>("TCustomKVTranButton", "TCustomControl")
      .Property<bool>("AllowAllUp", &B::AllowAllUp, &B::SetAllowAllUp, false)
      .Property<bool>("ButtonDown", &B::ButtonDown, &B::SetButtonDown, false)
      .ObjectProperty("ButtonMaske_1", &B::ButtonMaske_1)
      .ObjectProperty("ButtonMaske_2", &B::ButtonMaske_2)
      .EnumProperty<TButtonStyle>("ButtonStyle", &B::ButtonStyle, &B::SetButtonStyle, kButtonStyleNames,
                                  TButtonStyle::bsNone)
      .EnumProperty<TButtonTyp>("ButtonTyp", &B::ButtonTyp, &B::SetButtonTyp, kButtonTypNames,
                                TButtonTyp::Button)
      .Property<int>("GroupIndex", &B::GroupIndex, &B::SetGroupIndex, 0)
      .ObjectProperty("Glyph1", &B::Glyph1)
      .Property<int>("Glyph_1_Num", &B::Glyph_1_Num, &B::SetGlyph_1_Num, 0)
      .ObjectProperty("Glyph2", &B::Glyph2)
      .Property<int>("Glyph_2_Num", &B::Glyph_2_Num, &B::SetGlyph_2_Num, 0)
      .Property<bool>("ShowFocus", &B::ShowFocus, &B::SetShowFocus, true)
      .EnumProperty<TAlignment>("TextAlignmentH", &B::TextAlignmentH, &B::SetTextAlignmentH, kAlignmentNames,
                                taLeftJustify)
      .EnumProperty<TTextLayout>("TextAlignmentV", &B::TextAlignmentV, &B::SetTextAlignmentV, kTextLayoutNames,
                                 tlTop)
      .Property<bool>("TextAntialiased", &B::TextAntialiased, &B::SetTextAntialiased, true)
      .ColorProperty("TextColor_GedruecktNormal", &B::TextColor_GedruecktNormal, &B::SetTextColor_GedruecktNormal,
                     clBlack)
      .ColorProperty("TextColor_GedruecktShadow", &B::TextColor_GedruecktShadow, &B::SetTextColor_GedruecktShadow,
                     clBlack)
      .ColorProperty("TextColor_MarkiertNormal", &B::TextColor_MarkiertNormal, &B::SetTextColor_MarkiertNormal,
                     clBlack)
      .ColorProperty("TextColor_MarkiertShadow", &B::TextColor_MarkiertShadow, &B::SetTextColor_MarkiertShadow,
                     clBlack)
      .ColorProperty("TextColor_NormalShadow", &B::TextColor_NormalShadow, &B::SetTextColor_NormalShadow, clBlack)
      .Property<int>("TextOffsetH", &B::TextOffsetH, &B::SetTextOffsetH, 0)
      .Property<int>("TextOffsetV", &B::TextOffsetV, &B::SetTextOffsetV, 0)
      .Property<bool>("TextShow", &B::TextShow, &B::SetTextShow, true)
      .EnumProperty<TTextStyle>("TextStyle", &B::TextStyle, &B::SetTextStyle, kTextStyleNames, taNone)
      .Property<bool>("TextWordWrap", &B::TextWordWrap, &B::SetTextWordWrap, false)
      .Property<bool>("Transparent", &B::Transparent, &B::SetTransparent, true);

  TClassBuilder<TKVTranButton>("TKVTranButton", "TCustomKVTranButton");
  return true;
}();

}  // namespace
