#pragma once

#include <cstddef>
#include <new>
#include <string>
#include <string_view>

#include <string.h>

namespace platform {

// Overwrites bytes with zeros in a way the compiler keeps, also right
// before the memory is freed.
inline void WipeBytes(void* bytes, std::size_t count) {
  explicit_bzero(bytes, count);
}

// Hands out memory as the global allocator does and wipes every block before
// giving it back, so that what a container held (a password above all) does
// not stay behind in freed memory, also when the container grows into a
// larger block.
template <typename T>
class WipingAllocator {
 public:
  using value_type = T;

  WipingAllocator() = default;
  template <typename U>
  WipingAllocator(const WipingAllocator<U>&) noexcept {}

  T* allocate(std::size_t count) { return static_cast<T*>(::operator new(count * sizeof(T))); }
  void deallocate(T* memory, std::size_t count) noexcept {
    WipeBytes(memory, count * sizeof(T));
    ::operator delete(memory);
  }

  template <typename U>
  bool operator==(const WipingAllocator<U>&) const noexcept {
    return true;
  }
};

// A text whose every buffer is wiped when it is freed. A short text lives
// inside the object itself, where no allocator reaches: a holder of a
// secret reserves more room than that first, so that the text lives in an
// allocated buffer from the start and moves of the object move its pointer.
using WipingString = std::basic_string<char, std::char_traits<char>, WipingAllocator<char>>;

// Empties a wiping text, overwriting what it held first.
inline void Wipe(WipingString& text) {
  WipeBytes(text.data(), text.size());
  text.clear();
}

}  // namespace platform
