// The information window: the item and NPC pages with their picture, the
// character page, the sorted item lists, the wrapped labels and the list's
// rows, on a measurer of 10 pixels a character.
#include "windows/memo_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "info_fixtures.h"
#include "protocol/number_code.h"
#include "support/chat_test_support.h"

namespace windows {
namespace {

using namespace info_fixtures;
using M = MemoController;

// Encodes value in width bytes with the protocol's number code, as the server's records carry it.
std::string Num(std::uint32_t value, int width) {
  return protocol::NumberCode::EncodeNumber(value, width);
}

// Wires the memo window to fixed item and NPC tables and a measurer of 10 pixels per character.
// Callbacks log pictures and exclusion, and text ids come back as T plus the number, so labels
// show which text was asked for.
class MemoTest : public ::testing::Test {
 protected:
  MemoTest() {
    MemoServices s;
    s.items = &items_;
    s.npcs = &npcs_;
    s.measurer = &measurer_;
    s.tooltipSources = &sources_;
    s.excludeOthers = [this] { log_.push_back("exclude"); };
    s.itemPicture = [this](std::int32_t image) { log_.push_back("item picture " + std::to_string(image)); };
    s.npcPicture = [this](std::int32_t g) { log_.push_back("npc picture " + std::to_string(g)); };
    s.text = [](std::int32_t n) { return "T" + std::to_string(n); };
    s.raiseViewportRedraw = [this] { ++redraws_; };
    memo_ = std::make_unique<M>(std::move(s));
  }
  // Pairs each label with the value at the same index; Labels and Values are expected to be the
  // same length.
  std::vector<std::pair<std::string, std::string>> Lines() const {
    std::vector<std::pair<std::string, std::string>> lines;
    for (std::size_t i = 0; i < memo_->Labels().size(); ++i)
      lines.emplace_back(memo_->Labels()[i], memo_->Values()[i]);
    return lines;
  }
  // Moves the pointer relative to the window's current corner, so hover rows stay fixed wherever
  // the window is.
  void Move(int dx, int dy) {
    const platform::Point c = memo_->Corner();
    memo_->MouseMove(c.x + dx, c.y + dy);
  }

  world::ItemValues items_ = Items();
  world::NpcValues npcs_ = Npcs();
  test_support::FixedWidthMeasurer measurer_;
  ui::TooltipSources sources_ = [this] {
    ui::TooltipSources s;
    s.items = &items_;
    return s;
  }();
  std::vector<std::string> log_;
  int redraws_ = 0;
  std::unique_ptr<M> memo_;
};

TEST_F(MemoTest, TheItemPageLeavesSevenLinesForItsPictureThenDescribesTheItem) {
  memo_->ShowItem(kSword);
  // The picture is requested before the other windows are excluded.
  EXPECT_EQ(log_, (std::vector<std::string>{"item picture 40", "exclude"}));
  ASSERT_TRUE(memo_->IsOpen());
  EXPECT_EQ(memo_->GetPageKind(), M::kItemPage);
  EXPECT_EQ(memo_->Title(), "Item : sword");
  const ui::Tooltip& describer = memo_->Describer();
  ASSERT_GE(describer.LineCount(), 2);
  // Seven blank lines reserve the picture's space. The describer's lines follow, the first two
  // labelled Name and Type and the rest Effect.
  ASSERT_EQ(memo_->LineCount(), 7 + describer.LineCount());
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Lines()[i], (std::pair<std::string, std::string>{}));
  EXPECT_EQ(Lines()[7], (std::pair<std::string, std::string>{"Name:", describer.Lines()[0]}));
  EXPECT_EQ(Lines()[8], (std::pair<std::string, std::string>{"Type:", describer.Lines()[1]}));
  for (int i = 2; i < describer.LineCount(); ++i) EXPECT_EQ(memo_->Labels()[7 + i], "Effect");
}

TEST_F(MemoTest, NoRecordOrAShortNameOpensNothing) {
  struct Case {
    const char* what;
    bool item;
    std::int32_t id;
    std::vector<std::string> log;
  };
  // Id 0 or an id past the table opens nothing and asks for no picture. A two-letter name still
  // asks for the picture but opens nothing.
  const Case cases[] = {
      {"item id 0", true, 0, {}},
      {"item past the table", true, kItemCount + 1, {}},
      {"two-letter item", true, kOx, {"item picture -1"}},
      {"npc id 0", false, 0, {}},
      {"npc past the table", false, kNpcCount + 1, {}},
      {"two-letter npc", false, kEel, {"npc picture 5"}},
  };
  for (const Case& c : cases) {
    log_.clear();
    c.item ? memo_->ShowItem(c.id) : memo_->ShowNpc(c.id);
    EXPECT_FALSE(memo_->IsOpen()) << c.what;
    EXPECT_EQ(log_, c.log) << c.what;
  }
}

TEST_F(MemoTest, TheNpcPageNamesItsFiguresUnderThePicture) {
  memo_->ShowNpc(kCrab);
  EXPECT_EQ(memo_->GetPageKind(), M::kNpcPage);
  EXPECT_EQ(memo_->Title(), "Npc : Crab - lvl 7");
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Name:", "Crab"},      {"Behaviour:", "aggresive"}, {"Experience", "340 exp"},
      {"", ""},               {"Hitpoints", "120 hp"},     {"Techpoints", "15 tp"},
      {"", ""},               {"Damage", "4 - 9 dmg"},     {"Hitrate", "60 hit"},
      {"Evade", "11 ev"},     {"Armor", "8 ac"}};
  const auto lines = Lines();
  // Seven picture lines plus eleven figure lines make 18.
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(std::vector(lines.begin() + 7, lines.end()), expected);
}

TEST_F(MemoTest, BehaviourTexts) {
  const std::pair<int, const char*> rows[] = {{0, "friendly"},   {1, "passive"},
                                              {2, "aggresive"},  {6, "shopkeeper"},
                                              {15, "quest npc"}, {3, "other"},
                                              {-1, "other"}};
  // Types 0, 1, 2, 6 and 15 have their own words; any other type, negative ones included, reads
  // other.
  for (const auto& [type, text] : rows) EXPECT_EQ(M::BehaviourText(type), text) << type;
}

TEST_F(MemoTest, AWrappedLabelShowsItsValueOnEveryLine) {
  memo_->OpenWithTitle("Page");
  // Ten-pixel characters: a line stays below 200 px.
  memo_->AddLine("aaaaaaaa bbbbbbbb cccccccc dddddddd eeeee", "12");
  ASSERT_EQ(memo_->LineCount(), 3);
  for (const std::string& value : memo_->Values()) EXPECT_EQ(value, "12");
  EXPECT_EQ(memo_->Labels()[0], "aaaaaaaa bbbbbbbb ");
  // An empty line still counts as a line.
  memo_->AddLine("", "");
  EXPECT_EQ(memo_->LineCount(), 4);

  // When the measurer cannot begin, the line is dropped and a viewport redraw is raised instead.
  measurer_.canBegin = false;
  const int before = redraws_;
  memo_->AddLine("lost", "1");
  EXPECT_EQ(memo_->LineCount(), 4);
  EXPECT_GT(redraws_, before);
}

// A details record: A (4 bytes), B, C1..C24 (2 bytes each), D, E.
std::string PlayerRecord(std::uint32_t a) {
  // 4 + 1 + 24 * 2 + 1 + 1 = 54 bytes.
  std::string record = Num(a, 4) + Num(9, 1);
  for (std::uint32_t k = 1; k <= 24; ++k) record += Num(100 + k, 2);
  return record + Num(5, 1) + Num(6, 1);
}

TEST_F(MemoTest, TheCharacterPageHasItsTwentyEightLinesInOrder) {
  memo_->OpenWithTitle("Ann - 2h.15m.");
  memo_->ShowPlayer(PlayerRecord(3'000'000'000u));
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 28u);
  using L = std::pair<std::string, std::string>;
  EXPECT_EQ(lines[0], (L{"T340", "3000000000 [9]"}));
  EXPECT_EQ(lines[1], (L{"T354", "101"}));
  EXPECT_EQ(lines[2], (L{"T355", "102,103"}));
  EXPECT_EQ(lines[3], (L{" ", ""}));
  EXPECT_EQ(lines[4], (L{"T356", "104/105"}));
  EXPECT_EQ(lines[5], (L{"T357", "106/107"}));
  EXPECT_EQ(lines[6], (L{"specpoints", "0/0"}));
  EXPECT_EQ(lines[7], (L{"T417", "5/6"}));
  EXPECT_EQ(lines[9], (L{"T413", "115-114"}));
  EXPECT_EQ(lines[10], (L{"T414", "116"}));
  EXPECT_EQ(lines[11], (L{"T415", "118"}));
  EXPECT_EQ(lines[12], (L{"T416", "117"}));
  EXPECT_EQ(lines[14], (L{"T341", "108"}));
  EXPECT_EQ(lines[19], (L{"T346", "113"}));
  EXPECT_EQ(lines[21], (L{"T418", "119"}));
  EXPECT_EQ(lines[26], (L{"T423", "124"}));
  EXPECT_EQ(lines[27], (L{"devine ele.", "-"}));
}

TEST_F(MemoTest, AShortCharacterRecordReadsItsMissingNumbersAsZero) {
  memo_->OpenWithTitle("Ann");
  // A record cut short after C1 still fills all 28 lines, with the fields it lacks shown as zero.
  memo_->ShowPlayer(Num(77, 4) + Num(3, 1) + Num(12, 2) + "\x05");
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 28u);
  EXPECT_EQ(lines[0].second, "77 [3]");
  EXPECT_EQ(lines[1].second, "12");
  EXPECT_EQ(lines[2].second, "4,0");
  EXPECT_EQ(lines[7].second, "0/0");
  EXPECT_EQ(lines[26].second, "0");
}

TEST_F(MemoTest, ItemListsAreSortedByNameIgnoringCase) {
  memo_->OpenWithTitle("Ann");
  // Whole records only: the trailing three bytes are no record.
  memo_->ShowItemList(Num(kSword, 2) + Num(4'000'000'000u, 4) + Num(kAxe, 2) + Num(2, 4) +
                          Num(99, 2) + Num(1, 4) + "abc",
                      6, 4);
  // A second list with 5-byte records joins the same page; both tonic rows stay, so equal names
  // are not merged.
  memo_->ShowItemList(Num(kTonic, 2) + Num(3, 3) + Num(kTonic, 2) + Num(12, 3), 5, 3);
  using L = std::pair<std::string, std::string>;
  EXPECT_EQ(Lines(), (std::vector<L>{{"", "1"},
                                     {"Axe", "2"},
                                     {"sword", "4000000000"},
                                     {"tonic", "12"},
                                     {"tonic", "3"}}));
}

TEST_F(MemoTest, ThePictureRowsAreNeverLit) {
  memo_->ShowItem(kSword);
  // Twelve or fewer lines fit, so ScrollDown leaves the first line at 0.
  ASSERT_LE(memo_->LineCount(), 12);
  memo_->ScrollDown();
  EXPECT_EQ(memo_->GetFirstLine(), 0);
  const struct {
    int dy;
    int row;
    bool lit;
  } rows[] = {{44, 0, false}, {62, 0, false}, {63, 1, false}, {47 + 16 * 6, 6, false},
              {47 + 16 * 7, 7, true}, {243, -1, false}};
  for (const auto& r : rows) {
    Move(100, r.dy);
    EXPECT_EQ(memo_->HoverRow(), r.row) << r.dy;
    EXPECT_EQ(memo_->RowHighlighted(memo_->HoverRow()), r.lit) << r.dy;
  }
  // A text page has no picture, so its row 0 is lit.
  memo_->OpenWithTitle("Text");
  memo_->AddLine("one", "");
  Move(100, 50);
  EXPECT_TRUE(memo_->RowHighlighted(memo_->HoverRow()));
}

TEST_F(MemoTest, TheNpcPageScrollsItsPictureOutWithSixLines) {
  memo_->ShowNpc(kCrab);
  // Eighteen lines with twelve shown leave six to scroll. The sixth puts the thumb at the track's
  // end, 152, and a seventh does nothing.
  for (int i = 0; i < 6; ++i) memo_->ScrollDown();
  EXPECT_EQ(memo_->GetFirstLine(), 6);
  EXPECT_EQ(memo_->GetThumbPos(), 152);
  memo_->ScrollDown();
  EXPECT_EQ(memo_->GetFirstLine(), 6);
  memo_->ScrollUp();
  EXPECT_EQ(memo_->GetFirstLine(), 5);
  // With five lines scrolled the second row is line 6, a picture line.
  EXPECT_FALSE(memo_->RowHighlighted(1));
  EXPECT_TRUE(memo_->RowHighlighted(2));
}

TEST_F(MemoTest, ADragStopsAtItsLimits) {
  memo_->OpenWithTitle("Page");
  const platform::Point c = memo_->Corner();
  memo_->MouseDown(c.x + 5, c.y + 5, false);
  memo_->MouseMove(900, 900);
  // A drag clamps the corner to 346, 19 at the bottom right and to 10, 8 at the top left;
  // ResetPosition brings it home.
  EXPECT_EQ(memo_->Corner(), (platform::Point{346, 19}));
  memo_->MouseMove(-50, -50);
  EXPECT_EQ(memo_->Corner(), (platform::Point{10, 8}));
  memo_->MouseUp();
  memo_->ResetPosition();
  EXPECT_EQ(memo_->Corner(), M::kHome);
}

TEST_F(MemoTest, AnOpeningStartsANewPageAndTheCloseKeepsIt) {
  memo_->OpenWithTitle("First");
  memo_->AddLine("kept", "");
  // Closing keeps the lines; only the next opening clears them.
  memo_->Close();
  EXPECT_FALSE(memo_->IsOpen());
  EXPECT_EQ(memo_->LineCount(), 1);
  memo_->OpenWithTitle("Second");
  EXPECT_EQ(memo_->LineCount(), 0);
  EXPECT_EQ(memo_->Title(), "Second");
  EXPECT_EQ(memo_->CloseZone(), LabelledList::kCloseZone);
}

}  // namespace
}  // namespace windows
