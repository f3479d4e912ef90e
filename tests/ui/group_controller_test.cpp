// The party tab's list: members added, changed and removed, the scroll over
// seven rows kept within the list, the row buttons' presses, the hover, the
// cool-downs and what Clear keeps.
#include "ui/group_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/number_code.h"
#include "support/logging_sfx.h"
#include "support/recording_request_sink.h"

namespace ui {
namespace {

// The row button's request for a member, as the recorder writes it.
std::string Removal(std::int32_t id) {
  // The expected line is the recorder's fixed prefix followed by the id through
  // NumberCode::EncodeNumber with width 2, so the test follows any change in that encoding.
  return "24/4 " + protocol::NumberCode::EncodeNumber(static_cast<std::uint32_t>(id), 2);
}

class GroupTest : public ::testing::Test {
 protected:
  // Members 1 to count, named m1, m2, ...; the row buttons as given.
  void Fill(int count, bool rowButtons = false) {
    // Each id is also its level; every member gets icon flag 0 and health 100.
    for (int id = 1; id <= count; ++id)
      group_.AddMember(id, "m" + std::to_string(id), id, 0, 100, rowButtons);
  }
  // The ids of the rows shown, top to bottom.
  std::vector<std::int32_t> Shown() const {
    // This walks from the scroll position for at most kShownRows entries and stops early at the
    // end of the list.
    std::vector<std::int32_t> ids;
    const auto& members = group_.Members();
    for (std::size_t i = static_cast<std::size_t>(group_.GetScrollPosition());
         i < members.size() && ids.size() < GroupController::kShownRows; ++i)
      ids.push_back(members[i].id);
    return ids;
  }

  std::vector<std::string> log_;
  test_support::LoggingSfx sfx_{log_};
  test_support::RecordingRequestSink sink_;
  // It is built from pointers to sfx_ and sink_, so both are declared before it; sfx_ in turn
  // writes into log_.
  GroupController group_{{&sfx_, &sink_}};
};

TEST_F(GroupTest, MembersChangeByTheirFirstEntryAndUnknownIdsChangeNothing) {
  group_.AddMember(5, "Ann", 3, 1, 80, false);
  // A second add with the same id makes a second entry, so the count below is three. The setters
  // change only the first entry with id 5.
  group_.AddMember(5, "Ann", 3, 1, 80, false);
  group_.AddMember(6, "Bob", 4, 0, 70, true);
  group_.SetMemberHealth(5, 20);
  group_.SetMemberLevel(5, 9);
  group_.SetMemberHealth(99, 1);
  EXPECT_EQ(group_.Members()[0].health, 20);
  EXPECT_EQ(group_.Members()[0].level, 9);
  EXPECT_EQ(group_.Members()[1].health, 80);
  EXPECT_EQ(group_.GetMemberName(6), "Bob");
  EXPECT_EQ(group_.GetMemberName(99), "");
  EXPECT_EQ(group_.GetMemberIconFlag(5), 1);
  EXPECT_EQ(group_.GetMemberIconFlag(99), -1);
  // Taking the flag here clears what the adds set, so the next check sees only what the removal
  // sets.
  group_.TakeRedraw();
  group_.RemoveMember(99);
  EXPECT_EQ(group_.MemberCount(), 3);
  EXPECT_TRUE(group_.TakeRedraw()) << "an unknown id still marks the rows";
  group_.RemoveMember(5);
  EXPECT_EQ(group_.MemberCount(), 2);
  EXPECT_EQ(group_.Members()[0].id, 5) << "only the first entry goes";
  EXPECT_EQ(group_.Members()[1].id, 6);
  // This turns the row button on for every entry, including those added with false.
  group_.EnableAllMembers();
  EXPECT_EQ(group_.Members()[0].rowButton, 1);
}

TEST_F(GroupTest, SevenMembersDoNotScrollAndNineScrollToTheirEnd) {
  // Seven members exactly fill the shown rows, so neither ScrollDown nor a press on the down arrow
  // at 575,440 moves the list.
  Fill(7);
  group_.ScrollDown();
  group_.MouseDown(575, 440, false);
  EXPECT_EQ(group_.GetScrollPosition(), 0);
  EXPECT_EQ(group_.GetThumb(), 0);
  group_.Clear();
  Fill(9);
  // Nine members allow 9 - 7 = 2 steps, so the third ScrollDown is held at 2 and the thumb sits at
  // its end, 50. One step up gives 1 / 2 * 50 = 25.
  group_.ScrollDown();
  group_.ScrollDown();
  group_.ScrollDown();
  EXPECT_EQ(group_.GetScrollPosition(), 2);
  EXPECT_EQ(group_.GetThumb(), 50);
  EXPECT_EQ(Shown(), (std::vector<std::int32_t>{3, 4, 5, 6, 7, 8, 9}));
  group_.ScrollUp();
  EXPECT_EQ(group_.GetThumb(), 25);
}

TEST_F(GroupTest, RemovingMembersKeepsTheScrollWithinTheList) {
  Fill(9);
  group_.ScrollDown();
  group_.ScrollDown();
  // With eight members left the limit is 1, so position 2 is pulled back to 1 and the thumb to 1 /
  // 1 * 50 = 50. With seven the limit is 0.
  group_.RemoveMember(4);
  EXPECT_EQ(group_.GetScrollPosition(), 1);
  EXPECT_EQ(group_.GetThumb(), 50);
  group_.RemoveMember(5);
  EXPECT_EQ(group_.GetScrollPosition(), 0);
  EXPECT_EQ(group_.GetThumb(), 0);
  EXPECT_EQ(Shown().front(), 1) << "the first member shows again";
}

TEST_F(GroupTest, ARowButtonAsksToRemoveItsMember) {
  Fill(9, true);
  // That makes ten members, scrolled twice to position 2, so the first shown row holds member 3.
  group_.AddMember(300, "far", 1, 0, 100, true);
  group_.ScrollDown();
  group_.ScrollDown();
  // The cases pin the hit area. x runs from 460 to 520 inclusive. Rows are 14 pixels tall from y
  // 350: 363 is still the first row and 364 the second. Presses at y 429 and below send nothing.
  // At 428 the row is the sixth, holding member 2 + 5 + 1 = 8.
  const struct {
    int x;
    int y;
    std::int32_t id;  // 0: nothing is sent
  } cases[] = {
      {460, 350, 3},  // the first row shows the third member
      {520, 363, 3}, {490, 364, 4},
      {490, 428, 8},  // the sixth row, to its last pixel
      {490, 429, 0}, {490, 440, 0}, {459, 350, 0}, {521, 350, 0},
  };
  for (const auto& c : cases) {
    // Both records are cleared for each case, so each check sees one press only.
    sink_.sent.clear();
    log_.clear();
    group_.MouseDown(c.x, c.y, false);
    if (c.id == 0) {
      EXPECT_TRUE(sink_.sent.empty()) << c.x << "," << c.y;
      EXPECT_TRUE(log_.empty()) << c.x << "," << c.y;
      continue;
    }
    EXPECT_EQ(sink_.Lines(), std::vector<std::string>{Removal(c.id)}) << c.x << "," << c.y;
    // A press that sends also plays exactly one sound.
    EXPECT_EQ(log_, std::vector<std::string>{"sound 3"});
  }
}

TEST_F(GroupTest, ADisabledRowIgnoresPresses) {
  group_.AddMember(1, "a", 1, 0, 100, false);
  group_.AddMember(2, "b", 1, 0, 100, true);
  // y 352 is the first row, member 1, added with its row button off. y 366 is the second row,
  // member 2, and that press is sent.
  group_.MouseDown(490, 352, true);
  EXPECT_TRUE(sink_.sent.empty());
  group_.MouseDown(490, 366, true);
  EXPECT_EQ(sink_.Lines(), std::vector<std::string>{Removal(2)});
}

TEST_F(GroupTest, TheHoverLightsOneRowAndTheArrows) {
  Fill(3, true);
  // y 366 falls in the second row, so only member 2 is lit. y 370 is still in that row.
  group_.MouseMove(490, 366);
  EXPECT_EQ(group_.Members()[1].hover, 1);
  EXPECT_EQ(group_.Members()[0].hover + group_.Members()[2].hover, 0);
  EXPECT_TRUE(group_.TakeRedraw());
  group_.MouseMove(500, 370);
  EXPECT_FALSE(group_.TakeRedraw()) << "the same row again changes nothing";
  // Over the up arrow the row's light goes out, and the arrow buttons, not the rows, are marked
  // for redraw.
  group_.MouseMove(575, 355);
  EXPECT_TRUE(group_.UpHover());
  EXPECT_EQ(group_.Members()[1].hover, 0);
  EXPECT_TRUE(group_.TakeButtonsRedraw());
  group_.MouseMove(575, 440);
  EXPECT_TRUE(group_.DownHover());
  EXPECT_FALSE(group_.UpHover());
}

TEST_F(GroupTest, HeldArrowsRepeatAndTheThumbDrags) {
  // Twelve members give a scroll limit of 12 - 7 = 5.
  Fill(12);
  // The press scrolls once straight away. The next four ticks are a rest, and the fifth tick
  // scrolls again.
  group_.MouseDown(575, 440, false);
  EXPECT_EQ(group_.GetScrollPosition(), 1);
  for (int i = 0; i < 4; ++i) group_.Tick();
  EXPECT_EQ(group_.GetScrollPosition(), 1);
  group_.Tick();
  EXPECT_EQ(group_.GetScrollPosition(), 2);
  group_.MouseUp();
  group_.Tick();
  EXPECT_EQ(group_.GetScrollPosition(), 2);
  // The thumb at 20 (trunc(2 / 5 * 50)), grabbed and pulled to the end.
  ASSERT_EQ(group_.GetThumb(), 20);
  // y 390 lies on the thumb. Pulling 40 down asks for 60, which stops at 50, position 5. Moving
  // back to 5 below the grab gives 25, and 25 / 50 * 5 = 2.5, kept as 2.
  group_.MouseDown(575, 390, false);
  group_.MouseMove(575, 430);
  EXPECT_EQ(group_.GetThumb(), 50);
  EXPECT_EQ(group_.GetScrollPosition(), 5);
  group_.MouseMove(575, 395);
  EXPECT_EQ(group_.GetThumb(), 25);
  EXPECT_EQ(group_.GetScrollPosition(), 2);
}

TEST_F(GroupTest, ClearKeepsTheRequesterTheCoolDownsAndADrag) {
  Fill(12);
  group_.SetLeader(true);
  group_.SetPendingRequester(77);
  group_.StartRequestCoolDown(200);
  group_.StartRefreshCoolDown(50);
  group_.MouseDown(575, 367, false);  // the thumb's drag
  group_.MouseMove(575, 440);
  // Clear drops the members, the leader mark, the scroll and the arrow hover. It keeps the pending
  // requester, both cool-downs and the grab, and marks the rows and buttons for redraw.
  group_.Clear();
  EXPECT_EQ(group_.MemberCount(), 0);
  EXPECT_FALSE(group_.Leader());
  EXPECT_EQ(group_.GetScrollPosition(), 0);
  EXPECT_FALSE(group_.DownHover());
  EXPECT_EQ(group_.PendingRequester(), 77);
  EXPECT_TRUE(group_.IsRequestCoolingDown());
  EXPECT_TRUE(group_.IsRefreshCoolingDown());
  EXPECT_TRUE(group_.TakeRedraw());
  EXPECT_TRUE(group_.TakeButtonsRedraw());
  Fill(12);
  group_.MouseMove(575, 400);
  // The grab was made at y 367 with the thumb at 0, so a move to 400 puts the thumb at 400 - 367 =
  // 33.
  EXPECT_EQ(group_.GetThumb(), 33) << "the drag went on";
}

TEST_F(GroupTest, TheCoolDownsRunOutOnTheTick) {
  const struct {
    std::int32_t requestSteps;
    std::int32_t refreshSteps;
  } cases[] = {{200, 50}, {300, 1}, {1, 0}};
  for (const auto& c : cases) {
    // This is a fresh controller built with no sound or request sink, used only for the
    // cool-downs.
    GroupController group;
    group.StartRequestCoolDown(c.requestSteps);
    group.StartRefreshCoolDown(c.refreshSteps);
    for (std::int32_t step = 1; step <= 300; ++step) {
      group.Tick();
      // After the nth tick each cool-down still runs while n is below its count, so a count of 1
      // or 0 has ended by the first tick.
      EXPECT_EQ(group.IsRequestCoolingDown(), step < c.requestSteps) << step;
      EXPECT_EQ(group.IsRefreshCoolingDown(), step < c.refreshSteps) << step;
    }
  }
}

}  // namespace
}  // namespace ui
