/*
 * Maps upper-cased names to byte blocks, storing only pointer and size, in a table made on first
 * use so that initialisers elsewhere can register.
 */
#include "host/graphics/Resources.h"


#include <map>

#include "host/classes/StringUtils.h"

namespace {

String Key(const String& name) { return UpperCase(name); }

std::map<String, TResourceData>& Table() {
  static std::map<String, TResourceData> table;
  return table;
}

}  // namespace

void RegisterResourceData(const String& name, const void* data, std::size_t size) {
  // A repeated name replaces the earlier entry.
  Table()[Key(name)] = {data, size};
}

TResourceData FindResourceData(const String& name) {
  const auto found = Table().find(Key(name));
  return found != Table().end() ? found->second : TResourceData{};
}
