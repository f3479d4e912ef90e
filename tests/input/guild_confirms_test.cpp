// What confirming the guild's popups sends, row by row of their purposes,
// with the checks that keep a popup open behind a notice.

#include "input/guild_confirms.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../windows/guild_fakes.h"
#include "../windows/item_fixtures.h"
#include "../windows/shop_fakes.h"
#include "input/popup_confirms.h"
#include "windows/guild_controller.h"

namespace input {
namespace {

using namespace windows::fixtures;

// The NPC id the window opens with; every expected request that names an NPC carries it.
constexpr std::int32_t kNpc = 31;

// The guild window open at a guild NPC, its confirms registered, the player
// outside any guild with 60,000 gold.
struct Confirming {
  // Registers the guild's confirms and opens the window at the NPC. It also sets the member value
  // 21 that the questions send, and opens a form, so each case can see whether its confirm closes
  // that form.
  Confirming() {
    GuildConfirms::Register(confirms, window);
    window.Open("T178", kNpc);
    window.SetMemberValue(21);
    purse.gold = 60000;
    popups.OpenForm(1, 3, 3, 12, "", "");
  }
  std::vector<std::string> Sent() const { return recorder.sink.Lines(); }
  // Reads the open message box as "caption | text", or "none" when no box is open.
  std::string Box() const {
    return popups.message.open ? popups.message.caption + " | " + popups.message.text : "none";
  }

  std::vector<std::string> log;
  test_support::LoggingSfx sfx{log};
  FakeOwnGuild member;
  FakeShopInventory purse;
  world::ItemValues items = Items();
  test_support::RequestRecorder recorder;
  ui::GamePopups popups;
  // Built by a lambda called at once, so the services point at the members declared above it;
  // turning typing off is logged.
  windows::GuildController window{[this] {
    windows::GuildServices s;
    s.member = &member;
    s.inventory = &purse;
    s.purse = &purse;
    s.items = &items;
    s.requests = &recorder.requests;
    s.popups = &popups;
    s.sfx = &sfx;
    s.text = Text;
    s.pairedText = Paired;
    s.disableTyping = [this] { log.push_back("typing off"); };
    return s;
  }()};
  PopupConfirms confirms;
};

// What the same requests look like when sent directly.
std::vector<std::string> Expected(const std::function<void(protocol::PacketOperator&)>& send) {
  test_support::RequestRecorder expected;
  // With no send function the recorder sends nothing, so nullptr cases expect no lines.
  if (send) send(expected.requests);
  return expected.sink.Lines();
}

TEST(GuildConfirmsTest, TheFormsCheckTheirFieldsInOrderAndSendWhenAllPass) {
  using Ops = protocol::PacketOperator;
  struct Case {
    std::int32_t purpose;
    std::vector<std::string> fields;
    std::int32_t gold;
    std::string box;
    std::function<void(Ops&)> sent;
    bool formOpen;
  };
  // For founding, the first failing field picks the notice, and 49,999 gold is refused where
  // 50,000 sends. Forms 1 and 3 stay open after sending, while 2 and 4 close.
  const std::vector<Case> cases = {
      {1, {"", "", ""}, 60000, "P65a | P65b", nullptr, true},
      {1, {"A", "", ""}, 60000, "P66a | P66b", nullptr, true},
      {1, {"A", "Bravo", ""}, 60000, "P67a | P67b", nullptr, true},
      {1, {"AB", "Abc", ""}, 60000, "P68a | P68b", nullptr, true},
      {1, {"AB", "Bravo", ""}, 60000, "P78a | P78b", nullptr, true},
      {1, {"AB", "abbey", "old"}, 49999, "P56a | P56b I1", nullptr, true},
      {1,
       {"AB", "abbey", "old"},
       50000,
       "none",
       [](Ops& o) { o.SendGuild1(kNpc, "AB", "abbey"); },
       true},
      {2, {"", "bren"}, 0, "P65a | P65b", nullptr, true},
      {2, {"QV", ""}, 0, "P85a | P85b", nullptr, true},
      {2, {"Q", "bren"}, 0, "P67a | P67b", nullptr, true},
      {2, {"QV", "bren"}, 0, "none", [](Ops& o) { o.SendGuild8(kNpc, "QV", "bren"); }, false},
      {3,
       {"a", "b", "c", "d", "e", "f", "g", "h", "i"},
       0,
       "none",
       [](Ops& o) {
         o.SendGuild5(kNpc, {"a", "b", "c", "d", "e", "f", "g", "h", "i"});
       },
       true},
      {4, {"bren", ""}, 0, "P10a | P10b", nullptr, true},
      {4, {"bren", "x"}, 0, "none", nullptr, true},
      {4, {"bren", "0"}, 0, "none", [](Ops& o) { o.SendGuild29(kNpc, 9, "bren"); }, false},
      {4, {"bren", "3"}, 0, "none", [](Ops& o) { o.SendGuild29(kNpc, 3, "bren"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "form " << c.purpose << " " << c.fields[0] << "/"
                                    << c.fields[1] << " gold " << c.gold);
    Confirming h;
    h.purse.gold = c.gold;
    const PopupConfirms::FormAction* action = h.confirms.Form(c.purpose);
    ASSERT_NE(action, nullptr);
    (*action)(c.fields);
    EXPECT_EQ(h.Box(), c.box);
    EXPECT_EQ(h.Sent(), Expected(c.sent));
    EXPECT_EQ(h.popups.form.open != 0, c.formOpen);
    // The form's notices leave typing as it is.
    EXPECT_TRUE(h.log.empty());
  }
}

TEST(GuildConfirmsTest, FoundingStoresTheThreeTextsThatTheFoundersBoxSends) {
  Confirming h;
  (*h.confirms.Form(1))({"QV", "quarry", "We dig."});
  EXPECT_EQ(h.window.StoredTag(), "QV");
  EXPECT_EQ(h.window.StoredName(), "quarry");
  EXPECT_EQ(h.window.StoredDescription(), "We dig.");
  h.recorder.sink.sent.clear();
  // Message purpose 13 sends the three stored texts and returns a close.
  const std::optional<PopupClose> close = (*h.confirms.Message(13))();
  EXPECT_TRUE(close.has_value());
  EXPECT_EQ(h.Sent(), Expected([](protocol::PacketOperator& o) {
              o.SendGuild6(kNpc, "QV", "quarry", "We dig.");
            }));
}

TEST(GuildConfirmsTest, TheInputBoxesCheckTheLengthAndKeepTheDismissedName) {
  using Ops = protocol::PacketOperator;
  struct Case {
    std::int32_t purpose;
    std::string typed;
    bool closes;
    std::string box;
    std::function<void(Ops&)> sent;
  };
  // Purposes 2 and 5 refuse a one-letter name with the same notice, and purpose 4 refuses "bre".
  const std::vector<Case> cases = {
      {2, "Q", false, "P67a | P67b", nullptr},
      {2, "QV", true, "none", [](Ops& o) { o.SendGuild21(kNpc, "QV"); }},
      {5, "Q", false, "P67a | P67b", nullptr},
      {5, "QVA", true, "none", [](Ops& o) { o.SendGuild20(kNpc, "QVA"); }},
      {3, "Diggers", true, "none", [](Ops& o) { o.SendGuild5_2(kNpc, "Diggers"); }},
      {4, "bre", false, "P2a | P2b", nullptr},
      {4, "bren", true, "none", [](Ops& o) { o.SendGuild28(kNpc, "bren"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "input " << c.purpose << " " << c.typed);
    Confirming h;
    const PopupConfirms::InputAction* action = h.confirms.Input(c.purpose);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ((*action)(c.typed), c.closes);
    EXPECT_EQ(h.Box(), c.box);
    EXPECT_EQ(h.Sent(), Expected(c.sent));
    EXPECT_TRUE(h.log.empty());
    // Purpose 4 keeps an accepted name with a capital first letter, and keeps nothing when it is
    // refused.
    if (c.purpose == 4) {
      EXPECT_EQ(h.window.PendingName(), c.closes ? "Bren" : "");
    }
  }
}

TEST(GuildConfirmsTest, TheDepositRefusesLessThanAThousandAndRaisesTheBalance) {
  // 999 and 1000 straddle the minimum; only 1000 is sent and added to the starting balance of 500.
  for (const std::int32_t amount : {999, 1000}) {
    SCOPED_TRACE(amount);
    Confirming h;
    h.window.SetBalance(500);
    (*h.confirms.Amount(11))(amount, std::to_string(amount));
    if (amount < 1000) {
      EXPECT_EQ(h.Box(), "P97a | P97b I1");
      EXPECT_TRUE(h.Sent().empty());
      EXPECT_EQ(h.window.Balance(), 500);
    } else {
      EXPECT_EQ(h.Box(), "none");
      EXPECT_EQ(h.Sent(), Expected([](protocol::PacketOperator& o) { o.SendGuild11(kNpc, 1000); }));
      EXPECT_EQ(h.window.Balance(), 1500);
    }
    EXPECT_TRUE(h.log.empty());
  }
}

TEST(GuildConfirmsTest, TheBoxesAndQuestionsSendTheirRequests) {
  using Ops = protocol::PacketOperator;
  struct Case {
    bool question;
    std::int32_t purpose;
    std::function<void(Ops&)> sent;
    std::vector<std::string> log;
  };
  const std::vector<Case> cases = {
      {false, 12, [](Ops& o) { o.SendGuild4(kNpc, ""); }, {"sound 6"}},
      {false, 14, [](Ops& o) { o.SendGuild25(kNpc); }, {"sound 6"}},
      {true, 2, [](Ops& o) { o.SendGuild2(21); }, {}},
      {true, 3, [](Ops& o) { o.SendGuild10(21); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.purpose);
    Confirming h;
    // Puts the player in a guild, so leaving and the questions have one to act on.
    h.member.SetGuild("QV", "Quarry", "Elder", 2);
    const PopupConfirms::BoxAction* action =
        c.question ? h.confirms.Question(c.purpose) : h.confirms.Message(c.purpose);
    ASSERT_NE(action, nullptr);
    const std::optional<PopupClose> close = (*action)();
    ASSERT_TRUE(close.has_value());
    // Each of these closes with reshow set, and only the two message boxes log sound 6.
    EXPECT_TRUE(close->reshow);
    EXPECT_EQ(h.Sent(), Expected(c.sent));
    EXPECT_EQ(h.log, c.log);
  }
}

TEST(GuildConfirmsTest, LeavingEmptiesTheOwnGuildBeforeItSendsTheNowEmptyTag) {
  Confirming h;
  h.member.SetGuild("QV", "Quarry", "Elder", 2);
  (*h.confirms.Message(12))();
  EXPECT_FALSE(h.member.HasGuildTag());
  EXPECT_EQ(h.member.name, "");
  EXPECT_EQ(h.member.rankName, "");
  EXPECT_EQ(h.member.rank, 9);
  EXPECT_EQ(h.member.invalidated, 1);
}

}  // namespace
}  // namespace input
