/*
 * Drives the item family (14) and the paperdoll family (30) through the real dispatcher into real
 * inventory, paperdoll and map-item controllers. Every callback the handlers may call is a fake
 * that appends a readable line to f_.log. The own character is registered under kOwnId both as the
 * client's id and as a players entry, so the own-looks, damage and effect messages find a record.
 * Map items live on a map harness inside a temporary folder. Dispatch clears the log first, so
 * each expected log holds one message's effects.
 */
#include "dispatch/item_messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../windows/item_fixtures.h"
#include "dispatch/paperdoll_messages.h"
#include "dispatch_fixture.h"
#include "game_fakes.h"
#include "support/recording_own_values.h"
#include "support/temp_folder.h"
#include "windows/inventory_controller.h"
#include "windows/paperdoll_controller.h"
#include "world/map_harness.h"
#include "world/map_items.h"
#include "world/players_peer.h"

namespace dispatch::test {
namespace {

using namespace windows::fixtures;

constexpr std::int32_t kOwnId = 7;

class ItemMessagesTest : public ::testing::Test {
 protected:
  // hp 100, tp 50 and experience 1000 are the starting values the potion and reward tests measure
  // against; hp is full at 100.
  ItemMessagesTest() {
    DispatchServices& s = f_.services;
    recorder_.Connect(s);
    s.text = [](std::int32_t n) { return Text(n); };
    s.inventory = &inventory_;
    s.raiseViewportRedraw = [this] { f_.log.push_back("viewport redraw"); };
    ItemMessageServices& m = s.itemMessages;
    m.items = &items_;
    m.classes = &classes_;
    m.mapItems = &mapItems_;
    own_.hp = 100;
    own_.tp = 50;
    own_.experience = 1000;
    m.own = &own_;
    m.paperdoll = &paperdoll_;
    m.closeHotkeys = [this] { f_.log.push_back("close hotkeys"); };
    m.placeSpell = [this](std::int32_t id, std::int32_t level) {
      f_.log.push_back("place spell " + std::to_string(id) + " " + std::to_string(level));
    };
    m.setDrunk = [this](std::int32_t n) { f_.log.push_back("drunk " + std::to_string(n)); };
    m.startLevelUpEffect = [this](std::int32_t id) {
      f_.log.push_back("level up effect " + std::to_string(id));
    };
    m.storeWarpRequest = [this](std::string request) {
      f_.log.push_back("warp request " + std::to_string(request.size()) + " bytes");
    };
    m.startRedrawCountdown = [this] { f_.log.push_back("redraw countdown"); };
    // mapBusy_ is read on each call, so a test can change it between two messages.
    m.mapBusy = [this] { return mapBusy_; };
    m.applyWarpRequest = [this] { f_.log.push_back("apply warp"); };
    m.cancelPath = [this] { f_.log.push_back("cancel path"); };
    f_.client.ownId = kOwnId;
    world::CharacterEntry entry;
    entry.id = kOwnId;
    f_.players.Add(entry);
  }
  void Dispatch(std::uint8_t family, std::uint8_t action, const std::string& fields) {
    f_.log.clear();
    f_.Dispatch(family, action, fields);
  }
  Log& log() { return f_.log; }

  // Members are built in declaration order. items_ and classes_ come before the controllers that
  // take their addresses, and folder_, harness_ and mapItems_ come in the order each needs the one
  // before.
  DispatchFixture f_;
  RecordingGame recorder_{f_.log};
  world::ItemValues items_ = Items();
  world::ClassValues classes_ = Classes();
  test_support::RecordingOwnValues own_{f_.log};
  windows::InventoryController inventory_{{&items_, nullptr, nullptr, {}, {}}};
  windows::PaperdollController paperdoll_{[this] {
    windows::PaperdollServices s;
    s.items = &items_;
    s.classes = &classes_;
    s.inventory = &inventory_;
    return s;
  }()};
  test_support::TempFolder folder_;
  world::MapHarness harness_{folder_.Path() / "maps"};
  world::MapItems mapItems_{{items_, harness_.map, {}, {}, {}, {}, {}}};
  bool mapBusy_ = false;
};

TEST_F(ItemMessagesTest, MapItemsComeProtectedAndGo) {
  // Item id, uid 300, a 3-byte amount of 5 and coordinates 4 and 6. The timed value 11110000 and a
  // protection countdown of 10 are expected on arrival.
  Dispatch(14, 7, Num(kPlain, 2) + Num(300, 2) + Num(5, 3) + Num(4, 1) + Num(6, 1));
  ASSERT_EQ(mapItems_.Count(), 1);
  EXPECT_EQ(mapItems_.GetAt(0).itemId, kPlain);
  EXPECT_EQ(mapItems_.GetAt(0).amount, 5);
  EXPECT_EQ(mapItems_.GetTimedValueByUid(300), 11110000);
  EXPECT_EQ(mapItems_.GetAt(0).protectionCountdown, 10);
  // A second item under the same uid 300 is expected to be ignored: the first item stays.
  Dispatch(14, 7, Num(kGold, 2) + Num(300, 2) + Num(9, 3) + Num(1, 1) + Num(1, 1));
  EXPECT_EQ(mapItems_.Count(), 1);
  EXPECT_EQ(mapItems_.GetAt(0).itemId, kPlain);
  // Removing the unknown uid 301 changes nothing; only uid 300 removes the item.
  Dispatch(14, 4, Num(301, 2));
  EXPECT_EQ(mapItems_.Count(), 1);
  Dispatch(14, 4, Num(300, 2));
  EXPECT_EQ(mapItems_.Count(), 0);
}

TEST_F(ItemMessagesTest, GivenItemsAreAddedOrSetAndTakenAway) {
  inventory_.AddAmount(kPlain, 10);
  // Action 26 with a last byte of 1 sets the amount (10 becomes 3); with 0 it adds (3 + 3 = 6).
  Dispatch(14, 26, Num(kPlain, 2) + Num(3, 3) + Num(20, 1) + Num(1, 1));
  EXPECT_EQ(inventory_.GetAmount(kPlain), 3);
  EXPECT_EQ(log(), (Log{"weight 20"}));
  Dispatch(14, 26, Num(kPlain, 2) + Num(3, 3) + Num(21, 1) + Num(0, 1));
  EXPECT_EQ(inventory_.GetAmount(kPlain), 6);
  // A 4-byte amount past the top of 32 bits is held at it.
  Dispatch(14, 28, Num(kPlain, 2) + Num(3000000000u, 4) + Num(22, 1));
  EXPECT_EQ(inventory_.GetAmount(kPlain), 2147483647);
  EXPECT_EQ(log(), (Log{"weight 22", "invalidate"}));
  inventory_.AddAmount(kGold, 5);
  // Taking away gold keeps a gold entry at 0, while any other item is removed.
  Dispatch(14, 5, Num(kGold, 2));
  Dispatch(14, 5, Num(kPlain, 2));
  EXPECT_TRUE(inventory_.Contains(kGold));
  EXPECT_EQ(inventory_.GetAmount(kGold), 0);
  EXPECT_FALSE(inventory_.Contains(kPlain));
}

// Gold given, set or taken away moves the status tab's figure with the
// inventory's gold, so that what the shops check before a purchase is what
// is held; another item leaves the figure alone.
TEST_F(ItemMessagesTest, GoldGivenSetOrTakenAwayMovesTheStatusFigureWithIt) {
  // The cases run in order on shared holdings: 100 + 40 = 140, then set to 70, set to 59900, then
  // 0. A gold line leads the log only when the item is gold.
  inventory_.AddAmount(kGold, 100);
  inventory_.AddAmount(kPlain, 1);
  struct Case {
    const char* what;
    std::uint8_t action;
    std::string fields;
    Log expected;
  };
  const Case cases[] = {
      {"gold given, added",
       26,
       Num(kGold, 2) + Num(40, 3) + Num(20, 1) + Num(0, 1),
       {"gold 140", "weight 20"}},
      {"gold given, set",
       26,
       Num(kGold, 2) + Num(70, 3) + Num(20, 1) + Num(1, 1),
       {"gold 70", "weight 20"}},
      {"gold set",
       28,
       Num(kGold, 2) + Num(59900, 4) + Num(20, 1),
       {"gold 59900", "weight 20", "invalidate"}},
      {"gold taken away", 5, Num(kGold, 2), {"gold 0"}},
      {"other item given", 26, Num(kPlain, 2) + Num(2, 3) + Num(20, 1) + Num(0, 1), {"weight 20"}},
      {"other item set", 28, Num(kPlain, 2) + Num(9, 4) + Num(20, 1), {"weight 20", "invalidate"}},
      {"other item taken away", 5, Num(kPlain, 2), {}},
  };
  for (const Case& c : cases) {
    Dispatch(14, c.action, c.fields);
    EXPECT_EQ(log(), c.expected) << c.what;
  }
}

TEST_F(ItemMessagesTest, PickUpReadsTheGoldBeforeTheInventoryChanges) {
  inventory_.AddAmount(kGold, 100);
  mapItems_.AddFromPacket(40, kGold, 3, 3, 50);
  // Fields are uid, id, a 3-byte amount, weight and maximum weight. The gold figure of 150 (100 +
  // 50) is expected at the head of the log, ahead of the texts and weights, and the picked-up map
  // item is gone.
  Dispatch(14, 27, Num(40, 2) + Num(kGold, 2) + Num(50, 3) + Num(30, 1) + Num(90, 1));
  EXPECT_EQ(log(), (Log{"gold 150", "status 4 'T62 50 I1'", "system line 17 0 'T62 50 I1'",
                        "weight 30", "max weight 90", "invalidate", "viewport redraw"}));
  EXPECT_EQ(inventory_.GetAmount(kGold), 150);
  EXPECT_EQ(mapItems_.Count(), 0);
  // A purse at the top of 32 bits stays there.
  inventory_.AddAmount(kGold, 2147483647);
  // 16000000 more gold on a purse already held at 2147483647 must leave it at that top.
  Dispatch(14, 27, Num(41, 2) + Num(kGold, 2) + Num(16000000, 3) + Num(30, 1) + Num(90, 1));
  EXPECT_EQ(log().front(), "gold 2147483647");
  EXPECT_EQ(inventory_.GetAmount(kGold), 2147483647);
}

TEST_F(ItemMessagesTest, DropTellsOnlyWhenFewerAreHeldAndAddsTheMapItem) {
  inventory_.AddAmount(kPlain, 4);
  const std::string rest = Num(500, 2) + Num(2, 1) + Num(3, 1) + Num(10, 1) + Num(90, 1);
  // Fields are id, a 3-byte amount dropped, a 4-byte amount left, uid, two coordinates, weight and
  // maximum weight. Here 4 are left of 4 held, so no status text is expected.
  Dispatch(14, 24, Num(kPlain, 2) + Num(1, 3) + Num(4, 4) + rest);
  EXPECT_EQ(log(), (Log{"weight 10", "max weight 90", "invalidate", "viewport redraw"}));
  EXPECT_EQ(mapItems_.Count(), 1);
  Dispatch(14, 24,
           Num(kPlain, 2) + Num(3, 3) + Num(1, 4) + Num(501, 2) + Num(2, 1) + Num(4, 1) +
               Num(10, 1) + Num(90, 1));
  // Only 1 left of 4 held: the status text leads the log and the inventory is set to 1.
  EXPECT_EQ(log().front(), "status 4 'T60 3 I28'");
  EXPECT_EQ(inventory_.GetAmount(kPlain), 1);
  EXPECT_EQ(mapItems_.Count(), 2);
  // Destroying all the gold keeps an empty gold entry.
  inventory_.AddAmount(kGold, 8);
  // Action 25 with 0 left of 8 gold sets the gold to 0 yet keeps the entry.
  Dispatch(14, 25, Num(kGold, 2) + Num(8, 3) + Num(0, 4) + Num(10, 1) + Num(90, 1));
  EXPECT_EQ(log(), (Log{"gold 0", "status 4 'T61 8 I1'", "system line 16 0 'T61 8 I1'", "weight 10",
                        "max weight 90", "invalidate"}));
  EXPECT_TRUE(inventory_.Contains(kGold));
}

TEST_F(ItemMessagesTest, UsedPotionShowsTheItemsValueOnlyOnARealGain) {
  // Fields are type 3, id, a 4-byte amount left, weight, maximum weight, four zero bytes, then the
  // new hp and tp. The lambda returns the own damage record.
  const auto use = [&](std::int32_t id, std::int32_t hp, std::int32_t tp) {
    inventory_.AddAmount(id, 2);
    Dispatch(14, 3,
             Num(3, 1) + Num(id, 2) + Num(1, 4) + Num(10, 1) + Num(90, 1) + Num(0, 4) + Num(hp, 2) +
                 Num(tp, 2));
    return world::PlayersTestPeer::Record(f_.players, kOwnId).damage;
  };
  // HP already full: no number.
  world::DamageState shown = use(kHpPotion, 100, 50);
  EXPECT_FALSE(shown.start);
  EXPECT_EQ(inventory_.GetAmount(kHpPotion), 1);
  own_.hp = 40;
  shown = use(kHpPotion, 90, 50);
  EXPECT_TRUE(shown.start);
  EXPECT_EQ(shown.number, 50);  // the item's value, not the gain
  EXPECT_EQ(shown.kind, 1);
  own_.tp = 10;
  // tp goes from 10 to 30: the expected number is 20 with kind 3, against kind 1 for the hp
  // potion.
  shown = use(kTpPotion, 90, 30);
  EXPECT_EQ(shown.number, 20);
  EXPECT_EQ(shown.kind, 3);
}

TEST_F(ItemMessagesTest, UseEffectsByType) {
  const auto use = [&](std::int32_t type, std::int32_t id, const std::string& effect) {
    inventory_.AddAmount(id, 2);
    Dispatch(14, 3, Num(type, 1) + Num(id, 2) + Num(1, 4) + Num(10, 1) + Num(90, 1) + effect);
    // Drops the first two log lines, which every use writes, and keeps the effect's own lines.
    return Log(log().begin() + 2, log().end());
  };
  EXPECT_EQ(use(28, kCertificate, ""), (Log{"sound 66", "status 4 'You obtained a new title!'"}));
  EXPECT_EQ(use(7, kSkillBook, Num(9, 2)), (Log{"place spell 9 0"}));
  EXPECT_EQ(use(22, kAle, ""), (Log{"drunk 0", "status 3 'T91'"}));
  // Experience lower than held and level 0: no change, no text; the maxima
  // and the experience are set all the same.
  EXPECT_EQ(
      use(6, kExpReward,
          Num(900, 4) + Num(0, 1) + Num(2, 2) + Num(3, 2) + Num(110, 2) + Num(60, 2) + Num(20, 2)),
      (Log{"stat points 2", "skill points 3", "max hp 110", "max tp 60", "max sp 20",
           "experience 900", "invalidate"}));
  // The experience is now 900 from the case above, so 16000 gives the gain 16000 - 900 = 15100
  // seen in the status text at log()[4].
  EXPECT_EQ(
      use(6, kExpReward,
          Num(16000, 4) + Num(6, 1) + Num(2, 2) + Num(3, 2) + Num(110, 2) + Num(60, 2) + Num(20, 2))
          .front(),
      "level 6");
  EXPECT_EQ(log()[4], "status 4 'T87 15100 EXP'");
  mapBusy_ = true;
  // With the map busy, the 2-byte and 1-byte fields (3 bytes) are stored as a request for later.
  // When the map is free the request is applied at once.
  EXPECT_EQ(use(4, kScroll, Num(3, 2) + Num(9, 1)),
            (Log{"invalidate", "warp request 3 bytes", "redraw countdown", "cancel path"}));
  mapBusy_ = false;
  EXPECT_EQ(use(4, kScroll, Num(3, 2)).back(), "apply warp");
  // An effect number outside 0 to 239 plays nothing.
  use(23, kSpark, Num(240, 2));
  EXPECT_FALSE(f_.players.HasSpellEffect(kOwnId));
}

TEST_F(ItemMessagesTest, MedicineClearsCursedSlotsAndTheLooksTheyGave) {
  paperdoll_.SetOwnEquipment(4, kCursedRing);
  paperdoll_.SetSlot(4, kCursedRing);
  paperdoll_.SetSlot(9, kRing);
  f_.players.SetWeaponGraphic(kOwnId, 5);
  std::string block;
  // Thirteen 2-byte values: maximum hp and tp, six rows and five derived figures, logged in that
  // order.
  for (int i = 1; i <= 13; ++i) block += Num(i, 2);
  inventory_.AddAmount(kMedicine, 1);
  Dispatch(14, 3, Num(25, 1) + Num(kMedicine, 2) + Num(0, 4) + Num(10, 1) + Num(90, 1) + block);
  EXPECT_EQ(Log(log().begin() + 2, log().begin() + 16),
            (Log{"max hp 1", "max tp 2", "row 1 3", "row 2 4", "row 3 5", "row 4 6", "row 5 7",
                 "row 6 8", "derived 1 9", "derived 2 10", "derived 3 11", "derived 4 12",
                 "derived 5 13", "invalidate"}));
  // The cursed ring's own slot is cleared and the weapon graphic reset to 0, while the plain ring
  // in slot 9 stays.
  EXPECT_EQ(paperdoll_.OwnEquipment(4), 0);
  EXPECT_EQ(paperdoll_.Slot(9).id, kRing);
  EXPECT_EQ(f_.players.GetWeaponGraphic(kOwnId), 0);
}

TEST_F(ItemMessagesTest, RefusedPickUpAndLevelUp) {
  Dispatch(14, 16, "");
  EXPECT_EQ(log(), (Log{"status 4 'T88'"}));
  Dispatch(14, 2, Num(12, 2));
  EXPECT_EQ(log(), (Log{"level up effect 12"}));
}

// The paperdoll family.
std::string ViewRecord(std::int32_t id, std::int32_t gender, const std::string& third) {
  // Id, three bytes, fifteen 2-byte item ids with kSword ninth, then a 1-byte 6 read as the icon
  // kind; six texts come in front.
  std::string numbers = Num(id, 2) + Num(2, 1) + Num(gender, 1) + Num(0, 1);
  for (int i = 0; i < 15; ++i) numbers += Num(i == 8 ? kSword : 0, 2);  // ninth: slot 4
  numbers += Num(6, 1);
  return "aria" + kSep + "two" + kSep + third + kSep + "four" + kSep + "five" + kSep + "six" +
         kSep + numbers;
}

TEST_F(ItemMessagesTest, ViewRecordOpensThePaperdollOnceAndClampsThePage) {
  // The expected texts are capitalized, the third text "abc" shows empty and "Knight" sits fifth;
  // slot 8 gets graphic -2. A view leaves the own equipment at -1.
  Dispatch(30, 3, ViewRecord(kOwnId, 9, "abc"));
  ASSERT_TRUE(paperdoll_.IsOpen());
  const windows::PaperdollController::View& view = paperdoll_.GetView();
  EXPECT_TRUE(view.own);
  EXPECT_EQ(view.page, 1);
  EXPECT_EQ(view.texts,
            (std::array<std::string, 7>{"Aria", "Two", "", "Four", "Knight", "Five", "Six"}));
  EXPECT_EQ(view.iconKind, 6);
  EXPECT_EQ(paperdoll_.Slot(4).id, kSword);
  EXPECT_EQ(paperdoll_.Slot(8).graphic, -2);
  EXPECT_EQ(paperdoll_.OwnEquipment(4), -1);  // a view leaves the own equipment
  EXPECT_EQ(log(), (Log{"close hotkeys", "viewport redraw"}));
  // While open, a second record is dropped; the hotkey bar closes all the same.
  Dispatch(30, 3, ViewRecord(99, 0, "another"));
  EXPECT_EQ(log(), (Log{"close hotkeys"}));
  EXPECT_TRUE(paperdoll_.GetView().own);
}

TEST_F(ItemMessagesTest, EquipAndTakeOffAnswers) {
  std::string block;
  for (int i = 1; i <= 13; ++i) block += Num(i, 2);
  // The own looks: equipment, no sound, the weapon graphic given.
  const auto equipment = [](std::uint32_t weapon) {
    return Num(kOwnId, 2) + Num(1, 1) + Num(0, 1) + Num(0, 2) + Num(0, 2) + Num(0, 2) +
           Num(weapon, 2) + Num(0, 2);
  };
  const std::string appearance = equipment(0);
  // Another character's paperdoll: only the own equipment changes.
  Dispatch(30, 3, ViewRecord(99, 0, "abcd"));
  inventory_.AddAmount(kRing, 2);
  // With another character's paperdoll open, equipping changes only the own equipment: slot 10
  // gets the ring and the view stays empty. The ring's amount becomes the 3-byte 1.
  Dispatch(30, 5, appearance + Num(kRing, 2) + Num(1, 3) + Num(1, 1) + block);
  EXPECT_EQ(paperdoll_.OwnEquipment(10), kRing);
  EXPECT_EQ(paperdoll_.Slot(10).id, 0);
  EXPECT_EQ(inventory_.GetAmount(kRing), 1);
  // A sub-slot 2 fills no slot.
  paperdoll_.Close();
  Dispatch(30, 3, ViewRecord(kOwnId, 0, "abcd"));
  Dispatch(30, 5, appearance + Num(kRing, 2) + Num(0, 3) + Num(2, 1) + block);
  EXPECT_EQ(paperdoll_.Slot(9).id, 0);
  Dispatch(30, 5, appearance + Num(kRing, 2) + Num(0, 3) + Num(0, 1) + block);
  EXPECT_EQ(paperdoll_.Slot(9).id, kRing);
  // Swapped in place of the same item: its amount comes from the taken-off amount.
  inventory_.AddAmount(kSword, 1);
  // Action 35 carries the item put on and the item taken off. The sword amount is expected to
  // become the taken-off 4, not 1 + 1, and the weapon graphic becomes the 5 from the looks.
  Dispatch(
      30, 35,
      equipment(5) + Num(kSword, 2) + Num(0, 3) + Num(0, 1) + Num(kSword, 2) + Num(4, 3) + block);
  EXPECT_EQ(f_.players.GetWeaponGraphic(kOwnId), 5);
  EXPECT_EQ(inventory_.GetAmount(kSword), 4);
  EXPECT_TRUE(inventory_.HotswapSupported());
  EXPECT_EQ(paperdoll_.Slot(4).id, kSword);
  // Taking off gives back exactly one.
  Dispatch(30, 4, appearance + Num(kSword, 2) + Num(0, 1) + block);
  EXPECT_EQ(inventory_.GetAmount(kSword), 5);
  EXPECT_EQ(paperdoll_.Slot(4).id, 0);
  EXPECT_EQ(paperdoll_.OwnEquipment(4), 0);
  EXPECT_EQ(f_.players.GetWeaponGraphic(kOwnId), 0);
  // Action 240 of the paperdoll family is expected only to log the class given in its one byte.
  Dispatch(30, 240, Num(3, 1));
  EXPECT_EQ(log(), (Log{"class 3"}));
}

}  // namespace
}  // namespace dispatch::test
