// Components (ownership, names, free notification) and string lists.
#include <gtest/gtest.h>

#include "host/classes/Classes.h"

namespace {

// Writes down the removals it hears of.
class TWatcher : public TComponent {
 public:
  TWatcher(TComponent* owner, std::vector<String>* heard) : TComponent(owner), Heard(heard) {}
  std::vector<String>* Heard;  // the names of the components it heard going

 protected:
  // Reads the name while the component is still going, and leaves other operations unrecorded. The
  // base class still gets every notification.
  void Notification(TComponent* AComponent, TOperation Operation) override {
    if (Operation == opRemove) Heard->push_back(AComponent->Name());
    TComponent::Notification(AComponent, Operation);
  }
};

// Shared by the whole test program, so a test sets it to 0 before counting.
int GDestroyed = 0;
class TCounted : public TComponent {
 public:
  using TComponent::TComponent;
  ~TCounted() override { ++GDestroyed; }
};

}  // namespace

TEST(StringListTest, CommaTextSplitsAtCommasAndSpacesOutsideQuotes) {
  struct TCase {
    const char* text;
    std::vector<String> lines;
  };
  // An empty item counts between commas and after a last comma, so "a," gives two lines, but an
  // empty text gives none. Leading spaces are skipped, a doubled quote stands for one, and an
  // unclosed quote runs to the end.
  const TCase cases[] = {
      {"TButtonGroup", {"TButtonGroup"}},
      {"\"TColorComboBox, TColorListBox\"", {"TColorComboBox, TColorListBox"}},
      {"TColorComboBox, TColorListBox", {"TColorComboBox", "TColorListBox"}},
      {"a b,c", {"a", "b", "c"}},
      {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
      {"a,,b", {"a", "", "b"}},
      {"a,", {"a", ""}},
      {"  lead", {"lead"}},
      {"\"open", {"open"}},
      {"", {}},
  };
  // One list serves all cases, so each SetCommaText must also replace the lines of the case
  // before.
  TStringList list;
  for (const TCase& c : cases) {
    list.SetCommaText(c.text);
    EXPECT_EQ(list.ToVector(), c.lines) << c.text;
  }
}

TEST(StringListTest, CommaTextQuotesWhatNeedsIt) {
  TStringList list;
  list.Add("plain");
  list.Add("with space");
  list.Add("with,comma");
  list.Add("q\"uote");
  list.Add("");
  // The empty last item is written as nothing after the final comma, which reads back as an empty
  // line.
  EXPECT_EQ(list.CommaText(), "plain,\"with space\",\"with,comma\",\"q\"\"uote\",");
  TStringList back;
  back.SetCommaText(list.CommaText());
  EXPECT_EQ(back.ToVector(), list.ToVector());
  // A single empty line must be quoted: an empty text would read back as no lines at all.
  TStringList single;
  single.Add("");
  EXPECT_EQ(single.CommaText(), "\"\"");
}

TEST(StringListTest, IndexErrorsAndSortedLists) {
  TStringList list;
  list.Add("b");
  EXPECT_THROW(list.Get(1), EStringListError);
  try {
    list.Delete(-1);
    FAIL();
  } catch (const EStringListError& e) {
    EXPECT_EQ(e.Message(), "List index out of bounds (-1)");
  }
  list.SetSorted(true);
  list.Add("A");
  list.Add("c");
  EXPECT_EQ(list.ToVector(), (std::vector<String>{"A", "b", "c"}));
  // The result is the index of the "b" already there, between "A" and "c".
  EXPECT_EQ(list.Add("B"), 1);  // a duplicate is ignored, case-insensitively
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.IndexOf("C"), 2);
  // A sorted list chooses the positions itself, so inserting at a given index is refused.
  EXPECT_THROW(list.Insert(0, "x"), EStringListError);
  // The clash that was ignored before now throws, here "a" against "A".
  list.SetDuplicates(dupError);
  EXPECT_THROW(list.Add("a"), EStringListError);
}

TEST(StringListTest, ChangeEventsWaitForTheEndOfAnUpdate) {
  TStringList list;
  int changes = 0;
  list.OnChange = [&](TObject*) { ++changes; };
  list.Add("x");
  EXPECT_EQ(changes, 1);
  list.SetCommaText("a,b,c");  // one update
  EXPECT_EQ(changes, 2);
  // CR LF, LF and a lone CR each end a line, and the last one adds no empty line. Text writes CR
  // LF after each line.
  list.SetText("one\r\ntwo\nthree\r");
  EXPECT_EQ(list.ToVector(), (std::vector<String>{"one", "two", "three"}));
  EXPECT_EQ(list.Text(), "one\r\ntwo\r\nthree\r\n");
  list.Add("k=v");
  EXPECT_EQ(list.Values("K"), "v");
  EXPECT_EQ(list.Names(3), "k");
}

TEST(ComponentTest, OwnerDestroysWhatItOwnsAndNamesAreChecked) {
  GDestroyed = 0;
  auto* owner = new TComponent(nullptr);
  auto* a = new TCounted(owner);
  auto* b = new TCounted(owner);
  a->SetName("Button1");
  EXPECT_EQ(owner->FindComponent("button1"), a);
  // Names are compared without case, so this clashes with "Button1"; the next one is refused for
  // its leading digit.
  EXPECT_THROW(b->SetName("BUTTON1"), EComponentError);
  EXPECT_THROW(b->SetName("1abc"), EComponentError);
  EXPECT_EQ(b->ComponentIndex(), 1);
  delete a;  // leaves its owner
  EXPECT_EQ(owner->ComponentCount(), 1);
  EXPECT_EQ(b->ComponentIndex(), 0);
  // Destroys b, the only component left, which brings the count from 1 to 2.
  delete owner;
  EXPECT_EQ(GDestroyed, 2);
}

TEST(ComponentTest, FreeNotificationTellsTheOtherSideAndSiblingsHearThroughTheOwner) {
  // Declared before the watchers are created and outlives them, since they keep a pointer to it.
  std::vector<String> heard;
  auto* ownerA = new TComponent(nullptr);
  auto* ownerB = new TComponent(nullptr);
  auto* watcher = new TWatcher(ownerA, &heard);
  auto* sibling = new TWatcher(ownerA, &heard);
  auto* far = new TComponent(ownerB);
  far->SetName("Far");
  sibling->SetName("Sibling");
  // The two have different owners, so the watcher hears of far only through this request. Both
  // watchers write to the same vector, so the single entry below also shows that sibling was not
  // told.
  far->FreeNotification(watcher);
  auto* farther = new TComponent(ownerB);
  delete far;
  EXPECT_EQ(heard, (std::vector<String>{"Far"}));
  heard.clear();
  delete sibling;  // the owner passes it on to the watcher
  EXPECT_EQ(heard, (std::vector<String>{"Sibling"}));
  heard.clear();
  farther->FreeNotification(watcher);
  // Withdrawing the request must silence it fully. Farther has no name, but even an empty name
  // would make the vector non-empty.
  farther->RemoveFreeNotification(watcher);
  delete farther;
  EXPECT_TRUE(heard.empty());
  delete ownerA;
  delete ownerB;
}
