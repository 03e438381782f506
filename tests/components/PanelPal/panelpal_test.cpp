// TPanelPal on a shown form: the grid's geometry and height for a width, the cells a
// palette gives, the hot cell and its texts through real pointer moves, leaving the
// panel, and the OnResize that tells of real size changes only.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "components/PanelPal/PanelPal.h"
#include "host/controls/Forms.h"
#include "host/streaming/FormReader.h"
#include "host/testing/Input.h"
#include "support/ControlPixels.h"

namespace {

// A palette whose entry i is (i, 255 - i, i / 2): every entry differs.
HPALETTE RampPalette(int count) {
  std::vector<TPaletteEntry> entries;
  for (int i = 0; i < count; ++i) entries.push_back(TPaletteEntry{Byte(i), Byte(255 - i), Byte(i / 2), 0});
  return CreatePalette(entries.data(), count);
}

class PanelPalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(0, 0, 600, 500);
    Pal = new TPanelPal(Form.get());
    Pal->SetParent(Form.get());
    Pal->SetBounds(0, 0, 432, 100);
    Form->Show();
    Input::ProcessPendingEvents();
  }
  void TearDown() override {
    Form.reset();
    for (HPALETTE p : Palettes) DeleteObject(p);
  }
  HPALETTE Palette(int count) { return Palettes.emplace_back(RampPalette(count)); }
  TColor Shown(int x, int y) { return PixelOf(Pal, x, y); }

  std::unique_ptr<TForm> Form;
  TPanelPal* Pal = nullptr;
  std::vector<HPALETTE> Palettes;
};

TEST_F(PanelPalTest, GridFollowsTheWidth) {
  struct Case {
    int Width, Columns, Rows, Height, Left, Top;
  };
  const Case cases[] = {
      {432, 41, 7, 86, 11, 8},
      {186, 17, 16, 176, 8, 8},
      {26, 1, 256, 2576, 8, 8},
      {25, 0, 0, 16, 12, 8},  // no room for a column: no cells, nothing divided by zero
      {0, 0, 0, 16, 0, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Width);
    Pal->SetWidth(c.Width);
    EXPECT_EQ(Pal->Grid().Columns, c.Columns);
    EXPECT_EQ(Pal->Grid().Rows, c.Rows);
    EXPECT_EQ(Pal->Height(), c.Height);
    EXPECT_EQ(Pal->Grid().Left, c.Left);
    EXPECT_EQ(Pal->Grid().Top, c.Top);
  }
}

TEST_F(PanelPalTest, CellsShownFollowFormatCountAndPalette) {
  struct Case {
    int Entries;  // of the palette; 0: no palette
    TPixelFormat Format;
    int Count, Shown;
  };
  const Case cases[] = {
      {256, pf8bit, 0, 256}, {16, pf4bit, 0, 16},  {2, pf1bit, 0, 2},   {256, pf24bit, 0, 0},
      {256, pf8bit, 20, 20}, {256, pfDevice, 20, 20},
      {16, pf8bit, 0, 16},    // more asked for than the palette holds
      {256, pf8bit, 300, 256}, {256, pf8bit, -5, 0}, {0, pf8bit, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Shown);
    Pal->PaintPalette(c.Entries ? Palette(c.Entries) : nullptr, c.Format, c.Count);
    EXPECT_EQ(Pal->Count(), c.Shown);
  }
}

TEST_F(PanelPalTest, PaintsEachCellAsColourInsideABlackOutline) {
  Pal->PaintPalette(Palette(256), pf8bit, 0);
  Input::ProcessPendingEvents();
  const TPaletteGrid& g = Pal->Grid();
  for (int i : {0, 1, 40, 41, 255}) {
    SCOPED_TRACE(i);
    const TRect r = g.CellRect(i);
    EXPECT_EQ(Shown(r.Left, r.Top), clBlack);
    EXPECT_EQ(Shown(r.Right - 1, r.Bottom - 1), clBlack);
    EXPECT_EQ(Shown(r.Left + 4, r.Top + 4), TColor(RGB(i, 255 - i, i / 2)));
    EXPECT_NE(Shown(r.Right, r.Top + 4), clBlack);  // the gap to the next cell
  }
}

TEST_F(PanelPalTest, PointerTellsTheCellUnderIt) {
  Pal->PaintPalette(Palette(256), pf8bit, 0);
  Input::ProcessPendingEvents();
  const int L = Pal->Grid().Left, T = Pal->Grid().Top;
  struct Case {
    int X, Y, Index;
  };
  const Case cases[] = {
      {L, T, 0},           {L + 9, T + 9, 0},      // the whole pitch belongs to the cell
      {L + 10, T, 1},      {L + 19, T + 5, 1},     {L - 1, T, -1},  // left of the grid
      {L, T - 1, -1},      {L + 405, T + 15, 81},  {L + 410, T + 5, -1},  // beyond the last column
      {L + 9 * 10, T + 60, 6 * 41 + 9},  // index 255, the last one
      {L + 10 * 10, T + 60, -1},         // past the last entry
  };
  int changes = 0;
  Pal->OnChange = [&](TObject*) { ++changes; };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.X << "," << c.Y);
    const int before = changes;
    Input::MoveTo(Pal, c.X, c.Y);
    EXPECT_EQ(changes, before + 1);
    if (c.Index < 0) {
      EXPECT_EQ(Pal->PalIndex(), "");
      EXPECT_EQ(Pal->Farbe(), "");
    } else {
      EXPECT_EQ(Pal->PalIndex(), "Palettenindex: " + IntToStr(c.Index));
      EXPECT_EQ(Pal->HotIndex(), c.Index);
      const TRect r = Pal->Grid().CellRect(c.Index);
      EXPECT_EQ(Shown(r.Left, r.Top), clWhite);
    }
  }
}

TEST_F(PanelPalTest, HotCellOutlineTurnsBackAndLeavingClearsTheTexts) {
  std::vector<TPaletteEntry> entries(256);
  entries[1] = TPaletteEntry{255, 128, 0, 0};
  HPALETTE palette = Palettes.emplace_back(CreatePalette(entries.data(), 256));
  Pal->PaintPalette(palette, pf8bit, 0);
  Input::ProcessPendingEvents();
  const TRect first = Pal->Grid().CellRect(1);
  Input::MoveTo(Pal, first.Left + 3, first.Top + 3);
  EXPECT_EQ(Pal->Farbe(), "RGB: 255,128,0");
  Input::MoveTo(Pal, first.Left + 13, first.Top + 3);
  EXPECT_EQ(Shown(first.Left, first.Top), clBlack);
  int changes = 0;
  Pal->OnChange = [&](TObject*) { ++changes; };
  Input::LeaveWindow(Form.get());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Pal->Farbe(), "");
  EXPECT_EQ(Pal->PalIndex(), "");
}

TEST_F(PanelPalTest, NewPaletteOrSizeForgetsTheHotCell) {
  Pal->PaintPalette(Palette(256), pf8bit, 0);
  Input::MoveTo(Pal, Pal->Grid().Left + 2, Pal->Grid().Top + 2);
  ASSERT_EQ(Pal->HotIndex(), 0);
  Pal->PaintPalette(Palette(16), pf4bit, 0);
  EXPECT_EQ(Pal->HotIndex(), -1);
  Input::MoveTo(Pal, Pal->Grid().Left + 2, Pal->Grid().Top + 2);
  ASSERT_EQ(Pal->HotIndex(), 0);
  Pal->SetWidth(300);
  EXPECT_EQ(Pal->HotIndex(), -1);
}

TEST_F(PanelPalTest, OnResizeOnlyForRealSizeChanges) {
  int resizes = 0;
  Pal->OnResize = [&](TObject*) { ++resizes; };
  Pal->PaintPalette(Palette(256), pf8bit, 0);  // height + 1 and back
  EXPECT_EQ(resizes, 0);
  Pal->SetWidth(186);  // width and, through the grid, height
  EXPECT_EQ(resizes, 1);
  Pal->SetWidth(186);
  EXPECT_EQ(resizes, 1);
}

TEST_F(PanelPalTest, ReadFromADescription) {
  auto form = std::make_unique<TForm>(nullptr);
  ReadForm(form.get(), R"(
object F: TForm
  object P: TPanelPal
    Width = 186
    Caption = 'P'
  end
end)");
  auto* pal = dynamic_cast<TPanelPal*>(form->FindComponent("P"));
  ASSERT_NE(pal, nullptr);
  form->Show();
  EXPECT_EQ(pal->Caption(), "");  // the window's creation empties it
  EXPECT_EQ(pal->BevelInner(), bvLowered);
  EXPECT_EQ(pal->Height(), 176);
}

}  // namespace
