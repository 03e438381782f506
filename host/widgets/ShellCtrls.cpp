/*
 * Keeps the tree's nodes and the list's rows as the model and mirrors them into a native item view
 * whenever its window exists. A click in the tree or a call of SetPath ends in Select, which
 * passes the new path to the linked list's SetFolder; opening a folder in the list goes back
 * through the tree's SetPath, so both stay on one folder. The native view knows rows by number: a
 * node's address in the tree, index plus one in the list, 0 for the top level or no row. Tree and
 * list hold plain pointers to each other, so linking, unlinking and destruction have to update
 * both sides.
 */
#include "host/widgets/ShellCtrls.h"

#include <algorithm>
#include <unordered_map>

#include "host/controls/Forms.h"
#include "host/platform/ItemView.h"
#include "host/platform/Window.h"
#include "host/streaming/NameFixups.h"

namespace fs = std::filesystem;

namespace {

platform::TItemIcon IconOf(const shell::TShellItem& item) {
  return item.Folder ? platform::TItemIcon::Folder : platform::TItemIcon::File;
}

// Whether `path` lies in `folder` (or is it), comparing whole components.
bool Within(const fs::path& path, const fs::path& folder) {
  // Text prefixes would mislead here: "/mnt/disk10" starts with "/mnt/disk1", yet the component
  // "disk10" differs from "disk1", so the answer is false. A path that ends before `folder` does
  // is a parent of it, and not within it.
  auto p = path.begin();
  for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
    if (f->empty()) continue;  // a trailing separator
    if (p == path.end() || *p != *f) return false;
  }
  return true;
}

}  // namespace

// --- what both views share ---

TCustomShellView::TCustomShellView(TComponent* AOwner, TShellObjectTypes objectTypes)
    : TWinControl(AOwner), FObjectTypes(objectTypes) {
  FControlStyle = csSetCaption | csDoubleClicks;
  FTabStop = true;
}

// Null until the window exists. Methods that can run earlier check for that and just update the
// stored state; CreateWindowHandle hands it over later.
platform::TItemView* TCustomShellView::View() const {
  return HandleAllocated() ? PlatformWindow()->ItemView() : nullptr;
}

BEGIN_MESSAGE_MAP(TCustomShellView, TWinControl)
  MESSAGE_HANDLER(CN_NOTIFY, TMessageView, CNNotify)
  MESSAGE_HANDLER(WM_GETDLGCODE, TMessageView, WMGetDlgCode)
END_MESSAGE_MAP

void TCustomShellView::CNNotify(TMessageView& Message) {
  // A message without a payload is dropped, which lets ItemNotify take a reference.
  if (const auto* notify = reinterpret_cast<const platform::TItemNotify*>(Message.Base.LParam))
    ItemNotify(*notify, Message);
}

void TCustomShellView::WMGetDlgCode(TMessageView& Message) { Message.Result = DialogCode(); }

// --- the folder tree ---

struct TShellTreeView::TNode {
  shell::TShellItem Item;
  TNode* Parent = nullptr;
  std::vector<std::unique_ptr<TNode>> Children;
  // Set once the children have been read. An empty folder is filled too, with no children, and is
  // not read again.
  bool Filled = false;
  bool Expanded = false;
  // The address is the row number in the native view. Children holds unique_ptrs so that a node
  // keeps its address when the vector grows.
  std::intptr_t Id() const { return std::intptr_t(this); }
};

TShellTreeView::TShellTreeView(TComponent* AOwner)
    : TCustomShellView(AOwner, otFolders), FHiddenRoot(std::make_unique<TNode>()) {
  FWidth = 121;
  FHeight = 97;
  for (shell::TShellItem& root : shell::RootItems()) {
    auto node = std::make_unique<TNode>();
    node->Item = std::move(root);
    node->Parent = FHiddenRoot.get();
    FHiddenRoot->Children.push_back(std::move(node));
  }
  // The hidden root has no path of its own; marked as filled, it is never listed by Fill.
  FHiddenRoot->Filled = true;
}

TShellTreeView::~TShellTreeView() {
  // The list may outlive the tree and must not keep a pointer to it.
  if (FShellListView != nullptr) FShellListView->FShellTreeView = nullptr;
}

void TShellTreeView::CreateWindowHandle(const TCreateParams&) {
  CreatePlatformWindow(platform::TWindowKind::TreeView);
  View()->SetColumns({});
  // Nodes may have been opened and selected by SetPath before there was a window. Their rows go in
  // first, since the current row can only be one that the view has.
  ShowRows(*FHiddenRoot);
  if (FSelected != nullptr) View()->SetCurrent(FSelected->Id());
}

// Shows the rows under `parent`, and again those of every opened folder below it.
void TShellTreeView::ShowRows(const TNode& parent) {
  platform::TItemView* view = View();
  if (view == nullptr) return;
  std::vector<platform::TViewRow> rows;
  for (const auto& child : parent.Children) {
    const bool root = &parent == FHiddenRoot.get();
    rows.push_back({child->Id(), {child->Item.DisplayName},
                    root && child->Item.Path == "/" ? platform::TItemIcon::Drive
                    : root                          ? platform::TItemIcon::Home
                                                    : platform::TItemIcon::Folder,
                    true});
  }
  view->SetRows(&parent == FHiddenRoot.get() ? 0 : parent.Id(), rows);
  // A second loop, because a child's own row must be in the view before rows are put under it.
  // ShowRows calls itself for filled children, and the expanded state is set after their rows are
  // there.
  for (const auto& child : parent.Children)
    if (child->Filled) {
      ShowRows(*child);
      view->SetExpanded(child->Id(), child->Expanded);
    }
}

// Searches the known nodes instead of casting the number back to a pointer, so 0 or an unknown
// number gives null and not a bad address. The result can be the hidden root, which ItemNotify has
// to rule out.
TShellTreeView::TNode* TShellTreeView::NodeOf(std::intptr_t id) const {
  std::vector<TNode*> pending{FHiddenRoot.get()};
  while (!pending.empty()) {
    TNode* node = pending.back();
    pending.pop_back();
    if (node->Id() == id) return node;
    for (const auto& child : node->Children) pending.push_back(child.get());
  }
  return nullptr;
}

void TShellTreeView::Fill(TNode& node) {
  if (node.Filled) return;
  // Set before reading, so a folder that cannot be read stays empty and is not tried at each
  // opening. Children are only ever added, which keeps FSelected and the row numbers valid.
  node.Filled = true;
  for (shell::TShellItem& item : shell::ListFolder(node.Item.Path, FoldersOnly())) {
    // FoldersOnly follows the object types, which can be changed from outside, so the listing may
    // contain files.
    if (!item.Folder) continue;  // the tree holds folders
    auto child = std::make_unique<TNode>();
    child->Item = std::move(item);
    child->Parent = &node;
    node.Children.push_back(std::move(child));
  }
}

// The order matters: Path() reads FSelected, so it is set before the list is filled, and OnChange
// comes last so that its handler finds tree and list in agreement. A null node empties the list.
// The TShellFolder handed out before by SelectedFolder() is destroyed here.
void TShellTreeView::Select(TNode* node) {
  FSelected = node;
  FSelectedFolder = node != nullptr ? std::make_unique<TShellFolder>(node->Item) : nullptr;
  if (FShellListView != nullptr) FShellListView->SetFolder(Path());
  if (OnChange) OnChange(this);
}

void TShellTreeView::Loaded() {
  TCustomShellView::Loaded();
  // Links come first: the SetPath below then already fills the linked list.
  ResolveNameFixups(this);
  if (FSelected == nullptr && !FHiddenRoot->Children.empty()) SetPath(FHiddenRoot->Children.front()->Item.Path.native());
}

String TShellTreeView::Path() const { return FSelected != nullptr ? FSelected->Item.Path.native() : String(); }

TShellFolder* TShellTreeView::SelectedFolder() const { return FSelectedFolder.get(); }

bool TShellTreeView::SetPath(const String& folder) {
  std::error_code error;
  // Links, "." and ".." are resolved and a relative path made absolute, because the steps below
  // compare components with the nodes' paths.
  const fs::path target = fs::weakly_canonical(fs::absolute(fs::path(folder), error), error);
  if (error || !fs::is_directory(target, error)) return false;
  // The root that holds the folder most closely.
  TNode* node = nullptr;
  // The root with the most components wins. For "/home/u/docs", both "/" (one component) and
  // "/home/u" (three) hold the target, and the second is taken.
  for (const auto& root : FHiddenRoot->Children)
    if (Within(target, root->Item.Path) &&
        (node == nullptr || std::distance(root->Item.Path.begin(), root->Item.Path.end()) >
                                std::distance(node->Item.Path.begin(), node->Item.Path.end())))
      node = root.get();
  if (node == nullptr) return false;
  // Each pass goes one folder down, and the target always lies within `node`. From "/home/u" to
  // "/home/u/docs/x" the passes step to "docs", then "x". Folders on the way are marked expanded,
  // the target itself is not.
  while (node->Item.Path != target) {
    Fill(*node);
    node->Expanded = true;
    TNode* next = nullptr;
    for (const auto& child : node->Children)
      if (Within(target, child->Item.Path)) next = child.get();
    if (next == nullptr) {
      // A hidden folder on the way: it shows once it is asked for by name.
      std::optional<shell::TShellItem> item = shell::ItemOf(node->Item.Path / *std::next(
          target.begin(), std::distance(node->Item.Path.begin(), node->Item.Path.end())));
      // Failing here leaves the selection and the list as they were.
      if (!item || !item->Folder) return false;
      auto child = std::make_unique<TNode>();
      child->Item = std::move(*item);
      child->Parent = node;
      // Taken before the move below empties `child`; the node itself stays at its address.
      next = child.get();
      node->Children.push_back(std::move(child));
    }
    node = next;
  }
  // Several levels may have been filled on the way down, so the whole tree is sent again before
  // the row is made current.
  if (platform::TItemView* view = View()) {
    ShowRows(*FHiddenRoot);
    view->SetCurrent(node->Id());
  }
  Select(node);
  return true;
}

// Keeps the link one to one. If list L belongs to tree A and tree B takes it, A's pointer is
// cleared, L points to B, and a list B had before is released.
void TShellTreeView::SetShellListView(TShellListView* value) {
  if (value == FShellListView) return;
  if (FShellListView != nullptr) FShellListView->FShellTreeView = nullptr;
  FShellListView = value;
  if (value != nullptr) {
    if (value->FShellTreeView != nullptr && value->FShellTreeView != this)
      value->FShellTreeView->FShellListView = nullptr;
    value->FShellTreeView = this;
    if (FSelected != nullptr) value->SetFolder(Path());
  }
}

void TShellTreeView::ItemNotify(const platform::TItemNotify& Notify, TMessageView&) {
  TNode* node = NodeOf(Notify.Row);
  switch (Notify.Code) {
    case TVN_ITEMEXPANDING:
      if (node != nullptr && node != FHiddenRoot.get()) {
        // Rows are sent at the first opening only; after that the view has them.
        const bool first = !node->Filled;
        Fill(*node);
        node->Expanded = true;
        if (first) ShowRows(*node);
      }
      break;
    case TVN_SELCHANGED:
      // A number that matches no node gives null, which clears the selection.
      if (node != FHiddenRoot.get()) Select(node);
      break;
    default: break;
  }
}

// --- the file list ---

TShellListView::TShellListView(TComponent* AOwner) : TCustomShellView(AOwner, otFolders | otNonFolders) {
  FWidth = 250;
  FHeight = 150;
}

TShellListView::~TShellListView() {
  if (FShellTreeView != nullptr) FShellTreeView->FShellListView = nullptr;
}

void TShellListView::CreateWindowHandle(const TCreateParams&) {
  CreatePlatformWindow(platform::TWindowKind::ListView);
  // The column order must match the cells that ShowRows puts into each row.
  View()->SetColumns({{"Name", 150, false}, {"Größe", 70, true}, {"Typ", 80, false}, {"Geändert am", 110, false}});
  // SetReadOnly may have been called before the window existed and was then only stored.
  View()->SetEditable(!FReadOnly);
  ShowRows();
}

void TShellListView::Loaded() {
  TCustomShellView::Loaded();
  ResolveNameFixups(this);
}

void TShellListView::SetObjectTypes(TShellObjectTypes value) {
  if (value == ObjectTypes()) return;
  TCustomShellView::SetObjectTypes(value);
  if (!FFolder.empty()) SetFolder(FFolder);
}

void TShellListView::SetReadOnly(bool value) {
  FReadOnly = value;
  if (platform::TItemView* view = View()) view->SetEditable(!value);
}

// Both directions go through the tree's SetShellListView, which alone changes the two pointers.
void TShellListView::SetShellTreeView(TShellTreeView* value) {
  if (value != nullptr)
    value->SetShellListView(this);
  else if (FShellTreeView != nullptr)
    FShellTreeView->SetShellListView(nullptr);
}

// Destroys all rows, so TListItem and TShellFolder pointers obtained earlier are invalid
// afterwards. An empty path leaves the list empty.
void TShellListView::SetFolder(const String& folder) {
  FFolder = folder;
  FItems.clear();
  FSelectedIndex = -1;
  if (!folder.empty())
    for (shell::TShellItem& item : shell::ListFolder(folder, FoldersOnly())) {
      auto row = std::make_unique<TListItem>();
      row->FFolder = std::make_unique<TShellFolder>(std::move(item));
      // The index must equal the position in FItems: row numbers, Items() and the selection are
      // all derived from it.
      row->FIndex = int(FItems.size());
      FItems.push_back(std::move(row));
    }
  ShowRows();
  Changed(nullptr, ctState);
}

void TShellListView::ShowRows() {
  platform::TItemView* view = View();
  if (view == nullptr) return;
  std::vector<platform::TViewRow> rows;
  for (const auto& row : FItems) {
    const shell::TShellItem& item = row->Folder()->Item();
    rows.push_back({row->Index() + 1,
                    {item.DisplayName, shell::SizeText(item), shell::TypeText(item), shell::DateText(item)},
                    IconOf(item),
                    false});
  }
  view->SetRows(0, rows);
  view->SetCurrent(FSelectedIndex + 1);
}

void TShellListView::Changed(TListItem* item, TItemChange change) {
  if (OnChange) OnChange(this, item, change);
}

// `item` must come from the current filling of the list, as just its index is used.
void TShellListView::SetSelected(TListItem* item) {
  FSelectedIndex = item != nullptr ? item->Index() : -1;
  if (platform::TItemView* view = View()) view->SetCurrent(FSelectedIndex + 1);
  Changed(item, ctState);
}

bool TShellListView::SelectPath(const String& path) {
  std::error_code error;
  // A row that is itself a link keeps the link's path, while this form names the link's target.
  // The loop therefore also compares the path as it was given.
  const fs::path wanted = fs::weakly_canonical(fs::absolute(fs::path(path), error), error);
  for (const auto& row : FItems)
    if (row->Folder()->Item().Path == wanted || row->Folder()->Item().Path == fs::path(path)) {
      SetSelected(row.get());
      return true;
    }
  return false;
}

String TShellListView::Rename(TListItem* item, const String& name) {
  if (item == nullptr) return "Nichts gewählt";
  const String refused = shell::RenameItem(item->Folder()->Item().Path, name);
  if (!refused.empty()) return refused;
  // The stored path has to follow the disk, or the next Open or Rename would use the old name. The
  // row keeps its place and index.
  shell::TShellItem& renamed = item->FFolder->FItem;
  renamed.Path = renamed.Path.parent_path() / name;
  renamed.DisplayName = shell::DisplayNameOf(renamed.Path.filename());
  Changed(item, ctText);
  return String();
}

void TShellListView::Open(TListItem* item) {
  // Only folders open; a file is never run, whatever it holds.
  if (item == nullptr || !item->Folder()->IsFolder()) return;
  // A copy, because SetPath and SetFolder destroy `item` while they refill the list.
  const String path = item->Folder()->PathName();
  // With a linked tree, its Select has already refilled this list; without one, or if the tree
  // cannot reach the folder, the list shows it alone.
  if (FShellTreeView != nullptr && FShellTreeView->SetPath(path)) return;
  SetFolder(path);
}

void TShellListView::MakeVisible(const TListItem* item) {
  if (platform::TItemView* view = View(); view != nullptr && item != nullptr) view->ScrollTo(item->Index() + 1);
}

TRect TShellListView::ItemRect(const TListItem* item) const {
  platform::TItemView* view = View();
  return view != nullptr && item != nullptr ? view->RowRect(item->Index() + 1) : TRect{};
}

void TShellListView::ItemNotify(const platform::TItemNotify& Notify, TMessageView& Message) {
  // Row 0 means no row and becomes -1, hence a null item; Open and Rename both accept that.
  const int index = int(Notify.Row) - 1;
  TListItem* item = index >= 0 && index < Count() ? Items(index) : nullptr;
  switch (Notify.Code) {
    case LVN_ITEMCHANGED:
      FSelectedIndex = item != nullptr ? index : -1;
      Changed(item, ctState);
      break;
    case NM_DBLCLK:
      Open(item);
      break;
    case LVN_ENDLABELEDIT:
      // A result of 1 lets the view keep the typed text, 0 makes it restore the old one.
      Message.Result = Rename(item, Notify.Text).empty() ? 1 : 0;
      if (Message.Result == 0) MessageBeep(0);
      break;
    default: break;
  }
}
