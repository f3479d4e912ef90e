#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_window.h"
#include "item_fixtures.h"
#include "windows/inventory_controller.h"

namespace windows {
namespace {

using namespace fixtures;

// The inventory tab driven as the pointer does: presses, moves, releases
// and the 120 ms ticks, with every sound, status line, message and request
// written to one log.
class InventoryInputTest : public ::testing::Test {
 protected:
  InventoryInputTest() {
    InventoryInputServices input;
    input.sfx = &sfx_;
    input.requests = &recorder_.requests;
    input.popups = &popups_;
    input.user = &user_;
    input.setStatus = [this](std::int32_t kind, const std::string& text) {
      log_.push_back("status " + std::to_string(kind) + " " + text);
    };
    input.text = Text;
    input.pairedText = Paired;
    input.weightText = [] { return std::string("9/40"); };
    input.setDragImage = [this](bool on) { dragImage_ = on; };
    input.onRestrictedMap = [this] { return restricted_; };
    input.putBackOnPaperdoll = [this](std::int32_t id, std::int32_t graphic) {
      log_.push_back("put back " + std::to_string(id) + " graphic " + std::to_string(graphic));
    };
    inventory_.Connect(std::move(input));
  }

  struct Recorder final : ItemUser {
    explicit Recorder(std::vector<std::string>& log) : log(log) {}
    void UseItem(std::int32_t id, std::int32_t kind) override {
      log.push_back("use " + std::to_string(id) + " kind " + std::to_string(kind));
    }
    std::vector<std::string>& log;
  };

  // The screen point of a cell's top-left pixel.
  static platform::Point At(std::int32_t col, std::int32_t row) {
    return {InventoryController::kGridAt.x + 26 * col + 5,
            InventoryController::kGridAt.y + 26 * row + 5};
  }
  void Press(platform::Point p, bool other = false) { inventory_.MouseDown(p.x, p.y, other); }
  void Move(platform::Point p) { inventory_.MouseMove(p.x, p.y); }
  std::vector<std::string> Sent() const { return recorder_.sink.Lines(); }
  platform::Point PlaceOf(std::int32_t id) const {
    for (const InventoryItem& item : inventory_.Items())
      if (item.id == id) return {item.col, item.row};
    return {-1, -1};
  }

  world::ItemValues items_ = Items();
  FixedWidthMeasurer measurer_;
  ui::TooltipSources tooltips_{&items_, nullptr, nullptr, nullptr, &measurer_, {}};
  std::vector<std::string> log_;
  test_support::LoggingSfx sfx_{log_};
  test_support::RequestRecorder recorder_;
  ui::GamePopups popups_;
  Recorder user_{log_};
  bool dragImage_ = false;
  bool restricted_ = false;
  InventoryController inventory_{{&items_, nullptr, nullptr, {}, {}, &tooltips_}};
};

TEST_F(InventoryInputTest, PressPicksUpAndTheNextPressPutsDownWhereThePointerIs) {
  inventory_.AddAmount(kPlain, 1);
  Press(At(0, 0));
  EXPECT_TRUE(inventory_.GetHeld().holding);
  EXPECT_TRUE(dragImage_);
  inventory_.MouseUp();  // released before it became a drag: still held
  EXPECT_TRUE(inventory_.GetHeld().holding);
  for (int i = 0; i < 3; ++i) inventory_.Tick();
  Press(At(5, 2));
  EXPECT_FALSE(inventory_.GetHeld().holding);
  EXPECT_FALSE(dragImage_);
  EXPECT_EQ(PlaceOf(kPlain), (platform::Point{5, 2}));
  EXPECT_EQ(log_, (std::vector<std::string>{"sound 20", "sound 40"}));
}

TEST_F(InventoryInputTest, PressTwiceOnTheSameCellWithinThreeTicksUses) {
  inventory_.AddAmount(kHpPotion, 2);
  Press(At(0, 0));
  inventory_.Tick();
  inventory_.Tick();
  Press(At(0, 0));
  EXPECT_EQ(log_.back(), "use 2 kind 2");
}

TEST_F(InventoryInputTest, DragIsReleasedWhereTheLastHoverSawThePointer) {
  inventory_.AddAmount(kPlain, 1);
  Press(At(0, 0));
  inventory_.Tick();
  inventory_.Tick();
  EXPECT_TRUE(inventory_.GetHeld().dragActive);
  Move(At(9, 3));
  EXPECT_TRUE(inventory_.TakeDragRedraw());
  inventory_.MouseUp();
  EXPECT_FALSE(inventory_.GetHeld().holding);
  EXPECT_EQ(PlaceOf(kPlain), (platform::Point{9, 3}));
}

TEST_F(InventoryInputTest, LargeItemsClampSwapWithOneAndStayOverTwo) {
  // A 2×2 dropped at the right edge: column 15.
  EXPECT_EQ(InventoryController::DropTarget(At(16, 0).x, At(16, 0).y, 5), (platform::Point{15, 0}));
  // A 2×3 item centred on the pointer, clamped to row 1.
  EXPECT_EQ(InventoryController::DropTarget(At(3, 3).x, At(3, 3).y, 6), (platform::Point{2, 1}));

  inventory_.AddAmount(kBox, 1);       // 0,0 2×2
  inventory_.AddAmount(kPlain, 1);     // 2,0
  inventory_.AddAmount(kGold, 5);      // 3,0
  inventory_.AddAmount(kHpPotion, 1);  // 4,0
  Press(At(2, 0));                     // lift the plain item
  for (int i = 0; i < 3; ++i) inventory_.Tick();
  Press(At(1, 1));  // over the box only: swap
  EXPECT_TRUE(inventory_.GetHeld().holding);
  EXPECT_EQ(inventory_.GetHeld().id, kBox);
  EXPECT_EQ(PlaceOf(kPlain), (platform::Point{1, 1}));
  // The box over the gold and the potion (columns 3 and 4): nothing happens.
  const platform::Point overTwo{126 + 26 * 3 + 5, 339 + 12 + 5};
  Move(overTwo);
  EXPECT_TRUE(inventory_.GetHover().blocked);
  Press(overTwo);
  EXPECT_TRUE(inventory_.GetHeld().holding);
  // A right press puts it back where it was.
  Press(At(10, 3), true);
  EXPECT_FALSE(inventory_.GetHeld().holding);
  EXPECT_EQ(PlaceOf(kBox), (platform::Point{0, 0}));
  EXPECT_EQ(PlaceOf(kPlain), (platform::Point{2, 0}));
}

TEST_F(InventoryInputTest, HoverShowsTooltipAndTheInformationLineUnlessPaused) {
  inventory_.AddAmount(kPlain, 4);
  Move(At(0, 0));
  const ui::Tooltip& tooltip = inventory_.GetTooltip();
  EXPECT_EQ(tooltip.Lines()[0], "I28 x4");
  // Two lines, the kind line 120 wide: hanging from the tab's anchor.
  EXPECT_EQ(tooltip.Box(), platform::Rect::FromSize(145, 342, 140, 38));
  EXPECT_EQ(log_, (std::vector<std::string>{"status 5 I28, 3 weight, 12 total, 9/40"}));
  log_.clear();
  Move(At(0, 0));  // the same item: nothing new
  EXPECT_TRUE(log_.empty());
  inventory_.StartPause();
  inventory_.RefreshHover();
  EXPECT_TRUE(log_.empty());
  EXPECT_TRUE(tooltip.IsVisible());
  Move({600, 300});
  EXPECT_FALSE(tooltip.IsVisible());
  Move(At(0, 0));
  // A 4-byte amount near the top of 32 bits: the total is not wrapped.
  inventory_.SetAmount(kPlain, 2147483647);
  inventory_.Tick();
  inventory_.Tick();
  log_.clear();
  inventory_.RefreshHover();
  EXPECT_EQ(log_.back(), "status 5 I28, 3 weight, 6442450941 total, 9/40");
}

TEST_F(InventoryInputTest, TheGridWaitsForTheAmountBoxAndHoversAfreshWhenItCloses) {
  inventory_.AddAmount(kPlain, 4);
  Move(At(0, 0));
  inventory_.SetListReady(false);  // a stack dropped on the ground
  Press(At(0, 0));
  EXPECT_FALSE(inventory_.GetHeld().holding);
  inventory_.TakeRedraw();
  inventory_.TakeButtonsRedraw();
  log_.clear();
  inventory_.AmountBoxClosed();
  EXPECT_TRUE(inventory_.TakeRedraw());
  EXPECT_TRUE(inventory_.TakeButtonsRedraw());
  EXPECT_EQ(inventory_.GetHover().left, -1);
  // The same item under the pointer shows its tooltip again.
  Move(At(0, 0));
  EXPECT_EQ(log_.front(), "status 5 I28, 3 weight, 12 total, 9/40");
  EXPECT_TRUE(inventory_.GetTooltip().IsVisible());
  Press(At(0, 0));
  EXPECT_TRUE(inventory_.GetHeld().holding);
}

TEST_F(InventoryInputTest, TheTooltipTurnsLeftOfAWideItemAndStaysAboveThePanelsBottom) {
  // Both tooltips are two lines, the kind line 120 wide: 140 by 38.
  inventory_.AddAmount(kBox, 1);
  Press(At(0, 0));
  Press(At(16, 3));  // held by its middle: columns 15 and 16, rows 2 and 3
  ASSERT_EQ(PlaceOf(kBox), (platform::Point{15, 2}));
  Move(At(16, 3));
  // From column 16's offset it would pass the buttons: it stands left of
  // both columns instead, clear of column 15 at x 504.
  EXPECT_EQ(inventory_.GetTooltip().Box(), platform::Rect::FromSize(359, 394, 140, 38));

  inventory_.AddAmount(kPlain, 1);
  Press(At(0, 0));
  Press(At(0, 3));
  ASSERT_EQ(PlaceOf(kPlain), (platform::Point{0, 3}));
  Move(At(0, 3));
  // From row 3 it would end below 436: it rises to end there.
  EXPECT_EQ(inventory_.GetTooltip().Box(), platform::Rect::FromSize(145, 398, 140, 38));
}

TEST_F(InventoryInputTest, TheTooltipFollowsTheAmountOfItsItem) {
  inventory_.AddAmount(kPlain, 4);
  inventory_.AddAmount(kHat, 1);
  Move(At(0, 0));
  const ui::Tooltip& tooltip = inventory_.GetTooltip();
  inventory_.SetAmount(kHat, 0);
  EXPECT_EQ(tooltip.Lines()[0], "I28 x4");
  inventory_.SetAmount(kPlain, 7);
  EXPECT_EQ(tooltip.Lines()[0], "I28 x7");
  inventory_.SetAmount(kPlain, 0);
  EXPECT_FALSE(tooltip.IsVisible());
}

TEST_F(InventoryInputTest, DropAndJunkButtons) {
  const platform::Point drop{570, 400};
  const platform::Point junk{570, 430};
  struct Case {
    std::int32_t id;
    std::int32_t amount;
    bool restricted;
    platform::Point button;
    std::vector<std::string> log;
    std::vector<std::string> sent;
    std::int32_t amountPurpose;
  };
  const Case cases[] = {
      {kUndroppable, 1, false, drop, {"sound 20", "message P99a|P99b"}, {}, 0},
      {kPlain, 1, true, drop, {"sound 20", "message T40|T276"}, {}, 0},
      {kPlain, 3, false, drop, {"sound 20"}, {}, 1},
      {kPlain,
       1,
       false,
       drop,
       {"sound 20"},
       {Request(14, 24, {{2, kPlain}, {3, 1}}) + "\xff\xff"},
       0},
      {kPlain, 3, false, junk, {"sound 20"}, {}, 2},
      {kPlain, 1, false, junk, {"sound 20", "message Destroy Item|Destroy the I28 ?"}, {}, 0},
  };
  for (const Case& c : cases) {
    InventoryController& inventory = inventory_;
    inventory.Clear();
    inventory.AddAmount(c.id, c.amount);
    restricted_ = c.restricted;
    log_.clear();
    recorder_.sink.sent.clear();
    popups_.message.open = popups_.amount.open = 0;
    Press(At(0, 0));
    Press(c.button);
    std::vector<std::string> got = log_;
    if (popups_.message.open)
      got.push_back("message " + popups_.message.caption + "|" + popups_.message.text);
    EXPECT_EQ(got, c.log) << c.id;
    EXPECT_EQ(Sent(), c.sent) << c.id;
    EXPECT_EQ(popups_.amount.open ? popups_.amount.purpose : 0, c.amountPurpose) << c.id;
    EXPECT_FALSE(inventory.GetHeld().holding);
    EXPECT_EQ(PlaceOf(c.id), (platform::Point{0, 0}));
  }
}

TEST_F(InventoryInputTest, PaperdollItemGoesIntoTheGridOrBack) {
  inventory_.HoldFromPaperdoll(kSword, 14, 0, 300, 100);
  EXPECT_TRUE(inventory_.GetHeld().fromPaperdoll);
  Press(At(4, 0));
  EXPECT_EQ(Sent(), (std::vector<std::string>{Request(30, 4, {{2, kSword}, {1, 0}})}));
  EXPECT_TRUE(inventory_.GetHeld().holding);  // until the server answers
  // A cursed item cannot come off.
  recorder_.sink.sent.clear();
  inventory_.HoldFromPaperdoll(kCursedRing, 19, 1, 300, 100);
  Press(At(4, 0));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(popups_.message.caption, "P100a");
  // The other button puts it back on its slot.
  log_.clear();
  Press(At(4, 0), true);
  EXPECT_EQ(log_, (std::vector<std::string>{"put back 10 graphic 19", "sound 43"}));
  EXPECT_FALSE(inventory_.GetHeld().holding);
  EXPECT_FALSE(inventory_.GetHeld().fromPaperdoll);
}

TEST_F(InventoryInputTest, RightPressUsesTheItemUnderThePointer) {
  inventory_.AddAmount(kBox, 1);
  Press(At(1, 1), true);
  EXPECT_EQ(log_, (std::vector<std::string>{"use 12 kind 2"}));
}

TEST(InventoryUseSoundTest, SoundsByType) {
  const std::pair<std::int32_t, std::int32_t> rows[] = {
      {0, 39},  {1, 40},  {2, 46},  {3, 47},  {4, 19},  {5, 40},  {6, 19},  {7, 64},  {8, 49},
      {9, 56},  {10, 44}, {11, 44}, {12, 45}, {15, 45}, {16, 41}, {17, 49}, {18, 43}, {19, 43},
      {20, 42}, {21, 42}, {22, 47}, {23, 40}, {24, 48}, {25, 47}, {28, 20}, {29, 40}};
  for (const auto& [type, sound] : rows)
    EXPECT_EQ(InventoryController::UseSoundOf(type), sound) << type;
}

}  // namespace
}  // namespace windows
