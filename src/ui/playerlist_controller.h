#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "ui/panel_list_scroll.h"
#include "ui/panel_tabs.h"

namespace core {
class SfxControllerService;
}
namespace world {
class SocialService;
}

namespace ui {

class Edits;

// One player of the list: the values as received (the name capitalised),
// or, in the shown list, the bare values the page draws.
struct PlayerListEntry {
  // Kept with the player; the page does not show it.
  std::string numberA;
  // The icon code as decimal text.
  std::string icon;
  std::string name;
  std::string title;
  std::string guild;
  std::string className;
};

// What the player list reaches; any may be missing.
struct PlayerlistServices {
  // The friends filter asks the friends list.
  core::ServicePtr<const world::SocialService> social{"ui::PlayerlistServices::social"};
  // The own guild tag (three characters) and whether one is set; without
  // one the guild filter is left out of the cycle.
  core::Hook<std::string()> ownGuildTag{"ui::PlayerlistServices::ownGuildTag"};
  core::Hook<bool()> hasGuildTag{"ui::PlayerlistServices::hasGuildTag"};
  // The chat line that a right press on a player fills.
  core::ServicePtr<Edits> edits{"ui::PlayerlistServices::edits"};
  core::ServicePtr<core::SfxControllerService> sfx{"ui::PlayerlistServices::sfx"};
};

// The list of players online on the player-list tab: every player received,
// the shown list narrowed by a filter (all, friends, icon codes 4, 5, 9 and
// 10, the own guild), seven shown rows with a thumb of 50 steps and held
// arrows that repeat. The server's list fills it; the page's drawing reads it
// and takes its two redraw flags. Clicks and the dispatcher run on the main
// thread, the tick and the hover on the logic tick, under the world lock.
class PlayerlistController final : public PlayerListTab {
 public:
  enum Filter : std::int32_t { kAll, kFriends, kIconCodes, kOwnGuild };
  static constexpr std::int32_t kShownRows = PanelListScroll::kShownRows;
  static constexpr std::int32_t kFilterSound = 3;

  explicit PlayerlistController(PlayerlistServices services = {}) : s_(std::move(services)) {}
  void Connect(PlayerlistServices services) { s_ = std::move(services); }

  // Scroll position, thumb and both lists emptied; the filter stays.
  void ClearLists() override;
  void SetFilter(std::int32_t filter) { filter_ = filter; }
  std::int32_t GetFilter() const { return filter_; }
  // One player received: an empty title, guild tag or class name shows "-".
  void AddPlayer(const std::string& numberA, std::int32_t icon, const std::string& name,
                 const std::string& title, const std::string& guild, const std::string& className);
  // The received players sorted by name without regard to case, and the
  // shown list rebuilt from them by the filter.
  void Refilter();
  // The next filter of the cycle, back at the top.
  void NextFilter();

  void ScrollUp() override { scroll_.ScrollUp(Count()); }
  void ScrollDown() override { scroll_.ScrollDown(Count()); }
  // Logical coordinates; otherButton is any button but the left.
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;
  void MouseUp() override { scroll_.Release(); }
  void MouseMove(std::int32_t x, std::int32_t y) override { scroll_.Hover(x, y, Count()); }
  // One 120 ms step: a held arrow repeats once its delay ran out.
  void Tick() { scroll_.Tick(Count()); }

  const std::vector<PlayerListEntry>& Shown() const { return shown_; }
  std::int32_t GetScrollPosition() const { return scroll_.Position(); }
  std::int32_t GetThumb() const { return scroll_.Thumb(); }
  bool UpHover() const { return scroll_.UpHover(); }
  bool DownHover() const { return scroll_.DownHover(); }
  bool TakeButtonsRedraw() { return scroll_.TakeButtonsRedraw(); }
  bool TakeRedraw() { return scroll_.TakeRedraw(); }
  void Invalidate() override { scroll_.Invalidate(); }

 private:
  bool Takes(const PlayerListEntry& player) const;
  std::int32_t Count() const { return static_cast<std::int32_t>(shown_.size()); }

  PlayerlistServices s_;
  std::vector<PlayerListEntry> shown_;
  std::vector<PlayerListEntry> source_;
  PanelListScroll scroll_;
  std::int32_t filter_ = kAll;
};

}  // namespace ui
