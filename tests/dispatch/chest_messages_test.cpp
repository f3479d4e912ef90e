/*
 * Checks the chest family's messages: opening a chest, a content change, putting items in, taking
 * them out, results too short for their header, and notices about a locked chest. The store
 * fixture supplies the dispatch services, the inventory and the item table, and this fixture adds
 * a ChestController to the store services. Each test dispatches one message and checks the chest's
 * state, its listed items and f_.log. Since the expected logs hold only the latest dispatch's
 * lines, every Dispatch starts from an empty log.
 */
#include "../windows/store_fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch/chest_messages.h"
#include "store_messages_fixture.h"
#include "windows/chest_controller.h"

namespace dispatch::test {
namespace {

using namespace windows::fixtures;

// Family byte that selects the chest messages in the fixture's Dispatch.
constexpr std::uint8_t kChestFamily = 33;

class ChestMessagesTest : public StoreMessagesFixture {
 protected:
  ChestMessagesTest() {
    DispatchServices& s = f_.services;
    s.stores.chest = &chest_;
  }
  void Dispatch(std::uint8_t action, const std::string& fields) {
    StoreMessagesFixture::Dispatch(kChestFamily, action, fields);
  }

  windows::ChestController chest_;
};

TEST_F(ChestMessagesTest, TheOpeningTakesWholeRecordsAndNeedsItsCell) {
  // The opening gives x and y one byte each, then stored records; the trailing "abc" is too short
  // to be a record and is dropped.
  Dispatch(13, Num(3, 1) + Num(3, 1) + StoredRecord(kHat, 2) + StoredRecord(kGold, 500) + "abc");
  EXPECT_TRUE(chest_.IsOpen());
  EXPECT_EQ(chest_.ChestX(), 3);
  EXPECT_EQ(chest_.ChestY(), 3);
  EXPECT_EQ(Listed(chest_.Items()), "8x2 1x500");
  EXPECT_EQ(f_.log, (Log{"sound 4", "status 2 'T111 T116'"}));

  chest_.Close();
  // With only one coordinate byte the chest stays closed and nothing is logged.
  Dispatch(13, Num(3, 1));
  EXPECT_FALSE(chest_.IsOpen());
  EXPECT_EQ(f_.log, Log{});
}

TEST_F(ChestMessagesTest, AContentChangeReplacesTheListOnlyWhileOpen) {
  struct Case {
    std::string name;
    bool open;
    std::string fields;
    std::string listed;
    Log log;
  };
  // "closed" keeps the old list but still redraws the viewport. Empty fields while closed do
  // nothing at all. A single byte while open empties the list without any log entry.
  const Case cases[] = {
      {"open", true, StoredRecord(kRing, 4), "9x4", {"viewport redraw"}},
      {"closed", false, StoredRecord(kRing, 4), "8x1", {"viewport redraw"}},
      {"closed and empty", false, "", "", {}},
      {"one byte", true, Num(1, 1), "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case reopens the chest with one hat, then hides it for the closed rows, so no row
    // depends on the one before.
    chest_.Open(1, 1);
    chest_.AddItem(kHat, 1);
    if (!c.open) chest_.Hide();
    Dispatch(5, c.fields);
    EXPECT_EQ(Listed(chest_.Items()), c.listed);
    EXPECT_EQ(f_.log, c.log);
  }
}

TEST_F(ChestMessagesTest, APutInSetsTheHeldAmountAndRebuildsTheList) {
  inventory_.AddAmount(kHat, 5);
  chest_.Open(1, 1);
  chest_.AddItem(kRing, 1);
  // Put-in layout: item id (2 bytes), held amount (4), weight (1), max weight (1), then the
  // chest's records. The held amount replaces the inventory's 5 with 2 instead of being
  // subtracted.
  Dispatch(3, Num(kHat, 2) + Num(2, 4) + Num(20, 1) + Num(90, 1) + StoredRecord(kRing, 1) +
                  StoredRecord(kHat, 3) + "ab");
  EXPECT_EQ(inventory_.GetAmount(kHat), 2);
  EXPECT_EQ(Listed(chest_.Items()), "9x1 8x3");
  EXPECT_EQ(f_.log, (Log{"weight 20", "max weight 90", "invalidate", "viewport redraw"}));

  // Gold held is set on the status page too; past 32 bits it is held at the top.
  Dispatch(3, Num(kGold, 2) + Num(3000000000u, 4) + Num(20, 1) + Num(90, 1));
  EXPECT_EQ(inventory_.GetAmount(kGold), 2147483647);
  EXPECT_EQ(Listed(chest_.Items()), "");
  EXPECT_EQ(f_.log,
            (Log{"gold 2147483647", "weight 20", "max weight 90", "invalidate", "viewport redraw"}));
}

TEST_F(ChestMessagesTest, ATakeOutAddsTheAmountAndGoldSumsPast32Bits) {
  inventory_.AddAmount(kGold, 100);
  chest_.Open(1, 1);
  // Take-out layout: item id (2 bytes), amount (3), weight (1), max weight (1), then records; the
  // amount is added, so 100 + 40 gives 140.
  Dispatch(27, Num(kGold, 2) + Num(40, 3) + Num(12, 1) + Num(90, 1) + StoredRecord(kHat, 1));
  EXPECT_EQ(inventory_.GetAmount(kGold), 140);
  EXPECT_EQ(Listed(chest_.Items()), "8x1");
  EXPECT_EQ(f_.log,
            (Log{"gold 140", "weight 12", "max weight 90", "invalidate", "viewport redraw"}));

  inventory_.SetAmount(kGold, 2147483000);
  // 2147483000 + 1000 would pass 2147483647, so the sum is held at that top value.
  Dispatch(27, Num(kGold, 2) + Num(1000, 3) + Num(12, 1) + Num(90, 1));
  EXPECT_EQ(f_.log.front(), "gold 2147483647");
}

TEST_F(ChestMessagesTest, ResultsShorterThanTheirHeaderDoNothing) {
  struct Case {
    std::uint8_t action;
    std::string fields;
  };
  // The put-in header is 2+4+1+1 = 8 bytes and the take-out header 2+3+1+1 = 7, so 7 and 6 bytes
  // are one short; the chest keeps its item and nothing is logged.
  const Case cases[] = {{3, std::string(7, '\x02')}, {27, std::string(6, '\x02')}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    chest_.Open(1, 1);
    chest_.AddItem(kHat, 1);
    Dispatch(c.action, c.fields);
    EXPECT_EQ(Listed(chest_.Items()), "8x1");
    EXPECT_EQ(f_.log, Log{});
  }
}

TEST_F(ChestMessagesTest, ALockedChestNamesItsKeyWhenItHasOne) {
  // Without a key id the notice uses texts 112 and 45; with key id 3 it uses text 114 followed by
  // that key's name from the item table, and text 43.
  Dispatch(14, "");
  EXPECT_EQ(f_.log, (Log{"sound 4", "status 3 'T112'", "game message 1 0 'T45' 'M45'"}));
  Dispatch(14, Num(3, 2));
  EXPECT_EQ(f_.log, (Log{"sound 4", "status 3 'T114 - " + items_.GetKeyName(3) + "'",
                         "game message 1 0 'T43' 'M43'"}));
  // Action 16 gives only a status line.
  Dispatch(16, "");
  EXPECT_EQ(f_.log, (Log{"status 3 'T117'"}));
}

}  // namespace
}  // namespace dispatch::test
