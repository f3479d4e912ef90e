/*
 * Runs ItemUse::UseItem over a table of rows and compares one ordered log with each row's expected
 * lines. Each row has its own item, character, worn items and inventory state. Use wires every
 * service to new fixtures. The callbacks for status lines, notifications, documents and emotes
 * push onto the log as they fire, and the logging sound service shares that log. The sent
 * requests, an open message box and an open input box are added only after the use returns. A
 * second test checks how RequirementText spells out stat requirements.
 */
#include "windows/item_use.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "item_fixtures.h"

namespace windows {
namespace {

using namespace fixtures;

// One use of an item with the own character, the worn items and the
// inventory as the row sets them; everything the use did, in order.
struct UseCase {
  const char* name;
  std::int32_t id;
  std::vector<std::string> expected;
  // In the rows the first four numbers act as HP, max HP, TP and max TP: 40 of 100 lets the HP
  // potion through and 10 of 50 the TP potion, while these full defaults make both potions
  // unneeded.
  OwnCharacter own = {100, 100, 50, 50, 5, 1, {4, 4, 4, 4, 4, 4}, 0, 0, 0, false};
  // Slot to worn item id; any slot not listed reads as 0 through the equipped callback.
  std::map<std::int32_t, std::int32_t> worn = {};
  bool hotswapTried = false;
  // The grid is filled up with one-cell items.
  bool full = false;
  // When true, one of the item is put in the inventory before the use; the "not held" row shows
  // that without it the use stops at notify 1 and sound 51.
  bool held = true;
};

// Builds every fixture anew for each row, so no inventory, popup or request state carries from one
// row to the next.
std::vector<std::string> Use(const UseCase& c) {
  std::vector<std::string> log;
  const world::ItemValues items = Items();
  const world::ClassValues classes = Classes();
  test_support::LoggingSfx sfx(log);
  test_support::RequestRecorder recorder;
  ui::GamePopups popups;
  InventoryController inventory({&items, nullptr, nullptr, {}, {}});
  ItemUseServices s;
  s.items = &items;
  s.classes = &classes;
  s.sfx = &sfx;
  s.requests = &recorder.requests;
  s.popups = &popups;
  // Reads the row's character on each call through the reference to c, which outlives the use.
  s.own = [&] { return c.own; };
  s.equipped = [&](std::int32_t slot) {
    const auto it = c.worn.find(slot);
    return it == c.worn.end() ? 0 : it->second;
  };
  s.setStatus = [&](std::int32_t kind, const std::string& text) {
    log.push_back("status " + std::to_string(kind) + " " + text);
  };
  s.holdStatusLine = [&] { log.push_back("hold"); };
  s.text = Text;
  s.pairedText = Paired;
  // Every notification is of the item used; another would show.
  s.notify = [&](std::int32_t id, std::int32_t mode) {
    log.push_back("notify " + (id == c.id ? "" : "of " + std::to_string(id) + " ") +
                  std::to_string(mode));
  };
  // Only skill 9 counts as known, so the skill book, which teaches 9, is refused with the
  // already-learned status.
  s.hasSpell = [](std::int32_t skill) { return skill == 9; };
  // Every map bans teleport here, so the scroll row ends at the T121 status.
  s.teleportBlocked = [] { return true; };
  s.openDocument = [&](std::int32_t n) { log.push_back("document " + std::to_string(n)); };
  s.emote = [&](std::int32_t n) { log.push_back("emote " + std::to_string(n)); };
  ItemUse use(inventory, s);
  if (c.held) inventory.AddAmount(c.id, 1);
  // Ids outside the table take one cell each.
  for (std::int32_t id = 2000; c.full && inventory.AddAmount(id, 1); ++id) {
  }
  if (c.hotswapTried) inventory.SetHotswapTried();
  use.UseItem(c.id, 2);
  // Requests are read off the recorder only now, so in the expected lines every "sent" entry comes
  // after the sounds and statuses of the same use.
  for (const std::string& line : recorder.sink.Lines()) log.push_back("sent " + line);
  if (popups.message.open)
    log.push_back("message " + std::to_string(popups.message.purpose) + " " +
                  popups.message.caption);
  if (popups.input.open) log.push_back("input " + std::to_string(popups.input.purpose));
  return log;
}

std::string Sent(std::int32_t family, std::int32_t action,
                 std::initializer_list<std::pair<int, std::uint32_t>> fields) {
  return "sent " + Request(family, action, fields);
}

TEST(ItemUseTest, EveryTypeAndRefusal) {
  // The UseCase defaults, named so that rows which set later fields can still pass the plain
  // character.
  const OwnCharacter normal = UseCase{}.own;
  const OwnCharacter hurt = {40, 100, 50, 50, 5, 1, {4, 4, 4, 4, 4, 4}, 0, 0, 0, false};
  const OwnCharacter drained = {100, 100, 10, 50, 5, 1, {4, 4, 4, 4, 4, 4}, 0, 0, 0, false};
  // Meets the boot and armour checks the default fails; its later fields match the morph's skin 3
  // and the hair tool's style 2, and its last flag marks an effect as running.
  const OwnCharacter strong = {100, 100, 50, 50, 12, 2, {5, 1, 1, 3, 1, 1}, 1, 3, 2, true};
  // Class 3 derives from class 2, so the gloves for class 2 pass here, where class 1 gets T405
  // followed by the class name.
  const OwnCharacter paladin = {100, 100, 50, 50, 12, 3, {5, 1, 1, 3, 1, 1}, 1, 0, 0, false};
  // Compared character for character with the status the use sets.
  const std::string hotswap =
      "status 3 This server not (yet) support item-hotswap, please unequip the equiped weapon "
      "first.";
  // Rows that end early take the remaining UseCase defaults: the full character, nothing worn, the
  // item held, the grid not full. The first row uses id kItemCount + 1, one past the table, and
  // expects nothing at all.
  const UseCase cases[] = {
      {"outside the table", kItemCount + 1, {}, normal, {}, false, false, false},
      {"not held", kPlain, {"notify 1", "sound 51"}, normal, {}, false, false, false},
      {"HP potion at full HP", kHpPotion, {"notify 2", "status 2 There was no need to use I2"}},
      {"HP potion hurt", kHpPotion, {"notify 0", "sound 47", Sent(14, 10, {{2, kHpPotion}})}, hurt},
      {"TP potion at full TP",
       kTpPotion,
       {"notify 2", "status 2 There was no need to use I3"},
       hurt},
      {"TP potion drained",
       kTpPotion,
       {"notify 0", "sound 47", Sent(14, 10, {{2, kTpPotion}})},
       drained},
      {"both potion, one full",
       kBothPotion,
       {"notify 0", "sound 47", Sent(14, 10, {{2, kBothPotion}})},
       hurt},
      {"transformation to the same skin",
       kMorph,
       {"status 4 The transformation aborted.", "sound 55"},
       strong},
      {"transformation", kMorph, {"notify 0", "sound 40", Sent(14, 10, {{2, kMorph}})}},
      {"skill already known", kSkillBook, {"status 4 You already learned this skill.", "sound 55"}},
      {"teleport on a banning map", kScroll, {"status 2 T121"}},
      {"experience", kExpReward, {"notify 0", "sound 19", Sent(14, 10, {{2, kExpReward}})}},
      {"beverage", kAle, {"notify 0", "sound 47", Sent(14, 10, {{2, kAle}})}},
      {"hair dye", kDye, {"notify 0", "sound 48", Sent(14, 10, {{2, kDye}})}},
      {"document", kDocument, {"document 4", "sound 49"}},
      {"certificate", kCertificate, {"sound 19", "input 12"}},
      {"medicine asks first", kMedicine, {"notify 0", "sound 47", "message 15 P106a"}},
      {"effect item", kSpark, {"notify 0", "sound 40", Sent(14, 10, {{2, kSpark}})}},
      {"effect item while an effect runs", kSpark, {"notify 0", "sound 40"}, strong},
      {"hair tool, same style",
       kHairtool,
       {"notify 2", "status 2 There was no need to use I21"},
       strong},
      {"hair tool", kHairtool, {"notify 0", "sound 40", Sent(14, 10, {{2, kHairtool}})}},
      {"hair cut",
       kHairCut,
       {"notify 0", "emote 6", "sound 67", Sent(14, 10, {{2, kHairCut}})},
       strong},
      {"plain item", kPlain, {}},
      {"wrong class", kGloves, {"status 4 T405knight", "hold", "sound 54"}},
      {"derived class", kGloves, {"sound 45", Sent(30, 7, {{2, kGloves}, {1, 0}})}, paladin},
      {"level too low", kCrown, {"status 4 T412LVL 10", "sound 55"}},
      {"stats too low", kBoots, {"status 4 T4125 STR 3 AGI ", "sound 55"}},
      {"stats met", kBoots, {"sound 45", Sent(30, 7, {{2, kBoots}, {1, 0}})}, strong},
      {"weapon slot empty", kSword, {"sound 44", Sent(30, 7, {{2, kSword}, {1, 0}})}},
      {"weapon over a weapon, first try",
       kSword,
       {"sound 44", Sent(30, 7, {{2, kSword}, {1, 0}})},
       normal,
       {{4, kSword}}},
      {"weapon over a weapon, swap unsupported",
       kSword,
       {hotswap, "hold", "sound 55"},
       normal,
       {{4, kSword}},
       true},
      {"weapon over a weapon, no room",
       kSword,
       {"sound 52", "status 3 T82"},
       normal,
       {{4, 999}},
       false,
       true},
      {"armour of the other gender", kArmour, {"status 4 T80", "sound 54"}},
      {"armour", kArmour, {"sound 45", Sent(30, 7, {{2, kArmour}, {1, 0}})}, strong},
      {"hat slot taken", kHat, {"status 4 T81", "sound 55"}, normal, {{1, kCrown}}},
      {"ring first sub-slot", kRing, {"sound 43", Sent(30, 7, {{2, kRing}, {1, 0}})}},
      {"ring second sub-slot",
       kRing,
       {"sound 43", Sent(30, 7, {{2, kRing}, {1, 1}})},
       normal,
       {{9, kRing}}},
      {"ring both taken", kRing, {"status 4 T81", "sound 55"}, normal, {{9, kRing}, {10, kRing}}},
  };
  // The row's name labels any failing comparison.
  for (const UseCase& c : cases) EXPECT_EQ(Use(c), c.expected) << c.name;
}

// Each nonzero entry is written as number, stat name and a trailing space, in stat order, and
// zeros are skipped: {5, 0, 2, 3, 0, 1} gives the STR, WIS, AGI and CHA parts, and an empty set
// gives the empty string. The "stats too low" row shows the same text appended straight after
// T412.
TEST(ItemUseTest, RequirementTextListsEveryNonZeroRequirementInOrder) {
  EXPECT_EQ(ItemUse::RequirementText({5, 0, 2, 3, 0, 1}), "5 STR 2 WIS 3 AGI 1 CHA ");
  EXPECT_EQ(ItemUse::RequirementText({}), "");
}

}  // namespace
}  // namespace windows
