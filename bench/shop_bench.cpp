// The shop's opening message at its largest: 64,008 bytes of one shop id,
// a short name and 7,111 offers that enter both lists, once with every item
// distinct and once all one item (each repeat adds to its row). The budget
// is 5 ms a message.
#include <benchmark/benchmark.h>

#include <string>

#include "dispatch/dispatch_fixture.h"
#include "dispatch/packet_processor.h"
#include "ui/game_popups.h"
#include "windows/shop_controller.h"

namespace {

using dispatch::test::kSep;
using dispatch::test::Num;

constexpr int kOffers = 7111;

std::string OpeningMessage(bool distinct) {
  std::string fields = Num(77, 2) + "Stall" + kSep;
  for (int i = 0; i < kOffers; ++i)
    fields += Num(distinct ? 2 + i : 2, 2) + Num(10, 3) + Num(5, 3) + Num(1, 1);
  return fields + kSep;
}

void BM_ShopOpening(benchmark::State& state) {
  const bool distinct = state.range(0) != 0;
  const std::string fields = OpeningMessage(distinct);
  dispatch::test::DispatchFixture f;
  windows::ShopController shop;
  f.services.shopMessages.shop = &shop;
  dispatch::PacketProcessor processor(f.services);
  for (auto _ : state) {
    processor.Dispatch(13, 13, fields);
    benchmark::DoNotOptimize(shop.BuyOffers().data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fields.size()));
  state.counters["bytes"] = static_cast<double>(fields.size());
}
BENCHMARK(BM_ShopOpening)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
