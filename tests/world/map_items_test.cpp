/*
 * Exercises the map's list of dropped items through a MapItems built over a three-entry item table
 * and the fixture's map controller. The fixture hands MapItems lambdas that read its own hover and
 * warp flags, collect each name tag as "text | kind | icon" and count redraws. Each test sets
 * those flags, then checks the list, the tags and the redraw count. Items arrive by packet, or as
 * dropped items that carry a timed value and a duration. Tick moves the out-of-range and
 * protection count-downs, UpdateHover builds tags, and Clear or ClearItems empty the lists.
 */
#include "world/map_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map_fixtures.h"
#include "table_fixtures.h"
#include "world/item_values.h"

namespace world {
namespace {

using Strings = std::vector<std::string>;
using Cell = std::pair<int, int>;

// Builds a table record whose special byte later sets the tag's colour kind and whose element byte
// becomes the tag's icon.
ItemValue Item(std::string name, int special, int element) {
  ItemValue item = fixtures::Named<ItemValue>(std::move(name));
  item.special = static_cast<std::uint8_t>(special);
  item.element = static_cast<std::uint8_t>(element);
  return item;
}

// Gold, Potion and Sword in that order; the tests below address them as ids 1, 2 and 3.
ItemValues ItemTable() {
  const std::vector<ItemValue> records = {Item("Gold", 0, 0), Item("Potion", 1, 5),
                                          Item("Sword", 3, 6)};
  return fixtures::LoadedFrom<ItemValues>({fixtures::OnePiece(records, 3)});
}

constexpr int kGold = 1;
constexpr int kPotion = 2;
constexpr int kSword = 3;

class MapItemsTest : public MapFixture {
 protected:
  // Starts with the pointer on cell (0, 0), where no test places an item, so no tag shows until a
  // test moves the pointer.
  MapItemsTest() { PointAt(0, 0); }

  // The pointer on a cell: the middle of the view is the view tile.
  void PointAt(int x, int y) {
    map.SetViewTile(x, y);
    // 320, 160 is the screen spot whose cell equals the view tile, as the view tests also check.
    map.SetMousePosition(320, 160);
  }
  // Cells in list order, so after SortForDrawing this is the drawing order.
  std::vector<Cell> Cells() const {
    std::vector<Cell> cells;
    for (int i = 0; i < items.Count(); ++i) cells.emplace_back(items.GetAt(i).x, items.GetAt(i).y);
    return cells;
  }
  std::vector<int> Uids() const {
    std::vector<int> uids;
    for (int i = 0; i < items.Count(); ++i) uids.push_back(items.GetAt(i).uid);
    return uids;
  }

  ItemValues table = ItemTable();
  bool characterHovered = false;
  bool npcHovered = false;
  bool warping = false;
  Strings labels;
  int redraws = 0;
  // The label sink joins text, colour kind and icon with " | ", the form every expected tag string
  // below follows.
  MapItems items{{table, map, [this] { return characterHovered; }, [this] { return npcHovered; },
                  [this] { return warping; },
                  [this](const std::string& text, std::int32_t kind, std::int32_t icon) {
                    labels.push_back(text + " | " + std::to_string(kind) + " | " +
                                     std::to_string(icon));
                  },
                  [this] { ++redraws; }}};
};

TEST_F(MapItemsTest, SortedByRowThenColumnAndEachUidOnce) {
  items.AddFromPacket(10, kGold, 5, 3, 7);
  items.AddFromPacket(11, kGold, 2, 3, 7);
  items.AddFromPacket(12, kGold, 1, 1, 7);
  // A listed uid adds nothing, not even its new amount.
  items.AddFromPacket(10, kSword, 9, 9, 1);
  // Uid 11 is already listed, so this dropped copy adds neither an item nor a timed value, and
  // GetTimedValueByUid(11) stays -1.
  items.AddDropped(11, kSword, 9, 9, 1, 5, 10);
  items.SortForDrawing();
  // Sorted by y first: (1, 1) comes before both row-3 cells, then x puts (2, 3) before (5, 3).
  EXPECT_EQ(Cells(), (std::vector<Cell>{{1, 1}, {2, 3}, {5, 3}}));
  // Index 2 is uid 10 at (5, 3), which still holds its first amount of 7.
  EXPECT_EQ(items.GetAt(2).amount, 7);
  EXPECT_EQ(items.GetItemIdOfUid(10), kGold);
  EXPECT_EQ(items.GetTimedValueByUid(11), -1);

  // Items on one cell keep their order: the last lies on top.
  items.AddFromPacket(13, kSword, 2, 3, 1);
  // Cell (0, 3) sorts ahead of (2, 3) on row 3, so uid 14 lands second in the order checked below.
  items.AddFromPacket(14, kSword, 0, 3, 1);
  items.SortForDrawing();
  EXPECT_EQ(Uids(), (std::vector<int>{12, 14, 11, 13, 10}));
  // Of the two items on (2, 3), uid 13 was added after uid 11, so it is the one found there.
  EXPECT_EQ(items.GetUidAt(2, 3), 13);
  EXPECT_TRUE(items.IsItemAt(0, 3));
  EXPECT_EQ(items.GetUidAt(3, 3), -1);
  EXPECT_FALSE(items.IsItemAt(3, 3));
  EXPECT_EQ(items.GetItemIdOfUid(99), -1);
  // Positions outside the list read as an empty record.
  EXPECT_EQ(items.GetAt(5).uid, 0);
  EXPECT_EQ(items.GetAt(-1).uid, 0);

  // With 13 gone, 11 is the only item on (2, 3). A removal that finds its uid asks for one redraw;
  // a repeated removal asks for none.
  items.Remove(13);
  EXPECT_EQ(items.GetUidAt(2, 3), 11);
  EXPECT_EQ(redraws, 1);
  items.Remove(13);
  EXPECT_EQ(redraws, 1);
}

TEST_F(MapItemsTest, NameTagOfTheHoveredItem) {
  struct Row {
    int itemId;
    int amount;
    std::string label;
  };
  // Text, colour kind (special value + 2) and the element as icon.
  const Row rows[] = {
      {kGold, 250, "250 Gold | 2 | 0"},  {kGold, 2, "2 Gold | 2 | 0"},
      {kGold, 1, "1 Gold | 2 | 0"},      {kGold, 0, "1 Gold | 2 | 0"},
      {kPotion, 3, "Potion x3 | 3 | 5"}, {kPotion, 1, "Potion | 3 | 5"},
      {kSword, 0, "Sword | 5 | 6"},
  };
  int uid = 1;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.label);
    // Each row starts from an empty list and an empty log, with a fresh uid, so only that row's
    // item can be hovered.
    items.Clear();
    labels.clear();
    items.AddFromPacket(uid++, r.itemId, 4, 4, r.amount);
    PointAt(4, 4);
    items.UpdateHover();
    // Gold puts the amount before the name and shows 0 as 1. The others here add " xN" only for
    // the Potion of 3, so a Potion of 1 and a Sword of 0 show the bare name.
    EXPECT_EQ(labels, Strings{r.label});
    EXPECT_TRUE(items.HoverActive());
  }
}

TEST_F(MapItemsTest, OneTagBuiltOnceForTheTopItemOfTheCell) {
  items.AddFromPacket(1, kPotion, 4, 4, 1);
  items.AddFromPacket(2, kSword, 4, 4, 1);
  items.AddFromPacket(3, kGold, 6, 6, 5);
  PointAt(4, 4);
  items.UpdateHover();
  // A second UpdateHover on the same cell builds no new tag, so the log keeps one entry and the
  // redraw count stays at 1.
  items.UpdateHover();
  EXPECT_EQ(labels, Strings{"Sword | 5 | 6"});
  // Index 1 is the Sword, added after the Potion on (4, 4), so its tag is the one built.
  EXPECT_TRUE(items.GetAt(1).labelBuilt);
  EXPECT_FALSE(items.GetAt(0).labelBuilt);
  EXPECT_EQ(redraws, 1);

  // Another item's cell: the old tag goes, the new one is built.
  PointAt(6, 6);
  items.UpdateHover();
  EXPECT_EQ(labels, (Strings{"Sword | 5 | 6", "5 Gold | 2 | 0"}));
  EXPECT_FALSE(items.GetAt(1).labelBuilt);
  // Moving off removes the Sword's tag (one redraw) and builds the Gold's (another), which takes
  // the count from 1 to 3.
  EXPECT_EQ(redraws, 3);

  // An empty cell.
  PointAt(8, 8);
  items.UpdateHover();
  EXPECT_FALSE(items.HoverActive());
  EXPECT_FALSE(items.GetAt(2).labelBuilt);
  // Leaving for an empty cell only removes the Gold's tag, so it adds one redraw.
  EXPECT_EQ(redraws, 4);
}

TEST_F(MapItemsTest, AHoveredCharacterOrNpcTakesTheTag) {
  // Runs once with a hovered character and once with a hovered NPC. Either one takes the hover
  // from an item whose tag is built.
  for (bool* other : {&characterHovered, &npcHovered}) {
    items.Clear();
    items.AddFromPacket(1, kPotion, 4, 4, 1);
    PointAt(4, 4);
    items.UpdateHover();
    ASSERT_TRUE(items.GetAt(0).labelBuilt);
    *other = true;
    const int before = redraws;
    items.UpdateHover();
    EXPECT_FALSE(items.HoverActive());
    EXPECT_FALSE(items.GetAt(0).labelBuilt);
    // Dropping the tag asks for exactly one redraw.
    EXPECT_EQ(redraws, before + 1);
    *other = false;
  }
}

TEST_F(MapItemsTest, ItemsOutOfRangeGoOnTheFourthStepAfter) {
  // From view (20, 20): 12 cells stays, 13 cells is out of range.
  items.AddFromPacket(1, kGold, 32, 20, 1);
  items.AddFromPacket(2, kGold, 26, 27, 1);
  items.AddFromPacket(3, kGold, 20, 7, 1);
  // The first tick marks an out-of-range item with count-down 4, and the next three lower it to 1,
  // so all three items stay listed.
  for (int step = 1; step <= 4; ++step) {
    items.Tick(20, 20);
    EXPECT_EQ(Uids(), (std::vector<int>{1, 2, 3})) << "step " << step;
  }
  EXPECT_FALSE(items.GetAt(0).outOfRange);
  EXPECT_TRUE(items.GetAt(1).outOfRange);
  EXPECT_EQ(items.GetAt(1).removalCountdown, 1);
  // The fifth tick finds count-down 1 and removes both marked items in the same pass.
  items.Tick(20, 20);
  EXPECT_EQ(Uids(), (std::vector<int>{1}));

  // Coming back into range clears the mark and starts the count anew.
  items.AddFromPacket(4, kGold, 33, 20, 1);
  items.Tick(20, 20);
  items.Tick(20, 20);
  items.Tick(21, 20);
  EXPECT_FALSE(items.GetAt(1).outOfRange);
  // Four ticks from a fresh mark reach count-down 1 again, so the item only goes on the fifth.
  for (int step = 1; step <= 4; ++step) items.Tick(20, 20);
  EXPECT_EQ(Uids(), (std::vector<int>{1, 4}));
  items.Tick(20, 20);
  EXPECT_EQ(Uids(), (std::vector<int>{1}));
}

TEST_F(MapItemsTest, NothingGoesWhileAWarpIsInProgress) {
  items.AddFromPacket(1, kGold, 40, 40, 1);
  // One tick without a warp marks the item and sets count-down 4.
  items.Tick(20, 20);
  warping = true;
  for (int step = 0; step < 10; ++step) items.Tick(20, 20);
  EXPECT_EQ(items.Count(), 1);
  // Ten ticks during the warp left the count-down at 4. After the warp, three ticks take it to 1
  // and the fourth removes the item.
  EXPECT_EQ(items.GetAt(0).removalCountdown, 4);
  warping = false;
  for (int step = 0; step < 3; ++step) items.Tick(20, 20);
  EXPECT_EQ(items.Count(), 1);
  items.Tick(20, 20);
  EXPECT_EQ(items.Count(), 0);
}

TEST_F(MapItemsTest, ProtectedCopiesOutliveTheTakenItem) {
  // After the amount come a timed value and its duration in ticks: item 1 runs for 10 ticks, item
  // 2 for 2.
  items.AddDropped(1, kSword, 3, 3, 1, 11110000, 10);
  items.AddDropped(2, kSword, 3, 3, 1, 77, 2);
  // Both items lie on (3, 3); the by-cell lookup gives the value of item 2, the later one on that
  // cell.
  EXPECT_EQ(items.GetTimedValueAt(3, 3), 77);
  EXPECT_EQ(items.GetTimedValueByUid(1), 11110000);

  // Removing the items leaves their timed values readable, by uid and by cell, until their
  // durations run out.
  items.Remove(2);
  items.Remove(1);
  EXPECT_EQ(items.Count(), 0);
  EXPECT_EQ(items.GetTimedValueByUid(1), 11110000);
  EXPECT_EQ(items.GetTimedValueByUid(2), 77);
  EXPECT_EQ(items.GetTimedValueAt(3, 3), 77);
  items.Tick(3, 3);
  items.Tick(3, 3);
  // The copy of item 2 has run out; item 1's still runs.
  EXPECT_EQ(items.GetTimedValueByUid(2), -1);
  // With item 2's copy gone, the cell answers with item 1's, which ends after 2 + 8 = 10 ticks.
  EXPECT_EQ(items.GetTimedValueAt(3, 3), 11110000);
  for (int step = 0; step < 8; ++step) items.Tick(3, 3);
  EXPECT_EQ(items.GetTimedValueByUid(1), -1);
  EXPECT_EQ(items.GetTimedValueAt(3, 3), -1);
}

TEST_F(MapItemsTest, APassAfterARemovalCountsEarlierProtectionsAgain) {
  items.AddDropped(1, kSword, 20, 20, 1, 77, 10);
  items.AddFromPacket(2, kGold, 40, 40, 1);
  // Four ticks take item 1's protection from 10 to 6, while item 2 at (40, 40) is marked and
  // counted down to 1.
  for (int step = 0; step < 4; ++step) items.Tick(20, 20);
  EXPECT_EQ(items.GetAt(0).protectionCountdown, 6);
  // Item 2 goes on this step: the pass starts again over item 1.
  items.Tick(20, 20);
  EXPECT_EQ(items.Count(), 1);
  EXPECT_EQ(items.GetAt(0).protectionCountdown, 4);
}

TEST_F(MapItemsTest, ClearEmptiesBothListsAlsoWhenNoItemIsVisible) {
  items.AddDropped(1, kSword, 3, 3, 1, 77, 50);
  items.Remove(1);
  ASSERT_EQ(items.GetTimedValueByUid(1), 77);
  // Clear drops the protected copies too, so both lookups fall back to -1.
  items.Clear();
  EXPECT_EQ(items.GetTimedValueByUid(1), -1);
  EXPECT_EQ(items.GetTimedValueAt(3, 3), -1);

  items.AddDropped(2, kSword, 3, 3, 1, 77, 50);
  // ClearItems empties only the visible list, so uid 2's timed value is still read from its copy.
  items.ClearItems();
  EXPECT_EQ(items.Count(), 0);
  EXPECT_EQ(items.GetTimedValueByUid(2), 77);
}

}  // namespace
}  // namespace world
