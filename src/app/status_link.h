#pragma once

#include <cstdint>
#include <string>

#include "dispatch/fight_services.h"
#include "dispatch/game_services.h"
#include "input/chat_line_services.h"
#include "ui/boss_bars.h"
#include "ui/status_controller.h"

namespace app {

// The status controller as the server's messages and the chat line reach
// it: the own character's record, the status events and the blows on NPCs.
class StatusLink final : public dispatch::StatusService,
                         public dispatch::OwnStatusService,
                         public input::OwnStatusService {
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

  std::int32_t HP() const override { return status_.HP(); }
  void SetHP(std::int32_t hp, bool showBars) override { status_.SetHP(hp, showBars); }
  void SetTP(std::int32_t tp, bool showBars) override { status_.SetTP(tp, showBars); }
  std::int32_t Experience() const override { return status_.Experience(); }
  std::int32_t SP() const override { return status_.SP(); }
  void SetSP(std::int32_t sp, bool showBars) override { status_.SetSP(sp, showBars); }
  void SetExperience(std::int32_t value) override { status_.SetExperience(value); }
  void SetLevel(std::int32_t level) override { status_.SetLevel(level); }
  void SetMaxHP(std::int32_t value) override { status_.SetMaxHP(value); }
  void SetMaxTP(std::int32_t value) override { status_.SetMaxTP(value); }
  void SetMaxSP(std::int32_t value) override { status_.SetMaxSP(value); }
  void SetStatPoints(std::int32_t points) override { status_.SetStatPoints(points); }
  void SetSkillPoints(std::int32_t points) override { status_.SetSkillPoints(points); }
  void SetClassId(std::int32_t id) override { status_.SetClassId(id); }
  void SetBaseStatOfRow(std::int32_t row, std::int32_t value) override {
    status_.SetBaseStatOfRow(row, value);
  }
  void SetMaxWeight(std::int32_t value) override { status_.SetMaxWeight(value); }
  void SetDerived(std::int32_t n, std::int32_t value) override { status_.SetDerived(n, value); }
  void SetAlignment(std::int32_t value) override { status_.SetAlignment(value); }
  void Invalidate() override { status_.Invalidate(); }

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
