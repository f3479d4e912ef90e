/*
 * Tests the paperdoll window through PaperdollController. The fixture wires it to the fixture item
 * and class tables, an InventoryController that takes items lifted off the paperdoll, sounds
 * logged as "sound n", status lines logged as "status kind text" and popups whose message caption
 * shows refusals. OpenOwn opens a view, empties all fifteen slots and then fills the given ones,
 * and In returns a point inside a slot's zone measured from the current corner, so it follows the
 * window when it moves. The tests cover the slot chosen by item type, lifting and taking off by
 * press, the checks on a drop, hover tooltips, drag limits and clearing cursed slots.
 */
#include "windows/paperdoll_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fixture_window.h"
#include "item_fixtures.h"
#include "windows/inventory_controller.h"

namespace windows {
namespace {

using namespace fixtures;

class PaperdollTest : public ::testing::Test {
 protected:
  PaperdollTest() {
    PaperdollServices s;
    s.items = &items_;
    s.classes = &classes_;
    s.inventory = &inventory_;
    s.sfx = &sfx_;
    s.requests = &recorder_.requests;
    s.popups = &popups_;
    s.inventoryTabShown = [this] { return tabShown_; };
    s.ownClass = [this] { return ownClass_; };
    s.ownGender = [] { return 1; };
    s.setStatus = [this](std::int32_t kind, const std::string& text) {
      log_.push_back("status " + std::to_string(kind) + " " + text);
    };
    s.holdStatusLine = [this] { log_.push_back("hold"); };
    s.text = Text;
    s.pairedText = Paired;
    s.tooltipSources = &tooltips_;
    // This text ends each hover status line, as the hover test shows.
    s.weightText = [] { return std::string("9/40"); };
    paperdoll_ = std::make_unique<PaperdollController>(std::move(s));
  }
  void OpenOwn(std::initializer_list<std::pair<std::int32_t, std::int32_t>> slots,
               bool own = true) {
    PaperdollController::View view;
    view.own = own;
    // The third text, "abc", has only three characters, so Open drops it.
    view.texts = {"Aria", "", "abc", "", "Knight", "", ""};
    paperdoll_->Open(view);
    // Emptying every slot first keeps one case's worn items out of the next; an emptied slot draws
    // graphic -2.
    for (std::int32_t slot = 1; slot <= 15; ++slot) paperdoll_->SetSlot(slot, 0);
    for (const auto& [slot, id] : slots) paperdoll_->SetSlot(slot, id);
  }
  // A point inside a slot's zone.
  platform::Point In(std::int32_t slot) const {
    const platform::Rect zone = PaperdollController::SlotInfo(slot).zone;
    const platform::Point corner = paperdoll_->Corner();
    // Two pixels in from the zone's top-left corner keeps the point inside even for a small zone.
    return {corner.x + zone.left + 2, corner.y + zone.top + 2};
  }
  std::vector<std::string> Sent() const { return recorder_.sink.Lines(); }

  world::ItemValues items_ = Items();
  world::ClassValues classes_ = Classes();
  FixedWidthMeasurer measurer_;
  ui::TooltipSources tooltips_{&items_, nullptr, nullptr, nullptr, &measurer_, {}};
  std::vector<std::string> log_;
  test_support::LoggingSfx sfx_{log_};
  test_support::RequestRecorder recorder_;
  ui::GamePopups popups_;
  InventoryController inventory_{{&items_, nullptr, nullptr, {}, {}}};
  bool tabShown_ = true;
  std::int32_t ownClass_ = 1;
  std::unique_ptr<PaperdollController> paperdoll_;
};

TEST(PaperdollSlotsTest, TypesAndSubSlotsChooseTheSlot) {
  // Each row is item type, sub-slot and expected slot: types 19, 20 and 21 fill two slots through
  // sub-slots 0 and 1, while sub-slot 2 of type 19 and type 9 have no slot.
  const std::tuple<std::int32_t, std::int32_t, std::optional<std::int32_t>> rows[] = {
      {13, 0, 1},          {18, 0, 2},  {12, 0, 3},  {10, 0, 4},
      {11, 0, 5},          {17, 0, 6},  {15, 0, 7},  {14, 0, 8},
      {19, 0, 9},          {19, 1, 10}, {20, 0, 11}, {20, 1, 12},
      {21, 0, 13},         {21, 1, 14}, {16, 0, 15}, {19, 2, std::nullopt},
      {9, 0, std::nullopt}};
  for (const auto& [type, sub, slot] : rows)
    EXPECT_EQ(PaperdollController::SlotOf(type, sub), slot) << type << "/" << sub;
}

TEST_F(PaperdollTest, OpenKeepsTheThirdTextOnlyFromFourCharacters) {
  OpenOwn({});
  EXPECT_TRUE(paperdoll_->IsOpen());
  EXPECT_EQ(paperdoll_->GetView().texts[2], "");
  EXPECT_EQ(paperdoll_->Slot(4).graphic, -2);
  paperdoll_->SetSlot(4, kSword);
  // A worn item's graphic is 10 + id - 1, and the sword takes size 3.
  EXPECT_EQ(paperdoll_->Slot(4).graphic, 10 + kSword - 1);
  EXPECT_EQ(paperdoll_->Slot(4).size, 3);
}

TEST_F(PaperdollTest, PressLiftsAnItemUnlessTheTabIsHiddenItIsCursedOrThereIsNoRoom) {
  OpenOwn({{4, kSword}, {9, kCursedRing}});
  // With the inventory tab hidden the press only shows status T83 and lifts nothing.
  tabShown_ = false;
  const platform::Point sword = In(4);
  paperdoll_->MouseDown(sword.x, sword.y, false);
  EXPECT_EQ(log_, (std::vector<std::string>{"status 3 T83"}));
  EXPECT_EQ(paperdoll_->Frame().dragging, 1);  // the window drag starts all the same
  paperdoll_->MouseUp();
  tabShown_ = true;
  log_.clear();
  const platform::Point ring = In(9);
  // A cursed ring refuses to be lifted: sound 53 and a message popup.
  paperdoll_->MouseDown(ring.x, ring.y, false);
  EXPECT_EQ(log_, (std::vector<std::string>{"sound 53"}));
  EXPECT_EQ(popups_.message.caption, "P100a");
  log_.clear();
  paperdoll_->MouseDown(sword.x, sword.y, false);
  EXPECT_EQ(log_, (std::vector<std::string>{"sound 20"}));
  // A lifted item leaves graphic 0, not the empty -2, while the inventory holds it marked as
  // coming from the paperdoll, and no window drag starts.
  EXPECT_EQ(paperdoll_->Slot(4).graphic, 0);
  const InventoryController::Held held = inventory_.GetHeld();
  EXPECT_TRUE(held.holding && held.fromPaperdoll);
  EXPECT_EQ(held.id, kSword);
  EXPECT_EQ(paperdoll_->Frame().dragging, 0);
  // The other button puts it back on its slot.
  InventoryInputServices input;
  input.putBackOnPaperdoll = [this](std::int32_t id, std::int32_t graphic) {
    paperdoll_->PutBack(id, graphic);
  };
  inventory_.Connect(std::move(input));
  // A press of the other button in the inventory calls putBackOnPaperdoll, which restores the
  // slot's graphic.
  inventory_.MouseDown(300, 380, true);
  EXPECT_EQ(paperdoll_->Slot(4).graphic, 10 + kSword - 1);
}

TEST_F(PaperdollTest, OtherButtonTakesOff) {
  OpenOwn({{10, kRing}, {9, kCursedRing}});
  const platform::Point second = In(10);
  paperdoll_->MouseDown(second.x, second.y, true);
  // Slot 10 is the second ring slot, so the take-off request carries sub-slot 1.
  EXPECT_EQ(Sent(), (std::vector<std::string>{Request(30, 4, {{2, kRing}, {1, 1}})}));
  recorder_.sink.sent.clear();
  const platform::Point cursed = In(9);
  paperdoll_->MouseDown(cursed.x, cursed.y, true);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(popups_.message.caption, "P100a");
  // Another character's paperdoll ignores presses on its slots.
  OpenOwn({{10, kRing}}, false);
  paperdoll_->MouseDown(second.x, second.y, true);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(PaperdollTest, DropsAreCheckedForClassSlotGenderPairAndType) {
  struct Case {
    const char* name;
    std::int32_t item;
    std::int32_t onSlot;
    std::vector<std::pair<std::int32_t, std::int32_t>> worn;
    std::vector<std::string> log;
    std::vector<std::string> sent;
  };
  // Refusals always play sound 54 and hold the status line, most also show a reason (T81 slot
  // taken, T79 not equipment); a class refusal plays 51 instead. Accepted drops send request 30/7
  // with the item and the sub-slot it will fill.
  const Case cases[] = {
      {"class", kGloves, 7, {}, {"sound 51", "status 4 T405knight"}, {}},
      {"sword on an empty weapon slot",
       kSword,
       4,
       {},
       {"sound 44"},
       {Request(30, 7, {{2, kSword}, {1, 0}})}},
      {"weapon slot taken", kSword, 4, {{4, kSword}}, {"sound 54", "hold", "status 4 T81"}, {}},
      {"armour for the own gender",
       kArmour,
       3,
       {},
       {"sound 45"},
       {Request(30, 7, {{2, kArmour}, {1, 0}})}},
      {"second ring goes to sub-slot 1",
       kRing,
       9,
       {{9, kRing}},
       {"sound 43"},
       {Request(30, 7, {{2, kRing}, {1, 1}})}},
      {"ring on the second zone",
       kRing,
       10,
       {},
       {"sound 43"},
       {Request(30, 7, {{2, kRing}, {1, 1}})}},
      {"both rings taken",
       kRing,
       9,
       {{9, kRing}, {10, kRing}},
       {"sound 54", "hold", "status 4 T81"},
       {}},
      {"second zone taken, first free", kRing, 10, {{10, kRing}}, {"sound 54", "hold"}, {}},
      {"not equipment", kPlain, 4, {}, {"sound 54", "hold", "status 4 T79"}, {}},
  };
  for (const Case& c : cases) {
    // Reopening for each case resets the worn items to the case's own list.
    OpenOwn({});
    for (const auto& [slot, id] : c.worn) paperdoll_->SetSlot(slot, id);
    log_.clear();
    recorder_.sink.sent.clear();
    paperdoll_->DropItem(c.item, In(c.onSlot));
    EXPECT_EQ(log_, c.log) << c.name;
    EXPECT_EQ(Sent(), c.sent) << c.name;
  }
  // Outside the zones, or on another character's paperdoll: nothing.
  log_.clear();
  // Three hundred pixels right of the corner lies outside every zone.
  paperdoll_->DropItem(kSword, {paperdoll_->Corner().x + 300, paperdoll_->Corner().y + 5});
  OpenOwn({}, false);
  paperdoll_->DropItem(kSword, In(4));
  EXPECT_TRUE(log_.empty());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(PaperdollTest, HoverShowsSlotInformationAndDragStopsAtTheLimits) {
  OpenOwn({{4, kSword}, {9, kCursedRing}});
  const platform::Point sword = In(4);
  paperdoll_->MouseMove(sword.x, sword.y);
  // The hover status joins the item text, its weight and the weight text from the service.
  EXPECT_EQ(log_, (std::vector<std::string>{"status 4 T68, I5, 3 weight, 9/40"}));
  // HoveredSlot counts in hit order, so slot 4 reports 3.
  EXPECT_EQ(paperdoll_->HoveredSlot(), 3);  // third in the hit order
  // One piece of the item, centred on the slot's anchor at 196, 147: two
  // lines, the kind line 150 wide.
  const ui::Tooltip& tooltip = paperdoll_->GetTooltip();
  EXPECT_EQ(tooltip.Lines()[0], "I5");
  EXPECT_EQ(tooltip.Box(), platform::Rect::FromSize(202, 128, 170, 38));
  // The paperdoll tells a cursed item by its tooltip.
  const platform::Point ring = In(9);
  paperdoll_->MouseMove(ring.x, ring.y);
  // The cursed ring's second tooltip line marks it as cursed.
  EXPECT_EQ(tooltip.Lines()[1], "cursed ring");
  paperdoll_->MouseMove(5, 5);
  EXPECT_EQ(paperdoll_->HoveredSlot(), -1);
  EXPECT_FALSE(tooltip.IsVisible());
  // The frame: a press on an empty spot drags, stopping at 223 and 19.
  paperdoll_->MouseDown(120 + 300, 16 + 10, false);
  paperdoll_->MouseMove(639, 479);
  // However far the pointer goes, the corner stops at 223,19 on one side and 10,8 on the other.
  EXPECT_EQ(paperdoll_->Corner(), (platform::Point{223, 19}));
  paperdoll_->MouseMove(0, 0);
  EXPECT_EQ(paperdoll_->Corner(), (platform::Point{10, 8}));
}

TEST_F(PaperdollTest, ClearSpecialSlotsEmptiesCursedItemsAndTellsWhenOneWasDrawn) {
  OpenOwn({{9, kCursedRing}, {4, kSword}});
  // The cursed ring is also recorded as own equipment for slot 9 before clearing.
  paperdoll_->SetOwnEquipment(9, kCursedRing);
  // The call empties slot 9 and its own equipment entry and leaves the sword, yet returns false
  // here; with a cursed ring on slot 4 it returns true.
  EXPECT_FALSE(paperdoll_->ClearSpecialSlots());
  EXPECT_EQ(paperdoll_->Slot(9).graphic, -2);
  EXPECT_EQ(paperdoll_->OwnEquipment(9), 0);
  EXPECT_EQ(paperdoll_->Slot(4).id, kSword);
  paperdoll_->SetSlot(4, kCursedRing);
  EXPECT_TRUE(paperdoll_->ClearSpecialSlots());
  EXPECT_EQ(paperdoll_->OwnEquipment(1), -1);  // not told yet
}

}  // namespace
}  // namespace windows
