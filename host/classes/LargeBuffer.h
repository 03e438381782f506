// An allocator for large pixel and file buffers: blocks of 8 MB and more are 2 MB
// aligned and advised for transparent huge pages, so first touching them costs a few
// faults rather than one for every 4 KB page. A few freed blocks are kept for the next
// large buffers, so that a picture loaded after another one writes into pages that are
// there already; the kernel may take their pages back meanwhile.
#pragma once

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

void* AllocateLargeBuffer(std::size_t bytes);
void FreeLargeBuffer(void* memory, std::size_t bytes);

template <class T>
struct TLargeBufferAllocator {
  using value_type = T;
  TLargeBufferAllocator() = default;
  template <class U>
  TLargeBufferAllocator(const TLargeBufferAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(AllocateLargeBuffer(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) { FreeLargeBuffer(p, n * sizeof(T)); }
  friend bool operator==(const TLargeBufferAllocator&, const TLargeBufferAllocator&) { return true; }
};

using TByteBuffer = std::vector<unsigned char, TLargeBufferAllocator<unsigned char>>;

// The same blocks, but elements made without a value are left as the memory held them:
// growing such a buffer of bytes writes nothing, so a fresh block is first touched where
// and when its bytes are written. For buffers whose every byte is written before it is
// read (picture rows that a decoder fills).
template <class T>
struct TUnclearedBufferAllocator : TLargeBufferAllocator<T> {
  TUnclearedBufferAllocator() = default;
  template <class U>
  TUnclearedBufferAllocator(const TUnclearedBufferAllocator<U>&) {}
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

using TPixelBuffer = std::vector<unsigned char, TUnclearedBufferAllocator<unsigned char>>;
