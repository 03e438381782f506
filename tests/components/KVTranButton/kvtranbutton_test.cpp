// TKVTranButton on a shown form, over a parent that paints a known pattern: the strip
// frame per state, the see-through surround, the parent's repaint under the button on
// WM_KVREFRESH, the hit area of mask and caption, groups and AllowAllUp, Enter, Escape,
// Space and Alt+letter, the focus mark, the text effects and the disabled look, the
// caption's placement, auto size and frame counts, the hover timer, the stored
// description, and the committed artwork of the showcase's buttons.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "components/KVTranButton/KVTranButton.h"
#include "host/controls/Forms.h"
#include "host/graphics/Resources.h"
#include "host/classes/Streams.h"
#include "host/streaming/FormReader.h"
#include "host/testing/Input.h"

namespace {

// A container that paints a pattern no drawn colour of the tests can match: red and
// green tell the position, blue the phase. It counts its paints and keeps the last clip.
class TPatternPanel : public TCustomControl {
 public:
  explicit TPatternPanel(TComponent* AOwner) : TCustomControl(AOwner) { FControlStyle |= csAcceptsControls; }

  static TColor PatternAt(int x, int y, int phase) { return RGB(40 + x % 200, 40 + y % 200, 60 + phase); }

  int Phase = 0;  // changed without a repaint: only what is painted again shows it
  int Paints = 0;
  TRect LastClip;

 protected:
  void Paint() override {
    ++Paints;
    LastClip = Canvas()->ClipRect();
    TBitmap pattern(Width(), Height(), pf32bit);
    for (int y = 0; y < Height(); ++y) {
      auto* row = static_cast<std::uint32_t*>(pattern.ScanLine(y));
      for (int x = 0; x < Width(); ++x) {
        const TColor c = PatternAt(x, y, Phase);
        row[x] = 0xFF000000u | (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) |
                 GetBValue(c);
      }
    }
    Canvas()->Draw(0, 0, &pattern);
  }
};

constexpr TColor kFrameColors[4] = {RGB(200, 0, 0), RGB(100, 100, 100), RGB(0, 200, 0), RGB(0, 0, 200)};
constexpr TColor kGlyph2Colors[4] = {RGB(200, 200, 0), RGB(0, 100, 100), RGB(200, 0, 200), RGB(0, 200, 200)};

// A strip of four frames of `w` x `h`: frame k holds a block of colors[k] two pixels in
// from its edges, on white (the see-through key of a drawn frame).
std::unique_ptr<TBitmap> Strip(int w, int h, const TColor (&colors)[4]) {
  auto strip = std::make_unique<TBitmap>(4 * w, h, pf24bit);
  strip->Canvas()->Brush()->SetColor(clWhite);
  strip->Canvas()->FillRect(Rect(0, 0, 4 * w, h));
  for (int k = 0; k < 4; ++k) {
    strip->Canvas()->Brush()->SetColor(colors[k]);
    strip->Canvas()->FillRect(Rect(k * w + 2, 2, k * w + w - 2, h - 2));
  }
  return strip;
}

// A mask of `w` x `h`: black on the columns [from, to), white elsewhere.
std::unique_ptr<TBitmap> Mask(int w, int h, int from, int to) {
  auto mask = std::make_unique<TBitmap>(w, h, pf24bit);
  mask->Canvas()->Brush()->SetColor(clWhite);
  mask->Canvas()->FillRect(Rect(0, 0, w, h));
  mask->Canvas()->Brush()->SetColor(clBlack);
  mask->Canvas()->FillRect(Rect(from, 0, to, h));
  return mask;
}

void SetStrip(TPicture* picture, TBitmap* strip) { picture->SetGraphic(strip); }

TColor PixelOf(TWinControl* control, int x, int y) {
  HDC dc = GetDC(control);
  const TColor c = dc->Pixels(x, y);
  ReleaseDC(control, dc);
  return c;
}

// All pixels of a control as it shows after its pending paint.
std::vector<TColor> ImageOf(TWinControl* control) {
  HDC dc = GetDC(control);
  std::vector<TColor> pixels;
  for (int y = 0; y < control->Height(); ++y)
    for (int x = 0; x < control->Width(); ++x) pixels.push_back(dc->Pixels(x, y));
  ReleaseDC(control, dc);
  return pixels;
}

// A form with the pattern panel and one button at (50, 40) on it, showing a strip of
// four 40 x 20 frames (auto-sized), no caption, the pointer away from the button.
struct TScene {
  TScene() {
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(0, 0, 400, 300);
    Panel = new TPatternPanel(Form.get());
    Panel->SetBounds(0, 0, 300, 200);
    Panel->SetParent(Form.get());
    Button = new TKVTranButton(Form.get());
    Button->SetLeft(50);
    Button->SetTop(40);
    Button->SetParent(Panel);
    Button->SetAutoSize(true);
    auto strip = Strip(40, 20, kFrameColors);
    SetStrip(Button->Glyph1(), strip.get());
    Button->SetGlyph_1_Num(4);
    Button->OnClick = [this](TObject*) { ++Clicks; };
    Button->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { ++Downs; };
    Form->Show();
    Input::ProcessPendingEvents();
    Input::MoveTo(Panel, 5, 5);
  }
  ~TScene() {
    Form.reset();
    Screen->SetCursor(crDefault);
  }
  // A second button to hold the focus, at (200, 40).
  TKVTranButton* AddOther() {
    auto* other = new TKVTranButton(Form.get());
    other->SetBounds(200, 40, 40, 20);
    other->SetTabStop(true);
    other->SetParent(Panel);
    return other;
  }
  TColor Pixel(int x, int y) { return PixelOf(Button, x, y); }
  // Which frame of kFrameColors shows in the middle of the button; -1 for none.
  int Frame() {
    const TColor c = Pixel(20, 10);
    for (int k = 0; k < 4; ++k)
      if (c == kFrameColors[k]) return k;
    return -1;
  }

  std::unique_ptr<TForm> Form;
  TPatternPanel* Panel = nullptr;
  TKVTranButton* Button = nullptr;
  int Clicks = 0;
  int Downs = 0;
};

class KVTranButtonTest : public ::testing::Test {
 protected:
  void SetUp() override { S = std::make_unique<TScene>(); }
  void TearDown() override { S.reset(); }
  std::unique_ptr<TScene> S;
};

TEST(KVTranButtonBasics, NewButtonHasItsInitialValues) {
  TKVTranButton b(nullptr);
  EXPECT_EQ(b.Width(), 101);
  EXPECT_EQ(b.Height(), 25);
  EXPECT_TRUE(b.ShowFocus() && b.TextShow() && b.Transparent() && b.TextAntialiased() && b.ParentColor());
  EXPECT_FALSE(b.TabStop() || b.AllowAllUp() || b.ButtonDown() || b.TextWordWrap());
  EXPECT_EQ(b.TextAlignmentH(), taLeftJustify);
  EXPECT_EQ(b.TextAlignmentV(), tlTop);
  EXPECT_EQ(b.ButtonStyle(), TButtonStyle::bsNone);
  EXPECT_EQ(b.ButtonTyp(), TButtonTyp::Button);
  EXPECT_EQ(b.TextStyle(), taNone);
  for (TColor c : {b.TextColor_GedruecktNormal(), b.TextColor_GedruecktShadow(), b.TextColor_MarkiertNormal(),
                   b.TextColor_MarkiertShadow(), b.TextColor_NormalShadow()})
    EXPECT_EQ(c, clBlack);
  EXPECT_EQ(b.Glyph_1_Num() | b.Glyph_2_Num() | b.GroupIndex() | b.TextOffsetH() | b.TextOffsetV(), 0);
  EXPECT_EQ(b.ControlStyle(), TControlStyle(csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks));
  EXPECT_TRUE(b.ButtonMaske_1()->Empty() && b.ButtonMaske_2()->Empty());
  EXPECT_EQ(b.Glyph1()->Graphic(), nullptr);
  EXPECT_FALSE(b.HoverPolling());
}

// --- the strip frames ---

TEST(KVTranButtonFrames, EachStateShowsItsFrameOverTheParentsPixels) {
  struct TCase {
    const char* Name;
    std::function<void(TScene&)> Setup;
    int Frame;
  };
  const TCase cases[] = {
      {"pointer away", [](TScene&) {}, 0},
      {"hovered", [](TScene& s) { Input::MoveTo(s.Button, 20, 10); }, 2},
      {"pressed", [](TScene& s) { Input::Press(s.Button, 20, 10); }, 3},
      {"pressed, dragged off", [](TScene& s) {
         Input::Press(s.Button, 20, 10);
         Input::MoveTo(s.Panel, 150, 150);
       }, 0},
      {"disabled", [](TScene& s) { s.Button->SetEnabled(false); }, 1},
      {"disabled, pointer on it", [](TScene& s) {
         s.Button->SetEnabled(false);
         Input::MoveTo(s.Button, 20, 10);
       }, 1},
      {"switch down, pointer away", [](TScene& s) {
         s.Button->SetButtonTyp(TButtonTyp::Schalter);
         s.Button->SetButtonDown(true);
       }, 3},
      {"switch down, hovered", [](TScene& s) {
         s.Button->SetButtonTyp(TButtonTyp::Schalter);
         s.Button->SetButtonDown(true);
         Input::MoveTo(s.Button, 20, 10);
       }, 3},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TScene s;
    ASSERT_EQ(s.Button->Width(), 40);
    ASSERT_EQ(s.Button->Height(), 20);
    c.Setup(s);
    EXPECT_EQ(s.Frame(), c.Frame);
    // The white surround of the frame lets the parent's pixels under the button through.
    for (const TPoint& p : {TPoint{0, 0}, TPoint{39, 0}, TPoint{1, 19}, TPoint{39, 19}, TPoint{20, 1}})
      EXPECT_EQ(s.Pixel(p.X, p.Y), TPatternPanel::PatternAt(50 + p.X, 40 + p.Y, 0)) << p.X << "," << p.Y;
    Input::Release(s.Button, 20, 10);
  }
}

TEST(KVTranButtonFrames, ADownSwitchWithASecondStripShowsItsNormalAndHighlightedFrames) {
  TScene s;
  s.Button->SetButtonTyp(TButtonTyp::Schalter);
  auto second = Strip(40, 20, kGlyph2Colors);
  SetStrip(s.Button->Glyph2(), second.get());
  EXPECT_EQ(s.Button->Glyph_2_Num(), 4);
  EXPECT_EQ(s.Pixel(20, 10), kFrameColors[0]);  // up: the first strip
  s.Button->SetButtonDown(true);
  EXPECT_EQ(s.Pixel(20, 10), kGlyph2Colors[0]);
  Input::MoveTo(s.Button, 20, 10);
  EXPECT_EQ(s.Pixel(20, 10), kGlyph2Colors[2]);
  Input::Press(s.Button, 20, 10);
  EXPECT_EQ(s.Pixel(20, 10), kGlyph2Colors[3]);
  Input::Release(s.Button, 20, 10);
  EXPECT_FALSE(s.Button->ButtonDown());
  EXPECT_EQ(s.Pixel(20, 10), kFrameColors[2]);
}

TEST(KVTranButtonFrames, OpaqueButtonFillsWithItsColourAndDrawsTheWholeFrame) {
  TScene s;
  s.Button->SetAutoSize(false);
  s.Button->SetWidth(60);
  s.Button->SetColor(clYellow);
  s.Button->SetTransparent(false);
  Input::ProcessPendingEvents();
  EXPECT_EQ(s.Pixel(20, 10), kFrameColors[0]);
  EXPECT_EQ(s.Pixel(0, 0), clWhite);    // the frame's surround, not see-through
  EXPECT_EQ(s.Pixel(50, 10), clYellow);  // beyond the frame: the button's colour
  EXPECT_TRUE(s.Button->DoubleBuffered());
  s.Button->SetTransparent(true);
  Input::ProcessPendingEvents();
  EXPECT_EQ(s.Pixel(0, 0), TPatternPanel::PatternAt(50, 40, 0));
  EXPECT_EQ(s.Pixel(50, 10), TPatternPanel::PatternAt(100, 50, 0));
  EXPECT_FALSE(s.Button->DoubleBuffered());
}

// A frame count that does not divide the strip: frames start at (Wg * k) div N.
TEST(KVTranButtonFrames, UnevenStripsStartTheirFramesAtTheTruncatedPosition) {
  TScene s;
  TBitmap strip(162, 20, pf24bit);
  for (int y = 0; y < 20; ++y) {
    auto* row = static_cast<Byte*>(strip.ScanLine(y));
    for (int x = 0; x < 162; ++x) row[3 * x] = 0, row[3 * x + 1] = 10, row[3 * x + 2] = Byte(x);
  }
  s.Button->SetTransparent(false);
  SetStrip(s.Button->Glyph1(), &strip);
  EXPECT_EQ(s.Button->Glyph_1_Num(), 1);  // 162 does not divide by four
  s.Button->SetGlyph_1_Num(4);
  EXPECT_EQ(s.Button->Width(), 40);  // 162 div 4
  Input::ProcessPendingEvents();
  EXPECT_EQ(s.Pixel(0, 5), RGB(0, 10, 0));
  s.Button->SetEnabled(false);
  EXPECT_EQ(s.Pixel(0, 5), RGB(40, 10, 0));
  s.Button->SetEnabled(true);
  Input::MoveTo(s.Button, 20, 10);
  EXPECT_EQ(s.Pixel(0, 5), RGB(81, 10, 0));
  EXPECT_EQ(s.Pixel(39, 5), RGB(120, 10, 0));
  Input::Press(s.Button, 20, 10);
  EXPECT_EQ(s.Pixel(0, 5), RGB(121, 10, 0));
  Input::Release(s.Button, 20, 10);
}

// --- refresh and background ---

TEST_F(KVTranButtonTest, RefreshRepaintsTheParentUnderTheButtonFirst) {
  ASSERT_EQ(S->Pixel(0, 0), TPatternPanel::PatternAt(50, 40, 0));
  S->Panel->Phase = 1;  // what the panel paints from now on
  S->Button->SetTextOffsetV(3);
  EXPECT_EQ(S->Pixel(0, 0), TPatternPanel::PatternAt(50, 40, 1));
  EXPECT_EQ(S->Pixel(39, 19), TPatternPanel::PatternAt(89, 59, 1));
  EXPECT_EQ(S->Panel->LastClip, Rect(50, 40, 90, 60));  // only the area under the button
  EXPECT_EQ(PixelOf(S->Panel, 150, 150), TPatternPanel::PatternAt(150, 150, 0));

  // Moving the button repaints the parent under its new place.
  S->Panel->Phase = 2;
  S->Button->SetLeft(120);
  EXPECT_EQ(S->Pixel(0, 0), TPatternPanel::PatternAt(120, 40, 2));

  // An opaque button leaves its parent alone.
  S->Button->SetTransparent(false);
  Input::ProcessPendingEvents();
  const int paints = S->Panel->Paints;
  S->Button->SetTextOffsetV(5);
  Input::ProcessPendingEvents();
  EXPECT_EQ(S->Panel->Paints, paints);
}

TEST_F(KVTranButtonTest, SettersThatKeepTheirValueDoNotRefresh) {
  S->Button->SetTextOffsetH(7);
  Input::ProcessPendingEvents();
  const int paints = S->Panel->Paints;
  S->Button->SetTextOffsetH(7);
  S->Button->SetTextStyle(taNone);
  S->Button->SetButtonStyle(TButtonStyle::bsNone);
  S->Button->SetTextColor_MarkiertNormal(clBlack);
  Input::ProcessPendingEvents();
  EXPECT_EQ(S->Panel->Paints, paints);
  S->Button->SetTextColor_MarkiertNormal(clRed);
  Input::ProcessPendingEvents();
  EXPECT_EQ(S->Panel->Paints, paints + 1);
}

// --- hit area ---

TEST(KVTranButtonHitArea, MaskAndCaptionDecideWhereAPressCounts) {
  struct TCase {
    const char* Name;
    int X, Y;  // where the button is clicked; X < 0 means the caption's middle
    int Clicks;
  };
  const TCase cases[] = {
      {"black mask pixel", 20, 10, 1},
      {"white mask pixel beside the caption", 5, 10, 0},
      {"caption beyond the picture", -1, 0, 1},
      {"neither mask nor caption", 118, 1, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TScene s;
    s.Button->SetAutoSize(false);
    s.Button->SetWidth(120);
    auto mask = Mask(40, 20, 10, 30);
    s.Button->SetButtonMaske_1(mask.get());
    s.Button->SetCaption("Los");
    s.Button->SetTextOffsetH(60);
    s.Button->SetTextAlignmentV(tlCenter);
    s.Pixel(0, 0);  // the first paint places the caption
    const TRect t = s.Button->TextRect();
    ASSERT_GE(t.Left, 60);
    ASSERT_GT(t.Width(), 0);
    const int x = c.X < 0 ? (t.Left + t.Right) / 2 : c.X;
    const int y = c.X < 0 ? (t.Top + t.Bottom) / 2 : c.Y;
    Input::Click(s.Button, x, y);
    EXPECT_EQ(s.Clicks, c.Clicks);
    EXPECT_EQ(s.Downs, c.Clicks);  // no OnMouseDown off the button
    EXPECT_FALSE(s.Button->Pressed());
  }
}

TEST_F(KVTranButtonTest, ASwitchWithASecondMaskUsesItWhileDown) {
  S->Button->SetButtonTyp(TButtonTyp::Schalter);
  auto up = Mask(40, 20, 0, 20);
  auto down = Mask(40, 20, 20, 40);
  S->Button->SetButtonMaske_1(up.get());
  S->Button->SetButtonMaske_2(down.get());
  Input::Click(S->Button, 30, 10);  // white in the first mask
  EXPECT_FALSE(S->Button->ButtonDown());
  Input::Click(S->Button, 10, 10);
  EXPECT_TRUE(S->Button->ButtonDown());
  Input::Click(S->Button, 10, 10);  // now white
  EXPECT_TRUE(S->Button->ButtonDown());
  Input::Click(S->Button, 30, 10);
  EXPECT_FALSE(S->Button->ButtonDown());
  EXPECT_EQ(S->Clicks, 2);
}

// --- groups ---

TEST(KVTranButtonGroups, SwitchesOfAGroupReleaseEachOther) {
  struct TCase {
    const char* Name;
    bool AllowAllUp;
    std::vector<int> Clicks;  // button indexes clicked in turn
    std::vector<bool> Down;   // afterwards: A, B (group 1), C (group 2)
  };
  const TCase cases[] = {
      {"without AllowAllUp the down one stays down", false, {0, 0}, {true, false, false}},
      {"without AllowAllUp the partner releases it", false, {0, 1}, {false, true, false}},
      {"with AllowAllUp a second click releases", true, {0, 0}, {false, false, false}},
      {"with AllowAllUp the partner releases it", true, {0, 1}, {false, true, false}},
      {"other groups stay", false, {2, 0, 1}, {false, true, true}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TScene s;
    std::array<TKVTranButton*, 3> b{};
    for (int i = 0; i < 3; ++i) {
      b[std::size_t(i)] = new TKVTranButton(s.Form.get());
      b[std::size_t(i)]->SetBounds(10 + 60 * i, 100, 50, 20);
      b[std::size_t(i)]->SetButtonTyp(TButtonTyp::Schalter);
      b[std::size_t(i)]->SetParent(s.Panel);
    }
    b[0]->SetGroupIndex(1);
    b[1]->SetGroupIndex(1);
    b[2]->SetGroupIndex(2);
    b[0]->SetAllowAllUp(c.AllowAllUp);
    EXPECT_EQ(b[1]->AllowAllUp(), c.AllowAllUp);  // the group shares it
    EXPECT_FALSE(b[2]->AllowAllUp());
    for (int i : c.Clicks) Input::Click(b[std::size_t(i)], 25, 10);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(b[std::size_t(i)]->ButtonDown(), c.Down[std::size_t(i)]) << i;
  }
}

TEST_F(KVTranButtonTest, GroupMembershipAndButtonDownFollowTheirRules) {
  auto* a = S->AddOther();
  a->SetGroupIndex(3);
  a->SetAllowAllUp(true);
  // Joining a group takes the AllowAllUp of the group's first button in child order,
  // which may be the joining one itself.
  auto* late = S->AddOther();
  late->SetGroupIndex(3);
  EXPECT_TRUE(late->AllowAllUp());
  S->Button->SetGroupIndex(3);  // the first child of all: keeps its own
  EXPECT_FALSE(S->Button->AllowAllUp());
  late->SetGroupIndex(0);
  EXPECT_TRUE(late->AllowAllUp());
  S->Button->SetGroupIndex(0);
  // A plain button never goes down.
  S->Button->SetButtonDown(true);
  EXPECT_FALSE(S->Button->ButtonDown());
  Input::Click(S->Button, 20, 10);
  EXPECT_FALSE(S->Button->ButtonDown());
  S->Button->SetButtonTyp(TButtonTyp::Schalter);
  Input::Click(S->Button, 20, 10);
  EXPECT_TRUE(S->Button->ButtonDown());
  Input::Click(S->Button, 20, 10);
  EXPECT_FALSE(S->Button->ButtonDown());
  // Changing the type keeps the state.
  S->Button->SetButtonDown(true);
  S->Button->SetButtonTyp(TButtonTyp::Button);
  EXPECT_TRUE(S->Button->ButtonDown());
}

// --- keyboard ---

TEST(KVTranButtonKeys, KeysPressAtOnceAndClickOnTheirRelease) {
  struct TCase {
    const char* Name;
    Word Key;
    TShiftState Shift;
    bool Presses;
  };
  const TCase cases[] = {
      {"Enter", VK_RETURN, 0, true},
      {"Escape", VK_ESCAPE, 0, true},
      {"Space", VK_SPACE, 0, true},
      {"Shift+Enter", VK_RETURN, ssShift, false},
      {"Ctrl+Escape", VK_ESCAPE, ssCtrl, false},
      {"a letter", 'L', 0, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TScene s;
    s.Button->SetTabStop(true);
    s.Button->SetButtonTyp(TButtonTyp::Schalter);
    s.Button->SetFocus();
    ASSERT_TRUE(s.Button->Focused());
    Input::KeyDown(c.Key, c.Shift);
    EXPECT_EQ(s.Button->Pressed(), c.Presses);
    EXPECT_EQ(s.Frame(), c.Presses ? 3 : 0);  // the pressed look shows at once
    EXPECT_EQ(s.Downs, c.Presses ? 1 : 0);
    EXPECT_EQ(s.Clicks, 0);
    Input::KeyUp(c.Key, c.Shift);
    EXPECT_EQ(s.Clicks, c.Presses ? 1 : 0);
    EXPECT_EQ(s.Button->ButtonDown(), c.Presses);
    EXPECT_FALSE(s.Button->Pressed() || s.Button->KeyPressed() || s.Button->Hover());
    EXPECT_EQ(s.Frame(), c.Presses ? 3 : 0);  // a switch stays down
  }
}

TEST(KVTranButtonKeys, AnAcceleratorPressesTheButtonFromAnywhereOnTheForm) {
  struct TCase {
    const char* Name;
    bool TabStop;
    bool TakesFocus;
    int ClicksOnPress;  // clicks once the key is down
  };
  const TCase cases[] = {
      {"with TabStop: focus, press, click on release", true, true, 0},
      {"without TabStop: clicks at once", false, false, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TScene s;
    TKVTranButton* other = s.AddOther();
    other->SetFocus();
    s.Button->SetCaption("&Los");
    s.Button->SetTextShow(false);
    s.Button->SetTabStop(c.TabStop);
    Input::KeyDown('L', ssAlt);
    EXPECT_EQ(s.Button->Focused(), c.TakesFocus);
    EXPECT_EQ(s.Clicks, c.ClicksOnPress);
    EXPECT_EQ(s.Downs, 1);
    EXPECT_EQ(s.Button->Pressed(), c.ClicksOnPress == 0);
    Input::KeyUp('L', ssAlt);
    EXPECT_EQ(s.Clicks, 1);
    EXPECT_FALSE(s.Button->Pressed() || s.Button->KeyPressed());
    EXPECT_EQ(s.Frame(), 0);
    // Another letter, or the letter without Alt, does nothing.
    Input::PressKey('X', ssAlt);
    other->SetFocus();
    Input::PressKey('L');
    EXPECT_EQ(s.Clicks, 1);
  }
}

TEST_F(KVTranButtonTest, AKeyboardPressEndsWithoutAClickWhenTheFocusLeaves) {
  TKVTranButton* other = S->AddOther();
  S->Button->SetTabStop(true);
  S->Button->SetFocus();
  Input::KeyDown(VK_RETURN);
  ASSERT_TRUE(S->Button->Pressed());
  other->SetFocus();
  EXPECT_FALSE(S->Button->Pressed() || S->Button->KeyPressed());
  Input::KeyUp(VK_RETURN);
  EXPECT_EQ(S->Clicks, 0);
  EXPECT_EQ(S->Frame(), 0);
}

TEST_F(KVTranButtonTest, ClicksFromProgramsGoOnUnlessThePointerIsOnASeeThroughPart) {
  auto mask = Mask(40, 20, 10, 30);
  S->Button->SetButtonMaske_1(mask.get());
  S->Button->Click();  // the pointer is away from the button
  EXPECT_EQ(S->Clicks, 1);
  Input::MoveTo(S->Button, 2, 10);  // white mask pixel inside the rectangle
  S->Button->Click();
  EXPECT_EQ(S->Clicks, 1);
}

// --- looks ---

// The pixels where two images differ.
std::set<std::pair<int, int>> Differences(const std::vector<TColor>& a, const std::vector<TColor>& b, int width) {
  std::set<std::pair<int, int>> d;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) d.insert({int(i) % width, int(i) / width});
  return d;
}

TEST(KVTranButtonLooks, TheFocusMarkSurroundsTheCaptionOrTheInside) {
  struct TCase {
    const char* Name;
    String Caption;
    bool ShowFocus;
    bool TextShow;
  };
  const TCase cases[] = {
      {"around the caption", "Los", true, true},
      {"inside the edge without a caption", "", true, true},
      {"inside the edge with the caption hidden", "Los", true, false},
      {"none without ShowFocus", "Los", false, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TScene s;
    s.Button->SetAutoSize(false);
    s.Button->SetBounds(50, 40, 100, 30);
    s.Button->SetTabStop(true);
    s.Button->SetCaption(c.Caption);
    s.Button->SetTextShow(c.TextShow);
    s.Button->SetShowFocus(c.ShowFocus);
    s.Button->SetTextOffsetH(45);
    s.Button->SetTextAlignmentV(tlCenter);
    TKVTranButton* other = s.AddOther();
    other->SetFocus();
    const std::vector<TColor> unfocused = ImageOf(s.Button);
    s.Button->SetFocus();
    const std::vector<TColor> focused = ImageOf(s.Button);
    const auto d = Differences(unfocused, focused, 100);
    if (!c.ShowFocus) {
      EXPECT_TRUE(d.empty());
      continue;
    }
    TRect r = Rect(0, 0, 100, 30);
    if (c.TextShow && !c.Caption.empty()) {
      r = s.Button->TextRect();
      InflateRect(r, 3, 3);
    } else {
      InflateRect(r, -4, -4);
    }
    // Dotted: every other pixel of the outline, and nothing off it.
    for (const auto& [x, y] : d) {
      const bool onOutline = (x == r.Left || x == r.Right - 1 || y == r.Top || y == r.Bottom - 1) &&
                             x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
      EXPECT_TRUE(onOutline) << x << "," << y;
    }
    const int outline = 2 * (r.Width() + r.Height()) - 4;
    EXPECT_GE(int(d.size()), outline / 2 - 2);
  }
}

// The caption's pixels drawn in the main colour with no effect; every effect must be
// those pixels moved by its offsets, in its colours, with the caption on top.
TEST(KVTranButtonLooks, TextEffectsAreOnePixelCopiesOfTheCaption) {
  struct TLayer {
    int Dx, Dy;
    TColor Color;
  };
  struct TCase {
    const char* Name;
    TTextStyle Style;
    bool Enabled;
    std::vector<TLayer> Layers;  // drawn in this order
  };
  const TColor main = clRed, shadow = clLime;
  const TCase cases[] = {
      {"shadow", taShadow, true, {{1, 1, shadow}, {0, 0, main}}},
      {"raised", taOuter, true, {{-1, -1, clWhite}, {1, 1, clBlack}, {0, 0, main}}},
      {"sunken", taInner, true, {{-1, -1, clBlack}, {1, 1, clWhite}, {0, 0, main}}},
      {"disabled", taShadow, false, {{1, 1, main}, {0, 0, main}}},
  };
  auto render = [&](TTextStyle style, bool enabled) {
    TScene s;
    s.Button->Glyph1()->SetGraphic(nullptr);
    s.Button->SetAutoSize(false);
    s.Button->SetBounds(50, 40, 120, 30);
    s.Button->SetCaption("Wqj&Ma");
    s.Button->Font()->SetName("Arial");
    s.Button->Font()->SetHeight(-16);
    s.Button->Font()->SetColor(main);
    s.Button->SetTextAntialiased(false);
    s.Button->SetTextColor_NormalShadow(shadow);
    s.Button->SetTextOffsetH(6);
    s.Button->SetTextOffsetV(4);
    s.Button->SetTextStyle(style);
    s.Button->SetEnabled(enabled);
    return ImageOf(s.Button);
  };
  const std::vector<TColor> plain = render(taNone, true);
  std::vector<std::pair<int, int>> caption;
  for (int i = 0; i < int(plain.size()); ++i)
    if (plain[std::size_t(i)] == main) caption.push_back({i % 120, i / 120});
  ASSERT_GT(caption.size(), 40u);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<TColor> expected(plain.size());
    for (int i = 0; i < int(plain.size()); ++i)
      expected[std::size_t(i)] = TPatternPanel::PatternAt(50 + i % 120, 40 + i / 120, 0);
    for (const TLayer& layer : c.Layers)
      for (const auto& [x, y] : caption) expected[std::size_t((y + layer.Dy) * 120 + x + layer.Dx)] = layer.Color;
    const std::vector<TColor> drawn = render(c.Style, c.Enabled);
    EXPECT_TRUE(Differences(expected, drawn, 120).empty());
  }
}

// A button painted before over other pixels, in another state, font, strip or frame is
// drawn anew: the button shows what a fresh one shows.
TEST(KVTranButtonLooks, RepaintedCaptionsMatchAFreshDrawing) {
  struct TCase {
    const char* Name;
    std::function<void(TScene&)> Change;
  };
  const TCase cases[] = {
      {"new pixels below", [](TScene& s) { s.Panel->Phase = 7; }},
      {"another font", [](TScene& s) { s.Button->Font()->SetHeight(-15); }},
      {"another caption colour", [](TScene& s) { s.Button->Font()->SetColor(clBlue); }},
      {"another caption", [](TScene& s) { s.Button->SetCaption("Wqj&Mb"); }},
      {"another strip", [](TScene& s) { SetStrip(s.Button->Glyph1(), Strip(40, 20, kGlyph2Colors).get()); }},
      {"a flat frame", [](TScene& s) { s.Button->SetButtonStyle(TButtonStyle::bsFlat); }},
      {"disabled", [](TScene& s) { s.Button->SetEnabled(false); }},
  };
  auto setup = [](TScene& s) {
    s.Button->SetAutoSize(false);
    s.Button->SetBounds(50, 40, 120, 30);
    s.Button->SetCaption("Wqj&Ma");
    s.Button->Font()->SetHeight(-16);
    s.Button->Font()->SetColor(clWhite);
    s.Button->SetTextStyle(taShadow);
    s.Button->SetTextOffsetH(45);
    s.Button->SetTextAlignmentV(tlCenter);
    s.Button->SetTextColor_MarkiertNormal(clYellow);
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TScene used;
    setup(used);
    ImageOf(used.Button);
    Input::MoveTo(used.Button, 5, 5);
    ImageOf(used.Button);
    Input::MoveTo(used.Panel, 150, 150);
    ImageOf(used.Button);
    c.Change(used);
    used.Button->SetTextColor_GedruecktShadow(clRed);  // a refresh that leaves the caption as it is
    const std::vector<TColor> repainted = ImageOf(used.Button);

    TScene fresh;
    setup(fresh);
    c.Change(fresh);
    EXPECT_TRUE(Differences(repainted, ImageOf(fresh.Button), 120).empty());
  }
}

TEST(KVTranButtonLooks, CaptionColoursFollowTheState) {
  struct TCase {
    const char* Name;
    std::function<void(TScene&)> Setup;
    TColor Main, Shadow;
  };
  const TCase cases[] = {
      {"normal", [](TScene&) {}, clRed, clLime},
      {"hovered", [](TScene& s) { Input::MoveTo(s.Button, 5, 5); }, clYellow, clBlue},
      {"pressed", [](TScene& s) { Input::Press(s.Button, 5, 5); }, clAqua, clSilver},
      {"down switch, pointer away", [](TScene& s) {
         s.Button->SetButtonTyp(TButtonTyp::Schalter);
         s.Button->SetButtonDown(true);
       }, clAqua, clSilver},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TScene s;
    s.Button->SetAutoSize(false);
    s.Button->SetBounds(50, 40, 120, 30);
    s.Button->SetCaption("Wqj&Ma");
    s.Button->Font()->SetHeight(-16);
    s.Button->Font()->SetColor(clRed);
    s.Button->SetTextAntialiased(false);
    s.Button->SetTextStyle(taShadow);
    s.Button->SetTextOffsetH(45);
    s.Button->SetTextColor_NormalShadow(clLime);
    s.Button->SetTextColor_MarkiertNormal(clYellow);
    s.Button->SetTextColor_MarkiertShadow(clBlue);
    s.Button->SetTextColor_GedruecktNormal(clAqua);
    s.Button->SetTextColor_GedruecktShadow(clSilver);
    c.Setup(s);
    std::set<TColor> colors;
    for (TColor p : ImageOf(s.Button)) colors.insert(p);
    for (TColor other : {clRed, clLime, clYellow, clBlue, clAqua, clSilver})
      EXPECT_EQ(colors.count(other), other == c.Main || other == c.Shadow ? 1u : 0u) << std::hex << other;
    Input::Release(s.Button, 5, 5);
  }
}

TEST(KVTranButtonLooks, SystemFramesFollowPointerPressAndFocus) {
  struct TCase {
    const char* Name;
    TButtonStyle Style;
    std::function<void(TScene&)> Setup;
    bool Edge;         // an edge on the outermost pixels
    bool BlackFrame;  // all outermost pixels black
  };
  const TCase cases[] = {
      {"flat, pointer away", TButtonStyle::bsFlat, [](TScene&) {}, false, false},
      {"flat, hovered", TButtonStyle::bsFlat, [](TScene& s) { Input::MoveTo(s.Button, 20, 10); }, true, false},
      {"flat, pressed", TButtonStyle::bsFlat, [](TScene& s) { Input::Press(s.Button, 20, 10); }, true, false},
      {"button, pointer away", TButtonStyle::bsButton, [](TScene&) {}, true, false},
      {"button, focused", TButtonStyle::bsButton, [](TScene& s) {
         s.Button->SetTabStop(true);
         s.Button->SetFocus();
       }, true, true},
      {"none, hovered", TButtonStyle::bsNone, [](TScene& s) { Input::MoveTo(s.Button, 20, 10); }, false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TScene s;
    s.Button->SetShowFocus(false);
    s.Button->SetButtonStyle(c.Style);
    c.Setup(s);
    int patterned = 0, black = 0, count = 0;
    for (int x = 0; x < 40; ++x)
      for (int y : {0, 19}) {
        const TColor p = s.Pixel(x, y);
        ++count;
        patterned += p == TPatternPanel::PatternAt(50 + x, 40 + y, 0);
        black += p == clBlack;
      }
    EXPECT_EQ(patterned == count, !c.Edge);
    EXPECT_EQ(black == count, c.BlackFrame);
    Input::Release(s.Button, 20, 10);
  }
}

// --- text placement ---

TEST(KVTranButtonText, PlacementFollowsAlignmentLayoutAndOffsets) {
  struct TCase {
    TAlignment H;
    TTextLayout V;
    int Width, Height, OffsetH, OffsetV;
  };
  const TCase cases[] = {
      {taLeftJustify, tlTop, 120, 31, 0, 0},   {taRightJustify, tlTop, 120, 31, 0, 0},
      {taCenter, tlCenter, 120, 31, 0, 0},     {taLeftJustify, tlBottom, 120, 31, 40, 0},
      {taCenter, tlCenter, 121, 30, -3, 2},    {taRightJustify, tlBottom, 120, 31, -5, -6},
      {taCenter, tlCenter, 20, 8, 0, 0},        // the caption larger than the button
      {taLeftJustify, tlCenter, 200, 31, 40, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.H) << "/" << int(c.V) << " " << c.Width << "x" << c.Height);
    TScene s;
    s.Button->SetAutoSize(false);
    s.Button->SetBounds(50, 40, c.Width, c.Height);
    s.Button->SetCaption("Gruppe &1");
    s.Button->Font()->SetName("MS Sans Serif");
    s.Button->Font()->SetHeight(-11);
    s.Pixel(0, 0);
    const int tw = s.Button->TextRect().Width(), th = s.Button->TextRect().Height();
    ASSERT_GT(tw, 20);
    ASSERT_GT(th, 8);
    s.Button->SetTextAlignmentH(c.H);
    s.Button->SetTextAlignmentV(c.V);
    s.Button->SetTextOffsetH(c.OffsetH);
    s.Button->SetTextOffsetV(c.OffsetV);
    s.Pixel(0, 0);
    TRect e;
    e.Left = c.H == taLeftJustify ? 0 : c.H == taRightJustify ? c.Width - tw : (c.Width - tw) / 2;
    e.Right = e.Left + tw;
    e.Top = c.V == tlTop ? 0 : c.V == tlBottom ? c.Height - th : (c.Height - th) / 2;
    e.Bottom = c.V == tlTop ? th : c.V == tlBottom ? c.Height : c.Height - (c.Height - th) / 2;
    OffsetRect(e, c.OffsetH, c.OffsetV);
    EXPECT_EQ(s.Button->TextRect(), e);
  }
}

// The showcase's caption: "MS Sans Serif" -11 is 13 pixels high, so a 31-pixel button
// centres it from 9 to 22; division truncates toward zero when the caption is higher
// than the button.
TEST_F(KVTranButtonTest, CentredCaptionOfTheShowcase) {
  S->Button->SetAutoSize(false);
  S->Button->SetBounds(40, 112, 200, 31);
  S->Button->SetCaption("als Schalter (GroupIndex 1)");
  S->Button->Font()->SetName("MS Sans Serif");
  S->Button->Font()->SetHeight(-11);
  S->Button->SetTextAlignmentV(tlCenter);
  S->Button->SetTextOffsetH(40);
  S->Pixel(0, 0);
  ASSERT_EQ(S->Button->TextRect().Height(), 13);
  EXPECT_EQ(S->Button->TextRect().Top, 9);
  EXPECT_EQ(S->Button->TextRect().Bottom, 22);
  EXPECT_EQ(S->Button->TextRect().Left, 40);
  S->Button->SetHeight(10);
  S->Pixel(0, 0);
  EXPECT_EQ(S->Button->TextRect().Top, -1);  // (10 - 13) div 2
  EXPECT_EQ(S->Button->TextRect().Bottom, 11);
}

TEST_F(KVTranButtonTest, WordWrapBreaksTheCaptionWithinTheButton) {
  S->Button->SetAutoSize(false);
  S->Button->SetBounds(50, 40, 200, 60);
  S->Button->SetCaption("eins zwei drei");
  S->Pixel(0, 0);
  const TRect single = S->Button->TextRect();
  S->Button->SetWidth(60);
  S->Button->SetTextWordWrap(true);
  S->Pixel(0, 0);
  EXPECT_GE(S->Button->TextRect().Height(), 2 * single.Height());
  EXPECT_LE(S->Button->TextRect().Width(), 60);
}

// --- size and frame count ---

TEST(KVTranButtonSize, FrameCountsComeFromTheStripWidth) {
  struct TCase {
    int Width;
    int Count;
  };
  for (const TCase& c : {TCase{800, 4}, TCase{201, 1}, TCase{4, 4}, TCase{202, 1}}) {
    SCOPED_TRACE(c.Width);
    TKVTranButton b(nullptr);
    TBitmap strip(c.Width, 31, pf24bit);
    b.Glyph1()->SetGraphic(&strip);
    EXPECT_EQ(b.Glyph_1_Num(), c.Count);
    b.Glyph2()->SetGraphic(&strip);
    EXPECT_EQ(b.Glyph_2_Num(), c.Count);
    b.Glyph1()->SetGraphic(nullptr);
    EXPECT_EQ(b.Glyph_1_Num(), 0);
  }
}

TEST_F(KVTranButtonTest, AutoSizeTakesTheMaskOrOneFrameOfTheStateStrip) {
  EXPECT_EQ(S->Button->Width(), 40);
  S->Button->SetGlyph_1_Num(2);
  EXPECT_EQ(S->Button->Width(), 80);
  auto mask = Mask(30, 15, 0, 30);
  S->Button->SetButtonMaske_1(mask.get());
  EXPECT_EQ(S->Button->Width(), 80);  // no refresh, no size change by the mask itself
  S->Button->SetGlyph_1_Num(2);
  EXPECT_EQ(S->Button->Width(), 30);
  EXPECT_EQ(S->Button->Height(), 15);
  // While down: the second mask, else one frame of the second strip.
  S->Button->SetButtonTyp(TButtonTyp::Schalter);
  S->Button->SetButtonDown(true);
  auto second = Strip(25, 12, kGlyph2Colors);
  SetStrip(S->Button->Glyph2(), second.get());
  S->Button->SetGlyph_2_Num(4);
  EXPECT_EQ(S->Button->Width(), 25);
  EXPECT_EQ(S->Button->Height(), 12);
  // Without mask or strip the size stays as asked.
  S->Button->Glyph2()->SetGraphic(nullptr);
  S->Button->SetAutoSize(false);
  S->Button->SetBounds(50, 40, 70, 22);
  S->Button->SetAutoSize(true);
  EXPECT_EQ(S->Button->Width(), 70);
  EXPECT_EQ(S->Button->Height(), 22);
}

// --- hover ---

// Lets the hover poll tick once, through the message loop as for the user; the tick may
// end the button's poll.
void TickThroughTheLoop(TCustomKVTranButton* button) {
  ASSERT_TRUE(button->HoverPolling());
  const std::uint64_t ticks = THoverPoll::TickCount();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (THoverPoll::TickCount() == ticks && std::chrono::steady_clock::now() < deadline) {
    Input::ProcessPendingEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(THoverPoll::TickCount(), ticks + 1);
}

TEST_F(KVTranButtonTest, TheHoverPollRunsWhileThePointerIsOnTheButton) {
  S->Button->SetCursor(crHandPoint);
  EXPECT_FALSE(S->Button->HoverPolling());
  Input::MoveTo(S->Button, 20, 10);
  ASSERT_TRUE(S->Button->HoverPolling());
  EXPECT_EQ(THoverPoll::CurrentInterval(), 10u);
  EXPECT_EQ(Screen->Cursor(), crHandPoint);
  // Ticks while the pointer stays keep the hover and the poll.
  TickThroughTheLoop(S->Button);
  EXPECT_TRUE(S->Button->Hover());
  EXPECT_TRUE(S->Button->HoverPolling());
  EXPECT_EQ(S->Frame(), 2);

  // The pointer leaves without the window system telling: the next tick notices.
  SetCursorPos(5, 250);
  TickThroughTheLoop(S->Button);
  EXPECT_FALSE(S->Button->Hover());
  EXPECT_FALSE(S->Button->HoverPolling());
  EXPECT_EQ(Screen->Cursor(), crDefault);  // the form's cursor
  EXPECT_EQ(S->Frame(), 0);

  // Leaving to a neighbour ends the hover at once; the poll ends with its next tick.
  Input::MoveTo(S->Button, 20, 10);
  ASSERT_TRUE(S->Button->HoverPolling());
  Input::MoveTo(S->Panel, 150, 150);
  EXPECT_FALSE(S->Button->Hover());
  EXPECT_EQ(S->Frame(), 0);
  if (S->Button->HoverPolling()) TickThroughTheLoop(S->Button);
  EXPECT_FALSE(S->Button->HoverPolling());
}

TEST_F(KVTranButtonTest, TheCursorMessageAsksForTheClientAreaOnlyOnTheButton) {
  S->Button->SetCursor(crHandPoint);
  // Off the button (or on a see-through part) the window answers with the arrow, even
  // when asked for its client area.
  S->Button->Perform(WM_SETCURSOR, WPARAM(S->Button), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(GetCursor(), Screen->Cursors(crArrow));
  // On the button its own cursor shows, whatever hit-test code came with the message.
  Input::MoveTo(S->Button, 20, 10);
  Screen->SetCursor(crDefault);
  ::SetCursor(Screen->Cursors(crArrow));
  S->Button->Perform(WM_SETCURSOR, WPARAM(S->Button), MAKELPARAM(HTNOWHERE, WM_MOUSEMOVE));
  EXPECT_EQ(GetCursor(), Screen->Cursors(crHandPoint));
}

// --- the stored description ---

// Registers a bitmap as a resource of the test program under `name`.
void RegisterBitmapResource(const String& name, TBitmap& bitmap) {
  static std::vector<std::unique_ptr<TMemoryStream>> kept;
  auto stream = std::make_unique<TMemoryStream>();
  bitmap.SaveToStream(stream.get());
  RegisterResourceData(name, stream->Memory(), std::size_t(stream->Size()));
  kept.push_back(std::move(stream));
}

TEST(KVTranButtonStreaming, TheShowcaseSettingsReadFromADescription) {
  static bool registered = false;
  if (!registered) {
    auto strip = Strip(50, 20, kFrameColors);
    auto mask = Mask(50, 20, 5, 45);
    RegisterBitmapResource("KVTRANTEST_STRIP", *strip);
    RegisterBitmapResource("KVTRANTEST_MASKE", *mask);
    registered = true;
  }
  TForm form(nullptr);
  ReadForm(&form,
           "object F: TForm\n"
           "  object Omitted: TKVTranButton\n"
           "  end\n"
           "  object B3: TKVTranButton\n"
           "    Left = 40\n"
           "    Top = 170\n"
           "    Width = 200\n"
           "    Height = 31\n"
           "    Cursor = crHandPoint\n"
           "    AllowAllUp = True\n"
           "    AutoSize = True\n"
           "    ButtonMaske_1.Resource = 'KVTRANTEST_MASKE'\n"
           "    ButtonTyp = Schalter\n"
           "    Caption = 'als Schalter (GroupIndex 1)'\n"
           "    Font.Color = clWhite\n"
           "    GroupIndex = 1\n"
           "    Glyph1.Resource = 'KVTRANTEST_STRIP'\n"
           "    Glyph_1_Num = 4\n"
           "    ParentFont = False\n"
           "    TextAlignmentV = tlCenter\n"
           "    TextColor_GedruecktShadow = clSilver\n"
           "    TextColor_MarkiertNormal = clYellow\n"
           "    TextOffsetH = 40\n"
           "    TextStyle = taShadow\n"
           "    ButtonStyle = bsFlat\n"
           "    Transparent = False\n"
           "  end\n"
           "end\n");
  auto* omitted = dynamic_cast<TKVTranButton*>(form.FindComponent("Omitted"));
  auto* b = dynamic_cast<TKVTranButton*>(form.FindComponent("B3"));
  ASSERT_NE(omitted, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(omitted->Width(), 101);
  EXPECT_TRUE(omitted->Transparent() && omitted->ShowFocus() && omitted->TextShow());
  EXPECT_TRUE(b->AllowAllUp());
  EXPECT_EQ(b->ButtonTyp(), TButtonTyp::Schalter);
  EXPECT_EQ(b->GroupIndex(), 1);
  EXPECT_EQ(b->Glyph_1_Num(), 4);
  EXPECT_EQ(b->Glyph1()->Width(), 200);
  EXPECT_EQ(b->ButtonMaske_1()->Width(), 50);
  EXPECT_EQ(b->Width(), 50);  // auto-sized to the mask
  EXPECT_EQ(b->Height(), 20);
  EXPECT_EQ(b->Cursor(), crHandPoint);
  EXPECT_EQ(b->TextAlignmentV(), tlCenter);
  EXPECT_EQ(b->TextOffsetH(), 40);
  EXPECT_EQ(b->TextStyle(), taShadow);
  EXPECT_EQ(b->ButtonStyle(), TButtonStyle::bsFlat);
  EXPECT_FALSE(b->Transparent());
  EXPECT_EQ(b->TextColor_MarkiertNormal(), clYellow);
  EXPECT_EQ(b->TextColor_GedruecktShadow(), clSilver);
  EXPECT_EQ(b->Caption(), "als Schalter (GroupIndex 1)");
}

TEST(KVTranButtonStreaming, AFreshButtonStoresNoneOfItsOwnProperties) {
  TForm form(nullptr);
  auto* b = new TKVTranButton(&form);
  b->SetName("B");
  const TFormObject object = WriteComponent(b);
  for (const TFormProperty& p : object.Properties)
    EXPECT_EQ(p.Name.find("Text"), String::npos) << p.Name;
  for (const TFormProperty& p : object.Properties)
    for (const char* name : {"AllowAllUp", "ButtonDown", "ButtonStyle", "ButtonTyp", "GroupIndex", "Glyph_1_Num",
                             "Glyph_2_Num", "ShowFocus", "Transparent"})
      EXPECT_NE(p.Name, name);
  b->SetButtonStyle(TButtonStyle::bsButton);
  b->SetTransparent(false);
  const TFormObject changed = WriteComponent(b);
  std::set<String> names;
  for (const TFormProperty& p : changed.Properties) names.insert(p.Name);
  EXPECT_EQ(names.count("ButtonStyle"), 1u);
  EXPECT_EQ(names.count("Transparent"), 1u);
}

// --- the showcase's artwork ---

TEST(KVTranButtonArtwork, TheGlyphStripAndMaskFitTheButton) {
  TBitmap strip, mask;
  strip.LoadFromFile(String(TOLVEX_SOURCE_DIR) + "/app/resources/KVTRAN_GLYPH.bmp");
  mask.LoadFromFile(String(TOLVEX_SOURCE_DIR) + "/app/resources/KVTRAN_MASKE.bmp");
  ASSERT_EQ(strip.Width(), 800);
  ASSERT_EQ(strip.Height(), 31);
  ASSERT_EQ(strip.PixelFormat(), pf32bit);
  ASSERT_EQ(mask.Width(), 200);
  ASSERT_EQ(mask.Height(), 31);
  int opaque = 0;
  for (int y = 0; y < 31; ++y) {
    const auto* row = static_cast<const Byte*>(strip.ScanLine(y));
    for (int x = 0; x < 800; ++x) {
      const Byte* p = row + 4 * x;
      const bool onButton = mask.PixelColor(x % 200, y) != clWhite;
      const bool white = p[0] == 255 && p[1] == 255 && p[2] == 255;
      // See-through pixels are white without alpha; the glyph is opaque, never white,
      // and lies exactly where the mask is not white.
      if (onButton) {
        ASSERT_EQ(p[3], 255) << x << "," << y;
        ASSERT_FALSE(white) << x << "," << y;
        ++opaque;
      } else {
        ASSERT_EQ(p[3], 0) << x << "," << y;
        ASSERT_TRUE(white) << x << "," << y;
      }
    }
  }
  EXPECT_GT(opaque, 4 * 400);
  // The four frames differ: normal, disabled, highlighted, pressed.
  std::set<std::uint32_t> middles;
  for (int k = 0; k < 4; ++k) middles.insert(static_cast<const std::uint32_t*>(strip.ScanLine(8))[200 * k + 12]);
  EXPECT_EQ(middles.size(), 4u);
}

}  // namespace
