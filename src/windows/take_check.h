#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"

namespace ui {
class GamePopups;
}
namespace world {
class ItemValues;
}

namespace windows {

class ShopInventoryService;
class ShopPurseService;

// Whether one piece of a stored item may be taken out of the locker or a
// chest: the inventory must have room for it and its weight must not pass
// the maximum. A refusal shows its notice and its status line.
class TakeCheck {
 public:
  struct Services {
    core::ServicePtr<const world::ItemValues> items{"windows::TakeCheck::Services::items"};
    core::ServicePtr<ShopInventoryService> inventory{"windows::TakeCheck::Services::inventory"};
    core::ServicePtr<const ShopPurseService> purse{"windows::TakeCheck::Services::purse"};
    core::ServicePtr<ui::GamePopups> popups{"windows::TakeCheck::Services::popups"};
    core::Hook<void(std::int32_t kind, const std::string& text)> statusMessage{
        "windows::TakeCheck::Services::statusMessage"};
    core::Hook<std::string(std::int32_t)> text{"windows::TakeCheck::Services::text"};
  };
  enum Text : std::int32_t { kCaption = 40, kNoRoom = 64, kTooHeavy = 86 };

  explicit TakeCheck(Services services) : s_(std::move(services)) {}

  bool Allows(std::int32_t item) const;

 private:
  void Refuse(std::int32_t text, std::int32_t kind) const;
  std::string Text(std::int32_t n) const { return s_.text ? s_.text(n) : std::string(); }

  Services s_;
};

}  // namespace windows
