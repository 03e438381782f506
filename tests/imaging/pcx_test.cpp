// TPCXImage: decoding, palettes, progress reports, the shared file holder, saving and
// the refusal of files that are not PCX or claim more than they hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

#include "host/graphics/Picture.h"
#include "imaging/kvpcx.h"
#include "ReaderTestSupport.h"

namespace {

// Small PCX files are put together in memory, loaded through TPCXImage and checked by their rows,
// palettes, colours, progress reports and saved bytes. PcxFile turns a TPcxFields into a header
// and appends the data and an optional palette; LoadBytes reads the result and can record the
// reports. Tables of cases drive the refusals, the run-length decoding, the files with encoding 0
// and the report sequences. The life-cycle tests rest on one rule: the file's bytes sit in a
// counted holder that pictures can share, apart from the decoded bitmap, which can be dropped and
// built again.
struct TPcxFields {
  int Bits = 8;
  int Planes = 1;
  int Width = 2;
  int Height = 2;
  int BytesPerLine = -1;  // -1: the row's bytes
  // With 8 bits and one plane, 2 makes the picture grey, with each index as its own value, and 1
  // makes it a colour picture that looks for a palette after the data.
  int PaletteInfo = 1;
  // 1 means run-length data; 0 skips the decoding pass.
  int Encoding = 1;
  int Manufacturer = 10;
  int Xmin = 0;
  int Ymin = 0;
  // Sixteen colours of three bytes each, used by the 16-colour pictures.
  std::array<Byte, 48> ColorMap{};
};

// Data and trailer are appended as given, with no check against the header, so a test can claim
// more pixels than it supplies.
Bytes PcxFile(const TPcxFields& s, const Bytes& data, const Bytes& trailer = {}) {
  Bytes file(128, 0);
  file[0] = Byte(s.Manufacturer);
  file[1] = 5;
  file[2] = Byte(s.Encoding);
  file[3] = Byte(s.Bits);
  PutWord(file, 4, s.Xmin);
  PutWord(file, 6, s.Ymin);
  // The window's far edges are inclusive, so a width of 2 from 0 is stored as 1. A width of 65536
  // is stored as 65535, the largest value a header word can hold.
  PutWord(file, 8, s.Xmin + s.Width - 1);
  PutWord(file, 10, s.Ymin + s.Height - 1);
  std::copy(s.ColorMap.begin(), s.ColorMap.end(), file.begin() + 16);
  file[65] = Byte(s.Planes);
  // The default is the bytes of one plane's row, rounded up: 10 pixels of 1 bit give (10 + 7) / 8
  // = 2. The planes are not multiplied in, and odd counts stay odd.
  PutWord(file, 66, s.BytesPerLine >= 0 ? s.BytesPerLine : (s.Width * s.Bits + 7) / 8);
  PutWord(file, 68, s.PaletteInfo);
  Append(file, data);
  Append(file, trailer);
  return file;
}

// The marker and 256 colours: file colour k is (k, 255 - k, k / 2).
Bytes TrailingPalette(Byte marker = 12) {
  Bytes t{marker};
  // With the marker this makes 1 + 3 * 256 = 769 bytes, the size of the palette block at the end
  // of a PCX file.
  for (int k = 0; k < 256; ++k) Append(t, {Byte(k), Byte(255 - k), Byte(k / 2)});
  return t;
}

// Gives the stored bytes of a row, which are indices or blue, green, red, not colours. The count
// must stay within the row's length.
Bytes RowBytesOf(TBitmap& bitmap, int row, int count) {
  const auto* p = static_cast<const Byte*>(bitmap.ScanLine(row));
  return Bytes(p, p + count);
}

// These two reports come before the header is judged. A refused load stops after them, without a
// psEnding report.
const std::vector<TReport> kHeaderReports = {{psStarting, 0, "Lese Daten..."},
                                             {psRunning, 1, "Lese Header..."}};

// --- refusals ---

struct TRefusal {
  const char* Name;
  Bytes File;
  const char* Message;  // null: the stream's read error
};

// Lets a failing case be printed by its name instead of a dump of its bytes; the other case types
// have the same operator.
std::ostream& operator<<(std::ostream& os, const TRefusal& r) { return os << r.Name; }

class PcxRefusal : public testing::TestWithParam<TRefusal> {};

// The exception type has to fit the case: a null Message accepts only EReadError, a text only
// EInvalidGraphicOperation with exactly that wording. The reports are compared as a whole, so a
// single conversion report before the refusal would fail the test.
TEST_P(PcxRefusal, RefusesBeforeAnyPixelIsBuilt) {
  const TRefusal& c = GetParam();
  std::vector<TReport> reports;
  try {
    LoadBytes<TPCXImage>(c.File, &reports);
    FAIL() << "loaded";
  } catch (const EReadError&) {
    EXPECT_EQ(c.Message, nullptr);
  } catch (const EInvalidGraphicOperation& e) {
    ASSERT_NE(c.Message, nullptr) << e.what();
    EXPECT_STREQ(e.what(), c.Message);
  }
  EXPECT_EQ(reports, kHeaderReports);
}

// The sizes are picked to go wrong in careless arithmetic. 65536 * 65536 * 3 is 12,884,901,888,
// which wraps to 0 in 32 bits. Ten data bytes make at most five runs of 63, or 315 bytes, against
// the 16,000,000 claimed. 200 planes of 60000 bytes over 2000 rows come to 24,000,000,000 bytes
// although the picture is one pixel wide, so a check on width and height alone would let it
// through.
INSTANTIATE_TEST_SUITE_P(
    Files, PcxRefusal,
    testing::Values(
        TRefusal{"NotPcx", PcxFile({.Manufacturer = 11}, {1, 2, 3, 4}), "Keine gültige PCX-Datei."},
        TRefusal{"ShorterThanHeader", Bytes{10, 5, 1, 8, 0, 0}, nullptr},
        // 65536 x 65536 pixels of 24 bits.
        TRefusal{"BeyondTheBound",
                 PcxFile({.Planes = 3, .Width = 65536, .Height = 65536}, {0xC1, 0}), "Bild zu groß."},
        // 16 MB of pixels from ten bytes, more than runs of 63 can give.
        TRefusal{"MoreThanTheFileCanFill",
                 PcxFile({.Width = 4000, .Height = 4000}, Bytes(10, 0xFF)),
                 "Datei zu kurz für die Bildgröße."},
        // Many planes of long lines in a picture of one pixel.
        TRefusal{"PlanesBeyondTheFile",
                 PcxFile({.Planes = 200, .Width = 1, .Height = 2000, .BytesPerLine = 60000}, {1}),
                 "Bild zu groß."}));

TEST(PcxImage, FailedLoadKeepsThePicturesPreviousGraphic) {
  const auto dir = std::filesystem::temp_directory_path() / "tolvex_pcx_keep";
  std::filesystem::create_directories(dir);
  const auto good = (dir / "good.pcx").string(), bad = (dir / "bad.pcx").string();
  TMemoryStream out;
  const Bytes goodFile = PcxFile({.PaletteInfo = 2}, {1, 2, 3, 4});
  out.WriteBuffer(goodFile.data(), Int64(goodFile.size()));
  out.SaveToFile(good);
  TMemoryStream badOut;
  const Bytes badFile = PcxFile({.Manufacturer = 0}, {1, 2, 3, 4});
  badOut.WriteBuffer(badFile.data(), Int64(badFile.size()));
  badOut.SaveToFile(bad);

  TPicture picture;
  picture.LoadFromFile(good);
  // The pointer itself is kept, so the comparison below proves that the old graphic object stayed
  // in place and was not replaced by an equal one.
  TGraphic* before = picture.Graphic();
  EXPECT_THROW(picture.LoadFromFile(bad), EInvalidGraphicOperation);
  EXPECT_EQ(picture.Graphic(), before);
  EXPECT_EQ(picture.Width(), 2);
  std::filesystem::remove_all(dir);
}

// --- run-length decoding, seen through 8-bit grey pictures (index = value) ---

struct TRleCase {
  const char* Name;
  int Width;
  int Height;
  // The length of a row in the decoded data, which may be more than Width; the surplus is padding.
  int BytesPerLine;
  Bytes Data;
  Bytes Indices;  // row by row, Width per row
};

std::ostream& operator<<(std::ostream& os, const TRleCase& c) { return os << c.Name; }

class PcxRunLength : public testing::TestWithParam<TRleCase> {};

TEST_P(PcxRunLength, DecodesOneStreamOverAllRows) {
  const TRleCase& c = GetParam();
  auto pcx = LoadBytes<TPCXImage>(
      PcxFile({.Width = c.Width, .Height = c.Height, .BytesPerLine = c.BytesPerLine, .PaletteInfo = 2},
              c.Data));
  TBitmap* bitmap = pcx->GetBitmap();
  ASSERT_EQ(bitmap->PixelFormat(), pf8bit);
  Bytes got;
  // Just Width bytes of each row are taken, which leaves out whatever padding the bitmap adds to
  // its rows.
  for (int y = 0; y < c.Height; ++y) Append(got, RowBytesOf(*bitmap, y, c.Width));
  EXPECT_EQ(got, c.Indices);
}

// A byte with both top bits set is a count in its low six bits, and the next byte is the value. So
// 0xC3, 7 gives three 7s: two fill the first row and the third starts the second, before the
// literal 9. 0xC1, 0xC5 gives one 0xC5, which could not stand alone because it would be taken for
// a count of 5. 0xC0 has count 0, and its value byte 0x55 is still consumed. 0xFF is a run of 63,
// cut to the single byte the picture has room for.
INSTANTIATE_TEST_SUITE_P(
    Cases, PcxRunLength,
    testing::Values(
        TRleCase{"LiteralBytes", 2, 2, 2, {1, 2, 3, 4}, {1, 2, 3, 4}},
        TRleCase{"RunCrossesIntoTheNextRow", 2, 2, 2, {0xC3, 7, 9}, {7, 7, 7, 9}},
        TRleCase{"CountZeroWritesNothing", 2, 2, 2, {0xC0, 0x55, 1, 2, 3, 4}, {1, 2, 3, 4}},
        TRleCase{"RunOfLiteralHighByte", 2, 1, 2, {0xC1, 0xC5, 0xC1, 0xFF}, {0xC5, 0xFF}},
        TRleCase{"PaddingBytesPerLine", 3, 2, 4, {1, 2, 3, 99, 4, 5, 6, 99}, {1, 2, 3, 4, 5, 6}},
        // Missing data stays 0, which an 8-bit grey picture shows as 255.
        TRleCase{"TruncatedData", 2, 2, 2, {5}, {5, 255, 255, 255}},
        // A run byte at the end takes the spare byte after the data (0) as its value.
        TRleCase{"RunWithoutValue", 2, 2, 2, {1, 0xC2}, {1, 0, 0, 255}},
        // Runs beyond the last row are cut off at the end of the buffer.
        TRleCase{"RunBeyondThePicture", 1, 1, 1, {0xFF, 3, 0xFF, 4}, {3}}));

// --- palettes and pixel formats ---

TEST(PcxImage, GreyPaletteShowsValues) {
  // 255 has both top bits set and would be read as a count, so it is written as a run of one,
  // 0xC1, 255. The same is done in other tests for values from 192 up.
  auto pcx = LoadBytes<TPCXImage>(PcxFile({.Width = 3, .Height = 1, .PaletteInfo = 2}, {0, 77, 0xC1, 255}));
  TBitmap* bitmap = pcx->GetBitmap();
  const auto entries = PaletteEntries(pcx->Palette());
  ASSERT_EQ(entries.size(), 256u);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(entries[i], (TPaletteEntry{Byte(i), Byte(i), Byte(i), 0}));
  EXPECT_EQ(bitmap->PixelColor(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(bitmap->PixelColor(1, 0), RGB(77, 77, 77));
  EXPECT_EQ(bitmap->PixelColor(2, 0), RGB(255, 255, 255));
}

TEST(PcxImage, ColourPaletteIsReversedAndIndicesInverted) {
  auto pcx = LoadBytes<TPCXImage>(PcxFile({.Width = 3, .Height = 1}, {0, 0xC1, 200, 0xC1, 255}, TrailingPalette()));
  TBitmap* bitmap = pcx->GetBitmap();
  const auto entries = PaletteEntries(pcx->Palette());
  ASSERT_EQ(entries.size(), 256u);
  for (int i = 0; i < 256; ++i) {
    // Bitmap entry i holds the file's colour 255 - i.
    const int k = 255 - i;
    EXPECT_EQ(entries[i], (TPaletteEntry{Byte(k), Byte(255 - k), Byte(k / 2), 0})) << i;
  }
  // Each index is stored as 255 minus the file's value, so 200 becomes 55. Entry 55 holds the
  // file's colour 200, which is (200, 55, 100), so the two reversals cancel and the pixel has the
  // colour the file meant. Changing one without the other would show wrong colours.
  EXPECT_EQ(RowBytesOf(*bitmap, 0, 3), (Bytes{255, 55, 0}));
  for (int x = 0; x < 3; ++x) {
    const int v = std::array{0, 200, 255}[x];
    EXPECT_EQ(bitmap->PixelColor(x, 0), RGB(v, 255 - v, v / 2)) << x;
  }
}

TEST(PcxImage, ColourPictureWithoutMarkerKeepsTheDefaultColours) {
  // Serves as the reference for the default colours, so the test need not list them.
  const TBitmap fresh(1, 1, pf8bit);
  for (Byte marker : {Byte(11), Byte(0)}) {
    auto pcx = LoadBytes<TPCXImage>(PcxFile({.Width = 2, .Height = 1}, {3, 0xC1, 250}, TrailingPalette(marker)));
    TBitmap* bitmap = pcx->GetBitmap();
    EXPECT_EQ(bitmap->PixelFormat(), pf8bit);
    EXPECT_EQ(bitmap->Colors(), fresh.Colors());
    // The indices are inverted even though no palette was taken from the file: 255 - 3 = 252 and
    // 255 - 250 = 5.
    EXPECT_EQ(RowBytesOf(*bitmap, 0, 2), (Bytes{252, 5}));
  }
}

TEST(PcxImage, TwentyFourBitPlanesBecomeBlueGreenRed) {
  // Planes of one row: red 10 20, green 30 40, blue 50 60; then a second row in runs.
  auto pcx = LoadBytes<TPCXImage>(
      PcxFile({.Planes = 3, .Width = 2, .Height = 2}, {10, 20, 30, 40, 50, 60, 0xC2, 1, 0xC2, 2, 0xC2, 3}));
  TBitmap* bitmap = pcx->GetBitmap();
  ASSERT_EQ(bitmap->PixelFormat(), pf24bit);
  // The file keeps a row's reds, greens and blues apart, two bytes each, while the bitmap
  // interleaves them. The first pixel takes the first byte of each plane in the order blue 50,
  // green 30, red 10.
  EXPECT_EQ(RowBytesOf(*bitmap, 0, 6), (Bytes{50, 30, 10, 60, 40, 20}));
  EXPECT_EQ(RowBytesOf(*bitmap, 1, 6), (Bytes{3, 2, 1, 3, 2, 1}));
  EXPECT_EQ(bitmap->PixelColor(1, 0), RGB(20, 40, 60));
}

TEST(PcxImage, SixteenAndThirtyTwoBitPicturesStayBlack) {
  // Bits times planes gives 16, 32 and 16 bits per pixel. None of these is refused; each loads as
  // a 24-bit picture of the right size with no colour in it.
  for (auto [bits, planes] : {std::pair{8, 2}, std::pair{8, 4}, std::pair{16, 1}}) {
    auto pcx = LoadBytes<TPCXImage>(
        PcxFile({.Bits = bits, .Planes = planes, .Width = 3, .Height = 2}, Bytes(40, 0x7F)));
    TBitmap* bitmap = pcx->GetBitmap();
    EXPECT_EQ(bitmap->PixelFormat(), pf24bit);
    EXPECT_EQ(bitmap->Width(), 3);
    EXPECT_EQ(bitmap->Height(), 2);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) EXPECT_EQ(bitmap->PixelColor(x, y), clBlack) << bits << "x" << planes;
  }
}

struct TEncodingZero {
  const char* Name;
  // The test overwrites Encoding, Width and Height, so a case sets just the fields that select the
  // picture kind.
  TPcxFields Fields;
  Bytes Trailer;
  TColor Expected;
};

std::ostream& operator<<(std::ostream& os, const TEncodingZero& c) { return os << c.Name; }

class PcxEncodingZero : public testing::TestWithParam<TEncodingZero> {};

TEST_P(PcxEncodingZero, ConvertsZeroBytes) {
  const TEncodingZero& c = GetParam();
  TPcxFields fields = c.Fields;
  fields.Encoding = 0;
  fields.Width = 3;
  fields.Height = 2;
  // 18 bytes are enough for 3 x 2 pixels in three planes, and none of them is zero. Had they been
  // used, the pixels would not match the expected colours, which are those of zero bytes.
  auto pcx = LoadBytes<TPCXImage>(PcxFile(fields, Bytes(18, 0x63), c.Trailer));
  TBitmap* bitmap = pcx->GetBitmap();
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(bitmap->PixelColor(x, y), c.Expected) << x << "," << y;
}

// A zero byte ends up differently in the two 8-bit kinds. In a colour picture it is bitmap index
// 0, and the reversed palette has the file's last colour there. In a grey picture it becomes 255,
// which is white, just as missing bytes do in the run-length cases.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PcxEncodingZero,
    testing::Values(TEncodingZero{"OneBit", {.Bits = 1}, {}, clBlack},
                    TEncodingZero{"TwentyFourBit", {.Planes = 3}, {}, clBlack},
                    // The file's colour 255 is (255, 0, 127).
                    TEncodingZero{"EightBitColour", {}, TrailingPalette(), RGB(255, 0, 127)},
                    TEncodingZero{"EightBitGrey", {.PaletteInfo = 2}, {}, clWhite}));

TEST(PcxImage, OneBitRowsAreCopied) {
  auto pcx = LoadBytes<TPCXImage>(PcxFile({.Bits = 1, .Width = 10, .Height = 2}, {0xA5, 0xC1, 0xC0, 0xC2, 0x0F}));
  TBitmap* bitmap = pcx->GetBitmap();
  ASSERT_EQ(bitmap->PixelFormat(), pf1bit);
  EXPECT_TRUE(bitmap->Monochrome());
  // 0xC1, 0xC0 is a run of one, so the first row is 0xA5, 0xC0. The highest bit is the leftmost
  // pixel: 0xA5 is 10100101, so pixel 0 is set and white, and pixel 1 is clear and black.
  EXPECT_EQ(RowBytesOf(*bitmap, 0, 2), (Bytes{0xA5, 0xC0}));
  EXPECT_EQ(RowBytesOf(*bitmap, 1, 2), (Bytes{0x0F, 0x0F}));
  EXPECT_EQ(bitmap->PixelColor(0, 0), clWhite);
  EXPECT_EQ(bitmap->PixelColor(1, 0), clBlack);
}

class PcxSixteenColours : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(PcxSixteenColours, ShowsThePlaceholderText) {
  const auto [bits, planes] = GetParam();
  TPcxFields fields{.Bits = bits, .Planes = planes, .Width = 240, .Height = 40};
  // File colour k becomes the grey 17 * k, from 0 up to 17 * 15 = 255, so each entry can be told
  // apart and a wrong order would show.
  for (int k = 0; k < 16; ++k)
    for (int c = 0; c < 3; ++c) fields.ColorMap[3 * k + c] = Byte(17 * k);
  auto pcx = LoadBytes<TPCXImage>(PcxFile(fields, {0xFF, 0x11, 0xFF, 0x22}));
  TBitmap* bitmap = pcx->GetBitmap();
  ASSERT_EQ(bitmap->PixelFormat(), pf4bit);
  EXPECT_EQ(bitmap->Width(), 240);
  EXPECT_EQ(bitmap->Height(), 40);
  const auto entries = PaletteEntries(bitmap->Palette());
  ASSERT_EQ(entries.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    // This palette is reversed like the 256-colour one: entry i holds the file's colour 15 - i.
    const Byte v = Byte(17 * (15 - i));
    EXPECT_EQ(entries[i], (TPaletteEntry{v, v, v, 0})) << i;
  }
  // The pixels are not decoded; the text stands at the top left of a blank picture.
  const TColor blank = RGB(255, 255, 255);  // entry 0: the file's colour 15
  EXPECT_EQ(bitmap->PixelColor(239, 39), blank);
  // Collects the distinct colours in the corner where the text should be. At least two are needed
  // besides the check for black, since a corner filled with plain black would otherwise pass as
  // text.
  std::set<TColor> topLeft;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 120; ++x) topLeft.insert(bitmap->PixelColor(x, y));
  EXPECT_GE(topLeft.size(), 2u);
  EXPECT_TRUE(topLeft.count(clBlack)) << "no text";
}

INSTANTIATE_TEST_SUITE_P(Layouts, PcxSixteenColours,
                         testing::Values(std::pair{1, 4}, std::pair{4, 1}));

TEST(PcxImage, ReversedWindowGivesAnEmptyPicture) {
  Bytes file = PcxFile({.Width = 2, .Height = 2}, {1, 2, 3, 4});
  // The width comes out as 1 - 9 + 1 = -7. Such a window is not refused: it loads as a picture of
  // 0 x 0 and ends with the usual last report.
  PutWord(file, 4, 9);  // Xmin beyond Xmax
  PutWord(file, 6, 9);
  std::vector<TReport> reports;
  auto pcx = LoadBytes<TPCXImage>(file, &reports);
  // A size of zero does not make the picture empty; it is loaded, just without pixels.
  EXPECT_FALSE(pcx->Empty());
  EXPECT_EQ(pcx->Width(), 0);
  EXPECT_EQ(pcx->Height(), 0);
  EXPECT_EQ(reports.back(), (TReport{psEnding, 0, ""}));
}

// --- progress ---

struct TProgressCase {
  const char* Name;
  Bytes File;
  std::vector<TReport> Reports;
};

std::ostream& operator<<(std::ostream& os, const TProgressCase& c) { return os << c.Name; }

class PcxProgress : public testing::TestWithParam<TProgressCase> {};

TEST_P(PcxProgress, ReportsStagesAndPercentages) {
  std::vector<TReport> reports;
  LoadBytes<TPCXImage>(GetParam().File, &reports);
  // The whole list is compared, so an extra, missing or reordered report fails as much as a wrong
  // percentage.
  EXPECT_EQ(reports, GetParam().Reports);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PcxProgress,
    testing::Values(
        // Steps of 24.5 per row: 1 + 24 (ties to even), 1 + 49, then 51 + 24, 51 + 49.
        TProgressCase{"RunLengthTwoRows",
                      PcxFile({.PaletteInfo = 2}, {1, 2, 3, 4}),
                      {{psStarting, 0, "Lese Daten..."},
                       {psRunning, 1, "Lese Header..."},
                       {psRunning, 25, "Konvertiere..."},
                       {psRunning, 50, "Konvertiere..."},
                       {psRunning, 51, "Lese Bilddaten..."},
                       {psRunning, 75, "Konvertiere..."},
                       {psRunning, 100, "Konvertiere..."},
                       {psRunning, 100, "Fertig..."},
                       {psEnding, 0, ""}}},
        // No decoding: the data is read at 2, then steps of 98 / 3.
        TProgressCase{"UncompressedThreeRows",
                      PcxFile({.Height = 3, .Encoding = 0}, {}),
                      {{psStarting, 0, "Lese Daten..."},
                       {psRunning, 1, "Lese Header..."},
                       {psRunning, 2, "Lese Bilddaten..."},
                       {psRunning, 35, "Konvertiere..."},
                       {psRunning, 67, "Konvertiere..."},
                       {psRunning, 100, "Konvertiere..."},
                       {psRunning, 100, "Fertig..."},
                       {psEnding, 0, ""}}}));

TEST(PcxImage, TallPictureReportsInStepsOfAtLeastTen) {
  std::vector<TReport> reports;
  // One row moves a pass on by about 49 / 500 = 0.1 percent, so a report per row would repeat each
  // number many times.
  LoadBytes<TPCXImage>(PcxFile({.Width = 1, .Height = 500, .BytesPerLine = 1}, Bytes(500, 7)), &reports);
  std::vector<int> decoding, converting;
  // Both passes use the message "Konvertiere...", so the single "Lese Bilddaten..." between them
  // is what tells their reports apart.
  bool read = false;
  for (const TReport& r : reports) {
    if (r.Msg == "Lese Bilddaten...") {
      read = true;
      EXPECT_EQ(r.Percent, 51);
    }
    if (r.Msg == "Konvertiere...") (read ? converting : decoding).push_back(r.Percent);
  }
  ASSERT_FALSE(decoding.empty());
  ASSERT_FALSE(converting.empty());
  EXPECT_EQ(decoding.front(), 1);
  EXPECT_EQ(converting.front(), 51);
  for (auto* list : {&decoding, &converting})
    for (std::size_t i = 1; i < list->size(); ++i) EXPECT_GE((*list)[i] - (*list)[i - 1], 10);
  // With gaps of ten or more, a pass has at most five reports and need not end exactly on 50 or
  // 100.
  EXPECT_LE(decoding.back(), 50);
  EXPECT_LE(converting.back(), 100);
}

// --- life cycle ---

TEST(PcxImage, ChangeDropsTheBitmapAndTheNextDrawDecodesAgain) {
  std::vector<TReport> reports;
  auto pcx = LoadBytes<TPCXImage>(PcxFile({.PaletteInfo = 2}, {1, 2, 3, 4}), &reports);
  // A copy is needed because the picture's OnProgress keeps a reference to `reports` and goes on
  // adding to that same vector during the later redraw.
  const std::vector<TReport> loadReports = reports;
  int changes = 0;
  pcx->OnChange = [&](TObject*) { ++changes; };
  reports.clear();

  // Setting a size does not resize anything: it counts as a change, which throws the decoded
  // bitmap away. Width then reads 0, not 7, because there is no bitmap to measure.
  pcx->SetWidth(7);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(pcx->Width(), 0);
  EXPECT_EQ(pcx->Height(), 0);
  EXPECT_EQ(pcx->Palette(), nullptr);
  // DecodedBitmap just tells what is there, while GetBitmap would decode the file and hide the
  // fact that the bitmap was dropped.
  EXPECT_EQ(pcx->DecodedBitmap(), nullptr);
  pcx->SetWidth(7);  // the same value: no change
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(reports.empty());

  TBitmap target(4, 4, pf32bit);
  // Drawing needs pixels, so the held file is decoded again. That gives the same reports as the
  // first load and raises OnChange a second time.
  target.Canvas()->StretchDraw(Rect(0, 0, 4, 4), pcx.get());
  EXPECT_EQ(reports, loadReports);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(pcx->Width(), 2);
  // The target's last pixel falls in the lower right quarter, which the picture's last pixel with
  // value 4 covers.
  EXPECT_EQ(target.PixelColor(3, 3), RGB(4, 4, 4));
  EXPECT_TRUE(pcx->Modified());
}

TEST(PcxImage, SavingWritesTheLoadedBytes) {
  // The third file is a 16-colour one, whose pixels are not decoded. It still has to come out byte
  // for byte, which works because saving copies the held file and does not encode the bitmap.
  for (const Bytes& file : {PcxFile({.PaletteInfo = 2}, {1, 2, 3, 4}),
                            PcxFile({.Planes = 3, .Width = 1, .Height = 1}, {1, 2, 3}, TrailingPalette()),
                            PcxFile({.Bits = 4, .Width = 8, .Height = 1}, {0xC4, 0x12, 0x77})}) {
    auto pcx = LoadBytes<TPCXImage>(file);
    pcx->SetHeight(99);  // drops the bitmap; the file stays
    TMemoryStream out;
    pcx->SaveToStream(&out);
    EXPECT_EQ(Bytes(out.Memory(), out.Memory() + out.Size()), file);
    // The inner catch checks the wording and throws again, so the outer macro can check the type.
    // Without the rethrow the macro would see no exception and fail.
    EXPECT_THROW(
        {
          try {
            pcx->WriteData(&out);
          } catch (const EInvalidGraphicOperation& e) {
            EXPECT_STREQ(e.what(), "Das Speichern wird noch nicht unterstützt");
            throw;
          }
        },
        EInvalidGraphicOperation);
  }
  TPCXImage empty;
  EXPECT_TRUE(empty.Empty());
  EXPECT_EQ(empty.Width(), 0);
  TMemoryStream out;
  try {
    empty.SaveToStream(&out);
    FAIL();
  } catch (const EInvalidGraphicOperation& e) {
    EXPECT_STREQ(e.what(), "Keine PCX - Datei zu schreiben");
  }
  // On an empty picture WriteData returns without writing or throwing, unlike SaveToStream above
  // and unlike WriteData on a loaded picture.
  empty.WriteData(&out);
  EXPECT_EQ(out.Size(), 0);
}

TEST(PcxImage, AssignSharesTheFileHolder) {
  const Bytes file = PcxFile({.Width = 2, .Height = 1}, {9, 8}, TrailingPalette());
  auto a = LoadBytes<TPCXImage>(file);
  TPCXImage b;
  int changes = 0;
  b.OnChange = [&](TObject*) { ++changes; };
  b.Assign(a.get());
  EXPECT_EQ(changes, 1);
  // The holder is shared, hence the same pointer and a count of 2, but the bitmap is a separate
  // object with equal pixels. Changing one picture's bitmap therefore cannot alter the other's.
  EXPECT_EQ(b.Data(), a->Data());
  EXPECT_EQ(a->Data()->RefCount(), 2);
  ASSERT_NE(b.DecodedBitmap(), nullptr);
  EXPECT_NE(b.DecodedBitmap(), a->DecodedBitmap());
  EXPECT_EQ(b.DecodedBitmap()->PixelColor(0, 0), a->GetBitmap()->PixelColor(0, 0));
  EXPECT_EQ(PaletteEntries(b.Palette()), PaletteEntries(a->Palette()));
  EXPECT_EQ(b.Header().Xmax, 1);

  TMemoryStream out;
  b.SaveToStream(&out);
  EXPECT_EQ(Bytes(out.Memory(), out.Memory() + out.Size()), file);

  // A copy that has nothing decoded decodes the shared file on its own.
  a->SetWidth(3);
  TPCXImage c;
  c.Assign(a.get());
  EXPECT_EQ(c.DecodedBitmap(), nullptr);
  // The second pixel is the file's colour 8, which is (8, 255 - 8, 8 / 2) = (8, 247, 4).
  EXPECT_EQ(c.GetBitmap()->PixelColor(1, 0), RGB(8, 247, 4));
  EXPECT_EQ(a->Data()->RefCount(), 3);

  // Assigning null empties the picture, raises OnChange and gives up its share of the holder, so
  // the count falls from 3 to 2 while `a` and `c` keep the file.
  b.Assign(nullptr);
  EXPECT_TRUE(b.Empty());
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(a->Data()->RefCount(), 2);

  TBitmap other(1, 1);
  try {
    b.Assign(&other);
    FAIL();
  } catch (const EInvalidGraphicOperation& e) {
    EXPECT_STREQ(e.what(), "Graphik kann nicht TPCX zugewiesen werden");
  }
}

TEST(PcxImage, PictureLoadsByExtensionInAnyCase) {
  EXPECT_EQ(TPicture::FileFormatClass("pcx"), TPicture::FileFormatClass("PCX"));
  ASSERT_NE(TPicture::FileFormatClass("pcx"), nullptr);
  EXPECT_NE(TPicture::GraphicFilter().find("PCX Image (*.pcx)"), String::npos);

  const auto dir = std::filesystem::temp_directory_path() / "tolvex_pcx_ext";
  std::filesystem::create_directories(dir);
  const auto path = (dir / "x.PcX").string();
  // 0xCF is a run of 15, exactly the 5 x 3 pixels, so the last pixel checked below depends on the
  // run's full length.
  const Bytes file = PcxFile({.Width = 5, .Height = 3, .PaletteInfo = 2}, {0xCF, 0x20});
  TMemoryStream out;
  out.WriteBuffer(file.data(), Int64(file.size()));
  out.SaveToFile(path);

  TPicture picture;
  std::vector<TReport> reports;
  // The handler sits on the TPicture, not on the graphic, since the graphic is created during the
  // load. Its reports have to be passed on to arrive here.
  picture.OnProgress = [&](TObject*, TProgressStage Stage, Byte Percent, bool, const TRect&,
                           const String& Msg) { reports.push_back({Stage, Percent, Msg}); };
  picture.LoadFromFile(path);
  auto* pcx = dynamic_cast<TPCXImage*>(picture.Graphic());
  ASSERT_NE(pcx, nullptr);
  EXPECT_EQ(picture.Width(), 5);
  EXPECT_EQ(picture.Height(), 3);
  EXPECT_EQ(pcx->GetBitmap()->PixelColor(4, 2), RGB(0x20, 0x20, 0x20));
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.front(), (TReport{psStarting, 0, "Lese Daten..."}));

  // The picture's copy shares the file.
  TPicture copy;
  copy.Assign(&picture);
  auto* copied = dynamic_cast<TPCXImage*>(copy.Graphic());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->Data(), pcx->Data());
  std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// The usual PCX encoder: repeated bytes as runs of up to 63, bytes of 192 and more as
// runs of one, the rest as they are.
Bytes EncodeRle(const Bytes& plain) {
  Bytes out;
  for (std::size_t i = 0; i < plain.size();) {
    // A run stops at 63 because the count has six bits: 0xC0 | 63 is already 0xFF. The input is
    // one stream, so runs may cross the ends of rows and planes.
    std::size_t n = 1;
    while (i + n < plain.size() && plain[i + n] == plain[i] && n < 63) ++n;
    // A lone 200 becomes 0xC1, 200, and three 5s become 0xC3, 5. A lone byte below 192 needs no
    // count.
    if (n > 1 || plain[i] >= 0xC0) Append(out, {Byte(0xC0 | n)});
    Append(out, {plain[i]});
    i += n;
  }
  return out;
}

}  // namespace

TEST(PcxImage, LargePicturesDecodeExactlyAlsoWhenCutShort) {
  // Large enough for the block-wise decoding: every byte pattern (literals, short and
  // long runs, bytes of 192 and more) across rows, planes and odd widths.
  const int width = 197, height = 60, line = width + 1;  // a padded plane row
  Bytes plain;
  for (int y = 0; y < height; ++y)
    for (int plane = 0; plane < 3; ++plane)
      for (int x = 0; x < line; ++x) {
        // Dividing x by 1 to 7, depending on the row, makes equal neighbours in groups of one to
        // seven.
        const int v = (x / (1 + (y % 7))) * 37 + plane * 91 + y * 13;
        // The first 20 of every 50 columns hold one value between 200 and 239, giving longer runs
        // of bytes that cannot be written as literals. The last column of a line, x = 197, is
        // padding and is not compared.
        plain.push_back(Byte(x % 50 < 20 ? 200 + (y + plane) % 40 : v));
      }
  const Bytes data = EncodeRle(plain);
  // The second round keeps half of the encoded bytes, and the cut may separate a count from its
  // value.
  for (const std::size_t keep : {data.size(), data.size() / 2}) {
    auto pcx = LoadBytes<TPCXImage>(
        PcxFile({.Planes = 3, .Width = width, .Height = height, .BytesPerLine = line},
                Bytes(data.begin(), data.begin() + std::ptrdiff_t(keep))));
    TBitmap* bitmap = pcx->GetBitmap();
    // How many plain bytes the kept data gives (a run without its value gives none).
    std::size_t decoded = 0;
    // Walks the kept bytes as a decoder would, but only counts: a literal gives one byte, a run
    // its low six bits. A count at the very end adds nothing, which is harmless because the zeros
    // it yields look the same as missing data in a 24-bit picture.
    for (std::size_t i = 0; i < keep; ++i) {
      if (data[i] < 0xC0)
        ++decoded;
      else if (++i < keep)
        decoded += data[i - 1] - 0xC0u;
    }
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        Byte rgb[3];
        for (int plane = 0; plane < 3; ++plane) {
          // Position in the plain bytes: row 1, plane 2, x 5 is at (3 + 2) * 198 + 5 = 995.
          // Positions from `decoded` on were never filled and must be 0, so one pixel at the cut
          // can have some of its colours and lack the others.
          const std::size_t at = (std::size_t(y) * 3 + plane) * line + x;
          rgb[plane] = at < decoded ? plain[at] : 0;
        }
        // ASSERT stops at the first wrong pixel; EXPECT could report all 197 * 60 = 11820 of them.
        ASSERT_EQ(bitmap->PixelColor(x, y), RGB(rgb[0], rgb[1], rgb[2]))
            << "kept " << keep << " of " << data.size() << " bytes, pixel " << x << "," << y;
      }
  }
}
