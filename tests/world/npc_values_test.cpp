/*
 * Checks the NPC record table's two lookups. GetAt works by position: -1 gives the first record,
 * while a position past the end, or any position in an empty table, gives null. FindByName ignores
 * case and prefers an exact name to a partial match, and the cases show two-letter text finds
 * nothing.
 */
#include "world/npc_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table_fixtures.h"

namespace world {
namespace {

using fixtures::Named;

// Builds a table from one piece holding the given records, with the piece's count set to the
// number of records.
NpcValues Table(const std::vector<NpcValue>& npcs) {
  return fixtures::LoadedFrom<NpcValues>({fixtures::OnePiece(npcs, static_cast<int>(npcs.size()))});
}

// Maps a missing record to 0, so a single comparison covers both found and absent results.
int IdOf(const NpcValue* npc) {
  return npc == nullptr ? 0 : npc->id;
}

TEST(NpcValuesTest, GetAtHasNoRecordPastTheEnd) {
  const NpcValues table = Table({Named<NpcValue>("Rat"), Named<NpcValue>("Bat")});
  EXPECT_EQ(IdOf(table.GetAt(-1)), 1);
  EXPECT_EQ(IdOf(table.GetAt(1)), 2);
  EXPECT_EQ(table.GetAt(2), nullptr);
  EXPECT_EQ(table.GetAt(99), nullptr);
  EXPECT_EQ(Table({}).GetAt(0), nullptr);
  EXPECT_EQ(Table({}).GetAt(-1), nullptr);
}

TEST(NpcValuesTest, FindByNamePrefersAnExactName) {
  const NpcValues table = Table({Named<NpcValue>("Giant rat"), Named<NpcValue>("Rat"),
                                 Named<NpcValue>("Ratcatcher"), Named<NpcValue>("Ox")});
  struct Case {
    const char* text;
    int id;
  };
  const Case cases[] = {
      {"rat", 2}, {"RAT", 2}, {"ratc", 3}, {"giant", 1}, {"Ox", 0}, {"at", 0}, {"wolf", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IdOf(table.FindByName(c.text)), c.id);
  }
  // Without an exact name the first name containing the text wins.
  const NpcValues noExact = Table({Named<NpcValue>("Sewer Rat"), Named<NpcValue>("Giant rat")});
  // "Sewer Rat" comes first and contains "rat", so record 1 wins over "Giant rat".
  EXPECT_EQ(IdOf(noExact.FindByName("rat")), 1);
}

}  // namespace
}  // namespace world
