// The locker's put-in result at its largest: 64,008 bytes, the 8-byte head
// and 12,800 stored items, applied to a locker that already holds them all
// (each is found, compared and kept) and to an empty one (each is added).
// The budget is 5 ms a message.
#include <benchmark/benchmark.h>

#include <string>

#include "dispatch/dispatch_fixture.h"
#include "dispatch/packet_processor.h"
#include "windows/locker_controller.h"

namespace {

using dispatch::test::Num;

constexpr int kItems = 12800;

std::string PutInMessage() {
  std::string fields = Num(2, 2) + Num(0, 4) + Num(10, 1) + Num(90, 1);
  for (int i = 0; i < kItems; ++i) fields += Num(2 + i, 2) + Num(5, 3);
  return fields;
}

void BM_LockerPutIn(benchmark::State& state) {
  const bool filled = state.range(0) != 0;
  const std::string fields = PutInMessage();
  dispatch::test::DispatchFixture f;
  windows::LockerController locker;
  f.services.stores.locker = &locker;
  dispatch::PacketProcessor processor(f.services);
  for (auto _ : state) {
    state.PauseTiming();
    locker.Open("t", 2, 10);
    if (filled)
      for (int i = 0; i < kItems; ++i) locker.AddItem(2 + i, 4);
    state.ResumeTiming();
    processor.Dispatch(3, 37, fields);
    benchmark::DoNotOptimize(locker.Items().data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fields.size()));
  state.counters["bytes"] = static_cast<double>(fields.size());
}
BENCHMARK(BM_LockerPutIn)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
