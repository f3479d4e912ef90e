#pragma once

#include <array>
#include <cstdint>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// What a guild reply code does.
enum class GuildReply : std::uint8_t {
  kNone,
  kNotice,         // a box of the paired text
  kFounders,       // the founders list starts with the own name
  kLastFounder,    // a founder more, then the box asking to found
  kFounder,        // a founder more
  kApplicant,      // the question whether to take a player in
  kMixed,          // the caption of one paired text, the text of another
  kToOfficers,     // a box, and the window back on the officers' page
  kCloseForm,      // the form closes, then a box
  kKeptName,       // the name typed last before the paired text's line
  kKeptNameRanks,  // the same under the ranks' caption
};

// A reply code's row: what it does and the paired texts it shows.
struct GuildReplyRow {
  GuildReply reply = GuildReply::kNone;
  std::int32_t pair = 0;
  std::int32_t textPair = 0;
};

// The Guild family's membership messages: the guild window opens, another
// player invites the own character, the server answers a guild request by a
// reply code (and gathers the founders of a guild being created), and the
// own character joins, founds, changes rank in or leaves a guild. None
// sends a request: the prompts they open send on the player's confirm.
class GuildMembershipMessages {
 public:
  using Reply = GuildReply;
  // By reply code 0 to 24.
  static constexpr std::array<GuildReplyRow, 25> kReplies = {{
      {},
      {GuildReply::kNotice, 76},
      {GuildReply::kNotice, 69},
      {GuildReply::kNotice, 71},
      {GuildReply::kNotice, 70},
      {GuildReply::kNotice, 74},
      {GuildReply::kFounders},
      {GuildReply::kLastFounder, 75},
      {GuildReply::kFounder},
      {GuildReply::kNotice, 81},
      {GuildReply::kNotice, 82},
      {GuildReply::kNotice, 83},
      {GuildReply::kNotice, 84},
      {GuildReply::kApplicant, 86},
      {GuildReply::kMixed, 73, 82},
      {GuildReply::kNotice, 87},
      {GuildReply::kNotice, 88},
      {GuildReply::kNotice, 89},
      {GuildReply::kToOfficers, 91},
      {GuildReply::kCloseForm, 91},
      {GuildReply::kKeptName, 95},
      {GuildReply::kKeptName, 94},
      {GuildReply::kKeptName, 96},
      {GuildReply::kKeptNameRanks, 95},
      {GuildReply::kKeptNameRanks, 94},
  }};
  static constexpr std::int32_t kAskSound = 5;
  static constexpr std::int32_t kJoinedSound = 18;
  static constexpr std::int32_t kNoGuildRank = 9;
  static constexpr std::int32_t kFounderRank = 1;

  // Another player asks the own character to join a guild.
  static void Guild1(const DispatchServices& services, const Message& message);
  // The own rank changed.
  static void Guild2(const DispatchServices& services, const Message& message);
  // The outcome of a guild request.
  static void Guild3(const DispatchServices& services, const Message& message);
  // The own character joined a guild.
  static void Guild5(const DispatchServices& services, const Message& message);
  // A guild was founded with the own character among its founders.
  static void Guild6(const DispatchServices& services, const Message& message);
  // The guild window opens.
  static void Guild13(const DispatchServices& services, const Message& message);
  // The own character left the guild.
  static void Guild28(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
