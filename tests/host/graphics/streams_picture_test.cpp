// Streams, TGraphic's events, TPicture and its format registry, and the clipboard.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/graphics/Clipboard.h"
#include "host/graphics/Picture.h"
#include "host/classes/Streams.h"

namespace fs = std::filesystem;

namespace {

// A scratch directory that lives as long as the object and is deleted with everything in it. The
// process id in the name keeps test programs that run side by side apart. Two objects alive in the
// same process would share one directory, and the first destructor would delete the other's files.
class TTempDir {
 public:
  TTempDir() {
    FPath = fs::temp_directory_path() / ("tolvex-streams-" + std::to_string(::getpid()));
    fs::create_directories(FPath);
  }
  ~TTempDir() {
    // The overload with an error code reports failure through it instead of throwing. An exception
    // that left this destructor would end the whole test program.
    std::error_code ignored;
    fs::remove_all(FPath, ignored);
  }
  std::string File(const std::string& name) const { return (FPath / name).string(); }
  std::string Path() const { return FPath.string(); }
  // Makes a named pipe and returns its path, so a call can stand directly in a table of file
  // names. Mode 0600 limits it to the owner.
  std::string Pipe(const std::string& name) const {
    ::mkfifo(File(name).c_str(), 0600);
    return File(name);
  }

 private:
  fs::path FPath;
};

// Runs the action and returns the text of the Exception it raised, or an empty string if it raised
// none, so comparing with an expected message also fails when nothing was thrown. Exceptions of
// other types pass through to the test.
std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Exception& e) {
    return e.what();
  }
  return "";
}

// --- Streams ---

TEST(MemoryStream, GrowsZeroFillsGapsAndReadsBack) {
  TMemoryStream stream;
  const char text[] = "abc";
  stream.WriteBuffer(text, 3);
  stream.SetPosition(10);  // past the end: the next write leaves zeros between
  for (int i = 0; i < 5000; ++i) stream.WriteBuffer(text, 3);  // many small writes
  EXPECT_EQ(stream.Size(), 10 + 15000);
  EXPECT_EQ(stream.Position(), stream.Size());
  EXPECT_EQ(std::memcmp(stream.Memory(), "abc\0\0\0\0\0\0\0abcab", 15), 0);

  char buffer[4] = {};
  // Two bytes remain here, so a request for four returns 2 and the next one returns 0. Read
  // reports a short count; ReadBuffer raises instead.
  stream.SetPosition(stream.Size() - 2);
  EXPECT_EQ(stream.Read(buffer, 4), 2) << "reads stop at the end";
  EXPECT_EQ(stream.Read(buffer, 4), 0);

  stream.SetSize(5);
  EXPECT_EQ(stream.Position(), 5) << "shrinking moves the position to the new end";
  stream.SetSize(8);
  EXPECT_EQ(std::memcmp(stream.Memory(), "abc\0\0\0\0\0", 8), 0) << "growing adds zeros";
  stream.Clear();
  EXPECT_EQ(stream.Size(), 0);
  EXPECT_EQ(stream.Position(), 0);
}

// Loading replaces the old content, takes the source from its current position and leaves the
// target at position 0. If the source holds too few bytes the target ends up empty, so neither the
// old content nor a partial copy survives.
TEST(MemoryStream, ReadFromStreamTakesTheRestOfASourceOrNothing) {
  std::vector<Byte> data(200000);
  // Since 13 is odd, the values repeat only after 256 bytes, so a copy shifted by a few bytes
  // would not compare equal.
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = Byte(i * 13);
  TReadOnlyMemoryStream source(data.data(), Int64(data.size()));
  TMemoryStream stream;
  stream.WriteBuffer("old", 3);
  source.SetPosition(5);
  stream.ReadFromStream(&source, Int64(data.size()) - 5);
  EXPECT_EQ(stream.Size(), Int64(data.size()) - 5);
  EXPECT_EQ(stream.Position(), 0);
  EXPECT_EQ(std::memcmp(stream.Memory(), data.data() + 5, data.size() - 5), 0);

  // From position 10 only 199990 bytes remain, 10 fewer than the 200000 asked for.
  source.SetPosition(10);
  EXPECT_THROW(stream.ReadFromStream(&source, Int64(data.size())), EReadError);
  EXPECT_EQ(stream.Size(), 0) << "a short source leaves nothing half read";
}

TEST(MemoryStream, LargeStreamsGrowWithZerosInMemoryThatOthersLeft) {
  // Large buffers reuse blocks that large buffers freed before them.
  const std::size_t size = std::size_t(9) << 20;
  {
    // The inner block ends before the second stream is created, so these 9 MiB of 0xAB are already
    // freed and may be handed out again. Growth that relied on fresh memory being zero would show
    // them.
    TMemoryStream dirty;
    const std::vector<Byte> ones(size, 0xAB);
    dirty.WriteBuffer(ones.data(), Int64(size));
  }
  TMemoryStream fresh;
  fresh.SetSize(Int64(size));
  EXPECT_TRUE(std::all_of(fresh.Memory(), fresh.Memory() + size, [](Byte b) { return b == 0; }));
}

// The Buffer methods turn a short count into an exception with a fixed message. The read-only
// stream shows the same for writing, since it accepts no bytes.
TEST(Stream, ReadAndWriteBuffersRaiseWhenShort) {
  TMemoryStream memory;
  memory.WriteBuffer("12345", 5);
  // Three of the five bytes are left, one fewer than the read below asks for.
  memory.SetPosition(2);
  char buffer[8];
  try {
    memory.ReadBuffer(buffer, 4);
    // Reached only if no exception came. FAIL records the failure and leaves the test.
    FAIL() << "no EReadError";
  } catch (const EReadError& e) {
    EXPECT_STREQ(e.what(), "Stream read error");
  }

  const Byte fixed[4] = {1, 2, 3, 4};
  TReadOnlyMemoryStream readOnly(fixed, 4);
  try {
    readOnly.WriteBuffer("x", 1);
    FAIL() << "no EWriteError";
  } catch (const EWriteError& e) {
    EXPECT_STREQ(e.what(), "Stream write error");
  }
  Byte two[2];
  readOnly.SetPosition(2);
  readOnly.ReadBuffer(two, 2);
  EXPECT_EQ(two[0], 3);
  EXPECT_EQ(two[1], 4);
}

// A positive count copies from the source's current position and must be met in full. A count of 0
// ignores that position and copies the whole source.
TEST(Stream, CopyFromTakesACountOrTheWholeSource) {
  std::vector<Byte> data(200000);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = Byte(i * 7);
  TReadOnlyMemoryStream source(data.data(), Int64(data.size()));
  TMemoryStream part, whole;
  source.SetPosition(100);
  EXPECT_EQ(part.CopyFrom(&source, 70000), 70000);
  EXPECT_EQ(std::memcmp(part.Memory(), data.data() + 100, 70000), 0);
  // The source stands at 70100 after the copy before, yet the result holds the data from byte 0
  // on.
  EXPECT_EQ(whole.CopyFrom(&source, 0), Int64(data.size()));  // 0: from the start, all
  EXPECT_EQ(std::memcmp(whole.Memory(), data.data(), data.size()), 0);
  source.SetPosition(data.size() - 10);
  // Only 10 bytes are left for a request of 20, so the copy raises instead of returning a smaller
  // count.
  EXPECT_THROW(part.CopyFrom(&source, 20), EReadError);
}

// Follows one file through its open modes. The inner blocks matter: each stream is destroyed, and
// its file closed, before the next one opens the same name.
TEST(FileStream, CreateWriteReopenSeekAndTruncate) {
  TTempDir dir;
  const std::string name = dir.File("data.bin");
  {
    TFileStream out(name, fmCreate);
    out.WriteBuffer("hello world", 11);
    EXPECT_EQ(out.Size(), 11);
  }
  EXPECT_TRUE(FileExists(name));
  {
    TFileStream in(name, fmOpenRead | fmShareDenyWrite);
    EXPECT_EQ(in.Size(), 11);
    // Five back from the end of 11 bytes is position 6, the start of "world". Seek returns the new
    // absolute position.
    EXPECT_EQ(in.Seek(-5, soEnd), 6);
    // One byte longer than the text and zero-filled, so the five bytes read stay a terminated
    // string.
    char buffer[6] = {};
    in.ReadBuffer(buffer, 5);
    EXPECT_STREQ(buffer, "world");
    EXPECT_EQ(in.Write("x", 1), 0) << "a file opened for reading takes no bytes";
  }
  {
    TFileStream both(name, fmOpenReadWrite);
    both.SetPosition(6);
    both.WriteBuffer("W", 1);
    // Cuts "hello World" after the W, which was byte 6.
    both.SetSize(7);
    EXPECT_EQ(both.Size(), 7);
  }
  TMemoryStream memory;
  memory.LoadFromFile(name);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(memory.Memory()), 7), "hello W");
  { TFileStream again(name, fmCreate); }  // creating again empties the file
  EXPECT_EQ(fs::file_size(name), 0u);
  // The file is empty by now while the memory stream still holds its 7 bytes, so the stream keeps
  // its own copy of what it loaded.
  memory.SaveToFile(name);
  EXPECT_EQ(fs::file_size(name), 7u);
}

// Opening and creating raise different exception types with different wording, and both quote the
// file name and add the system's reason. Pipes and devices are refused as well, so an open must
// not wait on them.
TEST(FileStream, OpenAndCreateFailuresNameTheFileAndTheReason) {
  TTempDir dir;
  struct TCase {
    const char* Name;
    std::string File;
    Word Mode;
    bool Create;
    const char* Reason;
  };
  const std::vector<TCase> cases{
      {"missing file", dir.File("missing.bmp"), fmOpenRead, false, "No such file or directory"},
      {"missing file for writing", dir.File("missing.bmp"), fmOpenWrite, false, "No such file or directory"},
      {"directory", dir.Path(), fmOpenRead, false, "Is a directory"},
      {"create in a missing directory", dir.File("no/such/dir.bmp"), fmCreate, true,
       "No such file or directory"},
      {"create over a directory", dir.Path(), fmCreate, true, "Is a directory"},
      // Reading a pipe would wait for a writer, a device may never end.
      {"pipe", dir.Pipe("pipe.bmp"), fmOpenRead, false, "No such device"},
      {"device", "/dev/zero", fmOpenRead, false, "No such device"},
  };
  // The clause that catches the exception tells which type was raised, and Create in the table
  // tells which one was due. A case that opens without an exception is reported by ADD_FAILURE,
  // which lets the remaining cases run.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    try {
      TFileStream stream(c.File, c.Mode);
      ADD_FAILURE() << "opened";
    } catch (const EFCreateError& e) {
      EXPECT_TRUE(c.Create);
      EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + c.File + "\". " + c.Reason);
    } catch (const EFOpenError& e) {
      EXPECT_FALSE(c.Create);
      EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + c.File + "\". " + c.Reason);
    }
  }
  EXPECT_FALSE(FileExists(dir.Path())) << "a directory is no file";
  EXPECT_FALSE(FileExists(dir.File("missing.bmp")));
}

// The extension runs from the last dot of the file name and includes that dot, so "pic.tar.gz"
// gives ".gz" and a dot in a directory name does not count. The path keeps its final slash, so
// path and file name joined give the input again.
TEST(FileNames, PartsOfANameAndCase) {
  struct TCase {
    const char* Name;
    const char* Ext;
    const char* File;
    const char* Path;
  };
  const TCase cases[] = {
      {"/a/b/pic.PCX", ".PCX", "pic.PCX", "/a/b/"},
      {"pic.tar.gz", ".gz", "pic.tar.gz", ""},
      {"/a.dir/readme", "", "readme", "/a.dir/"},
      {"/a/b/", "", "", "/a/b/"},
      {"noext", "", "noext", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ExtractFileExt(c.Name), c.Ext);
    EXPECT_EQ(ExtractFileName(c.Name), c.File);
    EXPECT_EQ(ExtractFilePath(c.Name), c.Path);
  }
  EXPECT_EQ(LowerCase("AbC-Ä"), "abc-Ä") << "ASCII letters only";
  EXPECT_EQ(UpperCase("aBc-ä"), "ABC-ä");
  EXPECT_TRUE(SameText("Bitmap.BMP", "bitmap.bmp"));
  // One text is the beginning of the other, so a comparison that stopped at the shorter length
  // would wrongly call them equal.
  EXPECT_FALSE(SameText("a", "ab"));
  // The value lies outside the 32-bit range, so the conversion has to work with 64 bits.
  EXPECT_EQ(IntToStr(-9000000000), "-9000000000");
}

// --- TGraphic ---

// A picture format of this test: the text "TXT <width> <height>" as a file.
class TTextGraphic : public TGraphic {
 public:
  // Reports a change on each call, even when the value stays the same. Tests that count events
  // depend on one event for each setter call.
  void SetWidth(int value) override {
    FW = value;
    Changed(this);
  }
  void SetHeight(int value) override {
    FH = value;
    Changed(this);
  }
  // Copies the size from another object of this class. Other sources, null included, go to the
  // base class, because the dynamic_cast gives null for them.
  void Assign(TPersistent* Source) override {
    if (auto* other = dynamic_cast<TTextGraphic*>(Source)) {
      FW = other->FW;
      FH = other->FH;
      Changed(this);
      return;
    }
    TGraphic::Assign(Source);
  }
  void LoadFromStream(TStream* stream) override {
    // Takes what lies between the position and the end, so the text must be the last thing in the
    // stream. The max below turns a position past the end into an empty text, which then fails to
    // parse.
    const Int64 size = stream->Size() - stream->Position();
    std::string text(std::size_t(std::max<Int64>(size, 0)), '\0');
    stream->ReadBuffer(text.data(), Int64(text.size()));
    int w = 0, h = 0;
    // Thrown before the fields are touched and before progress is reported, so a failed load
    // leaves this object as it was.
    if (std::sscanf(text.c_str(), "TXT %d %d", &w, &h) != 2) throw EInvalidGraphic("Not a text picture");
    // Progress comes as a pair around the assignment, and Changed follows once both fields are
    // set, so a listener sees the new size as a whole.
    Progress(this, psStarting, 0, false, TRect{}, "reading");
    FW = w;
    FH = h;
    Progress(this, psEnding, 100, true, Rect(0, 0, w, h), "read");
    Changed(this);
  }
  void SaveToStream(TStream* stream) override {
    const std::string text = "TXT " + std::to_string(FW) + " " + std::to_string(FH);
    stream->WriteBuffer(text.data(), Int64(text.size()));
  }
  void LoadFromClipboardFormat(Word, THandle, HPALETTE) override {
    throw EInvalidGraphic("Unsupported clipboard format");
  }
  void SaveToClipboardFormat(Word&, THandle&, HPALETTE&) override {
    throw EInvalidGraphic("Unsupported clipboard format");
  }

 protected:
  void Draw(TCanvas*, const TRect&) override {}
  // One zero side is enough to count as empty, so the object is still empty between setting its
  // width and setting its height.
  bool GetEmpty() const override { return FW == 0 || FH == 0; }
  int GetWidth() const override { return FW; }
  int GetHeight() const override { return FH; }

 private:
  int FW = 0, FH = 0;
};

// Registers the text format for one test and takes every trace of it away again.
class PictureTest : public testing::Test {
 protected:
  // The address of the CreateGraphic instance stands for the class in the registry: lookups return
  // it and unregistering compares against it.
  void SetUp() override { TPicture::RegisterFileFormat("txt", "Text pictures", &CreateGraphic<TTextGraphic>); }
  // The registry is shared by the whole process, so an entry left behind would show up in the
  // tests that run later.
  void TearDown() override { TPicture::UnregisterGraphicClass(&CreateGraphic<TTextGraphic>); }

  // The stream is local, so the file is closed by the time the caller receives the path and can
  // open it.
  std::string WriteFile(const std::string& name, const std::string& content) {
    const std::string path = FDir.File(name);
    TFileStream out(path, fmCreate);
    out.WriteBuffer(content.data(), Int64(content.size()));
    return path;
  }
  // Saves a bitmap of one colour, so a test can check a single pixel, such as the bottom right
  // one, to see that the image was loaded.
  std::string WriteBitmap(const std::string& name, int width, int height, TColor color) {
    TBitmap bitmap(width, height, pf24bit);
    bitmap.Canvas()->Brush()->SetColor(color);
    bitmap.Canvas()->FillRect(Rect(0, 0, width, height));
    const std::string path = FDir.File(name);
    bitmap.SaveToFile(path);
    return path;
  }

  // GoogleTest builds a new fixture for each test, so every test starts with an empty directory.
  TTempDir FDir;
};

// OnChange comes with real changes and with marking the bitmap modified, but not with clearing
// that mark. The counts rely on it: one event for the first SetTransparent, none for the repeat or
// for SetModified(false), and a second for SetModified(true).
TEST_F(PictureTest, GraphicEventsModifiedAndTransparent) {
  TBitmap bitmap(2, 2);
  std::vector<TObject*> senders;
  bitmap.OnChange = [&](TObject* sender) { senders.push_back(sender); };
  bitmap.SetModified(false);
  EXPECT_FALSE(bitmap.Modified());
  bitmap.SetTransparent(true);
  bitmap.SetTransparent(true);  // no change, no event
  EXPECT_TRUE(bitmap.Transparent());
  ASSERT_EQ(senders.size(), 1u);
  EXPECT_EQ(senders[0], &bitmap);
  EXPECT_TRUE(bitmap.Modified());
  bitmap.SetModified(false);
  EXPECT_FALSE(bitmap.Modified());
  EXPECT_EQ(senders.size(), 1u);
  bitmap.SetModified(true);  // marking it modified is a change
  EXPECT_EQ(senders.size(), 2u);
}

TEST_F(PictureTest, LoadsByExtensionWithoutRegardToCase) {
  const std::string bmp = WriteBitmap("Picture.BmP", 6, 4, clRed);
  const std::string txt = WriteFile("shape.TXT", "TXT 30 20");
  TPicture picture;
  picture.LoadFromFile(bmp);
  ASSERT_NE(dynamic_cast<TBitmap*>(picture.Graphic()), nullptr);
  EXPECT_EQ(picture.Width(), 6);
  // For a 6 by 4 bitmap this is the last column and the last row.
  EXPECT_EQ(picture.Bitmap()->PixelColor(5, 3), clRed);
  picture.LoadFromFile(txt);
  ASSERT_NE(dynamic_cast<TTextGraphic*>(picture.Graphic()), nullptr);
  EXPECT_EQ(picture.Width(), 30);
  EXPECT_EQ(picture.Height(), 20);
}

TEST_F(PictureTest, FailedLoadsKeepThePreviousGraphic) {
  TPicture picture;
  picture.LoadFromFile(WriteBitmap("good.bmp", 7, 3, clBlue));
  // The pointer is kept because a failed load must leave the very same object in place, not an
  // equal copy.
  TGraphic* before = picture.Graphic();
  int changes = 0;
  picture.OnChange = [&](TObject*) { ++changes; };
  struct TCase {
    const char* Name;
    std::string File;
    const char* Message;
  };
  const std::vector<TCase> cases{
      {"unknown extension", WriteFile("photo.xyz", "data"), "Unknown picture file extension (.xyz)"},
      {"no extension", WriteFile("photo", "data"), "Unknown picture file extension (.)"},
      {"not a bitmap", WriteFile("bad.bmp", "BM but nothing else"), "Bitmap image is not valid: "},
      {"not a text picture", WriteFile("bad.txt", "PNG"), "Not a text picture"},
      {"missing file", FDir.File("missing.bmp"), "Cannot open file \""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string message = MessageOf([&] { picture.LoadFromFile(c.File); });
    EXPECT_TRUE(message.starts_with(c.Message)) << message;
    EXPECT_EQ(picture.Graphic(), before);
    EXPECT_EQ(picture.Width(), 7);
    EXPECT_EQ(picture.Bitmap()->PixelColor(6, 2), clBlue);
  }
  // Counted after all failures, so a failed load must not send even a passing change event. The
  // calls to Bitmap() above cause none either, since the graphic already is a bitmap.
  EXPECT_EQ(changes, 0);
}

// The two events name different senders: progress passes through with the graphic as sender, while
// a change is sent again in the picture's own name.
TEST_F(PictureTest, ChangesAndProgressOfTheGraphicReachThePicture) {
  TPicture picture;
  std::vector<TObject*> changes;
  std::vector<std::pair<TObject*, TProgressStage>> progress;
  picture.OnChange = [&](TObject* sender) { changes.push_back(sender); };
  picture.OnProgress = [&](TObject* sender, TProgressStage stage, Byte, bool, const TRect&, const String&) {
    progress.emplace_back(sender, stage);
  };
  picture.LoadFromFile(WriteFile("a.txt", "TXT 3 4"));
  ASSERT_EQ(progress.size(), 2u);
  EXPECT_EQ(progress[0].first, picture.Graphic()) << "progress comes from the graphic";
  EXPECT_EQ(progress[0].second, psStarting);
  EXPECT_EQ(progress[1].second, psEnding);
  ASSERT_FALSE(changes.empty());
  // Only the last event is checked, as a load may report more than one change.
  EXPECT_EQ(changes.back(), &picture) << "the picture is the sender of its own change";

  changes.clear();
  picture.Graphic()->SetWidth(9);  // a change of the graphic is a change of the picture
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], &picture);

  changes.clear();
  // Asking for the bitmap is not a plain read here: it replaces the text graphic and counts as one
  // change. Pointers to the old graphic must not be used afterwards.
  TBitmap* bitmap = picture.Bitmap();  // a text picture becomes an empty bitmap
  EXPECT_TRUE(bitmap->Empty());
  EXPECT_EQ(changes.size(), 1u);
  changes.clear();
  bitmap->SetSize(3, 3);
  bitmap->Canvas()->Pixels(0, 0);
  bitmap->Canvas()->SetPixels(1, 1, clRed);
  // Two is a lower bound, one for the new size and one for the pixel written, so extra events do
  // not fail the test.
  EXPECT_GE(changes.size(), 2u) << "resizing and drawing on the bitmap change the picture";
}

// Both ways of filling a picture create a new object of the source's class and copy into it. The
// source stays with its owner, and later changes to it do not reach the picture.
TEST_F(PictureTest, SetGraphicAndAssignCopyIntoANewObjectOfTheSameClass) {
  TTextGraphic text;
  text.SetWidth(5);
  text.SetHeight(6);
  TPicture picture;
  picture.SetGraphic(&text);
  ASSERT_NE(picture.Graphic(), &text);
  ASSERT_NE(dynamic_cast<TTextGraphic*>(picture.Graphic()), nullptr);
  EXPECT_EQ(picture.Width(), 5);
  text.SetWidth(50);
  EXPECT_EQ(picture.Width(), 5) << "the picture holds its own copy";

  TPicture other;
  other.Assign(&picture);
  ASSERT_NE(dynamic_cast<TTextGraphic*>(other.Graphic()), nullptr);
  EXPECT_NE(other.Graphic(), picture.Graphic());
  EXPECT_EQ(other.Height(), 6);

  // A class that left the list of file formats can still be copied.
  TPicture::UnregisterGraphicClass(&CreateGraphic<TTextGraphic>);
  TPicture third;
  third.Assign(other.Graphic());
  EXPECT_NE(dynamic_cast<TTextGraphic*>(third.Graphic()), nullptr);

  TBitmap bitmap(4, 2, pf8bit);
  // The picture held a text graphic before, so its class changes with the source. The pixel format
  // is copied too.
  other.Assign(&bitmap);
  ASSERT_NE(dynamic_cast<TBitmap*>(other.Graphic()), nullptr);
  EXPECT_EQ(other.Bitmap()->PixelFormat(), pf8bit);
  TBitmap back;
  back.Assign(&other);  // a picture assigns its graphic to a bitmap
  EXPECT_EQ(back.Width(), 4);

  // Assigning null clears the picture, and an empty picture reports width 0 instead of failing.
  other.Assign(nullptr);
  EXPECT_EQ(other.Graphic(), nullptr);
  EXPECT_EQ(other.Width(), 0);
}

// Lookups ignore case and accept the extension with or without its dot, and an unknown one gives
// null. A second registration of an extension takes the place of the first, while one class may
// own several extensions.
TEST_F(PictureTest, RegistryReplacesByExtensionAndUnregistersEveryEntryOfAClass) {
  EXPECT_EQ(TPicture::FileFormatClass("BMP"), &CreateGraphic<TBitmap>);
  EXPECT_EQ(TPicture::FileFormatClass(".Txt"), &CreateGraphic<TTextGraphic>);
  EXPECT_EQ(TPicture::FileFormatClass("zzz"), nullptr);

  TPicture::RegisterFileFormat(".TXT", "Plain text pictures", &CreateGraphic<TTextGraphic>);
  TPicture::RegisterFileFormat("text", "Plain text pictures", &CreateGraphic<TTextGraphic>);
  const String filter = TPicture::GraphicFilter();
  EXPECT_TRUE(filter.starts_with("All (*.bmp;")) << filter;
  EXPECT_NE(filter.find("|Bitmaps (*.bmp)|*.bmp"), String::npos) << filter;
  EXPECT_NE(filter.find("|Plain text pictures (*.txt)|*.txt|Plain text pictures (*.text)|*.text"),
            String::npos)
      << filter;
  // The search is case sensitive, so the capital T matches only the old description and not the
  // tail of "Plain text pictures (*.txt)".
  EXPECT_EQ(filter.find("Text pictures (*.txt)"), String::npos) << "the second registration replaced the first";
  EXPECT_NE(filter.find("*.txt;*.text"), String::npos) << filter;

  // One call removes both the txt and the text entry, while the bitmap entry stays.
  TPicture::UnregisterGraphicClass(&CreateGraphic<TTextGraphic>);
  EXPECT_EQ(TPicture::FileFormatClass("txt"), nullptr);
  EXPECT_EQ(TPicture::FileFormatClass("text"), nullptr);
  EXPECT_EQ(TPicture::GraphicFilter().find("txt"), String::npos);
  EXPECT_EQ(TPicture::FileFormatClass("bmp"), &CreateGraphic<TBitmap>);
  TPicture picture;
  EXPECT_EQ(MessageOf([&] { picture.LoadFromFile(WriteFile("a.txt", "TXT 1 1")); }),
            "Unknown picture file extension (.txt)");
}

// --- Clipboard ---

TEST(ClipboardTest, BitmapsComeBackWithTheirPixelsAndPalettes) {
  // Format is what is copied and Pasted what comes back: paletted bitmaps keep their format, while
  // 24 and 32 bits both return as pfDevice.
  struct TCase {
    TPixelFormat Format;
    TPixelFormat Pasted;
  };
  const TCase cases[] = {{pf1bit, pf1bit}, {pf4bit, pf4bit}, {pf8bit, pf8bit}, {pf24bit, pfDevice},
                         {pf32bit, pfDevice}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(int(c.Format));
    TBitmap bitmap(9, 5, c.Format);
    if (BitsPerPixel(c.Format) <= 8) {
      // Fills the whole colour table, 2, 16 or 256 entries. Entry 1 is {3, 254, 40, 0}; larger
      // products wrap in the byte, so for i = 7 the third value is 280 - 256 = 24.
      std::vector<TRGBQuad> colors;
      for (int i = 0; i < (1 << BitsPerPixel(c.Format)); ++i)
        colors.push_back(TRGBQuad{Byte(i * 3), Byte(255 - i), Byte(i * 40), 0});
      bitmap.SetColors(colors);
    }
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 9; ++x)
        bitmap.Canvas()->SetPixels(x, y, RGB(x * 20, y * 40, 99));
    // Puts one exact palette colour at the corner, read from the bitmap's own table.
    if (BitsPerPixel(c.Format) <= 8) {
      const TRGBQuad q = bitmap.Colors()[1];
      bitmap.Canvas()->SetPixels(0, 0, RGB(q.rgbRed, q.rgbGreen, q.rgbBlue));
    }
    Clipboard()->Assign(&bitmap);
    EXPECT_TRUE(Clipboard()->HasFormat(CF_BITMAP));
    // A palette is offered only next to bitmaps of up to 8 bits per pixel.
    EXPECT_EQ(Clipboard()->HasFormat(CF_PALETTE), BitsPerPixel(c.Format) <= 8);

    TBitmap pasted;
    pasted.Assign(Clipboard());
    EXPECT_EQ(pasted.PixelFormat(), c.Pasted);
    if (BitsPerPixel(c.Format) <= 8) {
      EXPECT_EQ(pasted.Colors(), bitmap.Colors());
    }
    ASSERT_EQ(pasted.Width(), 9);
    ASSERT_EQ(pasted.Height(), 5);
    // Compared with what the source bitmap reads back, not with the colours written, because a
    // paletted bitmap can hold only the colours of its table. ASSERT stops at the first
    // difference.
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 9; ++x) ASSERT_EQ(pasted.PixelColor(x, y), bitmap.PixelColor(x, y)) << x << "," << y;
  }
}

TEST(ClipboardTest, PicturesTextAndAnEmptyClipboard) {
  TBitmap bitmap(3, 2, pf24bit);
  bitmap.Canvas()->Brush()->SetColor(clTeal);
  bitmap.Canvas()->FillRect(Rect(0, 0, 3, 2));
  TPicture source;
  source.SetGraphic(&bitmap);
  Clipboard()->Assign(&source);
  TPicture target;
  target.Assign(Clipboard());
  ASSERT_NE(dynamic_cast<TBitmap*>(target.Graphic()), nullptr);
  EXPECT_EQ(target.Bitmap()->PixelColor(2, 1), clTeal);

  // Setting text replaces the earlier content, so the bitmap format is gone afterwards.
  Clipboard()->SetAsText("copied words");
  EXPECT_TRUE(Clipboard()->HasFormat(CF_TEXT));
  EXPECT_FALSE(Clipboard()->HasFormat(CF_BITMAP));
  EXPECT_EQ(Clipboard()->AsText(), "copied words");
  // Picture and bitmap refuse a text clipboard with different messages, and both keep what they
  // held.
  EXPECT_EQ(MessageOf([&] { target.Assign(Clipboard()); }), "Invalid clipboard format");
  EXPECT_EQ(MessageOf([&] { bitmap.Assign(Clipboard()); }), "Unsupported clipboard format");
  EXPECT_EQ(target.Bitmap()->PixelColor(2, 1), clTeal) << "a failed paste changes nothing";
  EXPECT_EQ(bitmap.Width(), 3);

  Clipboard()->Clear();
  EXPECT_FALSE(Clipboard()->HasFormat(CF_TEXT));
}

}  // namespace
