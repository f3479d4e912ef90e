#pragma once

#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

#include "core/config.h"
#include "world/character_fakes.h"
#include "world/map_controller.h"
#include "world/npc_values.h"
#include "world/players.h"

namespace world {

// The sound controller's music as the map sees it: stopping forgets the
// map's music, as the real one does.
class FakeMusic : public MapMusicService {
 public:
  void RequestMusic(std::int32_t track) override { requests.push_back(track); }
  bool IsMusicPlaying() const override { return playing; }
  void StopMusic() override {
    ++stops;
    playing = false;
    if (map != nullptr) map->ClearMusic();
  }

  MapController* map = nullptr;
  bool playing = false;
  std::vector<std::int32_t> requests;
  int stops = 0;
};

// A map model over a maps folder, with fakes for what it calls: the music, a
// character list (holding whatever is added to it) and an NPC table.
struct MapHarness {
  MapHarness(std::filesystem::path mapsFolder, NpcValues npcTable)
      : npcs(std::move(npcTable)),
        map({music, players, [this] { return ownId; }, npcs, std::move(mapsFolder)}) {
    music.map = &map;
  }
  explicit MapHarness(std::filesystem::path mapsFolder)
      : MapHarness(std::move(mapsFolder), NpcValues("unused", false)) {}

  FakeMusic music;
  FakeDrawing drawing;
  FakeGameController game;
  core::Config config{core::Config::Mode::Client, "/nonexistent/quarvel-map-harness"};
  std::int32_t ownId = 1;
  Players players{{&drawing, &game, config, [] {}, [this] { return ownId; }}};
  NpcValues npcs;
  MapController map;
};

}  // namespace world
