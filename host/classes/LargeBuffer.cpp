#include "host/classes/LargeBuffer.h"

#include <sys/mman.h>

#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

// Under a sanitizer every buffer comes from the allocator it watches, exactly as large
// as asked for, so that a step past its end is caught.
#if defined(__SANITIZE_ADDRESS__)
#define TOLVEX_SANITIZED_BUFFERS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define TOLVEX_SANITIZED_BUFFERS 1
#endif
#endif
#ifndef TOLVEX_SANITIZED_BUFFERS
#define TOLVEX_SANITIZED_BUFFERS 0
#endif

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kLarge = 4 * kHugePage;
// Freed blocks kept for the next large buffers: a few pictures' worth.
constexpr std::size_t kKeptBlocks = 4;
constexpr std::size_t kKeptBytes = std::size_t(256) << 20;

std::size_t Rounded(std::size_t bytes) { return (bytes + kHugePage - 1) & ~(kHugePage - 1); }

// A fresh block of `bytes` (a multiple of the huge page size), aligned to a huge page.
void* MapBlock(std::size_t bytes) {
  void* mapped = mmap(nullptr, bytes + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = (start + kHugePage - 1) & ~std::uintptr_t(kHugePage - 1);
  if (aligned > start) munmap(mapped, aligned - start);
  const std::uintptr_t end = start + bytes + kHugePage;
  if (end > aligned + bytes) munmap(reinterpret_cast<void*>(aligned + bytes), end - (aligned + bytes));
  void* block = reinterpret_cast<void*>(aligned);
  madvise(block, bytes, MADV_HUGEPAGE);
  return block;
}

// Large blocks freed lately. A picture decoded after another one takes the memory the
// other one left, whose pages are there already, instead of pages that the kernel has
// to find and clear first (as much work again as writing the picture). The kept pages
// are handed back lazily (MADV_FREE): under memory pressure the kernel takes them, and
// a block whose pages it took reads as zeros and faults them in anew.
class TKeptBlocks {
 public:
  // The smallest kept block that holds `bytes`, cut down to them; null when none does.
  void* Take(std::size_t bytes) {
    const std::lock_guard<std::mutex> lock(FMutex);
    auto best = FBlocks.end();
    for (auto it = FBlocks.begin(); it != FBlocks.end(); ++it)
      if (it->Bytes >= bytes && (best == FBlocks.end() || it->Bytes < best->Bytes)) best = it;
    if (best == FBlocks.end()) return nullptr;
    const TBlock block = *best;
    FBlocks.erase(best);
    FTotal -= block.Bytes;
    if (block.Bytes > bytes) munmap(static_cast<char*>(block.Memory) + bytes, block.Bytes - bytes);
    return block.Memory;
  }

  // Keeps the block, the oldest kept ones going back to the system beyond the bounds.
  void Keep(void* memory, std::size_t bytes) {
    if (bytes > kKeptBytes) {
      munmap(memory, bytes);
      return;
    }
    madvise(memory, bytes, MADV_FREE);
    const std::lock_guard<std::mutex> lock(FMutex);
    FBlocks.push_back({memory, bytes});
    FTotal += bytes;
    while (FBlocks.size() > kKeptBlocks || FTotal > kKeptBytes) {
      munmap(FBlocks.front().Memory, FBlocks.front().Bytes);
      FTotal -= FBlocks.front().Bytes;
      FBlocks.erase(FBlocks.begin());
    }
  }

 private:
  struct TBlock {
    void* Memory;
    std::size_t Bytes;
  };
  std::mutex FMutex;
  std::vector<TBlock> FBlocks;  // the oldest first
  std::size_t FTotal = 0;
};

// Never destroyed: buffers of static objects may be freed after it would be.
TKeptBlocks& Kept() {
  static TKeptBlocks* const kept = new TKeptBlocks;
  return *kept;
}

}  // namespace

void* AllocateLargeBuffer(std::size_t bytes) {
  if (bytes < kLarge || TOLVEX_SANITIZED_BUFFERS) return ::operator new(bytes);
  const std::size_t rounded = Rounded(bytes);
  if (void* kept = Kept().Take(rounded)) return kept;
  return MapBlock(rounded);
}

void FreeLargeBuffer(void* memory, std::size_t bytes) {
  if (bytes < kLarge || TOLVEX_SANITIZED_BUFFERS)
    ::operator delete(memory);
  else
    Kept().Keep(memory, Rounded(bytes));
}
