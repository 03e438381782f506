// The native item views: a folder tree and a list in report view, both on QTreeWidget.
// The toolkit hands them their rows; they tell the toolkit what the user does as
// CN_NOTIFY messages with a TItemNotify. Rows the toolkit sets or selects itself raise
// no notification: the toolkit knows of them already.
#include <QApplication>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>
#include <unordered_map>

#include "host/controls/Messages.h"
#include "host/platform/ItemView.h"
#include "host/platform/qt/QtPlatform.h"
#include "host/platform/qt/QtWindow.h"

namespace platform {

namespace {

// Shows the toolkit's rows in a QTreeWidget and reports user actions back as messages. A row is
// known by its number, which is stored in the item under this role and indexed in a map, so calls
// and messages carry numbers and not item pointers. Number 0 stands for no row, or for the root
// when rows are set. Methods that change rows block the view's signals while they work, which
// separates the toolkit's changes from the user's.
constexpr int kIdRole = Qt::UserRole;

QIcon IconOf(TItemIcon icon) {
  QStyle* style = QApplication::style();
  switch (icon) {
    case TItemIcon::Folder: return style->standardIcon(QStyle::SP_DirIcon);
    case TItemIcon::File: return style->standardIcon(QStyle::SP_FileIcon);
    case TItemIcon::Drive: return style->standardIcon(QStyle::SP_DriveHDIcon);
    case TItemIcon::Home: return style->standardIcon(QStyle::SP_DirHomeIcon);
    default: return QIcon();
  }
}

class TNativeItemView : public TNativeControl, public TItemView {
 public:
  // One class serves both looks: the tree flag picks the hidden header, the expanders and the code
  // sent on selection.
  TNativeItemView(TQtWindow& window, QWidget* parent, bool tree) : FWindow(window), FView(new QTreeWidget(parent)) {
    FView->setFocusPolicy(Qt::StrongFocus);
    FView->setSortingEnabled(false);
    FView->setUniformRowHeights(true);
    FView->setSelectionMode(QAbstractItemView::SingleSelection);
    FView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FView->setHeaderHidden(tree);
    FView->setRootIsDecorated(tree);
    FView->setColumnCount(1);
    FTree = tree;
    // Qt raises this after the item has opened, so the row is already expanded when the toolkit
    // gets the message.
    QObject::connect(FView, &QTreeWidget::itemExpanded, FView,
                     [this](QTreeWidgetItem* item) { Tell(TVN_ITEMEXPANDING, IdOf(item)); });
    // The item is null when nothing is current any more, and the message then carries row 0.
    QObject::connect(FView, &QTreeWidget::currentItemChanged, FView, [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
      Tell(FTree ? TVN_SELCHANGED : LVN_ITEMCHANGED, IdOf(item));
    });
    // Activation can come from the keyboard as well as the mouse; both are reported as a double
    // click.
    QObject::connect(FView, &QTreeWidget::itemActivated, FView,
                     [this](QTreeWidgetItem* item, int) { Tell(NM_DBLCLK, IdOf(item)); });
    // Qt raises this for changes of icon, flags or data too, so Renamed checks whether the name
    // really differs.
    QObject::connect(FView, &QTreeWidget::itemChanged, FView, [this](QTreeWidgetItem* item, int column) {
      if (column == 0) Renamed(item);
    });
  }

  QWidget* Widget() const override { return FView; }
  void SetText(const String&) override {}
  String Text() const override { return String(); }
  void SetValue(TNativeValue, int) override {}
  int Value(TNativeValue) const override { return 0; }

  void SetColumns(const std::vector<TViewColumn>& columns) override {
    // The view keeps at least one column, even for an empty list.
    FView->setColumnCount(std::max<int>(1, int(columns.size())));
    QStringList captions;
    for (const TViewColumn& c : columns) captions << ToQString(c.Caption);
    FView->setHeaderLabels(captions);
    // Alignment is read when a row is made, so columns have to be set before the rows they should
    // affect.
    FRightAligned.clear();
    for (std::size_t i = 0; i < columns.size(); ++i) {
      // A width of 0 or less leaves the column as wide as it was.
      if (columns[i].Width > 0) FView->setColumnWidth(int(i), columns[i].Width);
      FRightAligned.push_back(columns[i].RightAligned);
    }
  }

  // Replaces all children of the parent, and with them whatever lay deeper. An unknown parent
  // leaves the view unchanged.
  void SetRows(std::intptr_t parent, const std::vector<TViewRow>& rows) override {
    const QSignalBlocker quiet(FView);
    QTreeWidgetItem* owner = parent == 0 ? FView->invisibleRootItem() : Find(parent);
    if (owner == nullptr) return;
    // Old rows leave the map before new ones enter it; the other way round, a number used again
    // would lose its new entry.
    for (QTreeWidgetItem* child : owner->takeChildren()) Forget(child);
    QList<QTreeWidgetItem*> made;
    for (const TViewRow& row : rows) made << MakeItem(row);
    owner->addChildren(made);
    // An opened folder without subfolders loses its expander.
    if (parent != 0 && rows.empty()) owner->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
  }

  void SetExpanded(std::intptr_t row, bool expanded) override {
    const QSignalBlocker quiet(FView);
    if (QTreeWidgetItem* item = Find(row)) item->setExpanded(expanded);
  }

  void SetCurrent(std::intptr_t row) override {
    const QSignalBlocker quiet(FView);
    // An unknown row is treated like 0: the current item and the selection are cleared.
    QTreeWidgetItem* item = row == 0 ? nullptr : Find(row);
    FView->setCurrentItem(item);
    if (item == nullptr) FView->clearSelection();
    else FView->scrollToItem(item);
  }

  std::intptr_t Current() const override { return IdOf(FView->currentItem()); }

  void SetEditable(bool editable) override {
    // Set first, because SetItemEditable reads it for the existing rows and MakeItem for later
    // ones.
    FEditable = editable;
    FView->setEditTriggers(editable ? QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked
                                    : QAbstractItemView::NoEditTriggers);
    // Changing an item's flags raises itemChanged, which must not look like a rename.
    const QSignalBlocker quiet(FView);
    for (auto& [id, item] : FItems) SetItemEditable(item);
  }

  void EditCurrent() override {
    if (QTreeWidgetItem* item = FView->currentItem(); item != nullptr && FEditable) FView->editItem(item, 0);
  }

  void ScrollTo(std::intptr_t row) override {
    if (QTreeWidgetItem* item = Find(row)) FView->scrollToItem(item);
  }

  TRect RowRect(std::intptr_t row) const override {
    QTreeWidgetItem* item = Find(row);
    if (item == nullptr) return TRect{};
    QRect r = FView->visualItemRect(item);
    // A row hidden under a closed parent has no rectangle, and an unknown row gets the same empty
    // answer.
    if (r.isEmpty()) return TRect{};
    // Qt measures from the viewport, which lies below the header; the result is measured from the
    // whole widget.
    r.moveTopLeft(FView->viewport()->mapTo(FView, r.topLeft()));
    // QRect's right and bottom are the last pixels inside, while TRect's lie one past them: left
    // 10 and width 50 give right() 59 and a result of 60.
    return TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
  }

 private:
  static std::intptr_t IdOf(const QTreeWidgetItem* item) {
    return item == nullptr ? 0 : std::intptr_t(item->data(0, kIdRole).toLongLong());
  }
  QTreeWidgetItem* Find(std::intptr_t id) const {
    const auto it = FItems.find(id);
    return it == FItems.end() ? nullptr : it->second;
  }
  // Clears a whole branch from the map, children first. Only the detached top item is deleted
  // here, since its destructor deletes the children; they still have a parent and so fail the test
  // below.
  void Forget(QTreeWidgetItem* item) {
    for (int i = 0; i < item->childCount(); ++i) Forget(item->child(i));
    FItems.erase(IdOf(item));
    if (item->parent() == nullptr && item->treeWidget() == nullptr) delete item;
  }
  void SetItemEditable(QTreeWidgetItem* item) const {
    Qt::ItemFlags flags = item->flags();
    item->setFlags(FEditable ? flags | Qt::ItemIsEditable : flags & ~Qt::ItemIsEditable);
  }
  QTreeWidgetItem* MakeItem(const TViewRow& row) {
    auto* item = new QTreeWidgetItem;
    item->setData(0, kIdRole, qlonglong(row.Id));
    for (std::size_t i = 0; i < row.Cells.size(); ++i) {
      item->setText(int(i), ToQString(row.Cells[i]));
      if (i < FRightAligned.size() && FRightAligned[i]) item->setTextAlignment(int(i), Qt::AlignRight | Qt::AlignVCenter);
    }
    item->setIcon(0, IconOf(row.Icon));
    // The expander shows before any child exists, so that the user can open the row and the
    // toolkit learns of it and can supply the children.
    if (row.CanExpand) item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    SetItemEditable(item);
    FItems[row.Id] = item;
    // The starting name, against which Renamed compares a later edit.
    FNames[row.Id] = row.Cells.empty() ? QString() : ToQString(row.Cells[0]);
    return item;
  }
  void Tell(UINT code, std::intptr_t row) {
    // The struct lives on the stack, so the receiver must not keep its address after the call.
    TItemNotify notify{code, row, String()};
    FWindow.Client()->WindowMessage(CN_NOTIFY, 0, std::intptr_t(&notify));
  }
  // A name typed in place: the toolkit renames the item or refuses, and a refused
  // name is taken back.
  void Renamed(QTreeWidgetItem* item) {
    const std::intptr_t id = IdOf(item);
    // A copy, because the handler may set rows and change the map during the message.
    const QString before = FNames[id];
    // Ends here for changes that left the name alone.
    if (item->text(0) == before) return;
    TItemNotify notify{LVN_ENDLABELEDIT, id, FromQString(item->text(0))};
    const bool accepted = FWindow.Client()->WindowMessage(CN_NOTIFY, 0, std::intptr_t(&notify)) != 0;
    // Putting the old name back would otherwise raise itemChanged again.
    const QSignalBlocker quiet(FView);
    // The handler may have replaced the rows and deleted this item, so it is touched only while
    // the map still leads to it.
    if (accepted && Find(id) == item)
      FNames[id] = item->text(0);
    else if (Find(id) == item)
      item->setText(0, before);
  }

  TQtWindow& FWindow;
  QTreeWidget* FView;  // owned by its parent widget or deleted by the window
  bool FTree = false;
  bool FEditable = false;
  std::vector<bool> FRightAligned;
  // MakeItem adds entries and Forget removes them, so a number found here leads to a live item.
  std::unordered_map<std::intptr_t, QTreeWidgetItem*> FItems;
  // The last accepted name of a row, used to detect an edit and to undo a refused one.
  std::unordered_map<std::intptr_t, QString> FNames;
};

}  // namespace

// TreeView gives the tree; any other kind passed in gives the list.
std::unique_ptr<TNativeControl> MakeItemView(TWindowKind kind, TQtWindow& window, QWidget* parent) {
  return std::make_unique<TNativeItemView>(window, parent, kind == TWindowKind::TreeView);
}

}  // namespace platform
