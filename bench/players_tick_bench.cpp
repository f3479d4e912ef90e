// The character list's 120 ms animation tick over a crowded map, under the
// world lock as the logic thread runs it; it must stay far below 100 us.
#include <benchmark/benchmark.h>

#include <mutex>
#include <string>

#include "core/config.h"
#include "world/players.h"
#include "world/players_peer.h"

namespace {

class NoFriends : public world::SocialService {
 public:
  bool IsFriend(const std::string&) const override { return false; }
  bool IsIgnored(const std::string&) const override { return false; }
};

void BM_PlayersTick100(benchmark::State& state) {
  core::Config config(core::Config::Mode::Client, "/nonexistent/quarvel-bench");
  world::Players players(world::PlayersServices{nullptr, nullptr, config, [] {}, [] { return 1; }});
  NoFriends social;
  world::PlayersTickServices tick;
  tick.viewPixel = [] { return platform::Point{-320, -160}; };
  tick.setNameLabel = [](const std::string&, std::int32_t, std::int32_t) {};
  tick.social = &social;
  players.ConnectTick(tick);
  for (std::int32_t id = 1; id <= 100; ++id) {
    world::CharacterEntry entry;
    entry.id = id;
    entry.name = "walker" + std::to_string(id);
    entry.tag = "AB ";
    entry.x = 20 + id % 10;
    entry.y = 20 + id / 10;
    players.Add(entry);
    // Every pose composed, as after the first render ticks.
    world::PlayersTestPeer::Record(players, id).poses.fill(true);
  }
  players.SetHover(0, 0);
  std::mutex worldLock;
  std::int64_t n = 0;
  for (auto _ : state) {
    // A step, an attack, a bar and an emote queued on a quarter each, every
    // fourth tick, so that movement and the re-sort are always in the
    // measure. Queuing is measured with the tick: it costs far less, and
    // pausing the timer would cost more than both on a busy machine.
    if (n % 4 == 0)
      for (std::int32_t id = 1; id <= 100; ++id) {
        const std::int32_t d = static_cast<std::int32_t>((n / 4 + id) % 4);
        switch (id % 4) {
          case 0:
            players.StartWalk(id, players.GetX(id) + (d == 3) - (d == 1),
                              players.GetY(id) + (d == 0) - (d == 2), d);
            break;
          case 1:
            players.StartAttack(id, d, false);
            break;
          case 2:
            players.ShowDamage(id, 120, 0);
            players.ShowHealthBar(id, 50, 8);
            break;
          default:
            players.StartEmote(id, 1 + d);
        }
      }
    {
      std::lock_guard<std::mutex> hold(worldLock);
      players.Tick();
    }
    ++n;
  }
}
BENCHMARK(BM_PlayersTick100);

}  // namespace
