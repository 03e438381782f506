// Resources embedded in the program ("HG", button pictures ...), found by name.
#pragma once

#include <cstddef>

#include "host/classes/Types.h"

struct TResourceData {
  const void* Data = nullptr;
  std::size_t Size = 0;
};

// Makes `data` known under `name` (case-insensitive); the bytes must outlive the program.
void RegisterResourceData(const String& name, const void* data, std::size_t size);
// The resource of that name, or an empty TResourceData.
TResourceData FindResourceData(const String& name);
