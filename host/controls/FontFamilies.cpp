/*
 * Turns the raw family list of the font database into the names offered to a user. Each name loses
 * its foundry suffix and is paired with a lower-case key; the key decides on aliases, order and
 * duplicates, while the name as written is what comes back.
 */
#include "host/controls/FontFamilies.h"


#include <algorithm>
#include <array>

#include "host/classes/StringUtils.h"

namespace {

std::string Lower(const std::string& Text) { return LowerCase(Text); }

bool IsGenericAlias(const std::string& LowerName) {
  static const std::array<const char*, 12> kAliases = {"sans serif", "sans-serif", "serif", "sans",
                                                       "monospace", "mono", "cursive", "fantasy",
                                                       "system-ui", "emoji", "math", "fangsong"};
  return std::find(kAliases.begin(), kAliases.end(), LowerName) != kAliases.end();
}

// "Family [Foundry]" -> "Family".
std::string WithoutFoundry(const std::string& Name) {
  // "Courier [Adobe]" gives "Courier"; a name that does not end in "]" or has no " [" stays as it
  // is.
  if (Name.empty() || Name.back() != ']') return Name;
  const std::size_t open = Name.rfind(" [");
  return open == std::string::npos ? Name : Name.substr(0, open);
}

}  // namespace

std::vector<std::string> UserFontFamilies(const std::vector<std::string>& Families) {
  std::vector<std::pair<std::string, std::string>> named;  // lower case, as written
  named.reserve(Families.size() + 1);
  // Placed ahead of the families, so that this spelling survives if a family is called "default"
  // too. Sorting then moves it among the others: "Arial" comes before it.
  named.emplace_back("default", "Default");
  for (const std::string& family : Families) {
    const std::string name = WithoutFoundry(family);
    const std::string key = Lower(name);
    if (name.empty() || IsGenericAlias(key)) continue;
    named.emplace_back(key, name);
  }
  // The sort must be stable and come before unique: it brings equal keys together in input order,
  // and unique keeps the first of them.
  std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  named.erase(std::unique(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
              named.end());
  std::vector<std::string> result;
  result.reserve(named.size());
  for (auto& entry : named) result.push_back(std::move(entry.second));
  return result;
}
