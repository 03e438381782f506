// A published property that names another component of the form (a toolbar's Images,
// a label's FocusControl). The named component may come later in the description; then
// the reference is resolved in the referring component's Loaded (host/streaming/NameFixups).
#pragma once

#include "host/classes/StringUtils.h"
#include "host/streaming/ClassRegistry.h"
#include "host/streaming/NameFixups.h"


template <class T, class C>
TPropertyInfo ComponentReference(const String& name, C* (T::*getter)() const, void (T::*setter)(C*)) {
  TPropertyInfo p;
  p.Name = name;
  p.Set = [name, setter](TObject* o, const TFormValue& v, TReadContext& context) {
    if (v.Kind != TFormValue::vkIdent) PropertyValueError(name, v, "a component name");
    T* self = static_cast<T*>(o);
    if (SameText(v.Text, "nil")) {
      (self->*setter)(nullptr);
      return;
    }
    TComponent* found = context.Root != nullptr ? context.Root->FindComponent(v.Text) : nullptr;
    if (found == nullptr) found = FindSibling(self, v.Text);
    if (auto* c = dynamic_cast<C*>(found)) {
      (self->*setter)(c);
      return;
    }
    if (found != nullptr) throw EFormError("'" + v.Text + "' does not fit property " + name);
    const String target = v.Text;
    AddNameFixup(self, [target, setter](TComponent* instance) {
      if (auto* c = dynamic_cast<C*>(FindSibling(instance, target))) (static_cast<T*>(instance)->*setter)(c);
    });
  };
  p.Get = [getter](TObject* o) -> std::optional<TFormValue> {
    C* c = (static_cast<T*>(o)->*getter)();
    if (c == nullptr) return std::nullopt;
    return TFormValue::OfIdent(c->Name());
  };
  return p;
}
