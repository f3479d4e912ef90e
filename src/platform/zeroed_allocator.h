#pragma once

#include <cstddef>
#include <limits>
#include <new>
#include <utility>

namespace platform {

// Zeroed memory of that many bytes; null when there is none. A large block
// is a mapping of its own, made of the system's zero pages, which cost
// nothing until written and go back to the system when freed. Calloc would
// give such a block too, but only until the allocator's threshold for one
// has risen (it does when the first is freed): from then on the block comes
// from the heap, where calloc clears it by writing every byte.
void* AllocateZeroed(std::size_t bytes);
// Frees what AllocateZeroed gave for the same number of bytes.
void FreeZeroed(void* memory, std::size_t bytes) noexcept;

// Allocates zeroed memory (AllocateZeroed) and leaves value-initialised
// elements as they came: a picture's surfaces are made at start-up and many
// pixels are never drawn. Only for trivial types whose value-initialised
// state is all zero bytes, in containers that never shrink and grow again
// unless they write every element after (as Surface::Reshape does).
template <typename T>
class ZeroedAllocator {
 public:
  using value_type = T;

  ZeroedAllocator() = default;
  template <typename U>
  ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}

  T* allocate(std::size_t count) {
    if (count > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_alloc();
    void* memory = AllocateZeroed(count * sizeof(T));
    if (memory == nullptr) throw std::bad_alloc();
    return static_cast<T*>(memory);
  }
  void deallocate(T* memory, std::size_t count) noexcept { FreeZeroed(memory, count * sizeof(T)); }

  // Value-initialised: already zero.
  template <typename U>
  void construct(U*) noexcept {}
  template <typename U, typename... Arguments>
  void construct(U* at, Arguments&&... arguments) {
    ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
  }

  template <typename U>
  bool operator==(const ZeroedAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace platform
