// TPanelImgEx on a shown form over real files: the loading bar following the reader's
// reports, the facts of the picture and the file, the linked palette panel, the
// colour under the pointer for every format, refused and special files, and the mark
// of an empty picture.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "components/PanelImgEx/PanelImgEx.h"
#include "host/controls/Forms.h"
#include "host/testing/Input.h"
#include "support/ControlPixels.h"
#include "imaging/kvpcx.h"
#include "support/PictureFolder.h"

namespace {

// Depths 1 to 8 give a format and a table size; 0 and 9 give pfDevice with no entries. The size is
// not simply 2 to the power of the bits: 1 bit gets 4 entries like 2 bits, and 3 bits get 16 like
// 4.
TEST(GifColours, BitsPerPixelGiveTheTable) {
  struct Case {
    int Bits;
    TPixelFormat Format;
    int Count;
  };
  for (const Case& c : {Case{1, pf1bit, 4}, Case{2, pf1bit, 4}, Case{3, pf4bit, 16}, Case{4, pf4bit, 16},
                        Case{5, pf8bit, 32}, Case{6, pf8bit, 64}, Case{7, pf8bit, 128}, Case{8, pf8bit, 256},
                        Case{0, pfDevice, 0}, Case{9, pfDevice, 0}}) {
    EXPECT_EQ(GifColorTable(c.Bits).Format, c.Format) << c.Bits;
    EXPECT_EQ(GifColorTable(c.Bits).Count, c.Count) << c.Bits;
  }
  EXPECT_EQ(GifVersionText(gvNone), "Unknown");
  EXPECT_EQ(GifVersionText(gv87a), "GIF87a");
  EXPECT_EQ(GifVersionText(gv89a), "GIF89a");
}

// The form owns both panels, so the raw pointers need no delete here. The palette panel is linked
// before any file is loaded, so a load reaches it unless the test removes the link.
class PanelImgExTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(0, 0, 600, 500);
    Panel = new TPanelImgEx(Form.get());
    Panel->SetParent(Form.get());
    Panel->SetBounds(0, 0, 300, 200);
    Pal = new TPanelPal(Form.get());
    Pal->SetParent(Form.get());
    Pal->SetBounds(0, 300, 432, 86);
    Panel->SetPanelPal(Pal);
    Panel->OnPictureChange = [this](TObject*) { ++Changes; };
    Form->Show();
    Input::ProcessPendingEvents();
  }
  TColor Shown(int x, int y) { return PixelOf(Panel, x, y); }
  // The bar's position and visibility after each report of the picture.
  struct TBarState {
    TProgressStage Stage;
    int Percent, Position;
    bool Visible;
  };
  // Wraps the panel's own progress handler for one load. The result is empty when the picture
  // sends no report, which is how a refused file can look.
  std::vector<TBarState> LoadWatchingTheBar(const std::string& path) {
    std::vector<TBarState> states;
    auto panelHandler = Panel->Picture()->OnProgress;
    Panel->Picture()->OnProgress = [&](TObject* s, TProgressStage stage, Byte p, bool r, const TRect& rect,
                                       const String& m) {
      // The panel's handler moves the bar, so it has to run first; recording before it would store
      // the state left by the previous report.
      panelHandler(s, stage, p, r, rect, m);
      states.push_back({stage, p, Panel->ProgBar()->Position(), Panel->ProgBar()->Visible()});
    };
    Panel->SetFileName(path);
    // The recording lambda refers to the local vector, so it must not stay installed once this
    // method returns.
    Panel->Picture()->OnProgress = panelHandler;
    return states;
  }

  std::unique_ptr<TForm> Form;
  TPanelImgEx* Panel = nullptr;
  TPanelPal* Pal = nullptr;
  int Changes = 0;
  TPictureFolder Folder;
};

TEST_F(PanelImgExTest, BarFollowsThePcxReadersReportsAndHidesAtTheEnd) {
  const std::string pcx = Folder.Copy("pillow/01r_00.pcx", "a.pcx");
  const std::vector<TBarState> states = LoadWatchingTheBar(pcx);
  ASSERT_GE(states.size(), 5u);
  EXPECT_EQ(states.front().Stage, psStarting);
  EXPECT_EQ(states.back().Stage, psEnding);
  int running = 0;
  // Running reports move the bar to their percentage. The starting and ending reports both put it
  // at 0 and differ in whether it can be seen.
  for (const TBarState& s : states) {
    SCOPED_TRACE(s.Percent);
    if (s.Stage == psRunning) {
      ++running;
      EXPECT_EQ(s.Position, s.Percent);
      EXPECT_TRUE(s.Visible);
    } else {
      EXPECT_EQ(s.Position, 0);
      EXPECT_EQ(s.Visible, s.Stage == psStarting);
    }
  }
  EXPECT_GE(running, 5);  // the reader's steps of about 10 %
  EXPECT_EQ(states[1].Percent, 1);
  EXPECT_FALSE(Panel->ProgBar()->Visible());

  Panel->SetProgressVisible(false);
  // A copy under a new name is a file not decoded yet. One already decoded can be shared without
  // any report, and the loop would then check nothing.
  for (const TBarState& s : LoadWatchingTheBar(Folder.Copy("pillow/01r_00.pcx", "b.pcx"))) EXPECT_FALSE(s.Visible);
}

TEST_F(PanelImgExTest, FactsOfThePictureAndThePalettePanel) {
  struct Case {
    std::string Path;
    TPixelFormat Format;
    bool Palette;
    int Cells;
    const char *FormatName, *Typ;
  };
  // The two indexed bitmaps give a palette, with 256 and 2 cells. The other formats report
  // pfDevice and no palette even where the file itself is indexed, as a GIF is; Typ then carries
  // the depth or the version.
  const Case cases[] = {
      {Folder.Bitmap("p8.bmp", 40, 30, pf8bit), pf8bit, true, 256, "BMP", "8 Bit"},
      {Folder.Copy("pillow/hopper.jpg", "h.jpg"), pfDevice, false, 0, "JPEG", "24 Bit"},
      {Folder.Bitmap("p1.bmp", 40, 30, pf1bit), pf1bit, true, 2, "BMP", "1 Bit"},
      {Folder.Copy("pillow/hopper.gif", "h.gif"), pfDevice, false, 0, "GIF", "GIF89a"},
      {Folder.Copy("pillow/p_8.tga", "p.tga"), pfDevice, false, 0, "TGA", "8 Bit"},
      {Folder.Copy("pillow/drawing.wmf", "d.wmf"), pfDevice, false, 0, "WMF", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Path);
    const int before = Changes;
    Panel->SetFileName(c.Path);
    EXPECT_EQ(Changes, before + 1);
    EXPECT_FALSE(Panel->Empty());
    EXPECT_EQ(Panel->PixelFormat(), c.Format);
    EXPECT_EQ(Panel->Palette() != nullptr, c.Palette);
    EXPECT_EQ(Pal->Count(), c.Cells);
    EXPECT_EQ(Panel->Format(), c.FormatName);
    EXPECT_EQ(Panel->Typ(), c.Typ);
    EXPECT_EQ(Panel->LoadError(), "");
    EXPECT_NE(Panel->Info().find(IntToStr(Panel->Picture()->Width()) + " x "), String::npos);
  }
  Panel->SetPanelPal(nullptr);
  // The WMF loaded last left the palette panel at 0, so a count of 0 after this 256-colour bitmap
  // shows that the removed link carries nothing.
  Panel->SetFileName(cases[0].Path);
  EXPECT_EQ(Pal->Count(), 0);  // no longer linked: not told
  Panel->SetPanelPal(Pal);
  EXPECT_EQ(Pal->Count(), 256);  // linking shows the palette at once
  Panel->SetPanelPal(nullptr);
  EXPECT_EQ(Pal->Count(), 0);  // unlinking empties it
}

// A row of 10 pixels takes 30 bytes, padded to 32, so 320 + 54 = 374 bytes give 1 kB. 100 x 100
// has 30054 bytes, about 29.3 kB, shown as 30. 1000 x 400 has 1200054 bytes, about 1171.9 kB,
// shown as 1.172 with a dot between the thousands.
TEST_F(PanelImgExTest, SizeInKilobytesRoundedUp) {
  struct Case {
    int Width, Height;
    const char* Size;
  };
  // 24-bit BMP: 54 header bytes and rows padded to 4 bytes.
  for (const Case& c : {Case{10, 10, "1 kB"}, Case{100, 100, "30 kB"}, Case{1000, 400, "1.172 kB"}}) {
    // Every case writes over the same name, so the size has to come from the new contents and not
    // from what was known of that path.
    Panel->SetFileName(Folder.Bitmap("s.bmp", c.Width, c.Height, pf24bit));
    EXPECT_EQ(Panel->Size(), c.Size);
  }
  Panel->SetFileName(Folder.Path("missing.bmp"));
  EXPECT_EQ(Panel->Size(), "1.172 kB");  // the last file that existed
}

TEST_F(PanelImgExTest, RefusedAndSpecialFilesGiveAnEmptyAnnouncedPicture) {
  const std::string good = Folder.Bitmap("good.bmp", 40, 30, pf8bit);
  struct Case {
    std::string Path;
    bool Message;
  };
  const Case cases[] = {
      {Folder.Write("broken.jpg", {0xFF, 0xD8, 0xFF, 0x00, 1}), true},
      {Folder.Write("broken.pcx", {10, 5, 1, 8, 0, 0}), true},
      {Folder.Pipe("pipe.jpg"), true},
      {Folder.Folder("folder.jpg"), true},
      {Folder.Path("missing.jpg"), true},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Path);
    // A good picture comes first, so the empty one is the result of the path under test. Its load
    // announces a change as well, which is why the count is taken after it.
    Panel->SetFileName(good);
    ASSERT_FALSE(Panel->Empty());
    const int before = Changes;
    Panel->SetFileName(c.Path);
    EXPECT_EQ(Changes, before + 1);
    EXPECT_TRUE(Panel->Empty());
    EXPECT_EQ(Panel->Picture()->Width(), 0);
    EXPECT_FALSE(Panel->ProgBar()->Visible());
    EXPECT_EQ(Panel->FileName(), c.Path);
    // An empty name clears the picture without a message; the five other paths leave one.
    EXPECT_EQ(Panel->LoadError().empty(), !c.Message);
    EXPECT_EQ(Pal->Count(), 0);
  }
}

TEST_F(PanelImgExTest, PointerReadsThePictureUnderIt) {
  // 1000 x 500 shown at 180 x 90: client 194 x 104 less a raised bevel, the frame and
  // the margin.
  Panel->SetBounds(0, 0, 194, 104);
  Panel->SetFileName(Folder.Bitmap("wide.bmp", 1000, 500, pf24bit));
  ASSERT_EQ(Panel->PictureRect(), (TRect{7, 7, 187, 97}));
  int changes = 0;
  Panel->OnColorChange = [&](TObject*) { ++changes; };
  // The offset (90, 45) is the middle of the 180 x 90 picture. One shown pixel stands for 1000 /
  // 180 = 5.56 picture pixels, so 90 leads to column 500 and 45 to row 250. The red part wraps to
  // 500 & 255 = 244.
  Input::MoveTo(Panel, 7 + 90, 7 + 45);
  EXPECT_EQ(Panel->Pixel(), TColor(RGB(500 & 255, 250, 128)));  // picture pixel (500, 250)
  EXPECT_EQ(Panel->PixelColor(), "RGB: 244,250,128");
  Input::MoveTo(Panel, 2, 2);  // over the panel, not the picture
  EXPECT_EQ(Panel->PixelColor(), "");
  EXPECT_EQ(Panel->Pixel(), 0);
  EXPECT_EQ(changes, 2);
}

TEST_F(PanelImgExTest, EveryFormatTellsTheColourOfItsPixels) {
  const std::string cases[] = {
      Folder.Copy("pillow/01r_00.pcx", "a.pcx"), Folder.Copy("pillow/tga/common/200x32_rgb_bl_raw.tga", "a.tga"),
      Folder.Copy("pillow/hopper.jpg", "a.jpg"), Folder.Copy("pillow/hopper.png", "a.png"),
      Folder.Copy("pillow/hopper.gif", "a.gif"), Folder.Copy("pillow/drawing.wmf", "a.wmf"),
  };
  for (const std::string& path : cases) {
    SCOPED_TRACE(path);
    Panel->SetFileName(path);
    Input::ProcessPendingEvents();
    const TRect r = Panel->PictureRect();
    // Comparing zeros with zeros would prove little, so the scan goes on in steps of 3 pixels
    // until the pointer reads something other than black, and then stops.
    bool someColour = false;
    for (int y = 2; y < r.Height() && !someColour; y += 3)
      for (int x = 2; x < r.Width() && !someColour; x += 3) {
        Input::MoveTo(Panel, r.Left + x, r.Top + y);
        // What the pointer reads is what the panel shows there.
        ASSERT_EQ(Panel->Pixel(), Shown(r.Left + x, r.Top + y)) << x << "," << y;
        someColour = Panel->Pixel() != 0;
      }
    EXPECT_TRUE(someColour);
  }
}

TEST_F(PanelImgExTest, EmptyPictureShowsTheFrameAsAMarkAtTheCentre) {
  Panel->SetFileName("");
  Input::ProcessPendingEvents();
  // In a panel of 300 x 200 the empty picture has a rectangle without width or height at (150,
  // 100). The frame lies one pixel outside it, so its shadow corner at (149, 99) meets its
  // highlight corner at (150, 100).
  EXPECT_EQ(Panel->PictureRect(), (TRect{150, 100, 150, 100}));
  EXPECT_EQ(Shown(149, 99), ColorToRGB(clBtnShadow));
  EXPECT_EQ(Shown(150, 100), ColorToRGB(clBtnHighlight));
}

TEST_F(PanelImgExTest, ADestroyedPalettePanelIsForgotten) {
  // The fixture's Pal dangles from here on, so what follows goes through Panel alone.
  delete Pal;
  EXPECT_EQ(Panel->PanelPal(), nullptr);
  Panel->SetFileName(Folder.Bitmap("p8.bmp", 40, 30, pf8bit));  // nothing to tell, nothing freed used
  EXPECT_FALSE(Panel->Empty());
}

}  // namespace

namespace {

TEST_F(PanelImgExTest, PanelsShowingOneFileShareOneDecodedPicture) {
  auto* plain = new TPanelImg(Form.get());
  plain->SetParent(Form.get());
  plain->SetBounds(300, 0, 200, 150);
  const std::string path = Folder.Copy("pillow/hopper.jpg", "h.jpg");
  EXPECT_GT(LoadWatchingTheBar(path).size(), 2u);
  int reports = 0;
  plain->Picture()->OnProgress = [&](TObject*, TProgressStage, Byte, bool, const TRect&, const String&) { ++reports; };
  plain->SetFileName(path);
  EXPECT_EQ(reports, 0);  // not read again
  TBitmap* shown = DecodedPixels(plain->Picture()->Graphic());
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->SharesPixels());
  Input::ProcessPendingEvents();  // both paint from their own renderings
  EXPECT_TRUE(shown->SharesPixels());

  // A changed file is read anew.
  Folder.Copy("pillow/hopper.png", "h.jpg");
  EXPECT_TRUE(LoadWatchingTheBar(path).empty());  // the PNG bytes under a JPEG name are refused
  // The lack of reports could also mean that the decoded JPEG was reused for this path; the empty
  // picture rules that out.
  EXPECT_TRUE(Panel->Empty());
}

}  // namespace
