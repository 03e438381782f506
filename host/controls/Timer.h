// TTimer: the toolkit's timer component.
#pragma once

#include <memory>

#include "host/classes/Classes.h"

namespace platform {
class TTimer;
}

// A timer delivered through the message loop: OnTimer every Interval milliseconds while
// Enabled and Interval > 0.
class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value);
  Cardinal Interval() const { return FInterval; }
  void SetInterval(Cardinal value);
  TNotifyEvent OnTimer;

 protected:
  virtual void Timer();

 private:
  void UpdateTimer();
  bool FEnabled = true;
  Cardinal FInterval = 1000;
  std::unique_ptr<platform::TTimer> FTimer;  // made when first started
};
