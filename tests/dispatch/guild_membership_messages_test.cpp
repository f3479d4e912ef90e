// The guild membership messages: the window's opening, the invitation, the
// reply codes with the founders list, and the own membership's changes.

#include "dispatch/guild_membership_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guild_fixture.h"

namespace dispatch::test {
namespace {

// Each TEST_F gets a fresh GuildFixture, so the member, popups, window and gold start anew in
// every test.
class GuildMembershipTest : public ::testing::Test, protected GuildFixture {};

TEST_F(GuildMembershipTest, Guild13OpensTheWindowWithItsThreeByteNumber) {
  // 70000 needs the third byte, since two bytes reach at most 253*253-1 = 64008.
  Dispatch(13, Num(70000, 3));
  EXPECT_TRUE(window.IsOpen());
  EXPECT_EQ(window.NpcId(), 70000);
  EXPECT_EQ(window.Title(), "T178");
  EXPECT_EQ(window.Page(), 0);
}

TEST_F(GuildMembershipTest, Guild1AsksOnlyAnOutsiderAboutAnotherPlayerButAlwaysKeepsTheId) {
  struct Case {
    std::int32_t id;
    std::string tag;
    bool questionOpen;
    std::int32_t kept;
    bool asked;
  };
  // The outsider 12 is asked. The own id, an id sent while the own member has a tag, and any id
  // while a question is open are not asked. With a question open the stored value stays at the 0
  // set before dispatching.
  const std::vector<Case> cases = {
      {12, "", false, 12, true},
      {kOwnId, "", false, kOwnId, false},
      {13, "QV", false, 13, false},
      {14, "", true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Reset before each case so the check below shows only what this message stored.
    window.SetMemberValue(0);
    member.tag = c.tag;
    popups.question.open = c.questionOpen ? 1 : 0;
    popups.question.purpose = 0;
    // Two-byte id followed by the name; the question text shows it as "Bren".
    Dispatch(1, Num(static_cast<std::uint32_t>(c.id), 2) + "bren");
    EXPECT_EQ(window.MemberValue(), c.kept);
    EXPECT_EQ(popups.question.purpose == 2, c.asked);
    if (c.asked) {
      EXPECT_EQ(popups.question.buttons, 3);
      EXPECT_EQ(popups.question.caption, "P77a");
      EXPECT_EQ(popups.question.text, "Bren P77b T206 T208 T224");
      // Dispatch clears the log first, so the sound is the only entry this message produced.
      EXPECT_EQ(f.log, std::vector<std::string>{"sound 5"});
    }
  }
}

TEST_F(GuildMembershipTest, Guild3CodesShowTheirBoxesWhetherTheWindowIsOpenOrNot) {
  struct Case {
    std::int32_t code;
    std::string box;
  };
  // Opened, given a line and a typed name, then closed, so every code below arrives with the
  // window closed and the kept name available.
  window.Open("T178", 3);
  window.AddLine("before", false);
  // A name typed for a member action, as the dismiss box keeps it.
  window.ConfirmInput(4, "bren");
  window.Close();
  // Codes 0, 25 and 300 open no box. Code 14 pairs the P73 caption with the P82 text. Codes 20 to
  // 24 put the kept name before their text, and 23 and 24 take the T194 caption.
  const std::vector<Case> cases = {
      {0, "none"},
      {1, "1 0 P76a | P76b"},
      {2, "1 0 P69a | P69b"},
      {3, "1 0 P71a | P71b"},
      {4, "1 0 P70a | P70b"},
      {5, "1 0 P74a | P74b"},
      {9, "1 0 P81a | P81b"},
      {10, "1 0 P82a | P82b"},
      {11, "1 0 P83a | P83b"},
      {12, "1 0 P84a | P84b"},
      {14, "1 0 P73a | P82b"},
      {15, "1 0 P87a | P87b"},
      {16, "1 0 P88a | P88b"},
      {17, "1 0 P89a | P89b"},
      {19, "1 0 P91a | P91b"},
      {20, "1 0 P95a | Bren P95b"},
      {21, "1 0 P94a | Bren P94b"},
      {22, "1 0 P96a | Bren P96b"},
      {23, "1 0 T194 | Bren P95b"},
      {24, "1 0 T194 | Bren P94b"},
      {25, "none"},
      {300, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Closed before each case so Box shows only the box this code opened.
    popups.message.open = 0;
    Dispatch(3, Num(static_cast<std::uint32_t>(c.code), 2));
    EXPECT_EQ(Box(), c.box);
  }
  EXPECT_EQ(window.Lines(), std::vector<std::string>{"before"});
}

TEST_F(GuildMembershipTest, Guild3GathersTheFoundersAndAsksToFoundOnTheLast) {
  world::CharacterEntry own;
  own.id = kOwnId;
  own.name = "quill";
  // The own player is registered so the first founder line can show the own name.
  f.players.Add(own);
  popups.OpenForm(1, 3, 3, 12, "T189", "T217");
  // Code 6 closes the open form and starts the founders list.
  Dispatch(3, Num(6, 2));
  EXPECT_EQ(popups.form.open, 0);
  Dispatch(3, Num(8, 2) + "mara");
  Dispatch(3, Num(7, 2) + "tobin");
  // The list starts with a heading and a blank line, then the own name and each founder in arrival
  // order, each capitalised.
  EXPECT_EQ(window.Lines(), (std::vector<std::string>{"T223", "", "Quill", "Mara", "Tobin"}));
  EXPECT_EQ(Box(), "3 13 P75a | P75b I1");
  EXPECT_EQ(f.log, std::vector<std::string>{"sound 5"});
  EXPECT_FALSE(window.IsOpen());
}

TEST_F(GuildMembershipTest, Guild3Code13KeepsTheApplicantUnlessAQuestionIsOpen) {
  Dispatch(3, Num(13, 2) + Num(21, 2) + "mara");
  EXPECT_EQ(window.MemberValue(), 21);
  EXPECT_EQ(popups.question.purpose, 3);
  EXPECT_EQ(popups.question.caption, "P86a");
  EXPECT_EQ(popups.question.text, "mara P86b T226 I1. T227 T224");
  Dispatch(3, Num(13, 2) + Num(22, 2) + "tobin");
  // A second applicant arriving while the first question is open leaves the first applicant's id
  // and text in place.
  EXPECT_EQ(window.MemberValue(), 21);
  EXPECT_EQ(popups.question.text, "mara P86b T226 I1. T227 T224");
}

TEST_F(GuildMembershipTest, Guild3Code18EmptiesTheTextAndGoesToTheOfficersPage) {
  window.Open("T178", 3);
  window.SetPage(12);
  window.AddLine("rank", true);
  // Starting from page 12 with one line, code 18 empties the lines and moves to page 2.
  Dispatch(3, Num(18, 2));
  EXPECT_EQ(Box(), "1 0 P91a | P91b");
  EXPECT_EQ(window.Page(), 2);
  EXPECT_TRUE(window.Lines().empty());
}

TEST_F(GuildMembershipTest, Guild3FoundersOnTheMemberListLeaveTheSecondColumnShort) {
  window.Open("T178", 3);
  window.AddMember("1  Quill", "Founder");
  Dispatch(3, Num(8, 2) + "mara");
  // The founder adds one line, but the second column keeps only the existing member's entry.
  EXPECT_EQ(window.Lines().size(), 2u);
  EXPECT_EQ(window.SecondColumn().size(), 1u);
}

TEST_F(GuildMembershipTest, Guild5JoinsAsANewMember) {
  Dispatch(5, Num(4, 2) + "x" + kSep + "QV" + kSep + "Quarry" + kSep + "Novice");
  EXPECT_EQ(member.tag, "QV");
  EXPECT_EQ(member.name, "Quarry");
  EXPECT_EQ(member.rankName, "Novice");
  // A new member gets rank 9 and the window is invalidated once.
  EXPECT_EQ(member.rank, 9);
  EXPECT_EQ(member.invalidated, 1);
  EXPECT_EQ(Box(), "1 0 P90a | P90b");
  EXPECT_EQ(f.log, std::vector<std::string>{"sound 18"});
}

TEST_F(GuildMembershipTest, Guild6MakesTheOwnFounderRankOneWithTheGoldLeft) {
  member.rankName = "old";
  Dispatch(
      6, Num(kOwnId, 2) + kSep + "QV" + kSep + "Quarry" + kSep + "Founder" + kSep + Num(10000, 4));
  EXPECT_EQ(member.tag, "QV");
  EXPECT_EQ(member.rank, 1);
  EXPECT_EQ(member.rankName, "Founder");
  // The four-byte figure replaces the held 60000 gold.
  EXPECT_EQ(inventory.GetAmount(1), 10000);
  EXPECT_EQ(Box(), "none");
  EXPECT_EQ(f.log, (std::vector<std::string>{"gold 10000", "sound 18"}));

  // Another founder: rank 9, the rank name as it was, the gold untouched.
  member = {};
  member.rankName = "old";
  Dispatch(6, Num(99, 2) + kSep + "QV" + kSep + "Quarry" + kSep + "Founder" + kSep + Num(5, 4));
  EXPECT_EQ(member.rank, 9);
  EXPECT_EQ(member.rankName, "old");
  EXPECT_EQ(inventory.GetAmount(1), 10000);
  EXPECT_EQ(Box(), "1 0 P90a | P90b");
}

TEST_F(GuildMembershipTest, Guild6HoldsAGoldAmountAboveWhat32BitsHold) {
  // Four bytes of 253 exceed what 32 bits hold, and the amount is held at the largest 32-bit
  // number.
  Dispatch(6, Num(kOwnId, 2) + kSep + "QV" + kSep + "Quarry" + kSep + "Founder" + kSep +
                  std::string(4, static_cast<char>(253)));
  EXPECT_EQ(inventory.GetAmount(1), 2147483647);
}

TEST_F(GuildMembershipTest, Guild2ChangesTheRankAndGuild28LeavesNoGuild) {
  member.SetGuild("QV", "Quarry", "Founder", 1);
  Dispatch(2, Num(3, 1) + "Warden");
  EXPECT_EQ(member.rank, 3);
  EXPECT_EQ(member.rankName, "Warden");
  EXPECT_EQ(member.tag, "QV");
  // Guild 28 carries no fields; the tag, name and rank name are emptied and the rank returns to 9.
  Dispatch(28, "");
  EXPECT_FALSE(member.HasGuildTag());
  EXPECT_EQ(member.name, "");
  EXPECT_EQ(member.rankName, "");
  EXPECT_EQ(member.rank, 9);
  EXPECT_EQ(member.invalidated, 2);
}

}  // namespace
}  // namespace dispatch::test
