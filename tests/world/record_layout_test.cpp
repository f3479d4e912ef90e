// Each record layout read from bytes written here by hand in piece order, and
// every field written and read back at the largest value of its width.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "table_fixtures.h"
#include "world/class_values.h"
#include "world/item_values.h"
#include "world/npc_values.h"
#include "world/skill_values.h"

namespace world {
namespace {

using fixtures::Encoded;
using fixtures::LoadedFrom;

// Prefixes a file header holding the record type's format magic and a count of one, so recordBytes
// becomes a complete one-record piece.
template <class Record>
std::string PieceOfOne(const std::string& recordBytes) {
  return fixtures::DataTableWriter::Header(Record::kFormat.magic, {}, 1) + recordBytes;
}

TEST(RecordLayoutTest, ItemFieldsInPieceOrder) {
  // Each Encoded pair is {width in bytes, value}. The one-byte field before the text is the name's
  // length, so 5 is followed by the five letters of "Sword".
  const std::string bytes =
      Encoded({{1, 5}}) + "Sword" +
      Encoded({{2, 1201}, {1, 10}, {1, 1}, {1, 5}}) +  // graphic..special
      Encoded({{2, 300}, {2, 301}, {2, 12}, {2, 34}, {2, 56}, {2, 78}, {2, 90}}) +  // hp..armour
      Encoded({{1, 7}}) +                                                           // rd
      Encoded({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}}) +                   // stat bonuses
      Encoded({{1, 11}, {1, 12}, {1, 13}, {1, 14}, {1, 15}, {1, 16}}) +             // resistances
      Encoded({{3, 70000}, {1, 1}, {1, 9}, {2, 20}, {2, 3}}) +                      // spec..class
      Encoded({{2, 21}, {2, 22}, {2, 23}, {2, 24}, {2, 25}, {2, 26}}) +  // stat requirements
      Encoded({{1, 6}, {1, 40}, {1, 12}, {1, 2}, {1, 4}});               // element..size
  // Fixed fields: 1 length + 5 + 14 + 1 + 6 + 6 + 9 + 12 + 5 = 59 bytes, plus 5 for the name. A
  // miscount here would shift every later field.
  ASSERT_EQ(bytes.size(), 59u + 5u);
  // The id is not written into the bytes, yet the expected record carries id 1, so the table must
  // number the first record itself.
  const ItemValues table = LoadedFrom<ItemValues>({PieceOfOne<ItemValue>(bytes)});
  // Asserting the load first makes a failed load show up as one clear failure rather than as a
  // field-by-field mismatch.
  ASSERT_TRUE(table.Pieces().Loaded());
  ItemValue expected;
  expected.id = 1;
  expected.name = "Sword";
  expected.graphic = 1201;
  expected.type = 10;
  expected.subtype = 1;
  expected.special = 5;
  expected.hp = 300;
  expected.tp = 301;
  expected.minDamage = 12;
  expected.maxDamage = 34;
  expected.hit = 56;
  expected.evade = 78;
  expected.armour = 90;
  expected.rd = 7;
  expected.statBonuses = {1, 2, 3, 4, 5, 6};
  expected.resistances = {11, 12, 13, 14, 15, 16};
  // 70000 needs three bytes, which matches the width-3 field in the encoding.
  expected.specValue = 70000;
  expected.gender = 1;
  expected.furtherByte = 9;
  expected.levelRequirement = 20;
  expected.classRequirement = 3;
  expected.statRequirements = {21, 22, 23, 24, 25, 26};
  expected.element = 6;
  expected.elementDamage = 40;
  expected.weight = 12;
  expected.area = 2;
  expected.size = 4;
  EXPECT_EQ(table.GetAt(0), expected);
  // A well-formed piece must be marked Complete, unlike the Damaged piece in the round trip below.
  EXPECT_EQ(table.Pieces().Headers().at(0).status, PieceStatus::Complete);
}

TEST(RecordLayoutTest, NpcFieldsInPieceOrder) {
  const std::string bytes =
      Encoded({{1, 3}}) + "Rat" +
      Encoded({{2, 500}, {1, 3}, {2, 1}, {2, 7}, {2, 6}, {2, 1000}, {3, 99999}}) +
      Encoded({{2, 101}, {2, 102}, {2, 103}, {2, 104}, {2, 105}, {2, 106}}) +
      Encoded({{1, 200}, {2, 4}, {2, 8}, {2, 5}, {2, 9}, {1, 77}, {3, 123456}});
  // Fixed fields: 1 length + 14 + 12 + 13 = 40 bytes, plus 3 for "Rat".
  ASSERT_EQ(bytes.size(), 40u + 3u);
  const NpcValues table = LoadedFrom<NpcValues>({PieceOfOne<NpcValue>(bytes)});
  ASSERT_TRUE(table.Pieces().Loaded());
  NpcValue expected;
  expected.id = 1;
  expected.name = "Rat";
  expected.graphic = 500;
  expected.value2 = 3;
  expected.boss = 1;
  expected.radarValue = 7;
  // The fifth encoded value, 6, must compare equal to NpcType::Shop for this test to pass.
  expected.type = static_cast<std::uint16_t>(NpcType::Shop);
  expected.value6 = 1000;
  expected.value7 = 99999;
  expected.values8To13 = {101, 102, 103, 104, 105, 106};
  expected.value14 = 200;
  expected.element = 4;
  expected.value16 = 8;
  expected.weakness = 5;
  expected.value18 = 9;
  expected.value19 = 77;
  expected.value20 = 123456;
  // NpcValues::GetAt gives a pointer, unlike the other tables, so it is checked for null before
  // being dereferenced.
  ASSERT_NE(table.GetAt(0), nullptr);
  EXPECT_EQ(*table.GetAt(0), expected);
}

TEST(RecordLayoutTest, SkillFieldsInPieceOrder) {
  // Both length bytes, 8 and 5, come before either name, so the two texts follow back to back.
  const std::string bytes =
      Encoded({{1, 8}, {1, 5}}) + "Fireball" + "Burn!" +
      Encoded({{2, 11}, {2, 12}, {2, 13}, {2, 14}}) +  // icon, effect, tp, sp
      Encoded({{1, 5}, {1, 2}, {1, 3}, {3, 1}}) +      // cast time, type, value 7, kind
      Encoded({{1, 6}, {2, 250}}) +                    // element, element damage
      Encoded({{1, 2}, {1, 0}, {1, 9}, {1, 3}}) +      // target restriction..area
      Encoded({{2, 15}, {2, 16}, {2, 17}, {2, 18}, {2, 19}, {2, 20}}) +  // value 15..armour
      Encoded({{1, 21}, {2, 22}, {2, 23}, {1, 24}}) +  // rd, heal, value 23, value 24
      Encoded({{2, 25}, {2, 26}, {2, 27}, {2, 28}, {2, 29}, {2, 30}});
  // Fixed fields: 2 lengths + 6 + 6 + 3 + 4 + 12 + 6 + 12 = 53 bytes, plus 8 for "Fireball" and 5
  // for "Burn!".
  ASSERT_EQ(bytes.size(), 53u + 8u + 5u);
  const SkillValues table = LoadedFrom<SkillValues>({PieceOfOne<SkillValue>(bytes)});
  ASSERT_TRUE(table.Pieces().Loaded());
  SkillValue expected;
  expected.id = 1;
  expected.name = "Fireball";
  expected.shout = "Burn!";
  expected.icon = 11;
  expected.effect = 12;
  expected.tpCost = 13;
  expected.spCost = 14;
  expected.castTime = 5;
  expected.type = 2;
  expected.value7 = 3;
  expected.kind = 1;
  expected.element = 6;
  expected.elementDamage = 250;
  expected.targetRestriction = 2;
  expected.targetType = 0;
  expected.value13 = 9;
  expected.area = 3;
  expected.value15 = 15;
  expected.minDamage = 16;
  expected.maxDamage = 17;
  expected.hit = 18;
  expected.evade = 19;
  expected.armour = 20;
  expected.rd = 21;
  expected.healAmount = 22;
  expected.value23 = 23;
  expected.value24 = 24;
  expected.values25To30 = {25, 26, 27, 28, 29, 30};
  EXPECT_EQ(table.GetAt(0), expected);
}

TEST(RecordLayoutTest, ClassKeepsTheParentBeforeTheTypeInThePiece) {
  const std::string bytes =
      Encoded({{1, 4}}) + "Mage" +
      Encoded({{1, 2}, {1, 7}, {2, 31}, {2, 32}, {2, 33}, {2, 34}, {2, 35}, {2, 36}});
  // 1 length + 2 + 12 = 15 bytes, plus 4 for "Mage".
  ASSERT_EQ(bytes.size(), 15u + 4u);
  const ClassValues table = LoadedFrom<ClassValues>({PieceOfOne<ClassValue>(bytes)});
  ASSERT_TRUE(table.Pieces().Loaded());
  ClassValue expected;
  expected.id = 1;
  expected.name = "Mage";
  expected.parent = 2;
  expected.type = 7;
  expected.values = {31, 32, 33, 34, 35, 36};
  EXPECT_EQ(table.GetAt(0), expected);
}

// Sets every field to the largest value its width holds and every name to
// the longest a length byte allows.
struct LargestValues {
  void Names(std::string& name) { name.assign(252, 'n'); }
  // Handles records with two names. Filling them with different letters makes a swapped or merged
  // pair fail the comparison.
  void Names(std::string& name, std::string& second) {
    name.assign(252, 'n');
    second.assign(252, 's');
  }
  template <class Field>
  void Number(Field& field, int width) {
    // width is used directly as the index, so only widths 1 to 3 give a real value. Index 0 is a
    // placeholder.
    static constexpr int kLargest[] = {0, 252, 64008, 16194276};
    field = static_cast<Field>(kLargest[width]);
  }
};

template <class Table, class Record>
void ExpectRoundTrip() {
  // Record 0 keeps its defaults and record 1 gets the largest values. Record 2 gets a short name,
  // so a reader that lost its place after the long names would fail on it.
  std::vector<Record> records(3);
  LargestValues largest;
  // Visit passes each field of the record, with its width, to the visitor's Names or Number
  // overloads.
  Record::Visit(largest, records[1]);
  records[2].name = "Last";
  const Table table = LoadedFrom<Table>(fixtures::DataTableWriter::Pieces(records, {}));
  ASSERT_TRUE(table.Pieces().Loaded());
  ASSERT_EQ(table.Count(), 3);
  // Comparisons use the copies from fixtures::Numbered rather than records itself, since the table
  // supplies the ids.
  const std::vector<Record> expected = fixtures::Numbered(records);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto& read = table.GetAt(i);
    // GetAt returns a pointer for some tables and a record for others. The branch picks the
    // matching comparison at compile time.
    if constexpr (std::is_pointer_v<std::decay_t<decltype(read)>>) {
      ASSERT_NE(read, nullptr);
      EXPECT_EQ(*read, expected[static_cast<std::size_t>(i)]);
    } else {
      EXPECT_EQ(read, expected[static_cast<std::size_t>(i)]);
    }
  }
  // The long names were read whole and marked the piece.
  EXPECT_TRUE(table.Pieces().Damaged());
}

TEST(RecordLayoutTest, EveryLayoutRoundTripsAtTheLargestValues) {
  ExpectRoundTrip<ItemValues, ItemValue>();
  ExpectRoundTrip<NpcValues, NpcValue>();
  ExpectRoundTrip<SkillValues, SkillValue>();
  ExpectRoundTrip<ClassValues, ClassValue>();
}

}  // namespace
}  // namespace world
