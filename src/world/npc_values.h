#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

#include "world/data_table.h"
#include "world/npc_value.h"

namespace world {

// The NPC table: one record per NPC id, read from the NPC pieces.
class NpcValues : public DataTable<NpcValue> {
 public:
  NpcValues(std::filesystem::path folder, bool keepRaw) : DataTable(std::move(folder), keepRaw) {}

  // The record at a 0-based index (callers pass id - 1); a negative index
  // counts as 0. Unlike the other tables it does not clamp: an index at or
  // past the end gives no record.
  const NpcValue* GetAt(int index) const;
  // Texts shorter than 3 find nothing. An exact name (ignoring case) wins
  // over an earlier name that only contains the text.
  const NpcValue* FindByName(std::string_view text) const;
};

}  // namespace world
