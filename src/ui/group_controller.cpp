/*
 * Holds the party tab's member list, kept in the order members were added and looked up by the
 * first member with a matching id. Each change to the list or to a member's health, level or hover
 * marks the scrolled list for redraw through the scroll object. A press on an enabled row button
 * plays a sound and sends a Party remove request for that member. Tick counts both cool-downs down
 * once per step and advances the scroll.
 */
#include "ui/group_controller.h"

#include <algorithm>

#include "core/sound_service.h"
#include "protocol/number_code.h"
#include "protocol/packet_family.h"
#include "protocol/request_sink.h"

namespace ui {

namespace {

// The first member with the id, or the end.
template <typename Members>
auto FirstWith(Members& members, std::int32_t id) {
  return std::find_if(members.begin(), members.end(),
                      [id](const GroupMember& member) { return member.id == id; });
}

}  // namespace

GroupMember* GroupController::Find(std::int32_t id) {
  const auto found = FirstWith(members_, id);
  return found == members_.end() ? nullptr : &*found;
}

const GroupMember* GroupController::Find(std::int32_t id) const {
  const auto found = FirstWith(members_, id);
  return found == members_.end() ? nullptr : &*found;
}

void GroupController::AddMember(std::int32_t id, const std::string& name, std::int32_t level,
                                std::int32_t leader, std::int32_t health, bool rowButton) {
  // The new member starts unhovered. The first shown row is then clamped against the new member
  // count.
  members_.push_back({id, name, level, leader, health, static_cast<std::uint8_t>(rowButton), 0});
  scroll_.Clamp(MemberCount());
}

void GroupController::EnableAllMembers() {
  // Turns on every row's button, so any listed member can then be removed by a press.
  for (GroupMember& member : members_) member.rowButton = 1;
  scroll_.Invalidate();
}

void GroupController::SetMemberHealth(std::int32_t id, std::int32_t percent) {
  if (GroupMember* member = Find(id)) {
    member->health = percent;
    scroll_.Invalidate();
  }
}

void GroupController::SetMemberLevel(std::int32_t id, std::int32_t level) {
  if (GroupMember* member = Find(id)) {
    member->level = level;
    scroll_.Invalidate();
  }
}

void GroupController::RemoveMember(std::int32_t id) {
  const auto found = FirstWith(members_, id);
  // Only the first member with the id is erased; a second entry with the same id stays.
  if (found != members_.end()) members_.erase(found);
  // The first shown row stays within the shorter list, so that the first
  // members come back rather than stay hidden above it.
  scroll_.Clamp(MemberCount());
  scroll_.Invalidate();
}

void GroupController::Clear() {
  members_.clear();
  leader_ = 0;
  scroll_.ToTop();
  scroll_.ClearArrows();
  scroll_.InvalidateButtons();
  scroll_.Invalidate();
}

std::string GroupController::GetMemberName(std::int32_t id) const {
  const GroupMember* member = Find(id);
  return member ? member->name : std::string();
}

std::int32_t GroupController::GetMemberIconFlag(std::int32_t id) const {
  const GroupMember* member = Find(id);
  return member ? member->leader : -1;
}

std::int32_t GroupController::RowAt(std::int32_t x, std::int32_t y) const {
  if (x < kRowLeft || x > kRowRight || y < kRowTop || y > kRowBottom) return -1;
  // Rows are 14 pixels tall from y 350 and offset by the scroll position. For example, y 378 at
  // position 2 gives (28 / 14) + 2 = 4. The bottom edge y 428 gives 78 / 14 = 5, so six rows are
  // reachable.
  return (y - kRowTop) / kRowHeight + scroll_.Position();
}

void GroupController::MouseDown(std::int32_t x, std::int32_t y, bool /*otherButton*/) {
  const std::int32_t row = RowAt(x, y);
  // A row past the last member, possible when fewer members than rows are shown, is ignored.
  if (row >= 0 && row < MemberCount()) {
    const GroupMember& member = members_[static_cast<std::size_t>(row)];
    if (member.rowButton) {
      if (s_.sfx) s_.sfx->PlayEffectFull(kRowSound);
      if (s_.connection)
        s_.connection->Send(kRemoveRequest, protocol::PacketFamily::Party,
                            protocol::NumberCode::EncodeNumber(
                                static_cast<std::uint32_t>(member.id), 2));
      scroll_.Invalidate();
    }
  }
  // The scroll bar sees every press, including those that hit a member row.
  scroll_.Press(x, y, MemberCount());
}

void GroupController::MouseMove(std::int32_t x, std::int32_t y) {
  scroll_.Hover(x, y, MemberCount());
  const std::int32_t row = RowAt(x, y);
  bool changed = false;
  for (std::size_t i = 0; i < members_.size(); ++i) {
    // Only the member at the row's index gets hover 1. A row of -1 (outside the column) clears
    // every member's hover.
    const std::uint8_t hover = static_cast<std::int32_t>(i) == row ? 1 : 0;
    changed = changed || members_[i].hover != hover;
    members_[i].hover = hover;
  }
  // A redraw is requested only when some flag actually changed, so a pointer moving within one row
  // costs nothing.
  if (changed) scroll_.Invalidate();
}

void GroupController::Tick() {
  // Both cool-downs stop at zero and never go negative.
  if (requestCoolDown_ > 0) --requestCoolDown_;
  if (refreshCoolDown_ > 0) --refreshCoolDown_;
  scroll_.Tick(MemberCount());
}

}  // namespace ui
