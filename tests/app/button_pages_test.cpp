// The showcase's three button pages (button groups, skinned buttons, see-through
// buttons) built from the main window's stored description and driven headless through
// synthetic clicks: each page shows its controls where the description puts them, and
// the switches behave as their groups say.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ShowcaseTestSupport.h"
#include "components/ButtonGroup/ButtonGroup.h"
#include "components/KVButton/KVButton.h"
#include "components/KVTranButton/KVTranButton.h"
#include "host/testing/Input.h"
#include "host/widgets/StdCtrls.h"

namespace {

class ButtonPagesTest : public ShowcaseWindowTest {
 protected:
  void ClickAt(TControl* control, int x, int y) {
    Input::Click(control, x, y);
    Input::ProcessPendingEvents();
  }
};

// --- every page with its controls -------------------------------------------------------

struct TControlPlace {
  const char* Name;
  int Left, Top;
  int Width, Height;  // 0: not checked (labels size themselves to their caption)
  bool ShrinksToText = false;  // a word-wrapped label: at most Width wide
};

struct TPageCase {
  int ToolButton;
  const char* Page;
  std::vector<TControlPlace> Controls;
};

const TPageCase kPages[] = {
    {1,
     "P_ButtonGroup",
     {{"Label22", 15, 16, 0, 0},
      {"Label23", 15, 61, 0, 0},
      {"Label24", 15, 213, 0, 0},
      {"ButtonGroup1", 90, 13, 232, 25},  // sized to its two buttons
      {"ButtonGroup2", 90, 213, 131, 121},
      {"ButtonGroup3", 90, 61, 150, 140}}},  // sized to four 150 x 35 buttons
    {10,
     "P_KVButton",
     {{"Label3", 16, 15, 401, 0, true},
      {"KVButton1", 73, 68, 120, 35},
      {"KVButton2", 73, 108, 120, 35},
      {"KVButton3", 73, 148, 120, 35},
      {"KVButton4", 73, 188, 120, 35},
      {"KVButton5", 73, 228, 120, 35},
      {"KVButton10", 216, 228, 120, 35},
      {"KVButton6", 216, 172, 128, 36},
      {"KVButton7", 216, 124, 150, 35},
      {"KVButton8", 216, 68, 150, 45},
      {"KVButton9", 113, 284, 200, 31}}},
    {11,
     "P_KVTranButton",
     {{"Label2", 16, 15, 401, 0, true},
      {"Label8", 263, 192, 0, 0},
      {"Label9", 263, 248, 0, 0},
      {"KVTranButton1", 40, 112, 200, 31},
      {"KVTranButton2", 40, 141, 200, 31},
      {"KVTranButton3", 40, 170, 200, 31},
      {"KVTranButton4", 40, 199, 200, 31},
      {"KVTranButton5", 40, 228, 200, 31},
      {"KVTranButton6", 40, 257, 200, 31}}},
};

TEST_F(ButtonPagesTest, ToolbarButtonShowsThePageWithItsControls) {
  for (const TPageCase& c : kPages) {
    SCOPED_TRACE(c.Page);
    auto* page = Find<TCustomPanel>(c.Page);
    ASSERT_NE(page, nullptr);
    for (const TControlPlace& place : c.Controls) EXPECT_FALSE(Find<TControl>(place.Name)->Showing()) << place.Name;

    ClickToolButton(c.ToolButton);
    ASSERT_TRUE(page->Visible());
    EXPECT_EQ(page->ControlCount(), int(c.Controls.size()));
    for (const TControlPlace& place : c.Controls) {
      SCOPED_TRACE(place.Name);
      auto* control = Find<TControl>(place.Name);
      ASSERT_NE(control, nullptr);
      EXPECT_EQ(control->Parent(), page);
      EXPECT_TRUE(control->Showing());
      EXPECT_EQ(control->Left(), place.Left);
      EXPECT_EQ(control->Top(), place.Top);
      if (place.ShrinksToText) {
        EXPECT_LE(control->Width(), place.Width);
      } else if (place.Width != 0) {
        EXPECT_EQ(control->Width(), place.Width);
      }
      if (place.Height != 0) {
        EXPECT_EQ(control->Height(), place.Height);
      }
    }
    ClickToolButton(c.ToolButton);  // up again: the page goes
    EXPECT_FALSE(page->Visible());
  }
}

// The two long labels wrap within their stored width into two lines (a word-wrapped
// label sizes itself to its longest line), and keep their umlauts.
TEST_F(ButtonPagesTest, DescriptionLabelsWrapTheirGermanText) {
  const struct {
    const char* Name;
    const char* Caption;
  } labels[] = {
      {"Label3", "Das Aussehen hängt nur von den verwendeten Bildern ab. Die Transparents bezieht sich nur auf das Bild."},
      {"Label2",
       "Das Aussehen hängt nur von den verwendeten Bildern ab. Die Transparents bezieht sich auf die Komponente."},
  };
  for (const auto& l : labels) {
    SCOPED_TRACE(l.Name);
    auto* label = Find<TLabel>(l.Name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Caption(), l.Caption);
    EXPECT_TRUE(label->WordWrap());
    EXPECT_TRUE(label->Transparent());
    EXPECT_LE(label->Width(), 401);
    EXPECT_GT(label->Width(), 300);
    EXPECT_EQ(label->Height(), 2 * label->Canvas()->TextHeight("Ag"));
  }
}

// --- button groups ----------------------------------------------------------------------

TEST_F(ButtonPagesTest, ButtonGroup1BuildsTwoWhiteSwitchesSideBySide) {
  ClickToolButton(1);
  auto* group = Find<TButtonGroup>("ButtonGroup1");
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->ControlCount(), 2);
  const char* captions[] = {"Buttongroup 1", "Buttongroup 2"};
  const TRect cells[] = {Bounds(0, 0, 101, 25), Bounds(131, 0, 101, 25)};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    auto* b = dynamic_cast<TKVButton*>(group->Controls(i));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Caption(), captions[i]);
    EXPECT_EQ(b->BoundsRect(), cells[i]);
    EXPECT_EQ(b->ButtTyp(), Schalter);
    EXPECT_EQ(b->GroupIndex(), 1);
    EXPECT_FALSE(b->AllowAllUp());
    EXPECT_FALSE(b->Down());
    EXPECT_EQ(b->Font()->Color(), clWhite);
    EXPECT_EQ(b->TextMarkiertColor(), clGreen);
    EXPECT_EQ(b->TextOffsetHorz(), 0);
    EXPECT_TRUE(b->ButtTransparent());
    EXPECT_EQ(b->ButtNormal()->Width(), 200);  // the group's pictures, not scaled to the cell
  }
  EXPECT_EQ(group->ItemIndex(), -1);
}

struct TGroupClickCase {
  const char* Group;
  std::vector<int> Clicks;  // button positions, in order
  std::vector<bool> Down;   // afterwards
  int ItemIndex;
};

const TGroupClickCase kGroupClicks[] = {
    {"ButtonGroup1", {0}, {true, false}, 0},
    {"ButtonGroup1", {0, 1}, {false, true}, 1},
    {"ButtonGroup1", {1, 1}, {false, true}, 1},  // AllowAllUp off: stays down
    {"ButtonGroup2", {2, 2}, {false, false, false, false}, 2},  // AllowAllUp on: released
    {"ButtonGroup2", {0, 3}, {false, false, false, true}, 3},
    {"ButtonGroup3", {1}, {false, false, false, false}, 1},  // plain buttons never stay down
};

TEST_F(ButtonPagesTest, ClicksOnGroupButtonsFollowTheGroupsSettings) {
  ClickToolButton(1);
  for (const TGroupClickCase& c : kGroupClicks) {
    SCOPED_TRACE(testing::Message() << c.Group << " case ending in ItemIndex " << c.ItemIndex);
    auto* group = Find<TButtonGroup>(c.Group);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->ControlCount(), int(c.Down.size()));
    for (int i = 0; i < group->ControlCount(); ++i) static_cast<TKVButton*>(group->Controls(i))->SetDown(false);
    for (int i : c.Clicks) {
      TControl* b = group->Controls(i);
      ClickAt(b, b->Width() / 2, b->Height() / 2);
    }
    for (int i = 0; i < group->ControlCount(); ++i)
      EXPECT_EQ(static_cast<TKVButton*>(group->Controls(i))->Down(), c.Down[i]) << "button " << i;
    EXPECT_EQ(group->ItemIndex(), c.ItemIndex);
  }
}

// --- skinned buttons: the mask decides -----------------------------------------------------

struct TMaskClickCase {
  const char* Button;
  int X, Y;
  bool OnShape;
};

const TMaskClickCase kMaskClicks[] = {
    {"KVButton4", 60, 17, true},     // middle of the capsule
    {"KVButton4", 4, 4, false},      // its rounded top-left corner
    {"KVButton4", 116, 31, false},   // its rounded bottom-right corner
    {"KVButton10", 60, 17, true},    // the lamp
    {"KVButton10", 2, 2, false},     // rounded corner of the box
    {"KVButton8", 75, 2, false},     // the notch in the top edge of the lozenge
    {"KVButton8", 75, 22, true},
    {"KVButton9", 100, 15, true},    // the wide capsule
    {"KVButton9", 3, 28, false},
};

TEST_F(ButtonPagesTest, SkinnedSwitchTogglesOnlyOnItsShape) {
  ClickToolButton(10);
  for (const TMaskClickCase& c : kMaskClicks) {
    SCOPED_TRACE(testing::Message() << c.Button << " at " << c.X << "," << c.Y);
    auto* b = Find<TKVButton>(c.Button);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->ButtTyp(), Schalter);
    b->SetDown(false);
    int clicks = 0;
    b->OnClick = [&clicks](TObject*) { ++clicks; };
    ClickAt(b, c.X, c.Y);
    EXPECT_EQ(b->Down(), c.OnShape);
    EXPECT_EQ(clicks, c.OnShape ? 1 : 0);
    b->OnClick = nullptr;
  }
}

// A plain button with a mask: the press on the shape clicks without staying down; its
// neighbours, which share GroupIndex 0 and AllowAllUp, are not touched.
TEST_F(ButtonPagesTest, SkinnedPlainButtonClicksOnTheShapeOnly) {
  ClickToolButton(10);
  auto* b = Find<TKVButton>("KVButton6");
  auto* other = Find<TKVButton>("KVButton4");
  ASSERT_NE(b, nullptr);
  ASSERT_NE(other, nullptr);
  other->SetDown(true);
  int clicks = 0;
  b->OnClick = [&clicks](TObject*) { ++clicks; };
  ClickAt(b, 2, 2);  // a cut corner
  EXPECT_EQ(clicks, 0);
  ClickAt(b, 64, 18);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(b->Down());
  EXPECT_TRUE(other->Down());
  b->OnClick = nullptr;
}

// --- see-through buttons: groups ------------------------------------------------------------

struct TTranClickCase {
  const char* Name;
  std::vector<int> Clicks;  // button numbers, in order
  std::vector<int> Down;    // button numbers down afterwards
};

const TTranClickCase kTranClicks[] = {
    {"a plain button never stays down", {1, 2}, {}},
    {"one switch of group 1", {3}, {3}},
    {"the partner in group 1 releases it", {4, 3}, {3}},
    {"group 1 allows all up", {3, 3}, {}},
    {"group 2 keeps its switch down", {5, 5}, {5}},
    {"the partner in group 2 releases it", {5, 6}, {6}},
    {"the groups are apart", {4, 6, 4}, {6}},
    {"a plain button leaves the groups alone", {3, 5, 1}, {3, 5}},
};

TEST_F(ButtonPagesTest, SeeThroughSwitchesFollowTheirGroups) {
  ClickToolButton(11);
  TKVTranButton* buttons[6];
  for (int i = 0; i < 6; ++i) {
    buttons[i] = Find<TKVTranButton>("KVTranButton" + std::to_string(i + 1));
    ASSERT_NE(buttons[i], nullptr);
  }
  for (const TTranClickCase& c : kTranClicks) {
    SCOPED_TRACE(c.Name);
    for (TKVTranButton* b : buttons) b->SetButtonDown(false);
    for (int number : c.Clicks) ClickAt(buttons[number - 1], 16, 15);  // on the round glyph
    std::vector<int> down;
    for (int i = 0; i < 6; ++i)
      if (buttons[i]->ButtonDown()) down.push_back(i + 1);
    EXPECT_EQ(down, c.Down);
  }
}

// The hit area is the glyph and the caption; the see-through rest of the rectangle
// takes no click.
TEST_F(ButtonPagesTest, SeeThroughButtonIgnoresClicksBesideGlyphAndCaption) {
  ClickToolButton(11);
  auto* b = Find<TKVTranButton>("KVTranButton3");
  ASSERT_NE(b, nullptr);
  b->SetButtonDown(false);
  int clicks = 0;
  b->OnClick = [&clicks](TObject*) { ++clicks; };
  ClickAt(b, 195, 15);  // right of the caption, where the strip is see-through
  EXPECT_FALSE(b->ButtonDown());
  EXPECT_EQ(clicks, 0);
  ClickAt(b, 60, 15);  // on the caption, beside the glyph
  EXPECT_TRUE(b->ButtonDown());
  EXPECT_EQ(clicks, 1);
  b->OnClick = nullptr;
}

}  // namespace
