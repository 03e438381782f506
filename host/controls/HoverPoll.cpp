#include "host/controls/HoverPoll.h"

#include <utility>

void THoverPoll::Start() {
  if (FTimer != nullptr) return;
  FTimer = new TTimer(FOwner);
  FTimer->SetInterval(kInterval);
  FTimer->OnTimer = [this](TObject*) { FTick(); };
}

void THoverPoll::Stop() { delete std::exchange(FTimer, nullptr); }
