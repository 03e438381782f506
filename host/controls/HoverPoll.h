// The hover poll of shaped controls: while the pointer is over the control, the control
// is called back every few milliseconds, so that it notices the pointer leaving its
// shape (or the window) even where no leave message comes. The control starts the poll
// when it finds the pointer over it and stops it when the pointer has gone.
//
// One host timer serves every poll, and it runs only while some control polls. The
// pointer position a poll reads (GetCursorPos) changes only with pointer input, so the
// timer ticks every kInterval while the host hears of the pointer and slows down to
// kRestInterval once it has heard nothing for kSettleTicks ticks; the next pointer
// input (or SetCursorPos) brings it back to kInterval at once. The slow ticks still
// notice a control that moves, hides or changes its shape under a resting pointer.
#pragma once

#include <cstdint>
#include <functional>

#include "host/classes/Classes.h"

class THoverPoll {
 public:
  static constexpr Cardinal kInterval = 10;       // milliseconds, while the pointer moves
  static constexpr Cardinal kRestInterval = 100;  // milliseconds, while it rests
  static constexpr int kSettleTicks = 25;         // quiet fast ticks before resting

  // `Owner` is the control that polls; it is named as the sender of an error that a
  // tick raises.
  THoverPoll(TComponent* Owner, std::function<void()> Tick) : FOwner(Owner), FTick(std::move(Tick)) {}
  ~THoverPoll() { Stop(); }
  THoverPoll(const THoverPoll&) = delete;
  THoverPoll& operator=(const THoverPoll&) = delete;

  // Joins the shared poll; a running poll goes on.
  void Start();
  // Leaves the shared poll; also from inside the poll's own tick.
  void Stop();
  bool Active() const { return FSerial != 0; }

  // The interval the shared timer runs at now, in milliseconds (0 while nobody polls).
  static Cardinal CurrentInterval();
  // How many times the shared timer has ticked since the program started.
  static std::uint64_t TickCount();
  // One tick at once, as the timer gives it (for tests and benchmarks that need many).
  static void TickNow();

 private:
  friend class THoverPolls;
  TComponent* FOwner;
  std::function<void()> FTick;
  std::uint64_t FSerial = 0;  // its place in the shared poll; 0 when not polling
};

// The host heard of the pointer (input, SetCursorPos, the pointer leaving a window):
// the hover polls tick every THoverPoll::kInterval again.
void NoteHoverPointerActivity();
