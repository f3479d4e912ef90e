#pragma once

#include <cstdint>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// The Chest family: a chest opens with what it holds, its content changes,
// a put-in or take-out lands, a locked chest or a chest notice is told. None
// sends a request.
class ChestMessages {
 public:
  static constexpr std::int32_t kChestSound = 4;
  static constexpr std::int32_t kOpenedText = 111;
  static constexpr std::int32_t kTakeHintText = 116;
  static constexpr std::int32_t kNoticeText = 117;
  static constexpr std::int32_t kLockedText = 112;
  static constexpr std::int32_t kNeedsKeyText = 114;
  static constexpr std::int32_t kLockedPair = 45;
  static constexpr std::int32_t kNeedsKeyPair = 43;

  static void Chest16(const DispatchServices& services, const Message& message);
  // The chest opens: its cell (1 byte each), then what it holds.
  static void Chest13(const DispatchServices& services, const Message& message);
  // The content changed: replaced only while the window is open; a message
  // of fewer than 2 bytes empties the list, open or not.
  static void Chest5(const DispatchServices& services, const Message& message);
  // A put-in: the item's amount held and the weights, then the whole chest.
  static void Chest3(const DispatchServices& services, const Message& message);
  // A take-out: the amount taken and the weights, then the whole chest.
  static void Chest27(const DispatchServices& services, const Message& message);
  // The chest is locked: with the key number when a key opens it.
  static void Chest14(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
