/*
 * Tests Tooltip against tiny item, skill and class tables built in the fixture and wired into
 * TooltipSources, along with config and a fixed-width measurer. Ids are 1-based positions in those
 * tables. A tooltip is made with the sources and an anchor; the Show calls build its lines, and
 * the tests read back lines, colour indices, the box, widths and scroll rows. Extended tooltips
 * and element icons start on; one test turns them off.
 */
#include "ui/tooltip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config.h"
#include "support/chat_test_support.h"
#include "world/class_values.h"
#include "world/item_values.h"
#include "world/skill_values.h"
#include "world/table_fixtures.h"

namespace ui {
namespace {

using world::fixtures::LoadedFrom;
using world::fixtures::OnePiece;

// Wraps all records into a single piece whose count is the vector's size, then loads the table
// from it.
template <class Table, class Record>
Table TableOf(const std::vector<Record>& records) {
  return LoadedFrom<Table>({OnePiece(records, static_cast<int>(records.size()))});
}

// Sets only the name and type; every other field keeps its default.
world::ItemValue Item(std::string name, int type) {
  world::ItemValue item;
  item.name = std::move(name);
  item.type = static_cast<std::uint8_t>(type);
  return item;
}

// Sets every field a weapon tooltip can print; case 3 of ItemLinesByTypeAndAmount lists the
// resulting lines, with zero resistances and requirements left out.
world::ItemValue FullWeapon() {
  world::ItemValue sword = Item("Sword", 10);
  sword.special = 3;
  sword.minDamage = 4;
  sword.maxDamage = 9;
  sword.area = 2;
  sword.element = 6;
  sword.elementDamage = 12;
  sword.hp = 5;
  sword.tp = 7;
  sword.hit = 3;
  sword.armour = 2;
  sword.statBonuses = {1, 2, 3, 4, 5, 6};
  sword.resistances = {0, 1, 0, 2, 0, 0};
  sword.levelRequirement = 10;
  sword.statRequirements = {8, 0, 9, 7, 6, 0};
  return sword;
}

class TooltipTest : public testing::Test {
 protected:
  TooltipTest() {
    world::ItemValue gold = Item("Gold", 2);
    world::ItemValue potion = Item("Red Potion", 3);
    potion.hp = 50;
    world::ItemValue classed = Item("Staff", 10);
    classed.classRequirement = 2;
    classed.levelRequirement = 4;
    classed.statRequirements = {3, 3, 3, 3, 3, 3};
    world::ItemValue change = Item("Mask", 5);
    change.specValue = 4;
    world::ItemValue cursed = Item("Dark Ring", 19);
    cursed.special = 5;
    world::ItemValue book = Item("Tome", 7);
    book.specValue = 2;
    // Record order fixes the ids: 1 Gold, 2 Red Potion, 3 Sword, 4 Staff, 5 Mask, 6 Dark Ring, 7
    // Tome, 8 unnamed.
    items = TableOf<world::ItemValues>(std::vector<world::ItemValue>{
        gold, potion, FullWeapon(), classed, change, cursed, book, Item("", 1)});

    world::SkillValue heal;
    heal.name = "Heal";
    heal.kind = 0;
    heal.targetType = 1;
    heal.healAmount = 30;
    heal.tpCost = 6;
    world::SkillValue fire;
    fire.name = "Fire Rain";
    fire.kind = 1;
    fire.area = 3;
    fire.minDamage = 2;
    fire.maxDamage = 8;
    fire.element = 6;
    fire.elementDamage = 5;
    fire.hit = 4;
    fire.tpCost = 10;
    fire.spCost = 3;
    skills = TableOf<world::SkillValues>(std::vector<world::SkillValue>{heal, fire});
    world::ClassValue fighter;
    fighter.name = "Fighter";
    world::ClassValue mage;
    mage.name = "Mage";
    // classRequirement 2 on the Staff names the second class, "Mage"; the Tome's specValue 2 names
    // the second skill, "Fire Rain".
    classes = TableOf<world::ClassValues>(std::vector<world::ClassValue>{fighter, mage});
    sources.items = &items;
    sources.skills = &skills;
    sources.classes = &classes;
    sources.config = &config;
    sources.measurer = &measurer;
    config.SetExtendedTooltip(true);
    config.SetElementalIcons(true);
  }

  // Lines() can hold more entries than are in use, so only the first LineCount are copied.
  std::vector<std::string> Shown(const Tooltip& tip) const {
    return {tip.Lines().begin(), tip.Lines().begin() + tip.LineCount()};
  }

  world::ItemValues items{"unused", false};
  world::SkillValues skills{"unused", false};
  world::ClassValues classes{"unused", false};
  core::Config config{core::Config::Mode::Client, "/nonexistent/quarvel-tooltip-test"};
  test_support::FixedWidthMeasurer measurer;
  // Filled in the constructor after the tables are loaded. raiseViewportRedraw is set only by the
  // scroll test.
  TooltipSources sources;
};

TEST_F(TooltipTest, ItemLinesByTypeAndAmount) {
  struct Case {
    int item;
    int amount;
    std::vector<std::string> lines;
  };
  // Gold always shows its amount in front, even 0 or 1; other items add "xN" only above 1. Area 2
  // prints as 3x3, element 6 as "fire", and an unnamed item gets a name built from its id.
  const Case cases[] = {
      {1, 1, {"1 Gold", "currency"}},
      {1, 0, {"0 Gold", "currency"}},
      {2, 5, {"Red Potion x5", "potion + 50hp"}},
      {2, 1, {"Red Potion", "potion + 50hp"}},
      {3,
       1,
       {"Sword", "wearable weapon", "aoe: 4-9 (3x3)", "damage: 12 fire", "add+ 5hp 7tp",
        "plus+ 3hit 2ar", "stat+ 1s 2i 3w 4a", "res+ 1d 2a", "req: 10LVL 8s 9w 7a"}},
      // A class hides the stat requirements.
      {4, 1, {"Staff", "wearable weapon", "req: Mage (4LVL)"}},
      {5, 1, {"Mask", "transformation", "", ""}},
      {7, 1, {"Tome", "skill book", "'Fire Rain'"}},
      {8, 1, {"NoName-8", "general item"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Tooltip tip(&sources, 0, 0, 2);
    tip.ShowItem(c.item, c.amount);
    EXPECT_EQ(Shown(tip), c.lines);
  }
}

// ColourIndex(0) follows the item's special value (Sword 3, Dark Ring 5), and the Sword's type
// line uses index 5.
TEST_F(TooltipTest, NameColoursFollowTheSpecialValueAndTheCursedMark) {
  Tooltip tip(&sources, 0, 0, 2);
  tip.ShowItemOnce(3);
  EXPECT_EQ(tip.ColourIndex(0), 3);
  EXPECT_EQ(tip.ColourIndex(1), 5);
  tip.ShowItemOnce(6);
  EXPECT_EQ(tip.ColourIndex(0), 5);
  EXPECT_EQ(Shown(tip)[1], "wearable ring");
  // Hide comes first so the same id is built afresh with the cursed mark, which turns the name to
  // colour 8 and the type to "cursed ring".
  tip.SetMarkCursed(true);
  tip.Hide();
  tip.ShowItemOnce(6);
  EXPECT_EQ(tip.ColourIndex(0), 8);
  EXPECT_EQ(Shown(tip)[1], "cursed ring");
}

// Heal (kind 0, target 1) prints as a self heal with its type line in colour 7. Fire Rain's area 3
// prints as 5x5, its hit as "amp+", and both costs go on one use line.
TEST_F(TooltipTest, SpellLines) {
  Tooltip tip(&sources, 0, 0, 2);
  tip.ShowSpell(1);
  EXPECT_EQ(Shown(tip), (std::vector<std::string>{"Heal", "type : self heal +30", "use: 6tp"}));
  EXPECT_EQ(tip.ColourIndex(1), 7);
  tip.ShowSpell(2);
  EXPECT_EQ(Shown(tip),
            (std::vector<std::string>{"Fire Rain", "type : aoe attack (5x5)", "damage: 2-8",
                                      "damage: 5 fire", "amp+ 4hit", "use: 10tp 3sp"}));
  EXPECT_EQ(tip.ElementIcon(), 6);
}

// ShowItemOnce after a spell of the same id still rebuilds, because the shown kind differs.
TEST_F(TooltipTest, ASpellAndAnItemOfOneIdAreDifferentTooltips) {
  Tooltip tip(&sources, 0, 0, 2);
  tip.ShowItemOnce(2);
  tip.ShowSpell(2);
  EXPECT_EQ(tip.Lines()[0], "Fire Rain");
  EXPECT_EQ(tip.ShownKind(), Tooltip::kSpell);
  tip.ShowItemOnce(2);
  EXPECT_EQ(tip.Lines()[0], "Red Potion");
}

// Refresh with another id changes nothing. With the shown id it rewrites the amount, and a zero
// amount hides the tooltip, so a later Hide reports false.
TEST_F(TooltipTest, RefreshFollowsTheShownItemsAmountAndHidesAtZero) {
  Tooltip tip(&sources, 0, 0, 2);
  tip.ShowItem(2, 3);
  tip.Refresh(1, 9);
  EXPECT_EQ(tip.Lines()[0], "Red Potion x3");
  tip.Refresh(2, 4);
  EXPECT_EQ(tip.Lines()[0], "Red Potion x4");
  tip.Refresh(2, 0);
  EXPECT_FALSE(tip.IsVisible());
  EXPECT_FALSE(tip.Hide());
}

// The measurer gives 10 px per character and 15 px per row. "Sword" is 50 px wide, plus 20 of
// margin; one row is 15 high, plus 8.
TEST_F(TooltipTest, ShortTooltipsShowTheNameOnly) {
  config.SetExtendedTooltip(false);
  config.SetElementalIcons(false);
  Tooltip tip(&sources, 100, 100, 2);
  tip.SetVerticalMode(1);
  tip.ShowItemOnce(3);
  EXPECT_EQ(Shown(tip), std::vector<std::string>{"Sword"});
  EXPECT_EQ(tip.ElementIcon(), 0);
  // One row high, as wide as the name; the vertical mode has no effect.
  EXPECT_EQ(tip.Box(), platform::Rect::FromSize(100, 100, 2 * 10 + 50, 2 * 4 + 15));
}

// The widest line has 19 characters, which is 190 px. More than seven lines add 8 px for the
// arrows.
TEST_F(TooltipTest, MeasuringLeavesRoomForTheIconAndTheArrows) {
  Tooltip tip(&sources, 0, 0, 2);
  tip.ShowItemOnce(3);
  // "req: 10LVL 8s 9w 7a" is the widest line; nine lines add the arrows.
  EXPECT_EQ(tip.ContentWidth(), 190 + 8);
  EXPECT_EQ(tip.IconX(), 54);
  // When the measurer cannot begin, the width no longer comes from the text.
  measurer.canBegin = false;
  Tooltip failed(&sources, 0, 0, 2);
  failed.ShowSpell(2);
  EXPECT_EQ(failed.ContentWidth(), 6);
}

// The box is w = 20 + 200 by h = 8 + 45 at the anchor until offsets and limits move it.
TEST_F(TooltipTest, PlacementByLimitsGapsAndModes) {
  Tooltip tip(&sources, 252, 350, 2);
  tip.ShowSpell(1);  // three lines, widest "type : self heal +30" (200 px)
  const int w = 20 + 200;
  const int h = 8 + 45;
  EXPECT_EQ(tip.Box(), platform::Rect::FromSize(252, 350, w, h));
  tip.SetOffsetX(135);
  tip.SetOffsetY(52);
  tip.SetRightLimit(566, 55);
  tip.SetBottomLimit(446, 10);
  tip.SetExtraShiftY(-1);
  // Past the right limit it stands left of the anchor; past the bottom it
  // rises to the limit less the gap.
  const int y = 446 - 10 - h - 52;
  // Left of the anchor: 252 − (220 + 55) + 135 = 112. Top: 446 − 10 − 53 = 383, which is the
  // bottom limit less the gap and the height.
  EXPECT_EQ(tip.Box(), platform::Rect::FromSize(252 - (w + 55) + 135, y + 52, w, h));

  Tooltip above(&sources, 100, 200, 2);
  above.ShowSpell(1);
  above.SetVerticalMode(1);
  above.SetBottomLimit(0, 5);
  // Mode 1 puts the box wholly above the anchor: 200 − (53 + 5) = 142. Mode 2 raises it half as
  // far: 200 − 29 = 171.
  EXPECT_EQ(above.Box().top, 200 - (h + 5));
  above.SetVerticalMode(2);
  EXPECT_EQ(above.Box().top, 200 - (h + 5) / 2);
}

TEST_F(TooltipTest, SevenLinesScrollByOneBelowThePinnedRows) {
  int redraws = 0;
  sources.raiseViewportRedraw = [&redraws] { ++redraws; };
  Tooltip tip(&sources, 0, 0, 2);
  tip.ShowItemOnce(4);
  EXPECT_FALSE(tip.ScrollDown());
  tip.ShowItemOnce(3);  // nine lines
  EXPECT_TRUE(tip.ScrollDown());
  EXPECT_TRUE(tip.ScrollDown());
  EXPECT_TRUE(tip.ScrollDown());
  EXPECT_TRUE(tip.ScrollDown());
  EXPECT_EQ(tip.FirstScrolledLine(), 3);
  // Three steps reach the end; the fourth ScrollDown returns true without moving, so only three
  // redraws are counted.
  EXPECT_EQ(redraws, 3);
  EXPECT_EQ(tip.RowText(0), "Sword");
  EXPECT_EQ(tip.RowText(1), "wearable weapon");
  EXPECT_EQ(tip.RowText(2), "plus+ 3hit 2ar");
  EXPECT_EQ(tip.RowText(5), "req: 10LVL 8s 9w 7a");
  EXPECT_TRUE(tip.ScrollUp());
  EXPECT_EQ(tip.FirstScrolledLine(), 2);
  // A new build starts at the top again.
  tip.ShowSpell(2);
  EXPECT_EQ(tip.FirstScrolledLine(), 0);
}

}  // namespace
}  // namespace ui
