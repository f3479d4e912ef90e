#pragma once

#include <cstdint>
#include <functional>
#include <string>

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
  core::SfxControllerService* sfx = nullptr;
  const core::Config* config = nullptr;
  const world::MapController* map = nullptr;
  // The interface pictures, which hold the minimap state, while the game
  // screen exists; null otherwise.
  std::function<graphics::InterfaceGraphics*()> interfaceGraphics;
  core::InterfaceControllerService* status = nullptr;
  std::function<std::string(std::int32_t)> text;
  std::function<void()> raiseViewportRedraw;
};

}  // namespace input
