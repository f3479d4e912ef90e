#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "graphics/balloon.h"
#include "platform/geometry.h"
#include "world/player.h"

namespace world {

// One NPC standing on the map. The NPC list owns the listed records and hands
// out copies: a copy shares the balloon without owning it alone, so dropping
// a copy never frees what the listed NPC still shows.
class Npc {
 public:
  // A walk or an attack: queued, then running frame by frame. The health
  // bar (only its first width is ever set) and the damage number are the
  // characters' own.
  using Action = ActionState;
  using Bar = BarState;
  using Damage = DamageState;
  struct SpellEffect {
    bool pending = false;
    bool running = false;
    std::int32_t number = 0;
    std::int32_t frame = 0;
    std::int32_t lastFrame = 0;
    std::int32_t loopsLeft = 0;
    std::array<std::uint8_t, 3> layers{};
  };
  static constexpr std::size_t kBalloonQueue = 6;
  // Frames of the standing animation: 0, 1, 2, 3 and then this, before 0.
  static constexpr std::uint8_t kIdleWrap = 255;

  // Makes a balloon from the speaker's name, the text and a colour kind.
  using BalloonMaker = std::function<std::unique_ptr<graphics::Balloon>(
      const std::string&, const std::string&, std::int32_t)>;

  // Queues the text while a balloon still has steps to run; otherwise shows
  // it at once for a third of its length plus 24 steps.
  void ShowBalloon(const BalloonMaker& make, const std::string& speaker, const std::string& text,
                   std::int32_t colour);
  // The current balloon ends; the first queued text takes its place.
  void NextBalloon(const BalloonMaker& make);
  void RemoveBalloon();
  // The pixel shift of a walking or attacking NPC, added to a screen point.
  platform::Point ActionOffset() const;
  // The balloon, when there is one, centred above the head: viewPixel is the
  // map view's pixel offset, shake the screen shake's x offset.
  void DrawBalloon(platform::Point viewPixel, std::int32_t shake) const;

  std::int32_t index = -1;
  std::int32_t firstIndex = -1;
  std::int32_t recordId = 0;
  std::int32_t graphic = 0;
  std::uint8_t idleFrame = 0;
  bool dying = false;
  bool killedByDamage = false;
  std::int16_t dyingCountdown = 0;
  bool nameLabelShown = false;
  std::string name;
  bool redraw = false;
  Action walk;
  Action attack;
  SpellEffect effect;
  std::int32_t targetX = 0;
  std::int32_t targetY = 0;
  std::int32_t targetFacing = 0;
  std::int32_t targetWalkDirection = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t facing = 0;
  std::int32_t spriteWidth = 0;
  std::int32_t spriteHeight = 0;
  Bar bar;
  Damage damage;
  std::int16_t balloonSteps = 0;
  bool balloonShown = false;
  std::shared_ptr<graphics::Balloon> balloon;
  std::array<std::string, kBalloonQueue> queuedTexts;
  std::array<std::int32_t, kBalloonQueue> queuedColours{};
  std::int32_t queued = 0;
};

}  // namespace world
