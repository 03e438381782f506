// The file system as the folder tree and the file list show it, in plain terms: the
// roots (home, desktop, "/" and mounted volumes), the entries of a folder in the order
// a desktop shows them, the facts of the report view, paths joined with "/", and
// renaming that never overwrites. Nothing here runs or opens a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "host/classes/Types.h"

namespace shell {

// One entry of a folder, or one root.
struct TShellItem {
  std::filesystem::path Path;  // absolute, with the file system's own bytes
  String DisplayName;          // the name with its extension; valid UTF-8
  bool Folder = false;
  std::uintmax_t Size = 0;     // bytes; 0 for folders
  std::filesystem::file_time_type Modified{};
};

// The hidden root's children: the home folder, the desktop folder where one exists,
// "/" and the mounted volumes under /media, /mnt and /run/media.
std::vector<TShellItem> RootItems();
// The entries of `folder`: subfolders first, then (unless `foldersOnly`) regular
// files, each group in natural order without regard to case. Links count as what they
// lead to; broken links, pipes, sockets and devices are left out, and so are hidden
// entries (names starting with "."). An unreadable folder has no entries.
std::vector<TShellItem> ListFolder(const std::filesystem::path& folder, bool foldersOnly);
// The item of one path (its facts as ListFolder gives them), or none when it is neither
// a folder nor a regular file.
std::optional<TShellItem> ItemOf(const std::filesystem::path& path);

// < 0, 0, > 0: natural order (runs of digits compare as numbers, "bild2" before
// "bild10"), letters compared without regard to ASCII case.
int NaturalCompare(const String& a, const String& b);
// The name as text: bytes that are not UTF-8 show as U+FFFD.
String DisplayNameOf(const std::filesystem::path& name);
// "folder/name", with exactly one "/" between, also for the root folder ("/a.jpg").
String JoinPath(const String& folder, const String& name);
// The extension from the last "." of the name on, lower-cased in ASCII only (".jpg");
// empty without one.
String LowerExtension(const String& name);

// Report view columns.
String SizeText(const TShellItem& item);  // "1.235 KB" (bytes / 1024 rounded up); empty for folders
String TypeText(const TShellItem& item);  // "Ordner", or "JPG-Datei"; "Datei" without extension
String DateText(const TShellItem& item);  // "24.12.2026 18:05", local time

// The thousands of `value` separated by ".": 1234567 -> "1.234.567".
String ThousandsText(std::uintmax_t value);
// Bytes in kilobytes, rounded up: 1 -> 1, 1024 -> 1, 1025 -> 2.
std::uintmax_t KiloBytes(std::uintmax_t bytes);

// Renames `item` within its folder to `newName`. Refuses names that are empty, ".",
// "..", or contain "/" or a NUL byte, and never replaces an existing entry. Returns an
// empty text on success, otherwise why it refused.
String RenameItem(const std::filesystem::path& item, const String& newName);

}  // namespace shell
