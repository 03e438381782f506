#include "host/classes/LargeBuffer.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>

namespace {
constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kLarge = 4 * kHugePage;
}  // namespace

void* AllocateLargeBuffer(std::size_t bytes) {
  if (bytes < kLarge) return ::operator new(bytes);
  const std::size_t rounded = (bytes + kHugePage - 1) & ~(kHugePage - 1);
  void* memory = std::aligned_alloc(kHugePage, rounded);
  if (memory == nullptr) throw std::bad_alloc();
  madvise(memory, rounded, MADV_HUGEPAGE);
  return memory;
}

void FreeLargeBuffer(void* memory, std::size_t bytes) {
  if (bytes < kLarge)
    ::operator delete(memory);
  else
    std::free(memory);
}
