#pragma once

#include <string_view>

#include "dispatch/dispatch_services.h"

namespace dispatch {

// The own character record that ends the character-chosen reply: four
// texts and a token of numbers, spread over the status tab, the connection
// (privilege level), the paperdoll, the game controller, the hub's action
// cool-down and the interface's entering notice.
class OwnStatsRecord {
 public:
  // Paperdoll slots of the fifteen equipped items, in the record's order.
  static constexpr std::array<std::int32_t, 15> kEquipmentSlots = {8, 7, 15, 3,  6,  2,  1, 5,
                                                                   4, 9, 10, 11, 12, 13, 14};

  static void Read(const DispatchServices& services, std::string_view record);
  // The cool-down's position in the numbers token for a privilege level; 0
  // for the levels that set none.
  static std::size_t CooldownPosition(std::int32_t privilegeLevel);
};

}  // namespace dispatch
