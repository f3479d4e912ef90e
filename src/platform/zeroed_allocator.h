#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

namespace platform {

// Allocates with calloc and leaves value-initialised elements as calloc gave
// them. A large block comes from the system's zero pages, which cost nothing
// until written: a picture's surfaces are made at start-up and many pixels
// are never drawn. Only for trivial types whose value-initialised state is
// all zero bytes, in containers that never shrink and grow again unless they
// write every element after (as Surface::Reshape does).
template <typename T>
class ZeroedAllocator {
 public:
  using value_type = T;

  ZeroedAllocator() = default;
  template <typename U>
  ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}

  T* allocate(std::size_t count) {
    void* memory = std::calloc(count, sizeof(T));
    if (memory == nullptr) throw std::bad_alloc();
    return static_cast<T*>(memory);
  }
  void deallocate(T* memory, std::size_t) noexcept { std::free(memory); }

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
