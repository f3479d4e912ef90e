#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/hook.h"
#include "core/service_ptr.h"

namespace ui {
class GamePopups;
}
namespace windows {
class SocialController;
}

namespace input {

class PopupConfirms;

// What the input box's name lists reach; any may be missing.
struct NameListInputServices {
  core::ServicePtr<windows::SocialController> social{"input::NameListInputServices::social"};
  // The notice of a name that no list can hold.
  core::ServicePtr<ui::GamePopups> popups{"input::NameListInputServices::popups"};
  core::Hook<void(std::int32_t, const std::string&)> setStatus{
      "input::NameListInputServices::setStatus"};
  core::Hook<std::string(std::int32_t)> text{"input::NameListInputServices::text"};
  core::Hook<std::string(std::int32_t, bool)> pairedText{
      "input::NameListInputServices::pairedText"};
};

// The input box's confirm for the friends and ignore lists' add buttons
// (purposes 0 and 1): a name a list can hold goes on it, and the status line
// says so; any other text shows a notice and the box stays open.
class NameListInput {
 public:
  static constexpr std::int32_t kAddFriendPurpose = 0;
  static constexpr std::int32_t kAddIgnorePurpose = 1;
  static constexpr std::int32_t kFriendAddedText = 155;
  static constexpr std::int32_t kIgnoredText = 20;
  static constexpr std::int32_t kNoNameNotice = 2;

  explicit NameListInput(NameListInputServices services) : s_(std::move(services)) {}

  // Takes the input box's confirm for the two purposes.
  void Register(PopupConfirms& confirms);

 private:
  // Whether the box closes.
  bool Add(bool friends, const std::string& typed);

  NameListInputServices s_;
};

}  // namespace input
