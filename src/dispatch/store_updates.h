#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// What the locker's and the chest's put-in and take-out messages share: the
// stored item list, and the inventory, gold and weights that each result
// brings.
class StoreUpdates {
 public:
  // A stored item: item id (2 bytes), amount (3 bytes).
  static constexpr std::size_t kRecordSize = 5;
  static constexpr std::int32_t kGold = 1;
  // The header before the list of a put-in and of a take-out result; a
  // result no longer than its header is ignored.
  static constexpr std::size_t kPutHeader = 8;
  static constexpr std::size_t kTakeHeader = 7;

  // Calls add for each whole record, in order; a cut record at the end is
  // dropped.
  static void ReadRecords(std::string_view list,
                          const std::function<void(std::int32_t, std::int32_t)>& add);
  // A put-in: the item's amount still held (gold also on the status page),
  // then the weights.
  static void ApplyPut(const DispatchServices& services, const MessageFields& fields);
  // A take-out: the amount taken joins the inventory (gold also on the
  // status page), then the weights.
  static void ApplyTake(const DispatchServices& services, const MessageFields& fields);
};

}  // namespace dispatch
