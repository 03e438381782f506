// Components and string lists: ownership with free notification, names and tags, and
// the toolkit's TStrings / TStringList.
#pragma once

#include <memory>
#include <vector>

#include "host/classes/Persistent.h"

class TComponent;

enum TOperation { opInsert, opRemove };

enum TComponentStateFlag : unsigned {
  csLoading = 1 << 0,
  csReading = 1 << 1,
  csWriting = 1 << 2,
  csDestroying = 1 << 3,
  csDesigning = 1 << 4,  // never set at run time
  csAncestor = 1 << 5,
  csUpdating = 1 << 6,
  csFixups = 1 << 7,
};
using TComponentState = unsigned;

class EComponentError : public Exception {
 public:
  using Exception::Exception;
};

// A component is owned by another component, which destroys it; components that asked
// for it (FreeNotification) hear of each other's destruction through Notification.
class TComponent : public TPersistent {
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;

  TComponent* Owner() const { return FOwner; }
  const String& Name() const { return FName; }
  // Names are unique among the owner's components and must be identifiers;
  // EComponentError otherwise.
  virtual void SetName(const String& value);
  Integer Tag() const { return FTag; }
  void SetTag(Integer value) { FTag = value; }

  int ComponentCount() const { return int(FComponents.size()); }
  TComponent* Components(int index) const { return FComponents.at(std::size_t(index)); }
  int ComponentIndex() const;
  TComponent* FindComponent(const String& name) const;  // case-insensitive; null if none

  TComponentState ComponentState() const { return FComponentState; }
  void SetComponentState(TComponentState flags) { FComponentState |= flags; }
  void ClearComponentState(TComponentState flags) { FComponentState &= ~flags; }

  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);
  void DestroyComponents();

  // Asks to be told (Notification with opRemove) when `component` is destroyed.
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

  // Called by the form reader after all properties of all objects were assigned.
  virtual void Loaded();
  // Sets csDestroying on this component and everything it owns.
  virtual void Destroying();

 protected:
  virtual void Notification(TComponent* AComponent, TOperation Operation);
  virtual void ValidateRename(TComponent* component, const String& currentName,
                              const String& newName);

 private:
  void Insert(TComponent* component);
  void Remove(TComponent* component);

  TComponent* FOwner = nullptr;
  String FName;
  Integer FTag = 0;
  TComponentState FComponentState = 0;
  std::vector<TComponent*> FComponents;       // owned, in insertion order
  std::vector<TComponent*> FFreeNotifies;     // told when this one goes
};

// --- String lists ---

class EStringListError : public Exception {
 public:
  using Exception::Exception;
};

class TStrings : public TPersistent {
 public:
  virtual int Count() const = 0;
  virtual String Get(int index) const = 0;  // EStringListError "List index out of bounds (n)"
  virtual void Put(int index, const String& value);
  String Strings(int index) const { return Get(index); }
  String operator[](int index) const { return Get(index); }
  virtual TObject* GetObject(int index) const;
  virtual void PutObject(int index, TObject* object);

  virtual int Add(const String& value);
  int AddObject(const String& value, TObject* object);
  virtual void Insert(int index, const String& value) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;
  virtual int IndexOf(const String& value) const;  // case-insensitive
  void AddStrings(const TStrings* strings);
  void Append(const String& value) { Add(value); }
  void Exchange(int index1, int index2);
  void Move(int curIndex, int newIndex);

  // All lines, each followed by a line break (CR LF); setting splits at CR, LF or CR LF.
  virtual String Text() const;
  virtual void SetText(const String& value);
  // Lines separated by commas, quoted where they hold spaces, commas or quotes.
  String CommaText() const;
  void SetCommaText(const String& value);
  String Values(const String& name) const;
  String Names(int index) const;

  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return FUpdateCount; }

  void Assign(TPersistent* Source) override;
  bool Equals(const TStrings* other) const;
  std::vector<String> ToVector() const;

 protected:
  // Called when the first BeginUpdate starts and the last EndUpdate ends.
  virtual void SetUpdateState(bool updating);

 private:
  int FUpdateCount = 0;
};

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList : public TStrings {
 public:
  TStringList() = default;
  ~TStringList() override;

  int Count() const override { return int(FItems.size()); }
  String Get(int index) const override;
  void Put(int index, const String& value) override;
  TObject* GetObject(int index) const override;
  void PutObject(int index, TObject* object) override;
  int Add(const String& value) override;
  void Insert(int index, const String& value) override;
  void Delete(int index) override;
  void Clear() override;
  int IndexOf(const String& value) const override;
  bool Find(const String& value, int& index) const;  // in a sorted list

  bool Sorted() const { return FSorted; }
  void SetSorted(bool value);
  void Sort();
  TDuplicates Duplicates() const { return FDuplicates; }
  void SetDuplicates(TDuplicates value) { FDuplicates = value; }
  bool CaseSensitive() const { return FCaseSensitive; }
  void SetCaseSensitive(bool value);

  // Raised before and after every change, unless an update is under way.
  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

 protected:
  virtual void Changed();
  virtual void Changing();
  void SetUpdateState(bool updating) override;
  void InsertItem(int index, const String& value, TObject* object);

 private:
  struct TItem {
    String Value;
    TObject* Object = nullptr;
  };
  int Compare(const String& a, const String& b) const;
  std::vector<TItem> FItems;
  bool FSorted = false;
  bool FCaseSensitive = false;
  TDuplicates FDuplicates = dupIgnore;
};
