#pragma once

#include <cstdint>
#include <functional>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "platform/geometry.h"

namespace ui {
class GamePopups;
}
namespace windows {
class GameWindowSet;
}

namespace input {

// What the game screen's hover pass reaches. Any may be missing; what it
// serves is then left out.
struct GameHoverServices {
  core::ServicePtr<ui::GamePopups> popups{"input::GameHoverServices::popups"};
  core::ServicePtr<windows::GameWindowSet> windows{"input::GameHoverServices::windows"};
  core::Hook<void()> raiseViewportRedraw{"input::GameHoverServices::raiseViewportRedraw"};
  // The player menu's hover, when no popup took the pointer.
  core::Hook<void(std::int32_t, std::int32_t)> playerMenuHover{
      "input::GameHoverServices::playerMenuHover"};
  // The pointer lies on the map view (both edges inside).
  core::Hook<bool(std::int32_t, std::int32_t)> insideView{"input::GameHoverServices::insideView"};
  // The characters, NPCs, items and map cursor under the pointer, in that
  // order.
  core::Hook<void(std::int32_t, std::int32_t)> mapHover{"input::GameHoverServices::mapHover"};
  // The interface panel and the bottom-panel tab shown, which follow the
  // pointer even while a window is open.
  core::Hook<void(std::int32_t, std::int32_t)> panelHover{"input::GameHoverServices::panelHover"};
};

// The game screen's share of the 120 ms hover pass: the popups' drags, then
// the map when nothing is open, else the popups' button hovers and the first
// open window in the hover order, then the panel.
class GameHover {
 public:
  explicit GameHover(GameHoverServices services) : services_(std::move(services)) {}

  void HoverTick(std::int32_t x, std::int32_t y);

 private:
  // The popups and windows.
  void Elements(std::int32_t x, std::int32_t y);
  // A hover byte takes its new value; a change asks for a redraw.
  void Set(std::uint8_t& hover, bool over) const;
  // A popup's two buttons side by side: their x ranges and hover bytes, the
  // row's top, all relative to the popup's corner.
  struct Button {
    std::int32_t left;
    std::int32_t right;
    std::uint8_t* hover;
  };
  void Buttons(platform::Point at, std::int32_t top, Button first, Button second) const;

  GameHoverServices services_;
};

}  // namespace input
