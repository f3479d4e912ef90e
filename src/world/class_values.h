#pragma once

#include <filesystem>
#include <utility>

#include "world/class_value.h"
#include "world/data_table.h"

namespace world {

// The class table: one record per class id, read from the class pieces.
class ClassValues : public DataTable<ClassValue> {
 public:
  ClassValues(std::filesystem::path folder, bool keepRaw) : DataTable(std::move(folder), keepRaw) {}

  // The record at a 0-based index (callers pass id - 1), clamped into the
  // table; a neutral empty record (id 0) when the table holds none.
  const ClassValue& GetAt(int index) const { return ClampedAt(index); }
  // True when the requirement is 0, or when the class or one of its
  // ancestors is the required class.
  bool IsSameOrDerived(int classId, int requiredClassId) const;
};

}  // namespace world
