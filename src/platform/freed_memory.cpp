#include "platform/freed_memory.h"

#include <malloc.h>

namespace platform {

namespace {

// The allocator's own starting threshold; setting it fixes it there.
constexpr int kLargeBlock = 128 * 1024;

}  // namespace

void KeepLargeBlocksMapped() {
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

void ReturnFreedMemory() {
  malloc_trim(0);
}

}  // namespace platform
