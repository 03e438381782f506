/*
 * Looks a picture up by its file's stat data in a static list of weak references, decoding and
 * recording it only when no live entry matches.
 */
#include "components/PanelImg/PictureFiles.h"

#include <sys/stat.h>

#include <vector>

namespace {

// What tells one version of a file from another.
struct TFileIdentity {
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  long long ModifiedNs = 0;
  friend bool operator==(const TFileIdentity&, const TFileIdentity&) = default;
};

bool IdentityOf(const String& fileName, TFileIdentity& identity) {
  struct stat info{};
  if (::stat(fileName.c_str(), &info) != 0) return false;
  // Seconds and nanoseconds form one number: 2 s and 5 ns give 2000000005.
  identity = {info.st_dev, info.st_ino, info.st_size,
              static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
  return true;
}

struct TSharedEntry {
  TFileIdentity Identity;
  std::weak_ptr<const TPicture> Picture;
};

std::vector<TSharedEntry>& SharedPictures() {
  static std::vector<TSharedEntry> entries;
  return entries;
}

}  // namespace

std::shared_ptr<const TPicture> LoadSharedPicture(const String& FileName, const TProgressEvent& OnProgress) {
  auto& entries = SharedPictures();
  std::erase_if(entries, [](const TSharedEntry& e) { return e.Picture.expired(); });
  TFileIdentity identity;
  // Taken before the read, so if the file's size or time changes during loading, the next request
  // reads it again.
  const bool known = IdentityOf(FileName, identity);
  if (known)
    for (const TSharedEntry& e : entries)
      if (e.Identity == identity)
        if (auto picture = e.Picture.lock()) return picture;
  auto picture = std::make_shared<TPicture>();
  picture->OnProgress = OnProgress;
  picture->LoadFromFile(FileName);
  // The shared picture can outlive the caller's handler, so it must not keep it.
  picture->OnProgress = nullptr;
  // A load that throws never gets here and leaves no entry.
  if (known) entries.push_back({identity, picture});
  return picture;
}
