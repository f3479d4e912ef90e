#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/service_ptr.h"
#include "ui/group_member.h"
#include "ui/panel_list_scroll.h"
#include "ui/panel_tabs.h"

namespace core {
class SfxControllerService;
}
namespace protocol {
class RequestSink;
}

namespace ui {

// What the party tab reaches; any may be missing.
struct GroupServices {
  core::ServicePtr<core::SfxControllerService> sfx{"ui::GroupServices::sfx"};
  // The row buttons' requests.
  core::ServicePtr<protocol::RequestSink> connection{"ui::GroupServices::connection"};
};

// The own party as the party tab shows it: the members in the order
// received, whether the own character leads (every row's button then takes
// presses), the player whose party request waits in the message box, the
// cool-downs of the player menu's party and trade requests and of asking for
// the list again, and a scrolled list of seven rows. The party messages fill
// it; the drawing reads it and takes its redraw flags. Clicks and the
// dispatcher run on the main thread, the tick and the hover on the logic
// tick, under the world lock.
class GroupController final : public GroupTab {
 public:
  static constexpr std::int32_t kShownRows = PanelListScroll::kShownRows;
  static constexpr std::int32_t kRowSound = 3;
  // The row buttons' column and the six rows they reach.
  static constexpr std::int32_t kRowLeft = 460;
  static constexpr std::int32_t kRowRight = 520;
  static constexpr std::int32_t kRowTop = 350;
  static constexpr std::int32_t kRowBottom = 428;
  static constexpr std::int32_t kRowHeight = 14;
  // Party 4: a member taken off the party by the row button.
  static constexpr std::uint8_t kRemoveRequest = 4;

  explicit GroupController(GroupServices services = {}) : s_(services) {}
  void Connect(GroupServices services) { s_ = services; }

  void AddMember(std::int32_t id, const std::string& name, std::int32_t level,
                 std::int32_t leader, std::int32_t health, bool rowButton);
  void EnableAllMembers();
  // The first member with the id; nothing when none has it.
  void SetMemberHealth(std::int32_t id, std::int32_t percent);
  void SetMemberLevel(std::int32_t id, std::int32_t level);
  void RemoveMember(std::int32_t id);
  // Every member, the leader flag, the arrows and the scroll; the pending
  // requester, both cool-downs and a thumb drag stay.
  void Clear() override;
  bool IsMember(std::int32_t id) const { return Find(id) != nullptr; }
  // Empty when absent.
  std::string GetMemberName(std::int32_t id) const;
  // The leader mark; -1 when absent.
  std::int32_t GetMemberIconFlag(std::int32_t id) const;
  std::int32_t MemberCount() const override { return static_cast<std::int32_t>(members_.size()); }
  const std::vector<GroupMember>& Members() const { return members_; }
  void SetLeader(bool on) { leader_ = on ? 1 : 0; }
  bool Leader() const { return leader_ != 0; }

  void SetPendingRequester(std::int32_t id) { pendingRequester_ = id; }
  std::int32_t PendingRequester() const { return pendingRequester_; }
  // For a number of 120 ms steps.
  void StartRequestCoolDown(std::int32_t steps) { requestCoolDown_ = steps; }
  bool IsRequestCoolingDown() const { return requestCoolDown_ > 0; }
  void StartRefreshCoolDown(std::int32_t steps) override { refreshCoolDown_ = steps; }
  bool IsRefreshCoolingDown() const override { return refreshCoolDown_ > 0; }

  void ScrollUp() override { scroll_.ScrollUp(MemberCount()); }
  void ScrollDown() override { scroll_.ScrollDown(MemberCount()); }
  // Logical coordinates; every button alike.
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;
  void MouseUp() override { scroll_.Release(); }
  void MouseMove(std::int32_t x, std::int32_t y) override;
  // One 120 ms step: the cool-downs and a held arrow.
  void Tick();

  std::int32_t GetScrollPosition() const { return scroll_.Position(); }
  std::int32_t GetThumb() const { return scroll_.Thumb(); }
  bool UpHover() const { return scroll_.UpHover(); }
  bool DownHover() const { return scroll_.DownHover(); }
  bool TakeButtonsRedraw() { return scroll_.TakeButtonsRedraw(); }
  bool TakeRedraw() { return scroll_.TakeRedraw(); }
  void Invalidate() override { scroll_.Invalidate(); }

 private:
  GroupMember* Find(std::int32_t id);
  const GroupMember* Find(std::int32_t id) const;
  // The member index of the row under a pointer in the row buttons' column;
  // -1 outside it.
  std::int32_t RowAt(std::int32_t x, std::int32_t y) const;

  GroupServices s_;
  std::vector<GroupMember> members_;
  std::uint8_t leader_ = 0;
  std::int32_t pendingRequester_ = 0;
  std::int32_t requestCoolDown_ = 0;
  std::int32_t refreshCoolDown_ = 0;
  PanelListScroll scroll_;
};

}  // namespace ui
