#include "host/streaming/FormReader.h"

#include <vector>

namespace {

class TFormReader {
 public:
  TFormReader(TComponent* root, const TClassInfo* rootClass) : FRoot(root) {
    FContext.Root = root;
    FContext.RootClass = rootClass;
  }

  void ReadRoot(const TFormObject& object) {
    Begin(FRoot);
    if (!object.Name.empty()) FRoot->SetName(object.Name);
    ReadBody(FRoot, FContext.RootClass, object);
  }

  void Finish() {
    for (TComponent* c : FLoaded) c->Loaded();
    for (TComponent* c : FLoaded) c->ClearComponentState(csLoading | csReading);
  }

 private:
  void Begin(TComponent* c) {
    c->SetComponentState(csLoading | csReading);
    FLoaded.push_back(c);
  }

  [[noreturn]] static void Fail(int line, const String& what) {
    throw EFormError("Form description, line " + std::to_string(line) + ": " + what);
  }

  void ReadBody(TComponent* target, const TClassInfo* info, const TFormObject& object) {
    for (const TFormProperty& p : object.Properties) {
      try {
        Assign(target, info, p);
      } catch (const EFormError& e) {
        const String message = e.Message();
        if (message.rfind("Form description", 0) == 0) throw;
        Fail(p.Line, message);
      }
    }
    for (const TFormObject& child : object.Children) ReadChild(target, child);
  }

  void ReadChild(TComponent* enclosing, const TFormObject& object) {
    const TClassInfo* info = TClassRegistry::Instance().Find(object.ClassName);
    if (info == nullptr) Fail(object.Line, "Class " + object.ClassName + " not found");
    if (!info->Create) Fail(object.Line, "Class " + object.ClassName + " cannot be created");
    TComponent* c = info->Create(FRoot);
    Begin(c);
    if (!object.Name.empty()) c->SetName(object.Name);
    if (const TFieldBinder* field = FContext.RootClass && !object.Name.empty()
                                        ? FContext.RootClass->FindField(object.Name)
                                        : nullptr)
      (*field)(FRoot, c);
    if (auto place = info->FindPlaceIn()) place(c, enclosing);
    ReadBody(c, info, object);
  }

  // Follows a property path ("Font.Name", "Text.Strings") to its last part and assigns.
  void Assign(TObject* target, const TClassInfo* info, const TFormProperty& p) {
    String path = p.Name;
    TObject* object = target;
    const TClassInfo* cls = info;
    for (std::size_t dot; (dot = path.find('.')) != String::npos;) {
      const String head = path.substr(0, dot);
      const TPropertyInfo* prop = cls ? cls->FindProperty(head) : nullptr;
      if (prop == nullptr || !prop->Object) Fail(p.Line, "Property " + head + " does not exist");
      object = prop->Object(object);
      if (object == nullptr) Fail(p.Line, "Property " + head + " holds no object");
      cls = TClassRegistry::Instance().ClassOf(object);
      path = path.substr(dot + 1);
    }
    const TPropertyInfo* prop = cls ? cls->FindProperty(path) : nullptr;
    if (prop == nullptr || !prop->Set) Fail(p.Line, "Property " + p.Name + " does not exist");
    prop->Set(object, p.Value, FContext);
  }

  TComponent* FRoot;
  TReadContext FContext;
  std::vector<TComponent*> FLoaded;
};

void WriteProperties(TObject* object, const TClassInfo* info, const String& prefix,
                     std::vector<TFormProperty>& out, int depth) {
  if (info == nullptr || depth > 4) return;
  for (const TPropertyInfo* p : info->AllProperties()) {
    if (p->Object) {
      if (TPersistent* sub = p->Object(object))
        WriteProperties(sub, TClassRegistry::Instance().ClassOf(sub), prefix + p->Name + ".", out, depth + 1);
      continue;
    }
    if (!p->Get) continue;
    const std::optional<TFormValue> value = p->Get(object);
    if (!value || (p->Default && *p->Default == *value)) continue;
    out.push_back({prefix + p->Name, *value, 0});
  }
}

}  // namespace

void ReadForm(TComponent* root, const String& text) {
  const TFormObject description = ParseFormText(text);
  const TClassInfo* rootClass = TClassRegistry::Instance().ClassOf(root);
  TFormReader reader(root, rootClass);
  reader.ReadRoot(description);
  reader.Finish();
}

TFormObject WriteComponent(TComponent* component) {
  TFormObject object;
  object.Name = component->Name();
  const TClassInfo* info = TClassRegistry::Instance().ClassOf(component);
  object.ClassName = info ? info->Name : ClassNameOf(component);
  WriteProperties(component, info, "", object.Properties, 0);
  for (int i = 0; i < component->ComponentCount(); ++i)
    object.Children.push_back(WriteComponent(component->Components(i)));
  return object;
}
