// The ways a loaded picture reaches the user: drawn on a canvas at its size and
// stretched, and copied into a bitmap. Each must show the pixels of the picture's own
// decoded bitmap, for every registered format; and a Targa picture must look the same
// whichever origin its file was stored with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/graphics/Picture.h"
#include "imaging/kvfilegraphic.h"
#include "support/TestData.h"
#include "TargaOriginPairs.h"

namespace {

// One small file of every registered format that has pixels of its own.
const char* const kOneFilePerFormat[] = {
    "pillow/bmp/g/rgb24.bmp", "pillow/hopper.ico",  "pillow/hopper.jpg",  "pillow/hopper.png",
    "pillow/hopper.gif",      "pillow/odd_stride.pcx", "pillow/tga/common/200x32_rgb_bl_raw.tga",
};

using TPixels = std::vector<TColor>;

TPixels PixelsOf(const TBitmap& bitmap) {
  TPixels pixels;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) pixels.push_back(bitmap.PixelColor(x, y) & 0xFFFFFF);
  return pixels;
}

// The pixels of the picture's own decoded bitmap, whatever class holds them.
TPixels OwnPixels(TGraphic* graphic) {
  if (auto* reader = dynamic_cast<TFileGraphic*>(graphic)) return PixelsOf(*reader->GetBitmap());
  if (auto* bitmap = dynamic_cast<TBitmap*>(graphic)) return PixelsOf(*bitmap);
  TBitmap copy;
  copy.Assign(graphic);
  return PixelsOf(copy);
}

void FillWhite(TBitmap& target) {
  target.Canvas()->Brush()->SetColor(clWhite);
  target.Canvas()->FillRect(TRect{0, 0, target.Width(), target.Height()});
}

TPixels Drawn(TGraphic* graphic) {
  TBitmap target(graphic->Width(), graphic->Height(), pf32bit);
  FillWhite(target);
  target.Canvas()->Draw(0, 0, graphic);
  return PixelsOf(target);
}

// Stretched to twice its size and read back at every other pixel: nearest neighbour
// gives the picture again.
TPixels StretchedHalf(TGraphic* graphic) {
  const int w = graphic->Width(), h = graphic->Height();
  TBitmap target(2 * w, 2 * h, pf32bit);
  FillWhite(target);
  target.Canvas()->StretchDraw(TRect{0, 0, 2 * w, 2 * h}, graphic);
  TPixels pixels;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels.push_back(target.PixelColor(2 * x, 2 * y) & 0xFFFFFF);
  return pixels;
}

TPixels Assigned(TGraphic* graphic) {
  TBitmap bitmap;
  bitmap.Assign(graphic);
  return PixelsOf(bitmap);
}

struct TPath {
  const char* Name;
  TPixels (*Pixels)(TGraphic*);
};
const TPath kPaths[] = {{"Draw", &Drawn}, {"StretchDraw", &StretchedHalf}, {"Assign", &Assigned}};

TEST(PicturePaths, EveryPathShowsThePicturesOwnPixels) {
  for (const char* file : kOneFilePerFormat) {
    TPicture picture;
    picture.LoadFromFile(SharedTestData(file));
    TGraphic* graphic = picture.Graphic();
    ASSERT_NE(graphic, nullptr) << file;
    const TPixels own = OwnPixels(graphic);
    ASSERT_FALSE(own.empty()) << file;
    for (const TPath& path : kPaths) EXPECT_EQ(path.Pixels(graphic), own) << file << " through " << path.Name;
  }
}

TEST(PicturePaths, TargaOriginsLookTheSameOnEveryPath) {
  for (const auto& pair : kTargaOriginPairs) {
    TPicture bottomLeft, topLeft;
    bottomLeft.LoadFromFile(SharedTestData(pair[0]));
    topLeft.LoadFromFile(SharedTestData(pair[1]));
    EXPECT_EQ(OwnPixels(bottomLeft.Graphic()), OwnPixels(topLeft.Graphic())) << pair[0];
    for (const TPath& path : kPaths)
      EXPECT_EQ(path.Pixels(bottomLeft.Graphic()), path.Pixels(topLeft.Graphic()))
          << pair[0] << " and " << pair[1] << " through " << path.Name;
  }
}

}  // namespace
