// A real temporary folder of picture files for tests of the picture panels and the
// file browser: copies of the shared real-world pictures, bitmaps written by the host,
// and the special entries a browser meets (a folder named like a picture, a pipe, a
// name that is not UTF-8). It is removed with everything in it.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestData.h"
#include "host/graphics/Bitmap.h"

class TPictureFolder {
 public:
  TPictureFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvex-pictures-XXXXXX").string();
    Root = ::mkdtemp(pattern.data());
  }
  ~TPictureFolder() {
    std::error_code error;
    std::filesystem::remove_all(Root, error);
  }
  TPictureFolder(const TPictureFolder&) = delete;
  TPictureFolder& operator=(const TPictureFolder&) = delete;

  std::string Path(const std::string& name) const { return (Root / name).string(); }

  // A copy of a shared test picture ("pillow/hopper.jpg") under `name`.
  std::string Copy(const std::string& shared, const std::string& name) {
    std::filesystem::copy_file(SharedTestData(shared), Root / name,
                               std::filesystem::copy_options::overwrite_existing);
    return Path(name);
  }
  std::string Write(const std::string& name, const std::vector<unsigned char>& bytes) {
    std::ofstream out(Root / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return Path(name);
  }
  // A BMP file of `width` x `height` in `format` with the host's standard colours;
  // a 24-bit one tells each pixel's place: red = x, green = y (both modulo 256).
  std::string Bitmap(const std::string& name, int width, int height, TPixelFormat format) {
    TBitmap bitmap(width, height, format);
    if (format == pf24bit)
      for (int y = 0; y < height; ++y) {
        auto* row = static_cast<unsigned char*>(bitmap.ScanLine(y));
        for (int x = 0; x < width; ++x) {
          row[3 * x] = 128;
          row[3 * x + 1] = static_cast<unsigned char>(y);
          row[3 * x + 2] = static_cast<unsigned char>(x);
        }
      }
    bitmap.SaveToFile(Path(name));
    return Path(name);
  }
  std::string Folder(const std::string& name) {
    std::filesystem::create_directories(Root / name);
    return Path(name);
  }
  std::string Pipe(const std::string& name) {
    ::mkfifo(Path(name).c_str(), 0600);
    return Path(name);
  }

  std::filesystem::path Root;
};
