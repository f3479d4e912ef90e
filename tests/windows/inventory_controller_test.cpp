#include "windows/inventory_controller.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "core/win_register.h"
#include "graphics/inventory_images.h"
#include "platform/file_lookup.h"
#include "platform/registry_store.h"
#include "support/temp_folder.h"
#include "world/item_values.h"
#include "world/table_fixtures.h"

namespace windows {
namespace {

class RecordingImages final : public graphics::InventoryImages {
 public:
  bool RequestInventoryImage(int image) override {
    requested.push_back(image);
    return false;
  }
  graphics::SurfaceImage GetInventoryImage(int) override { return {}; }
  std::vector<int> requested;
};

// Items 1 to 9: gold (1×1), then one item per footprint code 0 to 7, the
// graphic of item n being 10 n; items 10 to 17 are 2×4 and item 18 is 1×4,
// which together fill the grid. Other ids are unknown: one cell each. Item n
// weighs n; item 3 is the key to lock 42.
world::ItemValues SizedItems() {
  std::vector<world::ItemValue> records;
  for (int id = 1; id <= 18; ++id) {
    world::ItemValue item;
    item.name = "Item " + std::to_string(id);
    item.graphic = static_cast<std::uint16_t>(10 * id);
    item.size = static_cast<std::uint8_t>(id == 1 ? 0 : id <= 9 ? id - 2 : id <= 17 ? 7 : 3);
    item.weight = static_cast<std::uint8_t>(id);
    if (id == 3) {
      item.type = InventoryController::kKeyType;
      item.specValue = 42;
    }
    records.push_back(item);
  }
  return world::fixtures::LoadedFrom<world::ItemValues>(
      {world::fixtures::OnePiece(world::fixtures::Numbered(records), 18)});
}
// The item of a footprint code.
constexpr std::int32_t Sized(std::int32_t code) {
  return code + 2;
}

class InventoryTest : public ::testing::Test {
 protected:
  InventoryTest() {
    layout_.SetServer("host");
    layout_.SetCharacter("aria");
    layout_.BuildPaths();
  }
  void Store(const std::map<std::int32_t, std::int32_t>& cells) {
    layout_.OpenSection(core::WinRegister::kInventory);
    for (const auto& [cell, id] : cells) layout_.WriteInteger(cell, id);
    layout_.CloseSection();
  }
  std::int32_t StoredAt(std::int32_t cell) {
    layout_.OpenSection(core::WinRegister::kInventory);
    const std::int32_t id = layout_.ReadInteger(cell);
    layout_.CloseSection();
    return id;
  }
  struct Place {
    std::int32_t id, col, row;
    bool operator==(const Place&) const = default;
  };
  std::vector<Place> Places() const {
    std::vector<Place> out;
    for (const InventoryItem& item : inventory_.Items())
      out.push_back({item.id, item.col, item.row});
    return out;
  }
  void Fill(InventoryController& inventory) {
    for (int id = 10; id <= 18; ++id) ASSERT_TRUE(inventory.AddAmount(id, 1));
  }

  test_support::TempFolder folder_;
  platform::RegistryStore store_{folder_.Path() / "registry.ini"};
  core::WinRegister layout_{store_};
  world::ItemValues items_ = SizedItems();
  RecordingImages images_;
  std::vector<std::int32_t> goldShown_;
  InventoryController inventory_{
      {&items_, &layout_, &images_, [this](std::int32_t gold) { goldShown_.push_back(gold); }, {}}};
};

TEST(InventoryFootprintTest, CodesGiveColumnsAndRows) {
  const std::pair<std::int32_t, Footprint> cases[] = {{0, {1, 1}}, {3, {1, 4}},  {4, {2, 1}},
                                                      {7, {2, 4}}, {-1, {1, 1}}, {8, {1, 1}}};
  for (const auto& [code, size] : cases) {
    const Footprint got = InventoryController::FootprintOf(code);
    EXPECT_EQ(got.columns, size.columns) << code;
    EXPECT_EQ(got.rows, size.rows) << code;
  }
}

TEST_F(InventoryTest, FirstFreeSpotsGoRowByRowAndAreStored) {
  EXPECT_TRUE(inventory_.AddAmount(Sized(7), 1));  // 2×4 at 0,0
  EXPECT_TRUE(inventory_.AddAmount(Sized(0), 1));  // 1×1 at 2,0
  EXPECT_TRUE(inventory_.AddAmount(Sized(3), 1));  // 1×4 at 3,0
  EXPECT_TRUE(inventory_.AddAmount(Sized(5), 1));  // 2×2 at 4,0
  EXPECT_EQ(Places(), (std::vector<Place>{
                          {Sized(7), 0, 0}, {Sized(0), 2, 0}, {Sized(3), 3, 0}, {Sized(5), 4, 0}}));
  EXPECT_EQ(StoredAt(0), Sized(7));
  EXPECT_EQ(StoredAt(4), Sized(5));
  EXPECT_EQ(StoredAt(17), -1);  // only top-left cells are written
  EXPECT_TRUE(inventory_.TakeRedraw());
  EXPECT_TRUE(inventory_.TakeButtonsRedraw());
  // A held item only grows.
  EXPECT_TRUE(inventory_.AddAmount(Sized(0), 4));
  EXPECT_EQ(inventory_.GetAmount(Sized(0)), 5);
  // A 2×4 item fits only in row 0, up to column 15: the ninth finds none.
  InventoryController empty({&items_, nullptr, nullptr, {}, {}});
  for (int id = 10; id <= 17; ++id) EXPECT_TRUE(empty.AddAmount(id, 1));
  EXPECT_FALSE(empty.AddAmount(Sized(7), 1));
  EXPECT_EQ(empty.Items().back().col, 14);
  EXPECT_TRUE(empty.AddAmount(Sized(0), 1));
  EXPECT_EQ(empty.Items().back().col, 16);
}

TEST_F(InventoryTest, GoldStaysAtZeroOtherItemsLeaveTheGridAndTheLayout) {
  inventory_.AddAmount(1, 10);
  inventory_.AddAmount(Sized(0), 2);
  inventory_.RemoveAmount(1, 10);
  inventory_.RemoveAmount(Sized(0), 2);
  EXPECT_EQ(Places(), (std::vector<Place>{{1, 0, 0}}));
  EXPECT_EQ(inventory_.GetAmount(1), 0);
  EXPECT_EQ(StoredAt(1), 0);
  inventory_.AddAmount(Sized(1), 3);
  inventory_.SetAmount(Sized(1), 0);
  EXPECT_FALSE(inventory_.Contains(Sized(1)));
}

TEST_F(InventoryTest, AmountsFromTheServerStayInside32Bits) {
  inventory_.AddAmount(1, INT32_MAX - 5);
  inventory_.AddAmount(1, 2'000'000'000);
  EXPECT_EQ(inventory_.GetAmount(1), INT32_MAX);
  inventory_.SetAmount(1, -2'000'000'000);
  inventory_.RemoveAmount(1, 2'000'000'000);
  EXPECT_EQ(inventory_.GetAmount(1), INT32_MIN);
}

TEST_F(InventoryTest, EnteringPlacesByTheStoredLayoutThenTheFirstFreeSpots) {
  // Item 2 stored twice (the second cell is cleared); gold at cell 20;
  // item 9 (2×4) stored at row 3, where it no longer fits, is placed there.
  Store({{5, Sized(0)}, {40, Sized(0)}, {20, 1}, {51, Sized(7)}});
  inventory_.AddReceivedItem(1, 300);
  inventory_.AddReceivedItem(Sized(0), 1);
  inventory_.AddReceivedItem(Sized(7), 1);
  inventory_.AddReceivedItem(Sized(4), 2);
  inventory_.Clear();
  inventory_.LayoutReceivedItems();
  EXPECT_EQ(Places(),
            (std::vector<Place>{{1, 3, 1}, {Sized(0), 5, 0}, {Sized(7), 0, 3}, {Sized(4), 0, 0}}));
  EXPECT_EQ(StoredAt(40), 0);
  EXPECT_EQ(StoredAt(0), Sized(4));
  EXPECT_EQ(goldShown_, (std::vector<std::int32_t>{300}));
  EXPECT_EQ(images_.requested, (std::vector<int>{9, 19, 89, 59}));
  for (const InventoryItem& received : inventory_.ReceivedItems()) EXPECT_EQ(received.mark, 1);
}

TEST_F(InventoryTest, FitTrialsLeaveListLayoutAndFlagsAlone) {
  inventory_.AddAmount(Sized(7), 1);
  inventory_.AddAmount(Sized(0), 5);
  inventory_.TakeRedraw();
  inventory_.TakeButtonsRedraw();
  const std::vector<Place> before = Places();
  const std::string file = platform::ReadWholeFile(store_.File()).value_or("");

  EXPECT_TRUE(inventory_.CanFit(Sized(5)));
  const std::vector<InventoryItem> own = {{0, 0, Sized(0), 5}};
  const std::vector<InventoryItem> partner = {{0, 0, Sized(6), 1}, {0, 0, Sized(3), 1}};
  EXPECT_TRUE(inventory_.CanAcceptTrade(own, partner));
  EXPECT_EQ(Places(), before);
  EXPECT_EQ(inventory_.GetAmount(Sized(0)), 5);
  EXPECT_EQ(platform::ReadWholeFile(store_.File()).value_or(""), file);
  EXPECT_FALSE(inventory_.TakeRedraw());
  EXPECT_FALSE(inventory_.TakeButtonsRedraw());
  EXPECT_TRUE(inventory_.ListReady());

  InventoryController full({&items_, &layout_, nullptr, {}, {}});
  Fill(full);
  const std::vector<InventoryItem> fullBefore = full.Items();
  EXPECT_FALSE(full.CanFit(200));
  EXPECT_TRUE(full.HasRoomFor(10));  // held: it would only grow
  EXPECT_FALSE(full.HasRoomFor(200));
  // Giving away an item frees the room the partner's item takes.
  EXPECT_FALSE(full.CanAcceptTrade({}, {{0, 0, 200, 1}}));
  EXPECT_TRUE(full.CanAcceptTrade({{0, 0, 18, 1}}, {{0, 0, 200, 1}}));
  EXPECT_EQ(full.Items().size(), fullBefore.size());
  EXPECT_TRUE(full.Contains(18));
}

TEST_F(InventoryTest, KeysAndWeightCountHeldAndWornItems) {
  inventory_.AddAmount(3, 1);
  inventory_.AddAmount(4, 10);
  EXPECT_TRUE(inventory_.HasKey(42));
  EXPECT_FALSE(inventory_.HasKey(43));
  EXPECT_EQ(inventory_.TotalWeight(), 3 + 40);
  InventoryController worn({&items_, nullptr, nullptr, {}, [] {
                              return std::vector<std::int32_t>{5, 0, 6};
                            }});
  worn.AddAmount(4, 2);
  EXPECT_EQ(worn.TotalWeight(), 8 + 5 + 6);
  worn.AddAmount(4, INT32_MAX - 2);
  EXPECT_EQ(worn.TotalWeight(), INT32_MAX);
}

TEST_F(InventoryTest, QueuedMovesWriteLiftsAndPutDowns) {
  Store({{0, 2}, {1, 4}});
  // Item 2 moves from cell 0 to cell 3; item 4, swapped out there, goes on
  // to cell 5. Its lift from cell 3, the cell of the last put-down, is left
  // out, so cell 3 keeps item 2.
  inventory_.QueueCell(2, 0, 0);
  inventory_.QueueCell(2, 3, 0);
  inventory_.QueueCell(4, 3, 0);
  inventory_.QueueCell(4, 5, 0);
  inventory_.FlushQueue();
  EXPECT_EQ(StoredAt(0), 0);
  EXPECT_EQ(StoredAt(3), 2);
  EXPECT_EQ(StoredAt(5), 4);
  EXPECT_EQ(StoredAt(1), 4);

  // More than eighteen entries: all 68 cells from the list.
  inventory_.AddAmount(Sized(7), 1);
  for (int i = 0; i < 19; ++i) inventory_.QueueCell(2, 1, 1);
  inventory_.FlushQueue();
  EXPECT_EQ(StoredAt(0), Sized(7));
  EXPECT_EQ(StoredAt(1), 0);
  EXPECT_EQ(StoredAt(3), 0);
  EXPECT_EQ(StoredAt(67), 0);
}

// A drag from the inventory let go on the locker: picked up, cancelled by
// the release, then the locker's answer sets what is still held.
class InventoryLockerDropTest : public InventoryTest {
 protected:
  void Press(std::int32_t col, std::int32_t row) {
    inventory_.MouseDown(InventoryController::kGridAt.x + 26 * col + 5,
                         InventoryController::kGridAt.y + 26 * row + 5, false);
  }
  // The release over the locker, then its Locker 3: the amount still held.
  void PutIn(std::int32_t id, std::int32_t held) {
    inventory_.CancelDrag();
    inventory_.SetAmount(id, held);
    inventory_.FinishPendingDrop();
  }
};

TEST_F(InventoryLockerDropTest, PartOfAStackKeepsItsStoredCellAndAWholeOneFreesIt) {
  struct Case {
    std::int32_t held;
    std::int32_t stored;
  };
  for (const Case c : {Case{2, Sized(0)}, Case{0, 0}}) {
    inventory_.Clear();
    inventory_.AddAmount(Sized(0), 5);
    Press(0, 0);
    PutIn(Sized(0), c.held);
    EXPECT_EQ(StoredAt(0), c.stored) << c.held;
    EXPECT_EQ(inventory_.GetHeld().at, (platform::Point{0, 0}));
    // The lift is done with: a later write of the queue changes nothing.
    inventory_.FlushQueue();
    EXPECT_EQ(StoredAt(0), c.stored) << c.held;
  }
}

TEST_F(InventoryLockerDropTest, ASwapBeforeTheDropIsStoredAsTheRestoredList) {
  // Gold on cell 0 swapped with item 2 on cell 1, which then goes whole
  // into the locker: gold is back on cell 0, cell 1 is free.
  inventory_.AddAmount(1, 10);
  inventory_.AddAmount(Sized(0), 1);
  Press(0, 0);
  Press(1, 0);
  ASSERT_EQ(inventory_.GetHeld().id, Sized(0));
  PutIn(Sized(0), 0);
  EXPECT_EQ(Places(), (std::vector<Place>{{1, 0, 0}}));
  EXPECT_EQ(StoredAt(0), 1);
  EXPECT_EQ(StoredAt(1), 0);
}

TEST_F(InventoryLockerDropTest, ADragBegunBeforeTheAnswerKeepsItsQueueAndPosition) {
  inventory_.AddAmount(Sized(0), 1);
  Press(0, 0);
  const platform::Point at = inventory_.GetHeld().at;
  inventory_.FinishPendingDrop();
  EXPECT_EQ(inventory_.GetHeld().at, at);
  Press(3, 0);
  EXPECT_EQ(StoredAt(0), 0);
  EXPECT_EQ(StoredAt(3), Sized(0));
}

}  // namespace
}  // namespace windows
