// Native views of items: a tree (of folders) and a list in report view. The toolkit
// keeps the items and hands the view the rows to show, each named by an id of its own;
// the view tells of what the user does with them (a row opened, the current row moved,
// a row activated, a row renamed in place) through its client's WindowMessage, as
// CN_NOTIFY with a TItemNotify in LParam.
#pragma once

#include <cstdint>
#include <vector>

#include "host/platform/Window.h"

namespace platform {

enum class TItemIcon : Byte { None, Folder, File, Drive, Home };

struct TViewRow {
  std::intptr_t Id = 0;       // never 0, which stands for "no row" and the top level
  std::vector<String> Cells;  // the first is the row's text; a tree shows only it
  TItemIcon Icon = TItemIcon::None;
  bool CanExpand = false;     // a tree row shows an expander before its rows are known
};

struct TViewColumn {
  String Caption;
  int Width = 0;
  bool RightAligned = false;
};

// What a view tells: Code is the toolkit's notification code (TVN_ITEMEXPANDING,
// TVN_SELCHANGED, LVN_ITEMCHANGED, NM_DBLCLK, LVN_ENDLABELEDIT); Text the new name of
// a renamed row. For LVN_ENDLABELEDIT a result of 0 refuses the name: the row keeps its
// text.
struct TItemNotify {
  UINT Code = 0;
  std::intptr_t Row = 0;
  String Text;
};

class TItemView {
 public:
  virtual ~TItemView() = default;
  // Report columns (a list); a tree has one column without a header.
  virtual void SetColumns(const std::vector<TViewColumn>& columns) = 0;
  // Replaces the rows under `parent` (0: the top level) by `rows`.
  virtual void SetRows(std::intptr_t parent, const std::vector<TViewRow>& rows) = 0;
  virtual void SetExpanded(std::intptr_t row, bool expanded) = 0;
  // Makes `row` current and selected, and scrolls it into view; 0 clears the selection.
  virtual void SetCurrent(std::intptr_t row) = 0;
  virtual std::intptr_t Current() const = 0;
  // Whether rows can be renamed in place, and starts renaming the current row.
  virtual void SetEditable(bool editable) = 0;
  virtual void EditCurrent() = 0;
  // Scrolls the view until `row` shows.
  virtual void ScrollTo(std::intptr_t row) = 0;
  // Where a row shows in the view's client area; empty while it is not shown.
  virtual TRect RowRect(std::intptr_t row) const = 0;
};

}  // namespace platform
