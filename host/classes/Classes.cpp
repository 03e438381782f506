#include "host/classes/Classes.h"

#include <algorithm>

#include "host/classes/StringUtils.h"

namespace {

bool IsValidIdent(const String& s) {
  if (s.empty()) return false;
  auto alpha = [](unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  if (!alpha(static_cast<unsigned char>(s[0]))) return false;
  for (unsigned char c : s)
    if (!alpha(c) && !(c >= '0' && c <= '9')) return false;
  return true;
}


[[noreturn]] void ListIndexError(int index) {
  throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

}  // namespace

// --- TComponent ---

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner != nullptr) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  Destroying();
  // Those that asked hear of the end; each may ask to be forgotten meanwhile.
  while (!FFreeNotifies.empty()) {
    TComponent* other = FFreeNotifies.back();
    FFreeNotifies.pop_back();
    auto& theirs = other->FFreeNotifies;
    theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
    other->Notification(this, opRemove);
  }
  DestroyComponents();
  if (FOwner != nullptr) FOwner->RemoveComponent(this);
}

void TComponent::SetName(const String& value) {
  if (FName == value) return;
  if (!value.empty() && !IsValidIdent(value))
    throw EComponentError("'" + value + "' is not a valid component name");
  if (FOwner != nullptr)
    FOwner->ValidateRename(this, FName, value);
  else
    ValidateRename(nullptr, FName, value);
  FName = value;
}

void TComponent::ValidateRename(TComponent* component, const String& currentName,
                                const String& newName) {
  if (component != nullptr && !SameText(currentName, newName) &&
      component->FOwner == this && FindComponent(newName) != nullptr)
    throw EComponentError("A component named " + newName + " already exists");
}

int TComponent::ComponentIndex() const {
  if (FOwner == nullptr) return -1;
  const auto& list = FOwner->FComponents;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : int(it - list.begin());
}

TComponent* TComponent::FindComponent(const String& name) const {
  if (name.empty()) return nullptr;
  // Most names differ in length: that is compared here before the letters.
  for (TComponent* c : FComponents)
    if (c->FName.size() == name.size() && SameText(c->FName, name)) return c;
  return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
  if (component == nullptr) return;
  ValidateRename(component, String(), component->FName);
  Insert(component);
  Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  if (component == nullptr || component->FOwner != this) return;
  Notification(component, opRemove);
  Remove(component);
}

void TComponent::DestroyComponents() {
  while (!FComponents.empty()) {
    TComponent* instance = FComponents.back();
    if (!instance->FFreeNotifies.empty())
      RemoveComponent(instance);
    else
      Remove(instance);
    delete instance;
  }
}

void TComponent::FreeNotification(TComponent* component) {
  if (component == nullptr || component == this) return;
  // Components of one owner hear of each other through the owner.
  if (FOwner != nullptr && component->FOwner == FOwner) return;
  if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), component) == FFreeNotifies.end()) {
    FFreeNotifies.push_back(component);
    component->FreeNotification(this);
  }
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  if (component == nullptr) return;
  FFreeNotifies.erase(std::remove(FFreeNotifies.begin(), FFreeNotifies.end(), component),
                      FFreeNotifies.end());
  auto& theirs = component->FFreeNotifies;
  theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
}

void TComponent::Loaded() { FComponentState &= ~unsigned(csLoading); }

void TComponent::Destroying() {
  if (FComponentState & csDestroying) return;
  FComponentState |= csDestroying;
  for (TComponent* c : FComponents) c->Destroying();
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation == opRemove && AComponent != nullptr) RemoveFreeNotification(AComponent);
  // Every owned component hears of it too; the list may shrink meanwhile.
  std::size_t i = FComponents.size();
  while (i > 0) {
    --i;
    FComponents[i]->Notification(AComponent, Operation);
    if (i > FComponents.size()) i = FComponents.size();
  }
}

void TComponent::Insert(TComponent* component) {
  FComponents.push_back(component);
  component->FOwner = this;
}

void TComponent::Remove(TComponent* component) {
  FComponents.erase(std::remove(FComponents.begin(), FComponents.end(), component),
                    FComponents.end());
  component->FOwner = nullptr;
}

// --- TStrings ---

void TStrings::Put(int index, const String& value) {
  TObject* object = GetObject(index);
  Delete(index);
  Insert(index, value);
  PutObject(index, object);
}

TObject* TStrings::GetObject(int) const { return nullptr; }
void TStrings::PutObject(int, TObject*) {}

int TStrings::Add(const String& value) {
  const int result = Count();
  Insert(result, value);
  return result;
}

int TStrings::AddObject(const String& value, TObject* object) {
  const int result = Add(value);
  PutObject(result, object);
  return result;
}

int TStrings::IndexOf(const String& value) const {
  for (int i = 0; i < Count(); ++i)
    if (AnsiCompareText(Get(i), value) == 0) return i;
  return -1;
}

void TStrings::AddStrings(const TStrings* strings) {
  if (strings == nullptr) return;
  BeginUpdate();
  try {
    for (int i = 0; i < strings->Count(); ++i) AddObject(strings->Get(i), strings->GetObject(i));
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TStrings::Exchange(int index1, int index2) {
  BeginUpdate();
  try {
    TObject* object = GetObject(index1);
    const String text = Get(index1);
    Put(index1, Get(index2));
    PutObject(index1, GetObject(index2));
    Put(index2, text);
    PutObject(index2, object);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TStrings::Move(int curIndex, int newIndex) {
  if (curIndex == newIndex) return;
  BeginUpdate();
  try {
    TObject* object = GetObject(curIndex);
    const String text = Get(curIndex);
    PutObject(curIndex, nullptr);
    Delete(curIndex);
    Insert(newIndex, text);
    PutObject(newIndex, object);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

String TStrings::Text() const {
  String result;
  for (int i = 0; i < Count(); ++i) {
    result += Get(i);
    result += "\r\n";
  }
  return result;
}

void TStrings::SetText(const String& value) {
  BeginUpdate();
  try {
    Clear();
    std::size_t p = 0;
    const std::size_t n = value.size();
    while (p < n) {
      std::size_t start = p;
      while (p < n && value[p] != '\r' && value[p] != '\n') ++p;
      Add(value.substr(start, p - start));
      if (p < n && value[p] == '\r') ++p;
      if (p < n && value[p] == '\n') ++p;
    }
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

String TStrings::CommaText() const {
  const int count = Count();
  if (count == 1 && Get(0).empty()) return "\"\"";
  String result;
  for (int i = 0; i < count; ++i) {
    String s = Get(i);
    bool quote = false;
    for (unsigned char c : s)
      if (c <= ' ' || c == '"' || c == ',') {
        quote = true;
        break;
      }
    if (quote) {
      String q = "\"";
      for (char c : s) {
        q += c;
        if (c == '"') q += '"';
      }
      q += '"';
      s = q;
    }
    if (i > 0) result += ',';
    result += s;
  }
  return result;
}

void TStrings::SetCommaText(const String& value) {
  BeginUpdate();
  try {
    Clear();
    const std::size_t n = value.size();
    std::size_t p = 0;
    auto at = [&](std::size_t i) -> unsigned char { return i < n ? static_cast<unsigned char>(value[i]) : 0; };
    auto isBlank = [](unsigned char c) { return c >= 1 && c <= ' '; };
    while (isBlank(at(p))) ++p;
    while (at(p) != 0) {
      String s;
      if (at(p) == '"') {
        // A quoted part: up to the closing quote, a doubled quote standing for one.
        ++p;
        while (p < n) {
          if (value[p] == '"') {
            if (at(p + 1) == '"') {
              s += '"';
              p += 2;
              continue;
            }
            ++p;
            break;
          }
          s += value[p++];
        }
      } else {
        const std::size_t start = p;
        while (at(p) > ' ' && at(p) != ',') ++p;
        s = value.substr(start, p - start);
      }
      Add(s);
      while (isBlank(at(p))) ++p;
      if (at(p) == ',') {
        if (at(p + 1) == 0) Add(String());
        do {
          ++p;
        } while (isBlank(at(p)));
      }
    }
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

String TStrings::Values(const String& name) const {
  for (int i = 0; i < Count(); ++i) {
    const String s = Get(i);
    const std::size_t eq = s.find('=');
    if (eq != String::npos && AnsiCompareText(s.substr(0, eq), name) == 0) return s.substr(eq + 1);
  }
  return String();
}

String TStrings::Names(int index) const {
  const String s = Get(index);
  const std::size_t eq = s.find('=');
  return eq == String::npos ? String() : s.substr(0, eq);
}

void TStrings::BeginUpdate() {
  if (FUpdateCount == 0) SetUpdateState(true);
  ++FUpdateCount;
}

void TStrings::EndUpdate() {
  if (FUpdateCount == 0) return;
  --FUpdateCount;
  if (FUpdateCount == 0) SetUpdateState(false);
}

void TStrings::SetUpdateState(bool) {}

void TStrings::Assign(TPersistent* Source) {
  if (auto* source = dynamic_cast<TStrings*>(Source)) {
    if (source == this) return;
    BeginUpdate();
    try {
      Clear();
      AddStrings(source);
    } catch (...) {
      EndUpdate();
      throw;
    }
    EndUpdate();
    return;
  }
  TPersistent::Assign(Source);
}

bool TStrings::Equals(const TStrings* other) const {
  if (other == nullptr || other->Count() != Count()) return false;
  for (int i = 0; i < Count(); ++i)
    if (Get(i) != other->Get(i)) return false;
  return true;
}

std::vector<String> TStrings::ToVector() const {
  std::vector<String> result;
  result.reserve(std::size_t(Count()));
  for (int i = 0; i < Count(); ++i) result.push_back(Get(i));
  return result;
}

// --- TStringList ---

TStringList::~TStringList() {
  OnChange = nullptr;
  OnChanging = nullptr;
}

String TStringList::Get(int index) const {
  if (index < 0 || index >= Count()) ListIndexError(index);
  return FItems[std::size_t(index)].Value;
}

void TStringList::Put(int index, const String& value) {
  if (FSorted) throw EStringListError("Operation not allowed on sorted list");
  if (index < 0 || index >= Count()) ListIndexError(index);
  Changing();
  FItems[std::size_t(index)].Value = value;
  Changed();
}

TObject* TStringList::GetObject(int index) const {
  if (index < 0 || index >= Count()) ListIndexError(index);
  return FItems[std::size_t(index)].Object;
}

void TStringList::PutObject(int index, TObject* object) {
  if (index < 0 || index >= Count()) ListIndexError(index);
  Changing();
  FItems[std::size_t(index)].Object = object;
  Changed();
}

int TStringList::Add(const String& value) {
  int result;
  if (!FSorted) {
    result = Count();
  } else if (Find(value, result)) {
    switch (FDuplicates) {
      case dupIgnore: return result;
      case dupError: throw EStringListError("String list does not allow duplicates");
      case dupAccept: break;
    }
  }
  InsertItem(result, value, nullptr);
  return result;
}

void TStringList::Insert(int index, const String& value) {
  if (FSorted) throw EStringListError("Operation not allowed on sorted list");
  if (index < 0 || index > Count()) ListIndexError(index);
  InsertItem(index, value, nullptr);
}

void TStringList::InsertItem(int index, const String& value, TObject* object) {
  Changing();
  FItems.insert(FItems.begin() + index, TItem{value, object});
  Changed();
}

void TStringList::Delete(int index) {
  if (index < 0 || index >= Count()) ListIndexError(index);
  Changing();
  FItems.erase(FItems.begin() + index);
  Changed();
}

void TStringList::Clear() {
  if (FItems.empty()) return;
  Changing();
  FItems.clear();
  Changed();
}

int TStringList::IndexOf(const String& value) const {
  if (!FSorted) {
    for (int i = 0; i < Count(); ++i)
      if (Compare(FItems[std::size_t(i)].Value, value) == 0) return i;
    return -1;
  }
  int index;
  return Find(value, index) ? index : -1;
}

bool TStringList::Find(const String& value, int& index) const {
  int l = 0, h = Count() - 1;
  bool found = false;
  while (l <= h) {
    const int i = (l + h) / 2;
    const int c = Compare(FItems[std::size_t(i)].Value, value);
    if (c < 0) {
      l = i + 1;
    } else {
      h = i - 1;
      if (c == 0) {
        found = true;
        if (FDuplicates != dupAccept) l = i;
      }
    }
  }
  index = l;
  return found;
}

void TStringList::SetSorted(bool value) {
  if (FSorted == value) return;
  if (value) {
    FSorted = false;
    Sort();
  }
  FSorted = value;
}

void TStringList::Sort() {
  if (Count() < 2) return;
  Changing();
  std::stable_sort(FItems.begin(), FItems.end(),
                   [this](const TItem& a, const TItem& b) { return Compare(a.Value, b.Value) < 0; });
  Changed();
}

void TStringList::SetCaseSensitive(bool value) {
  if (FCaseSensitive == value) return;
  FCaseSensitive = value;
  if (FSorted) Sort();
}

int TStringList::Compare(const String& a, const String& b) const {
  return FCaseSensitive ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
}

void TStringList::Changed() {
  if (UpdateCount() == 0 && OnChange) OnChange(this);
}

void TStringList::Changing() {
  if (UpdateCount() == 0 && OnChanging) OnChanging(this);
}

void TStringList::SetUpdateState(bool updating) {
  if (updating)
    Changing();
  else
    Changed();
}
