/*
 * Checks ItemValues lookups over small tables built by two helpers: Item makes a named record with
 * a type and a spec value, and Table loads a list of such records as a single piece. The by-id
 * getters count ids from 1 and answer -1 outside the table, except weight, which answers 0. GetAt
 * instead takes a 0-based index and clamps it. FindByName matches text inside names in table
 * order, and GetKeyName looks only at records of type Key.
 */
#include "world/item_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table_fixtures.h"

namespace world {
namespace {

using fixtures::LoadedFrom;
using fixtures::OnePiece;

// Fields the caller does not set stay as fixtures::Named leaves them, and the enum type is stored
// as its one-byte number.
ItemValue Item(std::string name, ItemType type, int specValue = 0) {
  ItemValue item = fixtures::Named<ItemValue>(std::move(name));
  item.type = static_cast<std::uint8_t>(type);
  item.specValue = specValue;
  return item;
}

ItemValues Table(const std::vector<ItemValue>& items) {
  // The record count handed with the piece equals the list size, so an empty list still loads, as
  // the empty-table test requires.
  return LoadedFrom<ItemValues>({OnePiece(items, static_cast<int>(items.size()))});
}

TEST(ItemValuesTest, GettersByIdAnswerMinusOneOutsideTheTableButWeightZero) {
  ItemValue sword = Item("Sword", ItemType::Weapon, 77);
  sword.graphic = 40;
  sword.subtype = 1;
  sword.special = 5;
  sword.gender = 1;
  sword.classRequirement = 3;
  sword.size = 4;
  sword.weight = 9;
  const ItemValues table = Table({sword, Item("Gold", ItemType::Currency)});
  struct Getter {
    const char* name;
    // A pointer to a const getter member, so one loop can run every getter against the same ids.
    int (ItemValues::*get)(int) const;
    int first;
    int outside;
  };
  const Getter getters[] = {
      {"graphic", &ItemValues::GetGraphic, 40, -1},
      {"type", &ItemValues::GetType, 10, -1},
      {"subtype", &ItemValues::GetSubtype, 1, -1},
      {"special", &ItemValues::GetSpecial, 5, -1},
      {"spec value", &ItemValues::GetSpecValue, 77, -1},
      {"gender", &ItemValues::GetGenderValue, 1, -1},
      {"class requirement", &ItemValues::GetClassRequirement, 3, -1},
      {"size", &ItemValues::GetSize, 4, -1},
      {"weight", &ItemValues::GetWeight, 9, 0},
  };
  for (const Getter& g : getters) {
    SCOPED_TRACE(g.name);
    EXPECT_EQ((table.*g.get)(1), g.first);
    // Ids 0, 3 and -7 all fall outside this two-record table, whose ids run from 1 to 2.
    EXPECT_EQ((table.*g.get)(0), g.outside);
    EXPECT_EQ((table.*g.get)(3), g.outside);
    EXPECT_EQ((table.*g.get)(-7), g.outside);
  }
  // Gold is record 2, and ItemType::Currency reads back as type 2, while the sword's Weapon type
  // reads back as 10.
  EXPECT_EQ(table.GetType(2), 2);
  EXPECT_EQ(table.GetName(2), "Gold");
  EXPECT_EQ(table.GetName(3), "");
}

TEST(ItemValuesTest, GetAtClampsAndAnEmptyTableGivesANeutralRecord) {
  const ItemValues table = Table({Item("First", ItemType::General), Item("Last", ItemType::Key)});
  // GetAt is 0-based and clamps: -5 gives the first record, and 2 or 1000 give the last.
  EXPECT_EQ(table.GetAt(-5).name, "First");
  EXPECT_EQ(table.GetAt(1).name, "Last");
  EXPECT_EQ(table.GetAt(2).name, "Last");
  EXPECT_EQ(table.GetAt(1000).id, 2);

  const ItemValues empty = Table({});
  ASSERT_TRUE(empty.Pieces().Loaded());
  for (const int index : {-1, 0, 5}) {
    // With no records there is nothing to clamp to, so a default-constructed ItemValue comes back.
    EXPECT_EQ(empty.GetAt(index), ItemValue{});
    EXPECT_EQ(empty.GetAt(index).id, 0);
  }
  EXPECT_EQ(empty.GetName(1), "");
  EXPECT_EQ(empty.GetWeight(1), 0);
}

TEST(ItemValuesTest, FindByNameTakesTheFirstNameContainingTheText) {
  const ItemValues table =
      Table({Item("Ax", ItemType::Weapon), Item("Battle axe", ItemType::Weapon),
             Item("Axe", ItemType::Weapon), Item("Bread", ItemType::Potion)});
  struct Case {
    const char* text;
    int id;  // 0: none
  };
  const Case cases[] = {
      {"AXE", 2},  // no exact-match pass: the later "Axe" loses
      {"axe", 2}, {"BREAD", 4},
      {"rea", 4}, {"Ax", 0},  // two letters find nothing, even an exact name
      {"", 0},    {"sword", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A null result is counted as id 0, so missing and found cases compare alike.
    const ItemValue* found = table.FindByName(c.text);
    EXPECT_EQ(found == nullptr ? 0 : found->id, c.id);
  }
}

TEST(ItemValuesTest, KeyNamesComeOnlyFromKeys) {
  const ItemValues table =
      Table({Item("Scroll 12", ItemType::VisualDocument, 12), Item("Iron key", ItemType::Key, 3),
             Item("Brass key", ItemType::Key, 12), Item("Copper key", ItemType::Key, 12)});
  // Both keys carry 12, and the earlier one wins. The scroll with 12 is passed over because it is
  // not a key.
  EXPECT_EQ(table.GetKeyName(12), "Brass key");
  EXPECT_EQ(table.GetKeyName(3), "Iron key");
  EXPECT_EQ(table.GetKeyName(4), "");
}

}  // namespace
}  // namespace world
