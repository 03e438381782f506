/*
 * Reads the file system into TShellItem values and formats their texts for the views. ItemOf
 * decides what counts as an item; ListFolder runs it over a directory's entries and sorts them
 * with ItemBefore, while RootItems collects the starting folders. An item's Path keeps the raw
 * bytes and is what file operations use; DisplayName is cleaned up for showing and may not lead
 * back to the file. Queries take an error_code, so a failure drops the entry or leaves a fallback
 * value instead of throwing.
 */
#include "host/widgets/ShellFolders.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace shell {

namespace {

// ASCII only and independent of the locale, so the bytes of multibyte UTF-8 characters pass
// unchanged.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

fs::path HomeFolder() {
  // A relative HOME is ignored, since items need absolute paths; the user database is asked next,
  // and "/" is the last resort.
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
  return "/";
}

// The desktop folder of the freedesktop user directories, where one exists.
std::optional<fs::path> DesktopFolder(const fs::path& home) {
  fs::path desktop = home / "Desktop";
  std::ifstream dirs(home / ".config" / "user-dirs.dirs");
  for (std::string line; std::getline(dirs, line);) {
    const std::string key = "XDG_DESKTOP_DIR=\"";
    if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1) continue;
    // Cuts off the key and the closing quote. With home "/home/u", the line
    // XDG_DESKTOP_DIR="$HOME/Schreibtisch" gives "$HOME/Schreibtisch" and then
    // "/home/u/Schreibtisch". A later matching line overrides an earlier one.
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    if (value.rfind("$HOME", 0) == 0)
      desktop = home.string() + value.substr(5);
    else if (!value.empty() && value[0] == '/')
      desktop = value;
  }
  std::error_code error;
  if (desktop != home && fs::is_directory(desktop, error)) return desktop;
  return std::nullopt;
}

// Mount points as /proc/self/mounts writes them: space, tab, newline and backslash
// as octal escapes.
std::string UnescapeMountPoint(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Three more characters must follow. "USB\040Stick" becomes "USB Stick"; a backslash without
    // three octal digits is copied as it is.
    if (text[i] == '\\' && i + 3 < text.size()) {
      const std::string octal = text.substr(i + 1, 3);
      if (octal.size() == 3 && std::all_of(octal.begin(), octal.end(), [](char c) { return c >= '0' && c <= '7'; })) {
        out += char(std::stoi(octal, nullptr, 8));
        i += 3;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::vector<fs::path> MountedVolumes() {
  std::vector<fs::path> volumes;
  std::ifstream mounts("/proc/self/mounts");
  for (std::string line; std::getline(mounts, line);) {
    std::istringstream fields(line);
    std::string device, point;
    if (!(fields >> device >> point)) continue;
    // Unescaped after the split, because an unescaped space would have cut the mount point in two.
    point = UnescapeMountPoint(point);
    // The bases end in a slash, so a volume mounted on "/mnt" itself is not listed. A point
    // mounted more than once appears once.
    for (const char* base : {"/media/", "/mnt/", "/run/media/"})
      if (point.rfind(base, 0) == 0 && point.size() > std::strlen(base) &&
          std::find(volumes.begin(), volumes.end(), fs::path(point)) == volumes.end())
        volumes.emplace_back(point);
  }
  return volumes;
}

TShellItem FolderItem(const fs::path& path, const String& displayName) {
  TShellItem item;
  item.Path = path;
  item.DisplayName = displayName;
  item.Folder = true;
  std::error_code error;
  item.Modified = fs::last_write_time(path, error);
  return item;
}

bool ItemBefore(const TShellItem& a, const TShellItem& b) {
  if (a.Folder != b.Folder) return a.Folder;
  const int order = NaturalCompare(a.DisplayName, b.DisplayName);
  if (order != 0) return order < 0;
  return a.Path.native() < b.Path.native();  // names equal but for case: a fixed order
}

}  // namespace

// Copies valid UTF-8 and puts U+FFFD in place of each byte that is not. After a bad byte it moves
// on by one only, so a valid character right behind it survives.
String DisplayNameOf(const fs::path& name) {
  const std::string& bytes = name.native();
  String out;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    // The lead byte's top bits give the length: 110 for two bytes, 1110 for three, 11110 for four.
    // A stray continuation byte gives 0 and is invalid.
    int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // A sequence cut off by the end of the name is invalid: "a" followed by a lone 0xC3 claims two
    // bytes but has one, and shows as "a" and U+FFFD.
    bool valid = length > 0 && i + std::size_t(length) <= bytes.size();
    for (int k = 1; valid && k < length; ++k) valid = (static_cast<unsigned char>(bytes[i + k]) >> 6) == 0x2;
    if (valid && length > 1) {
      // Overlong forms and surrogates are no UTF-8 either.
      const auto c1 = static_cast<unsigned char>(bytes[i + 1]);
      if ((length == 2 && c < 0xC2) || (length == 3 && c == 0xE0 && c1 < 0xA0) ||
          (length == 3 && c == 0xED && c1 >= 0xA0) || (length == 4 && (c > 0xF4 || (c == 0xF0 && c1 < 0x90) ||
                                                                      (c == 0xF4 && c1 >= 0x90))))
        valid = false;
    }
    if (!valid) {
      out += "\xEF\xBF\xBD";
      ++i;
      continue;
    }
    out.append(bytes, i, std::size_t(length));
    i += std::size_t(length);
  }
  return out;
}

std::optional<TShellItem> ItemOf(const fs::path& path) {
  std::error_code error;
  // A link to a folder thus counts as a folder, and a dangling link gives no item.
  const fs::file_status status = fs::status(path, error);  // follows links
  if (error) return std::nullopt;
  TShellItem item;
  item.Path = path;
  item.DisplayName = DisplayNameOf(path.filename());
  if (fs::is_directory(status)) {
    item.Folder = true;
  } else if (fs::is_regular_file(status)) {
    item.Size = fs::file_size(path, error);
    // On failure file_size returns the largest possible value, which would show as an enormous
    // size.
    if (error) item.Size = 0;
  } else {
    // Sockets, pipes and devices are no items.
    return std::nullopt;
  }
  item.Modified = fs::last_write_time(path, error);
  return item;
}

std::vector<TShellItem> RootItems() {
  std::vector<TShellItem> roots;
  const fs::path home = HomeFolder();
  // The home folder has to stay first, as the tree selects the first root when nothing else is
  // selected. For "/" the file name is empty, so the whole path is shown.
  roots.push_back(FolderItem(home, DisplayNameOf(home.filename().empty() ? home : home.filename())));
  if (const auto desktop = DesktopFolder(home)) roots.push_back(FolderItem(*desktop, DisplayNameOf(desktop->filename())));
  roots.push_back(FolderItem("/", "/"));
  for (const fs::path& volume : MountedVolumes()) roots.push_back(FolderItem(volume, DisplayNameOf(volume.filename())));
  return roots;
}

std::vector<TShellItem> ListFolder(const fs::path& folder, bool foldersOnly) {
  std::vector<TShellItem> items;
  std::error_code error;
  fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
  // Incrementing with an error_code does not throw; if reading breaks off, the entries found so
  // far are returned. A folder that cannot be opened gives an empty list.
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    const fs::path name = it->path().filename();
    if (name.native().empty() || name.native()[0] == '.') continue;
    std::optional<TShellItem> item = ItemOf(it->path());
    if (!item || (foldersOnly && !item->Folder)) continue;
    items.push_back(std::move(*item));
  }
  std::sort(items.begin(), items.end(), ItemBefore);
  return items;
}

// Negative, zero or positive, like strcmp, but runs of digits count as numbers: in "file10" and
// "file9" the runs have two and one digits, so "file10" is the larger. "a07" and "a7" compare
// equal.
int NaturalCompare(const String& a, const String& b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      // Numbers compare by value: skip leading zeros, then the longer run is larger,
      // then the first differing digit decides.
      std::size_t si = i, sj = j;
      while (si < a.size() && a[si] == '0') ++si;
      while (sj < b.size() && b[sj] == '0') ++sj;
      std::size_t ei = si, ej = sj;
      while (ei < a.size() && IsDigit(a[ei])) ++ei;
      while (ej < b.size() && IsDigit(b[ej])) ++ej;
      if (ei - si != ej - sj) return ei - si < ej - sj ? -1 : 1;
      // With equal lengths and no leading zeros, text order is numeric order. Nothing is
      // converted, so long runs cannot overflow.
      const int digits = a.compare(si, ei - si, b, sj, ej - sj);
      if (digits != 0) return digits < 0 ? -1 : 1;
      i = ei;
      j = ej;
      continue;
    }
    const char ca = LowerAscii(a[i]), cb = LowerAscii(b[j]);
    // Compared as unsigned, so that non-ASCII bytes sort after ASCII where char is signed.
    if (ca != cb) return static_cast<unsigned char>(ca) < static_cast<unsigned char>(cb) ? -1 : 1;
    ++i;
    ++j;
  }
  // One name is the beginning of the other, and the shorter comes first.
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

String JoinPath(const String& folder, const String& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

String LowerExtension(const String& name) {
  const auto slash = name.find_last_of('/');
  const auto dot = name.find_last_of('.');
  // A dot in a folder name does not count: "/a.b/c" has no extension. "Bild.JPG" gives ".jpg", and
  // "a." gives just ".".
  if (dot == String::npos || (slash != String::npos && dot < slash)) return String();
  String ext = name.substr(dot);
  for (char& c : ext) c = LowerAscii(c);
  return ext;
}

// Rounds up: 1 and 1024 bytes give 1, 1025 gives 2, 0 stays 0. Adding 1023 before dividing could
// overflow.
std::uintmax_t KiloBytes(std::uintmax_t bytes) { return bytes / 1024 + (bytes % 1024 != 0 ? 1 : 0); }

String ThousandsText(std::uintmax_t value) {
  String digits = std::to_string(value);
  // Works from the right, so earlier positions stay valid: "1234567" becomes "1234.567" at 4 and
  // "1.234.567" at 1. The counter is signed because it drops below zero.
  for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(std::size_t(at), ".");
  return digits;
}

String SizeText(const TShellItem& item) { return item.Folder ? String() : ThousandsText(KiloBytes(item.Size)) + " KB"; }

String TypeText(const TShellItem& item) {
  if (item.Folder) return "Ordner";
  String ext = LowerExtension(item.DisplayName);
  // Covers both no extension and a name that ends in a dot. Otherwise "x.pdf" gives "PDF-Datei".
  if (ext.size() <= 1) return "Datei";
  ext.erase(0, 1);
  for (char& c : ext)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return ext + "-Datei";
}

String DateText(const TShellItem& item) {
  const auto system = std::chrono::file_clock::to_sys(item.Modified);
  const std::time_t t = std::chrono::system_clock::to_time_t(system);
  std::tm local{};
  if (::localtime_r(&t, &local) == nullptr) return String();
  char text[32];
  std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", &local);
  return text;
}

String RenameItem(const fs::path& item, const String& newName) {
  // A slash would move the entry to another folder, and a zero byte would cut the name short in
  // the system calls.
  if (newName.empty() || newName == "." || newName == ".." || newName.find('/') != String::npos ||
      newName.find('\0') != String::npos)
    return "Ungültiger Name: \"" + newName + "\"";
  const fs::path target = item.parent_path() / newName;
  // The unchanged name counts as success; the call below would refuse it as already existing.
  if (target == item) return String();
  // renameat2 with RENAME_NOREPLACE refuses an existing target in one step; where the
  // file system cannot, a hard link does the same for files.
  if (::renameat2(AT_FDCWD, item.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return String();
  // Saved at once, because later calls may overwrite errno.
  int error = errno;
  if (error == EINVAL || error == ENOSYS) {
    std::error_code ec;
    // link() fails if the target exists, so nothing is replaced. The old name is removed only once
    // the new one stands. symlink_status looks at a link itself, so a link to a folder is not
    // taken for a folder.
    if (!fs::is_directory(fs::symlink_status(item, ec)) && ::link(item.c_str(), target.c_str()) == 0) {
      ::unlink(item.c_str());
      return String();
    }
    error = errno;
  }
  if (error == EEXIST) return "\"" + newName + "\" gibt es schon";
  return String(std::strerror(error));
}

}  // namespace shell
