// Registers committed resource files of the showcase (app/resources/<NAME>.bmp) under
// their names, as the showcase embeds them, for tests of units that load resources.
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <vector>

#include "host/graphics/Resources.h"

inline void RegisterResourceFile(const String& name) {
  static std::map<String, std::vector<char>> bytes;  // the registry keeps pointers into these
  std::ifstream file(String(TOLVEX_SOURCE_DIR) + "/app/resources/" + name + ".bmp", std::ios::binary);
  bytes[name].assign(std::istreambuf_iterator<char>(file), {});
  RegisterResourceData(name, bytes[name].data(), bytes[name].size());
}

inline void RegisterResourceFiles(std::initializer_list<const char*> names) {
  for (const char* name : names) RegisterResourceFile(name);
}

// Every committed resource picture, as the showcase has them.
inline void RegisterAllResourceFiles() {
  for (const auto& entry : std::filesystem::directory_iterator(String(TOLVEX_SOURCE_DIR) + "/app/resources"))
    if (entry.path().extension() == ".bmp") RegisterResourceFile(entry.path().stem().string());
}
