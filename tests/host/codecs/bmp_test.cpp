// The BMP reader and writer: round trips of every pixel format, the shared real-world
// files checked against another decoder, and hostile files made here.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/codecs/BmpFormat.h"
#include "host/graphics/Bitmap.h"
#include "support/TestData.h"

namespace fs = std::filesystem;

namespace {

// --- Building BMP files ---

void Put16(std::vector<Byte>& b, std::uint32_t v) {
  // Byte(v) keeps the low 8 bits, so 0x1234 is stored as 0x34 and then 0x12, the little-endian
  // order of BMP fields.
  b.push_back(Byte(v));
  b.push_back(Byte(v >> 8));
}
void Put32(std::vector<Byte>& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
// Reads a little-endian field and checks no bounds: the caller must know that at + 3 is inside the
// vector. The top byte is made unsigned before its shift, since 0x80 or more shifted by 24 would
// reach the sign bit of an int.
std::uint32_t Get32(const std::vector<Byte>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}

// The defaults describe an uncompressed 4 x 4 picture of 8 bits with neither colours nor pixels.
// Each test sets just the fields it is about, and BuildBmp writes them without checking that they
// agree.
struct TBmpFields {
  std::uint32_t HeaderSize = 40;
  std::int32_t Width = 4;
  std::int32_t Height = 4;
  std::uint16_t Planes = 1;
  std::uint16_t BitCount = 8;
  std::uint32_t Compression = 0;
  // Goes into the header as it is, whatever the number of entries in Colors, so a file can declare
  // more or fewer colours than it holds.
  std::uint32_t ColorsUsed = 0;
  std::vector<std::uint32_t> Masks;  // written after the 40-byte header
  std::vector<TRGBQuad> Colors;
  std::vector<Byte> Pixels;
  std::optional<std::uint32_t> OffBits;  // default: right after the colour table
  std::size_t CutTo = 0;                   // cut the file to this many bytes (0: whole)
};

// Lays the parts out as file header (14 bytes), info header, masks, colour table and pixels.
// Contradictory fields are written unchanged, because the hostile tests need files that lie about
// themselves.
std::vector<Byte> BuildBmp(const TBmpFields& s) {
  std::vector<Byte> info;
  Put32(info, s.HeaderSize);
  Put32(info, std::uint32_t(s.Width));
  Put32(info, std::uint32_t(s.Height));
  Put16(info, s.Planes);
  Put16(info, s.BitCount);
  Put32(info, s.Compression);
  Put32(info, std::uint32_t(s.Pixels.size()));
  Put32(info, 2835);
  Put32(info, 2835);
  Put32(info, s.ColorsUsed);
  Put32(info, 0);
  // The fields above make 40 bytes. A HeaderSize of 124 adds 84 zero bytes here, and one below 40
  // is cut by the next resize, so the header always takes as many bytes as it declares.
  info.resize(std::max<std::size_t>(info.size(), s.HeaderSize), 0);
  info.resize(s.HeaderSize);
  for (std::uint32_t m : s.Masks) Put32(info, m);
  for (const TRGBQuad& c : s.Colors) {
    info.push_back(c.rgbBlue);
    info.push_back(c.rgbGreen);
    info.push_back(c.rgbRed);
    info.push_back(0);
  }
  // 14 is the size of the file header: the two letters and three 32-bit fields. With a 40-byte
  // header and 256 colours of 4 bytes the pixels start at 14 + 40 + 1024 = 1078.
  const std::uint32_t off = s.OffBits.value_or(std::uint32_t(14 + info.size()));
  std::vector<Byte> file{'B', 'M'};
  // The declared size is that of the whole file. A file shortened by CutTo keeps it and so claims
  // more bytes than it has.
  Put32(file, std::uint32_t(14 + info.size() + s.Pixels.size()));
  Put32(file, 0);
  Put32(file, off);
  file.insert(file.end(), info.begin(), info.end());
  file.insert(file.end(), s.Pixels.begin(), s.Pixels.end());
  if (s.CutTo != 0 && s.CutTo < file.size()) file.resize(s.CutTo);
  return file;
}

// Takes red, green, blue, while the structure starts with blue; hence the reversed order of the
// initializers.
TRGBQuad Quad(int r, int g, int b) { return TRGBQuad{Byte(b), Byte(g), Byte(r), 0}; }

// Blue falls by one per entry, so up to 256 entries all differ and a wrong index shows as a wrong
// colour. Entry 3 is (111, 24, 252), as 3 * 91 + 7 = 280 wraps to 24. Entry 0 is (0, 7, 255), not
// black, which tells index 0 from a missing colour.
std::vector<TRGBQuad> Ramp(int count) {
  std::vector<TRGBQuad> colors;
  for (int i = 0; i < count; ++i) colors.push_back(Quad((i * 37) & 255, (i * 91 + 7) & 255, 255 - i));
  return colors;
}

void LoadBytes(TBitmap& bitmap, const std::vector<Byte>& bytes) {
  TReadOnlyMemoryStream stream(bytes.data(), Int64(bytes.size()));
  bitmap.LoadFromStream(&stream);
}

std::vector<Byte> SaveBytes(TBitmap& bitmap) {
  TMemoryStream stream;
  bitmap.SaveToStream(&stream);
  // The bytes are copied out because the stream and its memory end with this function.
  return std::vector<Byte>(stream.Memory(), stream.Memory() + stream.Size());
}

// The message of the EInvalidGraphic that loading raises, or "" when it loads.
std::string LoadError(TBitmap& bitmap, const std::vector<Byte>& bytes) {
  // Only EInvalidGraphic becomes a message. Any other exception passes through and fails the
  // calling test, so a wrong kind of error cannot look like a refusal.
  try {
    LoadBytes(bitmap, bytes);
  } catch (const EInvalidGraphic& e) {
    return e.what();
  }
  return "";
}

// --- ImageMagick as the other decoder ---

bool HaveConvert() {
  // A static local, so the command runs once per process and later calls reuse the answer.
  static const bool have = std::system("convert -version >/dev/null 2>&1") == 0;
  return have;
}

// The picture as 8-bit R, G, B bytes by ImageMagick, or nothing when it cannot read it.
std::optional<std::vector<Byte>> ConvertToRgb(const std::string& path) {
  // The quotes keep a path with spaces in one piece. The rgb:- output is bare pixel data on
  // standard output, three bytes per pixel with no header, which is why the caller must check the
  // size itself.
  const std::string command = "convert '" + path + "' -depth 8 rgb:- 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::vector<Byte> out;
  Byte buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.insert(out.end(), buffer, buffer + n);
  // The exit status is known only after pclose. A failed run counts as no reading even when it has
  // already written some bytes.
  if (pclose(pipe) != 0 || out.empty()) return std::nullopt;
  return out;
}

// Counts the pixels whose colour differs from ImageMagick's reading of the file.
int PixelsDifferingFromConvert(const TBitmap& bitmap, const std::string& path, std::string& note) {
  // Returns -1, not 0, when there is nothing to compare, so a test that expects 0 fails then too
  // and prints the reason from note.
  const auto rgb = ConvertToRgb(path);
  if (!rgb) {
    note = "convert could not read it";
    return -1;
  }
  const int w = bitmap.Width(), h = bitmap.Height();
  // A 13 x 7 picture must give 273 bytes. Without this check a differing size would make the loop
  // below read outside the buffer or compare the wrong pixels.
  if (rgb->size() != std::size_t(w) * h * 3) {
    note = "convert gave " + std::to_string(rgb->size()) + " bytes";
    return -1;
  }
  int differing = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Rows come top first without padding: at width 13, pixel (2, 1) is number 15 and starts at
      // byte 45.
      const Byte* p = rgb->data() + (std::size_t(y) * w + x) * 3;
      if (bitmap.PixelColor(x, y) != RGB(p[0], p[1], p[2])) {
        if (differing == 0)
          note = "first at " + std::to_string(x) + "," + std::to_string(y);
        ++differing;
      }
    }
  return differing;
}

// Owns a directory for as long as the object lives. The process id in the name keeps test programs
// running at the same time apart, but two objects in one process would share the directory, and
// the first to go would delete it for both.
class TTempDir {
 public:
  TTempDir() {
    FPath = fs::temp_directory_path() / ("tolvex-bmp-" + std::to_string(::getpid()));
    fs::create_directories(FPath);
  }
  ~TTempDir() {
    // The overload with an error code does not throw on a failed removal, which matters in a
    // destructor.
    std::error_code ignored;
    fs::remove_all(FPath, ignored);
  }
  std::string File(const std::string& name) const { return (FPath / name).string(); }

 private:
  fs::path FPath;
};

// Returns an empty list when the directory is missing, which the callers turn into a skipped test.
std::vector<std::string> BmpFiles(const std::string& set) {
  std::vector<std::string> names;
  const fs::path dir = SharedTestData("pillow/bmp/" + set);
  if (!fs::is_directory(dir)) return names;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().extension() == ".bmp") names.push_back(entry.path().filename().string());
  // A directory iterator gives its entries in no particular order; sorting makes the runs
  // repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

// --- Round trips of every pixel format ---

struct TFormatCase {
  // Format is set on the bitmap to be saved and Loaded is what the reader must choose for the
  // resulting file. They differ for pfDevice alone, which comes back as pf32bit.
  TPixelFormat Format;
  TPixelFormat Loaded;
  // The bit count in the file header. pf15bit and pf16bit both store 16 here, so Compression has
  // to tell them apart: 0 for the plain layout, 3 for bit fields.
  int FileBits;
  std::uint32_t Compression;
};

class BmpRoundTrip : public testing::TestWithParam<TFormatCase> {};

// A pattern that reaches every stored bit: indices cycle through the whole table, direct
// colours through many values of every channel.
void FillPattern(TBitmap& bitmap) {
  const int bits = BitsPerPixel(bitmap.PixelFormat());
  for (int y = 0; y < bitmap.Height(); ++y) {
    auto* row = static_cast<Byte*>(bitmap.ScanLine(y));
    if (bits <= 8) {
      const int perByte = 8 / bits;
      // The indices are ORed into the row below, so bits left from earlier would mix with them.
      std::memset(row, 0, std::size_t(bitmap.RowBytes()));
      for (int x = 0; x < bitmap.Width(); ++x) {
        // The step of 3 is odd and so shares no factor with the table size, a power of two: a long
        // enough row visits every index before repeating. With 4 bits, x = 6 and y = 1 give 23 &
        // 15 = 7.
        const unsigned index = unsigned(x * 3 + y * 5) & ((1u << bits) - 1);
        // The leftmost pixel sits in the highest bits of its byte. With 4 bits the shift is 4 for
        // an even x and 0 for an odd one; with 1 bit it runs from 7 down to 0.
        row[x / perByte] |= Byte(index << (8 - bits * (x % perByte + 1)));
      }
    } else {
      for (int i = 0; i < bitmap.Width() * bits / 8; ++i) row[i] = Byte(i * 29 + y * 71 + 3);
      // Replaces the pattern in the fourth byte, so that the pixels are opaque and their colours
      // do not depend on how a decoder treats alpha.
      if (bits == 32)
        for (int x = 0; x < bitmap.Width(); ++x) row[4 * x + 3] = 0xFF;
    }
  }
}

TEST_P(BmpRoundTrip, PixelsColoursAndFileLayoutSurvive) {
  const TFormatCase c = GetParam();
  TBitmap original;
  original.SetPixelFormat(c.Format);
  // The table is filled completely, 2, 16 or 256 entries, so each index that FillPattern can write
  // has a colour. FillPattern itself must come after SetSize, as it writes to the rows.
  if (BitsPerPixel(c.Format) <= 8) original.SetColors(Ramp(1 << BitsPerPixel(c.Format)));
  original.SetSize(13, 7);  // odd width: rows need padding in every format
  FillPattern(original);

  const std::vector<Byte> file = SaveBytes(original);
  // 14 + 40 bytes of headers. The checks below index the vector directly, so a shorter file has to
  // end the test here.
  ASSERT_GE(file.size(), 54u);
  EXPECT_EQ(Get32(file, 14), 40u) << "header size";
  // Byte 28 is the low half of the 16-bit bit count, enough for values up to 32.
  EXPECT_EQ(file[28], c.FileBits);
  EXPECT_EQ(Get32(file, 30), c.Compression);
  // The height is read as signed: a negative one would mean that the rows are stored top first.
  EXPECT_EQ(std::int32_t(Get32(file, 22)), 7) << "bottom-up rows";
  const std::uint32_t rowBytes = std::uint32_t(BytesPerScanline(13, c.FileBits));
  // Offset 10 holds the start of the pixel data. With 8 bits a row of 13 pixels is padded to 16
  // bytes, so 112 bytes must follow that start and nothing after them.
  EXPECT_EQ(file.size(), Get32(file, 10) + rowBytes * 7);
  EXPECT_EQ(Get32(file, 2), file.size());

  TBitmap loaded;
  LoadBytes(loaded, file);
  EXPECT_EQ(loaded.PixelFormat(), c.Loaded);
  // The size is asserted, not just expected, because the loops below would otherwise ask for
  // pixels that do not exist.
  ASSERT_EQ(loaded.Width(), 13);
  ASSERT_EQ(loaded.Height(), 7);
  EXPECT_EQ(loaded.Colors(), original.Colors());
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 13; ++x)
      ASSERT_EQ(loaded.PixelColor(x, y), original.PixelColor(x, y)) << x << "," << y;

  if (HaveConvert()) {  // and another decoder reads the file the same way
    TTempDir dir;
    const std::string path = dir.File("roundtrip.bmp");
    // The original is compared with the other decoder, not the reloaded copy, so a mistake that
    // reader and writer share would still show.
    original.SaveToFile(path);
    std::string note;
    EXPECT_EQ(PixelsDifferingFromConvert(original, path, note), 0) << note;
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryFormat, BmpRoundTrip,
    testing::Values(TFormatCase{pf1bit, pf1bit, 1, 0}, TFormatCase{pf4bit, pf4bit, 4, 0},
                    TFormatCase{pf8bit, pf8bit, 8, 0}, TFormatCase{pf15bit, pf15bit, 16, 0},
                    TFormatCase{pf16bit, pf16bit, 16, 3}, TFormatCase{pf24bit, pf24bit, 24, 0},
                    TFormatCase{pf32bit, pf32bit, 32, 0}, TFormatCase{pfDevice, pf32bit, 32, 0}));

TEST(BmpWriter, EmptyBitmapWritesNothingAndReadsBackEmpty) {
  TBitmap empty;
  EXPECT_TRUE(SaveBytes(empty).empty());
  // The target starts with a picture, so that Empty() afterwards shows that loading no bytes
  // cleared it.
  TBitmap target(3, 3, pf24bit);
  LoadBytes(target, {});
  EXPECT_TRUE(target.Empty());
}

TEST(BmpReader, ReadsBitmapsOneAfterAnotherFromOneStream) {
  TBitmap first(5, 3, pf24bit), second(2, 9, pf8bit);
  first.Canvas()->Brush()->SetColor(clRed);
  first.Canvas()->FillRect(Rect(0, 0, 5, 3));
  TMemoryStream stream;
  first.SaveToStream(&stream);
  second.SaveToStream(&stream);
  // Saving left the position at the end of the second picture; reading starts from the first
  // again.
  stream.SetPosition(0);
  TBitmap a, b;
  // This load must stop exactly behind the first picture, or the second load would not find its
  // header. The position checked below shows the same for the second one.
  a.LoadFromStream(&stream);
  b.LoadFromStream(&stream);
  EXPECT_EQ(stream.Position(), stream.Size());
  EXPECT_EQ(a.Width(), 5);
  EXPECT_EQ(a.PixelColor(4, 2), clRed);
  EXPECT_EQ(b.Height(), 9);
  EXPECT_EQ(b.PixelFormat(), pf8bit);
}

// --- The shared real-world files ---

// The "good" set: every file loads in the format its data has, and shows the same
// pixels as ImageMagick.
TEST(BmpSuite, GoodFilesLoadAndMatchAnotherDecoder) {
  const std::map<std::string, TPixelFormat> expected{
      {"pal1.bmp", pf1bit},         {"pal1bg.bmp", pf1bit},       {"pal1wb.bmp", pf1bit},
      {"pal4.bmp", pf4bit},         {"pal4rle.bmp", pf4bit},      {"pal8-0.bmp", pf8bit},
      {"pal8.bmp", pf8bit},         {"pal8nonsquare.bmp", pf8bit}, {"pal8os2.bmp", pf8bit},
      {"pal8rle.bmp", pf8bit},      {"pal8topdown.bmp", pf8bit},  {"pal8v4.bmp", pf8bit},
      {"pal8v5.bmp", pf8bit},       {"pal8w124.bmp", pf8bit},     {"pal8w125.bmp", pf8bit},
      {"pal8w126.bmp", pf8bit},     {"rgb16-565.bmp", pf16bit},   {"rgb16-565pal.bmp", pf16bit},
      {"rgb16.bmp", pf15bit},       {"rgb24.bmp", pf24bit},       {"rgb24pal.bmp", pf24bit},
      {"rgb32.bmp", pf32bit},       {"rgb32bf.bmp", pf32bit}};
  const auto files = BmpFiles("g");
  if (files.empty()) GTEST_SKIP() << "the shared test pictures are not there";
  if (!HaveConvert()) GTEST_SKIP() << "ImageMagick's convert is not installed";
  for (const std::string& name : files) {
    SCOPED_TRACE(name);
    const std::string path = SharedTestData("pillow/bmp/g/" + name);
    TBitmap bitmap;
    ASSERT_NO_THROW(bitmap.LoadFromFile(path));
    // Comes before expected.at, which throws for an unknown name. A file added to the set fails
    // the test until its format is listed.
    ASSERT_TRUE(expected.count(name)) << "a good file this test does not know";
    EXPECT_EQ(bitmap.PixelFormat(), expected.at(name));
    // The three digits after "pal8w" are the width, so pal8w124.bmp must be 124 wide. The other
    // files of the set are 127 wide.
    EXPECT_EQ(bitmap.Width(), name.starts_with("pal8w") ? std::stoi(name.substr(5, 3)) : 127);
    std::string note;
    EXPECT_EQ(PixelsDifferingFromConvert(bitmap, path, note), 0) << note;
  }
}

enum TOutcome { Loads, Refused };

// What a questionable or bad file must do. A refused file names its fault in the
// message (Detail: a part of it). The pixels of a loaded file equal a second reading
// (Detail): "convert" for ImageMagick's, the name of another file of the suite (whose
// own reading the good set checks) where ImageMagick does not read it or reads it
// otherwise, or nothing where there is no second opinion.
struct TExpect {
  TOutcome Outcome;
  // Required for a Refused entry, since CheckSet searches the message for it; a null pointer is
  // allowed only with Loads.
  const char* Detail = nullptr;
};

// As with the ImageMagick comparison, -1 says that no comparison was possible, and note holds the
// first difference or the reason.
int PixelsDiffering(const TBitmap& a, const TBitmap& b, std::string& note) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) {
    note = "sizes differ";
    return -1;
  }
  int differing = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.PixelColor(x, y) != b.PixelColor(x, y)) {
        if (differing++ == 0) note = "first at " + std::to_string(x) + "," + std::to_string(y);
      }
  return differing;
}

// The skip and the ASSERT checks return from this function only, not from the calling test. The
// callers therefore do nothing after the call.
void CheckSet(const std::string& set, const std::map<std::string, TExpect>& expected) {
  const auto files = BmpFiles(set);
  if (files.empty()) GTEST_SKIP() << "the shared test pictures are not there";
  for (const std::string& name : files) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(expected.count(name)) << "a file this test does not know";
    const std::string path = SharedTestData("pillow/bmp/" + set + "/" + name);
    // A small lime picture stands in the bitmap before each load, so that a refused file can be
    // shown to have left size and pixels alone.
    TBitmap bitmap(2, 2, pf24bit);
    bitmap.Canvas()->Brush()->SetColor(clLime);
    bitmap.Canvas()->FillRect(Rect(0, 0, 2, 2));
    std::string error;
    try {
      bitmap.LoadFromFile(path);
    } catch (const EInvalidGraphic& e) {
      error = e.what();
    }
    const TExpect expect = expected.at(name);
    if (expect.Outcome == Refused) {
      EXPECT_TRUE(error.starts_with("Bitmap image is not valid: ")) << "message: " << error;
      EXPECT_NE(error.find(expect.Detail), std::string::npos) << "message: " << error;
      // The bitmap keeps what it had.
      EXPECT_EQ(bitmap.Width(), 2);
      EXPECT_EQ(bitmap.PixelColor(1, 1), clLime);
      continue;
    }
    EXPECT_EQ(error, "");
    // The bitmap was 2 wide before the load, so a larger width shows that the file's picture
    // replaced it.
    EXPECT_GT(bitmap.Width(), 2);
    std::string note;
    // Must come before the next test, because building a std::string from a null pointer is
    // undefined.
    if (expect.Detail == nullptr) continue;
    if (std::string(expect.Detail) == "convert") {
      if (HaveConvert()) {
        EXPECT_EQ(PixelsDifferingFromConvert(bitmap, path, note), 0) << note;
      }
    } else {
      TBitmap reference;
      reference.LoadFromFile(SharedTestData(std::string("pillow/bmp/") + expect.Detail));
      EXPECT_EQ(PixelsDiffering(bitmap, reference, note), 0) << expect.Detail << ": " << note;
    }
  }
}

// The "questionable" set: what is sound loads and shows what a second reading shows,
// the rest is refused with a reason.
TEST(BmpSuite, QuestionableFilesLoadOrAreRefusedCleanly) {
  // For the entries with Loads alone the test asks that loading raises no error and gives a
  // picture wider than 2; their pixels are not compared.
  CheckSet("q", {{"pal1p1.bmp", {Loads}},
                 {"pal2.bmp", {Loads}},
                 {"pal4rletrns.bmp", {Loads}},
                 {"pal8offs.bmp", {Loads, "convert"}},
                 {"pal8os2sp.bmp", {Loads, "convert"}},
                 {"pal8os2v2-16.bmp", {Loads, "convert"}},
                 {"pal8os2v2.bmp", {Loads, "g/pal8.bmp"}},
                 {"pal8oversizepal.bmp", {Loads, "g/pal8.bmp"}},
                 {"pal8rletrns.bmp", {Loads}},
                 {"rgb16-231.bmp", {Loads}},
                 {"rgb24jpeg.bmp", {Refused, "JPEG"}},
                 {"rgb24largepal.bmp", {Loads, "convert"}},
                 {"rgb24lprof.bmp", {Loads, "convert"}},
                 {"rgb24png.bmp", {Refused, "PNG"}},
                 {"rgb24prof.bmp", {Loads, "convert"}},
                 {"rgb32-111110.bmp", {Loads}},
                 {"rgb32bf-xbgr.bmp", {Loads, "convert"}},
                 {"rgb32fakealpha.bmp", {Loads, "convert"}},
                 {"rgb32h52.bmp", {Loads, "convert"}},
                 {"rgba16-4444.bmp", {Loads}},
                 {"rgba32.bmp", {Loads, "convert"}},
                 {"rgba32abf.bmp", {Loads, "q/rgba32.bmp"}},
                 {"rgba32h56.bmp", {Loads, "convert"}}});
}

// The "bad" set: refused with a reason, or what is sound in them shows.
TEST(BmpSuite, BadFilesAreRefusedOrShowWhatIsThere) {
  // Where the expected text includes a number, such as 30000 or 66, the message must report the
  // value found in the file and not just the faulty field.
  CheckSet("b", {{"badbitcount.bmp", {Refused, "bits per pixel 30000"}},
                 {"badbitssize.bmp", {Loads, "convert"}},
                 {"baddens1.bmp", {Loads, "convert"}},
                 {"baddens2.bmp", {Loads, "convert"}},
                 {"badfilesize.bmp", {Loads, "g/pal1.bmp"}},
                 {"badheadersize.bmp", {Refused, "header size 66"}},
                 {"badpalettesize.bmp", {Loads, "g/pal8.bmp"}},
                 {"badplanes.bmp", {Refused, "planes is 30000"}},
                 {"badrle.bmp", {Loads}},
                 {"badwidth.bmp", {Refused, "width"}},
                 {"pal8badindex.bmp", {Loads}},
                 {"reallybig.bmp", {Refused, "too large (3000000 x 2000000)"}},
                 {"rletopdown.bmp", {Refused, "top-down"}},
                 {"shortfile.bmp", {Loads}}});
}

TEST(BmpSuite, ShortFileShowsItsRowsAndLeavesTheRestBlack) {
  const std::string path = SharedTestData("pillow/bmp/b/shortfile.bmp");
  const std::string good = SharedTestData("pillow/bmp/g/pal1.bmp");
  if (!fs::exists(path) || !fs::exists(good)) GTEST_SKIP() << "the shared test pictures are not there";
  TBitmap cut, whole;
  cut.LoadFromFile(path);
  whole.LoadFromFile(good);
  // 273 bytes: the header, a two-colour table and 211 of the 1024 bytes of rows, that
  // is the 13 bottom rows and three bytes of the next one. The file is pal1.bmp cut off.
  ASSERT_EQ(cut.Height(), 64);
  for (int x = 0; x < 127; ++x) {
    // Rows are stored bottom first, so the 13 complete ones are y = 63 down to 51. The first and
    // the last of them are compared; y = 50, of which only three bytes exist, is left out.
    ASSERT_EQ(cut.PixelColor(x, 63), whole.PixelColor(x, 63)) << x;
    ASSERT_EQ(cut.PixelColor(x, 51), whole.PixelColor(x, 51)) << x;
    ASSERT_EQ(cut.PixelColor(x, 0), cut.PixelColor(0, 0)) << x;
  }
  // The rows that are missing hold index 0, so the expected colour is taken from entry 0 of the
  // file's own table.
  EXPECT_EQ(cut.PixelColor(0, 0), TColor(RGB(cut.Colors()[0].rgbRed, cut.Colors()[0].rgbGreen,
                                              cut.Colors()[0].rgbBlue)));
}

// --- Hostile files made here ---

struct THostileCase {
  const char* Name;
  TBmpFields Fields;
  const char* Reason;  // part of the message; null: the file loads
};

// Always gives a full table of 256 colours, so the pixels start at byte 1078 unless a case changes
// the table, the header size or OffBits.
TBmpFields Fields8(int width, int height, std::vector<Byte> pixels) {
  TBmpFields s;
  s.Width = width;
  s.Height = height;
  s.Colors = Ramp(256);
  s.Pixels = std::move(pixels);
  return s;
}

std::vector<THostileCase> HostileCases() {
  std::vector<THostileCase> cases;
  {
    // The 10,000,000,000 pixels do not fit in 32 bits, so the size has to be judged with wider
    // arithmetic and before any memory is taken for it.
    TBmpFields s = Fields8(100000, 100000, std::vector<Byte>(64, 1));
    cases.push_back({"huge dimensions", s, "too large"});
  }
  {
    // At 1 bit a row of 8000 pixels takes 1000 bytes and the picture 8,000,000. The 100 bytes
    // present do not fill even one row.
    TBmpFields s = Fields8(8000, 8000, {});
    s.BitCount = 1;
    s.Colors = Ramp(2);
    s.Pixels.assign(100, 0);
    cases.push_back({"rows the file cannot fill", s, "holds only 100 of the"});
  }
  {
    TBmpFields s = Fields8(4, 4, std::vector<Byte>(16, 1));
    s.OffBits = 1u << 30;
    cases.push_back({"pixel offset past the end", s, "past the end of the file"});
  }
  {
    // The data is sound RLE, a run of two pixels and the end mark, which leaves the negative
    // height as the only reason to refuse.
    TBmpFields s = Fields8(4, -4, {2, 1, 0, 1});
    s.Compression = 1;
    cases.push_back({"top-down RLE", s, "top-down"});
  }
  {
    TBmpFields s = Fields8(4, 4, std::vector<Byte>(16, 1));
    s.HeaderSize = 124;
    // The header would end at byte 14 + 124 = 138, but the file stops at 80, after all the fields
    // of the first 40 header bytes.
    s.CutTo = 80;
    cases.push_back({"header longer than the file", s, "header runs past the end"});
  }
  {
    TBmpFields s = Fields8(4, 4, std::vector<Byte>(16, 1));
    // BuildBmp really writes 66 header bytes, so the file is long enough and the size itself must
    // be what is refused.
    s.HeaderSize = 66;
    cases.push_back({"unknown header size", s, "header size 66"});
  }
  {
    TBmpFields s = Fields8(4, 4, std::vector<Byte>(16, 1));
    s.Planes = 3;
    cases.push_back({"three planes", s, "planes"});
  }
  {
    TBmpFields s = Fields8(4, 4, std::vector<Byte>(16, 1));
    s.BitCount = 7;
    cases.push_back({"seven bits", s, "bits per pixel 7"});
  }
  {
    TBmpFields s = Fields8(4, 4, std::vector<Byte>(16, 1));
    s.Compression = 9;
    cases.push_back({"unknown compression", s, "compression 9"});
  }
  {
    TBmpFields s = Fields8(4, 4, std::vector<Byte>(16, 1));
    s.Compression = 2;  // RLE4 on 8 bits
    cases.push_back({"RLE4 with 8 bits", s, "RLE4"});
  }
  {
    TBmpFields s = Fields8(0, 4, std::vector<Byte>(16, 1));
    cases.push_back({"zero width", s, "width"});
  }
  {
    TBmpFields s = Fields8(4, 0, std::vector<Byte>(16, 1));
    cases.push_back({"zero height", s, "height"});
  }
  {
    TBmpFields s = Fields8(4, 4, {});
    s.BitCount = 24;
    s.Colors.clear();
    // At 4 bytes per entry the table needs 0x1FFFFFFFC bytes. In 32 bits that wraps to 0xFFFFFFFC,
    // and adding the 54 header bytes gives 50, a place inside the file. The refusal thus depends
    // on a sum that does not wrap.
    s.ColorsUsed = 0x7FFFFFFF;
    s.Pixels.assign(48, 9);
    s.OffBits = 0;  // the pixels would follow a colour table far larger than the file
    cases.push_back({"absurd colour count, no offset", s, "past the end of the file"});
  }
  {
    TBmpFields s = Fields8(4, 4, std::vector<Byte>(16, 1));
    s.Compression = 3;  // bit fields on 8 bits
    cases.push_back({"bit fields on 8 bits", s, "bit fields"});
  }
  {
    // The two bytes are only the end mark, for a picture of 25,000,000 pixels.
    TBmpFields s = Fields8(5000, 5000, {0, 1});
    s.Compression = 1;  // a whole picture from two bytes of RLE
    cases.push_back({"RLE far too short", s, "too little compressed data"});
  }
  {
    TBmpFields s = Fields8(4, 4, {});
    s.BitCount = 0;
    s.Compression = 4;
    s.Colors.clear();
    s.Pixels = {0xFF, 0xD8, 0xFF};
    cases.push_back({"JPEG inside", s, "JPEG"});
  }
  {
    TBmpFields s = Fields8(4, 4, std::vector<Byte>(16, 1));
    s.ColorsUsed = 0x7FFFFFFF;  // the table stops at the pixel data
    cases.push_back({"absurd colour count", s, nullptr});
  }
  return cases;
}

TEST(BmpHostile, RefusedWithAReasonOrLoadedWithinBounds) {
  for (const THostileCase& c : HostileCases()) {
    SCOPED_TRACE(c.Name);
    // Size, format and colour all differ from those of the hostile files, so any of them changing
    // after a refusal is noticed below.
    TBitmap bitmap(3, 2, pf24bit);
    bitmap.Canvas()->Brush()->SetColor(clYellow);
    bitmap.Canvas()->FillRect(Rect(0, 0, 3, 2));
    const std::string error = LoadError(bitmap, BuildBmp(c.Fields));
    if (c.Reason == nullptr) {
      EXPECT_EQ(error, "");
      EXPECT_EQ(bitmap.Width(), c.Fields.Width);
      continue;
    }
    EXPECT_TRUE(error.starts_with("Bitmap image is not valid: ")) << error;
    EXPECT_NE(error.find(c.Reason), std::string::npos) << error;
    EXPECT_EQ(bitmap.Width(), 3) << "the bitmap keeps its content";
    EXPECT_EQ(bitmap.PixelFormat(), pf24bit);
    EXPECT_EQ(bitmap.PixelColor(2, 1), clYellow);
  }
}

TEST(BmpHostile, EveryTruncationOfAFileIsSafe) {
  // Each prefix of a file with a colour table and RLE data either loads or is refused.
  TBmpFields s = Fields8(6, 3, {3, 5, 0, 3, 1, 2, 3, 0, 0, 0, 0, 2, 2, 1, 4, 7, 0, 1});
  s.Compression = 1;
  const std::vector<Byte> file = BuildBmp(s);
  // Runs from the empty file to the whole one, both included, so headers, colour table and pixel
  // data are each cut at every byte.
  for (std::size_t n = 0; n <= file.size(); ++n) {
    TBitmap bitmap;
    const std::vector<Byte> prefix(file.begin(), file.begin() + std::ptrdiff_t(n));
    const std::string error = LoadError(bitmap, prefix);
    // Which lengths load is left open; the test asks only that a failure is an EInvalidGraphic
    // with the usual text.
    if (!error.empty()) {
      EXPECT_TRUE(error.starts_with("Bitmap image is not valid")) << n;
    }
  }
}

// RLE: runs and deltas that leave a row or the picture are clipped, nothing wraps, and
// what the data does not reach keeps colour 0.
struct TRleCase {
  const char* Name;
  int BitCount;
  std::vector<Byte> Data;
  std::vector<std::string> Rows;  // top row first, one hex digit per pixel
};

TEST(BmpRle, RunsAreClippedAndUnreachedPixelsKeepColourZero) {
  // The data draws the bottom row first, so the last string of Rows is what is decoded first. In
  // the first case the run of 200 ones stops after four pixels ("1111"), 0 0 ends the line and 2 2
  // sets two pixels of the middle row ("2200"). A delta, 0 2 dx dy, moves right and up: 0 2 2 1
  // followed by 2 5 gives "0055" in the middle row.
  const std::vector<TRleCase> cases{
      {"run past the row end", 8, {200, 1, 0, 0, 2, 2, 0, 1}, {"0000", "2200", "1111"}},
      {"absolute run past the row end", 8, {0, 6, 1, 2, 3, 4, 5, 6, 0, 1}, {"0000", "0000", "1234"}},
      {"delta out of the picture", 8, {1, 3, 0, 2, 1, 200, 1, 4}, {"0000", "0000", "3000"}},
      {"delta within", 8, {0, 2, 2, 1, 2, 5, 0, 1}, {"0000", "0055", "0000"}},
      {"absolute run cut off by the end of the data", 8, {0, 4, 7, 8}, {"0000", "0000", "7800"}},
      {"end of line past the last row", 8, {1, 1, 0, 0, 1, 2, 0, 0, 1, 3, 0, 0, 1, 4, 0, 0, 1, 5},
       {"3000", "2000", "1000"}},
      {"four-bit runs alternate", 4, {5, 0x9A, 0, 0, 0, 3, 0x12, 0x30, 0, 1}, {"0000", "1230", "9A9A"}},
      {"four-bit run past the row end", 4, {9, 0x12, 0, 1}, {"0000", "0000", "1212"}},
  };
  for (const TRleCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBmpFields s = Fields8(4, 3, c.Data);
    s.BitCount = std::uint16_t(c.BitCount);
    // Compression 1 is RLE with 8-bit indices, 2 the one with 4-bit indices; each is valid only
    // with its own bit count.
    s.Compression = c.BitCount == 8 ? 1 : 2;
    // Sixteen colours cover every hex digit that Rows can hold. As entry 0 is not black, a pixel
    // the data skips must show that entry and not merely zeros.
    s.Colors = Ramp(16);
    TBitmap bitmap;
    ASSERT_EQ(LoadError(bitmap, BuildBmp(s)), "");
    ASSERT_EQ(bitmap.PixelFormat(), c.BitCount == 8 ? pf8bit : pf4bit);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) {
        const int index = std::stoi(std::string(1, c.Rows[std::size_t(y)][std::size_t(x)]), nullptr, 16);
        const TRGBQuad q = s.Colors[std::size_t(index)];
        EXPECT_EQ(bitmap.PixelColor(x, y), RGB(q.rgbRed, q.rgbGreen, q.rgbBlue)) << x << "," << y;
      }
  }
}

TEST(BmpReader, TruncatedRowsShowWhatIsThereAndTheRestIsBlack) {
  // 24 bits, 4 x 4: only the two bottom rows (and a bit of the third) are in the file.
  TBmpFields s;
  s.BitCount = 24;
  // A row of four pixels is 12 bytes and needs no padding, so these 29 bytes, 0x40 to 0x5C, are
  // two rows and five bytes of the third.
  for (int i = 0; i < 12 * 2 + 5; ++i) s.Pixels.push_back(Byte(0x40 + i));
  TBitmap bitmap;
  ASSERT_EQ(LoadError(bitmap, BuildBmp(s)), "");
  EXPECT_EQ(bitmap.PixelColor(0, 3), RGB(0x42, 0x41, 0x40));
  // Pixel 3 of the second stored row starts at byte 12 + 9 = 21, so its blue, green and red are
  // 0x55, 0x56 and 0x57.
  EXPECT_EQ(bitmap.PixelColor(3, 2), RGB(0x57, 0x56, 0x55));
  EXPECT_EQ(bitmap.PixelColor(0, 1), RGB(0x5A, 0x59, 0x58));  // the bytes that are there
  EXPECT_EQ(bitmap.PixelColor(1, 1), RGB(0, 0x5C, 0x5B));     // one byte short
  EXPECT_EQ(bitmap.PixelColor(3, 0), clBlack);

  // 32 bits without alpha: the missing rows are opaque black like the picture.
  TBmpFields s32;
  s32.Width = 2;
  s32.Height = 2;
  s32.BitCount = 32;
  // Eight bytes fill the bottom row only. Their fourth bytes are 0, which in this format must not
  // be taken for transparency.
  s32.Pixels = {1, 2, 3, 0, 4, 5, 6, 0};
  ASSERT_EQ(LoadError(bitmap, BuildBmp(s32)), "");
  EXPECT_EQ(bitmap.PixelColor(1, 1), RGB(6, 5, 4));
  EXPECT_EQ(bitmap.PixelColor(1, 0), clBlack);
  // Byte 7 is the fourth byte of the second pixel. It must be 0xFF in the row that was read and
  // also in the one that was missing.
  for (int y = 0; y < 2; ++y) EXPECT_EQ(static_cast<const Byte*>(bitmap.ScanLine(y))[7], 0xFF) << y;
}

TEST(BmpReader, LargePictureCutShortAfterAnotherShowsNoneOfTheOthersPixels) {
  // Large bitmaps reuse the memory that large pictures freed before them: the rows a
  // short file does not reach must still come out black, not as the picture before.
  TBmpFields s;
  s.Width = 2048;
  s.Height = 1400;
  s.BitCount = 24;
  // A row is 6144 bytes, already a multiple of four, so no padding is needed and the whole picture
  // takes 8,601,600 bytes. The cast makes the product a std::size_t from the start.
  s.Pixels.assign(std::size_t(s.Width) * 3 * s.Height, 0xFF);
  {
    // Lives in its own block so that its memory is freed before the second bitmap is loaded and
    // can be handed out again.
    TBitmap white;
    ASSERT_EQ(LoadError(white, BuildBmp(s)), "");
    ASSERT_EQ(white.PixelColor(5, 5), clWhite);
  }
  s.CutTo = 54 + std::size_t(s.Width) * 3 * 100;  // the bottom 100 rows
  TBitmap cut;
  ASSERT_EQ(LoadError(cut, BuildBmp(s)), "");
  EXPECT_EQ(cut.PixelColor(7, s.Height - 1), clWhite);
  // The file holds y = 1300 to 1399. Height - 101 is 1299, the first missing row next to the data,
  // where a boundary that is off by one would show.
  for (int y : {0, 700, s.Height - 101}) {
    const auto* row = static_cast<const Byte*>(cut.ScanLine(y));
    // Looks at the raw bytes of the whole row, not just at a few colours, so even one leftover
    // byte is found.
    EXPECT_TRUE(std::all_of(row, row + cut.RowBytes(), [](Byte b) { return b == 0; })) << "row " << y;
  }
}

TEST(BmpReader, ColourTablesShortOrAbsentGiveBlackAndIndicesStayInBounds) {
  struct TCase {
    const char* Name;
    int TableEntries;
    std::uint32_t ColorsUsed;
  };
  // With 8 bits a ColorsUsed of 0 stands for the full 256 entries. In the second case the pixel
  // data starts after three, and the table has to end there.
  const TCase cases[] = {{"short table", 3, 3}, {"table cut by the pixel offset", 3, 0},
                         {"no table at all", 0, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // With three entries, index 2 is the last that exists, 3 the first that does not and 255 the
    // largest a byte can hold.
    TBmpFields s = Fields8(4, 1, {0, 2, 3, 255});
    s.Colors = Ramp(c.TableEntries);
    s.ColorsUsed = c.ColorsUsed;
    TBitmap bitmap;
    ASSERT_EQ(LoadError(bitmap, BuildBmp(s)), "");
    EXPECT_LE(bitmap.Colors().size(), 256u);
    // Without a table there is no entry 2 to compare with.
    if (c.TableEntries > 0) {
      const TRGBQuad q = s.Colors[2];
      EXPECT_EQ(bitmap.PixelColor(1, 0), RGB(q.rgbRed, q.rgbGreen, q.rgbBlue));
    }
    EXPECT_EQ(bitmap.PixelColor(2, 0), clBlack);  // index 3: no such entry
    EXPECT_EQ(bitmap.PixelColor(3, 0), clBlack);
  }
}

TEST(BmpReader, DirectColourLayouts) {
  struct TCase {
    const char* Name;
    std::uint32_t HeaderSize;
    std::uint16_t BitCount;
    std::uint32_t Compression;
    std::vector<std::uint32_t> Masks;
    std::vector<Byte> Pixel;  // one pixel as stored, padded to the row
    TPixelFormat Format;
    TColor Color;
    int Alpha;  // the fourth byte of a 32-bit result, -1: not 32 bits
  };
  // Each channel is scaled from its own width to 8 bits. For the 2-3-1 fields the value 0x2A has
  // red 2 of 3, which is 170 (0xAA), green 5 of 7, about 182 (0xB6), and blue 0. The 4-4-4-4 pixel
  // is 0x8321: alpha 8 becomes 0x88, and red 3, green 2 and blue 1 become 0x33, 0x22 and 0x11.
  const std::vector<TCase> cases{
      {"16 bits 5-5-5", 40, 16, 0, {}, {0x1F, 0x7C, 0, 0}, pf15bit, RGB(0xFF, 0, 0xFF), -1},
      {"16 bits 5-6-5", 40, 16, 3, {0xF800, 0x07E0, 0x001F}, {0xE0, 0x07, 0, 0}, pf16bit, RGB(0, 0xFF, 0), -1},
      {"16 bits 2-3-1 fields", 40, 16, 3, {0x30, 0x0E, 0x01}, {0x2A, 0, 0, 0}, pf32bit,
       RGB(0xAA, 0xB6, 0), 0xFF},
      {"16 bits 4-4-4-4 with alpha", 40, 16, 6, {0x0F00, 0x00F0, 0x000F, 0xF000}, {0x21, 0x83, 0, 0},
       pf32bit, RGB(0x33, 0x22, 0x11), 0x88},
      {"24 bits", 40, 24, 0, {}, {1, 2, 3, 0}, pf24bit, RGB(3, 2, 1), -1},
      {"32 bits: the fourth byte is no alpha", 40, 32, 0, {}, {1, 2, 3, 0x40}, pf32bit, RGB(3, 2, 1), 0xFF},
      {"32 bits, fields in a V3 header with alpha", 56, 32, 3, {}, {0x10, 0x20, 0x30, 0x40}, pf32bit,
       RGB(0x40, 0x30, 0x20), 0x10},
      {"32 bits, an alpha mask over zeros only", 56, 32, 3, {}, {0x00, 0x20, 0x30, 0x40}, pf32bit,
       RGB(0x40, 0x30, 0x20), 0xFF},
      {"32 bits 10-10-10 fields", 40, 32, 3, {0x3FF00000, 0x000FFC00, 0x000003FF},
       {0xFF, 0x03, 0xF0, 0x3F}, pf32bit, RGB(0xFF, 0, 0xFF), 0xFF},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBmpFields s;
    s.Width = 1;
    s.Height = 1;
    s.HeaderSize = c.HeaderSize;
    s.BitCount = c.BitCount;
    s.Compression = c.Compression;
    s.Masks = c.Masks;
    s.Pixels = c.Pixel;
    std::vector<Byte> file = BuildBmp(s);
    // BuildBmp fills the header past its 40th byte with zeros, so the masks are written over them
    // at bytes 54 to 69. The alpha mask picks the first byte of a stored pixel and red the last,
    // the reverse of the usual order.
    if (c.HeaderSize == 56) {  // masks inside the header: red, green, blue, alpha
      const std::uint32_t masks[4] = {0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF};
      for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k) file[14 + 40 + 4 * i + k] = Byte(masks[i] >> (8 * k));
    }
    TBitmap bitmap;
    ASSERT_EQ(LoadError(bitmap, file), "");
    EXPECT_EQ(bitmap.PixelFormat(), c.Format);
    EXPECT_EQ(bitmap.PixelColor(0, 0), c.Color);
    if (c.Alpha >= 0) {
      // In the loaded bitmap the fourth byte is alpha wherever the file kept it. A 0 in the only
      // pixel's alpha is read as no alpha at all and becomes 0xFF.
      EXPECT_EQ(static_cast<const Byte*>(bitmap.ScanLine(0))[3], c.Alpha);
    }
  }
}

TEST(BmpReader, TwoBitIndicesWidenToFourBits) {
  // 0x1B is 00 01 10 11 in bits and 0x80 starts with 10, highest bits first. Five pixels need two
  // bytes, and two more pad the row to four.
  TBmpFields s = Fields8(5, 1, {0x1B, 0x80, 0, 0});  // indices 0 1 2 3 2
  s.BitCount = 2;
  s.Colors = Ramp(4);
  TBitmap bitmap;
  ASSERT_EQ(LoadError(bitmap, BuildBmp(s)), "");
  EXPECT_EQ(bitmap.PixelFormat(), pf4bit);
  // The wider format has room for 16 colours, but the table must keep just the four of the file.
  EXPECT_EQ(bitmap.Colors(), s.Colors);
  const int indices[] = {0, 1, 2, 3, 2};
  for (int x = 0; x < 5; ++x) {
    const TRGBQuad q = s.Colors[std::size_t(indices[x])];
    EXPECT_EQ(bitmap.PixelColor(x, 0), RGB(q.rgbRed, q.rgbGreen, q.rgbBlue)) << x;
  }
}

TEST(BmpReader, TopDownAndBottomUpRowsLandTheSameWay) {
  for (const int height : {2, -2}) {
    SCOPED_TRACE(height);
    // One pixel per row, padded to four bytes: index 7 is stored first and index 9 second, for
    // both heights.
    TBmpFields s = Fields8(1, height, {7, 0, 0, 0, 9, 0, 0, 0});
    TBitmap bitmap;
    ASSERT_EQ(LoadError(bitmap, BuildBmp(s)), "");
    const TRGBQuad first = s.Colors[7], second = s.Colors[9];
    // A negative height means that the first stored row is the top one; with a positive height it
    // is the bottom one.
    const TRGBQuad top = height < 0 ? first : second;
    const TRGBQuad bottom = height < 0 ? second : first;
    EXPECT_EQ(bitmap.PixelColor(0, 0), RGB(top.rgbRed, top.rgbGreen, top.rgbBlue));
    EXPECT_EQ(bitmap.PixelColor(0, 1), RGB(bottom.rgbRed, bottom.rgbGreen, bottom.rgbBlue));
  }
}

}  // namespace
