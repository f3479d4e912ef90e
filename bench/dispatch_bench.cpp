// The dispatcher on the messages of a login: the table lookup of a family
// and action, the field copy and reads, and the character list into the
// selection characters. The ping's cost is set against copying its fields,
// the least any dispatch must do.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "dispatch/dispatch_fixture.h"
#include "dispatch/family_table.h"

namespace {

using dispatch::test::kSep;
using dispatch::test::Num;

std::string Entry(std::uint32_t number) {
  std::string entry = Num(number, 4);
  for (int i = 0; i < 6; ++i) entry += Num(1 + i, 1);
  for (int i = 0; i < 5; ++i) entry += Num(100 + i, 2);
  return entry;
}

void BM_Ping(benchmark::State& state) {
  dispatch::test::DispatchFixture f;
  dispatch::PacketProcessor processor(f.services);
  const std::string fields = Num(300, 2) + Num(5, 1);
  for (auto _ : state) {
    processor.Dispatch(8, 1, fields);
    f.log.clear();
  }
}
BENCHMARK(BM_Ping);

void BM_CopyOfPingFields(benchmark::State& state) {
  const std::string fields = Num(300, 2) + Num(5, 1);
  for (auto _ : state) {
    std::string copy(fields);
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_CopyOfPingFields);

void BM_UnknownFamilies(benchmark::State& state) {
  dispatch::test::DispatchFixture f;
  dispatch::PacketProcessor processor(f.services);
  const std::string fields = Num(1, 2);
  for (auto _ : state)
    for (int family = 53; family < 249; ++family)
      processor.Dispatch(1, static_cast<std::uint8_t>(family), fields);
  state.SetItemsProcessed(state.iterations() * (249 - 53));
}
BENCHMARK(BM_UnknownFamilies);

void BM_TableLookupEveryAction(benchmark::State& state) {
  std::int64_t found = 0;
  for (auto _ : state)
    for (const dispatch::FamilyRow& row : dispatch::FamilyTable::Families())
      for (const dispatch::ActionRow& action : row.actions)
        found += dispatch::FamilyTable::Find(row.family, action.action) != nullptr;
  benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_TableLookupEveryAction);

void BM_LoginWithThreeCharacters(benchmark::State& state) {
  dispatch::test::DispatchFixture f;
  dispatch::PacketProcessor processor(f.services);
  std::string fields = Num(3, 2) + Num(3, 1);
  for (std::uint32_t i = 1; i <= 3; ++i)
    fields += kSep + "character" + std::to_string(i) + kSep + Entry(70000 + i);
  for (auto _ : state) {
    processor.Dispatch(3, 4, fields);
    f.log.clear();
  }
}
BENCHMARK(BM_LoginWithThreeCharacters);

}  // namespace
