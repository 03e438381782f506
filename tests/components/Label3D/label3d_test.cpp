// TLabel3D on a shown form: automatic size with its margins, the text rectangle and the
// layouts, the text effects and the disabled look read back from the parent's backing
// bitmap, the accelerator to the focus control with its free notification, and the
// declared defaults through the form reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "components/Label3D/Label3D.h"
#include "host/controls/Forms.h"
#include "host/streaming/FormReader.h"
#include "host/testing/Input.h"
#include "host/widgets/ExtCtrls.h"

namespace {

using enum TLabelBorderStyle;

class Label3DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(0, 0, 500, 400);
    Form->SetColor(clWhite);
    Form->Font()->SetName("Arial");
    Form->Font()->SetHeight(-11);
    Label = new TLabel3D(Form.get());
    Label->SetParent(Form.get());
    Label->SetBounds(20, 30, 130, 40);
    Label->SetTextAntialiased(false);  // exact colours for the pixel checks
    Form->Show();
    Input::ProcessPendingEvents();
  }
  void TearDown() override { Form.reset(); }

  // What `text` measures in the label's font.
  TSize Measure(const String& text) {
    TBitmap bitmap(1, 1);
    bitmap.Canvas()->SetFont(Label->Font());
    TRect r = Rect(0, 0, 0, 0);
    DrawText(bitmap.Canvas()->Handle(), text, -1, r, DT_CALCRECT);
    return {r.Right, r.Bottom};
  }

  // The label's area of the form as it shows after the pending paints, in label
  // coordinates.
  struct TShot {
    std::unique_ptr<TBitmap> Image;
    int Left, Top;
    TColor At(int x, int y) const { return Image->Canvas()->Pixels(Left + x, Top + y); }
  };
  TShot Shot() {
    Input::ProcessPendingEvents();
    TShot shot{std::make_unique<TBitmap>(Form->ClientWidth(), Form->ClientHeight(), pf32bit), Label->Left(),
               Label->Top()};
    HDC dc = GetDC(Form.get());
    BitBlt(shot.Image->Canvas()->Handle(), 0, 0, Form->ClientWidth(), Form->ClientHeight(), dc, 0, 0, SRCCOPY);
    ReleaseDC(Form.get(), dc);
    return shot;
  }
  // Rows of the label (y from 0) where a pixel of `color` lies, first and last.
  static std::pair<int, int> RowsOf(const TShot& shot, const TRect& r, TColor color) {
    int first = -1, last = -1;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        if (shot.At(x, y) == ColorToRGB(color)) {
          if (first < 0) first = y;
          last = y;
          break;
        }
    return {first, last};
  }
  static int CountOf(const TShot& shot, const TRect& r, TColor color) {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) n += shot.At(x, y) == ColorToRGB(color);
    return n;
  }

  std::unique_ptr<TForm> Form;
  TLabel3D* Label = nullptr;
};

TEST_F(Label3DTest, NewLabelHasItsInitialValues) {
  TLabel3D fresh(nullptr);
  EXPECT_EQ(fresh.Width(), 65);
  EXPECT_EQ(fresh.Height(), 17);
  EXPECT_FALSE(fresh.Transparent());
  EXPECT_TRUE(fresh.ControlStyle() & csReplicatable);
  EXPECT_TRUE(fresh.ShowAccelChar());
  EXPECT_TRUE(fresh.TextAntialiased());
  EXPECT_TRUE(fresh.TextShadowFill());
  EXPECT_EQ(fresh.TextShadowColor(), clGray);
  EXPECT_EQ(fresh.TextShadowWidth(), 1);
  EXPECT_EQ(fresh.TextStyle(), taNone);
  EXPECT_EQ(fresh.BorderStyle(), sbsNone);
  EXPECT_EQ(fresh.Layout(), tlTop);
  EXPECT_FALSE(fresh.AutoSize());
}

struct TAutoSizeCase {
  const char* Name;
  TLabelBorderStyle Border;
  TTextStyle Style;
  int ShadowWidth;
  int OffsetHorz, OffsetVert;
  int Margin;  // added to the text's extent on both axes, besides twice the offsets
};

// A caption measuring 57 x 13 becomes 59 x 15, 63 x 19 lowered, 64 x 20 framed and
// 69 x 25 framed with a five-pixel shadow.
TEST_F(Label3DTest, AutoSizeAddsTheMarginsOfBorderEffectAndOffsets) {
  const TAutoSizeCase cases[] = {
      {"plain", sbsNone, taNone, 1, 0, 0, 2},
      {"lowered", sbsLowered, taNone, 1, 0, 0, 6},
      {"single", sbsSingle, taNone, 1, 0, 0, 6},
      {"frame", sbsFrame, taNone, 1, 0, 0, 7},
      {"in frame", sbsInFrame, taNone, 1, 0, 0, 7},
      {"frame, shadow 5", sbsFrame, taShadow, 5, 0, 0, 12},
      {"raised look", sbsNone, taOuter, 1, 0, 0, 4},
      {"sunken look", sbsBorder, taInner, 1, 0, 0, 8},
      {"offsets", sbsNone, taNone, 1, 3, 7, 2},
  };
  const String caption = "Beschriftung";
  const TSize extent = Measure(caption);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TLabel3D* label = new TLabel3D(Form.get());
    label->SetParent(Form.get());
    label->SetBounds(200, 100, 10, 10);
    label->SetCaption(caption);
    label->SetBorderStyle(c.Border);
    label->SetTextShadowWidth(Byte(c.ShadowWidth));
    label->SetTextStyle(c.Style);
    label->SetTextOffsetHorz(Byte(c.OffsetHorz));
    label->SetTextOffsetVert(Byte(c.OffsetVert));
    EXPECT_EQ(label->Width(), 10) << "no sizing while AutoSize is off";
    label->SetAutoSize(true);
    EXPECT_EQ(label->Left(), 200);
    EXPECT_EQ(label->Top(), 100);
    EXPECT_EQ(label->Width(), extent.cx + c.Margin + 2 * c.OffsetHorz);
    EXPECT_EQ(label->Height(), extent.cy + c.Margin + 2 * c.OffsetVert);
    delete label;
  }
}

TEST_F(Label3DTest, AutoSizeFollowsCaptionAndFontButNotSingleLines) {
  Label->SetAutoSize(true);
  Label->SetCaption("kurz");
  const int shortWidth = Label->Width();
  Label->SetCaption("viel länger als kurz");
  EXPECT_GT(Label->Width(), shortWidth);
  const int width = Label->Width();
  Label->Font()->SetHeight(-20);
  EXPECT_GT(Label->Width(), width);
  EXPECT_EQ(Label->Height(), Measure("viel länger als kurz").cy + 2);

  // Adding a line does not size the label; assigning the whole list does.
  const int height = Label->Height();
  Label->Text()->Add("eine Zeile");
  Label->Text()->Add("und noch eine");
  EXPECT_EQ(Label->Height(), height);
  TStringList lines;
  lines.Add("eins");
  lines.Add("zwei");
  Label->SetText(&lines);
  EXPECT_EQ(Label->Height(), Measure("eins\r\nzwei").cy + 2);
}

struct TTextRectCase {
  TLabelBorderStyle Border;
  int OffsetHorz, OffsetVert;
  TRect Expected;
};

TEST_F(Label3DTest, TextRectangleInsets) {
  const TTextRectCase cases[] = {
      {sbsNone, 0, 0, {1, 2, 130, 40}},
      {sbsLowered, 0, 0, {2, 3, 130, 40}},
      {sbsSingle, 0, 0, {2, 3, 130, 40}},
      {sbsFrame, 0, 0, {3, 4, 130, 40}},
      {sbsInFrame, 0, 0, {3, 4, 130, 40}},
      {sbsLowered, 5, 3, {7, 6, 125, 37}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Border));
    Label->SetBorderStyle(c.Border);
    Label->SetTextOffsetHorz(Byte(c.OffsetHorz));
    Label->SetTextOffsetVert(Byte(c.OffsetVert));
    EXPECT_EQ(Label->TextRect(), c.Expected);
  }
}

// The layouts measure the text from the rectangle's top, so tlBottom leaves a gap as
// large as the top inset under the text, and tlCenter sits half of it above the middle.
TEST_F(Label3DTest, LayoutPlacesTheTextAsMeasuredFromTheTop) {
  Label->SetBorderStyle(sbsLowered);  // text rectangle (2, 3, 130, 40)
  Label->Font()->SetColor(clRed);
  Label->SetCaption("Ag");
  const int textHeight = Measure("Ag").cy;
  const TRect inside = Rect(2, 3, 129, 39);

  Label->SetLayout(tlTop);
  const auto [topFirst, topLast] = RowsOf(Shot(), inside, clRed);
  ASSERT_GE(topFirst, 3);

  struct TLayoutCase {
    TTextLayout Layout;
    int TextTop;  // where the text's cell starts
  } cases[] = {
      {tlBottom, 40 - (3 + textHeight)},
      {tlCenter, 3 + 37 / 2 - (3 + textHeight) / 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Layout));
    Label->SetLayout(c.Layout);
    const auto [first, last] = RowsOf(Shot(), inside, clRed);
    EXPECT_EQ(first - topFirst, c.TextTop - 3);
    EXPECT_EQ(last - topLast, c.TextTop - 3);
  }
}

TEST_F(Label3DTest, TextLinesReplaceTheCaption) {
  Label->Font()->SetColor(clRed);
  Label->SetCaption("WWWWWWWWWWWW");
  const int captionInk = CountOf(Shot(), Rect(0, 0, 130, 40), clRed);
  Label->Text()->Add("i");
  const int lineInk = CountOf(Shot(), Rect(0, 0, 130, 40), clRed);
  EXPECT_GT(lineInk, 0);
  EXPECT_LT(lineInk * 4, captionInk);

  // One empty line draws nothing at all.
  Label->Text()->Put(0, "");
  Label->Invalidate();
  EXPECT_EQ(CountOf(Shot(), Rect(0, 0, 130, 40), clRed), 0);
}

// A five-pixel shadow with fill is a solid extrusion: the shadow covers every step
// between the text and its farthest copy; without fill one copy lies five pixels off.
TEST_F(Label3DTest, ShadowWidthWithAndWithoutFill) {
  Label->SetBounds(20, 30, 130, 60);
  Label->Font()->SetHeight(-16);
  Label->Font()->SetStyle(fsBold);
  Label->Font()->SetColor(clRed);
  Label->SetTextShadowColor(clBlue);
  Label->SetTextStyle(taShadow);
  Label->SetTextShadowWidth(5);
  Label->SetCaption("I");
  const TShot filled = Shot();
  Label->SetTextShadowFill(false);
  const TShot single = Shot();

  // The text's left column.
  int stem = -1;
  for (int x = 0; x < 130 && stem < 0; ++x)
    for (int y = 0; y < 60; ++y)
      if (filled.At(x, y) == ColorToRGB(clRed)) {
        stem = x;
        break;
      }
  ASSERT_GE(stem, 0);
  const int row = 14;
  ASSERT_EQ(filled.At(stem, row), ColorToRGB(clRed));
  const TRect all = Rect(0, 0, 130, 60);
  EXPECT_GT(CountOf(filled, all, clBlue), CountOf(single, all, clBlue));
  // Right of the stem: the filled shadow fills the gap up to the farthest copy; the
  // single copy leaves the background between.
  int filledGap = 0, singleGap = 0;
  for (int x = stem; x < stem + 7; ++x) {
    filledGap += filled.At(x, row) == ColorToRGB(clWhite);
    singleGap += single.At(x, row) == ColorToRGB(clWhite);
  }
  EXPECT_EQ(filledGap, 0);
  EXPECT_GT(singleGap, 0);
}

// Disabled, the label is engraved in the button highlight and shadow whatever its
// style; enabled the style's colours show.
TEST_F(Label3DTest, DisabledLabelIsEngravedWhateverItsStyle) {
  Label->Font()->SetColor(clRed);
  Label->SetTextShadowColor(clBlue);
  Label->SetCaption("Gesperrt");
  for (TTextStyle style : {taNone, taShadow, taOuter, taInner}) {
    SCOPED_TRACE(int(style));
    Label->SetTextStyle(style);
    Label->SetEnabled(true);
    EXPECT_GT(CountOf(Shot(), Rect(0, 0, 130, 40), clRed), 0);
    Label->SetEnabled(false);
    const TShot shot = Shot();
    EXPECT_EQ(CountOf(shot, Rect(0, 0, 130, 40), clRed), 0);
    EXPECT_EQ(CountOf(shot, Rect(0, 0, 130, 40), clBlue), 0);
    EXPECT_GT(CountOf(shot, Rect(0, 0, 130, 40), clBtnShadow), 0);
  }
}

TEST_F(Label3DTest, TransparentLeavesTheParentsPixels) {
  Label->SetColor(clYellow);
  Label->SetCaption("");
  EXPECT_EQ(Shot().At(60, 20), ColorToRGB(clYellow));
  Label->SetTransparent(true);
  EXPECT_EQ(Shot().At(60, 20), ColorToRGB(clWhite));
  EXPECT_FALSE(Label->ControlStyle() & csOpaque);
}

TEST_F(Label3DTest, BordersDrawTheirEdges) {
  struct TBorderCase {
    TLabelBorderStyle Border;
    TColor TopLeft;       // the outer top-left pixel
    TColor BottomRight;   // the outer bottom-right pixel
  } cases[] = {
      {sbsSingle, clWindowFrame, clWindowFrame},
      {sbsLowered, clBtnShadow, clBtnHighlight},
      {sbsRaised, clBtnHighlight, clBtnShadow},
      {sbsBorder, clBtnShadow, clBtnHighlight},
  };
  Label->SetColor(clYellow);
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Border));
    Label->SetBorderStyle(c.Border);
    const TShot shot = Shot();
    EXPECT_EQ(shot.At(0, 0), ColorToRGB(c.TopLeft));
    EXPECT_EQ(shot.At(129, 39), ColorToRGB(c.BottomRight));
  }
}

// --- accelerator ---

class Label3DAccelTest : public Label3DTest {
 protected:
  void SetUp() override {
    Label3DTest::SetUp();
    First = MakePanel(0, 300);
    Target = MakePanel(100, 300);
    First->SetFocus();
    Input::ProcessPendingEvents();
  }
  TPanel* MakePanel(int left, int top) {
    auto* panel = new TPanel(Form.get());
    panel->SetParent(Form.get());
    panel->SetBounds(left, top, 50, 20);
    panel->SetTabStop(true);
    return panel;
  }
  TPanel* First = nullptr;
  TPanel* Target = nullptr;
};

TEST_F(Label3DAccelTest, AltLetterOfTheCaptionFocusesTheFocusControl) {
  struct TAccelCase {
    const char* Caption;
    const char* Line;  // a text line shown instead of the caption, or null
    Word Key;
    bool ShowAccelChar;
    bool Enabled;
    bool Focuses;
  } cases[] = {
      {"&Name", nullptr, 'N', true, true, true},
      {"Na&me", nullptr, 'M', true, true, true},
      {"&Name", "&Anders", 'N', true, true, true},   // the caption counts, not the lines
      {"&Name", "&Anders", 'A', true, true, false},
      {"&Name", nullptr, 'N', false, true, false},
      {"&Name", nullptr, 'N', true, false, false},
      {"a&&b", nullptr, 'B', true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Caption + std::string(" ") + char(c.Key));
    First->SetFocus();
    Input::ProcessPendingEvents();
    Label->Text()->Clear();
    if (c.Line != nullptr) Label->Text()->Add(c.Line);
    Label->SetCaption(c.Caption);
    Label->SetShowAccelChar(c.ShowAccelChar);
    Label->SetEnabled(c.Enabled);
    Label->SetFocusControl(Target);
    Input::PressKey(c.Key, ssAlt);
    Input::ProcessPendingEvents();
    EXPECT_EQ(Target->Focused(), c.Focuses);
  }
}

TEST_F(Label3DAccelTest, DestroyedFocusControlIsForgotten) {
  Label->SetCaption("&Name");
  Label->SetFocusControl(Target);
  delete Target;
  EXPECT_EQ(Label->FocusControl(), nullptr);
  Input::PressKey('N', ssAlt);
  Input::ProcessPendingEvents();
  EXPECT_TRUE(First->Focused());
}

// --- the form reader ---

TEST(Label3DReaderTest, DescriptionSetsPropertiesAndResolvesTheFocusControlLater) {
  const char* text = R"(object F: TForm
  object L: TLabel3D
    Left = 10
    Top = 10
    Width = 130
    Height = 40
    AutoSize = True
    BorderStyle = sbsFrame
    Caption = '&Wert'
    FocusControl = P
    Layout = tlCenter
    Text.Strings = (
      'mit Text'
      'Text')
    TextShadowColor = clWhite
    TextShadowWidth = 5
    TextStyle = taShadow
    Transparent = True
  end
  object P: TPanel
    Left = 10
    Top = 100
    Width = 50
    Height = 20
  end
end
)";
  TForm form(nullptr);
  ReadForm(&form, text);
  auto* label = dynamic_cast<TLabel3D*>(form.FindComponent("L"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->FocusControl(), form.FindComponent("P"));
  EXPECT_EQ(label->BorderStyle(), sbsFrame);
  EXPECT_EQ(label->Layout(), tlCenter);
  EXPECT_EQ(label->Text()->Count(), 2);
  EXPECT_EQ(label->TextShadowWidth(), 5);
  EXPECT_EQ(label->TextStyle(), taShadow);
  EXPECT_TRUE(label->Transparent());
  // Sized once, after loading: the two lines with the frame's and the shadow's margins.
  TBitmap bitmap(1, 1);
  bitmap.Canvas()->SetFont(label->Font());
  TRect r = Rect(0, 0, 0, 0);
  DrawText(bitmap.Canvas()->Handle(), "mit Text\r\nText", -1, r, DT_CALCRECT);
  EXPECT_EQ(label->Width(), r.Right + 12);
  EXPECT_EQ(label->Height(), r.Bottom + 12);

  // Written back, only what differs from the declared defaults is stored.
  const TFormObject object = WriteComponent(label);
  auto stored = [&](const String& name) -> const TFormValue* {
    for (const TFormProperty& p : object.Properties)
      if (p.Name == name) return &p.Value;
    return nullptr;
  };
  ASSERT_NE(stored("BorderStyle"), nullptr);
  EXPECT_EQ(stored("BorderStyle")->Text, "sbsFrame");
  ASSERT_NE(stored("FocusControl"), nullptr);
  EXPECT_EQ(stored("FocusControl")->Text, "P");
  EXPECT_EQ(stored("ShowAccelChar"), nullptr);
  EXPECT_EQ(stored("TextShadowFill"), nullptr);
  EXPECT_EQ(stored("TextAntialiased"), nullptr);
}

}  // namespace
