#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"

namespace windows {
class CrafterController;
class ShopController;
}  // namespace windows

namespace dispatch {

// What the shop messages reach besides the inventory, the own values, the
// chat and the status line. A missing one leaves out what it would do.
struct ShopMessageServices {
  core::ServicePtr<windows::ShopController> shop{"dispatch::ShopMessageServices::shop"};
  core::ServicePtr<windows::CrafterController> crafter{"dispatch::ShopMessageServices::crafter"};
  // A line of the system tab that leaves the tab unmarked.
  core::Hook<void(std::int32_t icon, const std::string& text)> quietSystemLine{
      "dispatch::ShopMessageServices::quietSystemLine"};
};

}  // namespace dispatch
