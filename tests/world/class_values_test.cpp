/*
 * Tests the parent walk and the clamped lookup of ClassValues over tables loaded from one
 * in-memory piece. Class builds a named record with a given parent id, and Table packs the records
 * into a single piece whose record count is the number of records, then loads it.
 */
#include "world/class_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table_fixtures.h"

namespace world {
namespace {

ClassValue Class(std::string name, int parent) {
  ClassValue value = fixtures::Named<ClassValue>(std::move(name));
  // The parent is stored in one byte: 200 fits, but values above 255 would wrap.
  value.parent = static_cast<std::uint8_t>(parent);
  return value;
}

ClassValues Table(const std::vector<ClassValue>& classes) {
  return fixtures::LoadedFrom<ClassValues>(
      {fixtures::OnePiece(classes, static_cast<int>(classes.size()))});
}

TEST(ClassValuesTest, IsSameOrDerivedWalksTheParents) {
  // 1 Peasant, 2 Warrior, 3 Knight (child of 2), 4 Paladin (child of 3).
  const ClassValues table =
      Table({Class("Peasant", 0), Class("Warrior", 0), Class("Knight", 2), Class("Paladin", 3)});
  struct Case {
    int classId;
    int required;
    bool met;
  };
  // Class 0 meets a requirement of 0, but 0 does not meet 3; class 4 meets 2 by walking through
  // its parent 3.
  const Case cases[] = {
      {0, 0, true}, {3, 0, true},  {0, 3, false}, {3, 3, true},  {3, 2, true},
      {4, 2, true}, {2, 3, false}, {3, 1, false}, {1, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.classId << " needs " << c.required);
    EXPECT_EQ(table.IsSameOrDerived(c.classId, c.required), c.met);
  }
}

TEST(ClassValuesTest, BrokenParentsNeitherReadOutsideNorLoop) {
  // 1 names itself, 2 and 3 name each other, 4 names a class not in the table.
  const ClassValues table =
      Table({Class("Self", 1), Class("Ping", 3), Class("Pong", 2), Class("Orphan", 200)});
  EXPECT_FALSE(table.IsSameOrDerived(1, 4));
  EXPECT_FALSE(table.IsSameOrDerived(2, 1));
  EXPECT_TRUE(table.IsSameOrDerived(2, 3));
  EXPECT_FALSE(table.IsSameOrDerived(4, 1));
  // A parent id that names no class in the table still matches when it is the required id.
  EXPECT_TRUE(table.IsSameOrDerived(4, 200));
  EXPECT_FALSE(table.IsSameOrDerived(9, 1));
  EXPECT_FALSE(Table({}).IsSameOrDerived(1, 2));
}

TEST(ClassValuesTest, GetAtClampsAndAnEmptyTableGivesANeutralRecord) {
  const ClassValues table = Table({Class("Peasant", 0), Class("Warrior", 0)});
  // Indexes are counted from 0 and clamped: -1 gives the first record, and 2, one past the last,
  // gives the last.
  EXPECT_EQ(table.GetAt(-1).name, "Peasant");
  EXPECT_EQ(table.GetAt(2).name, "Warrior");
  EXPECT_EQ(Table({}).GetAt(0), ClassValue{});
}

}  // namespace
}  // namespace world
