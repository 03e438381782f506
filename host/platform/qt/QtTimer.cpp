// Platform timers on QTimer.
#include <QTimer>

#include "host/platform/Application.h"
#include "host/platform/Timer.h"

namespace platform {

struct TTimer::TImpl {
  std::function<void()> Tick;
  QTimer* Timer = nullptr;
};

TTimer::TTimer(std::function<void()> tick) : F(std::make_unique<TImpl>()) { F->Tick = std::move(tick); }

TTimer::~TTimer() {
  if (F->Timer != nullptr) {
    F->Timer->stop();
    F->Timer->disconnect();
    F->Timer->deleteLater();
  }
}

void TTimer::Start(int intervalMs) {
  if (F->Timer == nullptr) {
    EnsureApplication();
    F->Timer = new QTimer;
    // Qt keeps the connected copy alive while it runs, even when the tick frees this timer.
    QObject::connect(F->Timer, &QTimer::timeout, F->Timer, [tick = F->Tick] { tick(); });
  }
  F->Timer->start(intervalMs);
}

void TTimer::Stop() {
  if (F->Timer != nullptr) F->Timer->stop();
}

bool TTimer::Active() const { return F->Timer != nullptr && F->Timer->isActive(); }

}  // namespace platform
