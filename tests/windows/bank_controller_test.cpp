/*
 * Tests BankController through a fixture that wires an item table, a fake inventory, a request
 * recorder and popups, plus lambdas that log graphics create/load/free, status messages, redraws
 * and list-ready into log_. OpenWith sets the held gold, opens the bank and clears the log. Tests
 * then press rows, drop items or move the pointer, and compare the sent requests, the popup box
 * text and the log. All points are offsets from the window's home corner kX, kY.
 */
#include "windows/bank_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "item_fixtures.h"
#include "store_fixtures.h"
#include "shop_fakes.h"
#include "ui/game_popups.h"

namespace windows {
namespace {

using namespace fixtures;

// Sent back as field 3 of each deposit and withdraw request.
constexpr std::int32_t kNpc = 12;
constexpr std::int32_t kX = BankController::kHome.x;
constexpr std::int32_t kY = BankController::kHome.y;

// A point inside row r (0 to 2), right of the icons.
platform::Point Row(std::int32_t r) { return {kX + 100, kY + 60 + 37 * r}; }

class BankTest : public ::testing::Test {
 protected:
  BankTest() {
    BankServices s;
    s.items = &items_;
    s.inventory = &inventory_;
    s.requests = &recorder_.requests;
    s.popups = &popups_;
    s.graphics = {[this] { log_.push_back("create"); }, [this] { log_.push_back("load"); },
                  [this] { log_.push_back("free"); }};
    s.statusMessage = [this](std::int32_t kind, const std::string& text) {
      log_.push_back("status " + std::to_string(kind) + " " + text);
    };
    s.pairedText = Paired;
    s.raiseViewportRedraw = [this] { log_.push_back("redraw"); };
    s.markListReady = [this] { log_.push_back("list ready"); };
    bank_ = std::make_unique<BankController>(std::move(s));
  }

  // Held gold is set before Open, and the log is cleared so it shows only what later actions
  // cause.
  void OpenWith(std::int32_t held, std::int32_t bankGold, std::int32_t level) {
    inventory_.held[kGold] = held;
    bank_->Open(kNpc, bankGold, level);
    log_.clear();
  }
  // A press is a down and an up at the same point, the way a click reaches the window.
  void Press(platform::Point at) {
    bank_->MouseDown(at.x, at.y, false);
    bank_->MouseUp();
  }
  std::vector<std::string> Sent() const { return recorder_.sink.Lines(); }
  std::string Box() const { return fixtures::Box(popups_); }

  world::ItemValues items_ = Items();
  FakeShopInventory inventory_;
  test_support::RequestRecorder recorder_;
  ui::GamePopups popups_;
  std::vector<std::string> log_;
  std::unique_ptr<BankController> bank_;
};

// Open logs create, load and redraw in that order; Close logs free and redraw and resets the npc
// to −1.
TEST_F(BankTest, OpeningLoadsTheHolderKeepsTheValuesAndClosingFreesIt) {
  bank_->Open(kNpc, 500, 3);
  EXPECT_EQ(log_, (std::vector<std::string>{"create", "load", "redraw"}));
  EXPECT_TRUE(bank_->IsOpen());
  EXPECT_EQ(bank_->NpcId(), kNpc);
  EXPECT_EQ(bank_->BankGold(), 500);
  EXPECT_EQ(bank_->UpgradeLevel(), 3);
  log_.clear();
  bank_->Close();
  EXPECT_EQ(log_, (std::vector<std::string>{"free", "redraw"}));
  EXPECT_FALSE(bank_->IsOpen());
  EXPECT_EQ(bank_->NpcId(), -1);
  // A level out of 0..7 is held inside it; negative gold reads as none.
  bank_->Open(kNpc, -5, 200);
  // A level of 200 is held at 7, and −5 gold is read as 0.
  EXPECT_EQ(bank_->UpgradeLevel(), 7);
  EXPECT_EQ(bank_->BankGold(), 0);
}

struct RowCase {
  std::string name;
  std::int32_t row;
  std::int32_t held;
  std::int32_t bankGold;
  std::int32_t level;
  std::vector<std::string> sent;
  std::string box;
  std::vector<std::string> log;
};

class BankRowTest : public BankTest, public ::testing::WithParamInterface<RowCase> {};

// A press may send a request, open a box or refuse, but it never closes the window.
TEST_P(BankRowTest, APressOnARowSendsAsksOrRefuses) {
  const RowCase& c = GetParam();
  OpenWith(c.held, c.bankGold, c.level);
  Press(Row(c.row));
  EXPECT_EQ(Sent(), c.sent);
  EXPECT_EQ(Box(), c.box);
  EXPECT_EQ(log_, c.log);
  EXPECT_TRUE(bank_->IsOpen());
}

// One coin deposits or withdraws at once, more than one opens an amount box (6 or 7) capped at the
// count, and none refuses with a status line. An upgrade costs 1000 at level 0 and 7000 at level
// 6: exactly the cost asks (purpose 25), one gold short refuses, and level 7 always refuses.
INSTANTIATE_TEST_SUITE_P(
    Rows, BankRowTest,
    ::testing::Values(
        RowCase{"DepositNone", 0, 0, 9, 0, {}, "message 1 0 P52a | P52b", {"status 3 P52b"}},
        RowCase{"DepositOne", 0, 1, 9, 0, {Request(36, 7, {{4, 1}, {3, kNpc}})}, "none", {}},
        RowCase{"DepositTwo", 0, 2, 9, 0, {}, "amount 6 max 2 item 1", {}},
        RowCase{"WithdrawNone", 1, 50, 0, 0, {}, "message 1 0 P51a | P51b", {"status 3 P51b"}},
        RowCase{"WithdrawOne", 1, 50, 1, 0, {Request(36, 9, {{4, 1}, {3, kNpc}})}, "none", {}},
        RowCase{"WithdrawTwo", 1, 50, 2, 0, {}, "amount 7 max 2 item 1", {}},
        // Level 0 costs 1000, level 6 costs 7000; level 7 asks nothing.
        RowCase{"UpgradeLevel0", 2, 1000, 0, 0, {}, "message 3 25 P137a | P137b1000 i1?", {}},
        RowCase{"UpgradeLevel0Short", 2, 999, 0, 0, {}, "message 1 0 P56a | P56b i1", {}},
        RowCase{"UpgradeLevel6", 2, 7000, 0, 6, {}, "message 3 25 P137a | P137b7000 i1?", {}},
        RowCase{"UpgradeLevel6Short", 2, 6999, 0, 6, {}, "message 1 0 P56a | P56b i1", {}},
        RowCase{"UpgradeLevel7", 2, 99999, 0, 7, {}, "message 1 0 P138a | P138b", {}}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return info.param.name; });

// The typed amounts go out with the bank npc. The upgrade request (37, 11) carries only field 1.
TEST_F(BankTest, TheConfirmsSendTheNumberTypedWithTheBankNumber) {
  OpenWith(0, 0, 0);
  bank_->Deposit(40);
  bank_->Withdraw(25);
  bank_->ConfirmUpgrade();
  EXPECT_EQ(Sent(), (std::vector<std::string>{Request(36, 7, {{4, 40}, {3, kNpc}}),
                                              Request(36, 9, {{4, 25}, {3, kNpc}}),
                                              Request(37, 11, {{1, 1}})}));
}

// The pointer on row 1 lights it.
TEST_F(BankTest, ThePointerBelowTheLastRowLightsNothingAndDragsTheWindow) {
  OpenWith(5, 5, 0);
  bank_->MouseMove(Row(1).x, Row(1).y);
  EXPECT_EQ(bank_->HoverRow(), 1);
  // Row 3 lies in the list zone but is no row.
  bank_->MouseMove(kX + 100, kY + 165);
  EXPECT_EQ(bank_->HoverRow(), -1);
  // A press below the last row sends nothing and opens no box; it starts dragging the window
  // instead.
  bank_->MouseDown(kX + 100, kY + 165, false);
  EXPECT_EQ(Box(), "none");
  EXPECT_TRUE(Sent().empty());
  // The drag stops at x 358 and y 74.
  bank_->MouseMove(kX + 100 + 1000, kY + 165 + 1000);
  bank_->MouseUp();
  // The drag is clamped, so the corner stops at 358, 74 however far the pointer goes.
  EXPECT_EQ(bank_->Corner(), (platform::Point{358, 74}));
  EXPECT_EQ(bank_->HoverRow(), -1);
}

TEST_F(BankTest, TheCloseButtonLightsFromOnePixelLeftOfWhereItCloses) {
  struct Case {
    std::int32_t dx;
    bool lit;
    bool closes;
  };
  // The hover lights from dx 91, two pixels before the close zone begins at 93; both end at 181.
  const Case cases[] = {{90, false, false}, {91, true, false}, {92, true, false},
                        {93, true, true},   {181, true, true}, {182, false, false}};
  OpenWith(0, 0, 0);
  const platform::Rect zone = *bank_->CloseZone();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    bank_->MouseMove(kX + c.dx, kY + 200);
    EXPECT_EQ(bank_->CloseHover(), c.lit);
    EXPECT_EQ(c.dx >= zone.left && c.dx <= zone.right && 200 >= zone.top && 200 <= zone.bottom,
              c.closes);
  }
}

class BankDropTest : public BankTest, public ::testing::WithParamInterface<DropCase> {};

// The list's left edge at kX + 17 still counts as outside, and kX + 18 is inside. A stack of 30
// opens the amount box and marks the list ready, no gold refuses, and an item that is not gold
// does nothing.
TEST_P(BankDropTest, OnlyGoldDroppedStrictlyInsideTheListDeposits) {
  const DropCase& c = GetParam();
  OpenWith(c.held, 0, 0);
  bank_->DropItem(c.item, c.at);
  EXPECT_EQ(Sent(), c.sent);
  EXPECT_EQ(Box(), c.box);
  EXPECT_EQ(log_, c.log);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, BankDropTest,
    ::testing::Values(
        DropCase{"OnTheEdge", kGold, 1, {kX + 17, kY + 100}, {}, "none", {}},
        DropCase{"Inside",
                 kGold,
                 1,
                 {kX + 18, kY + 100},
                 {Request(36, 7, {{4, 1}, {3, kNpc}})},
                 "none",
                 {}},
        DropCase{"Stack", kGold, 30, {kX + 18, kY + 100}, {}, "amount 6 max 30 item 1",
                 {"list ready"}},
        DropCase{"NoGold", kGold, 0, {kX + 18, kY + 100}, {}, "message 1 0 P52a | P52b",
                 {"status 3 P52b"}},
        DropCase{"NotGold", kHat, 5, {kX + 100, kY + 100}, {}, "none", {}}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return info.param.name; });

}  // namespace
}  // namespace windows
