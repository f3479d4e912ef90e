#pragma once

#include <cstddef>

namespace test_support {

// What a piece of code holds on the heap, for the tests and benchmarks that
// bound a reader's memory by the size of its input. A program that links
// allocation_meter.cpp has every block from operator new counted (malloc
// itself is not); a meter reports what happened from its making on. One
// meter at a time.
class AllocationMeter {
 public:
  AllocationMeter();

  // The most bytes held at once beyond what was held when the meter was made.
  std::size_t PeakBytes() const;
  // The blocks handed out since the meter was made.
  std::size_t Allocations() const;

 private:
  std::size_t startBytes_;
  std::size_t startAllocations_;
};

}  // namespace test_support
