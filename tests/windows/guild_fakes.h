#pragma once

// The own guild membership as the status panel would hold it, set and read
// by the test.

#include <cstdint>
#include <string>

#include "windows/guild_services.h"

namespace windows::fixtures {

class FakeOwnGuild final : public OwnGuildService {
 public:
  bool HasGuildTag() const override { return !tag.empty(); }
  std::string GuildTag() const override { return tag; }
  std::string GuildName() const override { return name; }
  std::string GuildRankName() const override { return rankName; }
  std::int32_t GuildRank() const override { return rank; }
  void SetGuild(const std::string& t, const std::string& n, const std::string& r,
                std::int32_t k) override {
    tag = t;
    name = n;
    rankName = r;
    rank = k;
  }
  void Invalidate() override { ++invalidated; }

  std::string tag;
  std::string name;
  std::string rankName;
  std::int32_t rank = 9;
  int invalidated = 0;
};

}  // namespace windows::fixtures
