// TObject, the root of the class tree, and the notify event.
#pragma once

#include <functional>

// The root of the class tree; polymorphic so that `dynamic_cast` serves as `is` and `as`.
class TObject {
 public:
  virtual ~TObject() = default;
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
