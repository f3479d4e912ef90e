/*
 * Drives a ShopController through fakes and checks its lists, pages, buy and sell checks, sent
 * requests, scrolling, dragging, hover and closing. The fixture wires each service to a member the
 * test can read. One fake inventory answers both the inventory and the purse service, and the
 * recorder collects sent requests. The callbacks append to log_, so the order of exclude, status,
 * typing and sound calls can be compared. Most tests enter a page through OpenOn, which fills the
 * lists and then presses a menu row. Popups are read back as text through Box, and graphicsLog_
 * records the shared surfaces' create, load and free.
 */
#include "windows/shop_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "item_fixtures.h"
#include "shop_fakes.h"
#include "windows/crafter_controller.h"
#include "windows/shared_graphics.h"

namespace windows {
namespace {

using namespace fixtures;

// The NPC id given to Open. Buy and sell requests carry it as their last field, and NpcId reports
// it until the shop closes.
constexpr std::int32_t kNpc = 77;
// The window's corner after opening.
constexpr std::int32_t kX = ShopController::kHome.x;
constexpr std::int32_t kY = ShopController::kHome.y;

// A point inside list row r (0 to 4) of the page, right of the pictures.
platform::Point Row(std::int32_t r) { return {kX + 120, kY + 60 + 37 * r}; }

// Builds one ShopController per test over the members declared above shop_. Because shop_ is
// declared last, it is destroyed first, before the fakes its services point at.
class ShopTest : public ::testing::Test {
 protected:
  // The inventory and the purse are the same fake, so one object sets weight, room, held amounts
  // and gold. Registering the shop with graphics_ makes it a user whose closing can free the
  // shared surfaces.
  ShopTest() {
    ShopServices s;
    s.items = &items_;
    s.classes = &classes_;
    s.inventory = &inventory_;
    s.purse = &inventory_;
    s.requests = &recorder_.requests;
    s.popups = &popups_;
    s.sfx = &sfx_;
    s.tooltipSources = &tooltipSources_;
    s.graphics = &graphics_;
    // Each callback appends to log_, so tests compare the exact order of the side effects the shop
    // caused.
    s.excludeOthers = [this] { log_.push_back("exclude"); };
    s.crafter = &crafter_;
    s.statusMessage = [this](std::int32_t kind, const std::string& text) {
      log_.push_back("status " + std::to_string(kind) + " " + text);
    };
    s.text = Text;
    s.pairedText = Paired;
    s.disableTyping = [this] { log_.push_back("typing off"); };
    shop_ = std::make_unique<ShopController>(std::move(s));
    graphics_.AddUser(*shop_);
  }

  // A full click: the press does the work, and MouseUp ends it before the next press.
  void Press(platform::Point at) {
    shop_->MouseDown(at.x, at.y, false);
    shop_->MouseUp();
  }
  // Opens the shop with the offers and enters a page by its menu row.
  void OpenOn(std::int32_t page, const std::vector<ShopItem>& buy,
              const std::vector<ShopItem>& sell = {}) {
    // Open empties the lists, so each OpenOn starts from only the given offers. List 1 fills
    // BuyOffers and list 2 fills SellOffers.
    shop_->Open("Grocer", kNpc);
    for (const ShopItem& offer : buy) shop_->SetTradeList(1, offer.itemId, offer.price, offer.amount);
    for (const ShopItem& offer : sell) shop_->SetTradeList(2, offer.itemId, offer.price, offer.amount);
    // Cleared here so the log holds only what the page press caused, not the exclude call from
    // Open.
    log_.clear();
    // Menu rows 0, 1 and 2 enter the buy, sell and craft pages.
    Press(Row(page));
  }
  std::vector<std::string> Sent() const { return recorder_.sink.Lines(); }
  // The shown popup as text, or "none" when nothing is shown.
  std::string Box() const { return ShownPopup(popups_); }

  world::ItemValues items_ = Items();
  world::ClassValues classes_ = Classes();
  ui::TooltipSources tooltipSources_{&items_, nullptr, &classes_, nullptr, nullptr, {}};
  FakeShopInventory inventory_;
  test_support::RequestRecorder recorder_;
  ui::GamePopups popups_;
  std::vector<std::string> log_;
  test_support::LoggingSfx sfx_{log_};
  std::vector<std::string> graphicsLog_;
  // Records the order in which the shared surfaces' create, load and free hooks are called.
  SharedGraphics graphics_{{[this] { graphicsLog_.push_back("create"); },
                            [this] { graphicsLog_.push_back("load"); },
                            [this] { graphicsLog_.push_back("free"); }}};
  // The crafter gets only the inventory. The shop opens it over itself when a craft row is
  // pressed.
  CrafterController crafter_{[this] {
    CrafterServices s;
    s.inventory = &inventory_;
    return s;
  }()};
  std::unique_ptr<ShopController> shop_;
};

TEST_F(ShopTest, TheOpeningMessageFillsTheListsOnTheMenuPage) {
  shop_->Open("Grocer", kNpc);
  // Open asks the other windows to close once, then creates and loads the shared surfaces.
  EXPECT_EQ(log_, (std::vector<std::string>{"exclude"}));
  EXPECT_EQ(graphicsLog_, (std::vector<std::string>{"create", "load"}));
  // Sold only: buy list only; bought only: sell list only; both: both.
  shop_->SetTradeList(1, kHat, 10, 3);
  shop_->SetTradeList(2, kRing, 5, 1);
  shop_->SetTradeList(1, kBox, 7, 1);
  shop_->SetTradeList(2, kBox, 4, 1);
  // A repeat adds its amount and keeps the first price.
  shop_->SetTradeList(1, kHat, 12, 4);
  CraftItem recipe{kSword, {kBox, kRing}, {1, 2}};
  shop_->SetCraftList(recipe);
  // A second recipe for the same product is dropped: Recipes keeps one entry, whose first
  // ingredient is still kBox.
  CraftItem repeat{kSword, {kHat}, {1}};
  shop_->SetCraftList(repeat);

  EXPECT_TRUE(shop_->IsOpen());
  EXPECT_EQ(shop_->GetMode(), ShopController::kMenu);
  ASSERT_EQ(shop_->BuyOffers().size(), 2u);
  EXPECT_EQ(shop_->BuyOffers()[0].itemId, kHat);
  EXPECT_EQ(shop_->BuyOffers()[0].price, 10);
  EXPECT_EQ(shop_->BuyOffers()[0].amount, 7);
  EXPECT_EQ(shop_->BuyOffers()[1].itemId, kBox);
  ASSERT_EQ(shop_->SellOffers().size(), 2u);
  EXPECT_EQ(shop_->SellOffers()[0].itemId, kRing);
  ASSERT_EQ(shop_->Recipes().size(), 1u);
  EXPECT_EQ(shop_->Recipes()[0].ingredientIds[0], kBox);

  // Opening again empties the lists and shows the menu page.
  shop_->Open("Grocer", kNpc);
  EXPECT_TRUE(shop_->BuyOffers().empty());
  EXPECT_TRUE(shop_->Recipes().empty());
}

// One buy press: the fake's weight, whether the hat fits, the gold and the offer's amount, then
// the expected log and popup text.
struct BuyCase {
  const char* name;
  std::int32_t weight;
  bool fits;
  std::int32_t gold;
  std::int32_t amount;
  std::vector<std::string> log;
  std::string box;
};

TEST_F(ShopTest, ABuyPressChecksWeightRoomAndGoldInOrderThenAsks) {
  // Each case passes the checks before the one it fails. Weight 50, the fake's maxWeight, fails
  // before room is looked at, even though the hat also does not fit. With 19 gold the buyer is one
  // short of the price of 20.
  const std::vector<BuyCase> cases = {
      {"too heavy before all", 50, false, 0, 1, {"status 3 T109", "typing off"},
       "message 1 0 T40 | T109"},
      {"no room before gold", 10, false, 0, 1, {"status 3 T108", "typing off"},
       "message 1 0 T40 | T108"},
      {"too little gold", 10, true, 19, 1, {"typing off"}, "message 1 0 P56a | P56b i1"},
      {"one asks at once", 10, true, 20, 1, {"typing off"},
       "message 3 9 T123 | T141 1 I8 T143 20 i1 ?"},
      {"more opens the amount box", 10, true, 20, 5, {}, "amount 8 max 5 item 8"},
  };
  for (const BuyCase& c : cases) {
    SCOPED_TRACE(c.name);
    inventory_.weight = c.weight;
    inventory_.gold = c.gold;
    inventory_.full.clear();
    if (!c.fits) inventory_.full.insert(kHat);
    // Reset so Box shows only this case's popup.
    popups_ = ui::GamePopups();
    OpenOn(0, {{kHat, 20, c.amount}});
    Press(Row(0));
    EXPECT_EQ(log_, c.log);
    EXPECT_EQ(Box(), c.box);
    // Even a refused press keeps the hat chosen with amount 1, and nothing is sent before a
    // confirm.
    EXPECT_EQ(shop_->ChosenItem(), kHat);
    EXPECT_EQ(shop_->ChosenAmount(), 1);
    EXPECT_TRUE(Sent().empty());
  }
}

// 200 hats at 16,000,000 cost 3,200,000,000, more than the 2,147,483,647 an int32 holds. The
// question must show the full sum, and the confirm must compare it with the 2,000,000,000 gold and
// refuse.
TEST_F(ShopTest, TheAmountBoxAsksForTheCostInSixtyFourBitsAndTheConfirmRefusesWhatGoldCannotPay) {
  inventory_.gold = 2000000000;
  OpenOn(0, {{kHat, 16000000, 200}});
  Press(Row(0));
  ASSERT_EQ(Box(), "amount 8 max 200 item 8");
  shop_->AmountChosen(true, 200, "200");
  EXPECT_EQ(Box(), "message 3 9 T123 | T141 200 I8 T143 3200000000 i1 ?");
  EXPECT_FALSE(shop_->ConfirmBuy());
  EXPECT_EQ(Box(), "message 1 0 P56a | P56b i1");
  EXPECT_TRUE(Sent().empty());

  // What the gold pays goes out with the amount typed.
  shop_->AmountChosen(true, 3, "3");
  EXPECT_TRUE(shop_->ConfirmBuy());
  EXPECT_EQ(Sent(), (std::vector<std::string>{
                        Request(13, 11, {{2, kHat}, {4, 3}, {4, kNpc}})}));
}

// The confirm repeats the room and weight checks. Weight is tested first: with the hat still not
// fitting, weight 60 gives the weight message.
TEST_F(ShopTest, TheBuyConfirmChecksWeightAndRoomAgain) {
  OpenOn(0, {{kHat, 20, 1}});
  Press(Row(0));
  inventory_.full.insert(kHat);
  log_.clear();
  EXPECT_FALSE(shop_->ConfirmBuy());
  EXPECT_EQ(log_, (std::vector<std::string>{"status 3 T108", "typing off"}));
  inventory_.weight = 60;
  log_.clear();
  EXPECT_FALSE(shop_->ConfirmBuy());
  EXPECT_EQ(log_, (std::vector<std::string>{"status 3 T109", "typing off"}));
  EXPECT_TRUE(Sent().empty());
}

// The hat offer is skipped because none is held, which leaves the ring and box rows. The box row's
// amount is the held 6, not the offer's 1.
TEST_F(ShopTest, TheSellPageListsWhatIsHeldWithTheHeldAmounts) {
  inventory_.held = {{kRing, 1}, {kBox, 6}};
  OpenOn(1, {}, {{kHat, 3, 1}, {kRing, 5, 1}, {kBox, 4, 1}});
  ASSERT_EQ(shop_->GetMode(), ShopController::kSell);
  ASSERT_EQ(shop_->Rows().size(), 2u);
  EXPECT_EQ(shop_->Rows()[1].amount, 6);
  EXPECT_EQ(shop_->CountSellable(), 2);

  // One held asks at once; more opens amount box 9; no checks of weight.
  inventory_.weight = 99;
  Press(Row(0));
  EXPECT_EQ(Box(), "message 3 10 T124 | T142 1 I9 T143 5 i1 ?");
  shop_->ConfirmSell();
  popups_ = ui::GamePopups();
  Press(Row(1));
  EXPECT_EQ(Box(), "amount 9 max 6 item 12");
  // Selling 4 boxes at price 4 shows a total of 16.
  shop_->AmountChosen(false, 4, "4");
  EXPECT_EQ(Box(), "message 3 10 T124 | T142 4 I12 T143 16 i1 ?");
  shop_->ConfirmSell();
  EXPECT_EQ(Sent(), (std::vector<std::string>{Request(13, 12, {{2, kRing}, {4, 1}, {4, kNpc}}),
                                              Request(13, 12, {{2, kBox}, {4, 4}, {4, kNpc}})}));
}

TEST_F(ShopTest, EmptyListsGiveTheirNotices) {
  // An empty buy list gives a notice on the press, and the shop stays on the menu.
  OpenOn(0, {});
  EXPECT_EQ(Box(), "message 1 0 P53a | P53b");
  EXPECT_EQ(shop_->GetMode(), ShopController::kMenu);
  popups_ = ui::GamePopups();
  // Offers the player holds none of count as none.
  OpenOn(1, {}, {{kRing, 5, 1}});
  EXPECT_EQ(Box(), "message 1 0 P55a | P55b");
  EXPECT_EQ(shop_->GetMode(), ShopController::kMenu);
  popups_ = ui::GamePopups();
  // No recipes: the third row does nothing.
  OpenOn(2, {});
  EXPECT_EQ(Box(), "none");
  EXPECT_EQ(shop_->GetMode(), ShopController::kMenu);
}

// The shop stays open under the crafter it opens. The crafter takes the shop's NPC id and is
// expected to list three ingredients, with the ring second needing 2.
TEST_F(ShopTest, TheCraftPageOpensTheCrafterOverTheShop) {
  shop_->Open("Grocer", kNpc);
  shop_->SetCraftList({kSword, {kBox, 0, kRing}, {1, 5, 2}});
  Press(Row(2));
  ASSERT_EQ(shop_->GetMode(), ShopController::kCraft);
  ASSERT_EQ(shop_->Rows().size(), 1u);
  // For this recipe the craft row's price column is expected to read 2.
  EXPECT_EQ(shop_->Rows()[0].price, 2);
  Press(Row(0));
  EXPECT_TRUE(crafter_.IsOpen());
  EXPECT_TRUE(shop_->IsOpen());
  EXPECT_EQ(crafter_.Title(), "I5");
  EXPECT_EQ(crafter_.NpcId(), kNpc);
  ASSERT_EQ(crafter_.Ingredients().size(), 3u);
  EXPECT_EQ(crafter_.Ingredients()[1].itemId, kRing);
  EXPECT_EQ(crafter_.Ingredients()[1].needed, 2);
}

// Ids 2 to 8 give seven offers against five shown rows. The top therefore stops at 7 - 5 = 2, and
// a third ScrollDown changes nothing. At that top the thumb is expected at 152.
TEST_F(ShopTest, ScrollingSevenRows) {
  std::vector<ShopItem> seven;
  for (std::int32_t id = 2; id <= 8; ++id) seven.push_back({id, 1, 1});
  OpenOn(0, seven);
  shop_->ScrollDown();
  shop_->ScrollDown();
  EXPECT_EQ(shop_->GetScrollTop(), 2);
  EXPECT_EQ(shop_->GetThumbOffset(), 152);
  shop_->ScrollDown();
  EXPECT_EQ(shop_->GetScrollTop(), 2);
  // The press on the first shown row takes the row scrolled into it.
  Press(Row(0));
  // Scrolled by 2, shown row 0 holds the third offer, id 4.
  EXPECT_EQ(shop_->ChosenItem(), 4);
  // The wheel reaches the shop only when no tooltip took it.
  EXPECT_FALSE(shop_->ScrollTooltip(true));
}

// A press on the arrow column starts a drag. Moving 400 right and 100 down is clamped to the
// corner 346,19, and after MouseUp moves no longer drag.
TEST_F(ShopTest, TheWindowIsDraggedFromItsArrowsAndClampedAt346And19) {
  OpenOn(0, {{kHat, 1, 1}});
  const platform::Point arrow{kX + 260, kY + 50};
  shop_->MouseDown(arrow.x, arrow.y, false);
  shop_->MouseMove(arrow.x + 400, arrow.y + 100);
  EXPECT_EQ(shop_->Corner(), (platform::Point{346, 19}));
  shop_->MouseUp();
  shop_->MouseMove(10, 10);
  EXPECT_EQ(shop_->Corner(), (platform::Point{346, 19}));
}

// Hover writes one status line per newly hovered row, ending in the fake's weight text W12. The
// tooltip shows only left of x + 100.
TEST_F(ShopTest, HoverDescribesTheRowAndShowsTheTooltipOnlyOverThePictureColumn) {
  inventory_.weight = 12;
  OpenOn(0, {{kGloves, 30, 1}, {kHat, 5, 1}});
  log_.clear();
  // Between the list's top and the first row's top: row 0.
  shop_->MouseMove(kX + 50, kY + 45);
  EXPECT_EQ(shop_->HoverRow(), 0);
  EXPECT_EQ(log_, (std::vector<std::string>{"status 4 I27, 30 I1, knight, 3 weight, W12"}));
  EXPECT_TRUE(shop_->GetTooltip().IsVisible());
  // Right of the picture column: hidden; out of the list: hidden, no row.
  shop_->MouseMove(kX + 100, kY + 45);
  EXPECT_FALSE(shop_->GetTooltip().IsVisible());
  // Moving off the picture column within row 0 writes no second status line.
  EXPECT_EQ(log_.size(), 1u);
  shop_->MouseMove(kX + 50, kY + 45);
  EXPECT_TRUE(shop_->GetTooltip().IsVisible());
  shop_->MouseMove(kX + 50, kY + 260);
  EXPECT_FALSE(shop_->GetTooltip().IsVisible());
  EXPECT_EQ(shop_->HoverRow(), -1);
  // Below the last row: no row.
  shop_->MouseMove(kX + 120, Row(2).y);
  EXPECT_EQ(shop_->HoverRow(), -1);
}

TEST_F(ShopTest, TheButtonsCloseAndGoBackAndTheHolderIsFreedOnlyWhenNoUserIsOpen) {
  OpenOn(0, {{kHat, 1, 1}});
  ASSERT_EQ(shop_->GetMode(), ShopController::kBuy);
  // Back lies under the menu page's close button: it only goes back.
  shop_->MouseDown(kX + 100, kY + 260, false);
  EXPECT_EQ(shop_->GetMode(), ShopController::kMenu);
  EXPECT_TRUE(shop_->Rows().empty());
  EXPECT_TRUE(shop_->IsOpen());
  EXPECT_EQ(log_, (std::vector<std::string>{"sound 3"}));
  // On the menu page the same place closes it.
  shop_->MouseDown(kX + 100, kY + 260, false);
  // Closing resets the NPC id to -1. The shop is the only user registered in graphics_, so the
  // shared surfaces are freed.
  EXPECT_FALSE(shop_->IsOpen());
  EXPECT_EQ(shop_->NpcId(), -1);
  EXPECT_EQ(graphicsLog_, (std::vector<std::string>{"create", "load", "free"}));
}

}  // namespace
}  // namespace windows
