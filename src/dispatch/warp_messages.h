#pragma once

#include <cstdint>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// Family Warp: the server moves the own character within the map or onto
// another one, sends the file of a map the client lacks, and replaces the
// current map's file. The map controller keeps the warp's state between the
// messages.
class WarpMessages {
 public:
  static constexpr std::int32_t kArrivalEffect = 2;
  // The spell effect of an arrival, 0-based.
  static constexpr std::int32_t kArrivalSpellEffect = 3;
  static constexpr std::int32_t kMapNameText = 32;
  static constexpr std::int32_t kDangerousMapType = 3;
  static constexpr std::int32_t kDangerousMapText = 426;
  static constexpr std::int32_t kDangerousMapSound = 38;
  static constexpr std::int32_t kRefreshSound = 6;
  static constexpr std::int32_t kServerNameText = 119;
  static constexpr std::int32_t kRefreshText = 120;

  // The warp request: stored, and applied at once unless a view walk or the
  // leave wait holds it back.
  static void Warp1(const DispatchServices& services, const Message& message);
  // The warp is done: the lists filled again and, into another map, the map
  // loaded.
  static void Warp5(const DispatchServices& services, const Message& message);
  // A new file of the current map.
  static void Warp6(const DispatchServices& services, const Message& message);
  // The map file of the pending warp. Taken only while it is awaited, and
  // written only when it is as long as the request said: an unasked or cut
  // file never replaces a good one.
  static void Warp8(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
