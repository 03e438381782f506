// The native combo box (the five styles) and list box. Their items come from the
// toolkit; owner-drawn items are painted and measured by the toolkit (CN_DRAWITEM,
// CN_MEASUREITEM), the rest is Qt's. Only the user's own choices notify.
#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QVBoxLayout>

#include "host/controls/Messages.h"
#include "host/platform/qt/QtNativeKinds.h"
#include "host/platform/qt/QtPlatform.h"

namespace platform {

namespace {

// Presents string lists as a combo box or a list box, with a QStringListModel feeding the Qt view.
// The toolkit sets items, style and index through TNativeControl, and those changes are made under
// signal blockers, while user actions reach the window through Notify. The enum says who paints
// the rows: the delegate and the combo box keep a reference to the owning control's style field
// and read it at each paint. For owner-drawn styles they hand a temporary image to the window's
// client and copy the result to the screen. The combo control tears down and rebuilds its inner
// widgets when its style is set, keeping the frame and the model.
enum TListStyle { kPlain, kOwnerDrawFixed, kOwnerDrawVariable };

// The result points into the image's own memory and is good only while the image lives and is not
// reallocated. The last field is the row stride in pixels, not bytes: 40 bytes per line give 10.
// This requires a 32-bit format.
TPixels PixelsOf(QImage& image) {
  return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
          int(image.bytesPerLine() / 4)};
}

// Asks the toolkit for one item's pixels and shows them at `rect`.
void PaintByToolkit(TQtWindow& window, QPainter* painter, const QRect& rect, int index, bool selected, bool focused) {
  // An empty size would produce a null image with no pixels to hand out.
  if (rect.isEmpty()) return;
  QImage image(rect.size(), QImage::Format_RGB32);
  // A new QImage has undefined contents, so whatever the toolkit leaves untouched shows as white.
  image.fill(Qt::white);
  TOwnerDrawItem item;
  item.Index = index;
  item.Selected = selected;
  item.Focused = focused;
  // The item is drawn in the image's own coordinates, from 0,0; the place on screen matters only
  // when the image is copied at the end.
  item.Rect = TRect{0, 0, rect.width(), rect.height()};
  item.Target = PixelsOf(image);
  window.Client()->WindowDrawItem(item);
  painter->drawImage(rect.topLeft(), image);
}

// Holds the style by reference, so a style set after construction takes effect without a new
// delegate. The control that owns the style field must therefore outlive any use of the delegate.
class TOwnerDrawDelegate : public QStyledItemDelegate {
 public:
  TOwnerDrawDelegate(TQtWindow& window, QObject* parent, const TListStyle& style)
      : QStyledItemDelegate(parent), FWindow(window), FStyle(style) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (FStyle == kPlain) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    PaintByToolkit(FWindow, painter, option.rect, index.row(), (option.state & QStyle::State_Selected) != 0,
                   (option.state & QStyle::State_HasFocus) != 0);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (FStyle == kPlain) return size;
    // Only the height is asked of the toolkit, which is handed Qt's own height for the row; the
    // width stays Qt's.
    size.setHeight(FWindow.Client()->WindowMeasureItem(index.row(), size.height()));
    return size;
  }

 private:
  TQtWindow& FWindow;
  const TListStyle& FStyle;
};

QStringList ToQStringList(const std::vector<String>& items) {
  QStringList list;
  list.reserve(qsizetype(items.size()));
  for (const String& s : items) list.append(ToQString(s));
  return list;
}

// With rows present the answer is the height of row 0, which for owner-drawn styles passes through
// the delegate to the toolkit; variable rows further down may differ. An empty list falls back to
// the font height plus 2, so a 16 pixel font gives 18.
int RowHeight(const QAbstractItemView* view) {
  if (view->model() != nullptr && view->model()->rowCount() > 0) return view->sizeHintForRow(0);
  return view->fontMetrics().height() + 2;
}

// The drop-down combo box: announces the list opening and sizes it as the toolkit says;
// the owner-drawn styles have their face drawn by the toolkit too.
class TQtComboBox : public QComboBox {
 public:
  TQtComboBox(TQtWindow& window, QWidget* parent, const TListStyle& style)
      : QComboBox(parent), FWindow(window), FStyle(style) {}
  int DropHeight = 0;

  void showPopup() override {
    // Sent before the list opens, so items or a DropHeight set in response are used for this
    // opening.
    FWindow.Notify(CBN_DROPDOWN);
    QComboBox::showPopup();
    // Qt picks its own popup size while opening, so the wanted height is applied afterwards. Zero
    // keeps Qt's size.
    if (DropHeight > 0) {
      QWidget* popup = view()->window();
      popup->resize(popup->width(), DropHeight);
    }
  }
  void hidePopup() override {
    QComboBox::hidePopup();
    FWindow.Notify(CBN_CLOSEUP);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (FStyle == kPlain) {
      QComboBox::paintEvent(e);
      return;
    }
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Text and icon are emptied so that the style draws just the frame and arrow; the edit field
    // area is then filled by the toolkit.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The index is -1 when nothing is chosen, and the toolkit is still asked to draw. Keyboard
    // focus stands for both the selected and the focused flag.
    PaintByToolkit(FWindow, &painter, field, currentIndex(), hasFocus(), hasFocus());
  }

 private:
  TQtWindow& FWindow;
  const TListStyle& FStyle;
};

// Keeps a fixed frame around replaceable contents, so Widget() returns the same pointer across
// style changes. After Build, exactly one of FCombo and FList is set, and FEdit is set when the
// style has an edit line; the other methods choose their path by these null tests.
class TNativeComboBox : public TNativeControl {
 public:
  TNativeComboBox(TQtWindow& window, QWidget* parent)
      : FWindow(window), FFrame(new QWidget(parent)), FModel(new QStringListModel(FFrame)) {
    auto* layout = new QVBoxLayout(FFrame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The box is made when the toolkit sets the style, right after the window.
  }
  QWidget* Widget() const override { return FFrame; }

  void SetText(const String& text) override {
    if (FEdit != nullptr) FEdit->setText(ToQString(text));
  }
  String Text() const override {
    if (FEdit != nullptr) return FromQString(FEdit->text());
    return FCombo != nullptr ? FromQString(FCombo->currentText()) : String();
  }
  void SetItems(const std::vector<String>& items) override {
    // Both pointers are null before the first Build, which QSignalBlocker accepts.
    const QSignalBlocker block(FCombo != nullptr ? static_cast<QObject*>(FCombo) : static_cast<QObject*>(FList));
    // A model reset makes an editable combo box rewrite its edit, so the typed text is saved and
    // put back. The selected row is not restored here.
    const QString text = FEdit != nullptr ? FEdit->text() : QString();
    FModel->setStringList(ToQStringList(items));
    if (FEdit != nullptr) FEdit->setText(text);
  }
  void SetValue(TNativeValue which, int value) override {
    switch (which) {
      // Style has to come before the other values: MaxLength and DropDownHeight are dropped while
      // the widgets they need do not exist, and a later Build starts from fresh widgets without
      // them.
      case TNativeValue::Style: Build(value); break;
      case TNativeValue::ItemIndex: Select(value, false); break;
      case TNativeValue::MatchedItem: Select(value, true); break;
      case TNativeValue::MaxLength:
        if (FEdit != nullptr) FEdit->setMaxLength(value > 0 ? value : 0x7FFFFFFE);
        break;
      case TNativeValue::DropDownHeight:
        if (FCombo != nullptr) FCombo->DropHeight = value;
        break;
      case TNativeValue::DroppedDown:
        if (FCombo != nullptr) value != 0 ? FCombo->showPopup() : FCombo->hidePopup();
        break;
      default: break;
    }
  }
  int Value(TNativeValue which) const override {
    switch (which) {
      case TNativeValue::ItemIndex: return CurrentIndex();
      case TNativeValue::ItemHeight: return RowHeight(View());
      case TNativeValue::DropDownHeight:
        // The popup's height is known only while it is open; a closed list and the simple style
        // report 0.
        return FCombo != nullptr && View()->isVisible() ? View()->window()->height() : 0;
      case TNativeValue::DroppedDown: return FCombo != nullptr && View()->isVisible() ? 1 : 0;
      default: return 0;
    }
  }
  void Refresh(bool) override {
    FFrame->update();
    if (FCombo != nullptr) FCombo->update();
    View()->viewport()->update();
  }

 private:
  QAbstractItemView* View() const {
    // Reading a value may come before any style was set, so the widgets are then made with style
    // 0. This is why callers can use the result without a null test.
    if (FCombo == nullptr && FList == nullptr) const_cast<TNativeComboBox*>(this)->Build(0);
    return FCombo != nullptr ? FCombo->view() : FList;
  }

  int CurrentIndex() const {
    // Answers without building anything, unlike View().
    if (FCombo == nullptr && FList == nullptr) return -1;
    if (FCombo != nullptr) return FCombo->currentIndex();
    const QModelIndex current = FList->currentIndex();
    return current.isValid() ? current.row() : -1;
  }

  // Selects row `index` (-1: none); the edit shows its text unless `KeepText`.
  void Select(int index, bool KeepText) {
    // Ensures that the widgets exist before their text and cursor are saved. From here on, no
    // FCombo means that both FList and FEdit are present.
    View();
    const QString text = FEdit != nullptr ? FEdit->text() : QString();
    const int cursor = FEdit != nullptr ? FEdit->cursorPosition() : 0;
    if (FCombo != nullptr) {
      const QSignalBlocker block(FCombo);
      // An editable combo box copies the chosen item into its edit, which is why the saved text is
      // put back below when it must be kept.
      FCombo->setCurrentIndex(index);
    } else {
      const QSignalBlocker block(FList->selectionModel());
      // Row -1 gives an invalid model index, which leaves the list without a current row.
      FList->setCurrentIndex(FModel->index(index, 0));
      if (!KeepText) FEdit->setText(index >= 0 ? FModel->index(index, 0).data().toString() : QString());
    }
    if (FEdit == nullptr) return;
    const QSignalBlocker block(FEdit);
    if (KeepText) {
      FEdit->setText(text);
      FEdit->setCursorPosition(cursor);
    } else {
      FEdit->setCursorPosition(0);  // a chosen name shows from its start
    }
  }

  // Makes the Qt widgets of a style: a combo box, or for the simple style an edit over
  // an always open list.
  void Build(int style) {
    // The simple style's edit is a separate child of the frame and must be deleted by hand. With a
    // combo box, FEdit points at the box's own line edit, and deleting it here as well would free
    // it twice.
    if (FCombo == nullptr) delete FEdit;  // a combo box's own edit goes with it
    delete FCombo;
    delete FList;
    FCombo = nullptr;
    FList = nullptr;
    FEdit = nullptr;
    // Set before the combo box and delegate are made, since both refer to this field. Styles 3 and
    // 4 are owner-drawn; 0, 1 and 2 leave the drawing to Qt.
    FListStyle = style == 3 ? kOwnerDrawFixed : style == 4 ? kOwnerDrawVariable : kPlain;
    if (style == 1) {
      FEdit = new QLineEdit(FFrame);
      FList = new QListView(FFrame);
      FList->setModel(FModel);
      FList->setEditTriggers(QAbstractItemView::NoEditTriggers);
      // Clicking the list leaves the focus in the edit, which also receives the focus given to the
      // frame.
      FList->setFocusPolicy(Qt::NoFocus);
      FFrame->layout()->addWidget(FEdit);
      FFrame->layout()->addWidget(FList);
      FFrame->setFocusProxy(FEdit);
      QObject::connect(FList, &QListView::clicked, FList, [this](const QModelIndex& index) {
        // The text is updated first, so a handler of CBN_SELCHANGE already reads the new choice.
        FEdit->setText(index.data().toString());
        FWindow.Notify(CBN_SELCHANGE);
      });
      QObject::connect(FList, &QListView::doubleClicked, FList, [this] { FWindow.Notify(CBN_DBLCLK); });
    } else {
      FCombo = new TQtComboBox(FWindow, FFrame, FListStyle);
      FCombo->setModel(FModel);
      FCombo->setEditable(style == 0);
      FCombo->setInsertPolicy(QComboBox::NoInsert);
      FCombo->setFocusPolicy(Qt::StrongFocus);
      // A view does not own its delegate, so the combo box is made the parent and takes it along
      // on a rebuild.
      FCombo->view()->setItemDelegate(new TOwnerDrawDelegate(FWindow, FCombo, FListStyle));
      if (FListStyle == kOwnerDrawVariable) {
        if (auto* list = qobject_cast<QListView*>(FCombo->view())) list->setUniformItemSizes(false);
      }
      FFrame->layout()->addWidget(FCombo);
      FFrame->setFocusProxy(FCombo);
      // Null when the box is not editable, so FEdit also serves as the test for an edit line.
      FEdit = FCombo->lineEdit();
      // activated is emitted for a user's choice, even of the same item again, and not for
      // setCurrentIndex.
      QObject::connect(FCombo, &QComboBox::activated, FCombo, [this] { FWindow.Notify(CBN_SELCHANGE); });
    }
    if (FEdit != nullptr) {
      FEdit->setContextMenuPolicy(Qt::NoContextMenu);
      // textEdited reports typing but not setText, so text set by the program sends no
      // CBN_EDITCHANGE.
      QObject::connect(FEdit, &QLineEdit::textEdited, FEdit, [this] { FWindow.Notify(CBN_EDITCHANGE); });
    }
  }

  TQtWindow& FWindow;
  QWidget* FFrame;
  QStringListModel* FModel;
  TListStyle FListStyle = kPlain;
  TQtComboBox* FCombo = nullptr;
  QListView* FList = nullptr;
  QLineEdit* FEdit = nullptr;
};

class TNativeListBox : public TNativeControl {
 public:
  TNativeListBox(TQtWindow& window, QWidget* parent)
      : FWindow(window), FList(new QListView(parent)), FModel(new QStringListModel(FList)) {
    // setModel installs a new selection model, so it must run before the selection signal is
    // connected below.
    FList->setModel(FModel);
    FList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FList->setSelectionMode(QAbstractItemView::SingleSelection);
    FList->setFocusPolicy(Qt::StrongFocus);
    FList->setItemDelegate(new TOwnerDrawDelegate(window, FList, FStyle));
    // The user's choice (click or keys) reports a changed selection.
    QObject::connect(FList->selectionModel(), &QItemSelectionModel::selectionChanged, FList,
                     [this] { FWindow.Notify(LBN_SELCHANGE); });
    QObject::connect(FList, &QListView::doubleClicked, FList, [this] { FWindow.Notify(LBN_DBLCLK); });
  }
  QWidget* Widget() const override { return FList; }
  void SetText(const String&) override {}
  String Text() const override { return {}; }
  void SetItems(const std::vector<String>& items) override {
    const QSignalBlocker block(FList->selectionModel());
    FModel->setStringList(ToQStringList(items));
  }
  void SetValue(TNativeValue which, int value) override {
    switch (which) {
      case TNativeValue::Style:
        // The numbers differ from the combo box's: here 1 is fixed and 2 is variable. The delegate
        // sees the change through its reference.
        FStyle = value == 1 ? kOwnerDrawFixed : value == 2 ? kOwnerDrawVariable : kPlain;
        // With uniform sizes the view measures one row and uses it for the rest, which would be
        // wrong for variable heights.
        FList->setUniformItemSizes(FStyle != kOwnerDrawVariable);
        break;
      case TNativeValue::ItemIndex: {
        // The notification hangs on the selection model's signal, so that object is blocked rather
        // than the list.
        const QSignalBlocker block(FList->selectionModel());
        if (value < 0) {
          FList->selectionModel()->clear();
        } else {
          FList->selectionModel()->setCurrentIndex(FModel->index(value, 0), QItemSelectionModel::ClearAndSelect);
        }
        break;
      }
      default: break;
    }
  }
  int Value(TNativeValue which) const override {
    switch (which) {
      case TNativeValue::ItemIndex: {
        // Asks for the selection, not the current row, since a row can be current without being
        // selected.
        const QModelIndexList selected = FList->selectionModel()->selectedIndexes();
        return selected.isEmpty() ? -1 : selected.first().row();
      }
      case TNativeValue::ItemHeight: return RowHeight(FList);
      case TNativeValue::TopIndex: {
        // Probes one pixel inside the top left corner of the viewport; an empty list gives 0.
        const QModelIndex top = FList->indexAt(QPoint(1, 1));
        return top.isValid() ? top.row() : 0;
      }
      default: return 0;
    }
  }
  void Refresh(bool) override { FList->viewport()->update(); }

 private:
  TQtWindow& FWindow;
  QListView* FList;
  QStringListModel* FModel;
  TListStyle FStyle = kPlain;
};

}  // namespace

std::unique_ptr<TNativeControl> MakeNativeComboBox(TQtWindow& window, QWidget* parent) {
  return std::make_unique<TNativeComboBox>(window, parent);
}
std::unique_ptr<TNativeControl> MakeNativeListBox(TQtWindow& window, QWidget* parent) {
  return std::make_unique<TNativeListBox>(window, parent);
}

}  // namespace platform
