#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/hook.h"
#include "core/service_ptr.h"

namespace protocol {
class PacketOperator;
}
namespace windows {
class InnController;
class LawController;
class PriestController;
}  // namespace windows

namespace input {

class PopupConfirms;

// What the priest's, the inn's and the law office's confirms reach; any may
// be missing.
struct NpcServiceConfirmsServices {
  core::ServicePtr<windows::PriestController> priest{"input::NpcServiceConfirmsServices::priest"};
  core::ServicePtr<windows::InnController> inn{"input::NpcServiceConfirmsServices::inn"};
  core::ServicePtr<windows::LawController> law{"input::NpcServiceConfirmsServices::law"};
  core::ServicePtr<protocol::PacketOperator> requests{
      "input::NpcServiceConfirmsServices::requests"};
  core::Hook<void(std::int32_t purpose, const std::string& caption, std::int32_t filter,
                  std::int32_t maxLength)>
      openInputBox{"input::NpcServiceConfirmsServices::openInputBox"};
  core::Hook<std::string(std::int32_t)> text{"input::NpcServiceConfirmsServices::text"};
};

// What confirming the NPC services' popups does: the priest's two offers
// (message purposes 20 and 21) and its question (question purpose 4), which
// asks for a name (input purpose 6); the inn's price (message purpose 24)
// and its three answers (input purpose 11); the law office's two names
// (input purposes 7 and 8). The priest's requests go out only once a priest
// message has left its number.
class NpcServiceConfirms {
 public:
  static constexpr std::int32_t kOfferPurpose = 20;
  static constexpr std::int32_t kSecondOfferPurpose = 21;
  static constexpr std::int32_t kRestPurpose = 24;
  static constexpr std::int32_t kAskPurpose = 4;
  static constexpr std::int32_t kNamePurpose = 6;
  static constexpr std::int32_t kNameCaption = 319;
  static constexpr std::int32_t kNameFilter = 5;
  static constexpr std::int32_t kNameMaxLength = 14;
  static constexpr std::int32_t kFirstLawPurpose = 7;
  static constexpr std::int32_t kSecondLawPurpose = 8;
  static constexpr std::int32_t kAnswerPurpose = 11;
  // Shorter names send nothing.
  static constexpr std::size_t kMinimumName = 4;

  explicit NpcServiceConfirms(NpcServiceConfirmsServices services) : s_(std::move(services)) {}

  void Register(PopupConfirms& confirms) const;

 private:
  NpcServiceConfirmsServices s_;
};

}  // namespace input
