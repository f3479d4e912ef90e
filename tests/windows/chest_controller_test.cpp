/*
 * Tests the chest controller through shop fakes. The fixture fills ChestServices with take
 * services, a request recorder, lambdas that log graphics steps, and notices for typing, list
 * readiness and redraw. OpenWith opens the chest at cell (3, 4), adds one piece of each item, and
 * clears the log, so tests see only what comes after. Results are checked three ways: the request
 * lines sent, the message box text from the popups, and the shared log. Tables of parameters cover
 * taking under room and weight limits, and dropping at the edges of the drop area.
 */
#include "windows/chest_controller.h"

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

// The chest's cell is sent as the first two fields of every take and put-in request.
constexpr std::int32_t kCellX = 3;
constexpr std::int32_t kCellY = 4;
constexpr std::int32_t kX = ChestController::kHome.x;
constexpr std::int32_t kY = ChestController::kHome.y;

// A point inside drawn row r, right of the pictures.
platform::Point Row(std::int32_t r) { return {kX + 100, kY + 30 + 37 * r}; }

class ChestTest : public ::testing::Test {
 protected:
  ChestTest() {
    ChestServices s;
    s.take = TakeServices(items_, inventory_, popups_, log_);
    s.requests = &recorder_.requests;
    s.graphics = {[this] { log_.push_back("create"); }, [this] { log_.push_back("load"); },
                  [this] { log_.push_back("free"); }};
    s.pairedText = Paired;
    s.disableTyping = [this] { log_.push_back("typing off"); };
    s.markListReady = [this] { log_.push_back("list ready"); };
    s.raiseViewportRedraw = [this] { log_.push_back("redraw"); };
    chest_ = std::make_unique<ChestController>(std::move(s));
  }

  // Opens the chest holding the items, one piece each.
  void OpenWith(const std::vector<std::int32_t>& stored) {
    chest_->Open(kCellX, kCellY);
    for (const std::int32_t item : stored) chest_->AddItem(item, 1);
    log_.clear();
  }
  std::vector<std::string> Sent() const { return recorder_.sink.Lines(); }
  std::string Box() const { return fixtures::Box(popups_); }

  world::ItemValues items_ = Items();
  FakeShopInventory inventory_;
  test_support::RequestRecorder recorder_;
  ui::GamePopups popups_;
  std::vector<std::string> log_;
  std::unique_ptr<ChestController> chest_;
};

TEST_F(ChestTest, OpeningEmptiesTheListAndClosingForgetsTheCell) {
  OpenWith({kHat, kRing});
  // Reopening at another cell empties the list and runs create, load and a viewport redraw.
  chest_->Open(7, 8);
  EXPECT_EQ(log_, (std::vector<std::string>{"create", "load", "redraw"}));
  EXPECT_TRUE(chest_->Items().empty());
  EXPECT_EQ(chest_->ChestX(), 7);
  log_.clear();
  chest_->Close();
  EXPECT_EQ(log_, (std::vector<std::string>{"free", "redraw"}));
  EXPECT_FALSE(chest_->IsOpen());
  EXPECT_EQ(chest_->ChestX(), -1);
  EXPECT_EQ(chest_->ChestY(), -1);
}

// A right press on one of the five drawn rows sends 33/9 with the cell and that row's item id.
// Points over rows 5 and 6, which are not drawn, send nothing.
TEST_F(ChestTest, OnlyTheFiveDrawnRowsOfASevenItemChestAreLitOrTaken) {
  OpenWith({kHat, kRing, kBox, kSword, kShield, kPlain, kCrown});
  struct Case {
    std::int32_t y;
    std::int32_t row;
  };
  // Row 4 ends at y + 202; rows 5 and 6 would reach y + 242.
  const Case cases[] = {{kY + 25, 0}, {kY + 54, 0}, {kY + 55, 1}, {kY + 202, 4},
                        {kY + 203, -1}, {kY + 242, -1}, {kY + 243, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    chest_->MouseMove(kX + 100, c.y);
    EXPECT_EQ(chest_->HoverRow(), c.row);
    const std::size_t before = Sent().size();
    chest_->MouseDown(kX + 100, c.y, true);
    chest_->MouseUp();
    const std::vector<std::string> sent = Sent();
    if (c.row < 0) {
      EXPECT_EQ(sent.size(), before);
    } else {
      ASSERT_EQ(sent.size(), before + 1);
      EXPECT_EQ(sent.back(),
                Request(33, 9, {{1, kCellX}, {1, kCellY}, {2, static_cast<std::uint32_t>(
                                                                  chest_->Items()[c.row].itemId)}}));
    }
  }
  // The other button's press on the list never drags the window.
  EXPECT_EQ(chest_->Corner(), (platform::Point{kX, kY}));
}

// A left press on a row starts a drag instead of a take; the 1000 px move is held to the corner
// (358, 39).
TEST_F(ChestTest, ALeftPressOnARowDragsTheWindowAndTakesNothing) {
  OpenWith({kHat});
  chest_->MouseDown(Row(0).x, Row(0).y, false);
  chest_->MouseMove(Row(0).x + 1000, Row(0).y + 1000);
  chest_->MouseUp();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(chest_->Corner(), (platform::Point{358, 39}));
}

// The expected log, box text and send flag for one take with the given room and carried weight.
struct TakeCase {
  std::string name;
  bool room;
  std::int32_t weight;
  std::vector<std::string> log;
  std::string box;
  bool sent;
};

class ChestTakeTest : public ChestTest, public ::testing::WithParamInterface<TakeCase> {};

TEST_P(ChestTakeTest, ATakeNeedsRoomAndWeightLeft) {
  const TakeCase& c = GetParam();
  OpenWith({kPlain});
  if (!c.room) inventory_.full.insert(kPlain);
  inventory_.maxWeight = 50;
  inventory_.weight = c.weight;
  // The take happens on MouseDown alone, with no MouseUp.
  chest_->MouseDown(Row(0).x, Row(0).y, true);
  EXPECT_EQ(log_, c.log);
  EXPECT_EQ(Box(), c.box);
  EXPECT_EQ(Sent().size(), c.sent ? 1u : 0u);
}

// The plain item weighs 3.
INSTANTIATE_TEST_SUITE_P(
    Takes, ChestTakeTest,
    ::testing::Values(TakeCase{"NoRoom", false, 0, {"status 4 T64"}, "message 1 0 T40 | T64", false},
                      TakeCase{"OneTooHeavy", true, 48, {"status 3 T86"}, "message 1 0 T40 | T86",
                               false},
                      TakeCase{"JustFits", true, 47, {}, "none", true}),
    [](const ::testing::TestParamInfo<TakeCase>& info) { return info.param.name; });

class ChestDropTest : public ChestTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(ChestDropTest, ADropInsideTheAreaPutsTheItemIn) {
  const DropCase& c = GetParam();
  OpenWith({});
  inventory_.held[c.item] = c.held;
  chest_->DropItem(c.item, c.at);
  EXPECT_EQ(Sent(), c.sent);
  EXPECT_EQ(Box(), c.box);
  EXPECT_EQ(log_, c.log);
}

// The drop area starts at x kX + 18 and ends at y kY + 216. A single held piece is sent as 33/7
// with count 1. A stack of 9 opens an amount box with maximum 9 instead. An undroppable item shows
// a box and turns typing off.
INSTANTIATE_TEST_SUITE_P(
    Drops, ChestDropTest,
    ::testing::Values(
        DropCase{"OnTheEdge", kHat, 1, {kX + 17, kY + 100}, {}, "none", {}},
        DropCase{"One",
                 kHat,
                 1,
                 {kX + 18, kY + 100},
                 {Request(33, 7, {{1, kCellX}, {1, kCellY}, {2, kHat}, {3, 1}})},
                 "none",
                 {"list ready"}},
        DropCase{"Stack", kHat, 9, {kX + 18, kY + 216}, {}, "amount 5 max 9 item 8",
                 {"list ready"}},
        DropCase{"Undroppable", kUndroppable, 1, {kX + 100, kY + 100}, {},
                 "message 1 0 P99a | P99b", {"typing off"}},
        DropCase{"BelowTheArea", kHat, 1, {kX + 100, kY + 217}, {}, "none", {}}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return info.param.name; });

TEST_F(ChestTest, TheAmountTypedIsPutInOnlyWhenAboveZero) {
  OpenWith({});
  // An amount of 0 sends nothing, while 6 is sent as a count field of 6.
  chest_->PutIn(kHat, 0);
  chest_->PutIn(kHat, 6);
  EXPECT_EQ(Sent(), (std::vector<std::string>{
                        Request(33, 7, {{1, kCellX}, {1, kCellY}, {2, kHat}, {3, 6}})}));
}

}  // namespace
}  // namespace windows
