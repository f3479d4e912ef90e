#pragma once

// What the benchmarks of the readers of large files share: the files' text
// and a read's time and peak memory.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "support/allocation_meter.h"

namespace bench {

constexpr std::size_t kMegabyte = 1000 * 1000;

// Lines repeated until the text holds `size` bytes.
inline std::string Repeated(const std::string& lines, std::size_t size) {
  std::string text;
  text.reserve(size + lines.size());
  while (text.size() < size) text += lines;
  return text;
}

// Runs one read per iteration and gives its time and, as the counter "peak",
// the most memory it held at once as a multiple of the file's size.
template <class Read>
void Measure(benchmark::State& state, std::size_t fileSize, Read read) {
  double peak = 0;
  for (auto _ : state) {
    const test_support::AllocationMeter meter;
    read();
    peak = std::max(peak, static_cast<double>(meter.PeakBytes()) / fileSize);
  }
  state.counters["peak"] = peak;
  state.counters["MB"] = static_cast<double>(fileSize) / kMegabyte;
}

}  // namespace bench
