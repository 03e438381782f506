// The standard widgets in the class registry: their published properties with the
// declared defaults, their events, and the collections (cool bands, status panels)
// and component references (images, focus controls) that descriptions store.
#include <algorithm>
#include <cctype>

#include "host/streaming/ClassRegistry.h"
#include "host/classes/StringUtils.h"
#include "host/streaming/ComponentReference.h"
#include "host/widgets/ComCtrls.h"
#include "host/widgets/Dialogs.h"
#include "host/widgets/ExtCtrls.h"
#include "host/widgets/ImgList.h"
#include "host/streaming/NameFixups.h"
#include "host/widgets/StdCtrls.h"

namespace {


const std::vector<String> kEdgeBorderNames = {"ebLeft", "ebTop", "ebRight", "ebBottom"};
const std::vector<String> kEdgeStyleNames = {"esNone", "esRaised", "esLowered"};

TFormValue Collection(std::vector<std::vector<TFormProperty>> items) {
  TFormValue v;
  v.Kind = TFormValue::vkCollection;
  for (auto& properties : items) {
    auto item = std::make_shared<TFormValue::TItem>();
    item->Properties = std::move(properties);
    v.Items.push_back(std::move(item));
  }
  return v;
}

void RequireCollection(const String& name, const TFormValue& v) {
  if (v.Kind != TFormValue::vkCollection) PropertyValueError(name, v, "a collection");
}

[[noreturn]] void UnknownItemProperty(const String& className, const TFormProperty& p) {
  throw EFormError("Line " + std::to_string(p.Line) + ": " + className + " has no property '" + p.Name + "'");
}

// --- cool bands ---

void ReadBand(TCoolBand* band, const TFormValue::TItem& item) {
  for (const TFormProperty& p : item.Properties) {
    const String& n = p.Name;
    if (SameText(n, "Control")) {
      if (p.Value.Kind != TFormValue::vkIdent) PropertyValueError(n, p.Value, "a component name");
      band->SetControlName(SameText(p.Value.Text, "nil") ? String() : p.Value.Text);
    } else if (SameText(n, "ImageIndex")) {
      band->SetImageIndex(int(StoredInteger(n, p.Value)));
    } else if (SameText(n, "MinHeight")) {
      band->SetMinHeight(int(StoredInteger(n, p.Value)));
    } else if (SameText(n, "MinWidth")) {
      band->SetMinWidth(int(StoredInteger(n, p.Value)));
    } else if (SameText(n, "Width")) {
      band->SetWidth(int(StoredInteger(n, p.Value)));
    } else if (SameText(n, "Break")) {
      band->SetBreak(StoredBoolean(n, p.Value));
    } else if (SameText(n, "FixedSize")) {
      band->SetFixedSize(StoredBoolean(n, p.Value));
    } else if (SameText(n, "HorizontalOnly")) {
      band->SetHorizontalOnly(StoredBoolean(n, p.Value));
    } else if (SameText(n, "Text")) {
      band->SetText(StoredString(n, p.Value));
    } else if (SameText(n, "Visible")) {
      band->SetVisible(StoredBoolean(n, p.Value));
    } else if (SameText(n, "Color")) {
      band->SetColor(StoredColor(n, p.Value));
    } else if (SameText(n, "ParentColor")) {
      band->SetParentColor(StoredBoolean(n, p.Value));
    } else {
      UnknownItemProperty("TCoolBand", p);
    }
  }
}

std::vector<TFormProperty> WriteBand(const TCoolBand* band) {
  std::vector<TFormProperty> out;
  auto add = [&out](const char* name, TFormValue value) { out.push_back({name, std::move(value), 0}); };
  if (band->Control() != nullptr)
    add("Control", TFormValue::OfIdent(band->Control()->Name()));
  else if (!band->ControlName().empty())
    add("Control", TFormValue::OfIdent(band->ControlName()));
  if (!band->Break()) add("Break", TFormValue::OfIdent("False"));
  if (band->FixedSize()) add("FixedSize", TFormValue::OfIdent("True"));
  if (band->HorizontalOnly()) add("HorizontalOnly", TFormValue::OfIdent("True"));
  add("ImageIndex", TFormValue::OfInteger(band->ImageIndex()));
  if (band->MinHeight() != 25) add("MinHeight", TFormValue::OfInteger(band->MinHeight()));
  if (band->MinWidth() != 0) add("MinWidth", TFormValue::OfInteger(band->MinWidth()));
  if (!band->ParentColor()) add("Color", ColorValue(band->Color()));
  if (!band->Text().empty()) add("Text", TFormValue::OfString(band->Text()));
  if (!band->Visible()) add("Visible", TFormValue::OfIdent("False"));
  add("Width", TFormValue::OfInteger(band->Width()));
  return out;
}

TPropertyInfo BandsProperty() {
  TPropertyInfo p;
  p.Name = "Bands";
  p.Set = [](TObject* o, const TFormValue& v, TReadContext&) {
    RequireCollection("Bands", v);
    TCoolBands* bands = static_cast<TCoolBar*>(o)->Bands();
    bands->Clear();
    for (const auto& item : v.Items) ReadBand(bands->Add(), *item);
  };
  p.Get = [](TObject* o) -> std::optional<TFormValue> {
    TCoolBands* bands = static_cast<TCoolBar*>(o)->Bands();
    std::vector<std::vector<TFormProperty>> items;
    for (int i = 0; i < bands->Count(); ++i) items.push_back(WriteBand(bands->Items(i)));
    return Collection(std::move(items));
  };
  p.Default = Collection({});
  return p;
}

// --- status panels ---

const std::vector<String> kPanelStyleNames = {"psText", "psOwnerDraw"};
const std::vector<String> kPanelBevelNames = {"pbNone", "pbLowered", "pbRaised"};

void ReadPanel(TStatusPanel* panel, const TFormValue::TItem& item) {
  for (const TFormProperty& p : item.Properties) {
    const String& n = p.Name;
    if (SameText(n, "Text"))
      panel->SetText(StoredString(n, p.Value));
    else if (SameText(n, "Width"))
      panel->SetWidth(int(StoredInteger(n, p.Value)));
    else if (SameText(n, "Style"))
      panel->SetStyle(TStatusPanelStyle(StoredEnum(n, p.Value, kPanelStyleNames)));
    else if (SameText(n, "Bevel"))
      panel->SetBevel(TStatusPanelBevel(StoredEnum(n, p.Value, kPanelBevelNames)));
    else if (SameText(n, "Alignment"))
      panel->SetAlignment(TAlignment(StoredEnum(n, p.Value, kAlignmentNames)));
    else
      UnknownItemProperty("TStatusPanel", p);
  }
}

std::vector<TFormProperty> WritePanel(const TStatusPanel* panel) {
  std::vector<TFormProperty> out;
  auto add = [&out](const char* name, TFormValue value) { out.push_back({name, std::move(value), 0}); };
  if (panel->Alignment() != taLeftJustify)
    add("Alignment", TFormValue::OfIdent(kAlignmentNames[panel->Alignment()]));
  if (panel->Bevel() != pbLowered) add("Bevel", TFormValue::OfIdent(kPanelBevelNames[panel->Bevel()]));
  if (panel->Style() != psText) add("Style", TFormValue::OfIdent(kPanelStyleNames[panel->Style()]));
  if (!panel->Text().empty()) add("Text", TFormValue::OfString(panel->Text()));
  add("Width", TFormValue::OfInteger(panel->Width()));
  return out;
}

TPropertyInfo PanelsProperty() {
  TPropertyInfo p;
  p.Name = "Panels";
  p.Set = [](TObject* o, const TFormValue& v, TReadContext&) {
    RequireCollection("Panels", v);
    TStatusPanels* panels = static_cast<TStatusBar*>(o)->Panels();
    panels->Clear();
    for (const auto& item : v.Items) ReadPanel(panels->Add(), *item);
  };
  p.Get = [](TObject* o) -> std::optional<TFormValue> {
    TStatusPanels* panels = static_cast<TStatusBar*>(o)->Panels();
    std::vector<std::vector<TFormProperty>> items;
    for (int i = 0; i < panels->Count(); ++i) items.push_back(WritePanel(panels->Items(i)));
    return Collection(std::move(items));
  };
  p.Default = Collection({});
  return p;
}

// The images of an image list as the resources they come from: ( 'TB01' 'TB02' ).
TPropertyInfo ResourcesProperty() {
  TPropertyInfo p;
  p.Name = "Resources";
  p.Set = [](TObject* o, const TFormValue& v, TReadContext&) {
    if (v.Kind != TFormValue::vkList) PropertyValueError("Resources", v, "a list of resource names");
    auto* list = static_cast<TCustomImageList*>(o);
    list->Clear();
    for (const TFormValue& name : v.Values) {
      const String resource = StoredString("Resources", name);
      try {
        list->AddResource(resource);
      } catch (const EFormError&) {
        throw;
      } catch (const Exception& e) {
        throw EFormError("Resources: " + e.Message());
      }
    }
  };
  p.Get = [](TObject* o) -> std::optional<TFormValue> {
    std::vector<TFormValue> names;
    for (const String& name : static_cast<TCustomImageList*>(o)->ResourceNames())
      names.push_back(TFormValue::OfString(name));
    if (names.empty()) return std::nullopt;
    return TFormValue::OfList(std::move(names));
  };
  return p;
}

// Non-visual components stay where the reader made them: owned by the form.
void KeepOwned(TComponent*, TComponent*) {}

const bool registered = [] {
  TClassBuilder<TCustomPanel>("TCustomPanel", "TCustomControl")
      .EnumProperty<TAlignment>("Alignment", &TCustomPanel::Alignment, &TCustomPanel::SetAlignment,
                                kAlignmentNames, taCenter)
      .EnumProperty<TPanelBevel>("BevelInner", &TCustomPanel::BevelInner, &TCustomPanel::SetBevelInner,
                                 kBevelCutNames, bvNone)
      .EnumProperty<TPanelBevel>("BevelOuter", &TCustomPanel::BevelOuter, &TCustomPanel::SetBevelOuter,
                                 kBevelCutNames, bvRaised)
      .Property<int>("BevelWidth", &TCustomPanel::BevelWidth, &TCustomPanel::SetBevelWidth, 1)
      .Property<int>("BorderWidth", &TCustomPanel::BorderWidth, &TCustomPanel::SetBorderWidth, 0)
      .EnumProperty<TBorderStyle>("BorderStyle", &TCustomPanel::BorderStyle, &TCustomPanel::SetBorderStyle,
                                  kBorderStyleNames, bsNone)
      .ColorProperty("Color", &TCustomPanel::Color, &TCustomPanel::SetColor, clBtnFace)
      .Property<bool>("ParentColor", &TCustomPanel::ParentColor, &TCustomPanel::SetParentColor, false)
      .Property<bool>("FullRepaint", &TCustomPanel::FullRepaint, &TCustomPanel::SetFullRepaint, true)
      .Property<bool>("Locked", &TCustomPanel::Locked, &TCustomPanel::SetLocked, false);
  TClassBuilder<TPanel>("TPanel", "TCustomPanel");

  TClassBuilder<TBevel>("TBevel", "TGraphicControl")
      .EnumProperty<TBevelShape>("Shape", &TBevel::Shape, &TBevel::SetShape,
                                 {"bsBox", "bsFrame", "bsTopLine", "bsBottomLine", "bsLeftLine", "bsRightLine",
                                  "bsSpacer"},
                                 bsBox)
      .EnumProperty<TBevelStyle>("Style", &TBevel::Style, &TBevel::SetStyle, {"bsLowered", "bsRaised"},
                                 bsLowered);

  TClassBuilder<TCustomLabel>("TCustomLabel", "TGraphicControl")
      .EnumProperty<TAlignment>("Alignment", &TCustomLabel::Alignment, &TCustomLabel::SetAlignment,
                                kAlignmentNames, taLeftJustify)
      .EnumProperty<TTextLayout>("Layout", &TCustomLabel::Layout, &TCustomLabel::SetLayout,
                                 kTextLayoutNames, tlTop)
      .Property<bool>("AutoSize", &TCustomLabel::AutoSize, &TCustomLabel::SetAutoSize, true)
      .Property<bool>("WordWrap", &TCustomLabel::WordWrap, &TCustomLabel::SetWordWrap, false)
      .Property<bool>("Transparent", &TCustomLabel::Transparent, &TCustomLabel::SetTransparent, false)
      .Property<bool>("ShowAccelChar", &TCustomLabel::ShowAccelChar, &TCustomLabel::SetShowAccelChar, true)
      .Custom(ComponentReference<TCustomLabel, TWinControl>("FocusControl", &TCustomLabel::FocusControl,
                                                            &TCustomLabel::SetFocusControl))
      .Event("OnMouseEnter", &TCustomLabel::OnMouseEnter)
      .Event("OnMouseLeave", &TCustomLabel::OnMouseLeave);
  TClassBuilder<TLabel>("TLabel", "TCustomLabel");

  TClassBuilder<TButton>("TButton", "TWinControl")
      .Property<bool>("Default", &TButton::Default, &TButton::SetDefault, false)
      .Property<bool>("Cancel", &TButton::Cancel, &TButton::SetCancel, false)
      .Property<int>("ModalResult", &TButton::ModalResult, &TButton::SetModalResult, mrNone)
      .Property<bool>("TabStop", &TButton::TabStop, &TButton::SetTabStop, true);

  TClassBuilder<TCustomImageList>("TCustomImageList", "TComponent")
      .Property<int>("Width", &TCustomImageList::Width, &TCustomImageList::SetWidth, 16)
      .Property<int>("Height", &TCustomImageList::Height, &TCustomImageList::SetHeight, 16)
      .Property<bool>("Masked", &TCustomImageList::Masked, &TCustomImageList::SetMasked, true)
      .ColorProperty("BkColor", &TCustomImageList::BkColor, &TCustomImageList::SetBkColor, clNone)
      .EnumProperty<TDrawingStyle>("DrawingStyle", &TCustomImageList::DrawingStyle,
                                   &TCustomImageList::SetDrawingStyle,
                                   {"dsFocus", "dsSelected", "dsNormal", "dsTransparent"}, dsNormal)
      .EnumProperty<TImageType>("ImageType", &TCustomImageList::ImageType, &TCustomImageList::SetImageType,
                                {"itImage", "itMask"}, itImage)
      .Property<int>("AllocBy", &TCustomImageList::AllocBy, &TCustomImageList::SetAllocBy, 4)
      .Custom(ResourcesProperty())
      .Event("OnChange", &TCustomImageList::OnChange)
      .PlaceIn(KeepOwned);
  TClassBuilder<TImageList>("TImageList", "TCustomImageList");

  TClassBuilder<TToolButton>("TToolButton", "TGraphicControl")
      .Property<bool>("AllowAllUp", &TToolButton::AllowAllUp, &TToolButton::SetAllowAllUp, false)
      .Property<bool>("Down", &TToolButton::Down, &TToolButton::SetDown, false)
      .Property<bool>("Grouped", &TToolButton::Grouped, &TToolButton::SetGrouped, false)
      .Property<int>("ImageIndex", &TToolButton::ImageIndex, &TToolButton::SetImageIndex, -1)
      .Property<bool>("Indeterminate", &TToolButton::Indeterminate, &TToolButton::SetIndeterminate, false)
      .Property<bool>("Marked", &TToolButton::Marked, &TToolButton::SetMarked, false)
      .EnumProperty<TToolButtonStyle>("Style", &TToolButton::Style, &TToolButton::SetStyle,
                                      {"tbsButton", "tbsCheck", "tbsDropDown", "tbsSeparator", "tbsDivider"},
                                      tbsButton)
      .Property<bool>("Wrap", &TToolButton::Wrap, &TToolButton::SetWrap, false);

  TClassBuilder<TToolBar>("TToolBar", "TCustomControl")
      .Property<int>("ButtonWidth", &TToolBar::ButtonWidth, &TToolBar::SetButtonWidth, 23)
      .Property<int>("ButtonHeight", &TToolBar::ButtonHeight, &TToolBar::SetButtonHeight, 22)
      .Custom(ComponentReference<TToolBar, TCustomImageList>("Images", &TToolBar::Images, &TToolBar::SetImages))
      .Custom(ComponentReference<TToolBar, TCustomImageList>("DisabledImages", &TToolBar::DisabledImages,
                                                             &TToolBar::SetDisabledImages))
      .Custom(ComponentReference<TToolBar, TCustomImageList>("HotImages", &TToolBar::HotImages,
                                                             &TToolBar::SetHotImages))
      .SetProperty("EdgeBorders", &TToolBar::EdgeBorders, &TToolBar::SetEdgeBorders, kEdgeBorderNames, ebTop)
      .EnumProperty<TEdgeStyle>("EdgeInner", &TToolBar::EdgeInner, &TToolBar::SetEdgeInner, kEdgeStyleNames,
                                esRaised)
      .EnumProperty<TEdgeStyle>("EdgeOuter", &TToolBar::EdgeOuter, &TToolBar::SetEdgeOuter, kEdgeStyleNames,
                                esLowered)
      .Property<bool>("Flat", &TToolBar::Flat, &TToolBar::SetFlat, false)
      .Property<int>("Indent", &TToolBar::Indent, &TToolBar::SetIndent, 0)
      .Property<bool>("ShowCaptions", &TToolBar::ShowCaptions, &TToolBar::SetShowCaptions, false)
      .Property<bool>("Wrapable", &TToolBar::Wrapable, &TToolBar::SetWrapable, true)
      .Property<bool>("Transparent", &TToolBar::Transparent, &TToolBar::SetTransparent, false)
      .ColorProperty("Color", &TToolBar::Color, &TToolBar::SetColor, clBtnFace)
      .Property<bool>("ParentColor", &TToolBar::ParentColor, &TToolBar::SetParentColor, false);

  TClassBuilder<TCoolBar>("TCoolBar", "TCustomControl")
      .Custom(BandsProperty())
      .EnumProperty<TBorderStyle>("BandBorderStyle", &TCoolBar::BandBorderStyle, &TCoolBar::SetBandBorderStyle,
                                  kBorderStyleNames, bsSingle)
      .SetProperty("EdgeBorders", &TCoolBar::EdgeBorders, &TCoolBar::SetEdgeBorders, kEdgeBorderNames,
                   ebLeft | ebTop | ebRight | ebBottom)
      .EnumProperty<TEdgeStyle>("EdgeInner", &TCoolBar::EdgeInner, &TCoolBar::SetEdgeInner, kEdgeStyleNames,
                                esRaised)
      .EnumProperty<TEdgeStyle>("EdgeOuter", &TCoolBar::EdgeOuter, &TCoolBar::SetEdgeOuter, kEdgeStyleNames,
                                esLowered)
      .Property<bool>("FixedSize", &TCoolBar::FixedSize, &TCoolBar::SetFixedSize, false)
      .Property<bool>("FixedOrder", &TCoolBar::FixedOrder, &TCoolBar::SetFixedOrder, false)
      .Property<bool>("ShowText", &TCoolBar::ShowText, &TCoolBar::SetShowText, true)
      .Custom(ComponentReference<TCoolBar, TCustomImageList>("Images", &TCoolBar::Images, &TCoolBar::SetImages))
      .ColorProperty("Color", &TCoolBar::Color, &TCoolBar::SetColor, clBtnFace)
      .Property<bool>("ParentColor", &TCoolBar::ParentColor, &TCoolBar::SetParentColor, false);

  TClassBuilder<TStatusBar>("TStatusBar", "TCustomControl")
      .Custom(PanelsProperty())
      .Property<bool>("SimplePanel", &TStatusBar::SimplePanel, &TStatusBar::SetSimplePanel, false)
      .Property<String>("SimpleText", &TStatusBar::SimpleText, &TStatusBar::SetSimpleText, String())
      .Property<bool>("SizeGrip", &TStatusBar::SizeGrip, &TStatusBar::SetSizeGrip, true)
      .Property<bool>("AutoHint", &TStatusBar::AutoHint, &TStatusBar::SetAutoHint, false)
      .ColorProperty("Color", &TStatusBar::Color, &TStatusBar::SetColor, clBtnFace)
      .Property<bool>("ParentColor", &TStatusBar::ParentColor, &TStatusBar::SetParentColor, false)
      .Event("OnDrawPanel", &TStatusBar::OnDrawPanel)
      .Event("OnHint", &TStatusBar::OnHint);

  TClassBuilder<TCommonDialog>("TCommonDialog", "TComponent")
      .Event("OnShow", &TCommonDialog::OnShow)
      .Event("OnClose", &TCommonDialog::OnClose)
      .PlaceIn(KeepOwned);
  TClassBuilder<TColorDialog>("TColorDialog", "TCommonDialog")
      .ColorProperty("Color", &TColorDialog::Color, &TColorDialog::SetColor, clBlack)
      .SetProperty("Options", &TColorDialog::Options, &TColorDialog::SetOptions,
                   {"cdFullOpen", "cdPreventFullOpen", "cdShowHelp", "cdSolidColor", "cdAnyColor"}, 0u)
      .ObjectProperty("CustomColors", &TColorDialog::CustomColors);
  return true;
}();

}  // namespace
