/*
 * Holds every player received in source_ and rebuilds shown_ from it by the current filter; the
 * scroll column counts only shown_. AddPlayer only appends, so Refilter has to run before new
 * players reach shown_, and a press on the filter button runs it at once.
 */
#include "ui/playerlist_controller.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/sound_service.h"
#include "protocol/text_services.h"
#include "ui/edits.h"
#include "ui/game_popups.h"
#include "world/world_services.h"

namespace ui {

namespace {

using protocol::TextServices;

std::string Lower(std::string text) {
  // The character goes through unsigned char, since tolower needs a non-negative value.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// A tag of three characters whose third is a blank compares by its first two.
std::string GuildKey(const std::string& tag) {
  // For example, "AB " gives "ab" and "ABC" gives "abc".
  const std::string key = tag.size() == 3 && tag[2] == ' ' ? tag.substr(0, 2) : tag;
  return Lower(key);
}

std::string OrDash(const std::string& text) {
  return text.empty() ? "-" : TextServices::Capitalize(text);
}

}  // namespace

void PlayerlistController::ClearLists() {
  scroll_.ToTop();
  shown_.clear();
  source_.clear();
}

void PlayerlistController::AddPlayer(const std::string& numberA, std::int32_t icon,
                                     const std::string& name, const std::string& title,
                                     const std::string& guild, const std::string& className) {
  source_.push_back({numberA, std::to_string(icon), TextServices::Capitalize(name), OrDash(title),
                     OrDash(guild), OrDash(className)});
}

bool PlayerlistController::Takes(const PlayerListEntry& player) const {
  switch (filter_) {
    case kAll:
      return true;
    case kFriends:
      return s_.social && s_.social->IsFriend(player.name);
    case kIconCodes: {
      // The icon is kept as decimal text, so the codes are compared as strings.
      static constexpr std::array<const char*, 4> kCodes = {"4", "5", "9", "10"};
      return std::any_of(kCodes.begin(), kCodes.end(),
                         [&player](const char* code) { return player.icon == code; });
    }
    case kOwnGuild:
      return s_.ownGuildTag && GuildKey(player.guild) == GuildKey(s_.ownGuildTag());
    // Any other value set through SetFilter shows nobody.
    default:
      return false;
  }
}

void PlayerlistController::Refilter() {
  shown_.clear();
  // The sort is stable, so names that are equal without regard to case keep the order they arrived
  // in; source_ itself stays sorted.
  std::stable_sort(source_.begin(), source_.end(),
                   [](const PlayerListEntry& a, const PlayerListEntry& b) {
                     return Lower(a.name) < Lower(b.name);
                   });
  for (const PlayerListEntry& player : source_)
    if (Takes(player)) shown_.push_back(player);
}

void PlayerlistController::NextFilter() {
  const std::int32_t last = s_.hasGuildTag && s_.hasGuildTag() ? kOwnGuild : kIconCodes;
  // Without a guild tag the cycle is 0, 1, 2, 0; a filter past the last also goes back to all.
  filter_ = filter_ >= last ? kAll : filter_ + 1;
  scroll_.ToTop();
}

void PlayerlistController::MouseDown(std::int32_t x, std::int32_t y, bool otherButton) {
  if (otherButton && x > 126 && x <= 560 && y > 346 && y <= 444) {
    // Rows are 14 pixels apart from y 347: a press at y 375 gives 28 / 14, the row 2 below the
    // first shown.
    const std::int32_t line = (y - 347) / 14 + scroll_.Position();
    if (line < Count() && !shown_[static_cast<std::size_t>(line)].name.empty() && s_.edits)
      s_.edits->SetText(kChatLineBox, "!" + shown_[static_cast<std::size_t>(line)].name + " ");
  }
  if (x > 99 && x <= 115 && y > 331 && y <= 347) {
    NextFilter();
    Refilter();
    scroll_.InvalidateButtons();
    scroll_.Invalidate();
    if (s_.sfx) s_.sfx->PlayEffectFull(kFilterSound);
  }
  // Every press also goes to the scroll column, which ignores presses outside x 569..585.
  scroll_.Press(x, y, Count());
}

}  // namespace ui
