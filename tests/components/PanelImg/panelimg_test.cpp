// TPanelImg: the fitting of a picture into the panel's inner area, the frame, loading
// real files of every format from a temporary folder (and refusing what is no picture
// file without a message or a block), the rendering kept at the panel's size, showing
// events and the mouse events forwarded from the picture.
#include <gtest/gtest.h>

#include <memory>

#include "components/PanelImg/PanelImg.h"
#include "host/controls/Forms.h"
#include "host/testing/Input.h"
#include "support/ControlPixels.h"
#include "support/PictureFolder.h"

namespace {

TEST(PictureFit, NaturalWhenItFitsScaledKeepingProportionsOtherwise) {
  struct Case {
    int pw, ph, aw, ah, w, h;
  };
  const Case cases[] = {
      {100, 50, 180, 60, 100, 50}, {400, 100, 180, 60, 180, 45}, {100, 400, 180, 60, 15, 60},
      {256, 64, 186, 60, 186, 46},  // 46.5: the half goes to the even neighbour
      {256, 64, 190, 60, 190, 48},  // 47.5 likewise
      {180, 60, 180, 60, 180, 60},  {100, 50, 180, 0, 0, 0},   // no height to divide by
      {100, 50, -10, 60, 0, 0},     {100, 50, 40, -4, 0, 0},   // panel smaller than its frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pw << "x" << c.ph << " in " << c.aw << "x" << c.ah);
    const TSize s = FitPicture(c.pw, c.ph, c.aw, c.ah);
    EXPECT_EQ(s.cx, c.w);
    EXPECT_EQ(s.cy, c.h);
  }
}

class PanelImgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(0, 0, 600, 500);
    Panel = new TPanelImg(Form.get());
    Panel->SetParent(Form.get());
    Form->Show();
    Input::ProcessPendingEvents();
  }
  TColor Shown(int x, int y) { return PixelOf(Panel, x, y); }
  std::unique_ptr<TForm> Form;
  TPanelImg* Panel = nullptr;
  TPictureFolder Folder;
};

TEST_F(PanelImgTest, AvailableAreaCountsBevelsBorderFrameAndMargin) {
  // Client 200 x 100, one lowered outer bevel: b = 1 + 1 (frame), margin 5.
  const std::string wide = Folder.Bitmap("wide.bmp", 400, 100, pf24bit);
  struct Case {
    TBevelCut Border;
    TAbstand Distanz;
    TBorderStyle Style;
    TRect Expected;
  };
  const Case cases[] = {
      {bvLowered, 5, bsNone, {7, 27, 193, 73}},    // 186 x 46.5 -> 46
      {bvNone, 5, bsNone, {6, 26, 194, 73}},       // 188 x 47
      {bvLowered, 30, bsNone, {32, 33, 168, 67}},  // 136 x 34
      {bvLowered, 5, bsSingle, {7, 27, 193, 73}},  // the height counts one more: still 186 x 46
  };
  Panel->SetBevelOuter(bvLowered);
  Panel->SetBounds(0, 0, 200, 100);
  Panel->SetFileName(wide);
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.Distanz));
    Panel->SetPictureBorder(c.Border);
    Panel->SetPictureDistanz(c.Distanz);
    Panel->SetBorderStyle(c.Style);
    EXPECT_EQ(Panel->PictureRect(), c.Expected);
    EXPECT_EQ(Panel->Image()->BoundsRect(), c.Expected);
  }
  // Margin 30 on a client width of 100: available width 100 - 4 - 60 = 36.
  Panel->SetBorderStyle(bsNone);
  Panel->SetPictureBorder(bvLowered);
  Panel->SetPictureDistanz(30);
  Panel->SetBounds(0, 0, 100, 300);
  EXPECT_EQ(Panel->PictureRect().Width(), 36);
}

TEST_F(PanelImgTest, ShowsRealFilesOfEveryFormat) {
  struct Case {
    const char* Shared;
    const char* Name;
  };
  const Case cases[] = {
      {"pillow/hopper.jpg", "a.jpg"},   {"pillow/hopper.png", "a.png"},   {"pillow/hopper.gif", "a.gif"},
      {"pillow/hopper.ico", "a.ico"},   {"pillow/drawing.wmf", "a.wmf"},  {"pillow/p_8.tga", "a.tga"},
      {"pillow/01r_00.pcx", "a.pcx"},   {"pillow/hopper.jpg", "A.JPG"},
  };
  Panel->SetBounds(0, 0, 300, 300);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string path = Folder.Copy(c.Shared, c.Name);
    Panel->SetFileName(path);
    EXPECT_EQ(Panel->FileName(), path);
    ASSERT_NE(Panel->Picture()->Graphic(), nullptr);
    EXPECT_GT(Panel->PictureRect().Width(), 0);
    EXPECT_GT(Panel->PictureRect().Height(), 0);
  }
}

TEST_F(PanelImgTest, WhatIsNoPictureFileLeavesThePanelEmpty) {
  const std::string shown = Folder.Bitmap("shown.bmp", 20, 10, pf24bit);
  const std::string cases[] = {
      Folder.Path("missing.bmp"),
      Folder.Folder("folder.jpg"),                              // a folder named like a picture
      Folder.Pipe("pipe.bmp"),                                  // would block an open
      Folder.Write("broken.jpg", {0xFF, 0xD8, 0xFF, 0x00, 1}),  // the reader refuses it
      Folder.Write("picture.xyz", {1, 2, 3}),                   // no reader for it
      "",
  };
  for (const std::string& name : cases) {
    SCOPED_TRACE(name);
    Panel->SetFileName(shown);
    ASSERT_FALSE(Panel->Picture()->Graphic() == nullptr);
    Panel->SetFileName(name);
    EXPECT_EQ(Panel->FileName(), "");
    EXPECT_EQ(Panel->Picture()->Graphic(), nullptr);
    EXPECT_EQ(Panel->PictureRect(), TRect{});
  }
}

TEST_F(PanelImgTest, NamesThatAreNotUtf8StillOpen) {
  const std::string odd = "bild-\xE4\xFF.bmp";  // Latin-1 bytes, not UTF-8
  const std::string path = Folder.Bitmap(odd, 30, 20, pf24bit);
  Panel->SetFileName(path);
  EXPECT_EQ(Panel->FileName(), path);
  EXPECT_EQ(Panel->Picture()->Width(), 30);
}

TEST_F(PanelImgTest, FrameSurroundsThePictureAndTheCaptionStaysEmpty) {
  // A caption given before the window exists does not survive its creation.
  delete Panel;
  Panel = new TPanelImg(Form.get());
  Panel->SetCaption("Titel");
  Panel->SetParent(Form.get());
  Panel->SetBounds(0, 0, 200, 100);
  Panel->SetFileName(Folder.Bitmap("small.bmp", 100, 50, pf24bit));
  Input::ProcessPendingEvents();
  const TRect r = Panel->PictureRect();
  EXPECT_EQ(r, (TRect{50, 25, 150, 75}));
  EXPECT_EQ(Panel->Caption(), "");
  EXPECT_EQ(Shown(r.Left - 1, r.Top - 1), ColorToRGB(clBtnShadow));
  EXPECT_EQ(Shown(r.Left - 1, r.Bottom - 1), ColorToRGB(clBtnShadow));
  EXPECT_EQ(Shown(r.Right, r.Bottom), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(Shown(r.Right, r.Top), ColorToRGB(clBtnHighlight));
  // The picture itself: red = x, green = y of the file.
  EXPECT_EQ(Shown(r.Left + 7, r.Top + 3), TColor(RGB(7, 3, 128)));
}

TEST_F(PanelImgTest, RenderingAtThePanelsSizeEqualsTheCanvasStretch) {
  const std::string cases[] = {Folder.Bitmap("big24.bmp", 640, 480, pf24bit),
                               Folder.Copy("pillow/hopper.gif", "h.gif"),
                               Folder.Copy("pillow/p_8.tga", "p.tga")};
  Panel->SetBounds(0, 0, 187, 131);
  for (const std::string& path : cases) {
    SCOPED_TRACE(path);
    Panel->SetFileName(path);
    TScaledImage* image = Panel->Image();
    TBitmap& rendering = image->Rendering();
    ASSERT_EQ(rendering.Width(), image->Width());
    TBitmap expected(image->Width(), image->Height(), pf32bit);
    expected.Canvas()->StretchDraw(TRect{0, 0, image->Width(), image->Height()}, Panel->Picture()->Graphic());
    for (int y = 0; y < image->Height(); y += 7)
      for (int x = 0; x < image->Width(); x += 5) ASSERT_EQ(rendering.PixelColor(x, y), expected.PixelColor(x, y));
  }
}

TEST_F(PanelImgTest, ShowAndHideOnRealChangesOfShowing) {
  int shows = 0, hides = 0;
  Panel->OnShow = [&](TObject*) { ++shows; };
  Panel->OnHide = [&](TObject*) { ++hides; };
  Panel->Hide();
  Panel->Hide();
  Panel->Show();
  Form->Hide();
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(hides, 2);
}

TEST_F(PanelImgTest, MouseOverThePictureReachesThePanel) {
  Panel->SetBounds(0, 0, 200, 100);
  Panel->SetFileName(Folder.Bitmap("small.bmp", 100, 50, pf24bit));
  TPoint down{-1, -1};
  int clicks = 0;
  Panel->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int X, int Y) { down = {X, Y}; };
  Panel->OnClick = [&](TObject*) { ++clicks; };
  Input::Click(Panel, 60, 30);
  EXPECT_EQ(down, (TPoint{10, 5}));  // the image control's coordinates
  EXPECT_EQ(clicks, 1);
}

}  // namespace
