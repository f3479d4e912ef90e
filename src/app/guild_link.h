/*
 * Adapts the status controller's guild values to the guild window's own-guild service. The status
 * controller may be null. Then reads give false, empty text or rank 0, and writes and
 * invalidations are dropped.
 */
#pragma once

#include <cstdint>
#include <string>

#include "ui/status_controller.h"
#include "windows/guild_services.h"

namespace app {

// The status panel's guild values as the guild window and the guild
// messages read and write them.
class GuildLink final : public windows::OwnGuildService {
 public:
  explicit GuildLink(ui::StatusController* status) : status_(status) {}

  // False with no status controller, so callers can test it before reading the tag.
  bool HasGuildTag() const override { return status_ && status_->HasGuildTag(); }
  std::string GuildTag() const override { return status_ ? status_->GuildTag() : ""; }
  std::string GuildName() const override { return status_ ? status_->GuildName() : ""; }
  std::string GuildRankName() const override { return status_ ? status_->GuildRankName() : ""; }
  std::int32_t GuildRank() const override { return status_ ? status_->GuildRank() : 0; }
  void SetGuild(const std::string& tag, const std::string& name, const std::string& rankName,
                std::int32_t rank) override {
    if (status_) status_->SetGuild(name, rankName, tag, rank);
  }
  void Invalidate() override {
    if (status_) status_->Invalidate();
  }

 private:
  ui::StatusController* status_;
};

}  // namespace app
