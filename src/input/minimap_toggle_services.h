#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"

namespace core {
class Config;
class InterfaceControllerService;
class SfxControllerService;
}  // namespace core
namespace graphics {
class InterfaceGraphics;
}
namespace world {
class MapController;
}

namespace input {

// What the minimap toggle reaches; every pointer may be empty while its
// object is not made, and what it would do is then left out.
struct MinimapToggleServices {
  core::ServicePtr<core::SfxControllerService> sfx{"input::MinimapToggleServices::sfx"};
  core::ServicePtr<const core::Config> config{"input::MinimapToggleServices::config"};
  core::ServicePtr<const world::MapController> map{"input::MinimapToggleServices::map"};
  // The interface pictures, which hold the minimap state, while the game
  // screen exists; null otherwise.
  core::Hook<graphics::InterfaceGraphics*()> interfaceGraphics{
      "input::MinimapToggleServices::interfaceGraphics"};
  core::ServicePtr<core::InterfaceControllerService> status{"input::MinimapToggleServices::status"};
  core::Hook<std::string(std::int32_t)> text{"input::MinimapToggleServices::text"};
  core::Hook<void()> raiseViewportRedraw{"input::MinimapToggleServices::raiseViewportRedraw"};
};

}  // namespace input
