// TKVCursors: the table entries it fills, the pictures of the composed cursors (overlay
// in the corner, the arrow's tip on the hot spot, masks from the pictures' own masks),
// rebuilding on a setting change, the chain of setting-change handlers of several
// components, a failed build, the cursor shown over a control and the stored description.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "components/KVCursors/KVCursors.h"
#include "host/controls/Forms.h"
#include "host/graphics/Resources.h"
#include "host/streaming/FormReader.h"
#include "host/testing/Input.h"
#include "host/widgets/ExtCtrls.h"
#include "support/ResourceFiles.h"

namespace {

constexpr std::array<const char*, 4> kOverlayNames = {"BLATT_1", "BLATT_1_P", "BLATT_2", "BLATT_2_P"};

// The committed overlays, registered as the showcase embeds them.
void RegisterOverlays() { RegisterResourceFiles({"BLATT_1", "BLATT_1_P", "BLATT_2", "BLATT_2_P"}); }

// A cursor's pictures, freed with it.
struct TCursorPictures {
  explicit TCursorPictures(HCURSOR cursor) {
    TIconInfo info;
    Valid = GetIconInfo(cursor, info);
    Color.reset(info.hbmColor);
    Mask.reset(info.hbmMask);
    Hot = {int(info.xHotspot), int(info.yHotspot)};
  }
  bool Opaque(int x, int y) const { return Mask->PixelColor(x, y) == clBlack; }
  TColor At(int x, int y) const { return Color->PixelColor(x, y); }

  bool Valid = false;
  std::unique_ptr<TBitmap> Color, Mask;
  TPoint Hot;
};

class KVCursorsTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterOverlays();
    FSavedHandler = Application->OnSettingChange;
    Application->OnSettingChange = nullptr;
  }
  void TearDown() override { Application->OnSettingChange = FSavedHandler; }

  std::array<HCURSOR, 5> Composed() const {
    return {Screen->Cursors(1), Screen->Cursors(2), Screen->Cursors(3), Screen->Cursors(4), Screen->Cursors(5)};
  }

 private:
  TSettingChangeEvent FSavedHandler;
};

TEST_F(KVCursorsTest, FillsTheTableWithComposedNoAndSplitCursors) {
  TKVCursors cursors(nullptr);
  const std::array<HCURSOR, 5> made = Composed();
  for (int n = 0; n < 5; ++n) {
    SCOPED_TRACE(n + 1);
    EXPECT_NE(made[std::size_t(n)], Screen->Cursors(crDefault));
    const TSize size = CursorSize(made[std::size_t(n)]);
    EXPECT_EQ(size.cx, GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(size.cy, GetSystemMetrics(SM_CYICON));
  }
  EXPECT_EQ(Screen->Cursors(5), Screen->Cursors(crNoDrop));
  EXPECT_EQ(Screen->Cursors(crHSplit), LoadCursor(0, IDC_SIZEWE));
  EXPECT_EQ(Screen->Cursors(crVSplit), LoadCursor(0, IDC_SIZENS));
}

// Every pixel of a drag cursor: the overlay where it is not see-through, with its top-
// left corner at (12, 11) of the 32 x 32 picture; else the arrow placed so that its tip
// (its hot spot) is at (1, 1), the new hot spot; else see-through and black.
TEST_F(KVCursorsTest, DragCursorsShowTheArrowWithItsOverlayInTheCorner) {
  TKVCursors cursors(nullptr);
  const TCursorPictures arrow(LoadCursor(0, IDC_ARROW));
  ASSERT_TRUE(arrow.Valid);
  for (std::size_t n = 0; n < kOverlayNames.size(); ++n) {
    SCOPED_TRACE(kOverlayNames[n]);
    TBitmap overlay;
    overlay.LoadFromResourceName(kOverlayNames[n]);
    ASSERT_EQ(overlay.Width(), 20);
    ASSERT_EQ(overlay.Height(), 21);
    const TColor key = overlay.PixelColor(0, overlay.Height() - 1);
    ASSERT_EQ(key, clFuchsia);
    ASSERT_NE(overlay.PixelColor(0, 0), key) << "the sheet's corner marks the overlay's place";

    const TCursorPictures cursor(Screen->Cursors(int(n) + 1));
    ASSERT_TRUE(cursor.Valid);
    EXPECT_EQ(cursor.Hot, (TPoint{1, 1}));
    const int ox = 32 - 20, oy = 32 - 21;
    EXPECT_EQ(ox, 12);
    EXPECT_EQ(oy, 11);
    int mismatches = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const TColor o = overlay.PixelColor(x - ox, y - oy);
        const int ax = x - 1 + arrow.Hot.X, ay = y - 1 + arrow.Hot.Y;
        const bool fromArrow = ax >= 0 && ay >= 0 && ax < 32 && ay < 32 && arrow.Opaque(ax, ay);
        bool opaque = true;
        TColor expected = clBlack;
        if (o != -1 && o != key)
          expected = o;
        else if (fromArrow)
          expected = arrow.At(ax, ay);
        else
          opaque = false;
        if (cursor.Opaque(x, y) != opaque || cursor.At(x, y) != expected) ++mismatches;
      }
    EXPECT_EQ(mismatches, 0);
    EXPECT_TRUE(cursor.Opaque(1, 1)) << "the arrow's tip";
    EXPECT_FALSE(cursor.Opaque(0, 0));
  }
}

TEST_F(KVCursorsTest, NoCursorKeepsItsPictureAndHotSpot) {
  TKVCursors cursors(nullptr);
  const TCursorPictures system(LoadCursor(0, IDC_NO));
  const TCursorPictures no(Screen->Cursors(5));
  ASSERT_TRUE(system.Valid && no.Valid);
  EXPECT_EQ(no.Hot, system.Hot);
  EXPECT_NE(no.Hot, (TPoint{0, 0}));
  int mismatches = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (no.Opaque(x, y) != system.Opaque(x, y) || (no.Opaque(x, y) && no.At(x, y) != system.At(x, y)))
        ++mismatches;
  EXPECT_EQ(mismatches, 0);
}

// The mask comes from the pictures' masks, not from the see-through colour: a base
// cursor's own fuchsia pixel stays opaque, an overlay's fuchsia pixel is see-through.
TEST_F(KVCursorsTest, FuchsiaPixelOfTheBaseStaysOpaque) {
  TBitmap color(8, 8, pf24bit), mask(8, 8, pf1bit);
  color.Canvas()->Brush()->SetColor(clBlack);
  color.Canvas()->FillRect(Rect(0, 0, 8, 8));
  mask.Canvas()->Brush()->SetColor(clWhite);
  mask.Canvas()->FillRect(Rect(0, 0, 8, 8));
  for (const TPoint p : {TPoint{2, 2}, TPoint{3, 2}}) mask.Canvas()->SetPixels(p.X, p.Y, clBlack);
  color.Canvas()->SetPixels(2, 2, clFuchsia);
  color.Canvas()->SetPixels(3, 2, clYellow);
  TIconInfo info;
  info.xHotspot = 2;
  info.yHotspot = 2;
  info.hbmColor = &color;
  info.hbmMask = &mask;
  const HCURSOR base = CreateIconIndirect(info);
  ASSERT_NE(base, nullptr);

  TBitmap overlay(4, 4, pf24bit);  // fuchsia with one red pixel
  overlay.Canvas()->Brush()->SetColor(clFuchsia);
  overlay.Canvas()->FillRect(Rect(0, 0, 4, 4));
  overlay.Canvas()->SetPixels(1, 1, clRed);
  overlay.SetTransparent(true);

  const HCURSOR composed = ComposeCursor(base, TPoint{5, 6}, &overlay, TSize{16, 16});
  ASSERT_NE(composed, nullptr);
  const TCursorPictures result(composed);
  EXPECT_EQ(result.Hot, (TPoint{5, 6}));
  struct TCase {
    int X, Y;
    bool Opaque;
    TColor Color;
  };
  const TCase cases[] = {
      {5, 6, true, clFuchsia},   // the base's fuchsia pixel, on the hot spot
      {6, 6, true, clYellow},    // its neighbour
      {4, 6, false, clBlack},    // outside the base's mask
      {13, 13, true, clRed},     // the overlay's pixel in the bottom-right corner
      {12, 12, false, clBlack},  // the overlay's see-through colour
      {15, 15, false, clBlack},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.X << "," << c.Y);
    EXPECT_EQ(result.Opaque(c.X, c.Y), c.Opaque);
    EXPECT_EQ(result.At(c.X, c.Y), c.Color);
  }
  DestroyCursor(composed);
  DestroyCursor(base);
}

TEST_F(KVCursorsTest, SettingChangeRebuildsEveryCursorAndFreesTheOldOnes) {
  TKVCursors cursors(nullptr);
  const std::array<HCURSOR, 5> before = Composed();
  Application->SettingChange(0, String());
  const std::array<HCURSOR, 5> after = Composed();
  for (std::size_t n = 0; n < before.size(); ++n) {
    SCOPED_TRACE(n + 1);
    EXPECT_NE(after[n], before[n]);
    EXPECT_EQ(CursorSize(after[n]).cx, 32);
    EXPECT_FALSE(DestroyCursor(before[n])) << "the old cursor is gone already";
  }
  EXPECT_EQ(Screen->Cursors(crNoDrop), after[4]);
}

// With several components each handler calls the one before it; destroying one takes
// out only its own handler, and a handler that a later one still calls only passes on.
TEST_F(KVCursorsTest, SettingChangeHandlersChain) {
  int earlier = 0;
  Application->OnSettingChange = [&earlier](TObject*, int, const String&, int&) { ++earlier; };
  auto first = std::make_unique<TKVCursors>(nullptr);
  auto second = std::make_unique<TKVCursors>(nullptr);
  // The cursor shown before each change is held under a spare number as well, so that
  // the table keeps it alive and a rebuilt cursor cannot take over its address.
  constexpr int kHeld = 90;
  auto hold = [](HCURSOR c) {
    Screen->SetCursors(kHeld, c);
    return c;
  };

  HCURSOR shown = hold(Screen->Cursors(1));
  Application->SettingChange(0, String());
  EXPECT_EQ(earlier, 1);
  EXPECT_NE(Screen->Cursors(1), shown);

  first.reset();  // not the installed handler: the second stays and still reaches ours
  shown = hold(Screen->Cursors(1));
  Application->SettingChange(0, String());
  EXPECT_EQ(earlier, 2);
  EXPECT_NE(Screen->Cursors(1), shown);

  second.reset();  // the installed one: the handler before it comes back
  shown = hold(Screen->Cursors(1));
  Application->SettingChange(0, String());
  EXPECT_EQ(earlier, 3);
  EXPECT_EQ(Screen->Cursors(1), shown) << "no component is left to rebuild";
  Screen->SetCursors(kHeld, nullptr);
}

TEST_F(KVCursorsTest, DestroyedInOrderOfCreationRestoresTheFirstHandler) {
  int earlier = 0;
  Application->OnSettingChange = [&earlier](TObject*, int, const String&, int&) { ++earlier; };
  {
    auto first = std::make_unique<TKVCursors>(nullptr);
    auto second = std::make_unique<TKVCursors>(nullptr);
    second.reset();
    Application->SettingChange(0, String());
    EXPECT_EQ(earlier, 1);
  }
  const HCURSOR shown = Screen->Cursors(1);
  Application->SettingChange(0, String());
  EXPECT_EQ(earlier, 2);
  EXPECT_EQ(Screen->Cursors(1), shown);
}

TEST_F(KVCursorsTest, MissingOverlayLeavesTheTableAsItWas) {
  TKVCursors cursors(nullptr);
  const std::array<HCURSOR, 5> before = Composed();
  const char notABitmap[] = "no picture";
  RegisterResourceData("BLATT_2", notABitmap, sizeof notABitmap);
  EXPECT_ANY_THROW(cursors.BuildCursors());
  EXPECT_EQ(Composed(), before);
  RegisterOverlays();
  EXPECT_NO_THROW(cursors.BuildCursors());
  EXPECT_NE(Composed(), before);
}

TEST_F(KVCursorsTest, ControlShowsItsCustomCursor) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 200, 120);
  TKVCursors cursors(&form);
  auto* panel = new TPanel(&form);
  panel->SetBounds(10, 10, 100, 60);
  panel->SetParent(&form);
  form.Show();
  Input::ProcessPendingEvents();
  for (int cursor : {3, 5, 1}) {
    SCOPED_TRACE(cursor);
    panel->SetCursor(cursor);
    Input::MoveTo(panel, 20 + cursor, 20);
    EXPECT_EQ(GetCursor(), Screen->Cursors(cursor));
  }
}

TEST_F(KVCursorsTest, DescriptionPlacesTheComponent) {
  TForm form(nullptr);
  ReadForm(&form,
           "object Form1: TForm\n"
           "  object KVCursors1: TKVCursors\n"
           "  end\n"
           "end\n");
  EXPECT_NE(dynamic_cast<TKVCursors*>(form.FindComponent("KVCursors1")), nullptr);
  EXPECT_TRUE(bool(Application->OnSettingChange));
  EXPECT_EQ(Screen->Cursors(5), Screen->Cursors(crNoDrop));
}

}  // namespace
