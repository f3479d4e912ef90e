#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/geometry.h"

namespace core {
class AnimationController;
class SfxControllerService;
}  // namespace core
namespace protocol {
class PacketOperator;
}
namespace ui {
class GameController;
class GameScreenService;
}  // namespace ui
namespace world {
class MapController;
class Players;
}  // namespace world

namespace input {

class GameShortcutService;

// What a press on the map view reaches besides the map, the characters and
// the game controller. A missing one leaves out what it would do.
struct MapClickServices {
  world::MapController& map;
  const world::Players& players;
  ui::GameController& game;
  protocol::PacketOperator* requests = nullptr;
  // The click cool-down of lockers and chests.
  core::AnimationController* hub = nullptr;
  core::SfxControllerService* sfx = nullptr;
  // The status line, the message box and the spell panel's cast under way.
  ui::GameScreenService* screen = nullptr;
  // The hotkey bar closes when the paperdoll is asked for.
  GameShortcutService* shortcuts = nullptr;
  std::function<std::int32_t()> ownId;
  std::function<std::string(std::int32_t)> text;
  // The in-game message box is open.
  std::function<bool()> messageOpen;
  // The mouse handler takes no other press until the message box is answered.
  std::function<void()> holdInput;
};

// A press on the map view with nothing open and nothing dragged: it acts on
// what lies under it (seats, map objects, characters) and otherwise walks to
// the cell under the pointer. The press's own coordinates (x, y on the
// logical screen) are tested, the walk goes to the stored pointer cell.
class MapClicks {
 public:
  static constexpr std::int32_t kSignSound = 4;
  static constexpr std::int32_t kMenuSound = 3;

  explicit MapClicks(MapClickServices services) : s_(std::move(services)) {}

  // Stops the click walk, then the left button's steps in their order until
  // one takes the press, or the right button's.
  void Press(std::int32_t x, std::int32_t y, bool right);

 private:
  using Step = bool (MapClicks::*)(std::int32_t, std::int32_t);
  // Each step is true when it took the press.
  bool UseChair(std::int32_t x, std::int32_t y);
  bool StandUp(std::int32_t x, std::int32_t y);
  bool WalkToChair(std::int32_t x, std::int32_t y);
  bool UseLockerOrChest(std::int32_t x, std::int32_t y);
  bool ShowSign(std::int32_t x, std::int32_t y);
  bool OpenBoard(std::int32_t x, std::int32_t y);
  bool PlayJukebox(std::int32_t x, std::int32_t y);
  bool OpenDoor(std::int32_t x, std::int32_t y);
  bool WalkToPointer(std::int32_t x, std::int32_t y);
  void RightPress(std::int32_t x, std::int32_t y);

  static constexpr std::array<Step, 9> kLeftSteps = {
      &MapClicks::UseChair,         &MapClicks::StandUp,  &MapClicks::WalkToChair,
      &MapClicks::UseLockerOrChest, &MapClicks::ShowSign, &MapClicks::OpenBoard,
      &MapClicks::PlayJukebox,      &MapClicks::OpenDoor, &MapClicks::WalkToPointer};

  std::int32_t OwnId() const { return s_.ownId ? s_.ownId() : 0; }
  std::string Text(std::int32_t n) const { return s_.text ? s_.text(n) : std::string(); }
  void SetStatus(std::int32_t kind, const std::string& text) const;
  // A found path drops the spell being cast.
  void FindPath(platform::Point cell);
  bool NextToOwn(platform::Point cell) const;

  MapClickServices s_;
};

}  // namespace input
