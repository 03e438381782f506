// A platform timer: calls its handler every interval from the event loop.
#pragma once

#include <functional>
#include <memory>

namespace platform {

class TTimer {
 public:
  explicit TTimer(std::function<void()> tick);
  ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  void Start(int intervalMs);
  void Stop();
  bool Active() const;

 private:
  struct TImpl;
  std::unique_ptr<TImpl> F;
};

}  // namespace platform
