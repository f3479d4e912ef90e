#pragma once

#include <cstdint>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// The Bank family and the Locker messages that speak of the bank: the bank
// opens, a deposit or withdrawal lands, a larger locker is bought, the
// locker's capacity is told. None sends a request; the results work whether
// the bank window is open or not.
class BankMessages {
 public:
  static constexpr std::int32_t kGold = 1;
  static constexpr std::int32_t kGoldSound = 26;
  static constexpr std::int32_t kUpgradeText = 434;
  static constexpr std::int32_t kUpgradeIcon = 16;
  static constexpr std::int32_t kCapacityPair = 59;
  // A locker holds 25 items and 5 more for each level bought.
  static constexpr std::int32_t kBaseCapacity = 25;
  static constexpr std::int32_t kCapacityPerLevel = 5;

  // A deposit or withdrawal done: the gold held and the gold in the bank.
  static void Bank3(const DispatchServices& services, const Message& message);
  // The bank opens.
  static void Bank13(const DispatchServices& services, const Message& message);
  // A locker upgrade bought: the gold held and the new level.
  static void Locker11(const DispatchServices& services, const Message& message);
  // The locker's capacity at a level.
  static void Locker16(const DispatchServices& services, const Message& message);
  // The capacity text: the first "25" of the text gives way to the
  // capacity, or the capacity goes in front of a text without one.
  static std::string CapacityText(std::string text, std::int32_t level);
};

}  // namespace dispatch
