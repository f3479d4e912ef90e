#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace windows {
class CrafterController;
class ShopController;
}  // namespace windows

namespace dispatch {

// What the shop messages reach besides the inventory, the own values, the
// chat and the status line. A missing one leaves out what it would do.
struct ShopMessageServices {
  windows::ShopController* shop = nullptr;
  windows::CrafterController* crafter = nullptr;
  // A line of the system tab that leaves the tab unmarked.
  std::function<void(std::int32_t icon, const std::string& text)> quietSystemLine;
};

}  // namespace dispatch
