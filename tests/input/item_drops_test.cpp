/*
 * Tests ItemDrops::DropItem, which decides what happens to the item the inventory holds when a
 * press lands on the game view. The fixture loads a room and connects the drops to an inventory, a
 * window set with two recording windows, map items, a request recorder and popups. Status,
 * system-line and typing-off callbacks all go into one log. DropAt clears the inventory, picks up
 * a fresh stack, scans the view for a pixel over the wanted cell and drops there. Cases then
 * compare the log, the sent requests and which amount box opened.
 */
#include "input/item_drops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/game_popups.h"
#include "windows/game_window_set.h"
#include "windows/inventory_controller.h"
#include "windows/item_fixtures.h"
#include "world/map_fixtures.h"
#include "world/map_items.h"

namespace input {
namespace {

using namespace windows::fixtures;

// A window that takes drops and writes them down.
class DropWindow final : public windows::WindowController {
 public:
  // The log is shared with the fixture, so window takes and callbacks land in one ordered list.
  DropWindow(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  bool IsOpen() const override { return open; }
  void Close() override { open = false; }
  void MouseDown(std::int32_t, std::int32_t, bool) override {}
  void MouseMove(std::int32_t, std::int32_t) override {}
  void MouseUp() override {}
  platform::Point Corner() const override { return {300, 50}; }
  // The only method that leaves a trace, written as "<name> takes <item> at x,y".
  void DropItem(std::int32_t item, platform::Point at) override {
    log_.push_back(name_ + " takes " + std::to_string(item) + " at " + std::to_string(at.x) + "," +
                   std::to_string(at.y));
  }
  void DrawWindow() override {}
  bool open = false;

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

// The own character stands at 10, 10 of a 20 × 20 room with a wall at 11, 10.
class ItemDropsTest : public world::MapFixture {
 protected:
  ItemDropsTest() {
    sampledata::MapSketch room = world::Room();
    // This one spec at 11, 10 is the wall.
    room.specs = {{11, 10, 0}};
    Load(room);
    // The view is set to the own character's cell.
    map.SetViewTile(10, 10);
    ItemDropServices s;
    s.inventory = &inventory_;
    s.windows = &windows_;
    s.items = &items_;
    s.map = &map;
    s.mapItems = &mapItems_;
    s.requests = &recorder_.requests;
    s.popups = &popups_;
    s.setStatus = [this](std::int32_t kind, const std::string& text) {
      log_.push_back("status " + std::to_string(kind) + " " + text);
    };
    s.addSystemLine = [this](std::int32_t icon, std::int32_t colour, const std::string& text) {
      log_.push_back("system " + std::to_string(icon) + " " + std::to_string(colour) + " " + text);
    };
    // Status and system lines carry what Text and Paired return, such as "T77" in the first ground
    // case.
    s.text = Text;
    s.pairedText = Paired;
    s.disableInput = [this] { log_.push_back("typing off"); };
    // Read at each drop, so the test can flip it after the cases.
    s.onRestrictedMap = [this] { return restricted_; };
    drops_ = std::make_unique<ItemDrops>(std::move(s));
    // The first test expects the paperdoll's take logged before the chest's.
    windows_.Attach(windows::kPaperdoll, &paperdoll_);
    windows_.Attach(windows::kChest, &chest_);
  }
  // Holds an item and points at a cell; the press is somewhere on the view.
  bool DropAt(std::int32_t id, std::int32_t amount, std::int32_t cellX, std::int32_t cellY) {
    inventory_.Clear();
    // The amount box of the previous drop has closed.
    inventory_.SetListReady(true);
    inventory_.AddAmount(id, amount);
    inventory_.MouseDown(116, 341, false);  // pick up from cell 0, 0
    // Scans every pixel of the top 640 × 330 and drops at the first one whose tile is the wanted
    // cell; if none is found the test fails and false is returned.
    for (std::int32_t px = 0; px < 640; ++px)
      for (std::int32_t py = 0; py < 330; ++py) {
        map.SetMousePosition(px, py);
        if (map.MouseTileX() == cellX && map.MouseTileY() == cellY)
          return drops_->DropItem(px, py, false);
      }
    ADD_FAILURE() << "no point over " << cellX << "," << cellY;
    return false;
  }
  std::vector<std::string> Sent() const { return recorder_.sink.Lines(); }

  std::vector<std::string> log_;
  world::ItemValues items_ = Items();
  windows::InventoryController inventory_{{&items_, nullptr, nullptr, {}, {}}};
  ui::GamePopups popups_;
  windows::GameWindowSet windows_{popups_};
  DropWindow paperdoll_{log_, "paperdoll"};
  DropWindow chest_{log_, "chest"};
  world::MapItems mapItems_{{items_, map, {}, {}, {}, {}, {}}};
  test_support::RequestRecorder recorder_;
  bool restricted_ = false;
  std::unique_ptr<ItemDrops> drops_;
};

// Only the log prefixes are compared, because the drop point is whichever pixel the scan met
// first.
TEST_F(ItemDropsTest, EveryOpenWindowTakesTheItemWhereverThePointerIs) {
  paperdoll_.open = true;
  chest_.open = true;
  EXPECT_TRUE(DropAt(kPlain, 1, 11, 11));
  ASSERT_EQ(log_.size(), 2u);
  EXPECT_EQ(log_[0].substr(0, 19), "paperdoll takes 28 ");
  EXPECT_EQ(log_[1].substr(0, 15), "chest takes 28 ");
  EXPECT_TRUE(Sent().empty());
  // The windows take the item without ending the hold, and nothing reaches the server.
  EXPECT_TRUE(inventory_.GetHeld().holding);
}

TEST_F(ItemDropsTest, GroundDrops) {
  struct Case {
    const char* name;
    std::int32_t id;
    std::int32_t amount;
    std::int32_t x, y;
    std::vector<std::string> log;
    std::vector<std::string> sent;
    std::int32_t amountPurpose = 0;
  };
  // From the own character at 10, 10: 12, 11 is three steps and gets a status and a system line;
  // the wall logs and sends nothing; 11, 11 is beside and sends the drop with its cell twice.
  const Case cases[] = {
      {"three steps away", kPlain, 1, 12, 11, {"status 3 T77", "system 18 0 T77"}, {}},
      {"a wall", kPlain, 1, 11, 10, {}, {}},
      {"one item beside",
       kPlain,
       1,
       11,
       11,
       {},
       {Request(14, 24, {{2, kPlain}, {3, 1}, {1, 11}, {1, 11}})}},
      {"undroppable", kUndroppable, 1, 9, 10, {"typing off"}, {}},
      {"a stack", kPlain, 5, 9, 10, {}, {}, 1},
      {"no gold", kGold, 0, 10, 11, {"status 4 T63 I1"}, {}},
  };
  for (const Case& c : cases) {
    log_.clear();
    recorder_.sink.sent.clear();
    // Reset so a box opened by an earlier case does not count for the next one.
    popups_.amount.open = 0;
    EXPECT_TRUE(DropAt(c.id, c.amount, c.x, c.y)) << c.name;
    EXPECT_EQ(log_, c.log) << c.name;
    EXPECT_EQ(Sent(), c.sent) << c.name;
    EXPECT_EQ(popups_.amount.open ? popups_.amount.purpose : 0, c.amountPurpose) << c.name;
  }
  EXPECT_EQ(popups_.message.caption, "P99a");
  EXPECT_FALSE(inventory_.GetHeld().holding);
  // On a restricted map the same drop beside the character, which sent a request in the cases,
  // opens a message with texts 40 and 276 instead.
  restricted_ = true;
  log_.clear();
  DropAt(kPlain, 1, 11, 11);
  EXPECT_EQ(popups_.message.caption, "T40");
  EXPECT_EQ(popups_.message.text, "T276");
}

TEST_F(ItemDropsTest, NothingHeldPaperdollItemsAndOtherButtons) {
  // Nothing held: DropItem returns false, so the press is left for other uses.
  EXPECT_FALSE(drops_->DropItem(300, 200, false));
  // An item held from the paperdoll is taken by the drop (true) but neither logs nor sends.
  inventory_.HoldFromPaperdoll(kSword, 14, 0, 300, 200);
  EXPECT_TRUE(drops_->DropItem(300, 200, false));
  EXPECT_TRUE(log_.empty());
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace input
