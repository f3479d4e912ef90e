#include "platform/zeroed_allocator.h"

#include <sys/mman.h>

#include <cstdlib>

namespace platform {

namespace {

// The allocator's own first threshold for a block of its own.
constexpr std::size_t kOwnMapping = 128 * 1024;

}  // namespace

void* AllocateZeroed(std::size_t bytes) {
  if (bytes < kOwnMapping) return std::calloc(bytes, 1);
  void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return memory == MAP_FAILED ? nullptr : memory;
}

void FreeZeroed(void* memory, std::size_t bytes) noexcept {
  if (bytes < kOwnMapping)
    std::free(memory);
  else
    munmap(memory, bytes);
}

}  // namespace platform
