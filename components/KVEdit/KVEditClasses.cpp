// The edits of the suite for the form reader. TFloatEdit's Beep is declared with the
// default it starts with (on), so a description that leaves it out gets what the
// writer meant.
#include "components/KVEdit/KVEdit.h"
#include "host/streaming/ClassRegistry.h"

namespace {

// The names follow the order of TAlignment's values. The list must stay above kRegistered: these
// objects are initialised from top to bottom, and the lambda would otherwise use a vector not yet
// constructed.
const std::vector<String> kAlignmentNames = {"taLeftJustify", "taRightJustify", "taCenter"};

const bool kRegistered = [] {
  using F = TFormatEdit;
  // Where an entry ends in a default, it equals what a new edit starts with, here taLeftJustify
  // and false. A changed initialiser in the class needs the same change here.
  TClassBuilder<TFormatEdit>("TFormatEdit", "TCustomEdit")
      .EnumProperty<TAlignment>("Alignment", &F::Alignment, &F::SetAlignment, kAlignmentNames, taLeftJustify)
      .Property<bool>("EnterActive", &F::EnterActive, &F::SetEnterActive, false)
      .Property<String>("Text", &F::Text, &F::SetText)
      .Property<int>("MaxLength", &F::MaxLength, &F::SetMaxLength, 0);
  using I = TIntEdit;
  // Text is not listed: Value carries the number, and a SetShowEmpty that comes later still
  // converts between "0" and an empty field.
  TClassBuilder<TIntEdit>("TIntEdit", "TCustomEdit")
      .EnumProperty<TAlignment>("Alignment", &I::Alignment, &I::SetAlignment, kAlignmentNames, taRightJustify)
      .Property<bool>("Beep", &I::Beep, &I::SetBeep, false)
      .Property<bool>("EnterActive", &I::EnterActive, &I::SetEnterActive, false)
      .Property<bool>("ShowEmpty", &I::ShowEmpty, &I::SetShowEmpty, true)
      .Property<int>("Value", &I::Value, &I::SetValue, 0);
  using D = TFloatEdit;
  TClassBuilder<TFloatEdit>("TFloatEdit", "TCustomEdit")
      .EnumProperty<TAlignment>("Alignment", &D::Alignment, &D::SetAlignment, kAlignmentNames, taRightJustify)
      .Property<bool>("Beep", &D::Beep, &D::SetBeep, true)
      .Property<int>("Digits", &D::Digits, &D::SetDigits, 2)
      .Property<bool>("EnterActive", &D::EnterActive, &D::SetEnterActive, false)
      .Property<int>("MaxLength", &D::MaxLength, &D::SetMaxLength, 0)
      .Property<int>("Precision", &D::Precision, &D::SetPrecision, 18)
      .Custom([] {
        TPropertyInfo p;
        p.Name = "Value";
        p.Set = [](TObject* o, const TFormValue& v, TReadContext&) {
          static_cast<D*>(o)->SetValue(StoredFloat("Value", v));
        };
        p.Get = [](TObject* o) -> std::optional<TFormValue> {
          // Zero is the starting value, so it yields nothing to store. Other values are narrowed
          // to double, which can drop digits where long double is wider.
          const long double value = static_cast<D*>(o)->Value();
          if (value == 0) return std::nullopt;
          return TFormValue::OfFloat(double(value));
        };
        return p;
      }());
  return true;
}();

}  // namespace
