// TPanel3D on a shown form: picture placement and tiling read back from the panel's
// backing bitmap, auto-size, the exclusions among the placement modes, the opaque
// marking, the repaints of its text list, the caption that seeds the first line, and the
// declared defaults against the constructor's values through the form reader.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "components/Panel3D/Panel3D.h"
#include "host/controls/Forms.h"
#include "host/streaming/FormReader.h"
#include "host/testing/Input.h"

namespace {

// A picture whose every pixel tells where in the picture it lies: red = x, green = y.
std::unique_ptr<TBitmap> PositionBitmap(int width, int height) {
  auto bitmap = std::make_unique<TBitmap>(width, height, pf24bit);
  for (int y = 0; y < height; ++y) {
    auto* row = static_cast<Byte*>(bitmap->ScanLine(y));
    for (int x = 0; x < width; ++x) {
      row[3 * x + 0] = 0;
      row[3 * x + 1] = Byte(y);
      row[3 * x + 2] = Byte(x);
    }
  }
  return bitmap;
}

std::unique_ptr<TBitmap> SolidBitmap(int width, int height, TColor color) {
  auto bitmap = std::make_unique<TBitmap>(width, height, pf24bit);
  bitmap->Canvas()->Brush()->SetColor(color);
  bitmap->Canvas()->FillRect(Rect(0, 0, width, height));
  return bitmap;
}

class Panel3DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(0, 0, 600, 500);
    Panel = new TPanel3D(Form.get());
    Panel->SetParent(Form.get());
    Form->Show();
    Input::ProcessPendingEvents();
  }
  void TearDown() override { Form.reset(); }

  // The panel without bevels, `width` x `height`, holding `picture`.
  void Plain(int width, int height) {
    Panel->SetBevelOuter(bvNone);
    Panel->SetBevelInner(bvNone);
    Panel->SetBounds(0, 0, width, height);
  }
  // The panel of the border cases: raised outer and lowered inner bevel of width 1
  // and a border of 10 pixels, so m = 13.
  void Framed(int width, int height) {
    Panel->SetBevelOuter(bvRaised);
    Panel->SetBevelInner(bvLowered);
    Panel->SetBevelWidth(1);
    Panel->SetBorderWidth(10);
    Panel->SetBounds(0, 0, width, height);
  }
  void SetPicture(TBitmap* bitmap) { Panel->Picture()->SetGraphic(bitmap); }

  // The panel's pixel as it shows after its pending paint.
  TColor PanelPixel(int x, int y) {
    HDC dc = GetDC(Panel);
    const TColor c = dc->Pixels(x, y);
    ReleaseDC(Panel, dc);
    return c;
  }

  std::unique_ptr<TForm> Form;
  TPanel3D* Panel = nullptr;
};

TEST_F(Panel3DTest, NewPanelHasItsInitialValues) {
  EXPECT_EQ(Panel->Width(), 185);
  EXPECT_EQ(Panel->Height(), 41);
  EXPECT_EQ(Panel->AlignmentHorz(), taCenter);
  EXPECT_EQ(Panel->AlignmentVert(), taMiddleJustify);
  EXPECT_EQ(Panel->PictureAlignmentHorz(), taLeftJustify);
  EXPECT_EQ(Panel->PictureAlignmentVert(), taTopJustify);
  EXPECT_TRUE(Panel->PictureFullRepaint());
  EXPECT_FALSE(Panel->PictureDock() || Panel->PictureStretch() || Panel->PictureCenter() ||
               Panel->PictureAll() || Panel->PictureAutoSize() || Panel->PictureTransparent());
  EXPECT_TRUE(Panel->TextAntialiased());
  EXPECT_EQ(Panel->TextOutlineColor(), clWhite);
  EXPECT_EQ(Panel->TextOutlineWidth(), 0);
  EXPECT_EQ(Panel->TextOutlineMode(), pmCopy);
  EXPECT_EQ(Panel->TextOutlineStyle(), psSolid);
  EXPECT_EQ(Panel->TextShadowColor(), clGray);
  EXPECT_EQ(Panel->TextShadowWidth(), 1);
  EXPECT_EQ(Panel->TextStyle(), taShadow);
  EXPECT_TRUE(Panel->DoubleBuffered());
  EXPECT_NE(Panel->ControlStyle() & csAcceptsControls, 0u);
  EXPECT_EQ(Panel->ControlStyle() & csParentBackground, 0u);
  EXPECT_EQ(Panel->Picture()->Graphic(), nullptr);
}

// --- placement ---

// The 256 x 77 texture tiled on 432 x 350: columns at 0 and 256, rows at 0, 77, 154,
// 231 and 308, the last ones cut by the panel's edge.
TEST_F(Panel3DTest, DockTilesThePictureOverTheWholePanel) {
  Plain(432, 350);
  Panel->SetPictureDock(true);
  auto texture = PositionBitmap(256, 77);
  SetPicture(texture.get());
  const TPoint points[] = {{0, 0},     {255, 76},  {256, 0},   {257, 77},  {431, 0},
                           {0, 308},   {10, 349},  {300, 100}, {431, 349}, {255, 231},
                           {256, 154}, {128, 307}};
  for (const TPoint& p : points) {
    SCOPED_TRACE(testing::Message() << "at " << p.X << "," << p.Y);
    EXPECT_EQ(PanelPixel(p.X, p.Y), RGB(p.X % 256, p.Y % 77, 0));
  }
}

struct TPlacementCase {
  const char* Name;
  bool All, Center, Stretch, Dock;
  TAlignment Horz;
  TAlignmentVert Vert;
  int PictureSize;
  TRect Expected;
};

// In the framed 100 x 100 panel: outer bevel inset 1, inner bevel and border make the
// inset x0 = 12; PictureAll keeps only the outer bevel's inset.
const TPlacementCase kPlacements[] = {
    {"left top", false, false, false, false, taLeftJustify, taTopJustify, 32, {12, 12, 44, 44}},
    {"right bottom", false, false, false, false, taRightJustify, taBottomJustify, 32, {56, 56, 88, 88}},
    {"centre middle", false, false, false, false, taCenter, taMiddleJustify, 32, {34, 34, 66, 66}},
    {"right bottom under all", true, false, false, false, taRightJustify, taBottomJustify, 32,
     {67, 67, 99, 99}},
    {"centred whatever the insets", false, true, false, false, taRightJustify, taTopJustify, 30,
     {35, 35, 65, 65}},
    {"larger than the panel, centred", false, true, false, false, taLeftJustify, taTopJustify, 200,
     {-50, -50, 150, 150}},
    {"stretched on the inset", false, false, true, false, taRightJustify, taBottomJustify, 32,
     {12, 12, 88, 88}},
    {"stretch wins over centre", false, true, true, false, taLeftJustify, taTopJustify, 32, {12, 12, 88, 88}},
    {"tiled on the inset", false, false, false, true, taCenter, taMiddleJustify, 32, {12, 12, 88, 88}},
    {"tiled under all", true, false, false, true, taLeftJustify, taTopJustify, 32, {1, 1, 99, 99}},
};

TEST_F(Panel3DTest, PictureRectFollowsTheModesAndAlignments) {
  Framed(100, 100);
  for (const TPlacementCase& c : kPlacements) {
    SCOPED_TRACE(c.Name);
    auto picture = SolidBitmap(c.PictureSize, c.PictureSize, clRed);
    SetPicture(picture.get());
    Panel->SetPictureDock(false);
    Panel->SetPictureStretch(c.Stretch);
    Panel->SetPictureCenter(c.Center);
    Panel->SetPictureDock(c.Dock);
    Panel->SetPictureAll(c.All);
    Panel->SetPictureAlignmentHorz(c.Horz);
    Panel->SetPictureAlignmentVert(c.Vert);
    EXPECT_EQ(Panel->GetPictureRect(), c.Expected);
  }
}

TEST_F(Panel3DTest, RightBottomPictureIsDrawnAt56) {
  Framed(100, 100);
  Panel->SetColor(clWhite);
  Panel->SetPictureAlignmentHorz(taRightJustify);
  Panel->SetPictureAlignmentVert(taBottomJustify);
  auto picture = SolidBitmap(32, 32, clRed);
  SetPicture(picture.get());
  EXPECT_EQ(PanelPixel(56, 56), clRed);
  EXPECT_EQ(PanelPixel(87, 87), clRed);
  EXPECT_EQ(PanelPixel(55, 56), clWhite);
  EXPECT_EQ(PanelPixel(56, 55), clWhite);
  EXPECT_EQ(PanelPixel(88, 88), clWhite);  // the border in the panel colour
}

// With PictureAll the picture reaches under the inner bevel and the border, and the
// inner bevel is drawn again over it, inside the border.
TEST_F(Panel3DTest, PictureAllDrawsTheInnerBevelOverThePicture) {
  Panel->SetBevelOuter(bvRaised);
  Panel->SetBevelInner(bvLowered);
  Panel->SetBevelWidth(1);
  Panel->SetBorderWidth(3);
  Panel->SetBounds(0, 0, 100, 100);
  Panel->SetPictureStretch(true);
  Panel->SetPictureAll(true);
  auto picture = SolidBitmap(10, 10, clRed);
  SetPicture(picture.get());
  const TColor shadow = ColorToRGB(clBtnShadow);
  const TColor light = ColorToRGB(clBtnHighlight);
  EXPECT_EQ(PanelPixel(2, 50), clRed);   // the border area shows the picture
  EXPECT_EQ(PanelPixel(4, 50), shadow);  // the sunken bevel: dark top and left
  EXPECT_EQ(PanelPixel(50, 4), shadow);
  EXPECT_EQ(PanelPixel(95, 50), light);  // light bottom and right
  EXPECT_EQ(PanelPixel(50, 95), light);
  EXPECT_EQ(PanelPixel(50, 50), clRed);

  // Without PictureAll the picture stays inside the panel's own inner bevel.
  Panel->SetPictureAll(false);
  EXPECT_EQ(PanelPixel(2, 50), ColorToRGB(Panel->Color()));  // the border, not the picture
  EXPECT_EQ(PanelPixel(4, 50), shadow);
  EXPECT_EQ(PanelPixel(5, 50), clRed);
}

// --- auto-size ---

struct TAutoSizeCase {
  const char* Name;
  bool All;
  int PictureSize;
  int Expected;
};

TEST_F(Panel3DTest, AutoSizeFitsThePanelToThePicture) {
  const TAutoSizeCase cases[] = {
      {"border size m = 13", false, 64, 90},
      {"PictureAll counts only the bevel width", true, 64, 66},
      {"empty picture leaves the size", false, 0, 100},
  };
  for (const TAutoSizeCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Panel->SetPictureAutoSize(false);
    Panel->SetPictureAll(false);
    Framed(100, 100);
    if (c.PictureSize > 0) {
      auto picture = SolidBitmap(c.PictureSize, c.PictureSize, clRed);
      SetPicture(picture.get());
    } else {
      Panel->Picture()->SetGraphic(nullptr);
    }
    Panel->SetPictureAll(c.All);
    Panel->SetPictureAutoSize(true);
    EXPECT_EQ(Panel->Width(), c.Expected);
    EXPECT_EQ(Panel->Height(), c.Expected);
    EXPECT_EQ(Panel->Left(), 0);
  }
}

// A new picture alone does not resize the panel; its next size change does.
TEST_F(Panel3DTest, AutoSizeWaitsForTheNextSizeChange) {
  Framed(100, 100);
  Panel->SetPictureAutoSize(true);
  auto picture = SolidBitmap(64, 40, clRed);
  SetPicture(picture.get());
  EXPECT_EQ(Panel->Width(), 100);
  Panel->SetBounds(5, 6, 120, 130);
  EXPECT_EQ(Panel->BoundsRect(), Bounds(5, 6, 90, 66));
}

// --- resizing ---

// With PictureFullRepaint off, growing the panel repaints only its old right border
// strip (and what the new size uncovers); the interior keeps its pixels.
TEST_F(Panel3DTest, ResizeRepaintsOnlyTheBorderStripsWithoutFullRepaint) {
  struct TCase {
    bool FullRepaint;
    bool InteriorRepainted;
  };
  for (const TCase& c : {TCase{true, true}, TCase{false, false}}) {
    SCOPED_TRACE(c.FullRepaint ? "PictureFullRepaint on" : "PictureFullRepaint off");
    auto* panel = new TPanel3D(Form.get());
    panel->SetFullRepaint(false);  // the window class itself repaints only what is uncovered
    panel->SetPictureFullRepaint(c.FullRepaint);
    panel->SetBevelOuter(bvRaised);  // b = 1: the strip is x = 98 .. 99
    panel->SetBounds(0, 0, 100, 60);
    panel->SetColor(clWhite);
    panel->SetParent(Form.get());
    panel->Update();
    HDC dc = GetDC(panel);
    dc->SetPixels(50, 30, clRed);  // interior
    dc->SetPixels(98, 30, clRed);  // old right border strip
    ReleaseDC(panel, dc);
    panel->SetBounds(0, 0, 150, 60);
    dc = GetDC(panel);
    EXPECT_EQ(dc->Pixels(50, 30) != clRed, c.InteriorRepainted);
    EXPECT_EQ(dc->Pixels(98, 30), clWhite);
    ReleaseDC(panel, dc);
    delete panel;
  }
}

// --- exclusions among the placement modes ---

TEST_F(Panel3DTest, DockExcludesStretchAndCenter) {
  struct TStep {
    void (TPanel3D::*Setter)(bool);
    bool Value;
    bool Dock, Stretch, Center;
  };
  const TStep steps[] = {
      {&TPanel3D::SetPictureStretch, true, false, true, false},
      {&TPanel3D::SetPictureCenter, true, false, true, true},  // stretch and centre together
      {&TPanel3D::SetPictureDock, true, true, false, false},   // clears both
      {&TPanel3D::SetPictureCenter, true, false, false, true}, // clears dock
      {&TPanel3D::SetPictureDock, true, true, false, false},
      {&TPanel3D::SetPictureStretch, true, false, true, false},
      {&TPanel3D::SetPictureStretch, false, false, false, false},
  };
  int i = 0;
  for (const TStep& s : steps) {
    SCOPED_TRACE(testing::Message() << "step " << ++i);
    (Panel->*s.Setter)(s.Value);
    EXPECT_EQ(Panel->PictureDock(), s.Dock);
    EXPECT_EQ(Panel->PictureStretch(), s.Stretch);
    EXPECT_EQ(Panel->PictureCenter(), s.Center);
  }
}

// --- opaque marking ---

// Counts the colour-changed notifications that reach it.
class TColorListener : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  int ColorChanges = 0;
  void WndProc(TMessage& Message) override {
    if (Message.Msg == CM_COLORCHANGED) ++ColorChanges;
    TCustomControl::WndProc(Message);
  }
};

TEST_F(Panel3DTest, PictureChangeMarksThePanelOpaqueWhenThePictureCoversIt) {
  struct TCase {
    const char* Name;
    int Size;
    bool Stretch, Transparent;
    bool Opaque;
  };
  const TCase cases[] = {
      {"smaller than the panel", 60, false, false, false},
      {"as large as the panel", 100, false, false, true},
      {"larger than the panel", 150, false, false, true},
      {"small but stretched", 10, true, false, true},
      {"large but transparent", 100, false, true, false},
      {"stretched but transparent", 10, true, true, false},
  };
  Plain(100, 100);
  auto* child = new TColorListener(Form.get());
  child->SetParent(Panel);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Panel->SetPictureStretch(c.Stretch);
    Panel->SetPictureTransparent(c.Transparent);
    const int before = child->ColorChanges;
    auto picture = SolidBitmap(c.Size, c.Size, clRed);
    SetPicture(picture.get());
    EXPECT_EQ((Panel->ControlStyle() & csOpaque) != 0, c.Opaque);
    EXPECT_EQ(Panel->Picture()->Graphic()->Transparent(), c.Transparent);
    EXPECT_GT(child->ColorChanges, before);
  }
}

// --- the text list ---

TEST_F(Panel3DTest, TextListRepaintsOnStructuralChangesOnly) {
  int paints = 0;
  Panel->OnPaint = [&](TObject*) { ++paints; };
  Panel->Update();
  paints = 0;
  struct TStep {
    const char* Name;
    std::function<void(TTextStrings*)> Change;
    int Paints;
  };
  const TStep steps[] = {
      {"add", [](TTextStrings* t) { t->Add("eins"); }, 1},
      {"add again", [](TTextStrings* t) { t->Add("zwei"); }, 1},
      {"insert", [](TTextStrings* t) { t->Insert(0, "null"); }, 1},
      {"replace in place", [](TTextStrings* t) { t->Put(1, "EINS"); }, 0},
      {"delete", [](TTextStrings* t) { t->Delete(0); }, 1},
      {"clear", [](TTextStrings* t) { t->Clear(); }, 1},
  };
  for (const TStep& s : steps) {
    SCOPED_TRACE(s.Name);
    paints = 0;
    s.Change(Panel->Text());
    Panel->Update();
    EXPECT_EQ(paints, s.Paints);
  }
}

TEST_F(Panel3DTest, CaptionBecomesTheFirstLineWhenTheWindowIsMade) {
  struct TCase {
    const char* Name;
    std::vector<String> Lines;
    std::vector<String> Expected;
  };
  const TCase cases[] = {
      {"empty list takes the caption", {}, {"Panel1"}},
      {"filled list keeps its lines", {"Titel"}, {"Titel"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto* panel = new TPanel3D(Form.get());
    panel->SetName("Panel1");  // sets the caption from the name, as a new control does
    EXPECT_EQ(panel->Caption(), "Panel1");
    for (const String& line : c.Lines) panel->Text()->Add(line);
    panel->SetParent(Form.get());
    panel->HandleNeeded();
    EXPECT_EQ(panel->Text()->ToVector(), c.Expected);
    EXPECT_EQ(panel->Caption(), "");
    panel->SetCaption("later");  // no longer reaches the text
    EXPECT_EQ(panel->Text()->ToVector(), c.Expected);
    delete panel;
  }
}

// --- the stored description ---

TEST(Panel3DStreaming, OmittedPropertiesKeepTheConstructorValues) {
  TForm form(nullptr);
  ReadForm(&form,
           "object F: TForm\n"
           "  object Omitted: TPanel3D\n"
           "  end\n"
           "  object Stored: TPanel3D\n"
           "    TextOutlineColor = clBlack\n"
           "    TextOutlineWidth = 1\n"
           "    TextOutlineMode = pmXor\n"
           "    TextOutlineStyle = psDot\n"
           "    PictureDock = True\n"
           "    TextStyle = taInner\n"
           "    Text.Strings = (\n"
           "      'eins'\n"
           "      'zwei')\n"
           "  end\n"
           "end\n");
  auto* omitted = dynamic_cast<TPanel3D*>(form.FindComponent("Omitted"));
  auto* stored = dynamic_cast<TPanel3D*>(form.FindComponent("Stored"));
  ASSERT_NE(omitted, nullptr);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(omitted->TextOutlineColor(), clWhite);
  EXPECT_EQ(omitted->TextOutlineWidth(), 0);
  EXPECT_EQ(stored->TextOutlineColor(), clBlack);
  EXPECT_EQ(stored->TextOutlineWidth(), 1);
  EXPECT_EQ(stored->TextOutlineMode(), pmXor);
  EXPECT_EQ(stored->TextOutlineStyle(), psDot);
  EXPECT_TRUE(stored->PictureDock());
  EXPECT_EQ(stored->TextStyle(), taInner);
  EXPECT_EQ(stored->Text()->ToVector(), (std::vector<String>{"eins", "zwei"}));
}

// The writer stores the constructor's outline values, which differ from the declared
// defaults, and the mode and style, which declare none.
TEST(Panel3DStreaming, WriterStoresValuesThatDifferFromTheDeclaredDefaults) {
  TForm form(nullptr);
  auto* panel = new TPanel3D(&form);
  panel->SetName("P");
  const TFormObject object = WriteComponent(panel);
  auto stored = [&](const String& name) -> const TFormValue* {
    for (const TFormProperty& p : object.Properties)
      if (p.Name == name) return &p.Value;
    return nullptr;
  };
  ASSERT_NE(stored("TextOutlineColor"), nullptr);
  EXPECT_EQ(stored("TextOutlineColor")->Text, "clWhite");
  ASSERT_NE(stored("TextOutlineWidth"), nullptr);
  EXPECT_EQ(stored("TextOutlineWidth")->Integer, 0);
  ASSERT_NE(stored("TextOutlineMode"), nullptr);
  EXPECT_EQ(stored("TextOutlineMode")->Text, "pmCopy");
  ASSERT_NE(stored("TextOutlineStyle"), nullptr);
  EXPECT_EQ(stored("TextOutlineStyle")->Text, "psSolid");
  for (const char* name : {"TextShadowColor", "TextShadowWidth", "TextStyle", "PictureFullRepaint",
                           "TextAntialiased", "AlignmentHorz", "AlignmentVert"})
    EXPECT_EQ(stored(name), nullptr) << name;
}

}  // namespace
