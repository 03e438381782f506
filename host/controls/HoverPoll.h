// The hover poll of shaped controls: while the pointer is over the control, a timer
// calls the control back every few milliseconds, so that it notices the pointer
// leaving its shape (or the window) even where no leave message comes. The control
// starts the poll when it finds the pointer over it and stops it when the pointer has
// gone; each stay over the control has a timer of its own, owned by the control.
#pragma once

#include <functional>

#include "host/controls/Timer.h"

class THoverPoll {
 public:
  static constexpr Cardinal kInterval = 10;  // milliseconds

  THoverPoll(TComponent* Owner, std::function<void()> Tick) : FOwner(Owner), FTick(std::move(Tick)) {}
  ~THoverPoll() { Stop(); }
  THoverPoll(const THoverPoll&) = delete;
  THoverPoll& operator=(const THoverPoll&) = delete;

  // Starts polling; a running poll goes on with its timer.
  void Start();
  // Stops polling and frees the timer; also from inside the poll's own tick.
  void Stop();
  bool Active() const { return FTimer != nullptr; }
  TTimer* Timer() const { return FTimer; }

 private:
  TComponent* FOwner;
  std::function<void()> FTick;
  TTimer* FTimer = nullptr;  // a component of FOwner
};
