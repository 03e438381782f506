#include "host/controls/Timer.h"

#include "host/controls/ControlsPrivate.h"
#include "host/platform/Timer.h"

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) { UpdateTimer(); }

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool value) {
  if (FEnabled == value) return;
  FEnabled = value;
  UpdateTimer();
}

void TTimer::SetInterval(Cardinal value) {
  if (FInterval == value) return;
  FInterval = value;
  UpdateTimer();
}

void TTimer::UpdateTimer() {
  if (FTimer != nullptr) FTimer->Stop();
  if (!FEnabled || FInterval == 0) return;
  if (FTimer == nullptr)
    FTimer = std::make_unique<platform::TTimer>([this] { GuardHostCall(this, [this] { Timer(); }); });
  FTimer->Start(int(FInterval));
}

// The handler may free this timer, as a handler may free the component whose event it
// is: it runs from a copy, which keeps its closure alive to the end of the call, and
// nothing of the timer is touched after it (the platform timer itself goes later).
void TTimer::Timer() {
  if (const TNotifyEvent handler = OnTimer) handler(this);
}
