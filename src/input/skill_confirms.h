#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "core/hook.h"
#include "core/service_ptr.h"

namespace windows {
class LearnController;
}

namespace input {

class PopupConfirms;

// What the skill popups' confirms reach; any may be missing.
struct SkillConfirmsServices {
  core::ServicePtr<windows::LearnController> learn{"input::SkillConfirmsServices::learn"};
  // The skills tab's train question was confirmed.
  core::Hook<void()> trainSkill{"input::SkillConfirmsServices::trainSkill"};
};

// What confirming the skills tab's and the skill master's popups does: the
// train question (message purpose 19), learning an offer (22), resetting
// all skills (23, the hidden text boxes stay hidden) and the forget prompt
// (input purpose 9, which stays open over its notice for a name the
// character does not know).
class SkillConfirms {
 public:
  static constexpr std::int32_t kTrainSkillPurpose = 19;

  explicit SkillConfirms(SkillConfirmsServices services) : s_(std::move(services)) {}

  void Register(PopupConfirms& confirms) const;

 private:
  SkillConfirmsServices s_;
};

}  // namespace input
