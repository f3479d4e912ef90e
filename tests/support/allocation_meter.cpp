/*
 * Replaces the global operator new and delete forms so that each block comes from malloc and goes
 * back through free, while three shared atomic counters track the bytes held, the most bytes held
 * and the blocks handed out. Allocate and Release keep the bytes-held count, and an
 * AllocationMeter reports differences from the values it read when it was made.
 */
#include "support/allocation_meter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};
std::atomic<std::size_t> allocations{0};

void* Allocate(std::size_t size) {
  // A zero-byte request becomes one byte, because malloc(0) may return null, which the next line
  // would take as a failed allocation.
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  ++allocations;
  // Counts the usable size, which can exceed the size asked for, so that Release can subtract the
  // same amount without knowing the request.
  const std::size_t live = liveBytes += malloc_usable_size(block);
  std::size_t peak = peakBytes.load();
  // On failure compare_exchange_weak reloads peak; the loop ends once the peak is at least live or
  // the store succeeds, so concurrent allocations never lower it.
  while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
  }
  return block;
}

void Release(void* block) {
  if (block == nullptr) return;
  liveBytes -= malloc_usable_size(block);
  std::free(block);
}

}  // namespace

// Every form that a sanitizer would otherwise keep for itself is replaced, so
// that a block always goes back the way it came.
void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept {
  return operator new(size, nothrow);
}
void operator delete(void* block) noexcept {
  Release(block);
}
void operator delete[](void* block) noexcept {
  Release(block);
}
void operator delete(void* block, std::size_t) noexcept {
  Release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  Release(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
  Release(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
  Release(block);
}

namespace test_support {

AllocationMeter::AllocationMeter()
    : startBytes_(liveBytes.load()), startAllocations_(allocations.load()) {
  // The peak counter is shared, so making a meter resets it for every meter, and PeakBytes never
  // underflows because the peak only grows from here.
  peakBytes = startBytes_;
}

std::size_t AllocationMeter::PeakBytes() const {
  return peakBytes.load() - startBytes_;
}

std::size_t AllocationMeter::Allocations() const {
  return allocations.load() - startAllocations_;
}

}  // namespace test_support
