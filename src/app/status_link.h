#pragma once

#include <cstdint>
#include <string>

#include "dispatch/fight_services.h"
#include "dispatch/game_services.h"
#include "input/chat_line_services.h"
#include "ui/boss_bars.h"
#include "ui/status_controller.h"

namespace app {

// The status controller as the own character's record and the chat line
// reach it; the other messages reach it through its own-values interface.
class StatusLink final : public dispatch::StatusService, public input::OwnStatusService {
 public:
  explicit StatusLink(ui::StatusController& status) : status_(status) {}

  // The record sets the maxima before the values, and the level before the
  // experience whose band it moves; no game bar drops down.
  void SetOwnStats(const dispatch::OwnStats& s) override {
    status_.SetName(s.name);
    status_.SetStatusText(s.title);
    status_.SetGuild(s.guildName, s.guildRankName, s.guildTag, s.guildRank);
    status_.SetClassId(s.classId);
    status_.SetLevel(s.level);
    status_.SetMinutesPlayed(s.usageCounter);
    status_.SetMaxHP(s.maxHp);
    status_.SetMaxTP(s.maxTp);
    status_.SetMaxSP(s.maxSp);
    status_.SetHP(s.hp, false);
    status_.SetTP(s.tp, false);
    status_.SetSP(s.sp, false);
    status_.SetExperience(s.experience);
    status_.SetStatPoints(s.statPoints);
    status_.SetSkillPoints(s.skillPoints);
    status_.SetAlignment(s.alignment);
    for (std::int32_t n = 1; n <= 5; ++n)
      status_.SetDerived(n, s.derived[static_cast<std::size_t>(n - 1)]);
    for (std::int32_t row = 1; row <= 6; ++row)
      status_.SetBaseStatOfRow(row, s.baseStats[static_cast<std::size_t>(row - 1)]);
    status_.Invalidate();
  }
  void SetWeights(std::int32_t carried, std::int32_t maximum) override {
    status_.SetWeights(carried, maximum);
  }
  void SetGold(std::int32_t amount, bool) override { status_.SetGold(amount); }
  void SetTitle(const std::string& title) override {
    status_.SetStatusText(title);
    status_.Invalidate();
  }

  bool HasGuildTag() const override { return status_.HasGuildTag(); }
  std::int32_t PlayedMinutes() const override { return status_.PlayedMinutes(); }
  void SetPingTime(std::int64_t milliseconds) override { status_.SetPingTime(milliseconds); }

 private:
  ui::StatusController& status_;
};

// The boss bars as the server's boss-bar message reaches them.
class BossBarsLink final : public dispatch::BossBarsService {
 public:
  explicit BossBarsLink(ui::BossBars& bars) : bars_(bars) {}
  void SetHealth(std::int32_t index, std::int32_t recordId, std::int32_t percent,
                 bool dying) override {
    bars_.SetHealth(index, recordId, percent, dying);
  }

 private:
  ui::BossBars& bars_;
};

}  // namespace app
