// TKVButton on a shown form, driven by synthetic pointer and key input: the shape test
// against the mask, presses and drags, the right button, switches and their groups,
// the keyboard paths, the looks of focus and of the disabled state, the caption's
// placement, the hover timer, the cursor, auto size, the mask's scaling, and the
// declared defaults through the form reader.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "components/KVButton/KVButton.h"
#include "host/graphics/Resources.h"
#include "host/classes/Streams.h"
#include "host/streaming/FormReader.h"
#include "host/testing/Input.h"

namespace {

// Drives a TKVButton with synthetic pointer and key input and judges it by its state, its event
// counts and the pixels on the window. The three face colours stand for the normal, hover and
// pressed looks, so one pixel away from the caption tells which is shown. Most tests rely on the
// mask from BarMask, which makes only the middle columns sensitive. The fixture parks the pointer
// off the buttons, and tests that loop over cases put back the pointer, focus or counters they
// depend on. The last test reads buttons from form text and checks what is written back.
constexpr TColor kNormalFace = TColor(0x0000C0);   // red
constexpr TColor kHotFace = TColor(0x00C000);      // green
constexpr TColor kPressedFace = TColor(0xC00000);  // blue

// The caller owns the bitmap. Tests often pass a temporary's pointer straight to a setter, so the
// button must have copied the picture by the end of that statement.
std::unique_ptr<TBitmap> Solid(int width, int height, TColor color, TPixelFormat format = pf24bit) {
  auto b = std::make_unique<TBitmap>(width, height, format);
  b->Canvas()->Brush()->SetColor(color);
  b->Canvas()->FillRect(Rect(0, 0, width, height));
  return b;
}

// 120 x 35: white, black from x = 10 to 109 (the shape), so the ten columns at each
// end are off the shape.
std::unique_ptr<TBitmap> BarMask() {
  auto b = Solid(120, 35, clWhite);
  b->Canvas()->Brush()->SetColor(clBlack);
  b->Canvas()->FillRect(Rect(10, 0, 110, 35));
  return b;
}

// Button is the one under test, with three faces and a mask of exactly its own size, 120 x 35.
// Other is a second place for the focus to go. Both belong to the form, so the raw pointers are
// good only while Form lives.
class KVButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(0, 0, 400, 300);
    Button = new TKVButton(Form.get());
    Button->SetParent(Form.get());
    Button->SetBounds(20, 20, 120, 35);
    Button->SetCaption("&Go");
    Button->SetButtNormal(Solid(120, 35, kNormalFace).get());
    Button->SetButtMarkiert(Solid(120, 35, kHotFace).get());
    Button->SetButtGedrueckt(Solid(120, 35, kPressedFace).get());
    Button->SetButtMaske(BarMask().get());
    Button->OnClick = [this](TObject* s) {
      ++Clicks;
      ClickSender = s;
    };
    Button->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { ++Downs; };
    Button->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { ++Ups; };
    Other = new TKVButton(Form.get());
    Other->SetParent(Form.get());
    Other->SetBounds(200, 200, 101, 25);
    Other->SetCaption("Other");
    Form->Show();
    Input::ProcessPendingEvents();
    // (390, 290) lies outside both buttons, so a test starts without hover and with the normal
    // face showing.
    Input::MoveTo(Form.get(), 390, 290);
  }
  void TearDown() override {
    Form.reset();
    // The screen cursor is global, and a button under the pointer may have changed it, so it is
    // put back for the next test.
    Screen->SetCursor(crDefault);
  }

  TColor Pixel(TWinControl* control, int x, int y) {
    HDC dc = GetDC(control);
    // The colour is read before the context is released, since the context must not be used
    // afterwards.
    const TColor c = dc->Pixels(x, y);
    ReleaseDC(control, dc);
    return c;
  }
  // The face shown now, read where no caption is drawn.
  TColor Face() { return Pixel(Button, 60, 2); }

  // Pixels of `color` inside `r` of the button.
  int CountColor(TRect r, TColor color) {
    int n = 0;
    HDC dc = GetDC(Button);
    // Right and Bottom are excluded, so Rect(0, 0, 120, 35) covers the whole button and a
    // rectangle one pixel wide counts a single column.
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        if (dc->Pixels(x, y) == color) ++n;
    ReleaseDC(Button, dc);
    return n;
  }
  // The box around the pixels of `color`.
  TRect InkBox(TColor color) {
    // Starts inside out, so the first matching pixel sets all four edges. Right and Bottom lie one
    // past the last match: a single pixel at (5, 7) gives (5, 7, 6, 8). Without a match the box
    // stays (1000, 1000, -1, -1).
    TRect box = Rect(1000, 1000, -1, -1);
    HDC dc = GetDC(Button);
    for (int y = 0; y < Button->Height(); ++y)
      for (int x = 0; x < Button->Width(); ++x)
        if (dc->Pixels(x, y) == color) {
          box.Left = std::min(box.Left, x);
          box.Top = std::min(box.Top, y);
          box.Right = std::max(box.Right, x + 1);
          box.Bottom = std::max(box.Bottom, y + 1);
        }
    ReleaseDC(Button, dc);
    return box;
  }

  // Makes a switch 60 pixels wide in a row at y = 100; callers place them 70 apart so that they do
  // not overlap. It counts into the same Clicks and ClickSender as Button. The form owns it, but a
  // test may delete it earlier.
  TKVButton* MakeSwitch(int x, int groupIndex) {
    auto* b = new TKVButton(Form.get());
    b->SetParent(Form.get());
    b->SetBounds(x, 100, 60, 25);
    b->SetButtTyp(Schalter);
    b->SetGroupIndex(groupIndex);
    b->OnClick = [this](TObject* s) {
      ++Clicks;
      ClickSender = s;
    };
    return b;
  }

  std::unique_ptr<TForm> Form;
  TKVButton* Button = nullptr;
  TKVButton* Other = nullptr;
  int Clicks = 0, Downs = 0, Ups = 0;
  TObject* ClickSender = nullptr;
};

TEST_F(KVButtonTest, NewButtonHasItsInitialValues) {
  TKVButton b(nullptr);
  EXPECT_EQ(b.Width(), 101);
  EXPECT_EQ(b.Height(), 25);
  EXPECT_TRUE(b.TabStop());
  EXPECT_TRUE(b.ParentColor());
  EXPECT_EQ(b.Alignment(), taCenter);
  EXPECT_EQ(b.TextLayout(), tlCenter);
  EXPECT_TRUE(b.TextShow());
  EXPECT_EQ(b.TextOffsetHorz(), 0);
  EXPECT_EQ(b.TextShadowColor(), clWhite);
  EXPECT_EQ(b.TextMarkiertShadowColor(), clWhite);
  EXPECT_EQ(b.TextGedruecktShadowColor(), clWhite);
  EXPECT_EQ(b.TextMarkiertColor(), clBlack);
  // The scope operator is needed because the fixture's member Button hides the enumerator of that
  // name.
  EXPECT_EQ(b.ButtTyp(), ::Button);
  EXPECT_TRUE(b.ButtNormal()->Empty());
  EXPECT_TRUE(b.ButtMaske()->Empty());
  EXPECT_FALSE(b.HoverPolling());
  const TControlStyle style = b.ControlStyle();
  EXPECT_TRUE(style & csOpaque);
  EXPECT_TRUE(style & csCaptureMouse);
  EXPECT_FALSE(style & csAcceptsControls);
}

// --- the shape ---

struct HoverCase {
  const char* Name;
  bool WithMask;
  int X, Y;
  bool Hover;
};

TEST_F(KVButtonTest, HoverFollowsTheBlackOfTheMaskAndLeavesOutTheLeftColumnAndTopRow) {
  // BarMask is black from x = 10 to 109, so 10 is on the shape while 5 and 115 are off it. Without
  // a mask the whole rectangle counts, yet x = 0 and y = 0 remain outside, and the far corner
  // (119, 34) is inside.
  const HoverCase cases[] = {
      {"on the shape", true, 60, 17, true},
      {"white corner left", true, 5, 17, false},
      {"white corner right", true, 115, 17, false},
      {"first black column", true, 10, 17, true},
      {"top row", true, 60, 0, false},
      {"no mask, corner", false, 5, 17, true},
      {"no mask, left column", false, 0, 17, false},
      {"no mask, top row", false, 60, 0, false},
      {"no mask, bottom right", false, 119, 34, true},
  };
  for (const HoverCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A null mask removes the previous one. The temporary from BarMask lives until the end of this
    // statement, which is as long as the setter needs it.
    Button->SetButtMaske(c.WithMask ? BarMask().get() : nullptr);
    // Leaves the button before each case, so the hover read below comes from a fresh entry and not
    // from the case before.
    Input::MoveTo(Form.get(), 390, 290);
    Input::MoveTo(Button, c.X, c.Y);
    EXPECT_EQ(Button->Hover(), c.Hover);
    EXPECT_EQ(Face(), c.Hover ? kHotFace : kNormalFace);
    EXPECT_EQ(Button->HoverPolling(), c.Hover);
  }
}

TEST_F(KVButtonTest, PressOnAWhiteCornerDoesNothingAndTheReleaseOnlyClearsThePendingMark) {
  // With the focus elsewhere, a focus wrongly taken by the corner press would show in the check
  // below.
  Other->SetFocus();
  Input::Press(Button, 5, 17);
  EXPECT_EQ(Downs, 0);
  EXPECT_FALSE(Button->Pressed());
  EXPECT_EQ(Face(), kNormalFace);
  Input::Release(Button, 5, 17);
  EXPECT_EQ(Clicks, 0);
  EXPECT_EQ(Ups, 0);
  EXPECT_FALSE(Button->Focused());
  // The next press on the shape is a press again.
  Input::Click(Button, 60, 17);
  EXPECT_EQ(Downs, 1);
  EXPECT_EQ(Ups, 1);
  EXPECT_EQ(Clicks, 1);
  EXPECT_EQ(ClickSender, Button);
}

TEST_F(KVButtonTest, TheCaptionIsNoPartOfTheShape) {
  Button->SetAlignment(taLeftJustify);
  Button->SetTextOffsetHorz(0);
  Button->Repaint();
  const TRect text = Button->TextRect();
  // Both checks secure the premise: the caption must really reach into the ten white columns, or
  // the click at x = 3 would prove nothing about it.
  ASSERT_LT(text.Left, 10);
  ASSERT_GT(CountColor(Rect(0, 0, 10, 35), clBlack), 0);  // caption ink on the corner
  Input::Click(Button, 3, (text.Top + text.Bottom) / 2);
  EXPECT_EQ(Clicks, 0);
  EXPECT_EQ(Downs, 0);
}

TEST_F(KVButtonTest, DraggingOffTheShapeWhilePressed) {
  struct Case {
    const char* Name;
    bool WithMask;
    int OffX, OffY;      // where the pointer goes while pressed (button coordinates)
    TColor FaceThere;    // the face shown with the pointer there
    int ClicksAfter;     // clicks after releasing there
  };
  // With a mask, leaving the shape brings the normal face back, and a release there does not
  // click. Without one the pressed face stays while the button is held, and the release decides:
  // (60, 60) is below the 35 pixel high button and gives no click, (5, 17) is still inside and
  // gives one.
  const Case cases[] = {
      {"mask, onto the corner", true, 5, 17, kNormalFace, 0},
      {"mask, out of the button", true, 60, 60, kNormalFace, 0},
      {"no mask, out of the button", false, 60, 60, kPressedFace, 0},
      {"no mask, onto the corner", false, 5, 17, kPressedFace, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Button->SetButtMaske(c.WithMask ? BarMask().get() : nullptr);
    Clicks = 0;
    // Each case begins with a press on the shape, which is on it with or without the mask.
    Input::Press(Button, 60, 17);
    EXPECT_TRUE(Button->Pressed());
    EXPECT_EQ(Face(), kPressedFace);
    Input::MoveTo(Button, c.OffX, c.OffY);
    EXPECT_EQ(Face(), c.FaceThere);
    Input::Release(Button, c.OffX, c.OffY);
    EXPECT_EQ(Clicks, c.ClicksAfter);
    EXPECT_FALSE(Button->Pressed());
  }
}

TEST_F(KVButtonTest, RightButtonPressesFireMouseDownAndTakeTheFocusButFreezeHoverUntilRelease) {
  Input::Press(Button, 60, 17, mbRight);
  EXPECT_EQ(Downs, 1);
  EXPECT_TRUE(Button->Focused());
  EXPECT_FALSE(Button->Pressed());
  Input::MoveTo(Button, 5, 17);  // onto the corner: the hover state stays
  EXPECT_TRUE(Button->Hover());
  Input::Release(Button, 5, 17, mbRight);
  // The right button's press was reported as a mouse down, but its release is not reported as a
  // mouse up, nor does it click.
  EXPECT_EQ(Ups, 0);
  EXPECT_EQ(Clicks, 0);
  // It takes a move after the release for the hover to be worked out again; the release alone is
  // not checked to do so.
  Input::MoveTo(Button, 6, 17);  // thawed
  EXPECT_FALSE(Button->Hover());
}

// --- switches ---

TEST_F(KVButtonTest, GroupedSwitchesKeepOneDownAndAllowAllUpLetsTheDownOneGoUp) {
  for (bool allowAllUp : {false, true}) {
    SCOPED_TRACE(allowAllUp ? "AllowAllUp" : "not AllowAllUp");
    auto* a = MakeSwitch(10, 1);
    auto* b = MakeSwitch(80, 1);
    // Set on one switch only; the other must take it over because both are in group 1.
    a->SetAllowAllUp(allowAllUp);
    EXPECT_EQ(b->AllowAllUp(), allowAllUp);  // spread through the group
    Clicks = 0;
    Input::Click(a, 30, 12);
    EXPECT_TRUE(a->Down());
    Input::Click(a, 30, 12);
    // The second click on a down switch raises it only with AllowAllUp; otherwise it stays down.
    // Both clicks are counted either way.
    EXPECT_EQ(a->Down(), !allowAllUp);
    EXPECT_EQ(Clicks, 2);
    Input::Click(b, 30, 12);
    Input::Click(a, 30, 12);
    EXPECT_TRUE(a->Down());
    EXPECT_FALSE(b->Down());
    EXPECT_EQ(ClickSender, a);
    // Removes this round's switches, so the next round's group 1 holds only the new pair and no
    // AllowAllUp value left from before.
    delete a;
    delete b;
  }
}

TEST_F(KVButtonTest, DownSetterWorksOnlyOnSwitchesAndReleasesTheGroupWithoutClicks) {
  // Button is of the plain type here, so the setter has no effect on it.
  Button->SetDown(true);
  EXPECT_FALSE(Button->Down());
  auto* a = MakeSwitch(10, 1);
  auto* b = MakeSwitch(80, 1);
  // Group index 0 means no group: this switch stays down when b goes down, while a, which shares
  // group 1 with b, is released.
  auto* loose = MakeSwitch(150, 0);
  a->SetDown(true);
  loose->SetDown(true);
  b->SetDown(true);
  EXPECT_FALSE(a->Down());
  EXPECT_TRUE(b->Down());
  EXPECT_TRUE(loose->Down());
  EXPECT_EQ(Clicks, 0);
}

TEST_F(KVButtonTest, GroupIndexAdoptsTheGroupsAllowAllUp) {
  auto* a = MakeSwitch(10, 2);
  auto* b = MakeSwitch(80, 2);
  a->SetAllowAllUp(true);
  auto* c = MakeSwitch(150, 0);
  EXPECT_FALSE(c->AllowAllUp());
  // The switch starts outside any group with AllowAllUp off. On joining group 2 it takes the value
  // that a spread there, and does not impose its own.
  c->SetGroupIndex(2);
  EXPECT_TRUE(c->AllowAllUp());
  EXPECT_TRUE(b->AllowAllUp());
  // Buttons of another group keep theirs.
  EXPECT_FALSE(Button->AllowAllUp());
}

// --- keyboard ---

TEST_F(KVButtonTest, EnterEscapeAndSpaceClickTheFocusedButton) {
  struct Case {
    const char* Name;
    Word Key;
    TShiftState Shift;
    int Clicks;
  };
  // Enter, Escape and Space click only without a modifier; Shift or Ctrl with the same key does
  // nothing.
  const Case cases[] = {
      {"Enter", VK_RETURN, 0, 1},
      {"Escape", VK_ESCAPE, 0, 1},
      {"Space", VK_SPACE, 0, 1},
      {"Shift+Enter", VK_RETURN, ssShift, 0},
      {"Ctrl+Escape", VK_ESCAPE, ssCtrl, 0},
      {"a letter", 'X', 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Focus is requested again for each case, because these keys act on the focused button.
    Button->SetFocus();
    Clicks = 0;
    Input::PressKey(c.Key, c.Shift);
    EXPECT_EQ(Clicks, c.Clicks);
  }
}

TEST_F(KVButtonTest, AltAndTheUnderlinedLetterClickFromAnywhereTheLetterAloneDoesNot) {
  Other->SetFocus();
  Input::PressKey('G');
  EXPECT_EQ(Clicks, 0);
  // Alt with another letter must not click, so it is the underlined letter that counts and not Alt
  // alone.
  Input::PressKey('H', ssAlt);
  EXPECT_EQ(Clicks, 0);
  // The accelerator works while Other has the focus, and it brings the focus to Button as well as
  // clicking it.
  Input::PressKey('G', ssAlt);
  EXPECT_EQ(Clicks, 1);
  EXPECT_TRUE(Button->Focused());
  // Disabled buttons take no accelerator.
  Other->SetFocus();
  Button->SetEnabled(false);
  Input::PressKey('G', ssAlt);
  EXPECT_EQ(Clicks, 1);
}

TEST_F(KVButtonTest, AKeyboardClickDoesNotLetALaterPressOnTheCornerClick) {
  Button->SetFocus();
  Input::PressKey(VK_RETURN);
  ASSERT_EQ(Clicks, 1);
  // The count must stay at 1: nothing left over from the keyboard click may turn a press and
  // release on the white corner into a click.
  Input::Click(Button, 5, 17);
  EXPECT_EQ(Clicks, 1);
}

TEST_F(KVButtonTest, KeyboardClickOnASwitchTogglesIt) {
  Button->SetButtTyp(Schalter);
  Button->SetFocus();
  Input::PressKey(VK_SPACE);
  EXPECT_TRUE(Button->Down());
  // A switch that is down shows the pressed face even though no mouse button is held.
  EXPECT_EQ(Face(), kPressedFace);
  Input::PressKey(VK_SPACE);
  EXPECT_FALSE(Button->Down());
}

// --- looks ---

TEST_F(KVButtonTest, FocusLooks) {
  struct Case {
    const char* Name;
    bool ButtShowFocus, TextShowFocus;
    TColor Face;
    bool MarkedText, FocusRect;
  };
  // Either flag alone gives the caption its marked colour. ButtShowFocus also brings the hover
  // face, and TextShowFocus the focus rectangle.
  const Case cases[] = {
      {"no focus marks", false, false, kNormalFace, false, false},
      {"text focus", false, true, kNormalFace, true, true},
      {"face focus", true, false, kHotFace, true, false},
      {"both", true, true, kHotFace, true, true},
  };
  // Black and yellow differ from the face colours, so counting them tells the plain caption from
  // the marked one.
  Button->Font()->SetColor(clBlack);
  Button->SetTextMarkiertColor(clYellow);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Button->SetButtShowFocus(c.ButtShowFocus);
    Button->SetTextShowFocus(c.TextShowFocus);
    // The focus goes away and comes back, so the button gains it anew with this case's flags
    // already set.
    Other->SetFocus();
    Button->SetFocus();
    ASSERT_TRUE(Button->ButtonFocused());
    ASSERT_FALSE(Button->Hover());  // the pointer is elsewhere
    Button->Repaint();
    EXPECT_EQ(Face(), c.Face);
    const TRect text = Button->TextRect();
    EXPECT_EQ(CountColor(text, clYellow) > 0, c.MarkedText);
    EXPECT_EQ(CountColor(text, clBlack) > 0, !c.MarkedText);
    // The focus rectangle lies two pixels outside the text on the left and right.
    const TColor face = c.Face;
    // The strip is one pixel wide, so its height is its pixel count. Taking off the face-coloured
    // pixels leaves those drawn by the focus rectangle.
    const int leftMarks = Rect(text.Left - 2, text.Top, text.Left - 1, text.Bottom).Height() -
                          CountColor(Rect(text.Left - 2, text.Top, text.Left - 1, text.Bottom), face);
    EXPECT_EQ(leftMarks > 0, c.FocusRect);
    // The next column outwards must be pure face, which pins the rectangle to exactly two pixels
    // on the left.
    EXPECT_EQ(CountColor(Rect(text.Left - 3, text.Top, text.Left - 2, text.Bottom), face), text.Height());
    // text.Right is already one past the text, so the second pixel outside is column Right + 1,
    // and Right + 2 must be clean face.
    EXPECT_EQ(CountColor(Rect(text.Right + 2, text.Top, text.Right + 3, text.Bottom), face), text.Height());
  }
}

TEST_F(KVButtonTest, DisabledButtonsShowAnEmbossedCaption) {
  // Red for the caption and blue for its shadow occur nowhere else on the button, as the face's
  // red is a darker one. Any pixel of either found below would come from the enabled look.
  Button->Font()->SetColor(clRed);
  Button->SetTextStyle(taShadow);
  Button->SetTextShadowColor(clBlue);
  Button->SetEnabled(false);
  Button->Repaint();
  const TRect text = Button->TextRect();
  EXPECT_EQ(Face(), kNormalFace);
  const TRect shadowBox = InkBox(ColorToRGB(clBtnShadow));
  const TRect lightBox = InkBox(ColorToRGB(clBtnHighlight));
  EXPECT_GT(CountColor(text, ColorToRGB(clBtnShadow)), 0);
  // The highlight copy lies one pixel right of and below the shadow copy, which gives the embossed
  // look.
  EXPECT_EQ(lightBox.Left, shadowBox.Left + 1);
  EXPECT_EQ(lightBox.Bottom, shadowBox.Bottom + 1);
  EXPECT_EQ(CountColor(Rect(0, 0, 120, 35), clRed), 0);
  EXPECT_EQ(CountColor(Rect(0, 0, 120, 35), clBlue), 0);
}

TEST_F(KVButtonTest, TextEffectsDrawOnePixelCopiesInTheirColours) {
  struct Case {
    const char* Name;
    TTextStyle Style;
    TColor Before;  // the copy at (-1, -1), or clNone
    TColor After;   // the copy at (+1, +1), or clNone
  };
  // taShadow has just the lower right copy. taOuter and taInner have both, with white and black
  // changing places.
  const Case cases[] = {
      {"shadow", taShadow, clNone, clBlue},
      {"outer", taOuter, clWhite, clBlack},
      {"inner", taInner, clBlack, clWhite},
  };
  Button->Font()->SetColor(clYellow);
  Button->SetTextShadowColor(clBlue);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Button->SetTextStyle(c.Style);
    Button->Repaint();
    // The caption's own box is the reference. Of each copy only the edges that stick out past it
    // are compared: left and top for the upper one, right and bottom for the lower one.
    const TRect main = InkBox(clYellow);
    if (c.Before != clNone) {
      const TRect before = InkBox(c.Before);
      EXPECT_EQ(before.Left, main.Left - 1);
      EXPECT_EQ(before.Top, main.Top - 1);
    }
    const TRect after = InkBox(c.After);
    EXPECT_EQ(after.Right, main.Right + 1);
    EXPECT_EQ(after.Bottom, main.Bottom + 1);
  }
}

TEST_F(KVButtonTest, CaptionMatchesTheTextDrawnInItsRectangle) {
  struct Case {
    const char* Caption;
    bool WordWrap;
    TAlignment Alignment;
  };
  // The cases cover an underlined letter, a tab that has to be expanded and a caption that breaks
  // into lines, each with another alignment.
  const Case cases[] = {{"&Go", false, taCenter}, {"Tab\there", false, taLeftJustify},
                        {"two words wrapped here", true, taRightJustify}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Caption);
    Button->SetCaption(c.Caption);
    Button->SetTextWordWrap(c.WordWrap);
    Button->SetAlignment(c.Alignment);
    Button->Repaint();
    // Builds the expected picture independently: the plain face colour, then the caption drawn by
    // DrawText into the button's own TextRect.
    TBitmap expected(120, 35, pf32bit);
    TCanvas* e = expected.Canvas();
    e->Brush()->SetColor(kNormalFace);
    e->FillRect(Rect(0, 0, 120, 35));
    e->SetFont(Button->Font());
    // In transparent mode the text leaves the face between its strokes alone; otherwise the
    // background colour would be painted behind it.
    SetBkMode(e->Handle(), TRANSPARENT);
    TRect r = Button->TextRect();
    // The length -1 makes DrawText read up to the terminating null. Prefix handling is left on, so
    // "&Go" is drawn as Go with the G underlined.
    DrawText(e->Handle(), c.Caption, -1, r, (c.WordWrap ? UINT(DT_WORDBREAK) : 0u) | UINT(DT_EXPANDTABS) |
                                                AlignmentFlags(c.Alignment));
    int differing = 0;
    for (int y = 0; y < 35; ++y)
      for (int x = 0; x < 120; ++x) differing += Pixel(Button, x, y) != e->Pixels(x, y);
    EXPECT_EQ(differing, 0);
  }
}

TEST_F(KVButtonTest, CaptionPlacement) {
  struct Case {
    TTextLayout Layout;
    TAlignment Alignment;
    Byte OffH, OffV;
  };
  const Case cases[] = {
      {tlTop, taLeftJustify, 0, 0},   {tlCenter, taCenter, 0, 8},  {tlBottom, taRightJustify, 10, 5},
      {tlCenter, taLeftJustify, 20, 0}, {tlBottom, taCenter, 3, 8},
  };
  Button->SetCaption("Ab");
  // One pixel is enough, because this bitmap is only used to measure the text in the button's
  // font.
  TBitmap probe(1, 1);
  probe.Canvas()->SetFont(Button->Font());
  const int tw = probe.Canvas()->TextWidth("Ab");
  const int th = probe.Canvas()->TextHeight("Ab");
  const int w = 120, h = 35;
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.Layout) * 10 + int(c.Alignment));
    Button->SetTextLayout(c.Layout);
    Button->SetAlignment(c.Alignment);
    Button->SetTextOffsetHorz(c.OffH);
    Button->SetTextOffsetVert(c.OffV);
    const TRect r = Button->TextRect();
    EXPECT_EQ(r.Width(), tw);
    EXPECT_EQ(r.Height(), th);
    // At the top and bottom the offset is the distance from that edge. When centred, offset and
    // text are centred together, so the text moves by about half the offset. For a text 13 high
    // and an offset of 8, the top is 8 + (35 - 21) / 2 = 15, against 11 without the offset.
    const int top = c.Layout == tlTop ? c.OffV : c.Layout == tlCenter ? c.OffV + (h - (c.OffV + th)) / 2
                                                                     : h - th - c.OffV;
    // The same rule across: the offset is the distance from the left or right edge, or is centred
    // together with the text.
    const int left = c.Alignment == taLeftJustify ? c.OffH
                     : c.Alignment == taRightJustify ? w - c.OffH - tw
                                                     : c.OffH + (w - (c.OffH + tw)) / 2;
    EXPECT_EQ(r.Top, top);
    EXPECT_EQ(r.Left, left);
    // The drawn ink stays inside.
    Button->Repaint();
    const TRect ink = InkBox(clBlack);
    EXPECT_GE(ink.Left, r.Left);
    EXPECT_GE(ink.Top, r.Top);
    EXPECT_LE(ink.Right, r.Right);
    EXPECT_LE(ink.Bottom, r.Bottom);
  }
}

TEST_F(KVButtonTest, HiddenCaptionAndTransparentFaces) {
  Button->SetTextShow(false);
  Button->Repaint();
  EXPECT_EQ(CountColor(Rect(0, 0, 120, 35), clBlack), 0);
  // A transparent face lets the button's colour (the parent's) show where the face has
  // its bottom-left colour.
  auto face = Solid(120, 35, clLime);
  face->Canvas()->Brush()->SetColor(kNormalFace);
  // The face is now lime with a band from x = 40 to 79. Its bottom-left pixel is lime, so the lime
  // at (5, 5) gives way to the form's colour while the band at (60, 5) stays.
  face->Canvas()->FillRect(Rect(40, 0, 80, 35));
  Button->SetButtNormal(face.get());
  Button->SetButtTransparent(true);
  Button->Repaint();
  EXPECT_EQ(Pixel(Button, 5, 5), ColorToRGB(Form->Color()));
  EXPECT_EQ(Pixel(Button, 60, 5), kNormalFace);
}

// --- hover timer and cursor ---

TEST_F(KVButtonTest, HoverPollRunsOnlyWhileThePointerIsOnTheShape) {
  int zeroMoves = 0;
  // Counts moves reported at (0, 0). No pointer position used in this test is there, so such a
  // move comes from the button itself when it finds the pointer gone.
  Button->OnMouseMove = [&](TObject*, TShiftState, int x, int y) { zeroMoves += (x == 0 && y == 0); };
  EXPECT_FALSE(Button->HoverPolling());
  Input::MoveTo(Button, 60, 17);
  ASSERT_TRUE(Button->HoverPolling());
  EXPECT_EQ(THoverPoll::CurrentInterval(), 10u);
  Input::MoveTo(Button, 61, 17);
  EXPECT_TRUE(Button->HoverPolling());
  // The pointer leaves without the button hearing of it (onto the form): the poll's
  // ticks find it gone, restore the look and end the poll.
  Input::MoveTo(Form.get(), 390, 290);
  // No events have been handled since the pointer left, so the button still believes in the hover.
  EXPECT_TRUE(Button->Hover());
  // The poll depends on timer ticks, so the test waits for them in short steps. The five second
  // limit turns a poll that does not end into a failure instead of an endless loop.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (Button->HoverPolling() && std::chrono::steady_clock::now() < deadline) {
    Input::ProcessPendingEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_FALSE(Button->HoverPolling());
  EXPECT_EQ(THoverPoll::CurrentInterval(), 0u);  // nobody polls: no timer runs
  EXPECT_FALSE(Button->Hover());
  EXPECT_EQ(Face(), kNormalFace);
  EXPECT_GE(zeroMoves, 1);
}

// The pointer goes from the button straight out of the window: the window system's
// leave tells where it went, and the next ticks end the hover and the poll.
TEST_F(KVButtonTest, LeavingTheWindowFromTheButtonEndsTheHover) {
  Input::MoveTo(Button, 60, 17);
  ASSERT_TRUE(Button->Hover());
  // The target is given in screen coordinates and lies 300 pixels above and to the left of the
  // form's client area, well outside the window.
  Input::LeaveWindow(Form.get(), Form->ClientToScreen(TPoint{-300, -300}));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (Button->HoverPolling() && std::chrono::steady_clock::now() < deadline) {
    Input::ProcessPendingEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_FALSE(Button->HoverPolling());
  EXPECT_FALSE(Button->Hover());
  EXPECT_EQ(Face(), kNormalFace);
}

TEST_F(KVButtonTest, CursorShowsOnlyOverTheShape) {
  Button->SetCursor(crHandPoint);
  Input::MoveTo(Button, 60, 17);
  EXPECT_EQ(Screen->Cursor(), crHandPoint);
  Input::MoveTo(Button, 61, 17);  // the cursor message of this move sees the hover
  EXPECT_EQ(GetCursor(), Screen->Cursors(crHandPoint));
  Input::MoveTo(Button, 5, 17);
  EXPECT_EQ(Screen->Cursor(), crDefault);
  // A second move off the shape, as on the way in: its cursor message comes when the hover has
  // already ended, so the arrow is shown.
  Input::MoveTo(Button, 4, 17);
  EXPECT_EQ(GetCursor(), Screen->Cursors(crArrow));
}

TEST_F(KVButtonTest, AButtonFreedUnderThePointerGivesBackTheScreenCursor) {
  Button->SetCursor(crHandPoint);
  Input::MoveTo(Button, 60, 17);
  ASSERT_EQ(Screen->Cursor(), crHandPoint);
  // Deleting the button while the pointer is on it must undo the cursor it put on the screen,
  // since no later move can reach it to do so.
  delete Button;
  // The pointer would otherwise dangle. The form no longer holds the deleted button, so TearDown
  // does not free it twice.
  Button = nullptr;
  EXPECT_EQ(Screen->Cursor(), crDefault);
}

// --- size ---

TEST_F(KVButtonTest, AutoSizeTakesTheFaceSizeAsAlignmentAllows) {
  struct Case {
    TAlign Align;
    bool Width, Height;  // taken from the face
  };
  // An aligned button takes from its face only what the alignment leaves free: the height under
  // alTop, the width under alLeft, nothing under alClient.
  const Case cases[] = {
      {alNone, true, true}, {alTop, false, true}, {alLeft, true, false}, {alClient, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.Align));
    auto* b = new TKVButton(Form.get());
    b->SetParent(Form.get());
    b->SetAlign(c.Align);
    b->SetButtNormal(Solid(77, 33, clRed).get());
    const int w0 = b->Width(), h0 = b->Height();
    b->SetAutoSize(true);
    // The size before auto size is considered too, because an aligned side that happens to be 77
    // already stays so without coming from the face.
    EXPECT_EQ(b->Width() == 77, c.Width || w0 == 77);
    EXPECT_EQ(b->Height() == 33, c.Height || h0 == 33);
    delete b;
  }
  // Without a face the size stays.
  auto* empty = new TKVButton(Form.get());
  empty->SetParent(Form.get());
  empty->SetAutoSize(true);
  EXPECT_EQ(empty->Width(), 101);
  EXPECT_EQ(empty->Height(), 25);
}

TEST_F(KVButtonTest, MaskIsHeldAtTheButtonsSizeAndLosesDetailWhenShrunk) {
  // One-pixel white stripes in the shape at x = 61, 63, 65: 60 is on, 61 off.
  auto mask = BarMask();
  mask->Canvas()->Brush()->SetColor(clWhite);
  // Clears columns 61, 63 and 65, so that black and white alternate pixel by pixel there and
  // halving the width has to lose some of them.
  for (int x = 61; x <= 65; x += 2) mask->Canvas()->FillRect(Rect(x, 0, x + 1, 35));
  Button->SetButtMaske(mask.get());
  EXPECT_EQ(Button->ButtMaske()->Width(), 120);
  // Leaves the button first, so that each reading is a fresh entry at x and not a hover left from
  // the previous one.
  auto hoverAt = [&](int x) {
    Input::MoveTo(Form.get(), 390, 290);
    Input::MoveTo(Button, x, 17);
    return Button->Hover();
  };
  EXPECT_TRUE(hoverAt(60));
  EXPECT_FALSE(hoverAt(61));
  // Shrinks to half and grows back. The mask is rescaled from its current state each time and not
  // from the picture first given, so the lost columns do not return.
  Button->SetBounds(20, 20, 60, 17);
  EXPECT_EQ(Button->ButtMaske()->Width(), 60);
  EXPECT_EQ(Button->ButtMaske()->Height(), 17);
  Button->SetBounds(20, 20, 120, 35);
  EXPECT_EQ(Button->ButtMaske()->Width(), 120);
  EXPECT_EQ(Button->ButtMaske()->Height(), 35);
  // Halving kept every second column: the stripes became two pixels wide, so 60 and 61
  // now agree, and the hover test reads the degraded mask.
  EXPECT_EQ(hoverAt(60), hoverAt(61));
  // Compares with the mask's own pixel and not with a fixed answer, since the scaling decides
  // which of the two columns survived.
  EXPECT_EQ(hoverAt(60), Button->ButtMaske()->PixelColor(60, 17) == clBlack);
  EXPECT_FALSE(hoverAt(5));  // the corners stay
  EXPECT_TRUE(hoverAt(100));
}

// --- the form reader ---

TEST(KVButtonClasses, DeclaredDefaultsDifferFromInitialValuesWhereSaid) {
  // Two pictures as resources.
  static std::vector<Byte> maskBytes, faceBytes;
  auto save = [](TBitmap* b, std::vector<Byte>& out) {
    TMemoryStream s;
    b->SaveToStream(&s);
    // Copies the bytes out, because the stream and its memory end with the lambda.
    out.assign(static_cast<const Byte*>(s.Memory()), static_cast<const Byte*>(s.Memory()) + s.Size());
  };
  save(BarMask().get(), maskBytes);
  save(Solid(120, 35, kNormalFace, pf8bit).get(), faceBytes);
  RegisterResourceData("KVBUTTON_TEST_MASK", maskBytes.data(), maskBytes.size());
  RegisterResourceData("KVBUTTON_TEST_FACE", faceBytes.data(), faceBytes.size());

  TForm form(nullptr);
  ReadForm(&form,
           "object F: TForm\n"
           "  object B1: TKVButton\n"
           "    Width = 60\n"
           "    Height = 20\n"
           "    ButtMaske.Resource = 'KVBUTTON_TEST_MASK'\n"
           "    ButtNormal.Resource = 'KVBUTTON_TEST_FACE'\n"
           "    ButtTyp = Schalter\n"
           "    Caption = 'x'\n"
           "  end\n"
           "  object B2: TKVButton\n"
           "    TextOffsetHorz = 0\n"
           "    TextShadowColor = clWhite\n"
           "    TabStop = False\n"
           "  end\n"
           "end\n");
  auto* b1 = static_cast<TKVButton*>(form.FindComponent("B1"));
  auto* b2 = static_cast<TKVButton*>(form.FindComponent("B2"));
  ASSERT_NE(b1, nullptr);
  ASSERT_NE(b2, nullptr);
  EXPECT_EQ(b1->TextOffsetHorz(), 0);
  EXPECT_EQ(b1->TextShadowColor(), clWhite);
  // The text does not mention TabStop for B1, so the initial True stays.
  EXPECT_TRUE(b1->TabStop());
  EXPECT_EQ(b1->ButtTyp(), Schalter);
  // The mask went through its setter: scaled to the button.
  EXPECT_EQ(b1->ButtMaske()->Width(), 60);
  EXPECT_EQ(b1->ButtMaske()->Height(), 20);
  // Unlike the mask, the face keeps its own size of 120 although the button is 60 wide.
  EXPECT_EQ(b1->ButtNormal()->Width(), 120);
  EXPECT_FALSE(b2->TabStop());

  // Written back, the initial values that differ from the declared ones are stored.
  const TFormObject written = WriteComponent(b2);
  // Tells whether a property was written. Writing leaves out values equal to the declared default,
  // so a name that is found means the value differs from it.
  auto stored = [&](const String& name) {
    for (const auto& p : written.Properties)
      if (p.Name == name) return true;
    return false;
  };
  EXPECT_TRUE(stored("TextOffsetHorz"));
  EXPECT_TRUE(stored("TextShadowColor"));
  EXPECT_FALSE(stored("TextShow"));
  EXPECT_FALSE(stored("Alignment"));
  // False differs from the declared True, so it has to be written or it would be lost on the next
  // read.
  EXPECT_TRUE(stored("TabStop"));
  for (const auto& p : WriteComponent(b1).Properties) EXPECT_NE(p.Name, "TabStop");  // True is declared
  // 5 and clGray are the declared defaults, so setting them takes both properties out of what is
  // written.
  b2->SetTextOffsetHorz(5);
  b2->SetTextShadowColor(clGray);
  const TFormObject again = WriteComponent(b2);
  for (const auto& p : again.Properties) {
    EXPECT_NE(p.Name, "TextOffsetHorz");
    EXPECT_NE(p.Name, "TextShadowColor");
  }
}

}  // namespace
