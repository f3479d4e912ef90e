/*
 * Runs bank and locker messages through the dispatcher into a real BankController, checking the
 * values an opening keeps, deposits, upgrades and the capacity text. The constructor points the
 * services at the bank and sends quiet system lines into the shared log, so each test compares one
 * ordered list of effects, from sound to redraw.
 */
#include "../windows/shop_fakes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch/bank_messages.h"
#include "store_messages_fixture.h"
#include "windows/bank_controller.h"

namespace dispatch::test {
namespace {

using namespace windows::fixtures;

constexpr std::uint8_t kBankFamily = 36;
constexpr std::uint8_t kLockerFamily = 37;

class BankMessagesTest : public StoreMessagesFixture {
 protected:
  BankMessagesTest() {
    DispatchServices& s = f_.services;
    s.stores.bank = &bank_;
    s.shopMessages.quietSystemLine = [this](std::int32_t icon, const std::string& text) {
      f_.log.push_back("quiet line " + std::to_string(icon) + " '" + text + "'");
    };
  }

  windows::BankController bank_;
};

TEST_F(BankMessagesTest, TheOpeningKeepsTheGoldTheNumberAndTheLevel) {
  // Opening fields: gold in four bytes, the NPC id in three and the upgrade level in one.
  Dispatch(kBankFamily, 13, Num(5000, 4) + Num(321, 3) + Num(4, 1));
  EXPECT_TRUE(bank_.IsOpen());
  EXPECT_EQ(bank_.BankGold(), 5000);
  EXPECT_EQ(bank_.NpcId(), 321);
  EXPECT_EQ(bank_.UpgradeLevel(), 4);
  // No sound.
  EXPECT_EQ(f_.log, Log{});
}

TEST_F(BankMessagesTest, ADepositSetsTheGoldEvenWhileTheBankIsClosed) {
  struct Case {
    std::string name;
    std::uint32_t held;
    std::uint32_t banked;
    std::int32_t heldRead;
    std::int32_t bankedRead;
  };
  // Gold past 32 bits is held at the top, never negative.
  const Case cases[] = {{"plain", 60, 940, 60, 940},
                        {"past 32 bits", 3000000000u, 3000000000u, 2147483647, 2147483647}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Action 3 reads held gold and then banked gold, four bytes each; the bank stays closed, yet
    // both values are set.
    Dispatch(kBankFamily, 3, Num(c.held, 4) + Num(c.banked, 4));
    EXPECT_FALSE(bank_.IsOpen());
    EXPECT_EQ(bank_.BankGold(), c.bankedRead);
    EXPECT_EQ(inventory_.GetAmount(kGold), c.heldRead);
    EXPECT_EQ(f_.log, (Log{"sound 26", "gold " + std::to_string(c.heldRead), "invalidate",
                           "viewport redraw"}));
  }
}

TEST_F(BankMessagesTest, AnUpgradeSetsTheLevelAndTellsTheChatAndTheStatusLine) {
  bank_.Open(1, 0, 2);
  // Locker action 11: held gold in four bytes, then the new level in one.
  Dispatch(kLockerFamily, 11, Num(4000, 4) + Num(3, 1));
  EXPECT_EQ(bank_.UpgradeLevel(), 3);
  EXPECT_EQ(inventory_.GetAmount(kGold), 4000);
  EXPECT_EQ(f_.log, (Log{"sound 26", "gold 4000", "invalidate", "quiet line 16 'T434'",
                         "status 4 'T434'", "viewport redraw"}));
}

TEST_F(BankMessagesTest, TheCapacityReplacesTheFirst25OrGoesInFront) {
  struct Case {
    std::string text;
    std::int32_t level;
    std::string shown;
  };
  // Each level adds 5 to 25: level 2 gives 35, level 7 gives 60 and level 0 leaves 25. Only the
  // first "25" is replaced; text without one gets the number in front, so "" at level 1 becomes
  // "30".
  const Case cases[] = {{"holds 25 items, 25 max", 2, "holds 35 items, 25 max"},
                        {"holds 25", 0, "holds 25"},
                        {"holds 25", 7, "holds 60"},
                        {" items", 2, "35 items"},
                        {"2 5", 1, "302 5"},
                        {"", 1, "30"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(BankMessages::CapacityText(c.text, c.level), c.shown);
  }
  // The handler asks for a title and for the text that CapacityText edits; the edited text then
  // goes to both the game message and the status line.
  f_.services.pairedText = [](std::int32_t n, bool second) {
    return second ? "room for 25" : "Locker " + std::to_string(n);
  };
  Dispatch(kLockerFamily, 16, Num(2, 1));
  EXPECT_EQ(f_.log, (Log{"game message 1 0 'Locker 59' 'room for 35'", "status 3 'room for 35'"}));
  // A missing level reads as 0.
  Dispatch(kLockerFamily, 16, "");
  EXPECT_EQ(f_.log, (Log{"game message 1 0 'Locker 59' 'room for 25'", "status 3 'room for 25'"}));
}

}  // namespace
}  // namespace dispatch::test
