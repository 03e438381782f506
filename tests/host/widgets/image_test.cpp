// TImage on a shown form: where the picture goes (natural size, centred, stretched,
// proportional), the see-through colour, auto size on a new picture, the mouse events,
// and a picture named by a resource in a description.
#include <memory>
#include <vector>

#include "WidgetTestSupport.h"
#include "host/graphics/Resources.h"
#include "host/classes/Streams.h"
#include "host/streaming/FormReader.h"
#include "host/widgets/Image.h"

namespace {

// Draws small two-coloured pictures through a TImage and checks where they land, by DestRect and
// by reading pixels of the form's bitmap. Picture makes an ink-coloured bitmap whose bottom row
// has the key colour, so a pixel tells which part of the picture was drawn there, and kBack shows
// where nothing was. The fixture serves the tests of placement, transparency, size and mouse; the
// last test builds its own form from a description that names a resource.
constexpr TColor kBack = RGB(250, 250, 230);
constexpr TColor kInk = RGB(20, 40, 160);
constexpr TColor kKey = RGB(255, 0, 255);

// A `w` x `h` picture of kInk with its bottom-left pixel (the automatic transparent
// colour) and the bottom row in kKey.
std::unique_ptr<TBitmap> Picture(int w, int h) {
  // With 24 bits per pixel the colours are stored exactly, so they can be compared for equality
  // later.
  auto bitmap = std::make_unique<TBitmap>(w, h, pf24bit);
  bitmap->Canvas()->Brush()->SetColor(kInk);
  bitmap->Canvas()->FillRect(Rect(0, 0, w, h));
  bitmap->Canvas()->Brush()->SetColor(kKey);
  // The bottom edge of a rectangle is exclusive, so h - 1 to h is a single row.
  bitmap->Canvas()->FillRect(Rect(0, h - 1, w, h));
  return bitmap;
}

// The image sits at 10,10 on the form and measures 100 x 60. Its pixels are read from the form's
// bitmap, so tests add 10 to image coordinates.
class ImageTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    Form->SetColor(kBack);
    Image = new TImage(Form.get());
    Image->SetBounds(10, 10, 100, 60);
    Image->SetParent(Form.get());
  }
  TImage* Image = nullptr;
};

TEST_F(ImageTest, PlacesThePictureAsAsked) {
  struct TCase {
    const char* Name;
    int PictureWidth, PictureHeight;
    bool Stretch, Center, Proportional;
    TRect Dest;
  };
  // Centring halves the space left over: (100 - 40) / 2 = 30 and (60 - 20) / 2 = 20. In
  // proportion, the smaller factor wins: 40 x 20 could grow 2.5 or 3 times and becomes 100 x 50,
  // while 20 x 40 could grow 5 or 1.5 times and becomes 30 x 60, centred at 35. Without Stretch a
  // picture may only shrink, so 200 x 60 is halved to 100 x 30.
  const std::vector<TCase> cases = {
      {"natural size", 40, 20, false, false, false, Rect(0, 0, 40, 20)},
      {"centred", 40, 20, false, true, false, Rect(30, 20, 70, 40)},
      {"stretched", 40, 20, true, false, false, Rect(0, 0, 100, 60)},
      {"stretched in proportion, wide", 40, 20, true, false, true, Rect(0, 0, 100, 50)},
      {"stretched in proportion, tall, centred", 20, 40, true, true, true, Rect(35, 0, 65, 60)},
      {"larger than the control, shrunk in proportion", 200, 60, false, false, true, Rect(0, 0, 100, 30)},
      {"smaller, proportional alone keeps its size", 40, 20, false, false, true, Rect(0, 0, 40, 20)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto picture = Picture(c.PictureWidth, c.PictureHeight);
    Image->Picture()->SetGraphic(picture.get());
    Image->SetStretch(c.Stretch);
    Image->SetCenter(c.Center);
    Image->SetProportional(c.Proportional);
    EXPECT_EQ(Image->DestRect(), c.Dest);
    // Drawn there: ink at the top-left corner of the place, background beside it.
    EXPECT_EQ(PixelOf(Form.get(), 10 + c.Dest.Left, 10 + c.Dest.Top), kInk);
    // Right and bottom are exclusive, hence the - 1. The last row must show the key colour even
    // after scaling.
    EXPECT_EQ(PixelOf(Form.get(), 10 + c.Dest.Right - 1, 10 + c.Dest.Bottom - 1), kKey);
    // A picture as wide as the control has no free space of the image beside it to look at.
    if (c.Dest.Right < 100) {
      EXPECT_EQ(PixelOf(Form.get(), 10 + c.Dest.Right, 10 + c.Dest.Top), kBack);
    }
  }
}

TEST_F(ImageTest, ATransparentImageLeavesOutThePicturesKeyColour) {
  auto picture = Picture(40, 20);
  Image->Picture()->SetGraphic(picture.get());
  // Form row 29 is picture row 19, the last of 20 and so in the key colour; row 28 is the ink just
  // above it. Only the key row may turn into background when the image is transparent.
  EXPECT_EQ(PixelOf(Form.get(), 15, 29), kKey);
  Image->SetTransparent(true);
  EXPECT_EQ(PixelOf(Form.get(), 15, 29), kBack);
  EXPECT_EQ(PixelOf(Form.get(), 15, 28), kInk);
  Image->SetTransparent(false);
  EXPECT_EQ(PixelOf(Form.get(), 15, 29), kKey);
}

TEST_F(ImageTest, AutoSizeFollowsEachNewPicture) {
  Image->SetAutoSize(true);
  auto first = Picture(40, 20);
  Image->Picture()->SetGraphic(first.get());
  EXPECT_EQ(Image->Width(), 40);
  EXPECT_EQ(Image->Height(), 20);
  auto second = Picture(64, 33);
  Image->Picture()->SetGraphic(second.get());
  EXPECT_EQ(Image->Width(), 64);
  EXPECT_EQ(Image->Height(), 33);
  // An empty picture leaves the size.
  Image->Picture()->SetGraphic(nullptr);
  EXPECT_EQ(Image->Width(), 64);
}

TEST_F(ImageTest, ReportsTheMouse) {
  std::vector<String> seen;
  // The position arrives relative to the image, not to the form.
  Image->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int X, int Y) {
    seen.push_back("down " + std::to_string(X) + "," + std::to_string(Y));
  };
  Image->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { seen.push_back("up"); };
  Image->OnClick = [&](TObject*) { seen.push_back("click"); };
  Input::Click(Image, 12, 7);
  // The click is reported while the release is being handled, before the mouse-up event.
  EXPECT_EQ(seen, (std::vector<String>{"down 12,7", "click", "up"}));
}

TEST(ImageStreaming, APictureNamesAResource) {
  auto picture = Picture(30, 12);
  // Static, so that the memory passed on below as a bare pointer and size stays valid after this
  // test ends.
  static TMemoryStream stream;
  picture->SaveToStream(&stream);
  RegisterResourceData("IMAGETEST_PICTURE", stream.Memory(), std::size_t(stream.Size()));
  TForm form(nullptr);
  ReadForm(&form,
           "object F: TForm\n"
           "  object Img: TImage\n"
           "    AutoSize = True\n"
           "    Picture.Resource = 'IMAGETEST_PICTURE'\n"
           "    Transparent = True\n"
           "  end\n"
           "end\n");
  // The cast gives null both when no component has the name and when it is of another class.
  auto* image = dynamic_cast<TImage*>(form.FindComponent("Img"));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->Picture()->Width(), 30);
  EXPECT_TRUE(image->Transparent());
  // The setting has to reach the loaded graphic too, not just the control.
  EXPECT_TRUE(image->Picture()->Graphic()->Transparent());
  // The description gives no size, and AutoSize is read before the picture, so the 30 x 12 must
  // come from the picture arriving later.
  EXPECT_EQ(image->Width(), 30);
  EXPECT_EQ(image->Height(), 12);
}

}  // namespace
