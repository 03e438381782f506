// TKVButton for the form reader: its published properties with their declared
// defaults. Two declared defaults differ from the constructor's values: TextOffsetHorz
// (declared 5, initial 0) and TextShadowColor (declared clGray, initial clWhite), so a
// description that omits them leaves 0 and clWhite. TabStop is declared True. The
// inherited properties (Align, Caption, Enabled, Font, TabOrder ...) come from the
// registrations of the control classes.
#include "components/KVButton/KVButton.h"
#include "host/streaming/BitmapResourceProperty.h"

namespace {

const bool kRegistered = [] {
  using B = TCustomKVButton;
  auto bitmap = [](void (B::*setter)(TBitmap*)) {
    return [setter](TObject* o, TBitmap* b) { (static_cast<B*>(o)->*setter)(b); };
  };
  TClassBuilder<TCustomKVButton>("TCustomKVButton", "TCustomControl");
  TClassBuilder<TKVButton>("TKVButton", "TCustomKVButton")
      .EnumProperty<TAlignment>("Alignment", &B::Alignment, &B::SetAlignment, kAlignmentNames, taCenter)
      .Property<bool>("AllowAllUp", &B::AllowAllUp, &B::SetAllowAllUp, false)
      .Custom(BitmapResourceProperty("ButtGedrueckt", bitmap(&B::SetButtGedrueckt)))
      .Custom(BitmapResourceProperty("ButtMarkiert", bitmap(&B::SetButtMarkiert)))
      .Custom(BitmapResourceProperty("ButtMaske", bitmap(&B::SetButtMaske)))
      .Custom(BitmapResourceProperty("ButtNormal", bitmap(&B::SetButtNormal)))
      .Property<bool>("ButtShowFocus", &B::ButtShowFocus, &B::SetButtShowFocus, false)
      .Property<bool>("ButtTransparent", &B::ButtTransparent, &B::SetButtTransparent, false)
      .EnumProperty<TButtTyp>("ButtTyp", &B::ButtTyp, &B::SetButtTyp, kButtTypNames, Button)
      .Property<bool>("Down", &B::Down, &B::SetDown, false)
      .Property<int>("GroupIndex", &B::GroupIndex, &B::SetGroupIndex, 0)
      .Property<bool>("TabStop", &B::TabStop, &B::SetTabStop, true)
      .ColorProperty("TextGedruecktColor", &B::TextGedruecktColor, &B::SetTextGedruecktColor, clBlack)
      .ColorProperty("TextGedruecktShadowColor", &B::TextGedruecktShadowColor, &B::SetTextGedruecktShadowColor,
                     clWhite)
      .EnumProperty<TTextLayout>("TextLayout", &B::TextLayout, &B::SetTextLayout, kTextLayoutNames, tlCenter)
      .ColorProperty("TextMarkiertColor", &B::TextMarkiertColor, &B::SetTextMarkiertColor, clBlack)
      .ColorProperty("TextMarkiertShadowColor", &B::TextMarkiertShadowColor, &B::SetTextMarkiertShadowColor,
                     clWhite)
      .Property<Byte>("TextOffsetHorz", &B::TextOffsetHorz, &B::SetTextOffsetHorz, Byte(5))
      .Property<Byte>("TextOffsetVert", &B::TextOffsetVert, &B::SetTextOffsetVert, Byte(0))
      .ColorProperty("TextShadowColor", &B::TextShadowColor, &B::SetTextShadowColor, clGray)
      .Property<bool>("TextShow", &B::TextShow, &B::SetTextShow, true)
      .Property<bool>("TextShowFocus", &B::TextShowFocus, &B::SetTextShowFocus, false)
      .EnumProperty<TTextStyle>("TextStyle", &B::TextStyle, &B::SetTextStyle, kTextStyleNames, taNone)
      .Property<bool>("TextWordWrap", &B::TextWordWrap, &B::SetTextWordWrap, false);
  return true;
}();

}  // namespace
