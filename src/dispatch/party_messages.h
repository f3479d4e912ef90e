#pragma once

#include <cstdint>
#include <string_view>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// The server's Party messages (family 24): the own party's list, members
// joining and leaving, their health, levels and experience, another player's
// party request and the notices about requests. The party tab keeps the
// list; a message about an id that is not listed changes nothing in it.
class PartyMessages {
 public:
  static constexpr std::int32_t kLeftSound = 16;
  static constexpr std::int32_t kListedSound = 17;
  static constexpr std::int32_t kLeftText = 37;
  static constexpr std::int32_t kJoinedText = 35;
  static constexpr std::int32_t kListedText = 34;
  static constexpr std::int32_t kPartyKind = 4;
  static constexpr std::int32_t kNoticeKind = 3;
  static constexpr std::int32_t kExperienceIcon = 5;
  static constexpr std::int32_t kLeftIcon = 11;
  static constexpr std::int32_t kJoinedIcon = 10;
  // The party request boxes by kind: their message purposes and text pairs.
  static constexpr std::int32_t kInvitePurpose = 3;
  static constexpr std::int32_t kJoinPurpose = 4;
  static constexpr std::int32_t kInvitePair = 37;
  static constexpr std::int32_t kJoinPair = 38;
  static constexpr std::size_t kExperienceRecord = 7;
  // A list token this short ends the list.
  static constexpr std::size_t kShortestMember = 4;

  // The notice text of Party 3's codes 0 to 2; 0 for any other code.
  static constexpr std::int32_t NoticeText(std::int32_t code) {
    return code == 0 ? 36 : code == 1 ? 30 : code == 2 ? 42 : 0;
  }

  // The member records of a party list, appended in their order.
  static void ReadPartyList(const DispatchServices& services, std::string_view records);

  static void Party33(const DispatchServices& services, const Message& message);
  static void Party4(const DispatchServices& services, const Message& message);
  static void Party7(const DispatchServices& services, const Message& message);
  static void Party18(const DispatchServices& services, const Message& message);
  static void Party14(const DispatchServices& services, const Message& message);
  static void Party6(const DispatchServices& services, const Message& message);
  static void Party1(const DispatchServices& services, const Message& message);
  static void Party3(const DispatchServices& services, const Message& message);
  static void Party5(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
