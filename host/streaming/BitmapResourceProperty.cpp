#include "host/streaming/BitmapResourceProperty.h"

namespace {

// The object a bitmap property hands the reader for its "Resource": it remembers which
// object and setter the loaded bitmap goes to. The reader assigns one property at a
// time, so one slot serves every bitmap property.
class TBitmapResourceSlot : public TPersistent {
 public:
  TObject* Target = nullptr;
  std::function<void(TObject*, TBitmap*)> Apply;
};

void SetSlotResource(TObject* object, const TFormValue& value, TReadContext&) {
  auto* slot = static_cast<TBitmapResourceSlot*>(object);
  TBitmap bitmap;
  bitmap.LoadFromResourceName(StoredString("Resource", value));
  slot->Apply(slot->Target, &bitmap);
}

const bool kRegistered = [] {
  TClassBuilder<TBitmapResourceSlot>("TBitmapResourceSlot", "TPersistent")
      .Custom({"Resource", SetSlotResource, {}, {}, {}});
  return true;
}();

}  // namespace

TPropertyInfo BitmapResourceProperty(const String& name, std::function<void(TObject*, TBitmap*)> apply) {
  TPropertyInfo p;
  p.Name = name;
  p.Object = [apply = std::move(apply)](TObject* o) -> TPersistent* {
    static TBitmapResourceSlot slot;
    slot.Target = o;
    slot.Apply = apply;
    return &slot;
  };
  return p;
}
