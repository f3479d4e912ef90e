// The guild window's information pages: the bank and a booked deposit, the
// description, the rank names' form, the member list and the guild
// information, each dropped while the window is closed but the deposit.

#include "dispatch/guild_page_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guild_fixture.h"

namespace dispatch::test {
namespace {

// Every test starts with the guild window open, because the constructor calls window.Open("T178",
// 3); a test of closed behaviour must call Close first, as the first test does.
class GuildPagesTest : public ::testing::Test, protected GuildFixture {
 protected:
  GuildPagesTest() { window.Open("T178", 3); }
  // Joins the tokens with kSep between them and none in front, so {"a", "b"} gives "a" + kSep +
  // "b". Each empty token after the first still takes its separator, which the rank-name tests
  // rely on to keep their field positions.
  static std::string Tokens(std::initializer_list<std::string> tokens) {
    std::string joined;
    for (const std::string& token : tokens) joined += (joined.empty() ? "" : kSep) + token;
    return joined;
  }
};

TEST_F(GuildPagesTest, TheInformationMessagesAreDroppedWhileTheWindowIsClosed) {
  window.Close();
  // The same fields go to all five actions; SCOPED_TRACE names the failing action, cast to int so
  // it prints as a number rather than a character.
  for (const std::uint8_t action : {12, 9, 29, 20, 21}) {
    SCOPED_TRACE(static_cast<int>(action));
    Dispatch(action, Num(1, 2) + kSep + "a" + kSep + "b");
    EXPECT_TRUE(window.Lines().empty());
    EXPECT_EQ(window.Page(), 0);
    EXPECT_EQ(popups.form.open, 0);
  }
}

// Two cases: a plain 4-byte 1500, and four bytes of 253 that must come out as 2147483647, the
// int32 top, rather than a wrapped negative value.
TEST_F(GuildPagesTest, Guild12ShowsTheBankHeldBelow2To31) {
  struct Case {
    std::string fields;
    std::int32_t balance;
  };
  for (const Case& c :
       {Case{Num(1500, 4), 1500}, Case{std::string(4, static_cast<char>(253)), 2147483647}}) {
    Dispatch(12, c.fields);
    EXPECT_EQ(window.Page(), 11);
    EXPECT_EQ(window.Balance(), c.balance);
    EXPECT_EQ(window.Lines(), (std::vector<std::string>{"T245 " + std::to_string(c.balance), "",
                                                        "T246", "", "T247", "", "T248", ""}));
  }
}

// Shows the bank page with 1500 and books a 1000 deposit before action 11 arrives. The box is
// expected to carry 2500 (1500 + 1000), the gold is set to 59000, and the page returns to 0.
TEST_F(GuildPagesTest, Guild11BooksTheGoldAndShowsTheBalanceAfterTheOwnDeposit) {
  Dispatch(12, Num(1500, 4));
  window.ConfirmDeposit(1000);
  Dispatch(11, Num(59000, 4));
  EXPECT_EQ(window.Page(), 0);
  EXPECT_EQ(inventory.GetAmount(1), 59000);
  EXPECT_EQ(Box(), "1 0 P98a | P98b 2500 I1");
  // The expected order is the sound first, then the gold figure, then the invalidate and the
  // viewport redraw.
  EXPECT_EQ(f.log,
            (std::vector<std::string>{"sound 26", "gold 59000", "invalidate", "viewport redraw"}));

  // On another page the page stays; with the window closed the gold is
  // booked all the same.
  window.SetPage(8);
  // On page 8 the same message books the gold but leaves the page as it is.
  Dispatch(11, Num(100, 4));
  EXPECT_EQ(window.Page(), 8);
  window.Close();
  Dispatch(11, Num(50, 4));
  EXPECT_EQ(inventory.GetAmount(1), 50);
}

// 2147483000 + 1000 = 2147484000 lies past the int32 top. The sum is taken in 64 bits and held at
// 2147483647 instead of wrapping.
TEST_F(GuildPagesTest, ADepositAddsInSixtyFourBitsAndHoldsTheBalance) {
  window.SetBalance(2147483000);
  window.ConfirmDeposit(1000);
  EXPECT_EQ(window.Balance(), 2147483647);
}

TEST_F(GuildPagesTest, Guild9WrapsTheDescriptionAndCutsAWordWiderThanTheWindow) {
  // 30 characters of 10 px: a 300 px word.
  Dispatch(9, std::string(30, 'w'));
  // The 300 px word is cut into 19 and 11 characters (19 + 11 = 30). The expected lines are the
  // heading, the two pieces, a blank line and the closing text.
  EXPECT_EQ(window.Page(), 8);
  const std::vector<std::string>& lines = window.Lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "T235");
  EXPECT_EQ(lines[1], std::string(19, 'w'));
  EXPECT_EQ(lines[2], std::string(11, 'w'));
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "T236");
}

TEST_F(GuildPagesTest, Guild29OpensTheNineRankNamesForm) {
  // Only four names arrive, yet the form is expected with nine fields: labels numbered from 1,
  // values filled in order, the missing ones empty. The page stays 0 because a form opens, not a
  // page.
  Dispatch(29, Tokens({"Founder", "Elder", "", "x"}));
  EXPECT_EQ(popups.form.open, 1);
  EXPECT_EQ(popups.form.purpose, 3);
  EXPECT_EQ(popups.form.count, 9);
  EXPECT_EQ(popups.form.caption, "T194");
  EXPECT_EQ(popups.form.text, "T237");
  EXPECT_EQ(popups.form.fields[0].label, "T253 1");
  EXPECT_EQ(popups.form.fields[0].value, "Founder");
  EXPECT_EQ(popups.form.fields[3].value, "x");
  EXPECT_EQ(popups.form.fields[8].label, "T253 9");
  EXPECT_EQ(popups.form.fields[8].value, "");
  EXPECT_EQ(popups.form.fields[8].maxLength, 16);
  EXPECT_EQ(window.Page(), 0);
}

TEST_F(GuildPagesTest, Guild20ListsAtMostAHundredMembersAndMissingOnesAsRankZero) {
  std::string many = Num(150, 1);
  // 150 declared members, each with rank 2, name "mo" and rank name "elder"; only the first 100
  // are listed, capitalized.
  for (int i = 0; i < 150; ++i) many += kSep + Num(2, 1) + kSep + "mo" + kSep + "elder";
  Dispatch(20, many);
  EXPECT_EQ(window.Page(), 15);
  EXPECT_EQ(window.Lines().size(), 100u);
  EXPECT_EQ(window.Lines()[0], "2  Mo");
  EXPECT_EQ(window.SecondColumn()[99], "Elder");

  // The count says 3 but only one member follows. The two missing members show as rank 0 with
  // empty names and replace the previous hundred lines.
  Dispatch(20, Tokens({Num(3, 1), Num(1, 1), "quill", "founder"}));
  EXPECT_EQ(window.Lines(), (std::vector<std::string>{"1  Quill", "0  ", "0  "}));
  EXPECT_EQ(window.SecondColumn(), (std::vector<std::string>{"Founder", "", ""}));
}

TEST_F(GuildPagesTest, Guild21ShowsTheInformationWithItsRankNamesAndListedMembers) {
  // Name and tag, three numbers, nine rank names (indices 5 to 13), a 2-byte member count of 4,
  // then rank/name pairs. The expected lines join name and tag as "Quarry [QV]" and group the
  // capitalized members under one heading per rank.
  Dispatch(21,
           Tokens({"Quarry", "QV",      "12",   "3",       "9000",  "Founder", "Me",      "",
                   "Elder",  "",        "",     "",        "",      "",        Num(4, 2), Num(1, 1),
                   "quill",  Num(1, 1), "mara", Num(2, 1), "tobin", Num(2, 1), ""}));
  EXPECT_EQ(window.Page(), 7);
  EXPECT_EQ(window.Lines(),
            (std::vector<std::string>{
                "Quarry [QV]", "",     "T229", "12",   "",           "T230",     "3", "",
                "T245",        "9000", "",     "T231", "1  Founder", "2  Elder", "",  "T232",
                "Quill",       "Mara", "",     "T233", "Tobin",      ""}));
}

TEST_F(GuildPagesTest, Guild21StopsAfterTheRankNamesUnlessTheCountIsTwoBytes) {
  struct Case {
    std::string count;
    std::vector<std::string> tail;
  };
  // A 1-byte count ends the lines after the rank-name block. A 2-byte count of 0 adds one blank
  // line, and a 2-byte count of 1 goes on to list the member.
  const std::vector<Case> cases = {
      {Num(1, 1), {"T231", ""}},
      {Num(0, 2), {"T231", "", ""}},
      {Num(1, 2), {"T231", "", "T232", "Quill", ""}},
  };
  for (const Case& c : cases) {
    Dispatch(21, Tokens({"Quarry", "QV", "1", "2", "3", "", "", "", "", "", "", "", "", "", c.count,
                         Num(1, 1), "quill"}));
    const std::vector<std::string>& lines = window.Lines();
    ASSERT_GE(lines.size(), c.tail.size());
    // Only the last tail.size() lines are compared, since the lines ahead of them are the same for
    // all three cases.
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<std::ptrdiff_t>(c.tail.size()),
                                       lines.end()),
              c.tail);
  }
}

}  // namespace
}  // namespace dispatch::test
