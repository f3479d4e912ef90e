// The Info family against a real information window on a measurer of 10
// pixels a character: the lookup answers, the character pages, help
// requests and reports, and the fades.
#include "dispatch/info_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../windows/info_fixtures.h"
#include "dispatch/packet_processor.h"
#include "dispatch_fixture.h"
#include "game_fakes.h"
#include "support/chat_test_support.h"
#include "windows/memo_controller.h"

namespace dispatch::test {
namespace {

using namespace windows::info_fixtures;
using Line = std::pair<std::string, std::string>;
using Lines = std::vector<Line>;

// The family number for every message sent by this fixture's Dispatch.
constexpr std::uint8_t kInfo = 48;

class Ignored final : public IgnoreListService {
 public:
  // Only the exact name "Mallory" is ignored. The test sends "mallory", so its expected empty log
  // shows the sender is capitalized before this check.
  bool IsIgnored(const std::string& name) const override { return name == "Mallory"; }
};

// A 1-byte-length text record of the lookup answers.
std::string Record(const std::string& text) { return Num(text.size(), 1) + text; }

class InfoMessagesTest : public ::testing::Test {
 protected:
  // Wires the fakes into the fixture's services. playEffect4 logs "sound4 n" so the help and
  // report tests can see the sound.
  InfoMessagesTest() {
    DispatchServices& s = f_.services;
    recorder_.Connect(s);
    s.npcTable = &npcs_;
    s.itemMessages.items = &items_;
    s.ignoreList = &ignored_;
    s.infoMessages.memo = &memo_;
    s.infoMessages.playEffect4 = [this](std::int32_t n) {
      f_.log.push_back("sound4 " + std::to_string(n));
    };
  }
  void Dispatch(std::uint8_t action, const std::string& fields) {
    // Clearing the log first makes each expectation see only this message's effects.
    f_.log.clear();
    f_.Dispatch(kInfo, action, fields);
  }
  // Pairs each label from index `first` onwards with the value at the same index. It reads
  // Values() by the label index, so both lists are expected to be the same length.
  Lines LinesFrom(std::size_t first) const {
    Lines lines;
    for (std::size_t i = first; i < memo_.Labels().size(); ++i)
      lines.emplace_back(memo_.Labels()[i], memo_.Values()[i]);
    return lines;
  }

  DispatchFixture f_;
  RecordingGame recorder_{f_.log};
  world::ItemValues items_ = Items();
  world::NpcValues npcs_ = Npcs();
  Ignored ignored_;
  test_support::FixedWidthMeasurer measurer_;
  // sources_ is built by an immediately called lambda. It and measurer_ are declared before memo_,
  // so they already exist when memo_'s services take their addresses; members are built in
  // declaration order.
  ui::TooltipSources sources_ = [this] {
    ui::TooltipSources s;
    s.items = &items_;
    return s;
  }();
  windows::MemoController memo_{[this] {
    windows::MemoServices s;
    s.items = &items_;
    s.npcs = &npcs_;
    s.measurer = &measurer_;
    s.tooltipSources = &sources_;
    return s;
  }()};
};

TEST(PercentTextTest, WritesHundredthsOfAPerCent) {
  // Rates are hundredths of a percent with trailing zeros dropped: 1250 gives 12.5%, 1200 gives
  // 12%, 5 gives 0.05%, and the negative -254 is expected as 0%.
  const std::pair<int, const char*> rows[] = {
      {1250, "12.5%"}, {1205, "12.05%"}, {1200, "12%"}, {5, "0.05%"},   {7, "0.07%"},
      {10000, "100%"}, {50, "0.5%"},     {1201, "12.01%"}, {1210, "12.1%"}, {-254, "0%"}};
  for (const auto& [rate, text] : rows) EXPECT_EQ(PacketProcessor::PercentText(rate), text) << rate;
}

TEST_F(InfoMessagesTest, LookupAnswersAddToThePageTheyWereAskedFor) {
  enum Page { kItem, kNpc, kText, kClosed };
  struct Case {
    const char* what;
    Page page;
    std::string fields;
    Lines added;
  };
  // Two 2-byte zeros that close an item answer with no gathering spots and no chests.
  const std::string noSpots = Num(0, 2) + Num(0, 2);
  // The first byte picks the answer kind: 1 is an item answer and 2 an NPC answer. An item answer
  // carries, in order, drops, craft records, sellers, quests, then 2-byte spot and chest counts.
  // Answers that don't match the page's kind, a text page, a closed window, mode 3 or empty fields
  // add nothing. With a count of 200 and a record length of 250 but only "ab" left, the answer
  // yields one entry holding those two bytes and stops.
  const Case cases[] = {
      {"one seller and gathering spots", kItem,
       Num(1, 1) + Num(0, 1) + Num(0, 1) + Num(1, 1) + Record("Grocer Ansel") + Num(0, 1) +
           Num(3, 2) + Num(0, 2),
       {{"", ""}, {"Sold By ", "Grocer Ansel"}, {"Gatherable ", "3 spots"}}},
      {"every item section", kItem,
       Num(1, 1) + Num(1, 1) + Num(kCrab, 2) + Num(1205, 2) + Num(1, 1) + Record("Smith") +
           Num(0, 1) + Num(1, 1) + Record("Lost ring") + Num(0, 2) + Num(2, 2),
       {{"", ""},
        {"Drop 12.05%", "Crab"},
        {"Craftable ", "Smith"},
        {"Quest Reward ", "Lost ring"},
        {"Chest-spawn ", "2 chests"}}},
      {"drops of NPCs outside the table, id 0 too", kItem,
       Num(1, 1) + Num(3, 1) + Num(0, 2) + Num(5, 2) + Num(99, 2) + Num(5, 2) + Num(kCrab, 2) +
           Num(1200, 2) + Num(0, 1) + Num(0, 1) + Num(0, 1) + noSpots,
       {{"", ""}, {"Drop 12%", "Crab"}}},
      {"an empty item answer", kItem, Num(1, 1) + Num(0, 1) + Num(0, 1) + Num(0, 1) + Num(0, 1) + noSpots, {}},
      {"an NPC drop and spawn maps", kNpc,
       Num(2, 1) + Num(1, 1) + Num(kSword, 2) + Num(1250, 2) + Num(2, 2) + Num(0, 2),
       {{"", ""}, {"Drop 12.5%", "sword"}, {"", ""}, {"Spawn Maps ", "2 maps"}}},
      {"an NPC drop of an unknown item and spawns", kNpc,
       Num(2, 1) + Num(1, 1) + Num(99, 2) + Num(7, 2) + Num(0, 2) + Num(4, 2),
       {{"", ""}, {"Drop 0.07%", ""}, {"", ""}, {"Spawns ", "4 spots"}}},
      {"a count past the records", kNpc, Num(2, 1) + Num(5, 1) + Num(kSword, 2) + Num(50, 2),
       {{"", ""}, {"Drop 0.5%", "sword"}}},
      {"texts longer than the fields", kItem,
       Num(1, 1) + Num(0, 1) + Num(200, 1) + Num(250, 1) + "ab",
       {{"", ""}, {"Craftable ", "ab"}}},
      {"an item answer on an NPC page", kNpc, Num(1, 1) + Num(0, 1) + Num(1, 1) + Record("Smith"), {}},
      {"an NPC answer on an item page", kItem, Num(2, 1) + Num(1, 1) + Num(kSword, 2) + Num(5, 2), {}},
      {"an answer on a text page", kText, Num(1, 1) + Num(0, 1) + Num(1, 1) + Record("Smith"), {}},
      {"an answer to a closed window", kClosed, Num(1, 1) + Num(0, 1) + Num(1, 1) + Record("Smith"), {}},
      {"another mode", kItem, Num(3, 1) + Num(1, 1) + Record("Smith"), {}},
      {"no fields", kItem, "", {}},
  };
  for (const Case& c : cases) {
    // Each case first shows a page of the wanted kind, then turns it into a text page or closes
    // it. It counts the labels so that only the lines added by the answer are compared.
    if (c.page == kNpc)
      memo_.ShowNpc(kCrab);
    else
      memo_.ShowItem(kSword);
    if (c.page == kText) memo_.OpenWithTitle("Text");
    if (c.page == kClosed) memo_.Close();
    const std::size_t before = memo_.Labels().size();
    Dispatch(2, c.fields);
    EXPECT_EQ(LinesFrom(before), c.added) << c.what;
  }
}

TEST_F(InfoMessagesTest, HelpRequestsAndReportsGoToTheGroupTab) {
  struct Case {
    const char* what;
    std::string fields;
    std::vector<std::string> log;
  };
  // Kind 1 reads as help and kind 2 as a report, with the third and second tokens swapped into
  // "reports: eve, cheats". The sound plays for any sender who is not ignored, even for the
  // unknown kind 5. An ignored sender causes nothing at all.
  const Case cases[] = {
      {"help", Num(1, 1) + kSep + "bob" + kSep + "where is the inn" + kSep,
       {"sound4 21", "group line 22 4 'Bob' 'needs help: where is the inn'"}},
      {"report", Num(2, 1) + kSep + "bob" + kSep + "cheats" + kSep + "eve",
       {"sound4 21", "group line 22 4 'Bob' 'reports: eve, cheats'"}},
      {"empty text", Num(1, 1) + kSep + "bob", {"sound4 21", "group line 22 4 'Bob' 'needs help: '"}},
      {"another kind", Num(5, 1) + kSep + "bob" + kSep + "hi", {"sound4 21"}},
      {"an ignored sender", Num(1, 1) + kSep + "mallory" + kSep + "hi", {}},
  };
  for (const Case& c : cases) {
    Dispatch(3, c.fields);
    EXPECT_EQ(f_.log, c.log) << c.what;
  }
}

TEST_F(InfoMessagesTest, CharacterDetailsOpenTheirOwnPage) {
  memo_.ShowItem(kSword);
  // A 4-byte 5000, a 1-byte 2, twenty-four 2-byte values and two more bytes. The title expects 135
  // minutes as "2h.15m." (2 × 60 + 15), and the first value expects "5000 [2]".
  std::string record = Num(5000, 4) + Num(2, 1);
  for (int k = 1; k <= 24; ++k) record += Num(10, 2);
  record += Num(1, 1) + Num(2, 1);
  Dispatch(20, "ann" + kSep + Num(135, 2) + kSep + "x" + kSep + record);
  EXPECT_TRUE(memo_.IsOpen());
  EXPECT_EQ(memo_.GetPageKind(), windows::MemoController::kTextPage);
  EXPECT_EQ(memo_.Title(), "Ann - 2h.15m.");
  ASSERT_EQ(memo_.Labels().size(), 28u);
  EXPECT_EQ(memo_.Values()[0], "5000 [2]");

  // A late lookup answer finds a page of another kind.
  Dispatch(2, Num(1, 1) + Num(0, 1) + Num(1, 1) + Record("Smith"));
  EXPECT_EQ(memo_.Labels().size(), 28u);

  // Empty fields still give a text page of 28 rows, with an empty name and zero time in the title.
  Dispatch(20, "");
  EXPECT_EQ(memo_.Title(), " - 0h.0m.");
  EXPECT_EQ(memo_.Labels().size(), 28u);
}

TEST_F(InfoMessagesTest, BelongingsListBothListsAndTheBankAccount) {
  const std::string carried = Num(kSword, 2) + Num(4, 4) + Num(kAxe, 2) + Num(1, 4);
  // 61 minutes reads as "1h.1m.". The bank figure of 3000000000 is expected unsigned, and the
  // carried items are listed as Axe then sword, not in packet order.
  Dispatch(18, "bob" + kSep + Num(61, 2) + kSep + Num(3'000'000'000u, 4) + kSep + carried + kSep);
  EXPECT_EQ(memo_.Title(), "Bob - 1h.1m.");
  EXPECT_EQ(LinesFrom(0), (Lines{{"Axe", "1"},
                                 {"sword", "4"},
                                 {" ", ""},
                                 {"Bank account", "3000000000"},
                                 {" ", ""}}));

  // Here the bank figure is a 1-byte 7, the first list is empty and a second list carries tonic
  // with a 3-byte amount of 2. The expected rows show the " " separators around each block.
  Dispatch(18, "bob" + kSep + Num(61, 2) + kSep + Num(7, 1) + kSep + kSep +
                   Num(kTonic, 2) + Num(2, 3));
  EXPECT_EQ(LinesFrom(0), (Lines{{" ", ""},
                                 {"tonic", "2"},
                                 {" ", ""},
                                 {"Bank account", "7"},
                                 {" ", ""}}));
}

TEST_F(InfoMessagesTest, HideAndShowFadeAListedCharacter) {
  world::CharacterEntry entry;
  entry.id = 12;
  f_.players.Add(entry);
  // Action 4 on a listed id is expected to start the fade-out and add a spell effect; action 5
  // then sets a positive fade-in countdown.
  Dispatch(4, Num(12, 2));
  EXPECT_TRUE(f_.players.GetById(12).fadingOut);
  EXPECT_TRUE(f_.players.HasSpellEffect(12));
  Dispatch(5, Num(12, 2));
  EXPECT_GT(f_.players.GetById(12).fadeInCountdown, 0);
  for (std::uint8_t action : {4, 5}) {
    // An id that isn't listed must neither create an entry nor get an effect.
    Dispatch(action, Num(77, 2));
    EXPECT_FALSE(f_.players.Exists(77));
    EXPECT_FALSE(f_.players.HasSpellEffect(77));
  }
}

}  // namespace
}  // namespace dispatch::test
