#include "host/streaming/NameFixups.h"
#include "host/classes/StringUtils.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace {

struct TFixup {
  TComponent* Instance;
  std::function<void(TComponent*)> Resolve;
};

std::vector<TFixup>& Fixups() {
  static std::vector<TFixup> fixups;
  return fixups;
}


}  // namespace

void AddNameFixup(TComponent* instance, std::function<void(TComponent*)> resolve) {
  Fixups().push_back({instance, std::move(resolve)});
}

void ResolveNameFixups(TComponent* instance) {
  std::vector<TFixup> mine;
  auto& all = Fixups();
  for (auto it = all.begin(); it != all.end();) {
    if (it->Instance == instance) {
      mine.push_back(std::move(*it));
      it = all.erase(it);
    } else {
      ++it;
    }
  }
  for (TFixup& f : mine) f.Resolve(instance);
}

void DropNameFixups(TComponent* instance) {
  auto& all = Fixups();
  all.erase(std::remove_if(all.begin(), all.end(), [instance](const TFixup& f) { return f.Instance == instance; }),
            all.end());
}

TComponent* FindSibling(TComponent* instance, const String& name) {
  TComponent* owner = instance != nullptr ? instance->Owner() : nullptr;
  if (owner == nullptr) return nullptr;
  if (SameText(owner->Name(), name)) return owner;
  return owner->FindComponent(name);
}
