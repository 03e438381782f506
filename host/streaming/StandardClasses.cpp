// The streamable classes that every description uses: components, fonts, string lists
// and pictures.
#include "host/graphics/Bitmap.h"
#include "host/graphics/Picture.h"
#include "host/streaming/ClassRegistry.h"

namespace {

void SetLines(TObject* object, const TFormValue& value, TReadContext&) {
  auto* strings = static_cast<TStrings*>(object);
  if (value.Kind != TFormValue::vkList) PropertyValueError("Strings", value, "a list of strings");
  strings->BeginUpdate();
  try {
    strings->Clear();
    for (const TFormValue& line : value.Values) strings->Add(StoredString("Strings", line));
  } catch (...) {
    strings->EndUpdate();
    throw;
  }
  strings->EndUpdate();
}

std::optional<TFormValue> GetLines(TObject* object) {
  auto* strings = static_cast<TStrings*>(object);
  if (strings->Count() == 0) return std::nullopt;
  std::vector<TFormValue> lines;
  for (int i = 0; i < strings->Count(); ++i) lines.push_back(TFormValue::OfString(strings->Get(i)));
  return TFormValue::OfList(std::move(lines));
}

// A picture names an embedded resource of the program; it is loaded as a bitmap.
void SetPictureResource(TObject* object, const TFormValue& value, TReadContext&) {
  auto* picture = static_cast<TPicture*>(object);
  TBitmap bitmap;
  bitmap.LoadFromResourceName(StoredString("Resource", value));
  picture->SetGraphic(&bitmap);
}

// A bitmap property (a button's mask) names an embedded resource as well.
void SetBitmapResource(TObject* object, const TFormValue& value, TReadContext&) {
  static_cast<TBitmap*>(object)->LoadFromResourceName(StoredString("Resource", value));
}

const bool kRegistered = [] {
  TClassBuilder<TComponent>("TComponent", "")
      .Property<String>("Name", &TComponent::Name, &TComponent::SetName)
      .Property<int>("Tag", &TComponent::Tag, &TComponent::SetTag, 0);

  TClassBuilder<TPersistent>("TPersistent", "");

  TClassBuilder<TFont>("TFont", "TPersistent")
      .Property<String>("Name", &TFont::Name, &TFont::SetName)
      .Property<int>("Height", &TFont::Height, &TFont::SetHeight)
      .Custom({"Size",
               [](TObject* o, const TFormValue& v, TReadContext&) {
                 static_cast<TFont*>(o)->SetSize(int(StoredInteger("Size", v)));
               },
               {}, {}, {}})
      .ColorProperty("Color", &TFont::Color, &TFont::SetColor, clWindowText)
      .SetProperty("Style", &TFont::Style, &TFont::SetStyle, {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}, 0u)
      .Property<Byte>("Charset", &TFont::Charset, &TFont::SetCharset, DEFAULT_CHARSET)
      .EnumProperty<TFontPitch>("Pitch", &TFont::Pitch, &TFont::SetPitch, {"fpDefault", "fpVariable", "fpFixed"},
                                fpDefault)
      .EnumProperty<Byte>("Quality", &TFont::Quality, &TFont::SetQuality,
                          {"fqDefault", "fqDraft", "fqProof", "fqNonAntialiased", "fqAntialiased",
                           "fqClearType", "fqClearTypeNatural"},
                          Byte(0));

  TClassBuilder<TStrings>("TStrings", "TPersistent").Custom({"Strings", SetLines, GetLines, {}, {}});
  TClassBuilder<TPicture>("TPicture", "TPersistent").Custom({"Resource", SetPictureResource, {}, {}, {}});
  TClassBuilder<TBitmap>("TBitmap", "TPersistent").Custom({"Resource", SetBitmapResource, {}, {}, {}});
  return true;
}();

}  // namespace
