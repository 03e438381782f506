// Bitmaps loaded from embedded resources: they report their size and format at once and
// decode when first used, and whatever the first use is, the result is that of a bitmap
// decoded at loading.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "host/graphics/Bitmap.h"
#include "host/graphics/Picture.h"
#include "host/graphics/Resources.h"

namespace {

// A bitmap of `format` whose pixels all differ from their neighbours, with a grey
// palette where the format has one.
std::unique_ptr<TBitmap> Pattern(TPixelFormat format) {
  // Seven pixels don't fill a whole number of four-byte units below 32 bits, so stored rows carry
  // padding that a wrong row length would expose.
  auto bitmap = std::make_unique<TBitmap>(7, 5, format);
  if (format == pf1bit || format == pf4bit || format == pf8bit) {
    const int n = 1 << BitsPerPixel(format);
    std::vector<TRGBQuad> colors;
    // The first channel falls while the second rises, so no two entries are alike: with n = 16,
    // entry 1 is {238, 17, 40}. No entry is white, since the third channel stays at 40. n is at
    // least 2 here, so the divisor is never zero.
    for (int i = 0; i < n; ++i) colors.push_back({Byte(255 - i * 255 / (n - 1)), Byte(i * 255 / (n - 1)), 40, 0});
    bitmap->SetColors(colors);
  }
  // The pixels are drawn after the colours are set, so that indexed formats match them against
  // this palette and not the standard one.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) bitmap->Canvas()->SetPixels(x, y, RGB(x * 36, y * 60, (x + y) * 20));
  return bitmap;
}

// Registers the BMP file of `bitmap` as a resource and returns its name.
String RegisterPicture(const TBitmap& bitmap) {
  static std::map<String, std::unique_ptr<TMemoryStream>> files;  // resources must stay
  // Nothing is ever removed from the map, so its size gives a new number for each call: the first
  // name ends in 0, the next in 1.
  const String name = "BITMAPRESOURCETEST_" + std::to_string(files.size());
  auto file = std::make_unique<TMemoryStream>();
  const_cast<TBitmap&>(bitmap).SaveToStream(file.get());
  RegisterResourceData(name, file->Memory(), std::size_t(file->Size()));
  // The move hands over the pointer only. The stream object stays where it is, so the address
  // registered above remains valid while the map lives.
  files[name] = std::move(file);
  return name;
}

// Decodes the registered bytes through the ordinary stream path. Its result is the reference for
// the tests, and making it leaves the bitmap under test untouched.
std::unique_ptr<TBitmap> DecodedNow(const String& name) {
  const TResourceData data = FindResourceData(name);
  TReadOnlyMemoryStream stream(data.Data, Int64(data.Size));
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->LoadFromStream(&stream);
  return bitmap;
}

// The size checks are fatal because the loop below reads by the expected size. A fatal failure
// ends this helper only; the calling test goes on.
void ExpectSamePicture(const TBitmap& actual, const TBitmap& expected, const String& what) {
  ASSERT_EQ(actual.Width(), expected.Width()) << what;
  ASSERT_EQ(actual.Height(), expected.Height()) << what;
  EXPECT_EQ(actual.PixelFormat(), expected.PixelFormat()) << what;
  EXPECT_EQ(actual.Colors().size(), expected.Colors().size()) << what;
  // Stopping at the first differing pixel gives one message with its position instead of one for
  // each pixel.
  for (int y = 0; y < expected.Height(); ++y)
    for (int x = 0; x < expected.Width(); ++x)
      ASSERT_EQ(actual.PixelColor(x, y), expected.PixelColor(x, y)) << what << " at " << x << ", " << y;
}

constexpr TPixelFormat kFormats[] = {pf1bit, pf4bit, pf8bit, pf16bit, pf24bit, pf32bit};

}  // namespace

// The order matters: size, format and row length are asked before the comparison reads pixels, and
// the change count is checked again after it.
TEST(BitmapResource, ReportsSizeAndFormatAtOnceAndDecodesAsAStreamWould) {
  for (TPixelFormat format : kFormats) {
    const String name = RegisterPicture(*Pattern(format));
    TBitmap bitmap;
    int changes = 0;
    // Set before the load, so that the one notification the load itself raises is counted.
    bitmap.OnChange = [&](TObject*) { ++changes; };
    bitmap.LoadFromResourceName(name);
    EXPECT_EQ(changes, 1) << format;
    EXPECT_EQ(bitmap.Width(), 7) << format;
    EXPECT_EQ(bitmap.Height(), 5) << format;
    // The format is compared with what the stream load yields, not with `format`, so the test
    // makes no claim about how the file stores each one.
    const std::unique_ptr<TBitmap> expected = DecodedNow(name);
    EXPECT_EQ(bitmap.PixelFormat(), expected->PixelFormat()) << format;
    EXPECT_EQ(bitmap.RowBytes(), expected->RowBytes()) << format;
    EXPECT_EQ(bitmap.TransparentColor(), expected->TransparentColor()) << format;
    ExpectSamePicture(bitmap, *expected, "format " + std::to_string(format));
    EXPECT_EQ(changes, 1) << format << ": decoding is no change of the picture";
  }
}

// The first thing done to a loaded bitmap may be anything; it sees the decoded pixels.
TEST(BitmapResource, AnyFirstUseSeesTheDecodedPixels) {
  struct Case {
    const char* use;
    std::function<void(TBitmap&)> apply;
  };
  // Both bitmaps of a round get the same call, so a case needs no expected picture of its own. The
  // 256 new colours go to every format, including those with a smaller table or none; only
  // agreement is asked for.
  const Case cases[] = {
      {"drawing", [](TBitmap& b) { b.Canvas()->SetPixels(2, 1, clRed); }},
      {"filling part", [](TBitmap& b) { b.Canvas()->FillRect(Rect(0, 0, 3, 2)); }},
      {"growing", [](TBitmap& b) { b.SetSize(9, 6); }},
      {"shrinking", [](TBitmap& b) { b.SetWidth(4); }},
      {"another format", [](TBitmap& b) { b.SetPixelFormat(pf32bit); }},
      {"writing a row", [](TBitmap& b) { static_cast<Byte*>(b.ScanLine(2))[0] ^= 0xFF; }},
      {"new colours", [](TBitmap& b) { b.SetColors(std::vector<TRGBQuad>(256, TRGBQuad{10, 20, 30, 0})); }},
      {"a fixed transparent colour", [](TBitmap& b) { b.SetTransparentMode(tmFixed); }},
      {"a palette handle", [](TBitmap& b) { (void)b.Palette(); }},
  };
  for (TPixelFormat format : kFormats) {
    const String name = RegisterPicture(*Pattern(format));
    for (const Case& c : cases) {
      // A fresh bitmap for each case, with nothing asked of it between loading and `apply`, keeps
      // the case's call its real first use.
      TBitmap lazy;
      lazy.LoadFromResourceName(name);
      const std::unique_ptr<TBitmap> eager = DecodedNow(name);
      c.apply(lazy);
      c.apply(*eager);
      ExpectSamePicture(lazy, *eager, String(c.use) + ", format " + std::to_string(format));
      EXPECT_EQ(lazy.TransparentColor(), eager->TransparentColor()) << c.use;
    }
  }
}

// Copies made before the decoding share it, and each stays its own picture after.
TEST(BitmapResource, CopiesShareOneDecodingUntilOneChanges) {
  const String name = RegisterPicture(*Pattern(pf8bit));
  TBitmap loaded;
  loaded.LoadFromResourceName(name);
  TBitmap copy;
  // Assigned before any pixel has been read, so it is the undecoded state that is copied here and
  // again into the picture.
  copy.Assign(&loaded);
  TPicture picture;
  picture.SetGraphic(&copy);
  auto* shown = dynamic_cast<TBitmap*>(picture.Graphic());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Width(), 7);

  // This read is the first to need pixels. That all three bitmaps report sharing afterwards shows
  // that the copy's decoding served the other two as well.
  EXPECT_EQ(copy.PixelColor(3, 3), DecodedNow(name)->PixelColor(3, 3));
  EXPECT_TRUE(copy.SharesPixels());
  EXPECT_TRUE(loaded.SharesPixels());
  EXPECT_TRUE(shown->SharesPixels());

  // The palette holds no white, so the drawn pixel becomes its nearest entry. The same drawing on
  // a reference gives the value to expect.
  const std::unique_ptr<TBitmap> drawn = DecodedNow(name);
  drawn->Canvas()->SetPixels(3, 3, clWhite);
  copy.Canvas()->SetPixels(3, 3, clWhite);
  EXPECT_EQ(copy.PixelColor(3, 3), drawn->PixelColor(3, 3));
  EXPECT_NE(copy.PixelColor(3, 3), loaded.PixelColor(3, 3));
  ExpectSamePicture(loaded, *DecodedNow(name), "the loaded bitmap after its copy changed");
  ExpectSamePicture(*shown, *DecodedNow(name), "the picture's bitmap after the copy changed");

  TBitmap takenOver;
  TBitmap source;
  // The source is still undecoded when it is taken over: the pending picture must move along and
  // leave the source empty.
  source.LoadFromResourceName(name);
  takenOver.TakeOver(source);
  EXPECT_TRUE(source.Empty());
  ExpectSamePicture(takenOver, *DecodedNow(name), "a bitmap that took a loaded one over");
}

TEST(BitmapResource, ALaterLoadOrAnEmptyAssignReplacesThePendingPicture) {
  const String first = RegisterPicture(*Pattern(pf24bit));
  // The two pictures differ in format, so remains of the first would show in the format and colour
  // count too.
  const String second = RegisterPicture(*Pattern(pf4bit));
  TBitmap bitmap;
  bitmap.LoadFromResourceName(first);
  bitmap.LoadFromResourceName(second);
  ExpectSamePicture(bitmap, *DecodedNow(second), "the second resource");
  bitmap.LoadFromResourceName(first);
  // Here a load is pending again. Had it survived the assignment, the bitmap would report a size,
  // and the pixel read would give a colour instead of -1.
  bitmap.Assign(nullptr);
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_EQ(bitmap.PixelColor(0, 0), -1);
  // An unknown name fails in the load call itself, not at a later first use.
  EXPECT_THROW(bitmap.LoadFromResourceName("BITMAPRESOURCETEST_NONE"), EResNotFound);
}
