// The drag cursors' overlays for the cursor benchmarks, read from the committed artwork
// and registered as the showcase embeds them.
#pragma once

#include <array>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "host/graphics/Resources.h"

namespace CursorWork {

inline constexpr std::array<const char*, 4> kOverlays = {"BLATT_1", "BLATT_1_P", "BLATT_2", "BLATT_2_P"};

inline std::string OverlayFile(const char* name) {
  const std::string file = __FILE__;
  return file.substr(0, file.rfind("/bench/")) + "/app/resources/" + name + ".bmp";
}

inline void RegisterOverlays() {
  static std::map<std::string, std::vector<char>> bytes;
  for (const char* name : kOverlays) {
    std::ifstream file(OverlayFile(name), std::ios::binary);
    bytes[name].assign(std::istreambuf_iterator<char>(file), {});
    RegisterResourceData(name, bytes[name].data(), bytes[name].size());
  }
}

}  // namespace CursorWork
