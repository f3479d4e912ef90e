#pragma once

// What the own-character actions reach of the panels, windows and popups of
// the game screen, each through its narrow view. They are made after the game
// controller and handed over once they exist; a missing one leaves out what
// it would do.

#include <cstdint>
#include <functional>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "platform/geometry.h"

namespace core {
class AnimationController;
class Config;
class SfxControllerService;
}  // namespace core
namespace protocol {
class PacketOperator;
}
namespace world {
class ItemValues;
class Npcs;
}  // namespace world

namespace ui {

// The status panel: the own level and skill points.
class OwnStatusService {
 public:
  virtual ~OwnStatusService() = default;
  virtual std::int32_t Level() const = 0;
  virtual std::int32_t SP() const = 0;
  virtual void SetSP(std::int32_t sp, std::int32_t flag) = 0;
};

// The inventory's keys and the paperdoll's equipment.
class OwnEquipmentService {
 public:
  virtual ~OwnEquipmentService() = default;
  virtual bool HasKey(std::int32_t key) const = 0;
  // The item id in a paperdoll slot; 0 when empty.
  virtual std::int32_t EquippedItem(std::int32_t slot) const = 0;
};

// The game screen around the view: the status line, the message box, the
// spell panel's cast under way, and the way back to the menu.
class GameScreenService {
 public:
  virtual ~GameScreenService() = default;
  virtual void SetStatusMessage(std::int32_t kind, const std::string& text) = 0;
  virtual void ShowMessage(std::int32_t buttons, std::int32_t purpose, const std::string& caption,
                           const std::string& text) = 0;
  virtual void CancelCast() = 0;
  virtual void LeaveGame() = 0;
};

struct OwnActionServices {
  core::ServicePtr<protocol::PacketOperator> requests{"ui::OwnActionServices::requests"};
  core::ServicePtr<core::AnimationController> hub{"ui::OwnActionServices::hub"};
  core::ServicePtr<core::SfxControllerService> sfx{"ui::OwnActionServices::sfx"};
  core::ServicePtr<const core::Config> config{"ui::OwnActionServices::config"};
  core::ServicePtr<const world::ItemValues> items{"ui::OwnActionServices::items"};
  core::ServicePtr<OwnStatusService> status{"ui::OwnActionServices::status"};
  core::ServicePtr<OwnEquipmentService> equipment{"ui::OwnActionServices::equipment"};
  core::ServicePtr<GameScreenService> screen{"ui::OwnActionServices::screen"};
  // The map's NPCs: a living one blocks a step.
  core::ServicePtr<const world::Npcs> npcs{"ui::OwnActionServices::npcs"};
  core::Hook<std::int32_t()> ownId{"ui::OwnActionServices::ownId"};
  core::Hook<std::int32_t()> privilegeLevel{"ui::OwnActionServices::privilegeLevel"};
  // Ends the connection as any disconnect does.
  core::Hook<void()> closeSocket{"ui::OwnActionServices::closeSocket"};
  core::Hook<std::string(std::int32_t)> text{"ui::OwnActionServices::text"};
  // A language text pair's first line (false) or second line (true).
  core::Hook<std::string(std::int32_t, bool)> pairedText{"ui::OwnActionServices::pairedText"};
  core::Hook<void()> raiseViewportRedraw{"ui::OwnActionServices::raiseViewportRedraw"};
  // The game view's rectangle on the logical screen.
  core::Hook<platform::Rect()> viewRect{"ui::OwnActionServices::viewRect"};
};

}  // namespace ui
