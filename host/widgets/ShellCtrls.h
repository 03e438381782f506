// The folder tree and the file list of a file browser, bound to each other over the
// real file system: TShellTreeView shows folders under a hidden root (the home folder,
// the desktop folder where one exists, "/" and the mounted volumes), filled when a
// folder is opened; TShellListView shows what the tree's selected folder holds,
// folders first, in report view (name, size, type, date). Opening a folder in the list
// selects it in the tree. Names can be renamed in place; a file is never run.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/controls/Controls.h"
#include "host/widgets/ShellFolders.h"

namespace platform {
class TItemView;
struct TItemNotify;
}

class TShellTreeView;
class TShellListView;

// An item of the shell views: a folder or a file with its own absolute path.
class TShellFolder {
 public:
  explicit TShellFolder(shell::TShellItem item) : FItem(std::move(item)) {}
  // The name as the folder shows it (with its extension).
  const String& DisplayName() const { return FItem.DisplayName; }
  // The item's own absolute path, with the file system's bytes.
  String PathName() const { return FItem.Path.native(); }
  bool IsFolder() const { return FItem.Folder; }
  const shell::TShellItem& Item() const { return FItem; }

 private:
  friend class TShellListView;
  shell::TShellItem FItem;
};

enum : unsigned { otFolders = 1, otNonFolders = 2, otHidden = 4 };
using TShellObjectTypes = unsigned;

enum TViewStyle : Byte { vsIcon, vsSmallIcon, vsList, vsReport };
enum TItemChange : Byte { ctText, ctImage, ctState };

// A row of the list as the change event names it.
class TListItem {
 public:
  const String& Caption() const { return FFolder->DisplayName(); }
  int Index() const { return FIndex; }
  TShellFolder* Folder() const { return FFolder.get(); }

 private:
  friend class TShellListView;
  std::unique_ptr<TShellFolder> FFolder;
  int FIndex = 0;
};

using TLVChangeEvent = std::function<void(TObject* Sender, TListItem* Item, TItemChange Change)>;

// What the two views share: the kinds of entry they show, their root, and their
// window, a native item view.
class TCustomShellView : public TWinControl {
 public:
  TShellObjectTypes ObjectTypes() const { return FObjectTypes; }
  virtual void SetObjectTypes(TShellObjectTypes value) { FObjectTypes = value; }
  // The root the views start from; "rfDesktop" (the default) is the hidden root.
  const String& Root() const { return FRoot; }
  void SetRoot(const String& value) { FRoot = value; }
  // Kept for descriptions: the views show a folder as it was when it was filled.
  bool AutoRefresh() const { return FAutoRefresh; }
  void SetAutoRefresh(bool value) { FAutoRefresh = value; }

 protected:
  TCustomShellView(TComponent* AOwner, TShellObjectTypes objectTypes);
  platform::TItemView* View() const;
  // Folders only: the tree, and a list that shows no files.
  bool FoldersOnly() const { return (FObjectTypes & otNonFolders) == 0; }
  // What the view's window reports of its rows (CN_NOTIFY); may set the message's result.
  virtual void ItemNotify(const platform::TItemNotify& Notify, TMessageView& Message) = 0;
  // The view's own keys: arrows move, letters find, Enter opens, names are typed.
  virtual LRESULT DialogCode() const { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

  void CNNotify(TMessageView& Message);
  void WMGetDlgCode(TMessageView& Message);
  DECLARE_MESSAGE_MAP

 private:
  TShellObjectTypes FObjectTypes;
  String FRoot = "rfDesktop";
  bool FAutoRefresh = false;
};

class TShellTreeView : public TCustomShellView {
 public:
  explicit TShellTreeView(TComponent* AOwner);
  ~TShellTreeView() override;

  TShellListView* ShellListView() const { return FShellListView; }
  void SetShellListView(TShellListView* value);
  int Indent() const { return FIndent; }
  void SetIndent(int value) { FIndent = value; }
  bool RightClickSelect() const { return FRightClickSelect; }
  void SetRightClickSelect(bool value) { FRightClickSelect = value; }
  bool ShowRoot() const { return FShowRoot; }
  void SetShowRoot(bool value) { FShowRoot = value; }
  bool UseShellImages() const { return FUseShellImages; }
  void SetUseShellImages(bool value) { FUseShellImages = value; }

  // The selected folder's full path; empty while none is selected.
  String Path() const;
  // Opens the tree down to `folder` (from the root that holds it) and selects it; false
  // when it is no folder.
  bool SetPath(const String& folder);
  TShellFolder* SelectedFolder() const;

  // Links named in a description are made now; without a selection the first root
  // (the home folder) is selected.
  void Loaded() override;

  TNotifyEvent OnChange;

 protected:
  void CreateWindowHandle(const TCreateParams& Params) override;
  void ItemNotify(const platform::TItemNotify& Notify, TMessageView& Message) override;

 private:
  friend class TShellListView;
  struct TNode;
  TNode* NodeOf(std::intptr_t id) const;
  void Fill(TNode& node);
  void ShowRows(const TNode& parent);
  void Select(TNode* node);

  TShellListView* FShellListView = nullptr;
  int FIndent = 19;
  bool FRightClickSelect = false;
  bool FShowRoot = true;
  bool FUseShellImages = true;
  std::unique_ptr<TNode> FHiddenRoot;
  TNode* FSelected = nullptr;
  std::unique_ptr<TShellFolder> FSelectedFolder;
};

class TShellListView : public TCustomShellView {
 public:
  explicit TShellListView(TComponent* AOwner);
  ~TShellListView() override;

  // Shows the folder again with the new kinds.
  void SetObjectTypes(TShellObjectTypes value) override;
  TShellTreeView* ShellTreeView() const { return FShellTreeView; }
  void SetShellTreeView(TShellTreeView* value);
  bool Sorted() const { return FSorted; }
  void SetSorted(bool value) { FSorted = value; }
  TViewStyle ViewStyle() const { return FViewStyle; }
  void SetViewStyle(TViewStyle value) { FViewStyle = value; }
  bool HideSelection() const { return FHideSelection; }
  void SetHideSelection(bool value) { FHideSelection = value; }
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value);

  // The folder shown; setting it fills the list.
  const String& Folder() const { return FFolder; }
  void SetFolder(const String& folder);
  int Count() const { return int(FItems.size()); }
  TListItem* Items(int index) const { return FItems.at(std::size_t(index)).get(); }
  // The selected row, or null; SetSelected(null) selects none.
  TListItem* Selected() const { return FSelectedIndex >= 0 ? Items(FSelectedIndex) : nullptr; }
  void SetSelected(TListItem* item);
  // The selected row's item, or null.
  TShellFolder* SelectedFolder() const { return Selected() != nullptr ? Selected()->Folder() : nullptr; }
  // Selects the row of `path` in the folder shown; false when there is none.
  bool SelectPath(const String& path);
  // Renames `item` as typing the name in place does: never over another entry, never
  // "", ".", ".." or a name with "/". The text of the refusal, empty on success.
  String Rename(TListItem* item, const String& name);
  // Opens `item` as a double click does: a folder is shown (and selected in the tree);
  // a file is not run.
  void Open(TListItem* item);
  // Scrolls the list until `item` shows.
  void MakeVisible(const TListItem* item);
  // Where a row shows, in client coordinates (for pointing at it).
  TRect ItemRect(const TListItem* item) const;

  void Loaded() override;

  // Raised for every change of the rows: the selection moving, rows refilled, a name.
  TLVChangeEvent OnChange;

 protected:
  void CreateWindowHandle(const TCreateParams& Params) override;
  void ItemNotify(const platform::TItemNotify& Notify, TMessageView& Message) override;
  // Enter and Escape belong to the list too: they open a folder and end renaming.
  LRESULT DialogCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTALLKEYS; }

 private:
  friend class TShellTreeView;
  void ShowRows();
  void Changed(TListItem* item, TItemChange change);

  TShellTreeView* FShellTreeView = nullptr;
  bool FSorted = true;
  TViewStyle FViewStyle = vsIcon;
  bool FHideSelection = true;
  bool FReadOnly = true;
  String FFolder;
  std::vector<std::unique_ptr<TListItem>> FItems;
  int FSelectedIndex = -1;
};
