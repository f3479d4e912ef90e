#pragma once

#include <cstdint>

#include "dispatch/dispatch_services.h"

namespace dispatch {

// The own gold as a paid service tells it: the inventory's amount of gold
// and the status values, both shown again.
class OwnGold {
 public:
  static constexpr std::int32_t kGold = 1;

  static void Set(const DispatchServices& services, std::int32_t gold);
};

}  // namespace dispatch
