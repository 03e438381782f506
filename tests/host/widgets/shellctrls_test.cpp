// The folder tree and the file list on a real temporary folder, through the host's
// pointer and keys: the rows in order, selecting with a click and with the arrow keys,
// opening a folder by double click (and never a file), renaming in place, and the tree
// following the list.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include "host/controls/Forms.h"
#include "host/testing/Input.h"
#include "host/platform/ItemView.h"
#include "host/widgets/ShellCtrls.h"
#include "support/PictureFolder.h"

namespace {

namespace fs = std::filesystem;

class ShellViewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Touch("b10.jpg");
    Touch("B2.jpg");
    Touch("notes.txt");
    Touch(".hidden");
    fs::create_directory(Folder.Root / "sub");
    Touch("sub/inner.png");
    Folder.Pipe("pipe");
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(0, 0, 600, 500);
    Tree = new TShellTreeView(Form.get());
    Tree->SetParent(Form.get());
    Tree->SetBounds(0, 0, 200, 200);
    List = new TShellListView(Form.get());
    List->SetParent(Form.get());
    List->SetBounds(0, 210, 500, 250);
    List->SetViewStyle(vsReport);
    List->SetReadOnly(false);
    Tree->SetShellListView(List);
    List->OnChange = [this](TObject*, TListItem* item, TItemChange) {
      Changes.push_back(item != nullptr ? item->Caption() : String("-"));
    };
    Form->Show();
    Input::ProcessPendingEvents();
    ASSERT_TRUE(Tree->SetPath(Folder.Root.string()));
    Input::ProcessPendingEvents();
  }
  void Touch(const std::string& name) { std::ofstream(Folder.Root / name) << "x"; }
  std::vector<String> Captions() const {
    std::vector<String> names;
    for (int i = 0; i < List->Count(); ++i) names.push_back(List->Items(i)->Caption());
    return names;
  }
  TPoint RowPoint(int index) const {
    const TRect r = List->ItemRect(List->Items(index));
    return {r.Left + 20, (r.Top + r.Bottom) / 2};
  }

  TPictureFolder Folder;
  std::unique_ptr<TForm> Form;
  TShellTreeView* Tree = nullptr;
  TShellListView* List = nullptr;
  std::vector<String> Changes;
};

TEST_F(ShellViewsTest, ListShowsTheTreesFolderInOrder) {
  EXPECT_EQ(Tree->Path(), fs::weakly_canonical(Folder.Root).native());
  EXPECT_EQ(Captions(), (std::vector<String>{"sub", "B2.jpg", "b10.jpg", "notes.txt"}));
  EXPECT_EQ(List->Items(1)->Folder()->PathName(), (fs::weakly_canonical(Folder.Root) / "B2.jpg").native());
}

TEST_F(ShellViewsTest, ClicksAndArrowKeysMoveTheSelection) {
  Changes.clear();
  const TPoint p = RowPoint(1);
  Input::Click(List, p.X, p.Y);
  List->SetFocus();
  ASSERT_NE(List->Selected(), nullptr);
  EXPECT_EQ(List->Selected()->Caption(), "B2.jpg");
  Input::PressKey(VK_DOWN);
  EXPECT_EQ(List->Selected()->Caption(), "b10.jpg");
  Input::PressKey(VK_DOWN);
  EXPECT_EQ(List->Selected()->Caption(), "notes.txt");
  EXPECT_EQ(Changes, (std::vector<String>{"B2.jpg", "b10.jpg", "notes.txt"}));
}

TEST_F(ShellViewsTest, DoubleClickOpensFoldersButNeverFiles) {
  const TPoint file = RowPoint(3);
  Input::DoubleClick(List, file.X, file.Y);
  EXPECT_EQ(List->Count(), 4);  // still the same folder
  const TPoint sub = RowPoint(0);
  Input::DoubleClick(List, sub.X, sub.Y);
  EXPECT_EQ(Captions(), (std::vector<String>{"inner.png"}));
  EXPECT_EQ(Tree->Path(), (fs::weakly_canonical(Folder.Root) / "sub").native());
}

TEST_F(ShellViewsTest, RenamingInPlaceNeverOverwrites) {
  List->SetSelected(List->Items(3));  // notes.txt
  for (const char* refused : {"", ".", "..", "/", "b10.jpg"}) {
    EXPECT_NE(List->Rename(List->Items(3), refused), "") << refused;
    EXPECT_TRUE(fs::exists(Folder.Root / "notes.txt"));
  }
  // A name typed in place reaches the list as the view's end of editing; a refused
  // one answers 0, so the row keeps its text.
  platform::TItemNotify typed{LVN_ENDLABELEDIT, 4, "b10.jpg"};
  EXPECT_EQ(List->Perform(CN_NOTIFY, 0, LPARAM(&typed)), 0);
  typed.Text = "renamed.txt";
  EXPECT_EQ(List->Perform(CN_NOTIFY, 0, LPARAM(&typed)), 1);
  EXPECT_TRUE(fs::exists(Folder.Root / "renamed.txt"));
  EXPECT_FALSE(fs::exists(Folder.Root / "notes.txt"));
  EXPECT_EQ(List->Items(3)->Caption(), "renamed.txt");
}

}  // namespace
