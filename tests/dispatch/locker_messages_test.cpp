/*
 * Drives the locker's server messages through the dispatcher under family 37 and checks the locker
 * window, the inventory and the fixture's log. The constructor puts a real locker controller into
 * the store services and lists the own character, id 40, named mara, so that an opening can name
 * its owner. Action 13 opens the locker, 3 answers a put-in and 27 a take-out. Each test builds
 * fields with Num and StoredRecord, then compares the listed items and the logged side effects.
 */
#include "../windows/store_fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch/locker_messages.h"
#include "store_messages_fixture.h"
#include "windows/locker_controller.h"

namespace dispatch::test {
namespace {

using namespace windows::fixtures;

constexpr std::uint8_t kLockerFamily = 37;
constexpr std::int32_t kOwnId = 40;

class LockerMessagesTest : public StoreMessagesFixture {
 protected:
  LockerMessagesTest() {
    DispatchServices& s = f_.services;
    s.stores.locker = &locker_;
    f_.client.ownId = kOwnId;
    world::CharacterEntry own;
    own.id = kOwnId;
    own.name = "mara";
    f_.players.Add(own);
  }
  void Dispatch(std::uint8_t action, const std::string& fields) {
    StoreMessagesFixture::Dispatch(kLockerFamily, action, fields);
  }

  windows::LockerController locker_;
};

TEST_F(LockerMessagesTest, TheOpeningNamesTheOwnLockerAndTakesWholeRecords) {
  // Two one-byte fields give the locker cell 2,10, followed by two whole records. The trailing two
  // bytes are too short to be a record and are ignored.
  Dispatch(13, Num(2, 1) + Num(10, 1) + StoredRecord(kHat, 3) + StoredRecord(kRing, 1500) + "xy");
  EXPECT_TRUE(locker_.IsOpen());
  EXPECT_EQ(locker_.Title(), "Mara's T146");
  EXPECT_EQ(locker_.LockerX(), 2);
  EXPECT_EQ(locker_.LockerY(), 10);
  EXPECT_EQ(Listed(locker_.Items()), "8x3 9x1500");
  EXPECT_EQ(f_.log, (Log{"sound 4", "status 2 'T147 T116'"}));

  locker_.Close();
  // An opening with only the first of its two position fields is dropped: the locker stays closed
  // and nothing is logged.
  Dispatch(13, Num(2, 1));
  EXPECT_FALSE(locker_.IsOpen());
  EXPECT_EQ(f_.log, Log{});
}

TEST_F(LockerMessagesTest, APutInKeepsPlacesLightsChangesAndDropsWhatIsGone) {
  locker_.Open("t", 2, 10);
  locker_.AddItem(kHat, 3);
  locker_.AddItem(kBox, 1);
  locker_.AddItem(kRing, 2);
  inventory_.AddAmount(kRing, 4);
  // The header is 8 bytes: the ring id, its new inventory amount in 4 bytes, the weight and the
  // max weight. The record list then replaces the locker's items, so the box goes, the changed
  // ring count is marked with a star and the sword is added.
  Dispatch(3, Num(kRing, 2) + Num(1, 4) + Num(20, 1) + Num(90, 1) + StoredRecord(kRing, 5) +
                  StoredRecord(kHat, 3) + StoredRecord(kSword, 1) + "z");
  EXPECT_EQ(Listed(locker_.Items()), "8x3 9x5* 5x1");
  // The 4-byte field sets the inventory amount to 1; it does not subtract anything from the 4
  // held.
  EXPECT_EQ(inventory_.GetAmount(kRing), 1);
  EXPECT_EQ(f_.log, (Log{"weight 20", "max weight 90", "invalidate", "viewport redraw"}));
}

TEST_F(LockerMessagesTest, ATakeOutOfGoldShowsTheSumAndReplacesTheList) {
  locker_.Open("t", 2, 10);
  locker_.AddItem(kGold, 100);
  inventory_.AddAmount(kGold, 100);
  // The take-out header is 7 bytes: the gold id, a 3-byte amount of 40, the weight and the max
  // weight. The 100 already held plus 40 gives the 140 that is stored and logged.
  Dispatch(27, Num(kGold, 2) + Num(40, 3) + Num(12, 1) + Num(90, 1) + StoredRecord(kGold, 60));
  EXPECT_EQ(inventory_.GetAmount(kGold), 140);
  EXPECT_EQ(Listed(locker_.Items()), "1x60");
  EXPECT_EQ(f_.log,
            (Log{"gold 140", "weight 12", "max weight 90", "invalidate", "viewport redraw"}));
}

TEST_F(LockerMessagesTest, APutInFinishesTheInventoryDragOnlyOnTheInventoryTab) {
  struct Case {
    std::int32_t tab;
    bool finished;
  };
  for (const Case c : {Case{LockerMessages::kInventoryTab, true}, Case{11, false}}) {
    SCOPED_TRACE(c.tab);
    f_.hub.SetSubState(c.tab);
    locker_.Open("t", 2, 10);
    inventory_.AddAmount(kRing, 4);
    // The ring picked up and let go on the locker.
    const windows::InventoryItem& ring = inventory_.Items().back();
    // Each inventory cell is 26 pixels past the grid origin. Adding 5 pixels puts the press inside
    // the ring's cell.
    const platform::Point press{windows::InventoryController::kGridAt.x + 26 * ring.col + 5,
                                windows::InventoryController::kGridAt.y + 26 * ring.row + 5};
    inventory_.MouseDown(press.x, press.y, false);
    inventory_.CancelDrag();
    Dispatch(3, Num(kRing, 2) + Num(1, 4) + Num(20, 1) + Num(90, 1) + StoredRecord(kRing, 3));
    // On the inventory tab the put-in resets the held point to the default Point. On tab 11 the
    // press point is left as it was.
    EXPECT_EQ(inventory_.GetHeld().at, c.finished ? platform::Point{} : press);
  }
}

TEST_F(LockerMessagesTest, ResultsShorterThanTheirHeaderDoNothing) {
  struct Case {
    std::uint8_t action;
    std::string fields;
  };
  // Each field string is one byte shorter than its header: 7 bytes against the put-in's 8, and 6
  // against the take-out's 7.
  const Case cases[] = {{3, std::string(7, '\x02')}, {27, std::string(6, '\x02')}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    locker_.Open("t", 2, 10);
    locker_.AddItem(kHat, 1);
    Dispatch(c.action, c.fields);
    EXPECT_EQ(Listed(locker_.Items()), "8x1");
    EXPECT_EQ(f_.log, Log{});
  }
}

}  // namespace
}  // namespace dispatch::test
