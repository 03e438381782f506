// Image lists: cutting strips into images, masks from a colour or a mask bitmap, drawing
// with and without the mask, the embossed look of disabled images, and bad indexes.
#include <gtest/gtest.h>

#include "host/graphics/Bitmap.h"
#include "host/widgets/ImgList.h"

namespace {

// A strip of `count` 4 x 4 images: image i is filled with colours[i], with its top-left
// pixel and its whole bottom row in fuchsia (the bottom-left pixel is the key).
std::unique_ptr<TBitmap> Strip(const std::vector<TColor>& colours) {
  const int count = int(colours.size());
  auto bitmap = std::make_unique<TBitmap>(4 * count, 4, pf24bit);
  TCanvas* c = bitmap->Canvas();
  for (int i = 0; i < count; ++i) {
    c->Brush()->SetColor(colours[std::size_t(i)]);
    c->FillRect(Rect(4 * i, 0, 4 * i + 4, 4));
    c->Brush()->SetColor(clFuchsia);
    c->FillRect(Rect(4 * i, 3, 4 * i + 4, 4));
    c->SetPixels(4 * i, 0, clFuchsia);
  }
  return bitmap;
}

std::unique_ptr<TBitmap> Filled(int width, int height, TColor colour) {
  auto bitmap = std::make_unique<TBitmap>(width, height, pf24bit);
  bitmap->Canvas()->Brush()->SetColor(colour);
  bitmap->Canvas()->FillRect(Rect(0, 0, width, height));
  return bitmap;
}

class ImageListTest : public ::testing::Test {
 protected:
  void SetUp() override { List.SetSize(4, 4); }
  TImageList List{nullptr};
};

TEST_F(ImageListTest, AddMaskedCutsTheStripAndMasksTheKeyColour) {
  auto strip = Strip({clRed, clBlue, clGreen});
  EXPECT_EQ(List.AddMasked(strip.get(), clDefault), 0);
  EXPECT_EQ(List.AddMasked(strip.get(), clFuchsia), 3);
  EXPECT_EQ(List.Count(), 6);

  auto target = Filled(10, 10, clWhite);
  List.Draw(target->Canvas(), 2, 3, 1);
  TCanvas* c = target->Canvas();
  EXPECT_EQ(c->Pixels(3, 3), clBlue);      // image (1, 0)
  EXPECT_EQ(c->Pixels(5, 5), clBlue);      // image (3, 2)
  EXPECT_EQ(c->Pixels(2, 3), clWhite);     // the masked top-left pixel
  EXPECT_EQ(c->Pixels(3, 6), clWhite);     // the masked bottom row
  EXPECT_EQ(c->Pixels(6, 4), clWhite);     // right of the image
}

TEST_F(ImageListTest, AddTakesWhiteMaskPixelsAsTransparent) {
  auto image = Filled(4, 4, clNavy);
  auto mask = Filled(4, 4, clBlack);
  mask->Canvas()->SetPixels(1, 1, clWhite);
  List.Add(image.get(), mask.get());
  List.Add(image.get(), nullptr);  // no mask: all opaque

  auto target = Filled(8, 4, clYellow);
  List.Draw(target->Canvas(), 0, 0, 0);
  List.Draw(target->Canvas(), 4, 0, 1);
  EXPECT_EQ(target->Canvas()->Pixels(1, 1), clYellow);
  EXPECT_EQ(target->Canvas()->Pixels(2, 1), clNavy);
  EXPECT_EQ(target->Canvas()->Pixels(5, 1), clNavy);

  // Unmasked lists draw every pixel; a background colour fills the transparent ones.
  List.SetMasked(false);
  List.Draw(target->Canvas(), 0, 0, 0);
  EXPECT_EQ(target->Canvas()->Pixels(1, 1), clNavy);
  List.SetMasked(true);
  List.SetBkColor(clLime);
  List.Draw(target->Canvas(), 0, 0, 0);
  EXPECT_EQ(target->Canvas()->Pixels(1, 1), clLime);
}

TEST_F(ImageListTest, DisabledImagesAreEmbossedDarkPixels) {
  auto image = Filled(4, 4, clWhite);
  image->Canvas()->SetPixels(1, 1, clBlack);  // the one dark pixel
  List.Add(image.get(), nullptr);
  auto target = Filled(6, 6, clYellow);
  List.Draw(target->Canvas(), 0, 0, 0, false);
  TCanvas* c = target->Canvas();
  EXPECT_EQ(c->Pixels(1, 1), ColorToRGB(clBtnShadow));
  EXPECT_EQ(c->Pixels(2, 2), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(c->Pixels(0, 0), clYellow);  // light pixels leave the background
  EXPECT_EQ(c->Pixels(3, 3), clYellow);
}

TEST_F(ImageListTest, DrawingIsClippedToTheCanvas) {
  auto image = Filled(4, 4, clRed);
  List.Add(image.get(), nullptr);
  auto target = Filled(3, 3, clWhite);
  List.Draw(target->Canvas(), 1, -2, 0);  // hangs over the top and right edges
  EXPECT_EQ(target->Canvas()->Pixels(1, 0), clRed);
  EXPECT_EQ(target->Canvas()->Pixels(2, 1), clRed);
  EXPECT_EQ(target->Canvas()->Pixels(0, 0), clWhite);
  EXPECT_EQ(target->Canvas()->Pixels(1, 2), clWhite);
}

TEST_F(ImageListTest, BadSizesAndIndexesAreRefused) {
  auto small = Filled(3, 4, clRed);
  EXPECT_THROW(List.AddMasked(small.get(), clDefault), EInvalidImageListOperation);
  EXPECT_THROW(List.SetSize(0, 4), EInvalidImageListOperation);
  EXPECT_EQ(List.Count(), 0);
  auto image = Filled(9, 4, clRed);  // two images; the narrow remainder is left out
  List.Add(image.get(), nullptr);
  EXPECT_EQ(List.Count(), 2);
  EXPECT_THROW(List.Delete(2), EInvalidImageListOperation);
  TBitmap out;
  EXPECT_THROW(List.GetBitmap(-1, &out), EInvalidImageListOperation);
  // Drawing an index that is not there draws nothing.
  auto target = Filled(4, 4, clWhite);
  List.Draw(target->Canvas(), 0, 0, 5);
  List.Draw(target->Canvas(), 0, 0, -1);
  EXPECT_EQ(target->Canvas()->Pixels(0, 0), clWhite);
}

TEST_F(ImageListTest, ChangingTheSizeEmptiesTheListAndTellsOnChange) {
  int changes = 0;
  List.OnChange = [&changes](TObject*) { ++changes; };
  auto strip = Strip({clRed, clBlue});
  List.AddMasked(strip.get(), clDefault);
  EXPECT_EQ(changes, 1);
  List.SetSize(24, 24);
  EXPECT_EQ(List.Count(), 0);
  EXPECT_EQ(changes, 2);
}

TEST_F(ImageListTest, GetBitmapAndMaskGiveTheImageBack) {
  auto strip = Strip({clRed});
  List.AddMasked(strip.get(), clDefault);
  TBitmap image, mask;
  List.GetBitmap(0, &image);
  List.GetMask(0, &mask);
  EXPECT_EQ(image.Width(), 4);
  EXPECT_EQ(image.Canvas()->Pixels(1, 1), clRed);
  EXPECT_EQ(image.Canvas()->Pixels(0, 0), clFuchsia);
  EXPECT_EQ(mask.Canvas()->Pixels(0, 0), clWhite);
  EXPECT_EQ(mask.Canvas()->Pixels(1, 1), clBlack);
}

}  // namespace
