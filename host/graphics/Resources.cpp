#include "host/graphics/Resources.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace {

String Key(const String& name) {
  String key = name;
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return key;
}

std::map<String, TResourceData>& Table() {
  static std::map<String, TResourceData> table;
  return table;
}

}  // namespace

void RegisterResourceData(const String& name, const void* data, std::size_t size) {
  Table()[Key(name)] = {data, size};
}

TResourceData FindResourceData(const String& name) {
  const auto found = Table().find(Key(name));
  return found != Table().end() ? found->second : TResourceData{};
}
