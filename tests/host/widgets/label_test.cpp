// Labels: sizing to the text, the transparent and opaque look, and the accelerator that
// hands the focus to FocusControl.
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "host/widgets/ExtCtrls.h"
#include "host/widgets/StdCtrls.h"

namespace {

// A red panel without a bevel lies behind the label, so a pixel in the label's area tells whether
// the label painted its own background or let the parent show.
class LabelTest : public WidgetTest {
 protected:
  void SetUp() override {
    // The base call comes first because Form serves as owner and parent in the lines after it.
    WidgetTest::SetUp();
    Panel = new TPanel(Form.get());
    Panel->SetParent(Form.get());
    Panel->SetBounds(0, 0, 400, 200);
    Panel->SetBevelOuter(bvNone);
    Panel->SetColor(clRed);
    Label = new TLabel(Form.get());
    Label->SetParent(Panel);
    Label->SetBounds(100, 50, 65, 17);
  }
  // What the label's text measures with its font.
  TSize Measure(const String& text) {
    // One pixel is enough: the bitmap only lends its canvas for measuring and nothing is drawn.
    // The font is taken from the label at the time of the call, so a result from before a font
    // change is out of date afterwards.
    TBitmap bitmap(1, 1);
    bitmap.Canvas()->SetFont(Label->Font());
    return bitmap.Canvas()->TextExtent(text);
  }
  TPanel* Panel = nullptr;
  TLabel* Label = nullptr;
};

TEST_F(LabelTest, AutoSizeTakesTheSizeOfTheText) {
  EXPECT_TRUE(Label->AutoSize());
  Label->SetCaption("Hello world");
  const TSize size = Measure("Hello world");
  EXPECT_EQ(Label->Width(), size.cx);
  EXPECT_EQ(Label->Height(), size.cy);
  EXPECT_EQ(Label->Left(), 100);

  // A larger font makes a larger label.
  Label->Font()->SetHeight(-30);
  // Measured again, since size still holds the extent in the old font. The change was made on the
  // font object and not on the label, so the label must follow its font by itself.
  EXPECT_EQ(Label->Width(), Measure("Hello world").cx);
  EXPECT_GT(Label->Width(), size.cx);
  EXPECT_GT(Label->Height(), size.cy);
}

TEST_F(LabelTest, EmptyCaptionKeepsTheHeightOfOneLine) {
  Label->SetCaption("x");
  const int height = Label->Height();
  Label->SetCaption("");
  EXPECT_EQ(Label->Height(), height);
  // An empty caption is sized like a single space, so the label shrinks neither to zero width nor
  // to zero height.
  EXPECT_EQ(Label->Width(), Measure(" ").cx);
}

// KeepsRight tells which edge must stay put when the text grows: true means Left moves, false
// means Left stays.
struct TAutoSizeEdge {
  TAlignment Alignment;
  bool KeepsRight;
};

class LabelEdgeTest : public LabelTest, public ::testing::WithParamInterface<TAutoSizeEdge> {};

TEST_P(LabelEdgeTest, RightAlignedLabelsKeepTheirRightEdge) {
  Label->SetCaption("ab");
  Label->SetAlignment(GetParam().Alignment);
  // Both edges are noted after the first caption and the alignment are set, so just the resize
  // caused by the longer caption is judged.
  const int left = Label->Left(), right = Label->Left() + Label->Width();
  Label->SetCaption("a much longer caption");
  // Centred labels belong to the false branch: they keep their left edge, not their middle.
  if (GetParam().KeepsRight)
    EXPECT_EQ(Label->Left() + Label->Width(), right);
  else
    EXPECT_EQ(Label->Left(), left);
}

INSTANTIATE_TEST_SUITE_P(Alignments, LabelEdgeTest,
                         ::testing::Values(TAutoSizeEdge{taLeftJustify, false}, TAutoSizeEdge{taCenter, false},
                                           TAutoSizeEdge{taRightJustify, true}));

TEST_F(LabelTest, WordWrapKeepsTheWidthAndGrowsInHeight) {
  // AutoSize goes off first so that the 60 x 17 bounds survive the caption and wrapping changes.
  // Turning it on again at the end must resize the label at once, with no further change of text.
  Label->SetAutoSize(false);
  Label->SetBounds(100, 50, 60, 17);
  Label->SetWordWrap(true);
  Label->SetCaption("one two three four five six");
  EXPECT_EQ(Label->Width(), 60);  // AutoSize off: untouched
  EXPECT_EQ(Label->Height(), 17);
  Label->SetAutoSize(true);
  // The width is an upper limit, as wrapped lines may all be narrower than 60. Six words in that
  // width need at least three lines.
  EXPECT_LE(Label->Width(), 60);
  EXPECT_GE(Label->Height(), 3 * Measure("one").cy);
}

TEST_F(LabelTest, OpaqueLabelFillsItsColourAndTransparentOneLeavesTheParent) {
  Label->SetAutoSize(false);
  Label->SetBounds(100, 50, 80, 30);
  Label->SetCaption("A");
  Label->SetColor(clYellow);
  EXPECT_FALSE(Label->Transparent());
  // The label covers x 100 to 179 and y 50 to 79 in the panel, so (170, 75) is inside it but well
  // to the right of the single letter.
  EXPECT_EQ(PixelOf(Panel, 170, 75), clYellow);
  Label->SetTransparent(true);
  EXPECT_EQ(PixelOf(Panel, 170, 75), clRed);
  // The text itself is drawn either way.
  EXPECT_TRUE(HasInk(Panel, Rect(100, 50, 115, 70), clRed));
}

struct TAccelCase {
  const char* Caption;
  Word Key;
  bool ShowAccelChar;
  bool Focuses;
};

class LabelAccelTest : public LabelTest, public ::testing::WithParamInterface<TAccelCase> {};

TEST_P(LabelAccelTest, AltLetterFocusesTheFocusControl) {
  auto* first = new TPanel(Form.get());
  first->SetParent(Form.get());
  first->SetBounds(0, 250, 50, 20);
  first->SetTabStop(true);
  auto* target = new TPanel(Form.get());
  target->SetParent(Form.get());
  target->SetBounds(100, 250, 50, 20);
  target->SetTabStop(true);
  // The focus starts on another control, so that both a move to the target and the lack of one can
  // be seen.
  first->SetFocus();
  Input::ProcessPendingEvents();
  ASSERT_TRUE(first->Focused());

  Label->SetCaption(GetParam().Caption);
  Label->SetShowAccelChar(GetParam().ShowAccelChar);
  Label->SetFocusControl(target);
  Input::PressKey(GetParam().Key, ssAlt);
  Input::ProcessPendingEvents();
  EXPECT_EQ(target->Focused(), GetParam().Focuses);
  EXPECT_EQ(first->Focused(), !GetParam().Focuses);
}

// The letter after the ampersand counts, wherever it stands in the word. 'A' occurs in "Name" but
// is not marked, an ampersand is plain text once ShowAccelChar is off, and "&&" stands for a
// literal ampersand, so 'B' is no accelerator.
INSTANTIATE_TEST_SUITE_P(Keys, LabelAccelTest,
                         ::testing::Values(TAccelCase{"&Name", 'N', true, true},
                                           TAccelCase{"Na&me", 'M', true, true},
                                           TAccelCase{"&Name", 'A', true, false},
                                           TAccelCase{"&Name", 'N', false, false},
                                           TAccelCase{"a&&b", 'B', true, false}));

TEST_F(LabelTest, FocusControlIsForgottenWhenItGoes) {
  auto* target = new TPanel(Form.get());
  target->SetParent(Form.get());
  Label->SetFocusControl(target);
  // The target dies before the label that refers to it; the label has to drop its pointer or it
  // would be left dangling.
  delete target;
  EXPECT_EQ(Label->FocusControl(), nullptr);
}

}  // namespace
