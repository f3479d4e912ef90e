#pragma once

#include <cstdint>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// The Shop family: a shop opens with its offers and recipes, and the buy,
// sell and craft results bring the inventory, the gold and the weights up
// to date. None sends a request; the results work whether the shop window
// is open or not.
class ShopMessages {
 public:
  static constexpr std::size_t kOfferSize = 9;
  static constexpr std::size_t kRecipeSize = 14;
  static constexpr std::int32_t kTradeSound = 26;
  static constexpr std::int32_t kCraftSound = 27;
  static constexpr std::int32_t kBoughtText = 145;
  static constexpr std::int32_t kSoldText = 144;
  static constexpr std::int32_t kLineIcon = 16;

  // The craft result: the weights, up to four ingredient amounts, the
  // crafted piece.
  static void Shop6(const DispatchServices& services, const Message& message);
  // The sell result.
  static void Shop12(const DispatchServices& services, const Message& message);
  // The buy result.
  static void Shop11(const DispatchServices& services, const Message& message);
  // The shop opens.
  static void Shop13(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
