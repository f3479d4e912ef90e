#pragma once

#include <cstdint>
#include <string>

namespace windows {

// The own character's guild membership as the status panel holds it: what
// the guild window's checks read, and what leaving or joining a guild and
// the guild messages write.
class OwnGuildService {
 public:
  virtual ~OwnGuildService() = default;
  virtual bool HasGuildTag() const = 0;
  virtual std::string GuildTag() const = 0;
  virtual std::string GuildName() const = 0;
  virtual std::string GuildRankName() const = 0;
  // 1 is the founder's rank; 9 a new member's and a character's without a
  // guild.
  virtual std::int32_t GuildRank() const = 0;
  virtual void SetGuild(const std::string& tag, const std::string& name,
                        const std::string& rankName, std::int32_t rank) = 0;
  // The status panel is drawn again.
  virtual void Invalidate() = 0;
};

}  // namespace windows
