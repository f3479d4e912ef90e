// A crowd arriving: 10,000 characters listed by the server in the forty
// RangeRequest records it takes (250 characters to a record), all in view of
// the own character, through the dispatcher into the character list with
// the client's real drawing objects. Arriving must cost at most 20 ms in all;
// then the render tick's and the logic tick's work on the crowd must each stay
// well inside the 10 ms render tick.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "dispatch/nearby_record.h"
#include "dispatch/packet_processor.h"
#include "sample_graphics.h"
#include "world/players.h"
#include "world/players_peer.h"

namespace {

constexpr int kCrowd = 10'000;
constexpr int kPerRecord = 250;
constexpr std::uint8_t kRangeRequest = 29;
// The view's centre cell; the crowd stands on the 169 cells within six
// cells of it each way, all in range.
constexpr std::uint32_t kCentre = 100;

// The records of the whole crowd, as the server sends them.
std::vector<std::string> CrowdRecords() {
  std::vector<std::string> records;
  for (int first = 1; first <= kCrowd; first += kPerRecord) {
    std::vector<std::pair<std::string, std::string>> characters;
    for (int id = first; id < first + kPerRecord; ++id) {
      const auto n = static_cast<std::uint32_t>(id);
      characters.emplace_back("walker" + std::to_string(id),
                              dispatch::test::CharacterEntry(n, kCentre - 6 + n % 13,
                                                             kCentre - 6 + (n / 13) % 13));
    }
    records.push_back(dispatch::test::NearbyRecord(characters, "", ""));
  }
  return records;
}

struct Crowd {
  Crowd() { fixture.services.players = &players; }

  // The crowd arrives.
  void Arrive() {
    dispatch::PacketProcessor processor(fixture.services);
    for (const std::string& record : records) processor.Dispatch(3, kRangeRequest, record);
  }

  bench::SampleGraphics g{"crowd"};
  dispatch::test::DispatchFixture fixture;
  world::Players players{
      world::PlayersServices{g.drawing.get(), &fixture.game, *g.config, [] {}, [] { return 1; }}};
  const std::vector<std::string> records = CrowdRecords();
};

void BM_TenThousandCharactersArrive(benchmark::State& state) {
  Crowd crowd;
  for (auto _ : state) {
    state.PauseTiming();
    crowd.players.Clear();
    state.ResumeTiming();
    crowd.Arrive();
  }
  if (crowd.players.Count() != kCrowd) state.SkipWithError("the crowd did not arrive whole");
}
BENCHMARK(BM_TenThousandCharactersArrive)->Unit(benchmark::kMillisecond);

// A view of every character, as each render tick's drawing takes them.
std::int64_t ViewAll(const world::Players& players) {
  std::int64_t drawn = 0;
  for (std::int32_t i = 0; i < players.CharacterCount(); ++i)
    drawn += players.CharacterAt(i).resources != nullptr;
  return drawn;
}

// The render ticks that do the most with the list in the ticks after the
// crowd arrived: every fourth one composes pictures (four poses, the first
// ones of as many characters, each with its new pictures of half a
// megabyte), every twentieth one runs the range removal; never both. The
// runs are kept short: each composing tick adds two megabytes.
void BM_ComposingRenderTickWithTheCrowdInView(benchmark::State& state) {
  Crowd crowd;
  crowd.Arrive();
  std::int64_t drawn = 0;
  for (auto _ : state) {
    crowd.players.ComposeSprites();
    drawn += ViewAll(crowd.players);
  }
  benchmark::DoNotOptimize(drawn);
}
BENCHMARK(BM_ComposingRenderTickWithTheCrowdInView)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

void BM_RangeRenderTickWithTheCrowdInView(benchmark::State& state) {
  Crowd crowd;
  crowd.Arrive();
  std::int64_t drawn = 0;
  for (auto _ : state) {
    crowd.players.RemoveOutOfRange(kCentre, kCentre);
    drawn += ViewAll(crowd.players);
  }
  benchmark::DoNotOptimize(drawn);
  if (crowd.players.Count() != kCrowd) state.SkipWithError("characters in view were removed");
}
BENCHMARK(BM_RangeRenderTickWithTheCrowdInView)->Unit(benchmark::kMillisecond);

// The logic tick's 120 ms step of every character, with a quarter of them
// walking: every pose counts as composed, as once all are drawn.
void BM_LogicTickWithTheCrowdInView(benchmark::State& state) {
  Crowd crowd;
  crowd.Arrive();
  for (std::int32_t id = 1; id <= kCrowd; ++id)
    world::PlayersTestPeer::Record(crowd.players, id).poses.fill(true);
  std::int64_t n = 0;
  for (auto _ : state) {
    for (std::int32_t id = 1 + static_cast<std::int32_t>(n % 4); id <= kCrowd; id += 4) {
      const std::int32_t x = crowd.players.GetX(id);
      crowd.players.StartWalk(id, x + (n % 8 < 4 ? 1 : -1), crowd.players.GetY(id), 3);
    }
    crowd.players.Tick();
    ++n;
  }
}
BENCHMARK(BM_LogicTickWithTheCrowdInView)->Unit(benchmark::kMillisecond);

}  // namespace
