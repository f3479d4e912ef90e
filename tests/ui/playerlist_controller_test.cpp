// The player-list tab's list: filling and sorting, the four filters and their
// cycle, scrolling by arrows, thumb and held arrows, and the presses on the
// page.
#include "ui/playerlist_controller.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/logging_sfx.h"
#include "ui/edits.h"
#include "ui/game_popups.h"
#include "world/world_services.h"

namespace ui {
namespace {

class Friends final : public world::SocialService {
 public:
  // The friends filter expects "bob" and "dora", added in lower case, to pass, so the names this
  // stub is asked about are the capitalised ones.
  bool IsFriend(const std::string& name) const override { return names.count(name) != 0; }
  bool IsIgnored(const std::string&) const override { return false; }
  std::set<std::string> names{"Bob", "Dora"};
};

class PlayerlistTest : public ::testing::Test {
 protected:
  PlayerlistTest() {
    // The chat line box must exist in the edits before a right press on a row can write a
    // private-message start into it.
    edits_.Add(kChatLineBox, 3, 120, 309, 470, 20);
    // The tag lambdas read ownTag_ and hasTag_ at each call, so a test can change them between
    // presses or refilters without reconnecting.
    list_.Connect(
        {&friends_, [this] { return ownTag_; }, [this] { return hasTag_; }, &edits_, &sfx_});
  }
  // Players named n0, n1, ... (their names sort as their numbers here).
  void Fill(int count) {
    list_.ClearLists();
    // Names run "pa", "pb", ... and show capitalised as "Pa", "Pb", which keeps the shown order
    // equal to the adding order.
    for (int i = 0; i < count; ++i)
      list_.AddPlayer("0", 0, "p" + std::string(1, static_cast<char>('a' + i)), "", "", "");
    // AddPlayer alone leaves Shown() empty; only Refilter builds the shown list.
    list_.Refilter();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const PlayerListEntry& p : list_.Shown()) names.push_back(p.name);
    return names;
  }

  std::vector<std::string> log_;
  test_support::LoggingSfx sfx_{log_};
  Edits edits_{0};
  Friends friends_;
  std::string ownTag_;
  bool hasTag_ = false;
  PlayerlistController list_;
};

// The three players are added out of order with mixed case, so the expected order and the
// capitalised names come from Refilter. Each player's other fields must travel with its row
// through the sort.
TEST_F(PlayerlistTest, PlayersAreSortedOnceWithTheirValuesTogether) {
  list_.AddPlayer("7", 4, "zed", "the bold", "ab ", "warrior");
  list_.AddPlayer("3", 9, "Anna", "", "", "");
  list_.AddPlayer("1", 10, "bob", "x", "-", "Mage");
  EXPECT_TRUE(list_.Shown().empty());
  list_.Refilter();
  ASSERT_EQ(Names(), (std::vector<std::string>{"Anna", "Bob", "Zed"}));
  const PlayerListEntry& zed = list_.Shown()[2];
  EXPECT_EQ(zed.numberA, "7");
  EXPECT_EQ(zed.icon, "4");
  // Only the first letter is raised: "the bold" becomes "The bold" and "ab " keeps its trailing
  // space as "Ab ".
  EXPECT_EQ(zed.title, "The bold");
  EXPECT_EQ(zed.guild, "Ab ");
  EXPECT_EQ(zed.className, "Warrior");
  const PlayerListEntry& anna = list_.Shown()[0];
  // Empty title, guild and class all show as "-".
  EXPECT_EQ(anna.title, "-");
  EXPECT_EQ(anna.guild, "-");
  EXPECT_EQ(anna.className, "-");
  EXPECT_EQ(anna.icon, "9");
  // Emptying keeps the filter.
  list_.SetFilter(PlayerlistController::kFriends);
  list_.ClearLists();
  EXPECT_TRUE(list_.Shown().empty());
  EXPECT_EQ(list_.GetFilter(), PlayerlistController::kFriends);
}

// The cases show how guild matching works. A tag that differs only in case or in a trailing space
// matches: "ab" takes "AB ", "ab" and "Ab " but neither "AC" nor "ABC". An empty own tag matches
// no one, even the player whose guild is empty.
TEST_F(PlayerlistTest, FiltersNarrowTheShownList) {
  struct Player {
    const char* name;
    std::int32_t icon;
    const char* guild;
  };
  const Player players[] = {{"ann", 4, "AB "},  {"bob", 5, "ab"}, {"cid", 9, "Ab "},
                            {"dora", 10, "AC"}, {"emil", 6, ""},  {"finn", 1, "ABC"}};
  struct Case {
    std::int32_t filter;
    const char* ownTag;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {PlayerlistController::kAll, "", {"Ann", "Bob", "Cid", "Dora", "Emil", "Finn"}},
      {PlayerlistController::kFriends, "", {"Bob", "Dora"}},
      {PlayerlistController::kIconCodes, "", {"Ann", "Bob", "Cid", "Dora"}},
      {PlayerlistController::kOwnGuild, "ab", {"Ann", "Bob", "Cid"}},
      {PlayerlistController::kOwnGuild, "AB ", {"Ann", "Bob", "Cid"}},
      {PlayerlistController::kOwnGuild, "abc", {"Finn"}},
      {PlayerlistController::kOwnGuild, "", {}},
  };
  for (const Case& c : cases) {
    ownTag_ = c.ownTag;
    list_.ClearLists();
    for (const Player& p : players) list_.AddPlayer("0", p.icon, p.name, "", p.guild, "");
    list_.SetFilter(c.filter);
    list_.Refilter();
    EXPECT_EQ(Names(), c.shown) << c.filter << " '" << c.ownTag << "'";
  }
}

// Without a tag the cycle from kAll skips the own-guild filter (3), giving 1, 2, 0, 1. With a tag
// it runs 1, 2, 3, 0.
TEST_F(PlayerlistTest, TheFilterButtonCyclesWithTheGuildOnlyWithATag) {
  Fill(3);
  for (const bool tag : {false, true}) {
    hasTag_ = tag;
    list_.SetFilter(PlayerlistController::kAll);
    std::vector<std::int32_t> cycle;
    for (int i = 0; i < 4; ++i) {
      list_.MouseDown(105, 340, false);
      cycle.push_back(list_.GetFilter());
    }
    EXPECT_EQ(cycle, tag ? (std::vector<std::int32_t>{1, 2, 3, 0})
                         : (std::vector<std::int32_t>{1, 2, 0, 1}));
  }
  // Two rounds of four presses make eight clicks, one "sound 3" each.
  EXPECT_EQ(log_, std::vector<std::string>(8, "sound 3"));
  EXPECT_TRUE(list_.TakeButtonsRedraw());
  EXPECT_TRUE(list_.TakeRedraw());
  // The button's edges.
  log_.clear();
  // These four presses sit just outside the button or on its edges, and only one of them lands on
  // it.
  list_.MouseDown(99, 340, false);
  list_.MouseDown(105, 331, true);
  list_.MouseDown(116, 340, false);
  list_.MouseDown(115, 347, true);
  EXPECT_EQ(log_, (std::vector<std::string>{"sound 3"}));
}

TEST_F(PlayerlistTest, ScrollingMovesTheRowsAndTheThumb) {
  // With seven players nothing scrolls: the thumb stays at 0 and no button redraw is raised.
  Fill(7);
  list_.ScrollDown();
  list_.ScrollUp();
  EXPECT_EQ(list_.GetScrollPosition(), 0);
  EXPECT_EQ(list_.GetThumb(), 0);
  EXPECT_FALSE(list_.TakeButtonsRedraw());

  Fill(12);
  // Twelve players with seven rows shown allow positions 0 to 5, so seven steps stop at 5. The
  // thumb is 50 at position 5 and 40 at 4, which is 10 per step here.
  for (int i = 0; i < 7; ++i) list_.ScrollDown();
  EXPECT_EQ(list_.GetScrollPosition(), 5);
  EXPECT_EQ(list_.GetThumb(), 50);
  list_.ScrollUp();
  EXPECT_EQ(list_.GetThumb(), 40);
  EXPECT_TRUE(list_.TakeButtonsRedraw());
  EXPECT_TRUE(list_.TakeRedraw());

  // The thumb follows the pointer from where it was taken, within 0 to 50.
  list_.MouseDown(575, 366 + 40 + 3, false);
  list_.MouseMove(575, 366 + 20 + 3);
  EXPECT_EQ(list_.GetThumb(), 20);
  EXPECT_EQ(list_.GetScrollPosition(), 2);
  // A point far below the track clamps the thumb to 50, position 5.
  list_.MouseMove(575, 500);
  EXPECT_EQ(list_.GetThumb(), 50);
  EXPECT_EQ(list_.GetScrollPosition(), 5);
  list_.MouseUp();
  // After MouseUp the pointer no longer drags the thumb.
  list_.MouseMove(575, 366);
  EXPECT_EQ(list_.GetThumb(), 50);
}

TEST_F(PlayerlistTest, AHeldArrowRepeatsAfterFourSteps) {
  Fill(20);
  list_.MouseMove(575, 440);
  // The press on the down arrow scrolls once at once. The next four ticks hold the position, then
  // each tick steps once more.
  list_.MouseDown(575, 440, false);
  EXPECT_EQ(list_.GetScrollPosition(), 1);
  std::vector<std::int32_t> positions;
  for (int i = 0; i < 7; ++i) {
    list_.Tick();
    positions.push_back(list_.GetScrollPosition());
  }
  EXPECT_EQ(positions, (std::vector<std::int32_t>{1, 1, 1, 1, 2, 3, 4}));
  // Leaving the arrow lets go of it.
  list_.MouseMove(575, 400);
  list_.Tick();
  EXPECT_EQ(list_.GetScrollPosition(), 4);
  // So does the release, for the up arrow.
  list_.MouseMove(575, 355);
  list_.MouseDown(575, 355, false);
  EXPECT_EQ(list_.GetScrollPosition(), 3);
  list_.MouseUp();
  for (int i = 0; i < 6; ++i) list_.Tick();
  EXPECT_EQ(list_.GetScrollPosition(), 3);
}

TEST_F(PlayerlistTest, ArrowsLightUnderThePointer) {
  list_.MouseMove(575, 355);
  EXPECT_TRUE(list_.UpHover());
  EXPECT_TRUE(list_.TakeButtonsRedraw());
  // A move that stays on the same arrow raises no new button redraw.
  list_.MouseMove(576, 356);
  EXPECT_FALSE(list_.TakeButtonsRedraw());
  list_.MouseMove(575, 440);
  EXPECT_FALSE(list_.UpHover());
  EXPECT_TRUE(list_.DownHover());
  list_.MouseMove(600, 440);
  EXPECT_FALSE(list_.DownHover());
  EXPECT_TRUE(list_.TakeButtonsRedraw());
}

TEST_F(PlayerlistTest, ARightPressOnARowStartsAPrivateMessage) {
  // Nine players scrolled by one show "pb" in the first row. Rows start at y 347 and are 14 pixels
  // tall, so y 360 is still row 0 and y 361 is row 1 ("pc"). y 444 is row 6, which is "ph".
  Fill(9);
  list_.ScrollDown();
  struct Case {
    std::int32_t x, y;
    bool other;
    const char* chatLine;
  };
  const Case cases[] = {
      {200, 347, true, "!Pb "},  // the first shown row, scrolled by one
      {200, 360, true, "!Pb "}, {200, 361, true, "!Pc "}, {560, 444, true, "!Ph "},
      {126, 360, true, ""},  // left of the rows
      {561, 360, true, ""},     {200, 346, true, ""},     {200, 360, false, ""},  // a left press
  };
  for (const Case& c : cases) {
    edits_.SetText(kChatLineBox, "");
    list_.MouseDown(c.x, c.y, c.other);
    EXPECT_EQ(edits_.GetText(kChatLineBox), c.chatLine) << c.x << "," << c.y;
  }
  // Below the last row.
  Fill(2);
  edits_.SetText(kChatLineBox, "");
  // With two players, y 380 falls on row 2, where there is no player.
  list_.MouseDown(200, 380, true);
  EXPECT_EQ(edits_.GetText(kChatLineBox), "");
}

}  // namespace
}  // namespace ui
