/*
 * Drives the priest, law and inn service messages through the dispatch fixture, using real priest,
 * inn, law and inventory controllers and recorders that write each call into the fixture's log.
 * Each test clears the log, dispatches one message built from Num fields and separators, and then
 * compares the logged lines and the controllers' state. The constructor replaces the hooks the
 * handlers call: the question and centre-message hooks append their own lines, and maxima returns
 * fixed values that the inn's rest writes back.
 */
#include "dispatch/npc_service_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../windows/item_fixtures.h"
#include "dispatch_fixture.h"
#include "game_fakes.h"
#include "support/recording_own_values.h"
#include "windows/inn_controller.h"
#include "windows/inventory_controller.h"
#include "windows/law_controller.h"
#include "windows/priest_controller.h"

namespace dispatch::test {
namespace {

using windows::fixtures::Items;
using windows::fixtures::kGold;

// Family bytes handed to Dispatch; each test pairs one of them with the action byte of the message
// it checks.
constexpr std::uint8_t kPriestFamily = 46;
constexpr std::uint8_t kLawFamily = 47;
constexpr std::uint8_t kInnFamily = 49;

// Texts read "L<n>", paired texts "T<n>" and "M<n>" (the fixture's); the
// gold item is called "I1".
class NpcServiceMessagesTest : public ::testing::Test {
 protected:
  // Connect runs first and the assignments follow, so the text, question, centre-message and
  // maxima hooks below are the ones the handlers see.
  NpcServiceMessagesTest() {
    DispatchServices& s = f_.services;
    recorder_.Connect(s);
    s.text = [](std::int32_t n) { return "L" + std::to_string(n); };
    s.inventory = &inventory_;
    s.itemMessages.items = &items_;
    s.itemMessages.own = &own_;
    NpcServiceMessageServices& n = s.npcServices;
    n.priest = &priest_;
    n.inn = &inn_;
    n.law = &law_;
    // Questions log with a "question" prefix instead of the recorder's "game message" line that
    // Box builds, so a test can tell which path a message took.
    n.openQuestion = [this](std::int32_t buttons, std::int32_t purpose, const std::string& caption,
                            const std::string& text) {
      f_.log.push_back("question " + std::to_string(buttons) + " " + std::to_string(purpose) +
                       " '" + caption + "' '" + text + "'");
    };
    n.showCenterMessage = [this](const std::string& text, std::int32_t steps) {
      f_.log.push_back("centre '" + text + "' " + std::to_string(steps));
    };
    // Logged back by the inn's rest in this order, as "hp 120", "tp 80" and "sp 40".
    n.maxima = [] { return std::array<std::int32_t, 3>{120, 80, 40}; };
    // One gold to start with, so the law and inn tests show the dispatched amount replacing it:
    // 500 is expected, not 1 + 500 = 501.
    inventory_.AddAmount(kGold, 1);
  }
  // Clearing first keeps each expectation to the lines of this one message, which the table-driven
  // loops depend on.
  void Dispatch(std::uint8_t family, std::uint8_t action, const std::string& fields) {
    f_.log.clear();
    f_.Dispatch(family, action, fields);
  }
  // The line the game recorder writes for a message box: buttons, purpose, then the quoted caption
  // and text.
  static std::string Box(int buttons, int purpose, const std::string& caption,
                         const std::string& text) {
    return "game message " + std::to_string(buttons) + " " + std::to_string(purpose) + " '" +
           caption + "' '" + text + "'";
  }

  // C++ initialises members in declaration order, and the recorders and inventory below are built
  // from f_.log and items_, so those two come first.
  DispatchFixture f_;
  RecordingGame recorder_{f_.log};
  world::ItemValues items_ = Items();
  test_support::RecordingOwnValues own_{f_.log};
  windows::InventoryController inventory_{{&items_, nullptr, nullptr, {}, {}}};
  windows::PriestController priest_;
  windows::InnController inn_;
  windows::LawController law_;
};

// Codes 0 and 9 show nothing. Each other listed code shows a box followed by "typing off". Only
// code 6 has three buttons and purpose 21.
TEST_F(NpcServiceMessagesTest, PriestAnswersShowTheBoxOfTheirCode) {
  struct Case {
    std::int32_t code;
    std::vector<std::string> log;
  };
  const std::vector<Case> cases = {
      {0, {}},
      {1, {Box(1, 0, "T110", "M110"), "typing off"}},
      {3, {Box(1, 0, "T114", "M114"), "typing off"}},
      {6, {Box(3, 21, "T116", "M116"), "typing off"}},
      {8, {Box(1, 0, "T125", "M125"), "typing off"}},
      {9, {}},
  };
  for (const Case& c : cases) {
    Dispatch(kPriestFamily, 3, Num(static_cast<std::uint32_t>(c.code), 2));
    EXPECT_EQ(f_.log, c.log) << c.code;
  }
}

// The message number sent with action 13 becomes the priest's npc, and the reply goes through
// openQuestion rather than a message box, so no "typing off" follows.
TEST_F(NpcServiceMessagesTest, ThePriestKeepsTheNumberOfItsLastMessage) {
  EXPECT_FALSE(priest_.HasNpc());
  // Above 31 bits the number reads negative and goes back with the same
  // four bytes.
  Dispatch(kPriestFamily, 13, Num(3'000'000'000u, 4));
  EXPECT_TRUE(priest_.HasNpc());
  EXPECT_EQ(static_cast<std::uint32_t>(priest_.GetNpc()), 3'000'000'000u);
  EXPECT_EQ(f_.log, std::vector<std::string>{"question 3 4 'T112' 'M112'"});

  // Action 1 reads a two-byte npc number and takes the rest as a name, which is capitalised in
  // front of L320.
  Dispatch(kPriestFamily, 1, Num(700, 2) + "anna");
  EXPECT_EQ(priest_.GetNpc(), 700);
  EXPECT_EQ(f_.log, (std::vector<std::string>{Box(3, 20, "T114", "Anna" + std::string("L320")),
                                              "typing off"}));
  // No name: the text alone.
  Dispatch(kPriestFamily, 1, Num(5, 2));
  EXPECT_EQ(f_.log, (std::vector<std::string>{Box(3, 20, "T114", "L320"), "typing off"}));
}

// Every case also carries a three-byte 500 that this table ignores. Code 3 is left out here
// because it sets the gold and is checked on its own below.
TEST_F(NpcServiceMessagesTest, LawAnswersShowTheBoxOfTheirCode) {
  struct Case {
    std::int32_t code;
    std::vector<std::string> log;
  };
  const std::vector<Case> cases = {
      {0, {}},
      {1, {Box(1, 0, "T119", "M119"), "typing off"}},
      {4, {Box(1, 0, "T56", "M56 i1"), "typing off"}},
      {6, {Box(1, 0, "T123", "M123"), "typing off"}},
      {9, {}},
  };
  for (const Case& c : cases) {
    Dispatch(kLawFamily, 3, Num(static_cast<std::uint32_t>(c.code), 2) + Num(500, 3));
    EXPECT_EQ(f_.log, c.log) << c.code;
  }
}

// Order matters: the gold is set and the view invalidated before the box is shown.
TEST_F(NpcServiceMessagesTest, LawCodeThreeSetsTheGoldBeforeItsBox) {
  Dispatch(kLawFamily, 3, Num(3, 2) + Num(500, 3));
  EXPECT_EQ(inventory_.GetAmount(kGold), 500);
  EXPECT_EQ(f_.log, (std::vector<std::string>{"gold 500", "invalidate", Box(1, 0, "T121", "M121"),
                                              "typing off"}));
}

// The law opening reads a three-byte office id. The inn opening reads a three-byte id, a one-byte
// question lock and a two-byte session id, then three separated questions. The session id goes to
// the client, not to the inn.
TEST_F(NpcServiceMessagesTest, TheOpeningMessagesOpenTheirWindows) {
  Dispatch(kLawFamily, 13, Num(9000, 3));
  EXPECT_TRUE(law_.IsOpen());
  EXPECT_EQ(law_.OfficeId(), 9000);

  Dispatch(kInnFamily, 13,
           Num(4000, 3) + Num(1, 1) + Num(321, 2) + kSep + "Your name?" + kSep + "Home?" + kSep +
               "Why?");
  EXPECT_TRUE(inn_.IsOpen());
  EXPECT_EQ(inn_.InnId(), 4000);
  EXPECT_EQ(inn_.QuestionLock(), 1);
  EXPECT_EQ(inn_.Question(0), "Your name?");
  EXPECT_EQ(inn_.Question(2), "Why?");
  EXPECT_EQ(f_.client.sessionId, 321);
  EXPECT_TRUE(law_.IsOpen()) << "only the windows' own opening hides others";
}

// 3'000'000'000 appears in the box unchanged rather than negative, so all four bytes are read as
// unsigned. No "typing off" follows this box.
TEST_F(NpcServiceMessagesTest, ThePriceReadsAllFourBytesUnsigned) {
  for (const std::uint32_t price : {20u, 3'000'000'000u}) {
    Dispatch(kInnFamily, 1, Num(price, 4));
    EXPECT_EQ(f_.log, std::vector<std::string>{
                          Box(3, 24, "L400", "L402" + std::to_string(price) + " I1")});
  }
}

TEST_F(NpcServiceMessagesTest, TheRestFillsTheValuesClosesTheInnAndSaysSo) {
  // Opening with id 4 first lets the test see the close as IsOpen false and InnId back at -1.
  inn_.Open(4, 0);
  Dispatch(kInnFamily, 2, Num(1234, 4));
  EXPECT_FALSE(inn_.IsOpen());
  EXPECT_EQ(inn_.InnId(), -1);
  EXPECT_EQ(inventory_.GetAmount(kGold), 1234);
  // The gold is set and invalidated first, then the three maxima are written, and only then do the
  // sound and the centre message follow.
  EXPECT_EQ(f_.log, (std::vector<std::string>{"gold 1234", "invalidate", "hp 120", "tp 80",
                                              "sp 40", "sound 23", "centre 'zzzz ..' 40"}));
  // Gold above 31 bits is held at the largest.
  Dispatch(kInnFamily, 2, Num(3'000'000'000u, 4));
  EXPECT_EQ(inventory_.GetAmount(kGold), 2'147'483'647);
}

// For action 4, result 0 and an empty body both show L398, so a missing byte reads as 0. Result 1
// shows L399 and result 2 shows nothing. For action 3, no field shows L396 with sound 59, while a
// count of 2 puts the number before L397 and plays no sound.
TEST_F(NpcServiceMessagesTest, TheInnsResultsShowTheirBoxes) {
  struct Case {
    std::uint8_t action;
    std::string fields;
    std::vector<std::string> log;
  };
  const std::vector<Case> cases = {
      {4, Num(0, 1), {Box(0, 0, "L385", "L398")}},
      {4, "", {Box(0, 0, "L385", "L398")}},
      {4, Num(1, 1), {Box(0, 0, "L385", "L399")}},
      {4, Num(2, 1), {}},
      {3, "", {Box(0, 0, "L385", "L396"), "sound 59"}},
      {3, Num(2, 1), {Box(0, 0, "L385", "2 L397")}},
  };
  for (const Case& c : cases) {
    Dispatch(kInnFamily, c.action, c.fields);
    // Two cases share action 4 and differ only in body length, so the message names both.
    EXPECT_EQ(f_.log, c.log) << int{c.action} << " " << c.fields.size();
  }
}

}  // namespace
}  // namespace dispatch::test
