/*
 * Tests the trade window's controller through a fixture that connects it to the item tables, an
 * inventory, a request recorder, the game popups and callbacks that write into log vectors. Each
 * test opens a trade, fills the lists through AddOffer, then drives it with presses, moves, ticks
 * and direct calls, and reads back three things: the requests sent, the popup shown and the log
 * lines. The controller is registered with the shared graphics holder, so opening and closing
 * appear as create, load and free entries. Open must come first, since it resets the offers, the
 * agreement and the lock.
 */
#include "windows/trade_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "item_fixtures.h"
#include "windows/shared_graphics.h"

namespace windows {
namespace {

using namespace fixtures;

// Every press point below is an offset from this home corner, so it hits its target only while the
// window sits there; the drag test is the only one that moves it.
constexpr std::int32_t kX = TradeController::kHome.x;
constexpr std::int32_t kY = TradeController::kHome.y;

// A point on own list row r (0 to 4) and on the partner's picture column.
platform::Point OwnRow(std::int32_t r) { return {kX + 400, kY + 60 + 37 * r}; }
// Rows are 37 pixels apart starting 60 below the corner; for example OwnRow(2) is (kX + 400, kY +
// 134) and PartnerPicture(2) is (kX + 40, kY + 134).
platform::Point PartnerPicture(std::int32_t r) { return {kX + 40, kY + 60 + 37 * r}; }
constexpr platform::Point kAgreeButton{kX + 400, kY + 260};
constexpr platform::Point kCancelButton{kX + 500, kY + 260};

// trade_ is declared last, so it is destroyed before the inventory, popups, logs and graphics
// holder it points to.
class TradeTest : public ::testing::Test {
 protected:
  TradeTest() {
    TradeServices s;
    s.items = &items_;
    s.inventory = &inventory_;
    s.requests = &recorder_.requests;
    s.popups = &popups_;
    s.sfx = &sfx_;
    s.tooltipSources = &tooltipSources_;
    s.graphics = &graphics_;
    // Each status line becomes "status <kind> <text>", the form the expected logs below compare
    // against.
    s.statusMessage = [this](std::int32_t kind, const std::string& text) {
      log_.push_back("status " + std::to_string(kind) + " " + text);
    };
    s.text = Text;
    s.pairedText = Paired;
    s.disableTyping = [this] { log_.push_back("typing off"); };
    trade_ = std::make_unique<TradeController>(std::move(s));
    // The registration lets Open and Close reach the graphics callbacks, which write create, load
    // and free into graphicsLog_.
    graphics_.AddUser(*trade_);
  }

  // Own offers (list 2) are consecutive items kHat, kHat + 1 and so on; partner offers (list 1)
  // are all kRing with amounts 1, 2 and so on. Both logs are cleared afterwards, so a test's
  // expectations see only what its own later calls caused.
  void Open(std::int32_t own, std::int32_t partner) {
    trade_->Open("Me", "Bo", 7, 9);
    for (std::int32_t i = 0; i < own; ++i) trade_->AddOffer(2, kHat + i, 1);
    for (std::int32_t i = 0; i < partner; ++i) trade_->AddOffer(1, kRing, 1 + i);
    log_.clear();
    graphicsLog_.clear();
  }
  // A full click: the release follows at once, so no drag or held arrow outlives the press.
  void Press(platform::Point at, bool otherButton = false) {
    trade_->MouseDown(at.x, at.y, otherButton);
    trade_->MouseUp();
  }
  std::vector<std::string> Sent() const { return recorder_.sink.Lines(); }
  // "none" when no popup is shown; otherwise the popup's kind, fields and text, as in the cases
  // below.
  std::string Box() const { return ShownPopup(popups_); }

  world::ItemValues items_ = Items();
  world::ClassValues classes_ = Classes();
  ui::TooltipSources tooltipSources_{&items_, nullptr, &classes_, nullptr, nullptr, {}};
  InventoryController inventory_{{&items_, nullptr, nullptr, {}, {}}};
  test_support::RequestRecorder recorder_;
  ui::GamePopups popups_;
  std::vector<std::string> log_;
  test_support::LoggingSfx sfx_{log_};
  std::vector<std::string> graphicsLog_;
  SharedGraphics graphics_{{[this] { graphicsLog_.push_back("create"); },
                            [this] { graphicsLog_.push_back("load"); },
                            [this] { graphicsLog_.push_back("free"); }}};
  std::unique_ptr<TradeController> trade_;
};

// The second Open, made while a trade is already open, clears offers, agreement, lock and agree
// text but keeps the cooldown and the corner. Close sets both ids to -1 but keeps the partner's
// name.
TEST_F(TradeTest, OpeningResetsTheTradeButKeepsPlaceAndCooldown) {
  trade_->SetCooldown(4);
  trade_->Open("Me", "Bo", 7, 9);
  EXPECT_EQ(graphicsLog_, (std::vector<std::string>{"create", "load"}));
  trade_->AddOffer(1, kRing, 2);
  trade_->AddOffer(1, kRing, 2);
  trade_->AddOffer(2, kHat, 1);
  trade_->SetOwnAgreed(true);
  trade_->SetAgreementLock(true);
  // A repeated item is a second entry.
  EXPECT_EQ(trade_->PartnerOffers().size(), 2u);
  trade_->Open("Me", "Cy", 7, 11);
  EXPECT_TRUE(trade_->IsOpen());
  EXPECT_TRUE(trade_->PartnerOffers().empty());
  EXPECT_TRUE(trade_->OwnOffers().empty());
  EXPECT_FALSE(trade_->OwnAgreed());
  EXPECT_FALSE(trade_->AgreementLock());
  EXPECT_EQ(trade_->OwnAgreeText(), "T106");
  EXPECT_EQ(trade_->PartnerId(), 11);
  EXPECT_EQ(trade_->Cooldown(), 4);
  EXPECT_EQ(trade_->Corner(), TradeController::kHome);

  trade_->Close();
  EXPECT_FALSE(trade_->IsOpen());
  EXPECT_EQ(trade_->OwnId(), -1);
  EXPECT_EQ(trade_->PartnerId(), -1);
  EXPECT_EQ(trade_->PartnerName(), "Cy");
  EXPECT_EQ(graphicsLog_.back(), "free");
}

// One removal attempt: how many own offers to open with, which own row to press and with which
// button, and the requests, popup and cooldown expected after the press.
struct RemovalCase {
  const char* name;
  std::int32_t ownOffers;
  std::int32_t row;
  bool otherButton;
  std::vector<std::string> sent;
  std::string box;
  std::int32_t cooldown;
};

// Only the other button on a filled row sends request 32/4 naming that row's item (kHat + 2 for
// row 2) and starts a cooldown of 10. With six own offers the press shows a message instead, and a
// left press starts a window drag.
TEST_F(TradeTest, AnotherButtonOnAnOwnOfferAsksToTakeItBack) {
  const std::vector<RemovalCase> cases = {
      {"offer 3 of 4", 4, 2, true, {Request(32, 4, {{2, kHat + 2}})}, "none", 10},
      {"a row past the offers", 4, 4, true, {}, "none", 0},
      {"six offers", 6, 2, true, {}, "message 1 0 P63a | P63b", 0},
      {"the left button only drags", 4, 2, false, {}, "none", 0},
  };
  for (const RemovalCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture is shared by every case and Open does not touch the recorder or the popups, so
    // both are reset here.
    recorder_.sink.sent.clear();
    popups_.message.open = 0;
    Open(c.ownOffers, 0);
    // The cooldown survives Open, and an earlier case may have left it at 10, which would block
    // the removal.
    trade_->SetCooldown(0);
    trade_->MouseDown(OwnRow(c.row).x, OwnRow(c.row).y, c.otherButton);
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_EQ(Box(), c.box);
    EXPECT_EQ(trade_->Cooldown(), c.cooldown);
    EXPECT_EQ(trade_->Dragging(), !c.otherButton);
    // Ends the drag or the press before the next case opens the trade again.
    trade_->MouseUp();
  }
}

// Grabbed 100 right of and 10 below the corner. A move far to the lower right stops the corner at
// (80, 19), and one far to the upper left stops it at (10, 8).
TEST_F(TradeTest, TheWindowDragStopsAtItsLimits) {
  Open(0, 0);
  trade_->MouseDown(kX + 100, kY + 10, false);
  trade_->MouseMove(kX + 1000, kY + 100);
  EXPECT_EQ(trade_->Corner(), (platform::Point{80, 19}));
  trade_->MouseMove(-500, -500);
  EXPECT_EQ(trade_->Corner(), (platform::Point{10, 8}));
  trade_->MouseUp();
  EXPECT_FALSE(trade_->Dragging());
}

// With six partner offers and five rows shown, one step down is the whole range, so the partner's
// thumb goes straight to 152, the end of its track. The own list is unaffected.
TEST_F(TradeTest, EachListScrollsByItsOwnArrowsAndTheTickRepeats) {
  Open(7, 6);
  // The partner's down arrow, then the own one.
  Press({kX + 260, kY + 235});
  EXPECT_EQ(trade_->GetScrollTop(), 1);
  EXPECT_EQ(trade_->GetThumbOffset(), 152);
  EXPECT_EQ(trade_->GetOwnScrollTop(), 0);
  trade_->MouseDown(kX + 526, kY + 235, false);
  EXPECT_EQ(trade_->GetOwnScrollTop(), 1);
  // Held: the fifth tick after the press repeats.
  for (int i = 0; i < 4; ++i) trade_->Tick();
  EXPECT_EQ(trade_->GetOwnScrollTop(), 1);
  trade_->Tick();
  EXPECT_EQ(trade_->GetOwnScrollTop(), 2);
  // The release ends the repeat, so the next tick leaves the own list at 2.
  trade_->MouseUp();
  trade_->Tick();
  EXPECT_EQ(trade_->GetOwnScrollTop(), 2);
  // ResetScroll returns both lists' tops and thumbs to zero.
  trade_->ResetScroll();
  EXPECT_EQ(trade_->GetScrollTop(), 0);
  EXPECT_EQ(trade_->GetOwnThumbOffset(), 0);
}

// Three ticks from 2 leave the cooldown at 0, not below it.
TEST_F(TradeTest, TheTickCountsTheCooldownDownToZero) {
  trade_->SetCooldown(2);
  trade_->Tick();
  EXPECT_TRUE(trade_->IsCoolingDown());
  trade_->Tick();
  trade_->Tick();
  EXPECT_FALSE(trade_->IsCoolingDown());
  EXPECT_EQ(trade_->Cooldown(), 0);
}

// After the partner list scrolls by one, picture row 4 shows the sixth partner offer. Moving onto
// an own row hides the tooltip and marks that row.
TEST_F(TradeTest, HoverShowsThePartnersTooltipAndMarksTheOwnRow) {
  Open(3, 6);
  trade_->ScrollDown();
  trade_->MouseMove(PartnerPicture(4).x, PartnerPicture(4).y);
  EXPECT_TRUE(trade_->GetTooltip().IsVisible());
  trade_->MouseMove(OwnRow(1).x, OwnRow(1).y);
  EXPECT_FALSE(trade_->GetTooltip().IsVisible());
  EXPECT_EQ(trade_->OwnHoverRow(), 1);
  // Below the last own offer, and off the list.
  trade_->MouseMove(OwnRow(3).x, OwnRow(3).y);
  EXPECT_EQ(trade_->OwnHoverRow(), -1);
  trade_->MouseMove(kAgreeButton.x, kAgreeButton.y);
  EXPECT_TRUE(trade_->AgreeHover());
  EXPECT_FALSE(trade_->CancelHover());
}

// One agree press: offer counts on each side, lock and cooldown before the press, and the log and
// popup expected after it.
struct AgreeCase {
  const char* name;
  std::int32_t own;
  std::int32_t partner;
  bool locked;
  std::int32_t cooldown;
  std::vector<std::string> log;
  std::string box;
};

// Only a trade with offers on both sides asks for confirmation. An empty side reports T166 in both
// the status line and a message box. A lock or a running cooldown makes the press do nothing
// shown, yet the lock is found cleared after every case, the locked one included.
TEST_F(TradeTest, TheAgreeButtonAsksOnlyForAFullTradeOutOfLockAndCooldown) {
  const std::vector<AgreeCase> cases = {
      {"asks", 1, 1, false, 0, {"typing off"}, "message 3 8 P48a | P48b"},
      {"no own offer", 0, 1, false, 0, {"status 3 T166", "typing off"}, "message 1 0 T40 | T166"},
      {"no partner offer", 1, 0, false, 0, {"status 3 T166", "typing off"},
       "message 1 0 T40 | T166"},
      {"locked", 1, 1, true, 0, {}, "none"},
      {"cooling down", 1, 1, false, 3, {}, "none"},
  };
  for (const AgreeCase& c : cases) {
    SCOPED_TRACE(c.name);
    popups_.message.open = 0;
    Open(c.own, c.partner);
    trade_->SetAgreementLock(c.locked);
    trade_->SetCooldown(c.cooldown);
    Press(kAgreeButton);
    EXPECT_EQ(log_, c.log);
    EXPECT_EQ(Box(), c.box);
    EXPECT_FALSE(trade_->AgreementLock());
  }
}

// With the own offer kHat held in the inventory, confirming plays sound 17, sends 32/5 with value
// 1, marks the agreement and starts a cooldown of 10.
TEST_F(TradeTest, ConfirmingTheAgreementSendsItOnceOutOfCooldown) {
  Open(1, 1);
  inventory_.AddAmount(kHat, 1);
  EXPECT_TRUE(trade_->ConfirmAgreement());
  EXPECT_EQ(log_, (std::vector<std::string>{"sound 17", "status 2 T101"}));
  EXPECT_EQ(Sent(), (std::vector<std::string>{Request(32, 5, {{1, 1}})}));
  EXPECT_TRUE(trade_->OwnAgreed());
  EXPECT_EQ(trade_->OwnAgreeText(), "T105");
  EXPECT_EQ(trade_->Cooldown(), 10);
  // Within the cool-down, the box only closes.
  log_.clear();
  EXPECT_TRUE(trade_->ConfirmAgreement());
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(Sent().size(), 1u);
}

// The first cancel press only withdraws the agreement, which sends 32/5 with value 0, and the
// window stays open. The second press ends the trade with request 32/14, sound 3 and status T104.
TEST_F(TradeTest, CancelWithdrawsAnAgreementFirstThenEndsTheTrade) {
  Open(1, 1);
  trade_->SetOwnAgreed(true);
  trade_->SetAgreementLock(true);
  Press(kCancelButton);
  EXPECT_TRUE(trade_->IsOpen());
  EXPECT_FALSE(trade_->OwnAgreed());
  EXPECT_FALSE(trade_->AgreementLock());
  EXPECT_EQ(trade_->OwnAgreeText(), "T106");
  EXPECT_EQ(log_, (std::vector<std::string>{"sound 16", "status 2 T103"}));
  log_.clear();
  Press(kCancelButton);
  EXPECT_FALSE(trade_->IsOpen());
  EXPECT_EQ(log_, (std::vector<std::string>{"sound 3", "status 2 T104"}));
  EXPECT_EQ(Sent(), (std::vector<std::string>{Request(32, 5, {{1, 0}}), Request(32, 14, {{1, 0}})}));
}

TEST_F(TradeTest, AnInventoryMoveWithdrawsAnAgreementThatNoLongerFits) {
  // 68 one-cell items fill the grid; the partner's unknown item then finds
  // no room.
  for (std::int32_t id = 100; id < 100 + InventoryController::kCells; ++id)
    inventory_.AddAmount(id, 1);
  Open(0, 0);
  trade_->AddOffer(1, 300, 1);
  trade_->AddOffer(2, 100, 1);
  trade_->SetOwnAgreed(true);
  // Setting the agreed text makes its reset to T106 visible when the agreement is withdrawn.
  trade_->SetOwnAgreeText("T105");
  // Giving item 100 away leaves room: the agreement stands.
  trade_->InventoryMoved();
  EXPECT_TRUE(trade_->OwnAgreed());
  // The own offer is now item 1000, which the inventory does not hold.
  trade_->ClearOffers();
  trade_->AddOffer(1, 300, 1);
  trade_->AddOffer(2, 1000, 1);
  trade_->InventoryMoved();
  EXPECT_FALSE(trade_->OwnAgreed());
  EXPECT_EQ(trade_->OwnAgreeText(), "T106");
  EXPECT_EQ(Sent(), (std::vector<std::string>{Request(32, 5, {{1, 0}})}));
  // With no agreement in force a move sends nothing.
  trade_->InventoryMoved();
  EXPECT_EQ(Sent().size(), 1u);
}

// One drop: the item and how many are held, where it lands, the lock, whether a message box is
// already open, and the expected requests and popup.
struct DropCase {
  const char* name;
  std::int32_t item;
  std::int32_t held;
  platform::Point at;
  bool locked;
  bool messageBox;
  std::vector<std::string> sent;
  std::string box;
};

// One piece is offered at once with request 32/7 (item, amount 1). A stack of 150 asks for the
// amount with 150 as the maximum. The undroppable item shows P99. A drop at x + 280, a lock or an
// open message box sends nothing.
TEST_F(TradeTest, ADropOnTheOwnListOffersOneOrAsksHowMany) {
  const platform::Point in = OwnRow(0);
  const std::vector<DropCase> cases = {
      {"one piece", kHat, 1, in, false, false, {Request(32, 7, {{2, kHat}, {4, 1}})}, "none"},
      {"a stack", kGold, 150, in, false, false, {}, "amount 4 max 150 item 1"},
      {"undroppable", kUndroppable, 1, in, false, false, {}, "message 1 0 P99a | P99b"},
      {"on the left edge", kHat, 1, {kX + 280, in.y}, false, false, {}, "none"},
      {"locked", kHat, 1, in, true, false, {}, "none"},
      {"a message box is open", kHat, 1, in, false, true, {}, "message 0 0  | "},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.name);
    recorder_.sink.sent.clear();
    // Emptying the message fields is why the open box in the last case shows as "message 0 0  | ".
    popups_.message = {};
    popups_.amount.open = 0;
    popups_.message.open = c.messageBox ? 1 : 0;
    inventory_.Clear();
    inventory_.AddAmount(c.item, c.held);
    Open(0, 0);
    trade_->SetAgreementLock(c.locked);
    trade_->DropItem(c.item, c.at);
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_EQ(Box(), c.box);
  }
}

// Of the three calls only the last sends: an amount of 0 and a locked trade both send nothing.
TEST_F(TradeTest, TheChosenAmountIsOfferedOnlyWhenPositiveAndUnlocked) {
  Open(0, 0);
  trade_->OfferAmount(kGold, 0);
  trade_->SetAgreementLock(true);
  trade_->OfferAmount(kGold, 5);
  trade_->SetAgreementLock(false);
  trade_->OfferAmount(kGold, 5);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Request(32, 7, {{2, kGold}, {4, 5}})}));
}

}  // namespace
}  // namespace windows
