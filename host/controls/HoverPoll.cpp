#include "host/controls/HoverPoll.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "host/controls/ControlsPrivate.h"
#include "host/platform/Timer.h"

// The polls that run, in the order they started, and the one timer that ticks them.
class THoverPolls {
 public:
  // Never destroyed: a poll left running at exit must not outlive the platform.
  static THoverPolls& Instance() {
    static THoverPolls* polls = new THoverPolls;
    return *polls;
  }

  void Add(THoverPoll* poll) {
    poll->FSerial = ++FLastSerial;
    FPolls.push_back({poll, poll->FSerial});
    if (FPolls.size() == 1) {
      FQuietTicks = 0;
      Run(THoverPoll::kInterval);
    }
  }

  void Remove(THoverPoll* poll) {
    std::erase_if(FPolls, [poll](const TEntry& e) { return e.Poll == poll; });
    poll->FSerial = 0;
    // The platform timer goes with the last poll, also from inside its own tick: the
    // tick's closure outlives it.
    if (FPolls.empty()) {
      FTimer.reset();
      FInterval = 0;
    }
  }

  void PointerActivity() {
    FQuietTicks = 0;
    if (FInterval == THoverPoll::kRestInterval) Run(THoverPoll::kInterval);
  }

  Cardinal Interval() const { return FInterval; }
  std::uint64_t Ticks() const { return FTicks; }

  // Ticks every poll that ran when the tick began and still runs when its turn comes:
  // a tick may stop, start or free any poll, its own included. A serial number tells a
  // poll that left from a new one at the same address.
  void Tick() {
    ++FTicks;
    const std::vector<TEntry> polls = FPolls;
    for (const TEntry& e : polls) {
      const bool running = std::any_of(FPolls.begin(), FPolls.end(), [&e](const TEntry& p) {
        return p.Poll == e.Poll && p.Serial == e.Serial;
      });
      if (!running) continue;
      // The callback is copied: the tick may free the poll it belongs to.
      const std::function<void()> tick = e.Poll->FTick;
      GuardHostCall(e.Poll->FOwner, tick);
    }
    if (!FPolls.empty() && FInterval == THoverPoll::kInterval && ++FQuietTicks >= THoverPoll::kSettleTicks)
      Run(THoverPoll::kRestInterval);
  }

 private:
  struct TEntry {
    THoverPoll* Poll;
    std::uint64_t Serial;
  };

  void Run(Cardinal interval) {
    FInterval = interval;
    if (!FTimer) FTimer = std::make_unique<platform::TTimer>([this] { Tick(); });
    FTimer->Start(int(interval));
  }

  std::vector<TEntry> FPolls;
  std::uint64_t FLastSerial = 0;
  std::uint64_t FTicks = 0;
  int FQuietTicks = 0;
  Cardinal FInterval = 0;
  std::unique_ptr<platform::TTimer> FTimer;
};

void THoverPoll::Start() {
  if (!Active()) THoverPolls::Instance().Add(this);
}

void THoverPoll::Stop() {
  if (Active()) THoverPolls::Instance().Remove(this);
}

Cardinal THoverPoll::CurrentInterval() { return THoverPolls::Instance().Interval(); }

std::uint64_t THoverPoll::TickCount() { return THoverPolls::Instance().Ticks(); }

void THoverPoll::TickNow() { THoverPolls::Instance().Tick(); }

void NoteHoverPointerActivity() { THoverPolls::Instance().PointerActivity(); }
