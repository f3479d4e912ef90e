// The character-chosen and enter replies, the own character record, the
// nearby lists record, Refresh 3 and RangeRequest 3.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "dispatch/dispatch_fixture.h"
#include "dispatch/game_fakes.h"
#include "dispatch/map_items_adapter.h"
#include "dispatch/nearby_record.h"
#include "dispatch/own_stats_record.h"
#include "dispatch/welcome_replies.h"
#include "platform/random_source.h"
#include "sampledata/map_writer.h"
#include "support/temp_folder.h"
#include "ui/game_controller.h"
#include "windows/inventory_controller.h"
#include "world/item_values.h"
#include "world/map_file.h"
#include "world/map_harness.h"
#include "world/map_items.h"
#include "world/npc_values.h"
#include "world/table_fixtures.h"

namespace dispatch::test {
namespace {

// Family numbers passed to the fixture's Dispatch.
constexpr std::uint8_t kWelcome = 5;
constexpr std::uint8_t kRefresh = 25;
constexpr std::uint8_t kRangeRequest = 29;

// The numbers token of the own character record, from number-coded fields
// placed at their positions; the rest is padding of byte 1 (0 in the code).
std::string NumbersToken(const std::map<std::size_t, std::pair<int, std::uint32_t>>& at,
                         std::size_t length = 98) {
  // The token is filled with byte 1, the zero digit, so positions a test leaves out read as 0;
  // each field replaces bytes starting at its 1-based position. For example {7, {4, 123456}} fills
  // positions 7 to 10.
  std::string token(length, static_cast<char>(1));
  for (const auto& [position, field] : at) {
    const std::string bytes = Num(field.second, field.first);
    // If Num grows a field past its width, the replace overwrites that many bytes and the token
    // grows no longer, so neighbouring fields can be overwritten.
    token.replace(position - 1, bytes.size(), bytes);
  }
  return token;
}

// Five separator-split tokens: name, title, guild name, guild rank name, then the numbers token.
std::string OwnRecord(const std::string& numbers) {
  return "aria" + kSep + "the Bold" + kSep + "Wardens" + kSep + "Captain" + kSep + numbers;
}

class FixedRandom final : public platform::RandomSource {
 public:
  // Returns value reduced by the bound, so with the default 0 every random choice picks its first
  // option.
  int Next(int bound) override { return value % bound; }
  int value = 0;
};

struct EnteringFixture : DispatchFixture {
  EnteringFixture() {
    // Connects the recording game fake before random and the text function are set; the text
    // function renders text number n as "L" followed by n.
    game.Connect(services);
    services.random = &random;
    services.text = [](std::int32_t n) { return "L" + std::to_string(n); };
  }
  RecordingGame game{log};
  FixedRandom random;
};

TEST(OwnStatsRecordTest, FillsStatusPaperdollGameAndConnection) {
  EnteringFixture f;
  std::map<std::size_t, std::pair<int, std::uint32_t>> numbers = {
      {1, {1, 3}},    {5, {1, 0}},   {6, {1, 12}},   {7, {4, 123456}}, {11, {4, 77}},
      {15, {2, 40}},  {17, {2, 50}}, {19, {2, 9}},   {21, {2, 10}},    {23, {2, 30}},
      {25, {2, 4}},   {27, {2, 6}},  {29, {2, 500}}, {41, {2, 11}},    {43, {2, 12}},
      {45, {2, 13}},  {47, {2, 14}}, {49, {2, 15}},  {51, {2, 16}},    {53, {2, 101}},
      {81, {2, 115}}, {83, {1, 2}},  {84, {2, 7}},   {86, {2, 8}},     {88, {1, 9}},
      {89, {1, 10}}};
  std::string token = NumbersToken(numbers);
  // Overwrites positions 2 to 4 with the guild tag "AB ", leaving the class id at position 1
  // intact.
  token.replace(1, 3, "AB ");
  f.hub.SetServerCooldown(0);
  // The server cooldown is set to 0 just before reading, so the record itself must leave it
  // inactive for the last expectations to hold.
  OwnStatsRecord::Read(f.services, OwnRecord(token));
  const OwnStats& s = f.game.stats;
  EXPECT_EQ(s.name, "aria");
  EXPECT_EQ(s.title, "the Bold");
  EXPECT_EQ(s.guildName, "Wardens");
  EXPECT_EQ(s.guildRankName, "Captain");
  EXPECT_EQ(s.classId, 3);
  EXPECT_EQ(s.guildTag, "AB ");
  EXPECT_EQ(s.level, 12);
  EXPECT_EQ(s.experience, 123456);
  EXPECT_EQ(s.usageCounter, 77);
  EXPECT_EQ(s.hp, 40);
  EXPECT_EQ(s.maxHp, 50);
  EXPECT_EQ(s.tp, 9);
  EXPECT_EQ(s.maxTp, 10);
  EXPECT_EQ(s.sp, 30);
  EXPECT_EQ(s.maxSp, 30);
  EXPECT_EQ(s.statPoints, 4);
  EXPECT_EQ(s.skillPoints, 6);
  EXPECT_EQ(s.alignment, 500);
  // Rows 1, 3, 2, 4, 5, 6 in the record's order.
  EXPECT_EQ(s.baseStats, (std::array<std::int32_t, 6>{11, 13, 12, 14, 15, 16}));
  EXPECT_EQ(s.guildRank, 2);
  EXPECT_EQ(f.game.equipment[8], 101);   // the first equipped item
  EXPECT_EQ(f.game.equipment[14], 115);  // the fifteenth
  EXPECT_EQ(f.client.privilegeLevel, 0);
  // Positions 84, 86, 88 and 89 hold 7, 8, 9 and 10, and the record passes them on as one rules
  // line.
  EXPECT_NE(std::find(f.log.begin(), f.log.end(), "rules 7 8 9 10"), f.log.end());
  EXPECT_FALSE(f.hub.ServerCooldownActive());
  EXPECT_FALSE(f.game.notice);
}

TEST(OwnStatsRecordTest, TheCooldownIsTakenByPrivilegeLevel) {
  const std::size_t positions[] = {90, 92, 94, 96};
  struct Case {
    std::uint32_t privilege;
    std::size_t position;  // 0: none
  };
  // Privileges 1 and 2 share position 90, 3 to 5 take 92, 94 and 96, and 0 and 6 take none.
  const Case cases[] = {{0, 0}, {1, 90}, {2, 90}, {3, 92}, {4, 94}, {5, 96}, {6, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.privilege);
    EXPECT_EQ(OwnStatsRecord::CooldownPosition(static_cast<std::int32_t>(c.privilege)), c.position);
    // Only the expected position holds a cool-down; every other one is 0,
    // and then the other way round.
    for (const bool onlyExpected : {true, false}) {
      EnteringFixture f;
      f.hub.SetServerCooldown(0);
      std::map<std::size_t, std::pair<int, std::uint32_t>> numbers = {{5, {1, c.privilege}}};
      for (const std::size_t p : positions)
        if ((p == c.position) == onlyExpected) numbers[p] = {2, 20};
      OwnStatsRecord::Read(f.services, OwnRecord(NumbersToken(numbers)));
      EXPECT_EQ(f.client.privilegeLevel, static_cast<std::int32_t>(c.privilege));
      // Restarting uses the cooldown value the record stored, which is how its effect becomes
      // visible.
      f.hub.RestartServerCooldown();
      EXPECT_EQ(f.hub.ServerCooldownActive(), c.position != 0 && onlyExpected);
    }
  }
}

TEST(OwnStatsRecordTest, NoticeFromTwoUpAndShortTokensReadAsZero) {
  for (const std::uint32_t notice : {0u, 1u, 2u, 7u}) {
    EnteringFixture f;
    OwnStatsRecord::Read(f.services, OwnRecord(NumbersToken({{98, {1, notice}}})));
    // Position 98 is the last of the default 98-byte token; values 0 and 1 leave the notice off, 2
    // and above set it.
    EXPECT_EQ(f.game.notice, notice > 1) << notice;
  }
  // A token that ends after position 51: equipment 0, a cool-down of 0.
  EnteringFixture f;
  f.game.equipment.fill(-1);
  // A 52-byte token ends before the equipment at position 53 and the cooldown at 90, which
  // privilege 1 reads, so these read as 0.
  OwnStatsRecord::Read(f.services, OwnRecord(NumbersToken({{5, {1, 1}}, {41, {2, 5}}}, 52)));
  for (const std::int32_t slot : OwnStatsRecord::kEquipmentSlots)
    EXPECT_EQ(f.game.equipment[static_cast<std::size_t>(slot)], 0);
  f.hub.RestartServerCooldown();
  EXPECT_FALSE(f.hub.ServerCooldownActive());
  // Fewer than five tokens: empty texts, privilege 0.
  EnteringFixture empty;
  // A record without separators becomes a name alone, and the missing tokens read as empty or
  // zero.
  OwnStatsRecord::Read(empty.services, "solo");
  EXPECT_EQ(empty.game.stats.name, "solo");
  EXPECT_EQ(empty.game.stats.title, "");
  EXPECT_EQ(empty.client.privilegeLevel, 0);
}

TEST(WelcomeRepliesTest, HintTextsCoverTheNineChoices) {
  const std::int32_t expected[] = {369, 370, 371, 372, 373, 374, 375, 382, 383};
  // Nine choices, indexed from 0.
  for (int r = 0; r < 9; ++r) EXPECT_EQ(WelcomeReplies::HintText(r), expected[r]);
}

TEST(WelcomeRepliesTest, CharacterChosenSetsIdsReadsTheRecordAndOpensTheBusyBox) {
  EnteringFixture f;
  // Value 7 makes Next return 7 for any bound above 7, and the expected "L382" is HintText(7)
  // passed through the fixture's text function.
  f.random.value = 7;
  f.services.downloads = nullptr;
  // Reply code 1, session id 4321 and enter id 99887, then 33 filler bytes before the own
  // character record starts.
  const std::string fields = Num(1, 2) + Num(4321, 2) + Num(99887, 4) + std::string(33, '\x01') +
                             OwnRecord(NumbersToken({{5, {1, 3}}}));
  f.Dispatch(kWelcome, 3, fields);
  EXPECT_EQ(f.client.sessionId, 4321);
  EXPECT_EQ(f.menu.enterId, 99887);
  EXPECT_EQ(f.game.stats.name, "aria");
  EXPECT_EQ(f.hub.BusyWaitCount(), 1);
  // Only the last six log lines are checked, since reading the record logs lines of its own first.
  const std::vector<std::string> tail(f.log.end() - 6, f.log.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"busy box 'L382'", "create game graphics",
                                            "load game graphics", "arm gold drop warning",
                                            "load ignore", "load friends"}));
}

TEST(WelcomeRepliesTest, RefusalsFreeTheGameGraphicsAndShowTheirPair) {
  // Code 3 shows pair 19 and code 4 shows pair 20, rendered by pairedText as T/M with that number.
  for (const auto& [code, pair] : {std::pair{3, 19}, std::pair{4, 20}}) {
    EnteringFixture f;
    // Raises the busy wait first, so the zero count afterwards shows the refusal cleared it.
    f.hub.ShowRequestProgress();
    f.Dispatch(kWelcome, 3, Num(static_cast<std::uint32_t>(code), 2));
    EXPECT_EQ(f.log, (std::vector<std::string>{"free game graphics", "close busy box", "typing off",
                                               "message 1 'T" + std::to_string(pair) + "' 'M" +
                                                   std::to_string(pair) + "'"}));
    EXPECT_EQ(f.hub.BusyWaitCount(), 0);
  }
  EnteringFixture other;
  // Code 5 is neither accepted nor a listed refusal and leaves no trace.
  other.Dispatch(kWelcome, 3, Num(5, 2));
  EXPECT_TRUE(other.log.empty());
}

TEST(WelcomeRepliesTest, InventoryRecordAlwaysHoldsGold) {
  struct Case {
    std::string record;
    std::vector<std::pair<std::int32_t, std::int32_t>> received;
    std::string goldLine;
  };
  const Case cases[] = {
      {Num(3, 1) + Num(9, 1) + Num(1, 2) + Num(250, 4) + Num(5, 2) + Num(2, 4),
       {{1, 250}, {5, 2}},
       "gold 250 seen"},
      // Weights and one partial entry.
      {Num(3, 1) + Num(9, 1) + Num(5, 2) + Num(2, 3), {{1, 0}}, "gold 0"},
      {"", {{1, 0}}, "gold 0"},
  };
  // In the partial case, the five bytes after the weights are shorter than one entry, so no item
  // is read and gold is added with 0.
  for (const Case& c : cases) {
    EnteringFixture f;
    windows::InventoryController inventory({});
    f.services.inventory = &inventory;
    WelcomeReplies::ReadInventory(f.services, c.record);
    std::vector<std::pair<std::int32_t, std::int32_t>> received;
    for (const windows::InventoryItem& item : inventory.ReceivedItems())
      received.emplace_back(item.id, item.amount);
    EXPECT_EQ(received, c.received);
    EXPECT_NE(std::find(f.log.begin(), f.log.end(), c.goldLine), f.log.end());
  }
}

// A map folder with map 1 named "Harbour", an NPC table of two records and
// the own character.
struct EnterFixture : EnteringFixture {
  EnterFixture() {
    sampledata::MapSketch sketch;
    sketch.name = "Harbour";
    sketch.width = 30;
    sketch.height = 30;
    // The map file is written under path "" for map 1 inside the temp folder, which the harness
    // then reads as its map folder.
    maps.Write(world::MapFile::PathOf("", 1), sampledata::EncodeMapFile(sketch));
    harness_map_id = 1;
    // Both NPCs are numbered from 1, so NPC id 1 is "Gull" with graphic 31 and id 2 is "Crab" with
    // graphic 32.
    world::NpcValues table = world::fixtures::LoadedFrom<world::NpcValues>(
        {world::fixtures::OnePiece(world::fixtures::Numbered(std::vector<world::NpcValue>{
                                       Npc("Gull", 31), Npc("Crab", 32)}),
                                   2)});
    harness = std::make_unique<world::MapHarness>(maps.Path(), std::move(table));
    services.map = &harness->map;
    services.npcTable = &harness->npcs;
    services.music = &harness->music;
    services.config = &config;
    gameController = std::make_unique<ui::GameController>(players, harness->map);
    services.gameController = gameController.get();
    services.inventory = &inventory;
    // The own id 7 matches the character id used in the nearby records below, which is how the
    // view follows that character.
    client.ownId = 7;
    harness->map.SetMapId(harness_map_id);
  }
  static world::NpcValue Npc(std::string name, std::uint16_t graphic) {
    world::NpcValue v;
    v.name = std::move(name);
    v.graphic = graphic;
    return v;
  }

  test_support::TempFolder maps;
  std::int32_t harness_map_id = 0;
  std::unique_ptr<world::MapHarness> harness;
  std::unique_ptr<ui::GameController> gameController;
  windows::InventoryController inventory{{}};
};

TEST(EnterGameTest, RunsItsStepsInOrder) {
  EnterFixture f;
  f.config.SetHearWhisper(false);
  // Reply code 2, the welcome text, "First news" and seven 255 bytes closing seven empty news
  // lines; then the inventory (weights 3 and 9, item 5 amount 2), spell 8 at level 3 and a nearby
  // record with the own character at 12,14 and NPC 2.
  const std::string fields =
      Num(2, 2) + kSep + "Welcome back" + kSep + "First news" + kSep + std::string(7, '\xff') +
      Num(3, 1) + Num(9, 1) + Num(5, 2) + Num(2, 4) + kSep + Num(8, 2) + Num(3, 2) + kSep +
      NearbyRecord({{"aria", CharacterEntry(7, 12, 14)}},
                   Num(1, 1) + Num(2, 2) + Num(5, 1) + Num(6, 1) + Num(1, 1), "");
  // With news present, the hub ends in sub-state 18; without news, the next test shows sub-state
  // 11.
  f.Dispatch(kWelcome, 3, fields);
  EXPECT_EQ(f.hub.GetState(), 3);
  EXPECT_EQ(f.hub.GetSubState(), 18);
  EXPECT_EQ(f.harness->map.ViewTileX(), 12);
  EXPECT_EQ(f.harness->map.ViewTileY(), 14);
  ASSERT_EQ(f.inventory.Items().size(), 2u);
  // The fixture has no theme: the chat box takes no colour here.
  EXPECT_EQ(f.log, (std::vector<std::string>{"build paths",
                                             "load hotkeys",
                                             "close busy box",
                                             "remove boxes",
                                             "clear effects",
                                             "map items cleared",
                                             "news cleared",
                                             "news 'First news'",
                                             "news ''",
                                             "news ''",
                                             "news ''",
                                             "news ''",
                                             "news ''",
                                             "news ''",
                                             "news ''",
                                             "panel 148",
                                             "weights 3 9",
                                             "gold 0",
                                             "spells cleared",
                                             "spell 8 3",
                                             "spell list",
                                             "full repaint 3",
                                             "add box 11 3 120 309 470 20",
                                             "max 11 128",
                                             "option 11 0",
                                             "background 11 0",
                                             "free menu graphics",
                                             "npc 1 2 32 'Crab' 5 6 1",
                                             "system line 3 0 'L32 Harbour'",
                                             "local line 1 2 'L119' 'Welcome back'",
                                             "global line 1 2 'L119' 'L153'",
                                             "global line 1 2 'L119' 'L154'",
                                             "news highlight",
                                             "panel repaint",
                                             "news invalidate",
                                             "status 3 'M47'",
                                             "send 17 8 'y'"}));
  // Music is stopped once while entering the game.
  EXPECT_EQ(f.harness->music.stops, 1);
}

TEST(EnterGameTest, WithoutNewsTheChatTabAndNoticeAndNoToggleWhenWhispersAreHeard) {
  EnterFixture f;
  f.config.SetHearWhisper(true);
  f.game.notice = true;
  // Reply code 2 with empty welcome and news tokens and empty sections after them.
  std::string fields = Num(2, 2) + kSep + kSep;
  for (int i = 0; i < 8; ++i) fields += kSep;
  f.Dispatch(kWelcome, 3, fields);
  EXPECT_EQ(f.hub.GetSubState(), 11);
  EXPECT_NE(std::find(f.log.begin(), f.log.end(), "panel 128"), f.log.end());
  EXPECT_NE(std::find(f.log.begin(), f.log.end(), "chat invalidate"), f.log.end());
  // The pending notice is shown as pair 62 and then cleared.
  EXPECT_NE(std::find(f.log.begin(), f.log.end(), "game message 1 0 'T62' 'M62'"), f.log.end());
  EXPECT_FALSE(f.game.notice);
  EXPECT_EQ(std::count_if(f.log.begin(), f.log.end(),
                          [](const std::string& l) { return l.starts_with("local line"); }),
            0);
  EXPECT_EQ(std::count_if(f.log.begin(), f.log.end(),
                          [](const std::string& l) { return l.starts_with("send"); }),
            0);
  // Only gold, with 0, from an empty inventory record.
  ASSERT_EQ(f.inventory.Items().size(), 1u);
  EXPECT_EQ(f.inventory.Items()[0].id, 1);
}

TEST(NearbyListsTest, CharactersNpcsAndItems) {
  struct Case {
    const char* name;
    std::string record;
    std::vector<std::int32_t> characters;
    std::vector<std::string> lines;
  };
  // Six-byte NPC entries: index (1), NPC id (2), x (1), y (1) and one more byte logged last;
  // nine-byte item entries: uid (2), item id (2), x, y (1 each) and amount (3).
  const std::string npc1 = Num(1, 1) + Num(1, 2) + Num(5, 1) + Num(6, 1) + Num(2, 1);
  const std::string npc2 = Num(2, 1) + Num(2, 2) + Num(7, 1) + Num(8, 1) + Num(3, 1);
  // NPC id 9 is past the two-record table, so this entry is skipped and reading goes on with the
  // next.
  const std::string npcPastTable = Num(3, 1) + Num(9, 2) + Num(1, 1) + Num(1, 1) + Num(0, 1);
  const std::string item = Num(40, 2) + Num(5, 2) + Num(3, 1) + Num(4, 1) + Num(100, 3);
  const Case cases[] = {
      {"no characters, NPCs and items",
       NearbyRecord({}, npc1, item),
       {},
       {"npc 1 1 31 'Gull' 5 6 2", "item 40 5 3 4 100", "sort items"}},
      {"41 bytes skipped, 42 added",
       NearbyRecord({{"short", CharacterEntry(3, 1, 1, 41)}, {"long", CharacterEntry(4, 2, 2, 42)}},
                    "", ""),
       {4},
       {}},
      {"a 13-byte NPC token gives two NPCs",
       NearbyRecord({}, npc1 + npc2 + "x", ""),
       {},
       {"npc 1 1 31 'Gull' 5 6 2", "npc 2 2 32 'Crab' 7 8 3"}},
      {"an NPC past the table is skipped",
       NearbyRecord({}, npcPastTable + npc2, ""),
       {},
       {"npc 2 2 32 'Crab' 7 8 3"}},
  };
  // A fresh fixture per case keeps players and the log from carrying over.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterFixture f;
    f.Dispatch(kRangeRequest, 3, c.record);
    EXPECT_EQ(f.players.Count(), static_cast<std::int32_t>(c.characters.size()));
    for (const std::int32_t id : c.characters) EXPECT_TRUE(f.players.Exists(id));
    EXPECT_EQ(f.log, c.lines);
  }
}

TEST(NearbyListsTest, ItemsReachTheMapItemsSortedAndOncePerUid) {
  EnterFixture f;
  const world::ItemValues table("unused", false);
  world::MapItems items({table, f.harness->map, {}, {}, {}, {}, {}});
  MapItemsAdapter adapter(items);
  f.services.mapItems = &adapter;
  // Builds one nine-byte item entry with item id 5.
  const auto item = [](std::uint32_t uid, std::uint32_t x, std::uint32_t y, std::uint32_t amount) {
    return Num(uid, 2) + Num(5, 2) + Num(x, 1) + Num(y, 1) + Num(amount, 3);
  };
  f.Dispatch(kRangeRequest, 3, NearbyRecord({}, "", item(40, 6, 9, 100) + item(41, 2, 3, 1)));
  // A later record lists item 40 again, with another amount.
  f.Dispatch(kRangeRequest, 3, NearbyRecord({}, "", item(40, 6, 9, 5) + item(42, 1, 9, 7)));
  // The repeated uid 40 is not added again and keeps its first amount of 100. The order 41, 42, 40
  // matches rising y and then x: 41 is at (2,3), 42 at (1,9) and 40 at (6,9).
  ASSERT_EQ(items.Count(), 3);
  EXPECT_EQ(items.GetAt(0).uid, 41);
  EXPECT_EQ(items.GetAt(1).uid, 42);
  EXPECT_EQ(items.GetAt(2).uid, 40);
  EXPECT_EQ(items.GetAt(2).amount, 100);
  EXPECT_EQ(items.GetAt(2).itemId, 5);

  // Refresh keeps no item of the earlier lists.
  f.Dispatch(kRefresh, 3, NearbyRecord({}, "", item(43, 4, 4, 1)));
  // Only item 43 is left, so the earlier items were removed before the refresh's list was read.
  ASSERT_EQ(items.Count(), 1);
  EXPECT_EQ(items.GetAt(0).uid, 43);
}

TEST(NearbyListsTest, A42ByteEntryReadsTheMissingBytesAsZero) {
  EnterFixture f;
  // A 42-byte entry is accepted with its missing tail read as zero; the 47-byte entry built with
  // the extra arguments 1 and 2 reads as hidden.
  f.Dispatch(kRangeRequest, 3,
             NearbyRecord({{"Tess", CharacterEntry(4, 2, 3, 42)},
                           {"Hid", CharacterEntry(5, 1, 1, 47, 1, 2)}},
                          "", ""));
  const world::Player tess = f.players.GetById(4);
  EXPECT_EQ(tess.name, "Tess");
  EXPECT_EQ(tess.x, 2);
  EXPECT_EQ(tess.y, 3);
  EXPECT_EQ(tess.equipment[world::kEquipmentWeapon], 0);
  EXPECT_FALSE(tess.hidden);
  const world::Player hid = f.players.GetById(5);
  EXPECT_TRUE(hid.hidden);
  // No effect is queued for the hidden character.
  EXPECT_EQ(hid.effect.queued, -1);
}

TEST(NearbyListsTest, RefreshEmptiesTheListsFirstAndSyncsTheView) {
  EnterFixture f;
  world::CharacterEntry old;
  old.id = 99;
  f.players.Add(old);
  // Refresh removes the existing character 99 before adding the listed ones, and moves the view to
  // the own character at 20,21.
  f.Dispatch(kRefresh, 3, NearbyRecord({{"aria", CharacterEntry(7, 20, 21)}}, "", ""));
  EXPECT_FALSE(f.players.Exists(99));
  EXPECT_TRUE(f.players.Exists(7));
  EXPECT_EQ(f.harness->map.ViewTileX(), 20);
  EXPECT_EQ(f.harness->map.ViewTileY(), 21);
  // The only log lines are the NPC and visible-item clears, which come before anything is read.
  EXPECT_EQ(f.log, (std::vector<std::string>{"npcs cleared", "visible items cleared"}));

  // Empty fields: the lists are emptied, the reading fails at byte 1 and
  // the view stays.
  EnterFixture empty;
  empty.players.Add(old);
  // Clearing happens before reading, so even an empty message that fails at byte 1 leaves the
  // lists empty.
  empty.Dispatch(kRefresh, 3, "");
  EXPECT_FALSE(empty.players.Exists(99));
  EXPECT_EQ(empty.harness->map.ViewTileX(), 0);
  // RangeRequest keeps what is listed.
  EnterFixture range;
  range.players.Add(old);
  range.Dispatch(kRangeRequest, 3, NearbyRecord({{"aria", CharacterEntry(7, 20, 21)}}, "", ""));
  // RangeRequest adds to the lists and does not move the view, even for the own character.
  EXPECT_TRUE(range.players.Exists(99));
  EXPECT_TRUE(range.players.Exists(7));
  EXPECT_EQ(range.harness->map.ViewTileX(), 0);
}

}  // namespace
}  // namespace dispatch::test
