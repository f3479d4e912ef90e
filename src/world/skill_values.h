#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

#include "world/data_table.h"
#include "world/skill_value.h"

namespace world {

// The table of skills and spells: one record per skill id, read from the
// skill pieces.
class SkillValues : public DataTable<SkillValue> {
 public:
  SkillValues(std::filesystem::path folder, bool keepRaw) : DataTable(std::move(folder), keepRaw) {}

  // The record at a 0-based index (callers pass id - 1), clamped into the
  // table; a neutral empty record (id 0) when the table holds none.
  const SkillValue& GetAt(int index) const { return ClampedAt(index); }
  // The first record whose whole name equals the text ignoring case.
  const SkillValue* FindByName(std::string_view text) const;
};

}  // namespace world
