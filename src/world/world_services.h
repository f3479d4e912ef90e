#pragma once

// What the world model asks of the subsystems above it. They implement these;
// the world holds them through these small interfaces only.

#include <cstdint>
#include <string>

namespace world {

// The own-character actions: the player right-click menu.
class GameControllerService {
 public:
  virtual ~GameControllerService() = default;
  virtual bool IsPlayerMenuOpen() const = 0;
  // The id of the character the menu was opened on; -1 while closed.
  virtual std::int32_t PlayerMenuPlayerId() const = 0;
  virtual void ClosePlayerMenu() = 0;
};

// The own character's step along a found path, as the game controller takes
// it for the path finder's auto-walk.
class OwnStepService {
 public:
  virtual ~OwnStepService() = default;
  // The warp at the cell needs a higher level than the own character has:
  // actions are locked and the status line says so. True when refused.
  virtual bool RefuseWarp(std::int32_t x, std::int32_t y) = 0;
  // Starts the view walk and the animation and sends the walk request.
  virtual void TakePathStep(std::int32_t direction, std::int32_t x, std::int32_t y,
                            bool fromJumpCell) = 0;
};

// The sound controller's music, as the map starts and stops it.
class MapMusicService {
 public:
  virtual ~MapMusicService() = default;
  // Queues a music track; the render loop starts it.
  virtual void RequestMusic(std::int32_t track) = 0;
  virtual bool IsMusicPlaying() const = 0;
  // Stops the track and forgets the map's music (MapController::ClearMusic).
  virtual void StopMusic() = 0;
};

// The friends and ignore lists, by name.
class SocialService {
 public:
  virtual ~SocialService() = default;
  virtual bool IsFriend(const std::string& name) const = 0;
  virtual bool IsIgnored(const std::string& name) const = 0;
};

// The sound controller's ambient loop and effects, as the map tick plays them.
class MapSoundService {
 public:
  virtual ~MapSoundService() = default;
  // The looping ambient sound at a distance in cells from its nearest source.
  virtual void PlayAmbient(std::int32_t sound, std::int32_t distance) = 0;
  virtual void FadeOutAmbient() = 0;
  // An effect at an attenuation in hundredths of a decibel.
  virtual void PlayEffect(std::int32_t effect, std::int32_t attenuation) = 0;
  // -200 per cell from the own character to the cell.
  virtual std::int32_t DistanceAttenuation(std::int32_t x, std::int32_t y) const = 0;
};

}  // namespace world
