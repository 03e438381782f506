// The class registry of the form reader: for each streamable class its name, its
// parent class, how to create it, and its published properties with their declared
// defaults, events and (for forms) the methods that events can be bound to by name.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "host/classes/Classes.h"
#include "host/classes/StringUtils.h"
#include "host/graphics/Colors.h"
#include "host/streaming/FormValue.h"

class TClassInfo;

// What a property needs from the reader while it is being assigned.
struct TReadContext {
  TComponent* Root = nullptr;  // the form whose methods events bind to
  const TClassInfo* RootClass = nullptr;
};

struct TPropertyInfo {
  String Name;
  // Assigns a stored value; raises EFormError when the value does not fit.
  std::function<void(TObject*, const TFormValue&, TReadContext&)> Set;
  // The current value as the description would store it; empty for none (events).
  std::function<std::optional<TFormValue>(TObject*)> Get;
  // Object properties (Font, Text, Picture) hand out the object whose own
  // properties the description names with a path ("Font.Name").
  std::function<TPersistent*(TObject*)> Object;
  // The declared default: a value equal to it is not stored.
  std::optional<TFormValue> Default;
};

using TMethodBinder = std::function<std::any(TObject* root)>;
// Stores a component just read into the root's field of its name.
using TFieldBinder = std::function<void(TObject* root, TComponent* component)>;

class TClassInfo {
 public:
  String Name;
  String ParentName;
  std::function<TComponent*(TComponent* owner)> Create;  // null for abstract classes
  std::function<bool(const TObject*)> IsInstance;
  // The C++ class described, when the class is registered for one: an object of exactly
  // that type is of this class without asking IsInstance of every class.
  std::optional<std::type_index> Type;
  // How a created object is placed in its enclosing object (controls: SetParent).
  std::function<void(TComponent* object, TComponent* enclosing)> PlaceIn;
  std::vector<TPropertyInfo> Properties;
  std::vector<std::pair<String, TMethodBinder>> Methods;
  std::vector<std::pair<String, TFieldBinder>> Fields;

  // The registered class named ParentName, found on first use and kept: classes
  // register in any order, and a description asks for the chain at every property.
  const TClassInfo* Parent() const;
  int Depth() const;
  // Searches this class and its ancestors, without regard to case.
  const TPropertyInfo* FindProperty(std::string_view name) const;
  const TMethodBinder* FindMethod(std::string_view name) const;
  const TFieldBinder* FindField(std::string_view name) const;
  std::function<void(TComponent*, TComponent*)> FindPlaceIn() const;
  // All properties, ancestors' first.
  std::vector<const TPropertyInfo*> AllProperties() const;

 private:
  // One class's own entries of one kind by name without regard to case, each name's
  // hash kept, so that a search hashes its name once for the whole chain of classes.
  // Made on first use and again when the entries have changed; the first of two
  // entries of the same name is found.
  template <class Entry>
  class TNameIndex {
   public:
    template <class NameOf>
    const Entry* Find(const std::vector<Entry>& entries, NameOf nameOf, std::size_t hash, std::string_view name) const;

   private:
    template <class NameOf>
    void Make(const std::vector<Entry>& entries, NameOf nameOf) const;
    mutable std::vector<std::size_t> FHashes;    // per slot; a slot is free when its entry is 0
    mutable std::vector<std::uint32_t> FEntries;  // per slot: the entry's position + 1
    mutable const Entry* FMadeFrom = nullptr;
    mutable std::size_t FMadeCount = 0;
  };
  template <class Entry, class NameOf>
  const Entry* FindInChain(TNameIndex<Entry> TClassInfo::*index, std::vector<Entry> TClassInfo::*entries,
                           NameOf nameOf, std::string_view name) const;
  // Forgets the parent if classes have registered since it was found.
  void Refresh() const;

  mutable std::size_t FGeneration = 0;  // the registry's generation that they belong to
  mutable const TClassInfo* FParent = nullptr;
  TNameIndex<TPropertyInfo> FPropertyIndex;
  TNameIndex<std::pair<String, TMethodBinder>> FMethodIndex;
  TNameIndex<std::pair<String, TFieldBinder>> FFieldIndex;
};

class TClassRegistry {
 public:
  static TClassRegistry& Instance();
  TClassInfo& Register(TClassInfo info);
  const TClassInfo* Find(std::string_view name) const;  // without regard to case
  // The most derived registered class of `object`. The answer for each dynamic type is
  // kept until a class registers, so that reading a description asks each type once.
  const TClassInfo* ClassOf(const TObject* object) const;
  // Counts the registrations: what a class found of the others holds for one generation.
  std::size_t Generation() const { return FGeneration; }

 private:
  std::vector<std::unique_ptr<TClassInfo>> FClasses;
  std::size_t FGeneration = 1;
  TTextMap<String, TClassInfo*> FByName;
  // The class registered for each C++ type; null where two classes name the same type.
  std::unordered_map<std::type_index, const TClassInfo*> FByType;
  mutable std::unordered_map<std::type_index, const TClassInfo*> FClassOfType;
};

// --- conversions between stored values and property types ---

[[noreturn]] void PropertyValueError(const String& property, const TFormValue& value, const char* expected);

Int64 StoredInteger(const String& property, const TFormValue& value);
bool StoredBoolean(const String& property, const TFormValue& value);
String StoredString(const String& property, const TFormValue& value);
double StoredFloat(const String& property, const TFormValue& value);
TColor StoredColor(const String& property, const TFormValue& value);
int StoredEnum(const String& property, const TFormValue& value, const std::vector<String>& names);
unsigned StoredSet(const String& property, const TFormValue& value, const std::vector<String>& names);
TFormValue ColorValue(TColor color);
// Cursors are stored by name (crHandPoint) or, for custom ones, by number.
int StoredCursor(const String& property, const TFormValue& value);
TFormValue CursorValue(int cursor);
TFormValue SetValue(unsigned bits, const std::vector<String>& names);

template <class V>
struct TStoredValue;
template <>
struct TStoredValue<int> {
  static int From(const String& p, const TFormValue& v) { return int(StoredInteger(p, v)); }
  static TFormValue To(int x) { return TFormValue::OfInteger(x); }
};
template <>
struct TStoredValue<Byte> {
  static Byte From(const String& p, const TFormValue& v) { return Byte(StoredInteger(p, v)); }
  static TFormValue To(Byte x) { return TFormValue::OfInteger(x); }
};
template <>
struct TStoredValue<Word> {
  static Word From(const String& p, const TFormValue& v) { return Word(StoredInteger(p, v)); }
  static TFormValue To(Word x) { return TFormValue::OfInteger(x); }
};
template <>
struct TStoredValue<bool> {
  static bool From(const String& p, const TFormValue& v) { return StoredBoolean(p, v); }
  static TFormValue To(bool x) { return TFormValue::OfIdent(x ? "True" : "False"); }
};
template <>
struct TStoredValue<String> {
  static String From(const String& p, const TFormValue& v) { return StoredString(p, v); }
  static TFormValue To(const String& x) { return TFormValue::OfString(x); }
};
template <>
struct TStoredValue<double> {
  static double From(const String& p, const TFormValue& v) { return StoredFloat(p, v); }
  static TFormValue To(double x) { return TFormValue::OfFloat(x); }
};

template <class M>
struct TMemberFunction;
template <class R, class C, class... Args>
struct TMemberFunction<R (C::*)(Args...)> {
  using Function = std::function<R(Args...)>;
};

// Registers class T: `TClassBuilder<TPanel3D>("TPanel3D", "TCustomPanel").Property(...)`.
template <class T>
class TClassBuilder {
 public:
  TClassBuilder(const String& name, const String& parentName) {
    TClassInfo info;
    info.Name = name;
    info.ParentName = parentName;
    info.IsInstance = [](const TObject* o) { return dynamic_cast<const T*>(o) != nullptr; };
    info.Type = std::type_index(typeid(T));
    if constexpr (std::is_constructible_v<T, TComponent*> && !std::is_abstract_v<T>)
      info.Create = [](TComponent* owner) -> TComponent* { return new T(owner); };
    FInfo = &TClassRegistry::Instance().Register(std::move(info));
  }

  // A property of a plain type (int, Byte, Word, bool, String, double).
  template <class V, class G, class S>
  TClassBuilder& Property(const String& name, G getter, S setter, std::optional<V> def = std::nullopt) {
    TPropertyInfo p;
    p.Name = name;
    p.Set = [name, setter](TObject* o, const TFormValue& v, TReadContext&) {
      (static_cast<T*>(o)->*setter)(TStoredValue<V>::From(name, v));
    };
    p.Get = [getter](TObject* o) -> std::optional<TFormValue> {
      return TStoredValue<V>::To(V((static_cast<T*>(o)->*getter)()));
    };
    if (def) p.Default = TStoredValue<V>::To(*def);
    return Add(std::move(p));
  }

  template <class G, class S>
  TClassBuilder& ColorProperty(const String& name, G getter, S setter, std::optional<TColor> def = std::nullopt) {
    TPropertyInfo p;
    p.Name = name;
    p.Set = [name, setter](TObject* o, const TFormValue& v, TReadContext&) {
      (static_cast<T*>(o)->*setter)(StoredColor(name, v));
    };
    p.Get = [getter](TObject* o) -> std::optional<TFormValue> {
      return ColorValue((static_cast<T*>(o)->*getter)());
    };
    if (def) p.Default = ColorValue(*def);
    return Add(std::move(p));
  }

  template <class G, class S>
  TClassBuilder& CursorProperty(const String& name, G getter, S setter, std::optional<int> def = std::nullopt) {
    TPropertyInfo p;
    p.Name = name;
    p.Set = [name, setter](TObject* o, const TFormValue& v, TReadContext&) {
      (static_cast<T*>(o)->*setter)(StoredCursor(name, v));
    };
    p.Get = [getter](TObject* o) -> std::optional<TFormValue> {
      return CursorValue((static_cast<T*>(o)->*getter)());
    };
    if (def) p.Default = CursorValue(*def);
    return Add(std::move(p));
  }

  // An enumeration stored by the names of its values, in the order of the values.
  template <class E, class G, class S>
  TClassBuilder& EnumProperty(const String& name, G getter, S setter, std::vector<String> names,
                              std::optional<E> def = std::nullopt) {
    TPropertyInfo p;
    p.Name = name;
    p.Set = [name, setter, names](TObject* o, const TFormValue& v, TReadContext&) {
      (static_cast<T*>(o)->*setter)(E(StoredEnum(name, v, names)));
    };
    p.Get = [getter, names](TObject* o) -> std::optional<TFormValue> {
      const int i = int((static_cast<T*>(o)->*getter)());
      return TFormValue::OfIdent(i >= 0 && i < int(names.size()) ? names[std::size_t(i)] : std::to_string(i));
    };
    if (def) p.Default = TFormValue::OfIdent(names.at(std::size_t(*def)));
    return Add(std::move(p));
  }

  // A set of flags stored as [name, name]; bit i belongs to names[i].
  template <class G, class S>
  TClassBuilder& SetProperty(const String& name, G getter, S setter, std::vector<String> names,
                             std::optional<unsigned> def = std::nullopt) {
    TPropertyInfo p;
    p.Name = name;
    p.Set = [name, setter, names](TObject* o, const TFormValue& v, TReadContext&) {
      (static_cast<T*>(o)->*setter)(StoredSet(name, v, names));
    };
    p.Get = [getter, names](TObject* o) -> std::optional<TFormValue> {
      return SetValue(unsigned((static_cast<T*>(o)->*getter)()), names);
    };
    if (def) p.Default = SetValue(*def, names);
    return Add(std::move(p));
  }

  // A property holding an object (Font, Text, Picture) whose properties are named
  // by a path; the object itself may also take a value (a string list's lines).
  template <class G>
  TClassBuilder& ObjectProperty(const String& name, G getter) {
    TPropertyInfo p;
    p.Name = name;
    p.Object = [getter](TObject* o) -> TPersistent* { return (static_cast<T*>(o)->*getter)(); };
    return Add(std::move(p));
  }

  // An event, bound to a method of the root by the method's name; the field may be
  // declared by a base of the class.
  template <class F, class B>
    requires std::is_base_of_v<B, T>
  TClassBuilder& Event(const String& name, F B::*field) {
    TPropertyInfo p;
    p.Name = name;
    p.Set = [name, field](TObject* o, const TFormValue& v, TReadContext& context) {
      if (v.Kind != TFormValue::vkIdent) PropertyValueError(name, v, "a method name");
      const TMethodBinder* binder = context.RootClass ? context.RootClass->FindMethod(v.Text) : nullptr;
      if (binder == nullptr) throw EFormError("Method '" + v.Text + "' not found for " + name);
      std::any bound = (*binder)(context.Root);
      if (auto* f = std::any_cast<F>(&bound)) {
        static_cast<T*>(o)->*field = *f;
        return;
      }
      throw EFormError("Method '" + v.Text + "' does not match event " + name);
    };
    return Add(std::move(p));
  }

  // A method of the form class that events can name (FormCreate, TB_Action).
  template <class M>
  TClassBuilder& Method(const String& name, M method) {
    using Function = typename TMemberFunction<M>::Function;
    FInfo->Methods.emplace_back(name, [method](TObject* root) -> std::any {
      T* self = static_cast<T*>(root);
      return Function([self, method](auto&&... args) { return (self->*method)(std::forward<decltype(args)>(args)...); });
    });
    return *this;
  }

  // A field of the form class that holds the component of that name. The reader
  // fills it as soon as the component is made and named, before any of its properties
  // are read, so a handler that an event runs while the window is read finds it.
  template <class C>
  TClassBuilder& Field(const String& name, C* T::*field) {
    FInfo->Fields.emplace_back(name, [name, field](TObject* root, TComponent* component) {
      C* typed = dynamic_cast<C*>(component);
      if (typed == nullptr) throw EFormError("The component " + name + " is not of the class its field holds");
      static_cast<T*>(root)->*field = typed;
    });
    return *this;
  }

  // Any other property, with its own conversion.
  TClassBuilder& Custom(TPropertyInfo p) { return Add(std::move(p)); }

  TClassBuilder& PlaceIn(std::function<void(TComponent*, TComponent*)> place) {
    FInfo->PlaceIn = std::move(place);
    return *this;
  }

 private:
  TClassBuilder& Add(TPropertyInfo p) {
    FInfo->Properties.push_back(std::move(p));
    return *this;
  }
  TClassInfo* FInfo;
};
