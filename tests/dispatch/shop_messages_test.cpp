/*
 * Drives the shop's opening, buy, sell and craft-result messages of family 13 through the
 * dispatcher into a real shop controller, crafter and inventory. A recorder logs the sounds,
 * weights and texts to one shared log. Each Dispatch clears the log first, so an expected log
 * covers exactly one message. The crafter reads its held items from the fake held_, not from
 * inventory_, so crafter tests set held_.held directly.
 */
#include "dispatch/shop_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../windows/item_fixtures.h"
#include "../windows/shop_fakes.h"
#include "dispatch_fixture.h"
#include "game_fakes.h"
#include "support/recording_own_values.h"
#include "windows/crafter_controller.h"
#include "windows/inventory_controller.h"
#include "windows/shop_controller.h"

namespace dispatch::test {
namespace {

using namespace windows::fixtures;

// An offer record and a recipe record of the opening message.
std::string Offer(std::int32_t item, std::int32_t buy, std::int32_t sell, std::int32_t amount) {
  // Nine bytes per offer: id 2, buy price 3, sell price 3, amount 1. A zero buy or sell price
  // keeps the record out of that list, as the opening test shows.
  return Num(item, 2) + Num(buy, 3) + Num(sell, 3) + Num(amount, 1);
}
// Fourteen bytes per recipe: the result id, then four ingredient slots of id 2 and amount 1.
// Unused slots are padded with zeros so every record has the same length.
std::string Recipe(std::int32_t result, std::initializer_list<std::pair<int, int>> ingredients) {
  std::string record = Num(result, 2);
  int n = 0;
  for (const auto& [id, amount] : ingredients) {
    record += Num(id, 2) + Num(amount, 1);
    ++n;
  }
  for (; n < 4; ++n) record += Num(0, 2) + Num(0, 1);
  return record;
}

// Points the dispatcher at the shop, the crafter, the inventory and the item table. The text,
// quiet line and viewport callbacks are routed into the shared log so that side effects can be
// compared in call order.
class ShopMessagesTest : public ::testing::Test {
 protected:
  ShopMessagesTest() {
    DispatchServices& s = f_.services;
    recorder_.Connect(s);
    s.text = [](std::int32_t n) { return Text(n); };
    s.inventory = &inventory_;
    s.raiseViewportRedraw = [this] { f_.log.push_back("viewport redraw"); };
    s.itemMessages.items = &items_;
    s.itemMessages.own = &own_;
    s.shopMessages.shop = &shop_;
    s.shopMessages.crafter = &crafter_;
    s.shopMessages.quietSystemLine = [this](std::int32_t icon, const std::string& text) {
      f_.log.push_back("quiet line " + std::to_string(icon) + " '" + text + "'");
    };
  }
  void Dispatch(std::uint8_t action, const std::string& fields) {
    f_.log.clear();
    f_.Dispatch(13, action, fields);
  }
  // The shop after a confirmed amount.
  void Chosen(std::int32_t amount) {
    // Opens the shop and confirms an amount. The buy and sell texts report that amount, as 5 in
    // 'T145 5 I8', even though 9 hats end up held.
    shop_.Open("Grocer", 1);
    shop_.SetTradeList(1, kHat, 1, 9);
    shop_.AmountChosen(true, amount, std::to_string(amount));
  }

  DispatchFixture f_;
  RecordingGame recorder_{f_.log};
  world::ItemValues items_ = Items();
  test_support::RecordingOwnValues own_{f_.log};
  windows::InventoryController inventory_{{&items_, nullptr, nullptr, {}, {}}};
  FakeShopInventory held_;
  ui::GamePopups popups_;
  windows::ShopController shop_{[this] {
    windows::ShopServices s;
    s.items = &items_;
    s.popups = &popups_;
    return s;
  }()};
  windows::CrafterController crafter_{[this] {
    windows::CrafterServices s;
    s.inventory = &held_;
    return s;
  }()};
};

TEST_F(ShopMessagesTest, TheOpeningMessageTakesWholeRecordsOnly) {
  const std::string sep(1, static_cast<char>(255));
  // A 13-byte token of offers holds one record; the last 4 bytes are left.
  Dispatch(13, Num(42, 2) + "Grocer" + sep + Offer(kHat, 0, 50, 1) + Offer(kRing, 10, 5, 3) +
                   Offer(kRing, 12, 0, 4) + Offer(kBox, 0, 0, 1) + "abcd" + sep +
                   Recipe(kSword, {{kBox, 2}}) + Recipe(kSword, {{kHat, 1}}) + "xyz");
  EXPECT_TRUE(shop_.IsOpen());
  EXPECT_EQ(shop_.Title(), "Grocer");
  EXPECT_EQ(shop_.NpcId(), 42);
  // The two kRing records with buy prices 10 and 12 merge into one buy offer: the first price, 10,
  // stays and the amounts 3 and 4 add up to 7.
  ASSERT_EQ(shop_.BuyOffers().size(), 1u);
  EXPECT_EQ(shop_.BuyOffers()[0].itemId, kRing);
  EXPECT_EQ(shop_.BuyOffers()[0].price, 10);
  EXPECT_EQ(shop_.BuyOffers()[0].amount, 7);
  // kHat at 50 and kRing at 5 are sold; kBox, with both prices 0, is in neither list.
  ASSERT_EQ(shop_.SellOffers().size(), 2u);
  EXPECT_EQ(shop_.SellOffers()[0].itemId, kHat);
  EXPECT_EQ(shop_.SellOffers()[0].price, 50);
  // Two whole 14-byte recipes and 3 leftover bytes arrive, but both name kSword as the result and
  // only the first, kBox times 2, is kept.
  ASSERT_EQ(shop_.Recipes().size(), 1u);
  EXPECT_EQ(shop_.Recipes()[0].ingredientIds[0], kBox);
  EXPECT_EQ(shop_.Recipes()[0].amounts[0], 2);

  // Reopening with an empty title and only 8 of an offer's 9 bytes leaves the earlier buy offers
  // and recipes replaced by empty lists.
  Dispatch(13, Num(42, 2) + sep + Offer(kHat, 1, 1, 1).substr(0, 8));
  EXPECT_EQ(shop_.Title(), "");
  EXPECT_TRUE(shop_.BuyOffers().empty());
  EXPECT_TRUE(shop_.Recipes().empty());
}

TEST_F(ShopMessagesTest, BuyAndSellResultsNameTheConfirmedAmount) {
  Chosen(5);
  inventory_.AddAmount(kGold, 100);
  // Buy (action 11) reads gold 4 bytes, item 2, held amount 4, weight 1 and max weight 1, setting
  // hats to 9 and gold to 80.
  Dispatch(11, Num(80, 4) + Num(kHat, 2) + Num(9, 4) + Num(14, 1) + Num(50, 1));
  EXPECT_EQ(inventory_.GetAmount(kHat), 9);
  EXPECT_EQ(inventory_.GetAmount(kGold), 80);
  EXPECT_EQ(f_.log, (Log{"sound 26", "weight 14", "max weight 50", "gold 80", "invalidate",
                         "quiet line 16 'T145 5 I8'", "status 4 'T145 5 I8'", "viewport redraw"}));

  // The last piece sold leaves the inventory.
  Dispatch(12, Num(0, 4) + Num(kHat, 2) + Num(95, 4) + Num(5, 1) + Num(50, 1));
  EXPECT_EQ(inventory_.GetAmount(kHat), 0);
  EXPECT_FALSE(inventory_.Contains(kHat));
  EXPECT_EQ(inventory_.GetAmount(kGold), 95);
  EXPECT_EQ(f_.log, (Log{"sound 26", "weight 5", "max weight 50", "gold 95", "invalidate",
                         "quiet line 16 'T144 5 I8'", "status 4 'T144 5 I8'", "viewport redraw"}));

  // Gold past 32 bits is held at the top, never negative.
  Dispatch(12, Num(0, 4) + Num(kHat, 2) + Num(3000000000u, 4) + Num(5, 1) + Num(50, 1));
  EXPECT_EQ(inventory_.GetAmount(kGold), 2147483647);
}

TEST_F(ShopMessagesTest, TheCraftResultAppliesOnlyWholeUpdates) {
  struct Case {
    std::size_t size;
    std::int32_t updates;
  };
  const std::string all = Num(kSword, 2) + Num(20, 1) + Num(60, 1) + Num(kHat, 2) + Num(1, 4) +
                          Num(kRing, 2) + Num(2, 4) + Num(kBox, 2) + Num(3, 4) + Num(kShield, 2) +
                          Num(4, 4);
  // The header is 4 bytes (result id, weight, max weight) and each update is 6 (id 2, amount 4).
  // So 9 bytes hold no update, 10 and 15 hold one, 16 hold two and all 28 hold four; a partial
  // update is ignored.
  for (const Case c : {Case{9, 0}, Case{10, 1}, Case{15, 1}, Case{16, 2}, Case{28, 4}}) {
    SCOPED_TRACE(c.size);
    inventory_.Clear();
    for (const std::int32_t id : {kHat, kRing, kBox, kShield}) inventory_.AddAmount(id, 9);
    Dispatch(6, all.substr(0, c.size));
    std::int32_t applied = 0;
    for (const std::int32_t id : {kHat, kRing, kBox, kShield})
      applied += inventory_.GetAmount(id) != 9 ? 1 : 0;
    EXPECT_EQ(applied, c.updates);
    // Whatever the length, the result item goes from 0 to 1 after Clear, and sound 27 is logged
    // last.
    EXPECT_EQ(inventory_.GetAmount(kSword), 1);
    EXPECT_EQ(f_.log.back(), "sound 27");
  }
  // Held amounts change; crafted gold raises the status gold by one.
  inventory_.Clear();
  inventory_.AddAmount(kHat, 5);
  inventory_.AddAmount(kGold, 10);
  // With kGold as the result, gold goes from 10 to 11 and is reported after invalidate. The hat
  // update sets the count to 2 rather than taking 2 from 5.
  Dispatch(6, Num(kGold, 2) + Num(20, 1) + Num(60, 1) + Num(kHat, 2) + Num(2, 4));
  EXPECT_EQ(inventory_.GetAmount(kHat), 2);
  EXPECT_EQ(inventory_.GetAmount(kGold), 11);
  EXPECT_EQ(f_.log, (Log{"weight 20", "max weight 60", "invalidate", "gold 11",
                         "viewport redraw", "sound 27"}));
}

TEST_F(ShopMessagesTest, TheCraftResultLaysOutAnOpenCrafter) {
  held_.held = {{kHat, 1}};
  // The recipe needs two hats while held_ has one, so it cannot be crafted yet.
  crafter_.Open("I5", kSword, 1);
  crafter_.AddIngredient("I8", kHat, 2);
  crafter_.LayoutIngredients();
  EXPECT_FALSE(crafter_.CanCraft());
  held_.held = {{kHat, 4}};
  // The craft result lays out the open crafter again from held_: four hats at two per craft gives
  // 2 times.
  Dispatch(6, Num(kSword, 2) + Num(20, 1) + Num(60, 1));
  EXPECT_TRUE(crafter_.CanCraft());
  EXPECT_EQ(crafter_.TimesCraftable(), 2);
}

}  // namespace
}  // namespace dispatch::test
