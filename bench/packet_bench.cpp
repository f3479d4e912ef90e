// Sending and receiving 1 KiB frames: BuildPacket (sequence byte, scramble,
// length) and the receive side (cutting the frame, unscrambling it), against
// a plain copy of the same bytes. Counters report bytes per second and heap
// allocations per frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <random>
#include <string>

#include "protocol/packet_builder.h"
#include "protocol/packet_scrambler.h"
#include "protocol/receive_buffer.h"

namespace {

std::atomic<long> allocations{0};

constexpr std::size_t kFrameBytes = 1024;
constexpr std::uint8_t kKey = 6;  // divides many bytes: long runs to reverse

std::string RandomBytes(std::size_t size) {
  std::mt19937 random(4101);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(1 + random() % 255);
  return bytes;
}

void Report(benchmark::State& state, long allocationsBefore) {
  const auto frames = static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFrameBytes));
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations.load() - allocationsBefore) / frames;
}

void BM_BuildPacket(benchmark::State& state) {
  protocol::PacketBuilder builder;
  builder.SetSequenceStart(70);
  const std::string fields = RandomBytes(kFrameBytes - 3);  // payload of exactly 1 KiB
  const long before = allocations.load();
  for (auto _ : state) {
    std::string frame = builder.BuildPacket(kKey, 8, 6, fields);
    benchmark::DoNotOptimize(frame.data());
  }
  Report(state, before);
}
BENCHMARK(BM_BuildPacket);

void BM_ReceiveUnscramble(benchmark::State& state) {
  protocol::PacketBuilder builder;
  const std::string frame = builder.BuildPacket(kKey, 8, 6, RandomBytes(kFrameBytes - 3));
  protocol::ReceiveBuffer buffer;
  std::string plain;
  const long before = allocations.load();
  for (auto _ : state) {
    buffer.Append(frame);
    std::string_view payload;
    while (buffer.NextPayload(payload)) {
      protocol::PacketScrambler::UnscramblePayload(kKey, payload, plain);
      benchmark::DoNotOptimize(plain.data());
    }
  }
  Report(state, before);
}
BENCHMARK(BM_ReceiveUnscramble);

// The bandwidth limit the two above are measured against.
void BM_CopyReference(benchmark::State& state) {
  const std::string source = RandomBytes(kFrameBytes);
  std::string target(kFrameBytes, '\0');
  const long before = allocations.load();
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), kFrameBytes);
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  Report(state, before);
}
BENCHMARK(BM_CopyReference);

}  // namespace

// Counting replacements of the global allocation functions. GCC cannot see
// that these free() calls pair with the malloc() below.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
