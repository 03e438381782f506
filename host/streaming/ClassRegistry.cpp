/*
 * Keeps a record for each class that forms can name, finds the record for a name or a live object,
 * and converts between form values and C++ values. Registration only stores records and drops
 * cached answers; parents, name indexes and the classes of unlisted types are worked out on first
 * use and kept. Property, method and field lookups share one walk from a class up through its
 * parents. The caches are filled inside const methods without a lock, so lookups from several
 * threads need one outside. The Stored functions throw EFormError on a value of the wrong kind
 * instead of substituting a default.
 */
#include "host/streaming/ClassRegistry.h"
#include "host/classes/StringUtils.h"

#include "host/controls/Controls.h"

#include <algorithm>

// Never destroyed: classes are asked for to the end of the process, and taking hundreds
// of class records apart as it ends is work for nobody.
TClassRegistry& TClassRegistry::Instance() {
  // Made on the first call, so a static initialiser in another file can register a class before
  // this file's own statics exist.
  static TClassRegistry* const registry = new TClassRegistry;
  return *registry;
}

TClassInfo& TClassRegistry::Register(TClassInfo info) {
  // A new class can be the better answer for a type asked before, and a class
  // registered again can name another parent.
  FClassOfType.clear();
  ++FGeneration;  // every class forgets its parent and its indexes when next asked
  // A reference into the map: for a new name it starts as null, and filling it below also fills
  // the map.
  TClassInfo*& slot = FByName[info.Name];
  if (slot != nullptr) {
    // The old registration gives up its type, unless the type is already shared.
    if (slot->Type)
      if (const auto own = FByType.find(*slot->Type); own != FByType.end() && own->second == slot) FByType.erase(own);
    *slot = std::move(info);
  } else {
    // Each record has its own allocation, so the pointers in FByName and FByType survive growth of
    // the vector. A repeated registration overwrites the record in place for the same reason.
    FClasses.push_back(std::make_unique<TClassInfo>(std::move(info)));
    slot = FClasses.back().get();
  }
  // Null marks a C++ type that several classes registered, for which the type alone cannot tell
  // the class. It stays null for a third class too, and ClassOf then asks the IsInstance tests.
  if (slot->Type) {
    const auto [known, added] = FByType.emplace(*slot->Type, slot);
    if (!added) known->second = nullptr;
  }
  return *slot;
}

const TClassInfo* TClassRegistry::Find(std::string_view name) const {
  const auto found = FByName.find(name);
  return found != FByName.end() ? found->second : nullptr;
}

// Tries the exact type, then the remembered answers, then a scan of every class. Null comes back
// for a null object or one that no class recognises.
const TClassInfo* TClassRegistry::ClassOf(const TObject* object) const {
  if (object == nullptr) return nullptr;
  const std::type_index type(typeid(*object));
  if (const auto exact = FByType.find(type); exact != FByType.end() && exact->second != nullptr)
    return exact->second;
  if (const auto known = FClassOfType.find(type); known != FClassOfType.end()) return known->second;
  const TClassInfo* best = nullptr;
  // An object passes the tests of its ancestors as well, so the deepest match is the most
  // specific; at equal depth the class registered first wins. Depth climbs the parents and can
  // throw if one is not registered.
  for (const auto& c : FClasses)
    if (c->IsInstance && c->IsInstance(object) && (best == nullptr || c->Depth() > best->Depth()))
      best = c.get();
  // A null answer is remembered too, sparing the next scan; Register clears the answers, so a
  // class added later is still found.
  FClassOfType.emplace(type, best);
  return best;
}

// Classes register from static initialisers in any order, so a parent is looked up when
// it is first needed; a name that never resolves is a fault of the registration.
const TClassInfo* TClassInfo::Parent() const {
  if (ParentName.empty()) return nullptr;
  // Must come before FParent is read, or a parent cached before a later registration would be
  // returned.
  Refresh();
  if (FParent != nullptr) return FParent;
  const TClassInfo* parent = TClassRegistry::Instance().Find(ParentName);
  if (parent == nullptr)
    throw EFormError("Class " + Name + " is registered with the parent class " + ParentName +
                     ", which is not registered");
  FParent = parent;
  return parent;
}

// A class without a parent has depth 0. The limit of 64 ends the count if parent names form a
// ring.
int TClassInfo::Depth() const {
  int depth = 0;
  for (const TClassInfo* c = Parent(); c != nullptr && depth < 64; c = c->Parent()) ++depth;
  return depth;
}

template <class Entry>
template <class NameOf>
void TClassInfo::TNameIndex<Entry>::Make(const std::vector<Entry>& entries, NameOf nameOf) const {
  // A power of two lets hash & (slots - 1) pick a slot, and at least twice the entries leaves
  // empty slots, where every probe ends. Four entries get 8 slots, five get 16.
  std::size_t slots = 8;
  while (slots < 2 * entries.size()) slots *= 2;
  FHashes.assign(slots, 0);
  FEntries.assign(slots, 0);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string_view name = nameOf(entries[i]);
    const std::size_t hash = TTextHash{}(name);
    // A taken slot sends the search to the next, wrapping from the last to 0. TTextHash must give
    // equal hashes to names that SameText calls equal, or they would be missed.
    for (std::size_t slot = hash & (slots - 1);; slot = (slot + 1) & (slots - 1)) {
      if (FEntries[slot] == 0) {
        FHashes[slot] = hash;
        // Stored as index + 1, since 0 means an empty slot.
        FEntries[slot] = std::uint32_t(i + 1);
        break;
      }
      if (FHashes[slot] == hash && SameText(nameOf(entries[FEntries[slot] - 1]), name)) break;  // the first stays
    }
  }
  FMadeFrom = entries.data();
  FMadeCount = entries.size();
}

template <class Entry>
template <class NameOf>
const Entry* TClassInfo::TNameIndex<Entry>::Find(const std::vector<Entry>& entries, NameOf nameOf,
                                                 std::size_t hash, std::string_view name) const {
  // An empty list may have no table yet, and the mask below would then be taken from size 0.
  if (entries.empty()) return nullptr;
  // The table holds positions in the list, so it is made again when the list has moved or changed
  // length.
  if (entries.data() != FMadeFrom || entries.size() != FMadeCount) Make(entries, nameOf);
  const std::size_t mask = FEntries.size() - 1;
  for (std::size_t slot = hash & mask; FEntries[slot] != 0; slot = (slot + 1) & mask)
    if (FHashes[slot] == hash && SameText(nameOf(entries[FEntries[slot] - 1]), name))
      return &entries[FEntries[slot] - 1];
  return nullptr;
}

// The member pointers choose which list and index to search, so one walk serves properties,
// methods and fields. The name is hashed once for the whole chain.
template <class Entry, class NameOf>
const Entry* TClassInfo::FindInChain(TNameIndex<Entry> TClassInfo::*index, std::vector<Entry> TClassInfo::*entries,
                                     NameOf nameOf, std::string_view name) const {
  const std::size_t hash = TTextHash{}(name);
  for (const TClassInfo* c = this; c != nullptr; c = c->Parent())  // the nearest class first
    if (const Entry* found = (c->*index).Find(c->*entries, nameOf, hash, name)) return found;
  return nullptr;
}

// Registering a class only raises the generation; each record compares its own number here and
// drops its parent pointer when it is behind.
void TClassInfo::Refresh() const {
  const std::size_t generation = TClassRegistry::Instance().Generation();
  if (FGeneration == generation) return;
  FGeneration = generation;
  FParent = nullptr;
}

const TPropertyInfo* TClassInfo::FindProperty(std::string_view name) const {
  return FindInChain(&TClassInfo::FPropertyIndex, &TClassInfo::Properties,
                     [](const TPropertyInfo& p) { return std::string_view(p.Name); }, name);
}

// The entries are pairs of name and binder; the pointer returned leads into the class record
// itself.
const TMethodBinder* TClassInfo::FindMethod(std::string_view name) const {
  const auto* method = FindInChain(&TClassInfo::FMethodIndex, &TClassInfo::Methods,
                                   [](const auto& m) { return std::string_view(m.first); }, name);
  return method != nullptr ? &method->second : nullptr;
}

const TFieldBinder* TClassInfo::FindField(std::string_view name) const {
  const auto* field = FindInChain(&TClassInfo::FFieldIndex, &TClassInfo::Fields,
                                  [](const auto& f) { return std::string_view(f.first); }, name);
  return field != nullptr ? &field->second : nullptr;
}

// The nearest class with a PlaceIn decides. The result is an empty function if none has one, so
// test it before calling.
std::function<void(TComponent*, TComponent*)> TClassInfo::FindPlaceIn() const {
  for (const TClassInfo* c = this; c != nullptr; c = c->Parent())
    if (c->PlaceIn) return c->PlaceIn;
  return {};
}

// Lists the root's properties first and the class's own last. A redeclared property keeps the
// ancestor's position but points to the derived declaration, matching what FindProperty finds.
std::vector<const TPropertyInfo*> TClassInfo::AllProperties() const {
  std::vector<const TClassInfo*> chain;
  for (const TClassInfo* c = this; c != nullptr; c = c->Parent()) chain.push_back(c);
  std::vector<const TPropertyInfo*> all;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (const auto& p : (*it)->Properties) {
      // A property that a derived class declares again (TabStop with another default)
      // takes the ancestor's place.
      auto same = std::find_if(all.begin(), all.end(), [&](const TPropertyInfo* q) { return SameText(q->Name, p.Name); });
      if (same != all.end())
        *same = &p;
      else
        all.push_back(&p);
    }
  return all;
}

// --- conversions ---

void PropertyValueError(const String& property, const TFormValue& value, const char* expected) {
  // Throws on every call, so the conversions below can end with it and return nothing afterwards.
  throw EFormError("Invalid value " + value.ToText() + " for property " + property + ": " + expected +
                   " expected");
}

Int64 StoredInteger(const String& property, const TFormValue& value) {
  if (value.Kind == TFormValue::vkInteger) return value.Integer;
  PropertyValueError(property, value, "an integer");
}

bool StoredBoolean(const String& property, const TFormValue& value) {
  if (value.Kind == TFormValue::vkIdent) {
    if (SameText(value.Text, "True")) return true;
    if (SameText(value.Text, "False")) return false;
  }
  PropertyValueError(property, value, "True or False");
}

String StoredString(const String& property, const TFormValue& value) {
  if (value.Kind == TFormValue::vkString) return value.Text;
  PropertyValueError(property, value, "a string");
}

// Whole numbers are accepted as well: 2 becomes 2.0. StoredInteger does not do the reverse and
// refuses a float.
double StoredFloat(const String& property, const TFormValue& value) {
  if (value.Kind == TFormValue::vkFloat) return value.Float;
  if (value.Kind == TFormValue::vkInteger) return double(value.Integer);
  PropertyValueError(property, value, "a number");
}

TColor StoredColor(const String& property, const TFormValue& value) {
  if (value.Kind == TFormValue::vkInteger) return TColor(value.Integer);
  TColor color;
  if (value.Kind == TFormValue::vkIdent && IdentToColor(value.Text, color)) return color;
  PropertyValueError(property, value, "a colour");
}

// Returns the position in names, so the list must follow the enum's values from 0 without gaps.
int StoredEnum(const String& property, const TFormValue& value, const std::vector<String>& names) {
  if (value.Kind == TFormValue::vkIdent)
    for (std::size_t i = 0; i < names.size(); ++i)
      if (SameText(names[i], value.Text)) return int(i);
  PropertyValueError(property, value, "one of its names");
}

// One unknown name rejects the whole set. An empty set gives 0, and a repeated name sets the same
// bit again. The shift limits names to the bits of an unsigned.
unsigned StoredSet(const String& property, const TFormValue& value, const std::vector<String>& names) {
  if (value.Kind != TFormValue::vkSet) PropertyValueError(property, value, "a set");
  unsigned bits = 0;
  for (const String& n : value.Names) {
    bool found = false;
    for (std::size_t i = 0; i < names.size() && !found; ++i)
      if (SameText(names[i], n)) {
        bits |= 1u << i;
        found = true;
      }
    if (!found) PropertyValueError(property, value, "a set of its names");
  }
  return bits;
}

TFormValue ColorValue(TColor color) {
  String ident;
  if (ColorToIdent(color, ident)) return TFormValue::OfIdent(ident);
  return TFormValue::OfInteger(color);
}

// The reverse of StoredSet, in the order of names: 5 gives the first and third. Bits beyond the
// list are left out.
TFormValue SetValue(unsigned bits, const std::vector<String>& names) {
  std::vector<String> set;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (bits & (1u << i)) set.push_back(names[i]);
  return TFormValue::OfSet(std::move(set));
}

int StoredCursor(const String& property, const TFormValue& value) {
  if (value.Kind == TFormValue::vkInteger) return int(value.Integer);
  TCursor cursor;
  if (value.Kind == TFormValue::vkIdent && IdentToCursor(value.Text, cursor)) return cursor;
  PropertyValueError(property, value, "a cursor");
}

// Prefers the name and falls back to the number; StoredCursor accepts both forms.
TFormValue CursorValue(int cursor) {
  String ident;
  if (CursorToIdent(cursor, ident)) return TFormValue::OfIdent(ident);
  return TFormValue::OfInteger(cursor);
}
