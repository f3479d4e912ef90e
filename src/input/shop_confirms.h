#pragma once

#include <cstdint>

namespace windows {
class CrafterController;
class ShopController;
}  // namespace windows

namespace input {

class PopupConfirms;

// What confirming the shop's and the crafter's popups does: the buy and the
// sell question send their request, the amount boxes of the buy and sell
// rows ask the question for the number typed, and the craft question sends
// the craft request.
class ShopConfirms {
 public:
  static constexpr std::int32_t kBuyPurpose = 9;
  static constexpr std::int32_t kSellPurpose = 10;
  static constexpr std::int32_t kCraftPurpose = 27;
  static constexpr std::int32_t kBuyAmountPurpose = 8;
  static constexpr std::int32_t kSellAmountPurpose = 9;

  // Registers the five purposes; the windows outlive the registry.
  static void Register(PopupConfirms& confirms, windows::ShopController& shop,
                       windows::CrafterController& crafter);
};

}  // namespace input
