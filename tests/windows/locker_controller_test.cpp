/*
 * Drives the locker window through its controller, with every service replaced by a recorder.
 * Service callbacks append names to log_, and the shared graphics append create, load and free to
 * graphicsLog_. Requests land in a recorder whose lines are compared with Request strings. Each
 * test opens the locker through OpenWith and then presses, drags, wheels, drops or feeds item
 * lists. It then checks the hovered cell, the first shown row, the thumb offset, the corner, and
 * what was sent or shown in the message box.
 */
#include "windows/locker_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "item_fixtures.h"
#include "store_fixtures.h"
#include "shop_fakes.h"
#include "ui/game_popups.h"
#include "windows/game_window_set.h"
#include "windows/shared_graphics.h"

namespace windows {
namespace {

using namespace fixtures;

// Locker cell coordinates passed to Open; every take and store request must carry them back.
constexpr std::int32_t kCellX = 2;
constexpr std::int32_t kCellY = 10;
// Pointer positions below are offsets from the window's home corner, which stays put unless the
// window is dragged.
constexpr std::int32_t kX = LockerController::kHome.x;
constexpr std::int32_t kY = LockerController::kHome.y;

class LockerTest : public ::testing::Test {
 protected:
  LockerTest() {
    LockerServices s;
    s.take = TakeServices(items_, inventory_, popups_, log_);
    s.tooltipSources = &tooltipSources_;
    s.requests = &recorder_.requests;
    s.graphics = &graphics_;
    s.excludeOthers = [this] { log_.push_back("exclude"); };
    s.pairedText = Paired;
    s.disableTyping = [this] { log_.push_back("typing off"); };
    s.markListReady = [this] { log_.push_back("list ready"); };
    locker_ = std::make_unique<LockerController>(std::move(s));
    // Registers the locker as a user of the shared graphics, so opening it logs create and load
    // and closing it logs free.
    graphics_.AddUser(*locker_);
  }

  // Opens the locker holding n items, ids 100, 101, ... with amount 1.
  void OpenWith(std::int32_t n) {
    locker_->Open("Mara's locker", kCellX, kCellY);
    for (std::int32_t i = 0; i < n; ++i) locker_->AddItem(100 + i, 1);
    // Clearing after the opening leaves each test's expected log to its own actions, without
    // Open's exclude entry.
    log_.clear();
  }
  std::vector<std::string> Sent() const { return recorder_.sink.Lines(); }
  std::string Box() const { return fixtures::Box(popups_); }

  world::ItemValues items_ = Items();
  world::ClassValues classes_ = Classes();
  ui::TooltipSources tooltipSources_{&items_, nullptr, &classes_, nullptr, nullptr, {}};
  FakeShopInventory inventory_;
  test_support::RequestRecorder recorder_;
  ui::GamePopups popups_;
  std::vector<std::string> log_;
  std::vector<std::string> graphicsLog_;
  SharedGraphics graphics_{{[this] { graphicsLog_.push_back("create"); },
                            [this] { graphicsLog_.push_back("load"); },
                            [this] { graphicsLog_.push_back("free"); }}};
  std::unique_ptr<LockerController> locker_;
};

TEST_F(LockerTest, OpeningExcludesTheOtherServiceWindowsAndEmptiesTheList) {
  OpenWith(30);
  locker_->ScrollDown();
  // The exclude seen here is this second Open's, since OpenWith cleared the first. The graphics
  // log keeps both openings' create and load.
  locker_->Open("Mara's locker", 4, 5);
  EXPECT_EQ(log_, (std::vector<std::string>{"exclude"}));
  EXPECT_EQ(graphicsLog_, (std::vector<std::string>{"create", "load", "create", "load"}));
  EXPECT_TRUE(locker_->Items().empty());
  EXPECT_EQ(locker_->GetScrollTop(), 0);
  EXPECT_EQ(locker_->LockerX(), 4);
  EXPECT_EQ(locker_->Title(), "Mara's locker");
  locker_->Close();
  EXPECT_FALSE(locker_->IsOpen());
  EXPECT_EQ(graphicsLog_.back(), "free");
}

TEST_F(LockerTest, APressWithTheOtherButtonTakesTheCellThatTheHoverNames) {
  struct Case {
    std::string name;
    std::int32_t items;
    std::int32_t scrolls;
    platform::Point at;
    std::int32_t cell;  // -1: nothing taken
  };
  // The grid shows four columns and five rows, and cell = (first row + row) * 4 + column, with the
  // pointer's row and column clamped to the last. For example, bottom edge: column 1, row 5
  // clamped to 4, 4 * 4 + 1 = 17. Scrolled one row: (1 + 4) * 4 + 1 = 21.
  const Case cases[] = {
      // Row 5 of the pointer is kept in row 4.
      {"bottom edge", 21, 0, {kX + 100, kY + 240}, 17},
      {"scrolled", 24, 1, {kX + 100, kY + 240}, 21},
      {"first cell", 21, 0, {kX + 16, kY + 44}, 0},
      // Column 4 of the pointer is kept in column 3.
      {"right edge", 21, 0, {kX + 249, kY + 60}, 3},
      {"empty cell", 3, 0, {kX + 249, kY + 60}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t before = Sent().size();
    OpenWith(c.items);
    for (std::int32_t i = 0; i < c.scrolls; ++i) locker_->ScrollDown();
    locker_->MouseMove(c.at.x, c.at.y);
    // The true flag marks the other button; the hover picks the cell and this press sends the
    // take.
    locker_->MouseDown(c.at.x, c.at.y, true);
    locker_->MouseUp();
    const std::vector<std::string> sent = Sent();
    // With three items cell 3 is empty, so there is no hover and no request.
    if (c.cell < 0) {
      EXPECT_EQ(locker_->HoverCell(), -1);
      EXPECT_EQ(sent.size(), before);
      continue;
    }
    EXPECT_EQ(locker_->HoverCell(), c.cell);
    ASSERT_EQ(sent.size(), before + 1);
    // The take names the locker's cell and the hovered item's id, 100 plus its cell index.
    EXPECT_EQ(sent.back(),
              Request(37, 9, {{1, kCellX}, {1, kCellY}, {2, static_cast<std::uint32_t>(100 + c.cell)}}));
  }
}

TEST_F(LockerTest, TheThumbMovesTheRowsOnlyAboveTwentyItems) {
  struct Case {
    std::int32_t items;
    std::int32_t firstLine;
  };
  // With four columns and five shown rows, 21 items need six rows with one hidden, and 40 need ten
  // with five hidden. Dragging to the end of the 152-pixel track shows the last rows. At 20 items
  // the thumb still moves but no row does.
  const Case cases[] = {{20, 0}, {21, 1}, {40, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    OpenWith(c.items);
    // The thumb starts at y + 58; dragged to the track's bottom.
    locker_->MouseDown(kX + 260, kY + 60, false);
    locker_->MouseMove(kX + 260, kY + 60 + 400);
    locker_->MouseUp();
    EXPECT_EQ(locker_->GetThumbOffset(), 152);
    EXPECT_EQ(locker_->GetScrollTop(), c.firstLine);
    // A press on the thumb must not drag the window too.
    EXPECT_EQ(locker_->Corner(), (platform::Point{kX, kY}));
  }
}

TEST_F(LockerTest, TheGamesWheelScrollsAnOpenLockerAndItsReleaseEndsTheThumbDrag) {
  GameWindowSet set(popups_);
  set.Attach(kLocker, locker_.get());
  // The inventory never claims the wheel, so the locker decides.
  const auto noInventoryTooltip = [](bool) { return false; };
  OpenWith(0);
  for (std::int32_t i = 0; i < 30; ++i) locker_->AddItem(kPlain + i % 2, 1);
  // A short tooltip does not scroll: the rows take the notch.
  locker_->MouseMove(kX + 20, kY + 55);
  ASSERT_TRUE(locker_->GetTooltip().IsVisible());
  EXPECT_TRUE(set.Wheel(false, noInventoryTooltip, {}));
  EXPECT_TRUE(set.Wheel(false, noInventoryTooltip, {}));
  EXPECT_TRUE(set.Wheel(true, noInventoryTooltip, {}));
  // Two notches one way and one back leave the first row at 1, and wheeling hides the tooltip.
  EXPECT_EQ(locker_->GetScrollTop(), 1);
  EXPECT_FALSE(locker_->GetTooltip().IsVisible());

  locker_->MouseDown(kX + 260, kY + 60 + locker_->GetThumbOffset(), false);
  // Releasing every window ends the thumb drag, so the later move leaves the thumb where it was.
  set.ReleaseAll();
  const std::int32_t thumb = locker_->GetThumbOffset();
  locker_->MouseMove(kX + 260, kY + 200);
  EXPECT_EQ(locker_->GetThumbOffset(), thumb);

  locker_->Close();
  // A closed locker no longer takes the wheel.
  EXPECT_FALSE(set.Wheel(false, noInventoryTooltip, {}));
}

TEST_F(LockerTest, APutInLightsChangedAmountsDropsUnlistedItemsAndScrollsToTheItem) {
  OpenWith(0);
  for (std::int32_t i = 0; i < 30; ++i) locker_->AddItem(100 + i, 5);
  // The steps run in order: unmark, set the listed items, then drop the unmarked. Item 103, absent
  // from the new list, goes; 129's amount changes; 500 is new.
  locker_->UnmarkAll();
  for (std::int32_t i = 0; i < 30; ++i)
    if (i != 3) locker_->SetItem(100 + i, i == 29 ? 8 : 5);
  locker_->SetItem(500, 1);
  locker_->DropUnmarked();
  locker_->ScrollToItem(129);
  EXPECT_EQ(locker_->GetAmount(103), 0);
  EXPECT_EQ(locker_->GetAmount(129), 8);
  EXPECT_EQ(locker_->GetAmount(500), 1);
  // The 29 kept items plus 500 make 30; removing 103 shifts 104 to index 3.
  ASSERT_EQ(locker_->Items().size(), 30u);
  EXPECT_EQ(locker_->Items()[3].itemId, 104);
  // Item 129 now stands at index 28, row 7: rows 3 to 7 are shown.
  EXPECT_EQ(locker_->GetScrollTop(), 3);
  // Thirty items take eight rows with three hidden, so top 3 is the last and the thumb sits at the
  // track's end, 152.
  EXPECT_EQ(locker_->GetThumbOffset(), 152 * 3 / 3);
  // Lit for three ticks.
  const StoredItem& lit = locker_->Items()[28];
  // Only the changed item is lit, and its highlight counts down by one per Tick from 3.
  for (const std::int32_t left : {3, 2, 1, 0}) {
    EXPECT_EQ(lit.highlight, left);
    locker_->Tick();
  }
  EXPECT_EQ(locker_->Items()[0].highlight, 0);
}

TEST_F(LockerTest, ATakeLeavingFewerRowsBringsTheFirstRowBack) {
  OpenWith(40);
  for (int i = 0; i < 5; ++i) locker_->ScrollDown();
  EXPECT_EQ(locker_->GetScrollTop(), 5);
  locker_->ClearItems();
  for (std::int32_t i = 0; i < 22; ++i) locker_->AddItem(100 + i, 1);
  // UpdateThumb clamps the first row to what the new count allows. 22 items take six rows, so the
  // top is at most 1 with the thumb at the end; 6 items fit in two rows, so the top is 0.
  locker_->UpdateThumb();
  EXPECT_EQ(locker_->GetScrollTop(), 1);
  EXPECT_EQ(locker_->GetThumbOffset(), 152);
  locker_->ClearItems();
  for (std::int32_t i = 0; i < 6; ++i) locker_->AddItem(100 + i, 1);
  locker_->UpdateThumb();
  EXPECT_EQ(locker_->GetScrollTop(), 0);
  EXPECT_EQ(locker_->GetThumbOffset(), 0);
}

TEST_F(LockerTest, HoverShowsTheItemsWeightLineAndTheDragStopsAt346And19) {
  OpenWith(0);
  locker_->AddItem(kPlain, 4);
  locker_->MouseMove(kX + 30, kY + 60);
  EXPECT_EQ(locker_->HoverCell(), 0);
  EXPECT_TRUE(locker_->GetTooltip().IsVisible());
  // The status line reaches log_ through the take services.
  EXPECT_EQ(log_, (std::vector<std::string>{"status 10 I28, 3 weight, 12 total, W10"}));
  locker_->MouseMove(kX + 100, kY + 60);
  // x + 100 falls on column 1, which holds nothing with one item.
  EXPECT_EQ(locker_->HoverCell(), -1);
  EXPECT_FALSE(locker_->GetTooltip().IsVisible());

  locker_->MouseDown(kX + 5, kY + 5, false);
  locker_->MouseMove(kX + 1000, kY + 1000);
  locker_->MouseUp();
  // A drag far past the screen stops the corner at 346, 19.
  EXPECT_EQ(locker_->Corner(), (platform::Point{346, 19}));
}

// One drop case: the item, how many the inventory holds and the locker already stores, the drop
// point, and the expected requests, message box and log.
struct LockerDropCase {
  std::string name;
  std::int32_t item;
  std::int32_t held;
  std::int32_t stored;
  platform::Point at;
  std::vector<std::string> sent;
  std::string box;
  std::vector<std::string> log;
};

class LockerDropTest : public LockerTest, public ::testing::WithParamInterface<LockerDropCase> {};

TEST_P(LockerDropTest, ADropInsideTheAreaStoresTheItem) {
  const LockerDropCase& c = GetParam();
  OpenWith(0);
  if (c.stored > 0) locker_->AddItem(c.item, c.stored);
  inventory_.held[c.item] = c.held;
  // x + 17 lies outside the drop area and x + 18 inside. One item with 199 stored is sent, but
  // with 200 stored it is refused with a message. Gold is refused, and a held stack of nine opens
  // the amount prompt instead of sending.
  locker_->DropItem(c.item, c.at);
  EXPECT_EQ(Sent(), c.sent);
  EXPECT_EQ(Box(), c.box);
  EXPECT_EQ(log_, c.log);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, LockerDropTest,
    ::testing::Values(
        LockerDropCase{"OnTheEdge", kHat, 1, 0, {kX + 17, kY + 100}, {}, "none", {}},
        LockerDropCase{"One",
                 kHat,
                 1,
                 199,
                 {kX + 18, kY + 100},
                 {Request(37, 7, {{1, kCellX}, {1, kCellY}, {2, kHat}, {3, 1}})},
                 "none",
                 {"list ready"}},
        LockerDropCase{"OneWith200Stored", kHat, 1, 200, {kX + 18, kY + 100}, {},
                 "message 1 0 P58a | P58b", {"typing off"}},
        LockerDropCase{"Gold", kGold, 50, 0, {kX + 100, kY + 100}, {}, "message 1 0 P60a | P60b",
                 {"typing off"}},
        LockerDropCase{"Stack", kHat, 9, 0, {kX + 100, kY + 100}, {}, "amount 10 max 9 item 8",
                 {"list ready"}}),
    [](const ::testing::TestParamInfo<LockerDropCase>& info) { return info.param.name; });

TEST_F(LockerTest, TheAmountTypedIsStoredUpToTheMostALockerHolds) {
  struct Case {
    std::int32_t stored;
    std::int32_t amount;
    bool sent;
  };
  // 16190270 + 6 = 16190276 is the most a locker holds, so 7 more is refused. The largest int32 is
  // refused too, though its sum with the stored count exceeds 32 bits. Zero sends nothing and
  // opens no message.
  const Case cases[] = {{16190270, 6, true},
                        {16190270, 7, false},
                        {16190270, 2147483647, false},
                        {0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    OpenWith(0);
    locker_->AddItem(kHat, c.stored);
    const std::size_t before = Sent().size();
    locker_->StoreAmount(kHat, c.amount);
    EXPECT_EQ(Sent().size(), before + (c.sent ? 1 : 0));
    if (!c.sent && c.amount > 0) {
      EXPECT_EQ(Box(), "message 1 0 P58a | P58b");
    }
  }
}

}  // namespace
}  // namespace windows
