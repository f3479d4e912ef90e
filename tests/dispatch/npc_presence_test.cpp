// NpcUpdate 5, 8, 34 and 25: NPCs appearing, the NPC report, speech and
// deaths, against recorders of the NPC list, the characters, the own values
// and the chat.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "dispatch/dispatch_fixture.h"
#include "dispatch/game_fakes.h"
#include "dispatch/struck_characters_adapter.h"
#include "support/recording_own_values.h"
#include "world/npc_values.h"
#include "world/table_fixtures.h"

namespace dispatch::test {
namespace {

constexpr std::uint8_t kNpcUpdate = 26;
constexpr std::int32_t kOwnId = 5;

// Logs each call on a struck character. The volume is -200 times the id, so own id 5 plays at
// -1000 and id 12 at -2400.
class RecordingReport final : public StruckCharactersService {
 public:
  explicit RecordingReport(Log& log) : log_(log) {}
  void StartLeave(std::int32_t id) override { log_.push_back("leave " + N(id)); }
  std::int32_t GetSoundVolume(std::int32_t id) const override { return -200 * id; }
  void ShowDamage(std::int32_t id, std::int32_t damage, std::int32_t kind) override {
    log_.push_back("damage " + N(id) + " " + N(damage) + " " + N(kind));
  }
  void ShowHealthBar(std::int32_t id, std::int32_t percent, std::int32_t steps) override {
    log_.push_back("bar " + N(id) + " " + N(percent) + " " + N(steps));
  }
 private:
  // Shortens the number-to-text step used to build the log lines.
  static std::string N(std::int32_t n) { return std::to_string(n); }
  Log& log_;
};

world::NpcValue Record(std::string name, std::uint16_t graphic) {
  world::NpcValue v;
  v.name = std::move(name);
  v.graphic = graphic;
  return v;
}

struct NpcPresenceFixture : DispatchFixture {
  NpcPresenceFixture() {
    game.Connect(services);
    services.npcTable = &table;
    services.npcReport.characters = &report;
    // HP 40 is the base for the damage cases: a blow of 15 leaves 25.
    own.hp = 40;
    services.npcReport.status = &own;
    services.npcReport.playEffect = [this](std::int32_t n, std::int32_t v) {
      log.push_back("sound " + std::to_string(n) + " at " + std::to_string(v));
    };
    services.npcReport.startLeaveWait = [this] { log.push_back("leave wait"); };
    client.ownId = kOwnId;
    // Index 7 is a Toad (record 1), 8 a nameless record (3), 9 dying.
    game.npcs.alive = {7, 8};
    game.npcs.recordIds = {{7, 1}, {8, 3}, {9, 1}};
  }
  // Clears the log first, so only this message's lines are compared.
  void Send(std::uint8_t action, const std::string& fields) {
    log.clear();
    Dispatch(kNpcUpdate, action, fields);
  }
  // The line expected when the dispatcher asks the server for NPC index, sent under 28 1.
  static std::string Request(std::int32_t index) {
    return "raw send 28 1 '" + Num(1, 1) + kSep + Num(index, 1) + "'";
  }

  // Records 1 to 3 are Toad with graphic 11, Crab with 12, and a nameless one with 13. Record ids
  // 0 and 4 fall outside the table.
  world::NpcValues table = world::fixtures::LoadedFrom<world::NpcValues>({world::fixtures::OnePiece(
      std::vector<world::NpcValue>{Record("Toad", 11), Record("Crab", 12), Record("", 13)}, 3)});
  RecordingGame game{log};
  RecordingReport report{log};
  test_support::RecordingOwnValues own{log};
};

// Six bytes: index, 2-byte record id, x, y and direction.
std::string NpcEntry(int index, int recordId, int x, int y, int direction) {
  return Num(index, 1) + Num(recordId, 2) + Num(x, 1) + Num(y, 1) + Num(direction, 1);
}

TEST(NpcUpdate5Test, EntriesPresentWithRecordsOfTheTable) {
  struct Case {
    const char* what;
    std::string fields;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"one NPC", Num(1, 1) + NpcEntry(7, 2, 5, 6, 3), {"npc 7 2 12 'Crab' 5 6 3"}},
      {"two, in message order",
       Num(2, 1) + NpcEntry(7, 1, 5, 6, 0) + NpcEntry(3, 2, 1, 1, 1),
       {"npc 7 1 11 'Toad' 5 6 0", "npc 3 2 12 'Crab' 1 1 1"}},
      {"a count past the entries: only those present",
       Num(4, 1) + NpcEntry(7, 1, 5, 6, 0),
       {"npc 7 1 11 'Toad' 5 6 0"}},
      {"a cut entry adds nothing", Num(1, 1) + NpcEntry(7, 1, 5, 6, 0).substr(0, 5), {}},
      {"ids past the table and id 0 are skipped",
       Num(3, 1) + NpcEntry(7, 4, 5, 6, 0) + NpcEntry(8, 0, 5, 6, 0) + NpcEntry(9, 3, 2, 2, 2),
       {"npc 9 3 13 '' 2 2 2"}},
      {"count 0", Num(0, 1) + NpcEntry(7, 1, 5, 6, 0), {}},
      {"no fields", "", {}},
      // Hostile bytes decode to what the list bounds itself.
      {"255s", Raw({2, 255, 255, 2, 255, 255, 255}), {}},
  };
  for (const Case& c : cases) {
    NpcPresenceFixture f;
    f.Send(5, c.fields);
    EXPECT_EQ(f.log, c.log) << c.what;
  }
}

// The four sections are walks, blows, speech and own values, joined by kSep.
std::string Report(const std::string& walks, const std::string& attacks, const std::string& speech,
                   const std::string& own) {
  return walks + kSep + attacks + kSep + speech + kSep + own;
}
std::string Walk(int index, int x, int y, int direction) {
  return Num(index, 1) + Num(x, 1) + Num(y, 1) + Num(direction, 1);
}
// Nine bytes: NPC index, blow kind, direction, 2-byte struck id, 3-byte damage and bar percent.
std::string Attack(int index, int kind, int direction, int struck, int damage, int percent) {
  return Num(index, 1) + Num(kind, 1) + Num(direction, 1) + Num(struck, 2) + Num(damage, 3) +
         Num(percent, 1);
}
// A text is sent as the index, a one-byte length and the text itself.
std::string Said(int index, const std::string& text) {
  return Num(index, 1) + Num(static_cast<std::uint32_t>(text.size()), 1) + text;
}

TEST(NpcUpdate8Test, TheReport) {
  struct Case {
    const char* what;
    std::string fields;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"speech alone: a local line and a balloon",
       Report("", "", Said(7, "Ribbit"), ""),
       {"local line 0 0 'Toad' 'Ribbit'", "npc balloon 7 'Ribbit'"}},
      {"walks: the listed one walks, the unknown and the dying are asked for",
       Report(Walk(7, 5, 6, 1) + Walk(4, 1, 1, 0) + Walk(9, 2, 2, 2), "", "", ""),
       {"npc walk 7 5 6 1", NpcPresenceFixture::Request(4), NpcPresenceFixture::Request(9)}},
      {"one missing NPC in a walk and a blow: two requests",
       Report(Walk(4, 1, 1, 0), Attack(4, 1, 0, kOwnId, 3, 50), "", ""),
       {NpcPresenceFixture::Request(4), NpcPresenceFixture::Request(4)}},
      {"kind 0 on the own character: no animation, HP less the damage",
       Report("", Attack(7, 0, 2, kOwnId, 15, 60), "", ""),
       {"hp 25", "damage 5 15 0", "bar 5 60 8"}},
      {"HP never below 0",
       Report("", Attack(7, 1, 2, kOwnId, 100, 0), "", ""),
       {"npc attack 7 2", "hp 0", "damage 5 100 0", "bar 5 0 8"}},
      {"kind 2 on the own character, in order",
       Report("", Attack(7, 2, 1, kOwnId, 50, 0), "", ""),
       {"npc attack 7 1", "leave 5", "sound 62 at -1000", "leave wait", "hp 0", "damage 5 50 0",
        "bar 5 0 8"}},
      {"kind 2 on another character: no wait, no HP",
       Report("", Attack(8, 2, 3, 12, 7, 0), "", ""),
       {"npc attack 8 3", "leave 12", "sound 62 at -2400", "damage 12 7 0", "bar 12 0 8"}},
      {"a cut attack entry is not read",
       Report("", Attack(7, 1, 0, kOwnId, 3, 50).substr(0, 8), "", ""),
       {}},
      {"own values of 4 bytes", Report("", "", "", Num(120, 2) + Num(33, 2)), {"hp 120", "tp 33"}},
      {"own values of 3 bytes", Report("", "", "", Num(120, 2) + Num(3, 1)), {}},
      {"own values of 5 bytes", Report("", "", "", Num(120, 2) + Num(33, 3)), {}},
      {"a speech token of 2 bytes", Report("", "", Num(7, 1) + Num(0, 1), ""), {}},
      {"an empty text",
       Report("", "", Said(7, "") + "x", ""),
       {"local line 0 0 'Toad' ''", "npc balloon 7 ''"}},
      {"a text past the token drops it and the rest",
       Report("", "", Said(7, "one") + Num(7, 1) + Num(20, 1) + "two" + Said(7, "three"), ""),
       {"local line 0 0 'Toad' 'one'", "npc balloon 7 'one'"}},
      {"an unlisted index, a nameless record: nothing said",
       Report("", "", Said(30, "who") + Said(8, "nameless"), ""),
       {}},
      {"a dying NPC still speaks",
       Report("", "", Said(9, "croak"), ""),
       {"local line 0 0 'Toad' 'croak'", "npc balloon 9 'croak'"}},
  };
  for (const Case& c : cases) {
    NpcPresenceFixture f;
    f.Send(8, c.fields);
    EXPECT_EQ(f.log, c.log) << c.what;
  }
}

TEST(NpcUpdate8Test, BlowsReachTheCharacterList) {
  NpcPresenceFixture f;
  // The adapter passes blows to the real character list instead of the recorder.
  StruckCharactersAdapter characters(f.players);
  f.services.npcReport.characters = &characters;
  world::CharacterEntry entry;
  entry.id = 12;
  entry.x = 5;
  entry.y = 6;
  f.players.Add(entry);
  // A deadly blow on character 12, then one on a character not listed.
  f.Send(8, Report("", Attack(8, 2, 3, 12, 7, 40) + Attack(7, 1, 0, 99, 3, 50), "", ""));
  const world::Player struck = f.players.GetById(12);
  EXPECT_TRUE(struck.leaving);
  EXPECT_EQ(struck.leaveCountdown, world::Players::kLeaveTicks);
  EXPECT_TRUE(struck.damage.start);
  EXPECT_EQ(struck.damage.number, 7);
  EXPECT_TRUE(struck.bar.start);
  EXPECT_EQ(struck.bar.countdown, 8);
  // At 11 cells from the own character (id 0, not listed: at 0, 0).
  EXPECT_EQ(f.log, (Log{"npc attack 8 3", "sound 62 at -2200", "npc attack 7 0"}));
  // A blow on an unlisted id does not create that character.
  EXPECT_FALSE(f.players.Exists(99));
}

TEST(NpcUpdate8Test, HostileBytes) {
  NpcPresenceFixture f;
  // The prefixes every logged line must start with.
  const std::vector<std::string> known = {
      "npc", "raw send 28 1", "local line", "leave", "sound 62", "damage", "bar", "hp", "tp"};
  // Every byte value in every field: each message does only what its
  // entries ask, and nothing is read past it (the sanitizers watch).
  for (int b = 0; b < 256; ++b) {
    // Nine bytes is the length of one blow, so each section can hold a whole entry.
    const std::string bytes(9, static_cast<char>(b));
    for (const auto& [action, fields] :
         std::vector<std::pair<std::uint8_t, std::string>>{{8, Report(bytes, bytes, bytes, bytes)},
                                                           {8, bytes},
                                                           {5, bytes + bytes},
                                                           {34, bytes},
                                                           {25, bytes.substr(0, 1)}}) {
      f.Send(action, fields);
      for (const std::string& line : f.log)
        EXPECT_TRUE(std::any_of(known.begin(), known.end(),
                                [&line](const std::string& k) { return line.rfind(k, 0) == 0; }))
            << b << ": " << line;
      // Two walks and one blow of 9 bytes, or two NPCs of 18: few lines.
      EXPECT_LE(f.log.size(), 12u) << b;
    }
  }
}

// Action 34 is a 2-byte index followed by the text. Action 25 is a 2-byte record id whose NPCs all
// die.
TEST(NpcUpdate34And25Test, SpeechAndDeaths) {
  struct Case {
    const char* what;
    std::uint8_t action;
    std::string fields;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"a listed NPC speaks",
       34,
       Num(7, 2) + "Fresh fish!",
       {"local line 0 0 'Toad' 'Fresh fish!'", "npc balloon 7 'Fresh fish!'"}},
      {"only the index: an empty text",
       34,
       Num(7, 2),
       {"local line 0 0 'Toad' ''", "npc balloon 7 ''"}},
      {"an unlisted index says nothing", 34, Num(31, 2) + "boo", {}},
      {"a nameless record says nothing", 34, Num(8, 2) + "hm", {}},
      {"every NPC of a record dies", 25, Num(3, 2), {"npcs of record 3 die"}},
  };
  for (const Case& c : cases) {
    NpcPresenceFixture f;
    f.Send(c.action, c.fields);
    EXPECT_EQ(f.log, c.log) << c.what;
  }
}

}  // namespace
}  // namespace dispatch::test
