// Helpers of the reader tests: small files built in memory, loading them, the progress
// reports a picture makes, and another decoder's pixels for comparison.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/graphics/Bitmap.h"

using Bytes = std::vector<Byte>;

struct TReport {
  TProgressStage Stage;
  int Percent;
  std::string Msg;
  friend bool operator==(const TReport&, const TReport&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const TReport& r) {
  const char* stage = r.Stage == psStarting ? "start" : r.Stage == psRunning ? "run" : "end";
  return os << "{" << stage << ", " << r.Percent << ", \"" << r.Msg << "\"}";
}

inline void RecordProgress(TGraphic& graphic, std::vector<TReport>& reports) {
  graphic.OnProgress = [&reports, &graphic](TObject* Sender, TProgressStage Stage, Byte Percent,
                                            bool RedrawNow, const TRect& R, const String& Msg) {
    EXPECT_EQ(Sender, &graphic);
    EXPECT_FALSE(RedrawNow);
    EXPECT_EQ(R, (TRect{0, 0, 0, 0}));
    reports.push_back({Stage, Percent, Msg});
  };
}

inline void PutWord(Bytes& b, std::size_t at, int value) {
  b[at] = Byte(value);
  b[at + 1] = Byte(value >> 8);
}

inline void Append(Bytes& to, const Bytes& more) { to.insert(to.end(), more.begin(), more.end()); }

// Loads `file` into a new picture of class T through a memory stream.
template <class T>
std::unique_ptr<T> LoadBytes(const Bytes& file, std::vector<TReport>* reports = nullptr) {
  auto picture = std::make_unique<T>();
  if (reports != nullptr) RecordProgress(*picture, *reports);
  TMemoryStream stream;
  if (!file.empty()) stream.WriteBuffer(file.data(), Int64(file.size()));
  stream.SetPosition(0);
  picture->LoadFromStream(&stream);
  return picture;
}

inline Bytes ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string ImageMagickConvert() {
  for (const char* path : {"/usr/bin/convert", "/usr/bin/convert-im6.q16"})
    if (std::FILE* f = std::fopen(path, "rb")) {
      std::fclose(f);
      return path;
    }
  return std::string();
}

// The pixels that ImageMagick decodes from `path`, red, green, blue, alpha per pixel,
// top row first (turned upright by the file's origin); nothing when it is not installed.
inline std::optional<Bytes> ImageMagickPixels(const std::string& path) {
  const std::string convert = ImageMagickConvert();
  if (convert.empty()) return std::nullopt;
  const std::string command = convert + " '" + path + "' -auto-orient -depth 8 rgba:- 2>/dev/null";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  Bytes pixels;
  Byte buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) pixels.insert(pixels.end(), buffer, buffer + n);
  pclose(pipe);
  return pixels;
}

inline int RedOf(TColor c) { return c & 0xFF; }
inline int GreenOf(TColor c) { return (c >> 8) & 0xFF; }
inline int BlueOf(TColor c) { return (c >> 16) & 0xFF; }
