/*
 * Forwards the player menu's request cool-down and membership checks, and the chat line's member
 * lookups, to one group controller. That controller is held by reference, so it must outlive the
 * link.
 */
#pragma once

#include <cstdint>
#include <string>

#include "input/chat_line_services.h"
#include "input/map_click_services.h"
#include "ui/group_controller.h"

namespace app {

// The party tab's list as the player menu and the chat line reach it.
class GroupLink final : public input::GroupControllerService, public input::GroupListService {
 public:
  explicit GroupLink(ui::GroupController& group) : group_(group) {}

  bool IsRequestCoolingDown() const override { return group_.IsRequestCoolingDown(); }
  // The step count is passed unchanged, and the controller decides what a step means.
  void StartRequestCoolDown(std::int32_t steps) override { group_.StartRequestCoolDown(steps); }
  bool IsMember(std::int32_t id) const override { return group_.IsMember(id); }
  std::string GetMemberName(std::int32_t id) const override { return group_.GetMemberName(id); }
  std::int32_t MemberCount() const override { return group_.MemberCount(); }

 private:
  ui::GroupController& group_;
};

}  // namespace app
