#pragma once

#include <cstdint>

namespace protocol {
class PacketOperator;
}
namespace ui {
class GroupController;
}

namespace input {

class PopupConfirms;

// The message boxes of another player's party request: confirming answers
// the request's kind (purpose 3 kind 0, purpose 4 kind 1) for the player
// whose request waits, and closes the box without a redraw.
class PartyRequestConfirms {
 public:
  static constexpr std::int32_t kKindZeroPurpose = 3;
  static constexpr std::int32_t kKindOnePurpose = 4;

  PartyRequestConfirms(const ui::GroupController& group, protocol::PacketOperator& requests)
      : group_(group), requests_(requests) {}

  // The confirms of both purposes.
  void Register(PopupConfirms& confirms) const;

 private:
  const ui::GroupController& group_;
  protocol::PacketOperator& requests_;
};

}  // namespace input
