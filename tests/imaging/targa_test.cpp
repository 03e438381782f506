// TTargaImage: the four decoders, colour maps, origins and row order, 16-bit packing,
// progress reports, refused types and files that claim more than they hold.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <set>

#include "host/graphics/Picture.h"
#include "imaging/kvtarga.h"
#include "support/TestData.h"
#include "ReaderTestSupport.h"

namespace {

struct TTgaFields {
  int Type = 2;
  int Width = 2;
  int Height = 1;
  int Depth = 24;
  int Descriptor = 0x20;  // top left unless said otherwise
  Bytes Ident{};
  int MapLength = 0;
  int MapEntrySize = 0;
  Bytes Map{};
};

Bytes TgaFile(const TTgaFields& s, const Bytes& data) {
  Bytes file(18, 0);
  file[0] = Byte(s.Ident.size());
  file[1] = s.MapLength != 0 ? 1 : 0;
  file[2] = Byte(s.Type);
  PutWord(file, 5, s.MapLength);
  file[7] = Byte(s.MapEntrySize);
  PutWord(file, 12, s.Width);
  PutWord(file, 14, s.Height);
  file[16] = Byte(s.Depth);
  file[17] = Byte(s.Descriptor);
  Append(file, s.Ident);
  Append(file, s.Map);
  Append(file, data);
  return file;
}

Bytes RowBytesOf(TBitmap& bitmap, int row, int count) {
  const auto* p = static_cast<const Byte*>(bitmap.ScanLine(row));
  return Bytes(p, p + count);
}

std::vector<Word> RowWordsOf(TBitmap& bitmap, int row, int count) {
  const auto* p = static_cast<const Byte*>(bitmap.ScanLine(row));
  std::vector<Word> words;
  for (int i = 0; i < count; ++i) words.push_back(Word(p[2 * i] | (p[2 * i + 1] << 8)));
  return words;
}

// --- origins ---

struct TOriginCase {
  int Depth;
  int Type;
  Bytes Pixels;  // four stored pixels, two rows of two
};

std::ostream& operator<<(std::ostream& os, const TOriginCase& c) { return os << c.Depth << "bit"; }

class TargaOrigins : public testing::TestWithParam<TOriginCase> {};

// Stored pixel i of rows [0 1] [2 3] lands at (x, y) = (i % 2, i / 2) for origin 2 (top
// left); bottom origins turn the rows over; right-hand origins store each row from the
// right, which 1-, 8- and 24-bit pictures follow; 16- and 32-bit rows stay as stored.
TEST_P(TargaOrigins, PlaceRowsAndColumns) {
  const TOriginCase& c = GetParam();
  auto load = [&](int origin) {
    return LoadBytes<TTargaImage>(
        TgaFile({.Type = c.Type, .Width = 2, .Height = 2, .Depth = c.Depth, .Descriptor = origin << 4},
                c.Pixels));
  };
  auto topLeft = load(2);
  TBitmap* reference = topLeft->GetBitmap();
  std::set<TColor> distinct;
  for (int i = 0; i < 4; ++i) distinct.insert(reference->PixelColor(i % 2, i / 2));
  ASSERT_EQ(distinct.size(), 4u);
  const bool mirrors = c.Depth != 16 && c.Depth != 32;
  for (int origin : {0, 1, 2, 3}) {
    auto tga = load(origin);
    EXPECT_EQ(tga->Origin(), origin);
    TBitmap* bitmap = tga->GetBitmap();
    const bool bottomUp = origin < 2;
    const bool mirrored = (origin & 1) && mirrors;
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) {
        const int sx = mirrored ? 1 - x : x, sy = bottomUp ? 1 - y : y;
        EXPECT_EQ(bitmap->PixelColor(x, y), reference->PixelColor(sx, sy))
            << "origin " << origin << " at " << x << "," << y;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Depths, TargaOrigins,
    testing::Values(TOriginCase{8, 3, {10, 20, 30, 40}},
                    TOriginCase{16, 2, {0x1F, 0x00, 0xE0, 0x03, 0x00, 0x7C, 0xFF, 0x7F}},
                    TOriginCase{24, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                    TOriginCase{32, 2, {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 0}}));

TEST(TargaImage, BottomLeftIsTheCommonUprightCase) {
  // Rows stored bottom first; the same pixels stored top first with descriptor bit 5.
  const Bytes bottomRowFirst{1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
  const Bytes topRowFirst{3, 3, 3, 4, 4, 4, 1, 1, 1, 2, 2, 2};
  auto a = LoadBytes<TTargaImage>(TgaFile({.Height = 2, .Descriptor = 0}, bottomRowFirst));
  auto b = LoadBytes<TTargaImage>(TgaFile({.Height = 2, .Descriptor = 0x20}, topRowFirst));
  for (TTargaImage* tga : {a.get(), b.get()}) {
    TBitmap* bitmap = tga->GetBitmap();
    EXPECT_EQ(bitmap->PixelFormat(), pf24bit);
    EXPECT_EQ(RowBytesOf(*bitmap, 0, 6), (Bytes{3, 3, 3, 4, 4, 4}));
    EXPECT_EQ(RowBytesOf(*bitmap, 1, 6), (Bytes{1, 1, 1, 2, 2, 2}));
  }
}

TEST(TargaImage, LargePictureCutShortAfterAnotherShowsNoneOfTheOthersPixels) {
  // The held file and the bitmap of a large picture reuse memory that large pictures
  // freed before them: rows that a short file does not reach must still come out black.
  const int width = 2048, height = 1400;
  const TTgaFields fields{.Width = width, .Height = height, .Descriptor = 0};
  LoadBytes<TTargaImage>(TgaFile(fields, Bytes(std::size_t(width) * 3 * height, 0xFF)));
  auto cut = LoadBytes<TTargaImage>(TgaFile(fields, Bytes(std::size_t(width) * 3 * 100 + 7, 0xFF)));
  TBitmap* bitmap = cut->GetBitmap();
  EXPECT_EQ(bitmap->PixelColor(3, height - 1), clWhite);
  EXPECT_EQ(bitmap->PixelColor(1, height - 101), clWhite);  // the row the data ends in
  EXPECT_EQ(bitmap->PixelColor(3, height - 101), clBlack);
  for (int y : {0, 700, height - 102}) EXPECT_EQ(RowBytesOf(*bitmap, y, width * 3), Bytes(std::size_t(width) * 3, 0)) << y;
}

TEST(TargaImage, ThirtyTwoBitPixelsKeepTheirAlpha) {
  auto tga = LoadBytes<TTargaImage>(
      TgaFile({.Width = 2, .Height = 2, .Depth = 32}, {1, 2, 3, 0, 4, 5, 6, 128, 7, 8, 9, 200, 10, 11, 12, 255}));
  TBitmap* bitmap = tga->GetBitmap();
  ASSERT_EQ(bitmap->PixelFormat(), pf32bit);
  EXPECT_EQ(RowBytesOf(*bitmap, 0, 8), (Bytes{1, 2, 3, 0, 4, 5, 6, 128}));
  EXPECT_EQ(RowBytesOf(*bitmap, 1, 8), (Bytes{7, 8, 9, 200, 10, 11, 12, 255}));
  EXPECT_EQ(bitmap->PixelColor(0, 0), RGB(3, 2, 1));
}

// --- run-length packets (24 bits, top left) ---

struct TPacketCase {
  const char* Name;
  int Width;
  int Height;
  Bytes Data;
  std::vector<int> Pixels;  // per pixel the value v of the colour (v, v + 1, v + 2); 0 black
};

std::ostream& operator<<(std::ostream& os, const TPacketCase& c) { return os << c.Name; }

class TargaPackets : public testing::TestWithParam<TPacketCase> {};

TEST_P(TargaPackets, DecodeRunsAndRawPixels) {
  const TPacketCase& c = GetParam();
  auto tga = LoadBytes<TTargaImage>(TgaFile({.Type = 10, .Width = c.Width, .Height = c.Height}, c.Data));
  TBitmap* bitmap = tga->GetBitmap();
  ASSERT_EQ(bitmap->Width(), c.Width);
  std::vector<int> got;
  for (int y = 0; y < c.Height; ++y)
    for (int x = 0; x < c.Width; ++x) {
      const TColor color = bitmap->PixelColor(x, y);
      got.push_back(color == clBlack ? 0 : BlueOf(color));
      if (color != clBlack) {
        EXPECT_EQ(GreenOf(color), BlueOf(color) + 1);
        EXPECT_EQ(RedOf(color), BlueOf(color) + 2);
      }
    }
  EXPECT_EQ(got, c.Pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TargaPackets,
    testing::Values(
        TPacketCase{"RunOfFour", 4, 1, {0x83, 5, 6, 7}, {5, 5, 5, 5}},
        TPacketCase{"RawOfThree", 3, 1, {0x02, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {5, 8, 11}},
        TPacketCase{"PacketsAcrossRows", 3, 2, {0x84, 5, 6, 7, 0x00, 8, 9, 10}, {5, 5, 5, 5, 5, 8}},
        TPacketCase{"RawThenRun", 4, 1, {0x01, 5, 6, 7, 8, 9, 10, 0x81, 11, 12, 13}, {5, 8, 11, 11}},
        // The data ends inside a pixel: what was decoded stays, the rest is black.
        TPacketCase{"TruncatedPixel", 3, 1, {0x02, 5, 6, 7, 8, 9}, {5, 0, 0}},
        TPacketCase{"TruncatedAfterPacketByte", 3, 1, {0x00, 5, 6, 7, 0x05}, {5, 0, 0}},
        // A run that the picture cannot hold is cut at its end.
        TPacketCase{"RunLongerThanThePicture", 2, 1, {0xFF, 5, 6, 7, 0x00, 9, 10, 11}, {5, 5}}));

// --- 16 bits ---

TEST(TargaImage, SixteenBitPixelsArePackedFiveSixFive) {
  // 0x7FFF: 248, 252, 248; 0xFFFF: half of it, 124, 126, 124; 0x001F: blue 248, green 4;
  // 0x03E0: green 252 only.
  auto tga = LoadBytes<TTargaImage>(
      TgaFile({.Width = 4, .Depth = 16}, {0xFF, 0x7F, 0xFF, 0xFF, 0x1F, 0x00, 0xE0, 0x03}));
  TBitmap* bitmap = tga->GetBitmap();
  ASSERT_EQ(bitmap->PixelFormat(), pf16bit);
  EXPECT_EQ(RowWordsOf(*bitmap, 0, 4), (std::vector<Word>{0xFFFF, 0x7BEF, 0x003F, 0x07E0}));

  // The same pixels in run-length packets.
  auto rle = LoadBytes<TTargaImage>(
      TgaFile({.Type = 10, .Width = 4, .Depth = 16}, {0x81, 0xFF, 0x7F, 0x01, 0x1F, 0x00, 0xE0, 0x03}));
  EXPECT_EQ(RowWordsOf(*rle->GetBitmap(), 0, 4), (std::vector<Word>{0xFFFF, 0xFFFF, 0x003F, 0x07E0}));
}

TEST(TargaImage, SharedSixteenBitFileFollowsTheRules) {
  auto tga = LoadBytes<TTargaImage>(ReadFileBytes(SharedTestData("pillow/rgba16.tga")));
  // 0x541F gives 168, 4, 248; 0x83EA gives 0, 252, 80 at half brightness.
  EXPECT_EQ(RowWordsOf(*tga->GetBitmap(), 0, 2), (std::vector<Word>{0xA83F, 0x03E5}));
}

// --- 8 bits and colour maps ---

Bytes ColourMap24(int entries) {
  Bytes map;
  for (int i = 0; i < entries; ++i) Append(map, {Byte(i / 2), Byte(255 - i % 256), Byte(i % 256)});
  return map;  // blue, green, red: entry i is red i, green 255 - i, blue i / 2
}

TEST(TargaImage, ColourMapIsReversedAndIndicesInverted) {
  auto tga = LoadBytes<TTargaImage>(
      TgaFile({.Type = 1, .Width = 3, .Depth = 8, .MapLength = 256, .MapEntrySize = 24, .Map = ColourMap24(256)},
              {0, 7, 255}));
  TBitmap* bitmap = tga->GetBitmap();
  ASSERT_EQ(bitmap->PixelFormat(), pf8bit);
  const auto entries = PaletteEntries(tga->Palette());
  ASSERT_EQ(entries.size(), 256u);
  for (int i = 0; i < 256; ++i) {
    const int k = 255 - i;
    EXPECT_EQ(entries[i], (TPaletteEntry{Byte(k), Byte(255 - k), Byte(k / 2), 0})) << i;
  }
  EXPECT_EQ(RowBytesOf(*bitmap, 0, 3), (Bytes{255, 248, 0}));
  for (int x = 0; x < 3; ++x) {
    const int v = std::array{0, 7, 255}[x];
    EXPECT_EQ(bitmap->PixelColor(x, 0), RGB(v, 255 - v, v / 2));
  }
}

TEST(TargaImage, LongColourMapIsReadPastItsUsedEntries) {
  // 300 entries: those past 255 are skipped, the pixels follow the whole map.
  auto tga = LoadBytes<TTargaImage>(
      TgaFile({.Type = 1, .Width = 2, .Depth = 8, .MapLength = 300, .MapEntrySize = 24, .Map = ColourMap24(300)},
              {1, 2}));
  EXPECT_EQ(tga->GetBitmap()->PixelColor(0, 0), RGB(1, 254, 0));
  EXPECT_EQ(tga->GetBitmap()->PixelColor(1, 0), RGB(2, 253, 1));
}

TEST(TargaImage, OtherColourMapsShowGrey) {
  // A map of 16-bit entries leaves the grey ramp: value v shows 255 - v.
  auto tga = LoadBytes<TTargaImage>(
      TgaFile({.Type = 1, .Width = 2, .Depth = 8, .MapLength = 4, .MapEntrySize = 16, .Map = Bytes(8, 0x55)},
              {0, 100}));
  EXPECT_EQ(tga->GetBitmap()->PixelColor(0, 0), RGB(255, 255, 255));
  EXPECT_EQ(tga->GetBitmap()->PixelColor(1, 0), RGB(155, 155, 155));

  // No map at all: the default colours of an 8-bit bitmap, inverted indices.
  auto bare = LoadBytes<TTargaImage>(TgaFile({.Type = 1, .Width = 2, .Depth = 8}, {0, 100}));
  EXPECT_EQ(bare->GetBitmap()->Colors(), TBitmap(1, 1, pf8bit).Colors());
  EXPECT_EQ(RowBytesOf(*bare->GetBitmap(), 0, 2), (Bytes{255, 155}));

  // Grey pictures get the grey ramp and their own values.
  auto grey = LoadBytes<TTargaImage>(TgaFile({.Type = 3, .Width = 3, .Depth = 8}, {0, 100, 255}));
  EXPECT_EQ(RowBytesOf(*grey->GetBitmap(), 0, 3), (Bytes{0, 100, 255}));
  const auto entries = PaletteEntries(grey->Palette());
  ASSERT_EQ(entries.size(), 256u);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(entries[i], (TPaletteEntry{Byte(i), Byte(i), Byte(i), 0}));
}

TEST(TargaImage, SharedColourMappedFilesFollowTheRules) {
  // 16-bit map entries: grey 255 - v, rows bottom first.
  const Bytes p16 = ReadFileBytes(SharedTestData("pillow/p_16.tga"));
  auto tga = LoadBytes<TTargaImage>(p16);
  const std::size_t data = 18 + 30 + 256 * 2;
  ASSERT_EQ(tga->Width(), 128);
  for (int y : {0, 64, 127})
    for (int x : {0, 5, 127}) {
      const int v = 255 - p16[data + std::size_t(127 - y) * 128 + x];
      EXPECT_EQ(tga->GetBitmap()->PixelColor(x, y), RGB(v, v, v)) << x << "," << y;
    }
  // The header alone: the missing pixels are index 0, the grey ramp's black.
  auto empty = LoadBytes<TTargaImage>(ReadFileBytes(SharedTestData("pillow/p_8.tga")));
  ASSERT_EQ(empty->Width(), 128);
  EXPECT_EQ(empty->GetBitmap()->PixelColor(0, 0), clBlack);
  EXPECT_EQ(empty->GetBitmap()->PixelColor(127, 127), clBlack);
}

TEST(TargaImage, RunLengthEightBitPicturesShowTheirColourMap) {
  // Packets of one-byte indices read like the uncompressed colour-mapped data.
  auto tga = LoadBytes<TTargaImage>(TgaFile(
      {.Type = 10, .Width = 4, .Depth = 8, .MapLength = 256, .MapEntrySize = 24, .Map = ColourMap24(256)},
      {0x82, 7, 0x00, 9}));
  TBitmap* bitmap = tga->GetBitmap();
  ASSERT_EQ(bitmap->PixelFormat(), pf8bit);
  for (int x = 0; x < 3; ++x) EXPECT_EQ(bitmap->PixelColor(x, 0), RGB(7, 248, 3)) << x;
  EXPECT_EQ(bitmap->PixelColor(3, 0), RGB(9, 246, 4));
}

// --- 1 bit ---

TEST(TargaImage, OneBitPicturesHoldEightPixelsPerByte) {
  // Nine pixels per row, rows of two bytes, most significant bit first.
  const Bytes rows{0xA5, 0x80, 0x0F, 0x00};
  auto grey = LoadBytes<TTargaImage>(TgaFile({.Type = 3, .Width = 9, .Height = 2, .Depth = 1}, rows));
  TBitmap* bitmap = grey->GetBitmap();
  ASSERT_EQ(bitmap->PixelFormat(), pf1bit);
  EXPECT_TRUE(bitmap->Monochrome());
  auto bits = [](TBitmap* b, int y) {
    std::string s;
    for (int x = 0; x < 9; ++x) s += b->PixelColor(x, y) == clWhite ? '1' : '0';
    return s;
  };
  EXPECT_EQ(bits(bitmap, 0), "101001011");
  EXPECT_EQ(bits(bitmap, 1), "000011110");

  // Colour-mapped 1-bit data shows the same bits; a right-hand origin mirrors the rows.
  auto mapped = LoadBytes<TTargaImage>(TgaFile({.Type = 1, .Width = 9, .Height = 2, .Depth = 1}, rows));
  EXPECT_EQ(bits(mapped->GetBitmap(), 0), "101001011");
  auto mirrored = LoadBytes<TTargaImage>(
      TgaFile({.Type = 3, .Width = 9, .Height = 2, .Depth = 1, .Descriptor = 0x30}, rows));
  EXPECT_EQ(bits(mirrored->GetBitmap(), 0), "110100101");
  EXPECT_EQ(bits(mirrored->GetBitmap(), 1), "011110000");
}

// --- types and depths that are not decoded ---

TEST(TargaImage, RefusedTypesGiveAnEmptyBitmapSilently) {
  for (int type : {0, 9, 11, 32}) {
    std::vector<TReport> reports;
    auto tga = LoadBytes<TTargaImage>(TgaFile({.Type = type, .Width = 4, .Height = 4, .Depth = 8}, Bytes(16, 1)),
                                      &reports);
    EXPECT_FALSE(tga->Empty());
    EXPECT_EQ(tga->Width(), 0);
    EXPECT_EQ(tga->Height(), 0);
    EXPECT_EQ(reports, (std::vector<TReport>{{psStarting, 0, "Lese Daten..."}, {psRunning, 2, "Lese Header..."}}))
        << type;
  }
}

TEST(TargaImage, FifteenBitFileGivesABlankBitmap) {
  auto tga = LoadBytes<TTargaImage>(TgaFile({.Width = 3, .Height = 2, .Depth = 15}, Bytes(12, 0x55)));
  TBitmap* bitmap = tga->GetBitmap();
  EXPECT_EQ(bitmap->PixelFormat(), pfDevice);
  EXPECT_EQ(bitmap->Width(), 3);
  EXPECT_EQ(bitmap->Height(), 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(bitmap->PixelColor(x, y), clBlack);
}

// --- refusals of files that claim more than they hold ---

TEST(TargaImage, RefusesSizesBeyondTheBoundAndTheFile) {
  struct TCase {
    Bytes File;
    const char* Message;
  };
  for (const TCase& c :
       {TCase{TgaFile({.Width = 65535, .Height = 65535, .Depth = 32}, {1, 2, 3, 4}), "Bild zu groß."},
        TCase{TgaFile({.Type = 10, .Width = 4000, .Height = 4000}, {0xFF, 1, 2, 3}),
              "Datei zu kurz für die Bildgröße."},
        TCase{TgaFile({.Width = 30000, .Height = 30000, .Depth = 15}, {}), "Bild zu groß."}}) {
    std::vector<TReport> reports;
    try {
      LoadBytes<TTargaImage>(c.File, &reports);
      FAIL() << c.Message;
    } catch (const EInvalidGraphicOperation& e) {
      EXPECT_STREQ(e.what(), c.Message);
    }
    EXPECT_EQ(reports.back(), (TReport{psRunning, 2, "Lese Header..."}));
  }
  EXPECT_THROW(LoadBytes<TTargaImage>(Bytes{0, 0, 2, 0, 0}), EReadError);
}

// --- progress ---

struct TProgressCase {
  const char* Name;
  Bytes File;
  std::vector<int> Percents;  // after "Lese Header..." up to "Fertig..."
  std::vector<const char*> Texts;
};

std::ostream& operator<<(std::ostream& os, const TProgressCase& c) { return os << c.Name; }

class TargaProgress : public testing::TestWithParam<TProgressCase> {};

TEST_P(TargaProgress, ReportsStagesAndPercentages) {
  const TProgressCase& c = GetParam();
  std::vector<TReport> reports;
  LoadBytes<TTargaImage>(c.File, &reports);
  std::vector<TReport> expected{{psStarting, 0, "Lese Daten..."}, {psRunning, 2, "Lese Header..."}};
  for (std::size_t i = 0; i < c.Percents.size(); ++i) expected.push_back({psRunning, c.Percents[i], c.Texts[i]});
  expected.push_back({psRunning, 100, "Fertig..."});
  expected.push_back({psEnding, 0, ""});
  EXPECT_EQ(reports, expected);
}

constexpr const char* kRead = "Lese Bilddaten...";
constexpr const char* kConvert = "Konvertiere...";

INSTANTIATE_TEST_SUITE_P(
    Files, TargaProgress,
    testing::Values(
        // Rows in steps of 96 / 2.
        TProgressCase{"TrueColourTwoRows", TgaFile({.Width = 1, .Height = 2}, Bytes(6, 1)),
                      {4, 52, 100}, {kRead, kConvert, kConvert}},
        // The identification field moves everything on by 2.
        TProgressCase{"IdentificationField", TgaFile({.Width = 1, .Height = 2, .Ident = {'a', 'b'}}, Bytes(6, 1)),
                      {4, 6, 53, 100}, {"Lese Identification...", kRead, kConvert, kConvert}},
        // Grey: one step of 46 / 3 for three bytes, then one row of 81.
        TProgressCase{"GreyThreeBytes", TgaFile({.Type = 3, .Width = 3, .Depth = 8}, {1, 2, 3}),
                      {4, 19, 100}, {kRead, kConvert, kConvert}},
        // Indexed: steps of 23 per pixel.
        TProgressCase{"IndexedTwoPixels", TgaFile({.Type = 1, .Width = 2, .Depth = 8}, {1, 2}),
                      {4, 27, 50, 100}, {kRead, kConvert, kConvert, kConvert}},
        // 16 bits: steps of 46 / 9 per pixel; the count ends at 4 + 10.
        TProgressCase{"SixteenBitTwoPixels", TgaFile({.Width = 2, .Depth = 16}, {1, 2, 3, 4}),
                      {4, 9, 100}, {kRead, kConvert, kConvert}},
        // Run-length: reports only from 50 on; the used-up source leaves the count at 4.
        TProgressCase{"RunLengthFourPixels", TgaFile({.Type = 10, .Width = 4}, {0x83, 1, 2, 3}),
                      {4, 50, 100}, {kRead, kConvert, kConvert}}));

TEST(TargaImage, ReadDataEndsWithOneMoreReport) {
  const Bytes file = TgaFile({.Width = 1, .Height = 1}, {1, 2, 3});
  TTargaImage tga;
  std::vector<TReport> reports;
  RecordProgress(tga, reports);
  TMemoryStream stream;
  stream.WriteBuffer(file.data(), Int64(file.size()));
  stream.SetPosition(0);
  tga.ReadData(&stream);
  ASSERT_GE(reports.size(), 2u);
  EXPECT_EQ(reports[reports.size() - 2], (TReport{psEnding, 0, ""}));
  EXPECT_EQ(reports.back(), (TReport{psEnding, 0, ""}));
}

// --- life cycle ---

TEST(TargaImage, SavesSharesAndRebuilds) {
  const Bytes file = TgaFile({.Width = 2, .Height = 2}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  std::vector<TReport> reports;
  auto a = LoadBytes<TTargaImage>(file, &reports);
  const auto loadReports = reports;

  TTargaImage b;
  b.Assign(a.get());
  EXPECT_EQ(b.Data(), a->Data());
  EXPECT_EQ(a->Data()->RefCount(), 2);
  EXPECT_EQ(b.GetBitmap()->PixelColor(1, 1), RGB(12, 11, 10));
  EXPECT_EQ(b.Header().ImageWidth, 2);

  reports.clear();
  a->SetHeight(5);
  EXPECT_EQ(a->Width(), 0);
  TBitmap target(2, 2, pf32bit);
  target.Canvas()->Draw(0, 0, a.get());
  EXPECT_EQ(reports, loadReports);
  EXPECT_EQ(a->Width(), 2);

  TMemoryStream out;
  b.SaveToStream(&out);
  EXPECT_EQ(Bytes(out.Memory(), out.Memory() + out.Size()), file);
  try {
    b.WriteData(&out);
    FAIL();
  } catch (const EInvalidGraphicOperation& e) {
    EXPECT_STREQ(e.what(), "Das Speichern wird noch nicht unterstützt");
  }

  b.Assign(nullptr);
  EXPECT_TRUE(b.Empty());
  EXPECT_EQ(a->Data()->RefCount(), 1);
  try {
    b.SaveToStream(&out);
    FAIL();
  } catch (const EInvalidGraphicOperation& e) {
    EXPECT_STREQ(e.what(), "Keine Targadatei zu schreiben");
  }
  TBitmap other(1, 1);
  try {
    b.Assign(&other);
    FAIL();
  } catch (const EInvalidGraphicOperation& e) {
    EXPECT_STREQ(e.what(), "Graphik kann nicht TTarga zugewiesen werden");
  }
}

TEST(TargaImage, PictureLoadsByExtensionInAnyCase) {
  ASSERT_NE(TPicture::FileFormatClass("TGA"), nullptr);
  EXPECT_NE(TPicture::GraphicFilter().find("TGA Image (*.tga)"), String::npos);
  const auto dir = std::filesystem::temp_directory_path() / "tolvex_tga_ext";
  std::filesystem::create_directories(dir);
  const auto path = (dir / "y.TgA").string();
  const Bytes file = TgaFile({.Width = 3, .Height = 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  TMemoryStream out;
  out.WriteBuffer(file.data(), Int64(file.size()));
  out.SaveToFile(path);
  TPicture picture;
  picture.LoadFromFile(path);
  auto* tga = dynamic_cast<TTargaImage*>(picture.Graphic());
  ASSERT_NE(tga, nullptr);
  EXPECT_EQ(picture.Width(), 3);
  EXPECT_EQ(tga->GetBitmap()->PixelColor(2, 0), RGB(9, 8, 7));
  std::filesystem::remove_all(dir);
}

}  // namespace
