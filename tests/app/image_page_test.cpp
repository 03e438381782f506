// The image browser page driven headless over a real folder made for the test: every
// picture format, a file the reader refuses, a pipe and a folder named like a picture,
// a PCX file (not one of the page's kinds); selecting through the list's pointer and
// keys shows each file in both panels, its facts in the page's status bar and its path
// (or why it could not be read) in the main status line.
#include <memory>
#include <vector>

#include "ShowcaseTestSupport.h"
#include "support/PictureFolder.h"

namespace {

namespace fs = std::filesystem;

class ImagePageTest : public ShowcaseWindowTest {
 protected:
  void SetUp() override {
    ShowcaseWindowTest::SetUp();
    Folder.Bitmap("a256.bmp", 640, 480, pf8bit);
    Folder.Bitmap("b1.bmp", 32, 16, pf1bit);
    Folder.Copy("pillow/hopper.gif", "c.gif");
    Folder.Copy("pillow/hopper.jpg", "D.JPG");
    Folder.Copy("pillow/hopper.png", "e.png");
    Folder.Copy("pillow/hopper.ico", "f.ico");
    Folder.Copy("pillow/drawing.wmf", "g.wmf");
    Folder.Copy("pillow/tga/common/200x32_rgb_bl_raw.tga", "h.tga");
    Folder.Copy("pillow/01r_00.pcx", "i.pcx");
    Folder.Write("j-broken.jpg", {0xFF, 0xD8, 0xFF, 0x00, 1});
    Folder.Pipe("k-pipe.jpg");
    Folder.Folder("x.jpg");
    ClickToolButton(16);
    ASSERT_TRUE(Form->P_PanelImg->Visible());
    ASSERT_TRUE(Form->STV->SetPath(Folder.Root.string()));
    Input::ProcessPendingEvents();
  }
  TListItem* Row(const String& caption) const {
    for (int i = 0; i < Form->SLV->Count(); ++i)
      if (Form->SLV->Items(i)->Caption() == caption) return Form->SLV->Items(i);
    return nullptr;
  }
  // Selects the row by a click on it, as a user does.
  void ClickRow(const String& caption) {
    TListItem* item = Row(caption);
    ASSERT_NE(item, nullptr) << caption;
    Form->SLV->MakeVisible(item);
    const TRect r = Form->SLV->ItemRect(item);
    ASSERT_FALSE(r.Width() == 0) << caption << " is not in view";
    Input::Click(Form->SLV, r.Left + 20, (r.Top + r.Bottom) / 2);
    Input::ProcessPendingEvents();
  }
  String Panel(int i) const { return Form->SB1->Panels()->Items(i)->Text(); }
  String Path(const String& name) const { return (fs::weakly_canonical(Folder.Root) / name).native(); }

  TPictureFolder Folder;
};

TEST_F(ImagePageTest, ListShowsFoldersThenFilesButNoSpecialOnes) {
  EXPECT_EQ(Form->SLV->Items(0)->Caption(), "x.jpg");
  EXPECT_EQ(Row("k-pipe.jpg"), nullptr);
  EXPECT_NE(Row("D.JPG"), nullptr);
}

TEST_F(ImagePageTest, SelectingAFileShowsItWithItsFacts) {
  struct Case {
    const char* Name;
    const char* Format;  // SB1 panel 0; null: not checked beyond its start
    const char* Typ;
  };
  const Case cases[] = {
      {"a256.bmp", "Format: 640x480x256", "Typ: "},
      {"b1.bmp", "Format: 32x16x4", "Typ: "},
      {"c.gif", nullptr, "Typ: GIF89a"},
      {"D.JPG", "Format: 128x128", "Typ: "},
      {"e.png", "Format: 128x128", "Typ: "},
      {"f.ico", nullptr, "Typ: "},
      {"g.wmf", nullptr, "Typ: "},
      {"h.tga", "Format: 200x32", "Typ: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ClickRow(c.Name);
    EXPECT_EQ(Form->PanelImgEx1->FileName(), Path(c.Name));
    EXPECT_EQ(Form->PanelImg1->FileName(), Path(c.Name));
    EXPECT_FALSE(Form->PanelImgEx1->Empty());
    EXPECT_NE(Form->PanelImg1->Picture()->Graphic(), nullptr);
    EXPECT_EQ(Form->SB->SimpleText(), Path(c.Name));
    EXPECT_EQ(Panel(0).rfind("Format: ", 0), 0u);
    if (c.Format != nullptr) {
      EXPECT_EQ(Panel(0), c.Format);
    }
    EXPECT_EQ(Panel(3), c.Typ);
    EXPECT_EQ(Panel(1), "");
  }
  // The GIF's own palette in the viewer, as many cells as its bits per pixel give.
  ClickRow("c.gif");
  auto* gif = dynamic_cast<TGIFImage*>(Form->PanelImgEx1->Picture()->Graphic());
  ASSERT_NE(gif, nullptr);
  EXPECT_EQ(Form->PanelPal1->Count(), GifColorTable(gif->BitsPerPixel()).Count);
  // A 256-colour bitmap's palette from the panel itself.
  ClickRow("a256.bmp");
  EXPECT_EQ(Form->PanelPal1->Count(), 256);
}

TEST_F(ImagePageTest, WhatIsNoPictureOfThePageClearsBothPanels) {
  struct Case {
    const char* Name;
    bool Message;  // the main status line tells why
  };
  for (const Case& c : {Case{"x.jpg", false}, Case{"i.pcx", false}, Case{"j-broken.jpg", true}}) {
    SCOPED_TRACE(c.Name);
    ClickRow("a256.bmp");
    ASSERT_FALSE(Form->PanelImgEx1->Empty());
    ClickRow(c.Name);
    EXPECT_TRUE(Form->PanelImgEx1->Empty());
    EXPECT_EQ(Form->PanelImg1->Picture()->Graphic(), nullptr);
    EXPECT_EQ(Panel(0), "");
    EXPECT_EQ(Panel(3), "");
    EXPECT_EQ(Form->PanelPal1->Count(), 0);
    const String expected = c.Message ? Path(c.Name) + ": " : String();
    EXPECT_EQ(Form->SB->SimpleText().substr(0, expected.size()), expected);
    EXPECT_EQ(Form->SB->SimpleText().size() > expected.size(), c.Message);
  }
}

TEST_F(ImagePageTest, ArrowKeysLoadAsTheSelectionMoves) {
  ClickRow("a256.bmp");
  Form->SLV->SetFocus();
  Input::PressKey(VK_DOWN);
  EXPECT_EQ(Form->PanelImgEx1->FileName(), Path("b1.bmp"));
  Input::PressKey(VK_DOWN);
  EXPECT_EQ(Form->PanelImg1->FileName(), Path("c.gif"));
  EXPECT_EQ(Panel(3), "Typ: GIF89a");
}

TEST_F(ImagePageTest, StartsAtAFileOrAFolder) {
  ASSERT_TRUE(Form->ShowPicturePath(Path("D.JPG")));
  EXPECT_EQ(Form->PanelImgEx1->FileName(), Path("D.JPG"));
  ASSERT_TRUE(Form->ShowPicturePath((Folder.Root / "x.jpg").string()));
  EXPECT_EQ(Form->STV->Path(), Path("x.jpg"));
  EXPECT_EQ(Form->SLV->Count(), 0);
  EXPECT_FALSE(Form->ShowPicturePath(Path("k-pipe.jpg")));  // neither a folder nor a file
}

}  // namespace
