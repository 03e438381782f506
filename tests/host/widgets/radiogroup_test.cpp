// Radio groups: read from a description (buttons made once the items are there, the
// stored item checked without a click event), the button layout in rows and columns,
// clicks and keys choosing items with one OnClick each, ItemIndex set in code, items
// changed later, enabling, and the painted group box and check marks.
#include <gtest/gtest.h>

#include <vector>

#include "WidgetTestSupport.h"
#include "host/streaming/FormReader.h"
#include "host/widgets/RadioGroup.h"

namespace {

class RadioGroupTest : public WidgetTest {
 protected:
  // A group of 106 x 89 at (15, 14) holding the four border style names.
  TRadioGroup* NewGroup(int itemIndex = -1) {
    auto* group = new TRadioGroup(Form.get());
    group->SetParent(Form.get());
    group->SetBounds(15, 14, 106, 89);
    group->SetCaption("  BorderStyle  ");
    for (const char* item : {"sbsNone", "sbsLowered", "sbsRaised", "sbsSingle"}) group->Items()->Add(item);
    group->SetItemIndex(itemIndex);
    group->OnClick = [this](TObject*) { Clicks.push_back(LastGroup->ItemIndex()); };
    LastGroup = group;
    Input::ProcessPendingEvents();
    return group;
  }
  std::vector<int> Checked(TRadioGroup* group) const {
    std::vector<int> checked;
    for (int i = 0; i < group->ButtonCount(); ++i)
      if (group->Buttons(i)->Checked()) checked.push_back(i);
    return checked;
  }

  TRadioGroup* LastGroup = nullptr;
  std::vector<int> Clicks;  // the item index seen by each OnClick
};

TEST_F(RadioGroupTest, DescriptionChecksTheStoredItemWithoutAClick) {
  int clicks = 0;
  TForm form(nullptr);
  ReadForm(&form,
           "object Form1: TForm\n"
           "  object RadioGroup1: TRadioGroup\n"
           "    Left = 15\n    Top = 214\n    Width = 106\n    Height = 89\n"
           "    Caption = '  BarStyle  '\n"
           "    ItemIndex = 1\n"
           "    Items.Strings = (\n      'sbsNone'\n      'sbsLowered'\n      'sbsRaised'\n      'sbsSingle')\n"
           "  end\n"
           "end\n");
  auto* group = dynamic_cast<TRadioGroup*>(form.FindComponent("RadioGroup1"));
  ASSERT_NE(group, nullptr);
  group->OnClick = [&clicks](TObject*) { ++clicks; };
  EXPECT_EQ(group->Caption(), "  BarStyle  ");
  ASSERT_EQ(group->ButtonCount(), 4);
  EXPECT_EQ(group->ItemIndex(), 1);
  EXPECT_EQ(Checked(group), std::vector<int>{1});
  EXPECT_EQ(group->Buttons(2)->Caption(), "sbsRaised");
  EXPECT_TRUE(group->Buttons(1)->TabStop());
  EXPECT_FALSE(group->Buttons(0)->TabStop());
  EXPECT_EQ(clicks, 0);
}

// The rows share the height below the caption line; columns share the width less the
// frame; the first column starts 8 pixels in.
TEST_F(RadioGroupTest, ButtonsAreLaidOutInColumns) {
  TRadioGroup* group = NewGroup();
  for (int columns : {1, 2, 3}) {
    SCOPED_TRACE(columns);
    group->SetColumns(columns);
    const int rows = (4 + columns - 1) / columns;
    const int width = (106 - 10) / columns;
    const TRect first = group->Buttons(0)->BoundsRect();
    EXPECT_EQ(first.Left, 8);
    EXPECT_GT(first.Top, 8) << "below the caption";
    for (int i = 0; i < 4; ++i) {
      const TRect r = group->Buttons(i)->BoundsRect();
      EXPECT_EQ(r.Left, 8 + (i / rows) * width) << i;
      EXPECT_EQ(r.Right - r.Left, width) << i;
      EXPECT_EQ(r.Top, first.Top + (i % rows) * (first.Bottom - first.Top)) << i;
      EXPECT_LE(r.Bottom, 89 - 2) << i;
    }
  }
}

TEST_F(RadioGroupTest, ClicksAndKeysChooseItemsWithOneClickEventEach) {
  TRadioGroup* group = NewGroup(1);
  struct TStep {
    const char* What;
    int Button;  // clicked, or -1 for a key to the focused button
    Word Key;
    int Expected;
    std::vector<int> Clicks;
  };
  const TStep steps[] = {
      {"click item 3", 3, 0, 3, {3}},
      {"click item 3 again", 3, 0, 3, {}},
      {"down wraps to item 0", -1, VK_DOWN, 0, {0}},
      {"up wraps to item 3", -1, VK_UP, 3, {3}},
      {"left goes to item 2", -1, VK_LEFT, 2, {2}},
      {"click item 0", 0, 0, 0, {0}},
  };
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.What);
    Clicks.clear();
    if (step.Button >= 0) {
      Input::Click(group->Buttons(step.Button), 20, 8);
    } else {
      Input::PressKey(step.Key);
    }
    Input::ProcessPendingEvents();
    EXPECT_EQ(group->ItemIndex(), step.Expected);
    EXPECT_EQ(Checked(group), std::vector<int>{step.Expected});
    EXPECT_EQ(Clicks, step.Clicks);
    EXPECT_TRUE(group->Buttons(step.Expected)->Focused());
  }
}

TEST_F(RadioGroupTest, ItemIndexInCodeChecksAndClicksWithinTheRange) {
  TRadioGroup* group = NewGroup(1);
  struct TCase {
    int Value, Expected;
    std::vector<int> Clicks;
  };
  const TCase cases[] = {{2, 2, {2}}, {2, 2, {}}, {9, 3, {3}}, {-1, -1, {}}, {-5, -1, {}}, {0, 0, {0}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Value);
    Clicks.clear();
    group->SetItemIndex(c.Value);
    EXPECT_EQ(group->ItemIndex(), c.Expected);
    EXPECT_EQ(Checked(group), c.Expected < 0 ? std::vector<int>{} : std::vector<int>{c.Expected});
    EXPECT_EQ(Clicks, c.Clicks);
  }
}

TEST_F(RadioGroupTest, ChangedItemsRemakeTheButtonsAndKeepTheIndexInRange) {
  TRadioGroup* group = NewGroup(3);
  group->Items()->Delete(3);
  ASSERT_EQ(group->ButtonCount(), 3);
  EXPECT_EQ(group->ItemIndex(), 2);
  EXPECT_EQ(Checked(group), std::vector<int>{2});
  group->Items()->Add("extra");
  ASSERT_EQ(group->ButtonCount(), 4);
  EXPECT_EQ(group->Buttons(3)->Caption(), "extra");
  group->Items()->Clear();
  EXPECT_EQ(group->ButtonCount(), 0);
  EXPECT_EQ(group->ItemIndex(), -1);
  EXPECT_TRUE(Clicks.empty());
}

TEST_F(RadioGroupTest, DisabledGroupDisablesItsButtons) {
  TRadioGroup* group = NewGroup(1);
  group->SetEnabled(false);
  for (int i = 0; i < group->ButtonCount(); ++i) EXPECT_FALSE(group->Buttons(i)->Enabled()) << i;
  Input::Click(group->Buttons(2), 20, 8);
  EXPECT_EQ(group->ItemIndex(), 1);
  group->SetEnabled(true);
  EXPECT_TRUE(group->Buttons(2)->Enabled());
}

TEST_F(RadioGroupTest, PaintsFrameCaptionAndTheCheckedMark) {
  TRadioGroup* group = NewGroup(1);
  // The etched frame's line at the left edge, the caption's ink on the top line.
  EXPECT_EQ(PixelOf(group, 0, 40), ColorToRGB(clBtnShadow));
  EXPECT_EQ(PixelOf(group, 1, 40), ColorToRGB(clBtnHighlight));
  EXPECT_TRUE(HasInk(group, Rect(10, 0, 80, 12), clBtnFace));
  // The mark in the style's look: the checked button's differs from the others', which
  // are all alike; every button shows its caption.
  auto mark = [this](TGroupButton* button) {
    std::vector<TColor> pixels;
    const int top = (button->Height() - 13) / 2;
    for (int y = top; y < top + 13; ++y)
      for (int x = 0; x < 13; ++x) pixels.push_back(PixelOf(button, x, y));
    return pixels;
  };
  const std::vector<TColor> checked = mark(group->Buttons(1)), unchecked = mark(group->Buttons(0));
  EXPECT_NE(checked, unchecked);
  for (int i = 0; i < group->ButtonCount(); ++i) {
    TGroupButton* button = group->Buttons(i);
    EXPECT_EQ(mark(button), i == 1 ? checked : unchecked) << i;
    EXPECT_TRUE(HasInk(button, Rect(17, 0, button->Width(), button->Height()), clBtnFace)) << "caption " << i;
  }
  EXPECT_TRUE(HasInk(group->Buttons(0), Rect(0, 0, 13, group->Buttons(0)->Height()), clBtnFace)) << "a mark";
}

}  // namespace
