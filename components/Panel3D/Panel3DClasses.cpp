// TPanel3D for the form reader: its own published properties with their declared
// defaults. A description stores a property only when it differs from the declared
// default, so where the declared default and the constructor's value differ
// (TextOutlineColor, TextOutlineWidth) an omitted property keeps the constructor's value;
// TextOutlineMode and TextOutlineStyle declare none and are always stored. The inherited
// published properties (Align, bevels, BorderWidth, Color, Font ...) come from the
// registrations of TCustomPanel and its ancestors.
#include "components/Panel3D/Panel3D.h"
#include "host/streaming/ClassRegistry.h"

namespace {

const std::vector<String> kPenModeNames = {
    "pmBlack", "pmWhite", "pmNop", "pmNot", "pmCopy", "pmNotCopy", "pmMergePenNot", "pmMaskPenNot",
    "pmMergeNotPen", "pmMaskNotPen", "pmMerge", "pmNotMerge", "pmMask", "pmNotMask", "pmXor", "pmNotXor"};
const std::vector<String> kPenStyleNames = {"psSolid", "psDash",  "psDot",        "psDashDot",
                                            "psDashDotDot", "psClear", "psInsideFrame"};

const bool kRegistered = [] {
  using P = TPanel3D;
  TClassBuilder<TPanel3D>("TPanel3D", "TCustomPanel")
      .EnumProperty<TAlignment>("AlignmentHorz", &P::AlignmentHorz, &P::SetAlignmentHorz, kAlignmentNames,
                                taCenter)
      .EnumProperty<TAlignmentVert>("AlignmentVert", &P::AlignmentVert, &P::SetAlignmentVert,
                                    kAlignmentVertNames, taMiddleJustify)
      .ObjectProperty("Picture", &P::Picture)
      .EnumProperty<TAlignment>("PictureAlignmentHorz", &P::PictureAlignmentHorz, &P::SetPictureAlignmentHorz,
                                kAlignmentNames, taLeftJustify)
      .EnumProperty<TAlignmentVert>("PictureAlignmentVert", &P::PictureAlignmentVert,
                                    &P::SetPictureAlignmentVert, kAlignmentVertNames, taTopJustify)
      .Property<bool>("PictureAll", &P::PictureAll, &P::SetPictureAll, false)
      .Property<bool>("PictureAutoSize", &P::PictureAutoSize, &P::SetPictureAutoSize, false)
      .Property<bool>("PictureCenter", &P::PictureCenter, &P::SetPictureCenter, false)
      .Property<bool>("PictureDock", &P::PictureDock, &P::SetPictureDock, false)
      .Property<bool>("PictureFullRepaint", &P::PictureFullRepaint, &P::SetPictureFullRepaint, true)
      .Property<bool>("PictureStretch", &P::PictureStretch, &P::SetPictureStretch, false)
      .Property<bool>("PictureTransparent", &P::PictureTransparent, &P::SetPictureTransparent, false)
      .ObjectProperty("Text", &P::Text)
      .Property<Byte>("TextAbstand", &P::TextAbstand, &P::SetTextAbstand, Byte(0))
      .Property<bool>("TextAntialiased", &P::TextAntialiased, &P::SetTextAntialiased, true)
      .Property<bool>("TextOutline", &P::TextOutline, &P::SetTextOutline, false)
      .ColorProperty("TextOutlineColor", &P::TextOutlineColor, &P::SetTextOutlineColor, clBlack)
      .EnumProperty<TPenMode>("TextOutlineMode", &P::TextOutlineMode, &P::SetTextOutlineMode, kPenModeNames)
      .EnumProperty<TPenStyle>("TextOutlineStyle", &P::TextOutlineStyle, &P::SetTextOutlineStyle,
                               kPenStyleNames)
      .Property<Byte>("TextOutlineWidth", &P::TextOutlineWidth, &P::SetTextOutlineWidth, Byte(1))
      .Property<bool>("TextScale", &P::TextScale, &P::SetTextScale, false)
      .ColorProperty("TextShadowColor", &P::TextShadowColor, &P::SetTextShadowColor, clGray)
      .Property<Byte>("TextShadowWidth", &P::TextShadowWidth, &P::SetTextShadowWidth, Byte(1))
      .EnumProperty<TTextStyle>("TextStyle", &P::TextStyle, &P::SetTextStyle, kTextStyleNames, taShadow)
      .Event("OnPaint", &P::OnPaint)
      .Event("OnMouseLeave", &P::OnMouseLeave);
  return true;
}();

}  // namespace
