/*
 * Checks SkillValues lookups on tables loaded from a single piece. FindByName must match a whole
 * name regardless of case and return the first such record. GetAt must clamp out-of-range indexes
 * to the ends. An empty table must give a default record and find nothing.
 */
#include "world/skill_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table_fixtures.h"

namespace world {
namespace {

using fixtures::Named;

// All skills go into a single piece whose record count equals the vector size. An empty vector
// therefore gives a piece with zero records.
SkillValues Table(const std::vector<SkillValue>& skills) {
  return fixtures::LoadedFrom<SkillValues>(
      {fixtures::OnePiece(skills, static_cast<int>(skills.size()))});
}

TEST(SkillValuesTest, FindByNameMatchesWholeNamesIgnoringCase) {
  const SkillValues table = Table(
      {Named<SkillValue>("Heal"), Named<SkillValue>("Fireball"), Named<SkillValue>("FIREBALL")});
  struct Case {
    const char* text;
    int id;
  };
  // "FIREBALL" must give 2, not 3, so the first name equal ignoring case wins. Prefixes and the
  // empty text find nothing, and ids follow vector order from 1.
  const Case cases[] = {
      {"FIREBALL", 2}, {"fireball", 2}, {"Fireba", 0}, {"Firebal", 0}, {"heal", 1}, {"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const SkillValue* found = table.FindByName(c.text);
    EXPECT_EQ(found == nullptr ? 0 : found->id, c.id);
  }
}

TEST(SkillValuesTest, GetAtClampsAndAnEmptyTableGivesANeutralRecord) {
  SkillValue chant = Named<SkillValue>("Chant");
  chant.castTime = 5;
  const SkillValues table = Table({Named<SkillValue>("Heal"), chant});
  // -3 clamps to the first record and 7 to the last. Checking castTime shows the whole clamped
  // record is returned, not only its name.
  EXPECT_EQ(table.GetAt(-3).name, "Heal");
  EXPECT_EQ(table.GetAt(7).name, "Chant");
  EXPECT_EQ(table.GetAt(7).castTime, 5);

  const SkillValues empty = Table({});
  // With no records, GetAt still returns a value, a default-built SkillValue, and FindByName
  // returns null.
  EXPECT_EQ(empty.GetAt(0), SkillValue{});
  EXPECT_EQ(empty.FindByName(""), nullptr);
}

}  // namespace
}  // namespace world
