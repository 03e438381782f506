// TKVTrackBar on a shown form, driven through synthetic mouse and keys: the scale and
// the pixel of each value, pressed values rounding half to even, the click step, the
// repeat timer and dragging with capture, the eight keys, tick and text placement,
// the pictures' frames (disabled line, held thumb), the see-through background, the
// focus dots, auto size, the clamping setters, huge ranges and the stored description.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "components/KVTrackbar/KVTrackbar.h"
#include "host/controls/Forms.h"
#include "host/streaming/FormReader.h"
#include "host/testing/Input.h"
#include "support/ControlPixels.h"

namespace {

using B = TCustomKVTrackBar;

constexpr TColor kBack = RGB(250, 250, 230);
constexpr TColor kKey = RGB(255, 0, 255);
// Colours that 16 bits hold exactly.
constexpr TColor kLineNormal = RGB(0, 255, 0);
constexpr TColor kLineDisabled = RGB(255, 255, 0);
constexpr TColor kThumbNormal = RGB(0, 0, 255);
constexpr TColor kThumbHeld = RGB(255, 0, 0);
constexpr TColor kTick = RGB(10, 10, 10);
constexpr TColor kTickShadow = RGB(240, 240, 240);

// A picture of two `w` x `h` frames side by side in `left` | `right`, the bottom row in
// the see-through key (the bottom-left pixel).
std::unique_ptr<TBitmap> TwoFrames(int w, int h, TColor left, TColor right) {
  auto bitmap = std::make_unique<TBitmap>(2 * w, h, pf16bit);
  TCanvas* c = bitmap->Canvas();
  c->Brush()->SetColor(left);
  c->FillRect(Rect(0, 0, w, h));
  c->Brush()->SetColor(right);
  c->FillRect(Rect(w, 0, 2 * w, h));
  c->Brush()->SetColor(kKey);
  c->FillRect(Rect(0, h - 1, 2 * w, h));
  return bitmap;
}

struct TScene {
  explicit TScene(int width = 150, int height = 45) {
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(0, 0, 400, 300);
    Form->SetColor(kBack);
    Bar = new TKVTrackBar(Form.get());
    Bar->SetBounds(20, 20, width, height);
    Bar->SetParent(Form.get());
    Bar->SetTickColor(kTick);
    Bar->SetTickColorShadow(kTickShadow);
    Other = new TWinControl(Form.get());
    Other->SetBounds(300, 200, 20, 20);
    Other->SetParent(Form.get());
    Other->SetTabStop(true);
    Bar->OnChange = [this](TObject* sender, const int position) {
      EXPECT_EQ(sender, Bar);
      Changes.push_back(position);
    };
    Form->Show();
    Input::ProcessPendingEvents();
  }
  // Pictures: a line of 40 x 15 (two 20 x 15 frames) and a thumb of 20 x 15.
  void Skin() {
    auto line = TwoFrames(20, 15, kLineNormal, kLineDisabled);
    auto thumb = TwoFrames(10, 15, kThumbNormal, kThumbHeld);
    TPicture picture;
    picture.SetGraphic(line.get());
    Bar->SetTrackLine(&picture);
    picture.SetGraphic(thumb.get());
    Bar->SetTrackThumb(&picture);
  }
  void Plain() {
    Bar->SetTextStyle(B::tsNone);
    Bar->SetTickStyle(B::tsNone);
  }
  TColor Pixel(int x, int y) {
    HDC dc = GetDC(Bar);
    const TColor c = dc->Pixels(x, y);
    ReleaseDC(Bar, dc);
    return c;
  }
  // The columns of row `y` that hold `color`.
  std::vector<int> ColumnsOf(TColor color, int y) {
    HDC dc = GetDC(Bar);
    std::vector<int> xs;
    for (int x = 0; x < Bar->Width(); ++x)
      if (dc->Pixels(x, y) == color) xs.push_back(x);
    ReleaseDC(Bar, dc);
    return xs;
  }
  void Tick() { Bar->RepeatTimer()->OnTimer(Bar->RepeatTimer()); }

  std::unique_ptr<TForm> Form;
  TKVTrackBar* Bar = nullptr;
  TWinControl* Other = nullptr;
  std::vector<int> Changes;
};

TEST(KVTrackBar, ScaleAndValuePixelsFollowSizeOffsetAndRange) {
  struct TCase {
    int Width, Height, Offset, Min, Max;
    B::TOrientation Orientation;
    float Scale;
    int MinPixel, MaxPixel;
  };
  const std::vector<TCase> cases = {
      {150, 45, 10, 0, 10, B::trHorizontal, 13.0f, 10, 140},
      {140, 45, 10, 0, 10, B::trHorizontal, 12.0f, 10, 130},
      {50, 200, 10, 0, 10, B::trVertikal, 18.0f, 10, 190},  // Min at the top
      {150, 45, 10, -5, 5, B::trHorizontal, 13.0f, 10, 140},
      {150, 45, 10, 3, 3, B::trHorizontal, 0.0f, 10, 10},    // an empty range
      {150, 45, 10, INT_MIN, INT_MAX, B::trHorizontal, 130.0f / 4294967295.0f, 10, 140},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Width << " " << c.Min << ".." << c.Max);
    TScene scene(c.Width, c.Height);
    scene.Bar->SetOrientation(c.Orientation);
    scene.Bar->SetTrackOffset(c.Offset);
    scene.Bar->SetMax(c.Max);
    scene.Bar->SetMin(c.Min);
    EXPECT_FLOAT_EQ(scene.Bar->Scale(), c.Scale);
    EXPECT_EQ(scene.Bar->ValuePixel(c.Min), c.MinPixel);
    EXPECT_EQ(scene.Bar->ValuePixel(c.Max), c.MaxPixel);
  }
}

TEST(KVTrackBar, TheThumbSitsCentredOnThePositionsPixel) {
  TScene scene;
  scene.Skin();
  scene.Plain();
  for (int position : {0, 4, 10}) {
    scene.Bar->SetPosition(position);
    const int p = 10 + 13 * position;
    // The 10 pixels wide thumb frame from p - 5; the line shows beside it.
    std::vector<int> thumb;
    for (int x = p - 5; x < p + 5; ++x) thumb.push_back(x);
    EXPECT_EQ(scene.ColumnsOf(kThumbNormal, 7), thumb) << position;
  }
}

TEST(KVTrackBar, DraggingTakesThePressedValueRoundedHalfToEven) {
  TScene scene(140);
  // p / 12 = 0.5, 1.5, 2.5, 3.5, then beyond both ends (captured outside the bar).
  struct TCase {
    int X, Position;
  };
  const std::vector<TCase> cases = {{16, 0}, {28, 2}, {40, 2}, {52, 4}, {160, 10}, {-30, 0}, {130, 10}};
  Input::Press(scene.Bar, 10, 20);
  ASSERT_TRUE(scene.Bar->MouseHeld());
  for (const TCase& c : cases) {
    Input::MoveTo(scene.Bar, c.X, 20);
    EXPECT_EQ(scene.Bar->Position(), c.Position) << c.X;
  }
  EXPECT_EQ(scene.Bar->RepeatTimer()->Interval(), 0u);  // dragging stopped the repeat
  // Every move reports, changed or not.
  EXPECT_EQ(scene.Changes, (std::vector<int>{0, 2, 2, 4, 10, 0, 10}));
  Input::Release(scene.Bar, 130, 20);
  EXPECT_FALSE(scene.Bar->MouseHeld());
  EXPECT_FALSE(scene.Bar->RepeatTimer()->Enabled());
}

TEST(KVTrackBar, VerticalBarsGrowDownward) {
  TScene scene(50, 200);
  scene.Bar->SetOrientation(B::trVertikal);
  scene.Bar->SetPosition(5);
  Input::Click(scene.Bar, 25, 20);  // above the thumb: one step toward Min
  EXPECT_EQ(scene.Bar->Position(), 4);
  Input::PressKey(VK_UP);
  EXPECT_EQ(scene.Bar->Position(), 3);
  Input::Press(scene.Bar, 25, 100);
  Input::MoveTo(scene.Bar, 25, 172);  // (172 - 10) / 18 = 9
  EXPECT_EQ(scene.Bar->Position(), 9);
  Input::Release(scene.Bar, 25, 172);
}

TEST(KVTrackBar, HoldingStepsAtOnceThenOnEveryTick) {
  TScene scene;
  scene.Bar->SetTickStep(3);
  Input::Press(scene.Bar, 75, 20);  // the value 5
  EXPECT_EQ(scene.Bar->Position(), 3);
  EXPECT_EQ(scene.Changes, std::vector<int>{3});
  EXPECT_TRUE(scene.Bar->RepeatTimer()->Enabled());
  EXPECT_EQ(scene.Bar->RepeatTimer()->Interval(), 300u);
  // 3 + 3 would pass the pressed 5: the bar stays, the event repeats.
  scene.Tick();
  scene.Tick();
  EXPECT_EQ(scene.Bar->Position(), 3);
  EXPECT_EQ(scene.Changes, (std::vector<int>{3, 3, 3}));
  Input::Release(scene.Bar, 75, 20);
  EXPECT_FALSE(scene.Bar->RepeatTimer()->Enabled());
  EXPECT_EQ(scene.Bar->Position(), 3);
  // A press at the thumb's own value only starts the timer; ticks there report nothing.
  scene.Changes.clear();
  Input::Press(scene.Bar, 49, 20);
  scene.Tick();
  Input::Release(scene.Bar, 49, 20);
  EXPECT_TRUE(scene.Changes.empty());
}

TEST(KVTrackBar, ClickStepsStopAtTheBounds) {
  struct TCase {
    int Start, Step, X, Position;
  };
  // x = 148 lies in the end margin: the pressed value 11 is beyond Max.
  const std::vector<TCase> cases = {
      {9, 2, 148, 10},  // 9 + 2 passes Max: stops at 10
      {1, 2, 0, 0},     // pressed -1 in the start margin: stops at Min
      {6, 3, 148, 9},
      {9, 3, 148, 9},   // 12 would pass the pressed value: no step
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Start << " +" << c.Step << " at " << c.X);
    TScene scene;
    scene.Bar->SetPosition(c.Start);
    scene.Bar->SetTickStep(c.Step);
    Input::Press(scene.Bar, c.X, 20);
    EXPECT_EQ(scene.Bar->Position(), c.Position);
    Input::Release(scene.Bar, c.X, 20);
  }
}

TEST(KVTrackBar, TheEightKeysMoveThePositionAndAreConsumed) {
  struct TCase {
    int Start;
    Word Key;
    int Position;
    bool Fires;
  };
  const std::vector<TCase> cases = {
      {5, VK_RIGHT, 6, true},  {5, VK_DOWN, 6, true},   {5, VK_LEFT, 4, true},  {5, VK_UP, 4, true},
      {10, VK_RIGHT, 10, false}, {0, VK_LEFT, 0, false}, {0, VK_UP, 0, false},
      {0, VK_NEXT, 10, true},  {10, VK_PRIOR, 0, true},
      {5, VK_PRIOR, 5, false},  // a step of 10 below Min is refused, not cut
      {10, VK_NEXT, 10, false}, {5, VK_NEXT, 5, false},
      {3, VK_END, 10, true},   {10, VK_END, 10, false}, {3, VK_HOME, 0, true}, {0, VK_HOME, 0, false},
  };
  TScene scene;
  scene.Bar->SetTickStep(3);  // plays no part in keys
  scene.Bar->SetFocus();
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Start << " key " << c.Key);
    scene.Bar->SetPosition(c.Start);
    scene.Changes.clear();
    Input::PressKey(c.Key);
    EXPECT_EQ(scene.Bar->Position(), c.Position);
    EXPECT_EQ(scene.Changes, c.Fires ? std::vector<int>{c.Position} : std::vector<int>{});
    EXPECT_TRUE(scene.Bar->Focused());  // no key moved the focus
  }
}

TEST(KVTrackBar, APressFocusesTheBarEvenWithoutTabStop) {
  TScene scene;
  scene.Other->SetFocus();
  ASSERT_FALSE(scene.Bar->TabStop());
  Input::Click(scene.Bar, 10, 20);
  EXPECT_TRUE(scene.Bar->Focused());
  // The dotted frame inverts every second pixel of the edges.
  scene.Plain();
  EXPECT_EQ(scene.Pixel(0, 0), ColorToRGB(~kBack & 0xFFFFFF));
  EXPECT_EQ(scene.Pixel(1, 0), kBack);
  EXPECT_EQ(scene.Pixel(0, 1), ColorToRGB(~kBack & 0xFFFFFF));
  EXPECT_EQ(scene.Pixel(148, 44), ColorToRGB(~kBack & 0xFFFFFF));
  scene.Bar->SetShowFocus(false);
  scene.Bar->Invalidate();
  EXPECT_EQ(scene.Pixel(0, 0), kBack);
}

TEST(KVTrackBar, TicksAndTextsStandAtEveryTickStep) {
  TScene scene;
  scene.Bar->SetTextStyle(B::tsNone);
  scene.Bar->SetTickStep(3);
  EXPECT_EQ(scene.ColumnsOf(kTick, 2), (std::vector<int>{10, 49, 88, 127}));
  // Shadowed ticks: one pixel right and down in the shadow colour.
  scene.Bar->SetTickStyle(B::tsShadow);
  EXPECT_EQ(scene.ColumnsOf(kTickShadow, 5), (std::vector<int>{11, 50, 89, 128}));
  EXPECT_EQ(scene.ColumnsOf(kTick, 4), (std::vector<int>{10, 49, 88, 127}));
  EXPECT_TRUE(scene.ColumnsOf(kTick, 5).empty());  // a tick is TickHeight long
  // Texts above: the ticks move down by the height of the texts.
  scene.Bar->SetTickStyle(B::tsNormal);
  scene.Bar->SetTextStyle(B::tsNormal);
  TBitmap sample(1, 1);
  sample.Canvas()->Font()->Assign(scene.Bar->Font());
  const int textHeight = sample.Canvas()->TextHeight("`Q");
  ASSERT_GT(textHeight, 5);
  EXPECT_EQ(scene.ColumnsOf(kTick, textHeight + 2), (std::vector<int>{10, 49, 88, 127}));
  // Below the line band with tick marks at the bottom: line, ticks, texts.
  scene.Bar->SetTickMarks(B::tmBottomRight);
  scene.Skin();
  EXPECT_EQ(scene.ColumnsOf(kTick, 15 + 2), (std::vector<int>{10, 49, 88, 127}));
}

TEST(KVTrackBar, ValueTextsComeFromTheListByValue) {
  TScene scene;
  scene.Bar->SetTickStyle(B::tsNone);
  scene.Bar->SetTickStep(3);
  TStringList list;
  for (const char* text : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"}) list.Add(text);
  scene.Bar->SetBeschriftung(&list);
  // Entries 0, 3, 6, 9 show; a shorter list leaves the rest without text.
  auto inkNear = [&](int x) {
    HDC dc = GetDC(scene.Bar);
    bool ink = false;
    for (int y = 0; y < 20; ++y)
      for (int dx = -6; dx <= 6; ++dx) ink = ink || dc->Pixels(x + dx, y) == kTick;
    ReleaseDC(scene.Bar, dc);
    return ink;
  };
  for (int x : {10, 49, 88, 127}) EXPECT_TRUE(inkNear(x)) << x;
  EXPECT_FALSE(inkNear(30));
  scene.Bar->Beschriftung()->Clear();
  scene.Bar->Beschriftung()->Add("x");
  EXPECT_TRUE(inkNear(10));
  EXPECT_FALSE(inkNear(49));
}

TEST(KVTrackBar, FramesShowTheDisabledLineAndTheHeldThumb) {
  TScene scene;
  scene.Skin();
  scene.Plain();
  scene.Bar->SetPosition(0);
  struct TCase {
    bool Enabled, Held;
    TColor Line, Thumb;
  };
  const std::vector<TCase> cases = {
      {true, false, kLineNormal, kThumbNormal},
      {true, true, kLineNormal, kThumbHeld},
      {false, false, kLineDisabled, kThumbNormal},  // the thumb has no disabled look
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Enabled << c.Held);
    scene.Bar->SetEnabled(c.Enabled);
    if (c.Held) {
      Input::Press(scene.Bar, 10, 7);
      scene.Bar->Invalidate();  // a press at the thumb's own value does not refresh
    }
    EXPECT_EQ(scene.Pixel(80, 5), c.Line);
    EXPECT_EQ(scene.Pixel(10, 5), c.Thumb);
    // The opaque line keeps its key colour; the thumb's is see-through.
    EXPECT_EQ(scene.Pixel(80, 14), kKey);
    EXPECT_EQ(scene.Pixel(10, 14), kKey);
    if (c.Held) Input::Release(scene.Bar, 10, 7);
  }
  // A picture changed in place shows at the next repaint.
  auto red = TwoFrames(20, 15, clAqua, clAqua);
  scene.Bar->TrackLine()->SetGraphic(red.get());
  scene.Bar->Invalidate();
  EXPECT_EQ(scene.Pixel(80, 5), clAqua);
}

TEST(KVTrackBar, ASeeThroughBarShowsItsParentAndRefreshesItFirst) {
  TForm form(nullptr);
  TCheckerPanel* panel = CheckerPanelOn(form, 300, 200);
  auto* bar = new TKVTrackBar(&form);
  bar->SetBounds(30, 40, 150, 45);
  bar->SetParent(panel);
  bar->SetTextStyle(B::tsNone);
  bar->SetTickStyle(B::tsNone);
  auto line = TwoFrames(20, 15, kLineNormal, kLineDisabled);
  TPicture picture;
  picture.SetGraphic(line.get());
  bar->SetTrackLine(&picture);
  form.Show();
  Input::ProcessPendingEvents();
  auto pixel = [&](int x, int y) {
    HDC dc = GetDC(bar);
    const TColor c = dc->Pixels(x, y);
    ReleaseDC(bar, dc);
    return c;
  };
  EXPECT_EQ(pixel(5, 30), ColorToRGB(clBtnFace));  // opaque: the bar's colour
  bar->SetTransparent(true);
  Input::ProcessPendingEvents();
  EXPECT_EQ(pixel(5, 30), TCheckerPanel::At(35, 70));
  EXPECT_EQ(pixel(5, 14), TCheckerPanel::At(35, 54));  // the line's key colour
  EXPECT_EQ(pixel(5, 5), kLineNormal);
  // A change asks the parent to paint the area under the bar again first.
  const int paints = panel->Paints;
  bar->SetPosition(3);
  Input::ProcessPendingEvents();
  EXPECT_GT(panel->Paints, paints);
}

TEST(KVTrackBar, RepaintsFromWhatItKeptMatchAFullPaint) {
  // An opaque bar paints from its kept base picture, and a moved position repaints
  // only the thumb and the current value's text, on both bars; the reference, a
  // see-through twin over the same colour, paints everything each time. Shadowed
  // texts touch the first tick row here.
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 220);
  form.SetColor(kBack);
  TKVTrackBar* bars[3];
  for (int i = 0; i < 3; ++i) {
    bars[i] = new TKVTrackBar(&form);
    bars[i]->SetBounds(10, 10 + 60 * i, 300, 45);
    bars[i]->SetParent(&form);
    bars[i]->SetTextStyle(B::tsShadow);
    bars[i]->SetTickStyle(B::tsShadow);
    bars[i]->SetAktiverText(clRed);
    bars[i]->SetAktiverTextShadow(clYellow);
    bars[i]->SetShowFocus(false);  // the drags focus each bar in turn
    auto thumb = TwoFrames(10, 15, kThumbNormal, kThumbHeld);
    bars[i]->TrackThumb()->SetGraphic(thumb.get());
  }
  bars[1]->SetTransparent(true);
  bars[2]->SetTransparent(true);
  form.Show();
  Input::ProcessPendingEvents();
  auto key = [](Word k) { return [k](TKVTrackBar* b) { b->Perform(CN_KEYDOWN, k, 0); }; };
  auto drag = [](int x) {
    return [x](TKVTrackBar* b) {
      Input::Press(b, 150, 30);
      Input::MoveTo(b, x, 30);
      Input::Release(b, x, 30);
    };
  };
  struct TStep {
    const char* Name;
    std::function<void(TKVTrackBar*)> Change;
  };
  const std::vector<TStep> steps = {
      {"start", [](TKVTrackBar*) {}},
      {"right", key(VK_RIGHT)},
      {"end", key(VK_END)},
      {"dragged to 3", drag(94)},
      {"position 3", [](TKVTrackBar* b) { b->SetPosition(3); }},
      {"disabled", [](TKVTrackBar* b) { b->SetEnabled(false); }},
      {"left while disabled", key(VK_LEFT)},
      {"enabled at 4", [](TKVTrackBar* b) { b->SetEnabled(true); b->SetPosition(4); }},
      {"texts", [](TKVTrackBar* b) { b->Beschriftung()->Add("Qjg"); b->Beschriftung()->Add("pyq"); }},
      {"entry replaced in place", [](TKVTrackBar* b) { b->Beschriftung()->Put(0, "gjy"); b->Invalidate(); }},
      {"home", key(VK_HOME)},
      {"tick step 2", [](TKVTrackBar* b) { b->SetTickStep(2); }},
      {"wide ticks into the texts", [](TKVTrackBar* b) { b->SetTickWidth(5); }},
      {"right, left", [](TKVTrackBar* b) { b->Perform(CN_KEYDOWN, VK_RIGHT, 0); b->Perform(CN_KEYDOWN, VK_LEFT, 0); }},
      {"vertical", [](TKVTrackBar* b) { b->SetOrientation(B::trVertikal); b->SetBounds(b->Left(), b->Top(), 60, 45); }},
      {"down", key(VK_DOWN)},
  };
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.Name);
    for (TKVTrackBar* bar : bars) step.Change(bar);
    bars[2]->Invalidate();
    const std::vector<TColor> reference = ImageOf(bars[2]);
    EXPECT_EQ(ImageOf(bars[0]), reference);
    EXPECT_EQ(ImageOf(bars[1]), reference);
  }
}

TEST(KVTrackBar, AutoSizeTakesTheLinePictureAndRoomForTicks) {
  struct TCase {
    B::TOrientation Orientation;
    B::TTickStyle Ticks;
    int Width, Height;
  };
  const std::vector<TCase> cases = {
      {B::trHorizontal, B::tsNormal, 40, 26},
      {B::trHorizontal, B::tsNone, 40, 15},
      {B::trVertikal, B::tsShadow, 51, 15},
  };
  for (const TCase& c : cases) {
    TScene scene;
    scene.Skin();
    scene.Bar->SetOrientation(c.Orientation);
    scene.Bar->SetTickStyle(c.Ticks);
    scene.Bar->SetAutoSize(true);
    EXPECT_EQ(scene.Bar->Width(), c.Width);
    EXPECT_EQ(scene.Bar->Height(), c.Height);
  }
}

TEST(KVTrackBar, SettersKeepTheirRangesAndTheValueInsideMinAndMax) {
  TScene scene;
  struct TCase {
    void (B::*Set)(int);
    int (B::*Get)() const;
    int Value, Stored;
  };
  const std::vector<TCase> cases = {
      {&B::SetTickStep, &B::TickStep, 0, 1},       {&B::SetTickStep, &B::TickStep, 70000, 10000},
      {&B::SetTickWidth, &B::TickWidth, 9, 5},     {&B::SetTickHeight, &B::TickHeight, 0, 1},
      {&B::SetTickOffset, &B::TickOffset, -3, 0},  {&B::SetTrackDelay, &B::TrackDelay, 0, 1},
      {&B::SetTrackOffset, &B::TrackOffset, 99, 40}, {&B::SetPosition, &B::Position, 20, 10},
      {&B::SetPosition, &B::Position, -4, 0},
  };
  for (const TCase& c : cases) {
    (scene.Bar->*c.Set)(c.Value);
    EXPECT_EQ((scene.Bar->*c.Get)(), c.Stored) << c.Value;
  }
  scene.Bar->SetPosition(8);
  scene.Bar->SetMax(6);
  EXPECT_EQ(scene.Bar->Position(), 6);
  scene.Bar->SetMin(7);
  EXPECT_EQ(scene.Bar->Position(), 7);
  EXPECT_TRUE(scene.Changes.empty());  // setters never report
}

TEST(KVTrackBar, TrackOffsetKeepsHalfOfTheThumbPresentWhenSet) {
  {
    TScene scene;
    scene.Skin();  // a thumb of 20 pixels: frames of 10
    scene.Bar->SetTrackOffset(2);
    EXPECT_EQ(scene.Bar->TrackOffset(), 5);
  }
  TScene scene;
  scene.Bar->SetTrackOffset(2);
  EXPECT_EQ(scene.Bar->TrackOffset(), 2);
  scene.Skin();  // a thumb of 20 pixels: frames of 10
  EXPECT_EQ(scene.Bar->TrackOffset(), 2);  // a thumb loaded later does not raise it
  scene.Bar->SetTrackOffset(3);
  EXPECT_EQ(scene.Bar->TrackOffset(), 5);
}

TEST(KVTrackBar, HugeRangesDrawOncePerPixel) {
  TScene scene;
  scene.Bar->SetTextStyle(B::tsShadow);
  scene.Bar->SetMin(INT_MIN);
  scene.Bar->SetMax(INT_MAX);
  scene.Bar->SetPosition(0);
  // Four billion values on 131 pixels: every pixel of the track has its tick.
  HDC dc = GetDC(scene.Bar);
  int ticks = 0;
  int tickRow = -1;
  for (int y = 44; y >= 0 && tickRow < 0; --y)
    if (dc->Pixels(75, y) == kTick) tickRow = y;
  for (int x = 0; x < 150; ++x) ticks += dc->Pixels(x, tickRow) == kTick;
  ReleaseDC(scene.Bar, dc);
  EXPECT_EQ(ticks, 131);
  // Dragging across it stays within the range.
  Input::Press(scene.Bar, 140, 40);
  Input::MoveTo(scene.Bar, 200, 40);
  EXPECT_EQ(scene.Bar->Position(), INT_MAX);
  Input::MoveTo(scene.Bar, -50, 40);
  EXPECT_EQ(scene.Bar->Position(), INT_MIN);
  Input::Release(scene.Bar, -50, 40);
  scene.Bar->SetFocus();
  Input::PressKey(VK_PRIOR);
  EXPECT_EQ(scene.Bar->Position(), INT_MIN);
  Input::PressKey(VK_END);
  Input::PressKey(VK_NEXT);
  EXPECT_EQ(scene.Bar->Position(), INT_MAX);
}

TEST(KVTrackBarStreaming, TheShowcaseSettingsReadFromADescription) {
  TForm form(nullptr);
  ReadForm(&form,
           "object F: TForm\n"
           "  object Omitted: TKVTrackBar\n"
           "  end\n"
           "  object KVTrackBar2: TKVTrackBar\n"
           "    Left = 101\n"
           "    Top = 97\n"
           "    Width = 30\n"
           "    Height = 200\n"
           "    Tag = 102\n"
           "    AktiverText = clBlack\n"
           "    AktiverTextShadow = clWhite\n"
           "    DisabledColor = clBlack\n"
           "    Font.Height = -11\n"
           "    Font.Name = 'Tahoma'\n"
           "    Orientation = trVertikal\n"
           "    ParentFont = False\n"
           "    Position = 8\n"
           "    TextStyle = tsShadow\n"
           "    TickColor = clBlack\n"
           "    TickColorShadow = clWhite\n"
           "    TickMarks = tmBottomRight\n"
           "    TickStep = 2\n"
           "    TickStyle = tsShadow\n"
           "    TickHeight = 3\n"
           "    TickOffset = 2\n"
           "    TrackOffset = 10\n"
           "    Transparent = True\n"
           "  end\n"
           "end\n");
  auto* omitted = dynamic_cast<TKVTrackBar*>(form.FindComponent("Omitted"));
  auto* bar = dynamic_cast<TKVTrackBar*>(form.FindComponent("KVTrackBar2"));
  ASSERT_TRUE(omitted && bar);
  EXPECT_EQ(omitted->Width(), 150);
  EXPECT_EQ(omitted->Height(), 45);
  EXPECT_EQ(omitted->Max(), 10);
  EXPECT_EQ(omitted->TickHeight(), 5);
  EXPECT_EQ(omitted->TrackDelay(), 300);
  EXPECT_EQ(omitted->TrackOffset(), 10);
  EXPECT_TRUE(omitted->ShowFocus());
  EXPECT_EQ(omitted->AktiverTextShadow(), clWhite);
  EXPECT_EQ(bar->Orientation(), B::trVertikal);
  EXPECT_EQ(bar->Position(), 8);
  EXPECT_EQ(bar->TextStyle(), B::tsShadow);
  EXPECT_EQ(bar->TickStyle(), B::tsShadow);
  EXPECT_EQ(bar->TickMarks(), B::tmBottomRight);
  EXPECT_EQ(bar->TickStep(), 2);
  EXPECT_EQ(bar->TickHeight(), 3);
  EXPECT_EQ(bar->TickOffset(), 2);
  EXPECT_TRUE(bar->Transparent());
  EXPECT_EQ(bar->Font()->Name(), "Tahoma");
}

}  // namespace

namespace {

TEST(KVTrackBarArtwork, ThePagesPicturesHaveTheirSizesTwoFramesAndAKey) {
  struct TCase {
    const char* Name;
    int Width, Height;
    TColor Key = kKey;  // the lines of the opaque bars lie on the face colour
  };
  constexpr TColor kFace = RGB(239, 239, 239);
  const std::vector<TCase> cases = {
      {"KVTB1_LINE", 30, 20, kFace},      {"KVTB1_THUMB", 30, 10},   {"KVTB2_LINE", 10, 10},
      {"KVTB2_THUMB", 20, 5},      {"KVTB3_LINE", 40, 10},    {"KVTB3_THUMB", 32, 16},
      {"KVTB4_LINESTART", 30, 20}, {"KVTB4_LINE", 30, 20},    {"KVTB4_LINEEND", 30, 20},
      {"KVTB4_THUMB", 30, 10},     {"KVTB5_LINE", 40, 10, kFace},    {"KVTB5_THUMB", 32, 16},
      {"KVTB6_LINE", 40, 15, kFace},      {"KVTB6_THUMB", 20, 15},   {"KVTB7_LINESTART", 40, 15},
      {"KVTB7_LINE", 40, 15},      {"KVTB7_LINEEND", 40, 15}, {"KVTB7_THUMB", 20, 15},
      {"KVTB8_LINE", 20, 5},       {"KVTB8_THUMB", 20, 15},   {"KVTB9_LINE", 20, 20},
      {"KVTB9_THUMB", 32, 16},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBitmap picture;
    picture.LoadFromFile(String(TOLVEX_SOURCE_DIR) + "/app/resources/" + c.Name + ".bmp");
    EXPECT_EQ(picture.Width(), c.Width);
    EXPECT_EQ(picture.Height(), c.Height);
    EXPECT_EQ(picture.PixelFormat(), pf16bit);
    // Both frames start from the key at their bottom-left pixel and differ inside.
    const int frame = c.Width / 2;
    EXPECT_EQ(picture.Canvas()->Pixels(0, c.Height - 1), c.Key);
    EXPECT_EQ(picture.Canvas()->Pixels(frame, c.Height - 1), c.Key);
    bool differ = false;
    for (int y = 0; y < c.Height; ++y)
      for (int x = 0; x < frame; ++x) differ = differ || picture.Canvas()->Pixels(x, y) != picture.Canvas()->Pixels(frame + x, y);
    EXPECT_TRUE(differ);
  }
}

}  // namespace
