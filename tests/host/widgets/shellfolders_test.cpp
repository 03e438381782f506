// The file-system side of the folder tree and the file list, on a real temporary
// folder: roots, the order and kinds of entries, hidden and special files, the report
// texts, joined paths and extensions, and renaming that never overwrites.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "host/widgets/ShellFolders.h"
#include "support/PictureFolder.h"

namespace {

using namespace shell;
namespace fs = std::filesystem;

// Fills real folders with known entries and checks what the shell functions list, format and
// rename, beside plain text checks that need no files. A test that needs files makes its own
// TPictureFolder and fills it before it lists or renames, so no entry carries over to the next
// test. Names reduces a listing to its display names, so one comparison covers both content and
// order. Renaming is judged by the returned text and by what lies on disk afterwards.
std::vector<String> Names(const std::vector<TShellItem>& items) {
  std::vector<String> names;
  for (const TShellItem& item : items) names.push_back(item.DisplayName);
  return names;
}

// The stream closes on return, so the file has its full size on disk before a test lists or
// measures it.
void Touch(const fs::path& path, std::size_t bytes = 0) {
  std::ofstream out(path, std::ios::binary);
  out << std::string(bytes, 'x');
}

TEST(ShellNaturalOrder, NumbersByValueLettersWithoutCase) {
  struct Case {
    const char *A, *B;
    int Order;
  };
  const Case cases[] = {
      {"bild2.jpg", "bild10.jpg", -1}, {"Bild10", "bild2", 1},  {"ABC", "abc", 0},   {"a", "B", -1},
      {"x007", "x7", 0},               {"x7a", "x07b", -1},     {"a", "ab", -1},     {"", "a", -1},
      {"z9", "z10", -1},               {"10", "9", 1},          {"a1b2", "a1b10", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.A << " vs " << c.B);
    const int order = NaturalCompare(c.A, c.B);
    // Only the sign of the result counts, so it is reduced to -1, 0 or 1 before comparing; a
    // result of 5 would pass as 1.
    EXPECT_EQ((order > 0) - (order < 0), c.Order);
  }
}

TEST(ShellFolders, ListsFoldersFirstThenRegularFilesInNaturalOrder) {
  TPictureFolder folder;
  const fs::path root = folder.Root;
  Touch(root / "Bild10.jpg", 2000);
  Touch(root / "bild2.JPG");
  Touch(root / "a.txt");
  Touch(root / ".hidden.jpg");
  fs::create_directory(root / "Zeta");
  fs::create_directory(root / "alpha");
  fs::create_directory(root / "x.jpg");  // a folder named like a picture
  fs::create_directory(root / ".config");
  // The picture extension does not help the pipe: it is neither a folder nor a regular file, so
  // both listings below leave it out.
  folder.Pipe("pipe.jpg");
  fs::create_symlink(root / "a.txt", root / "link.txt");
  fs::create_symlink(root / "alpha", root / "linked folder");
  fs::create_symlink(root / "nowhere", root / "broken.jpg");

  // Links are sorted by what they lead to: "linked folder" stands among the folders and "link.txt"
  // among the files, while the link without a target is dropped. Names starting with a dot are
  // missing too.
  EXPECT_EQ(Names(ListFolder(root, false)),
            (std::vector<String>{"alpha", "linked folder", "x.jpg", "Zeta", "a.txt", "bild2.JPG", "Bild10.jpg",
                                 "link.txt"}));
  EXPECT_EQ(Names(ListFolder(root, true)), (std::vector<String>{"alpha", "linked folder", "x.jpg", "Zeta"}));

  const std::vector<TShellItem> items = ListFolder(root, false);
  // Four folders take indexes 0 to 3, then come a.txt and bild2.JPG, so index 6 is Bild10.jpg.
  const TShellItem& big = items[6];
  EXPECT_EQ(big.Path, root / "Bild10.jpg");
  EXPECT_EQ(big.Size, 2000u);
  // 2000 / 1024 is about 1.95, which rounds up to 2.
  EXPECT_EQ(SizeText(big), "2 KB");
  EXPECT_EQ(TypeText(big), "JPG-Datei");
  EXPECT_EQ(TypeText(items[0]), "Ordner");
  EXPECT_EQ(SizeText(items[0]), "");
  EXPECT_EQ(DateText(big).size(), 16u);  // "dd.mm.yyyy hh:mm"
  // A folder that does not exist gives an empty list, not an exception.
  EXPECT_TRUE(ListFolder(root / "missing", false).empty());
}

TEST(ShellFolders, NamesThatAreNotUtf8KeepTheirBytesInThePath) {
  TPictureFolder folder;
  const std::string odd = "bild-\xE4.jpg";
  Touch(folder.Root / odd);
  const std::vector<TShellItem> items = ListFolder(folder.Root, false);
  ASSERT_EQ(items.size(), 1u);
  // The byte E4 opens a longer UTF-8 sequence, but a dot follows, so the display name shows U+FFFD
  // (EF BF BD) in its place. The path must keep the raw byte, or the file could no longer be
  // found.
  EXPECT_EQ(items[0].DisplayName, "bild-\xEF\xBF\xBD.jpg");
  EXPECT_EQ(items[0].Path.filename().native(), odd);
  // The literal is split before the "e" because a hex escape would otherwise take that letter as
  // another digit.
  EXPECT_EQ(DisplayNameOf("gr\xC3\xBC\xC3\x9F" "e"), "gr\xC3\xBC\xC3\x9F" "e");  // valid UTF-8 stays
  EXPECT_EQ(DisplayNameOf("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD");           // an overlong form is none
}

TEST(ShellFolders, RootsHoldHomeAndTheFileSystemRoot) {
  const std::vector<TShellItem> roots = RootItems();
  ASSERT_GE(roots.size(), 2u);
  EXPECT_TRUE(roots.front().Folder);
  bool slash = false;
  for (const TShellItem& r : roots) slash = slash || (r.Path == "/" && r.DisplayName == "/");
  EXPECT_TRUE(slash);
}

TEST(ShellPaths, JoinAndExtension) {
  struct Join {
    const char *Folder, *Name, *Path;
  };
  // A slash is added only when the folder is not empty and does not already end in one.
  for (const Join& c : {Join{"/", "a.jpg", "/a.jpg"}, Join{"/home/u", "a.jpg", "/home/u/a.jpg"},
                        Join{"/home/u/", "a.jpg", "/home/u/a.jpg"}, Join{"", "a.jpg", "a.jpg"}})
    EXPECT_EQ(JoinPath(c.Folder, c.Name), c.Path) << c.Folder;
  struct Ext {
    const char *Name, *Extension;
  };
  // A dot in a folder part does not count, and only ASCII letters are lowered: the two bytes C3 84
  // stay as they are between "j" and "g".
  for (const Ext& c : {Ext{"A.JPG", ".jpg"}, Ext{"x.tar.GZ", ".gz"}, Ext{"noext", ""}, Ext{"dir.d/file", ""},
                       Ext{"\xC3\x84.TGA", ".tga"}, Ext{"a.J\xC3\x84G", ".j\xC3\x84g"}})
    EXPECT_EQ(LowerExtension(c.Name), c.Extension) << c.Name;
}

TEST(ShellFolders, KilobytesRoundUpWithThousands) {
  struct Case {
    std::uintmax_t Bytes;
    const char* Text;
  };
  // 1234567890 / 1024 is a little over 1205632, so it rounds up to 1205633 and is grouped with
  // dots.
  for (const Case& c : {Case{0, "0"}, Case{1, "1"}, Case{1024, "1"}, Case{1025, "2"}, Case{1048576, "1.024"},
                        Case{1234567890, "1.205.633"}})
    EXPECT_EQ(ThousandsText(KiloBytes(c.Bytes)), c.Text) << c.Bytes;
}

TEST(ShellFolders, RenamingRefusesBadNamesAndNeverOverwrites) {
  TPictureFolder folder;
  const fs::path a = folder.Root / "a.txt";
  Touch(a, 3);
  Touch(folder.Root / "b.txt", 7);
  for (const char* bad : {"", ".", "..", "/", "x/y", "b.txt"}) {
    SCOPED_TRACE(bad);
    // An empty result means success, so a refusal must return some text. The sizes 3 and 7 tell
    // the two files apart, which would reveal an overwritten b.txt.
    EXPECT_NE(RenameItem(a, bad), "");
    EXPECT_TRUE(fs::exists(a));
    EXPECT_EQ(fs::file_size(folder.Root / "b.txt"), 7u);
  }
  EXPECT_EQ(RenameItem(a, "c.txt"), "");
  EXPECT_FALSE(fs::exists(a));
  EXPECT_EQ(fs::file_size(folder.Root / "c.txt"), 3u);
  fs::create_directory(folder.Root / "d");
  // A folder may not take the name of an existing file either.
  EXPECT_NE(RenameItem(folder.Root / "d", "c.txt"), "");
  EXPECT_EQ(RenameItem(folder.Root / "d", "e"), "");
  EXPECT_TRUE(fs::is_directory(folder.Root / "e"));
}

}  // namespace
