// TButtonGroup for the form reader. Seven properties declare a default: ButtAlignment
// (taCenter), ButtTextOffsetVert (0), ButtTextWordWrap and ButtTransparent (False), and
// three that differ from the constructor's values: ButtTextLayout (declared tlTop,
// initial tlCenter), ButtTextOffsetHorz (declared 5, initial 0) and ButtTextShadowColor
// (declared clGray, initial clBlack). The others declare none and are always stored.
// The buttons themselves are rebuilt from Items and not described.
#include "components/ButtonGroup/ButtonGroup.h"
#include "host/streaming/BitmapResourceProperty.h"

namespace {

// The lambda is called where it stands, so the class is described while the program's static
// objects are set up and no other code has to call it. The constant only gives that call a place
// to run, and its value carries no result.
const bool kRegistered = [] {
  using G = TButtonGroup;
  // Turns a setter of the group into a function that takes any TObject, one form for all four
  // bitmaps. The member pointer is captured by value because the returned function outlives this
  // call. The static_cast checks nothing, so the object passed in must be a TButtonGroup. The
  // setters copy the bitmap with Assign and do not keep the pointer.
  auto bitmap = [](void (G::*setter)(TBitmap*)) {
    return [setter](TObject* o, TBitmap* b) { (static_cast<G*>(o)->*setter)(b); };
  };
  // The bitmaps are given by setter alone and Items by getter alone, so lines are put into the
  // group's own list, whose OnChange then makes the buttons. Set in the order listed here, with
  // ButtAutoSize true and a ButtNormal of 80 by 30, a ButtHeight of 40 gives way when ButtNormal
  // arrives, and a ButtWidth of 120 is replaced at once, which leaves cells of 80 by 30.
  TClassBuilder<TButtonGroup>("TButtonGroup", "TCustomControl")
      .EnumProperty<TAlignment>("ButtAlignment", &G::ButtAlignment, &G::SetButtAlignment, kAlignmentNames,
                                taCenter)
      .Property<bool>("ButtAllowAllUp", &G::ButtAllowAllUp, &G::SetButtAllowAllUp)
      .EnumProperty<TBorderStyle>("BorderStyle", &G::BorderStyle, &G::SetBorderStyle, kBorderStyleNames)
      .Property<int>("ButtAbstand", &G::ButtAbstand, &G::SetButtAbstand)
      .Property<bool>("ButtAutoSize", &G::ButtAutoSize, &G::SetButtAutoSize)
      .CursorProperty("ButtCursor", &G::ButtCursor, &G::SetButtCursor)
      .Property<int>("ButtHeight", &G::ButtHeight, &G::SetButtHeight)
      .Custom(BitmapResourceProperty("ButtMarkiert", bitmap(&G::SetButtMarkiert)))
      .Custom(BitmapResourceProperty("ButtMaske", bitmap(&G::SetButtMaske)))
      .Custom(BitmapResourceProperty("ButtNormal", bitmap(&G::SetButtNormal)))
      .Custom(BitmapResourceProperty("ButtGedrueckt", bitmap(&G::SetButtGedrueckt)))
      .EnumProperty<TButtTyp>("ButtTyp", &G::ButtTyp, &G::SetButtTyp, kButtTypNames)
      .Property<int>("ButtWidth", &G::ButtWidth, &G::SetButtWidth)
      .Property<Byte>("Column", &G::Column, &G::SetColumn)
      .Property<int>("ButtGroupIndex", &G::ButtGroupIndex, &G::SetButtGroupIndex)
      .Property<int>("ItemIndex", &G::ItemIndex, &G::SetItemIndex)
      .ObjectProperty("Items", &G::Items)
      .Property<bool>("ButtShowFocus", &G::ButtShowFocus, &G::SetButtShowFocus)
      .ColorProperty("ButtTextGedruecktColor", &G::ButtTextGedruecktColor, &G::SetButtTextGedruecktColor)
      .ColorProperty("ButtTextGedruecktShadowColor", &G::ButtTextGedruecktShadowColor,
                     &G::SetButtTextGedruecktShadowColor)
      .EnumProperty<TTextLayout>("ButtTextLayout", &G::ButtTextLayout, &G::SetButtTextLayout, kTextLayoutNames,
                                 tlTop)
      .ColorProperty("ButtTextMarkiertColor", &G::ButtTextMarkiertColor, &G::SetButtTextMarkiertColor)
      .ColorProperty("ButtTextMarkiertShadowColor", &G::ButtTextMarkiertShadowColor,
                     &G::SetButtTextMarkiertShadowColor)
      .Property<Byte>("ButtTextOffsetHorz", &G::ButtTextOffsetHorz, &G::SetButtTextOffsetHorz, Byte(5))
      .Property<Byte>("ButtTextOffsetVert", &G::ButtTextOffsetVert, &G::SetButtTextOffsetVert, Byte(0))
      .ColorProperty("ButtTextShadowColor", &G::ButtTextShadowColor, &G::SetButtTextShadowColor, clGray)
      .Property<bool>("ButtTextShow", &G::ButtTextShow, &G::SetButtTextShow)
      .Property<bool>("ButtTextShowFocus", &G::ButtTextShowFocus, &G::SetButtTextShowFocus)
      .EnumProperty<TTextStyle>("ButtTextStyle", &G::ButtTextStyle, &G::SetButtTextStyle, kTextStyleNames)
      .Property<bool>("ButtTextWordWrap", &G::ButtTextWordWrap, &G::SetButtTextWordWrap, false)
      .Property<bool>("ButtTransparent", &G::ButtTransparent, &G::SetButtTransparent, false);
  return true;
}();

}  // namespace
