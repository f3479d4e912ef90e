/*
 * Tests HotkeysController against a real registry file in a temporary folder, a 30-item table
 * typed by number, and two spells. The services are lambdas that write status messages and item
 * and spell uses into one log, which LoggingSfx shares for sounds. Each test therefore compares a
 * single ordered list of what the bar did. The tests cover slot and drop-area geometry around the
 * bar's start at (97, 135), drops and the "type:id" text saved per slot, key use, presses and
 * dragging, the close button, tooltips, reading saved texts back and the digit parser.
 */
#include "windows/hotkeys_controller.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/win_register.h"
#include "platform/registry_store.h"
#include "support/logging_sfx.h"
#include "support/temp_folder.h"
#include "windows/shared_graphics.h"
#include "world/item_values.h"
#include "world/skill_values.h"
#include "world/table_fixtures.h"

namespace windows {
namespace {

using Log = std::vector<std::string>;

// Item n has type n - 1 for n = 1..30: a sword (type 10) is item 11, a key
// (type 9) item 10, gold (type 2) item 3.
world::ItemValues TypedItems() {
  std::vector<world::ItemValue> items;
  for (int type = 0; type < 30; ++type) {
    world::ItemValue item;
    item.name = "Item" + std::to_string(type + 1);
    item.type = static_cast<std::uint8_t>(type);
    items.push_back(item);
  }
  return world::fixtures::LoadedFrom<world::ItemValues>(
      {world::fixtures::OnePiece(world::fixtures::Numbered(items), 30)});
}
// Each item number is its type plus one. The sword and the potion are accepted as hotkeys below;
// the key and the gold are refused.
constexpr std::int32_t kSword = 11;
constexpr std::int32_t kKey = 10;
constexpr std::int32_t kGold = 3;
constexpr std::int32_t kPotion = 4;

// Heal is spell 1, which hasSpell reports as learned, and Bolt is spell 2, which it does not.
world::SkillValues TwoSpells() {
  std::vector<world::SkillValue> spells(2);
  spells[0].name = "Heal";
  spells[1].name = "Bolt";
  return world::fixtures::LoadedFrom<world::SkillValues>(
      {world::fixtures::OnePiece(spells, 2)});
}

class HotkeysTest : public testing::Test {
 protected:
  HotkeysTest() {
    layout.SetServer("host");
    layout.SetCharacter("aria");
    layout.BuildPaths();
    tooltipSources.items = &items;
    tooltipSources.skills = &skills;
    HotkeysServices s;
    s.items = &items;
    s.skills = &skills;
    s.layout = &layout;
    s.sfx = &sfx;
    s.tooltipSources = &tooltipSources;
    s.shopGraphics = &shop;
    s.statusMessage = [this](std::int32_t kind, const std::string& text) {
      log.push_back("status " + std::to_string(kind) + " " + text);
    };
    // Only items put into carried count as held. The tests add the sword to turn its use from a
    // refusal into a use.
    s.inventoryContains = [this](std::int32_t item) { return carried.count(item) != 0; };
    s.useItem = [this](std::int32_t item, std::int32_t kind) {
      log.push_back("use item " + std::to_string(item) + " kind " + std::to_string(kind));
    };
    s.hasSpell = [](std::int32_t spell) { return spell == 1; };
    s.useSpell = [this](std::int32_t spell) {
      log.push_back("use spell " + std::to_string(spell));
    };
    s.spellDragged = [this] { return spellInHand; };
    bar = std::make_unique<HotkeysController>(s);
    // The bar must exist before it is registered as a user of the shared shop graphics. Opening
    // the bar is what produces the create and load steps.
    shop.AddUser(*bar);
  }

  // A point inside slot (column, row) of the bar at its start.
  platform::Point Slot(std::int32_t column, std::int32_t row) const {
    const platform::Point origin = bar->SlotOrigin(column, row);
    return {origin.x + 20, origin.y + 20};
  }
  std::string Stored(std::int32_t slot) {
    layout.OpenSection(core::WinRegister::kHotkeys);
    const std::string text = layout.ReadString(slot);
    layout.CloseSection();
    return text;
  }
  void Store(const std::map<std::int32_t, std::string>& texts) {
    layout.OpenSection(core::WinRegister::kHotkeys);
    for (const auto& [slot, text] : texts) layout.WriteString(slot, text);
    layout.CloseSection();
  }
  // Slots are numbered row by row, eight to a row: slot (2, 1) is 1 * 8 + 2 = 10.
  const HotkeyItem& At(std::int32_t slot) const { return bar->Slots()[static_cast<std::size_t>(slot)]; }

  // folder must come before store, and store before layout, since each is built from the one above
  // it.
  test_support::TempFolder folder;
  platform::RegistryStore store{folder.Path() / "registry.ini"};
  core::WinRegister layout{store};
  world::ItemValues items = TypedItems();
  world::SkillValues skills = TwoSpells();
  ui::TooltipSources tooltipSources;
  Log log;
  test_support::LoggingSfx sfx{log};
  std::vector<std::string> shopSteps;
  SharedGraphics shop{{[this] { shopSteps.push_back("create"); },
                       [this] { shopSteps.push_back("load"); },
                       [this] { shopSteps.push_back("free"); }}};
  std::set<std::int32_t> carried;
  bool spellInHand = false;
  std::unique_ptr<HotkeysController> bar;
};

TEST_F(HotkeysTest, OpeningTakesTheShopsSurfacesAndClosingKeepsThem) {
  bar->Open();
  EXPECT_TRUE(bar->IsOpen());
  bar->Close();
  EXPECT_FALSE(bar->IsOpen());
  EXPECT_EQ(shopSteps, (std::vector<std::string>{"create", "load"}));
}

// The first group starts 18 across and 25 down from (97, 135), with slots 51 wide and 46 high,
// four columns per group. The second group starts 232 across. Offset 221 (18 + 204 - 1) is still
// column 3, 222 falls between the groups, 17 is left of column 0, and 117 (25 + 92) is below row
// 1.
TEST_F(HotkeysTest, SlotsByPosition) {
  struct Case {
    platform::Point at;
    std::int32_t column, row;
  };
  const Case cases[] = {
      {{97 + 18, 135 + 25}, 0, 0},
      {{97 + 18 + 51 * 4 - 1, 135 + 25 + 46 * 2 - 1}, 3, 1},
      {{97 + 232, 135 + 25}, 4, 0},
      {{97 + 232 + 51 * 4 - 1, 135 + 71}, 7, 1},
      {{97 + 18 + 51 * 4, 135 + 30}, -1, -1},  // between the groups
      {{97 + 17, 135 + 30}, -1, -1},
      {{97 + 20, 135 + 25 + 92}, -1, -1},
  };
  for (const Case& c : cases) {
    bar->SlotAt(c.at.x, c.at.y);
    EXPECT_EQ(bar->HoveredColumn(), c.column) << c.at.x << "," << c.at.y;
    EXPECT_EQ(bar->HoveredRow(), c.row) << c.at.x << "," << c.at.y;
  }
}

TEST_F(HotkeysTest, TheDropAreaHasItsEdgesOutsideAndOnlyWhileShown) {
  struct Case {
    platform::Point at;
    bool over;
  };
  // The area's edges are outside it. Offsets 1 to 397 across and 1 to 121 down are inside; 0, 398
  // and 122 are not.
  const Case cases[] = {
      {{97 + 1, 135 + 1}, true},     {{97 + 397, 135 + 121}, true},
      {{97, 135 + 50}, false},       {{97 + 398, 135 + 50}, false},
      {{97 + 50, 135}, false},       {{97 + 50, 135 + 122}, false},
      {{97 + 220, 135 + 140}, false},  // the close button lies below it
  };
  EXPECT_FALSE(bar->OverDropArea({97 + 50, 135 + 50}));
  bar->Open();
  for (const Case& c : cases) EXPECT_EQ(bar->OverDropArea(c.at), c.over) << c.at.x << "," << c.at.y;
}

TEST_F(HotkeysTest, DropsFillSlotsAndRefuseItemsWithoutAHotkeyUse) {
  bar->DropItem(kSword, Slot(2, 1));
  EXPECT_EQ(At(10).id, kSword);
  EXPECT_EQ(At(10).type, HotkeyItem::kItem);
  // The saved text is the type, then the number: 1 for an item, 2 for a spell.
  EXPECT_EQ(Stored(10), "1:11");
  EXPECT_EQ(log, Log{"sound 13"});
  log.clear();
  // The key and the gold each log the refusal and leave slot 11 empty. Item 99, past the 30-item
  // table, also leaves it empty.
  for (std::int32_t item : {kKey, kGold}) bar->DropItem(item, Slot(3, 1));
  EXPECT_EQ(log, (Log{"status 3 The dragged item does not have a valid hotkey usage",
                      "status 3 The dragged item does not have a valid hotkey usage"}));
  EXPECT_FALSE(At(11).Filled());
  bar->DropItem(99, Slot(3, 1));
  EXPECT_FALSE(At(11).Filled());
  // A filled slot is replaced; a drop off the slots fills slot 0.
  bar->DropSpell(2, Slot(2, 1));
  EXPECT_EQ(At(10).type, HotkeyItem::kSpell);
  EXPECT_EQ(Stored(10), "2:2");
  // Offset 227 (18 + 204 + 5) lies between the two groups, on no slot.
  bar->DropItem(kPotion, {97 + 18 + 51 * 4 + 5, 160});
  EXPECT_EQ(At(0).id, kPotion);
  EXPECT_EQ(log.back(), "sound 13");
}

TEST_F(HotkeysTest, KeysUseItemsAndSpells) {
  bar->DropItem(kSword, Slot(2, 1));
  bar->DropSpell(1, Slot(0, 0));
  bar->DropSpell(2, Slot(1, 0));
  log.clear();
  // The first use is refused until the sword is carried. Spell 2 is refused as unlearned. The
  // empty slot (5, 0) and column 8, past the last column 7, add nothing to the log.
  bar->Use(2, 1);
  carried.insert(kSword);
  bar->Use(2, 1);
  bar->Use(0, 0);
  bar->Use(1, 0);
  bar->Use(5, 0);
  bar->Use(8, 0);
  EXPECT_EQ(log, (Log{"status 9 You do not have Item11", "use item 11 kind 9", "use spell 1",
                      "status 9 You did not learned Bolt"}));
}

TEST_F(HotkeysTest, PressesHintDeleteAndMoveTheBar) {
  bar->Open();
  bar->DropSpell(1, Slot(4, 0));
  log.clear();
  const platform::Point slot = Slot(4, 0);
  // A left press on a filled slot only plays a sound and shows a hint. The right press empties the
  // slot, saves "0" and plays another sound.
  bar->MouseDown(slot.x, slot.y, false);
  EXPECT_EQ(log, (Log{"sound 20", "status 1 Right click on a hotkey to delete it."}));
  EXPECT_TRUE(At(4).Filled());
  bar->MouseDown(slot.x, slot.y, true);
  EXPECT_FALSE(At(4).Filled());
  EXPECT_EQ(Stored(4), "0");
  EXPECT_EQ(log.back(), "sound 19");

  // A left press on an empty slot moves the bar, held to its limits.
  bar->MouseDown(slot.x, slot.y, false);
  // The corner is held between (10, 8) and (174, 139), and after MouseUp further moves leave it
  // where it is.
  bar->MouseMove(0, 0);
  EXPECT_EQ(bar->Corner(), (platform::Point{10, 8}));
  bar->MouseMove(639, 479);
  EXPECT_EQ(bar->Corner(), (platform::Point{174, 139}));
  bar->MouseUp();
  bar->MouseMove(300, 300);
  EXPECT_EQ(bar->Corner(), (platform::Point{174, 139}));
}

TEST_F(HotkeysTest, TheCloseButtonLightsUnlessSomethingIsCarried) {
  bar->Open();
  const platform::Point close{97 + 200, 135 + 140};
  bar->MouseMove(close.x, close.y);
  EXPECT_TRUE(bar->CloseHovered());
  spellInHand = true;
  // With a spell in hand the button is not lit, but its zone is still reported.
  bar->MouseMove(close.x + 1, close.y);
  EXPECT_FALSE(bar->CloseHovered());
  EXPECT_EQ(bar->CloseZone(), HotkeysController::kCloseZone);
}

TEST_F(HotkeysTest, HoverShowsTheSlotsTooltip) {
  bar->DropItem(kSword, Slot(5, 1));
  bar->DropSpell(1, Slot(0, 0));
  bar->MouseMove(Slot(5, 1).x, Slot(5, 1).y);
  EXPECT_TRUE(bar->GetTooltip().IsVisible());
  EXPECT_EQ(bar->GetTooltip().ShownKind(), ui::Tooltip::kItem);
  bar->MouseMove(Slot(0, 0).x, Slot(0, 0).y);
  EXPECT_EQ(bar->GetTooltip().ShownKind(), ui::Tooltip::kSpell);
  EXPECT_EQ(bar->GetTooltip().Lines()[0], "Heal");
  bar->MouseMove(Slot(1, 0).x, Slot(1, 0).y);
  EXPECT_FALSE(bar->GetTooltip().IsVisible());
}

TEST_F(HotkeysTest, StoredTextsMakeTheSlots) {
  bar->DropSpell(1, Slot(4, 0));  // slot 4 keeps what it held for "9:5"
  // Each text is read as a type, a colon and digits. "1:45" keeps item 45 although the table has
  // 30 items, and "2:x7" still gives spell 7. "1:", "12" and the too-large number give empty
  // slots. The unknown type 9 leaves slot 4 with the spell dropped before, and slot 15, never
  // written, ends empty.
  Store({{0, "1:45"},
         {1, "0"},
         {2, "2:x7"},
         {3, "1:"},
         {4, "9:5"},
         {5, "2:99999999999"},
         {6, "12"}});
  bar->Load();
  EXPECT_EQ(At(0).id, 45);
  EXPECT_EQ(At(0).type, HotkeyItem::kItem);
  EXPECT_FALSE(At(1).Filled());
  EXPECT_EQ(At(2).id, 7);
  EXPECT_EQ(At(2).type, HotkeyItem::kSpell);
  EXPECT_FALSE(At(3).Filled());
  EXPECT_EQ(At(4).id, 1);
  EXPECT_FALSE(At(5).Filled());
  EXPECT_FALSE(At(6).Filled());
  EXPECT_FALSE(At(15).Filled());
}

TEST(HotkeysDigitsTest, DigitsAreReadPastOtherCharacters) {
  // Digits are joined past other characters, so "4a5" is 45. No digits gives -1. 2147483647 is
  // kept, while 2147483648, one past the largest 32-bit int, gives -1.
  EXPECT_EQ(HotkeysController::ParseDigits("x7"), 7);
  EXPECT_EQ(HotkeysController::ParseDigits("4a5"), 45);
  EXPECT_EQ(HotkeysController::ParseDigits(""), -1);
  EXPECT_EQ(HotkeysController::ParseDigits("2147483647"), 2147483647);
  EXPECT_EQ(HotkeysController::ParseDigits("2147483648"), -1);
}

}  // namespace
}  // namespace windows
