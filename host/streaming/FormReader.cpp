/*
 * Turns a stored form description into live components and, in the other direction, components
 * into a description tree. While ReadForm runs, ParseFormText calls the reader back for each
 * header, property and end, and the stack of open objects tells which component a property belongs
 * to and which one encloses a new child. ReadForm calls Finish only after the whole text has
 * parsed, so a parse error leaves the Loaded calls undone. WriteComponent walks the same
 * registered properties recursively.
 */
#include "host/streaming/FormReader.h"

#include <vector>

namespace {

// Builds the components as the parser reads their description: each object is made
// when its header is read and each property assigned as soon as it is read, so no tree
// of the whole description is kept.
class TFormReader : public TFormTextHandler {
 public:
  TFormReader(TComponent* root, const TClassInfo* rootClass) : FRoot(root) {
    FContext.Root = root;
    FContext.RootClass = rootClass;
  }

  void BeginObject(String name, String className, int line) override {
    // The first header describes the root, which already exists: only its name is taken, and its
    // class name is not looked up.
    if (FOpen.empty()) {
      Begin(FRoot);
      if (!name.empty()) FRoot->SetName(name);
      FOpen.push_back({FRoot, FContext.RootClass});
      return;
    }
    const TClassInfo* info = TClassRegistry::Instance().Find(className);
    if (info == nullptr) Fail(line, "Class " + className + " not found");
    if (!info->Create) Fail(line, "Class " + className + " cannot be created");
    TComponent* c = info->Create(FRoot);
    Begin(c);
    if (!name.empty()) c->SetName(name);
    if (const TFieldBinder* field =
            FContext.RootClass && !name.empty() ? FContext.RootClass->FindField(name) : nullptr)
      (*field)(FRoot, c);
    // The new object is pushed only after this, so the top of the stack is still the enclosing
    // object.
    if (auto place = info->FindPlaceIn()) place(c, FOpen.back().Component);
    FOpen.push_back({c, info});
  }

  void Property(TFormProperty property) override {
    try {
      Assign(FOpen.back().Component, FOpen.back().Info, property);
    } catch (const EFormError& e) {
      const String message = e.Message();
      // Errors raised by Fail already carry the line; other EFormErrors, such as those thrown by a
      // setter, get it added here.
      if (message.rfind("Form description", 0) == 0) throw;
      Fail(property.Line, message);
    }
  }

  void EndObject() override { FOpen.pop_back(); }

  void Finish() {
    // Two passes, so that every Loaded runs while all the objects still have csLoading set.
    for (TComponent* c : FLoaded) c->Loaded();
    for (TComponent* c : FLoaded) c->ClearComponentState(csLoading | csReading);
  }

 private:
  struct TOpenObject {
    TComponent* Component;
    const TClassInfo* Info;
  };

  void Begin(TComponent* c) {
    c->SetComponentState(csLoading | csReading);
    FLoaded.push_back(c);
  }

  [[noreturn]] static void Fail(int line, const String& what) {
    throw EFormError("Form description, line " + std::to_string(line) + ": " + what);
  }

  // Follows a property path ("Font.Name", "Text.Strings") to its last part and assigns.
  void Assign(TObject* target, const TClassInfo* info, const TFormProperty& p) {
    String path = p.Name;
    TObject* object = target;
    const TClassInfo* cls = info;
    // For "Font.Name" the first round fetches the Font object and its registered class, leaving
    // "Name" to be set on that object below.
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
  std::vector<TOpenObject> FOpen;  // the objects whose `end` is still to come, outermost first
  std::vector<TComponent*> FLoaded;
};

void WriteProperties(TObject* object, const TClassInfo* info, const String& prefix,
                     std::vector<TFormProperty>& out, int depth) {
  // The component itself is depth 0, so a written path has at most five parts; the limit also ends
  // the recursion if sub-objects refer back to each other.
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
  TFormReader reader(root, TClassRegistry::Instance().ClassOf(root));
  ParseFormText(text, reader);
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
