#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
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

// The sound controller's ambient loop and effects, as a log of calls.
class FakeMapSound : public MapSoundService {
 public:
  void PlayAmbient(std::int32_t sound, std::int32_t distance) override {
    log.push_back("ambient " + std::to_string(sound) + " at " + std::to_string(distance));
  }
  void FadeOutAmbient() override { log.push_back("fade out"); }
  void PlayEffect(std::int32_t effect, std::int32_t attenuation) override {
    log.push_back("effect " + std::to_string(effect) + " at " + std::to_string(attenuation));
  }
  // The real one's rule, from the own cell the test sets.
  std::int32_t DistanceAttenuation(std::int32_t x, std::int32_t y) const override {
    return -200 * (std::abs(x - ownX) + std::abs(y - ownY));
  }

  std::int32_t ownX = 0;
  std::int32_t ownY = 0;
  std::vector<std::string> log;
};

// A map model over a maps folder, with fakes for what it calls: the music, a
// character list (holding whatever is added to it), an NPC table, the sound,
// a count of viewport redraws, a list of preloaded wall graphics and a log
// of the warp's requests.
struct MapHarness {
  MapHarness(std::filesystem::path mapsFolder, NpcValues npcTable)
      : npcs(std::move(npcTable)),
        map({music, players, [this] { return ownId; }, npcs, std::move(mapsFolder), &sound,
             [this] { ++redraws; }, [this](std::int32_t g) { preloadedWalls.push_back(g); },
             [this](std::int32_t m, std::int32_t id) {
               warpLog.push_back("accept " + std::to_string(m) + " " + std::to_string(id));
             },
             [this] { warpLog.push_back("typing off"); }}) {
    music.map = &map;
  }
  explicit MapHarness(std::filesystem::path mapsFolder)
      : MapHarness(std::move(mapsFolder), NpcValues("unused", false)) {}

  FakeMusic music;
  FakeMapSound sound;
  int redraws = 0;
  std::vector<std::int32_t> preloadedWalls;
  // The warp accepts sent and the typing switched off, in order.
  std::vector<std::string> warpLog;
  FakeDrawing drawing;
  FakeGameController game;
  core::Config config{core::Config::Mode::Client, "/nonexistent/quarvel-map-harness"};
  std::int32_t ownId = 1;
  Players players{{&drawing, &game, config, [] {}, [this] { return ownId; }}};
  NpcValues npcs;
  MapController map;
};

}  // namespace world
