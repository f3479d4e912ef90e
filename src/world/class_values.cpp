#include "world/class_values.h"

namespace world {

bool ClassValues::IsSameOrDerived(int classId, int requiredClassId) const {
  if (requiredClassId == 0) return true;
  for (int steps = 0; classId > 0; ++steps) {
    if (classId == requiredClassId) return true;
    // The parents come from the table file: a parent outside the table ends
    // the walk, and a walk longer than the table has met a cycle.
    if (classId > Count() || steps >= Count()) return false;
    classId = records_[static_cast<std::size_t>(classId - 1)].parent;
  }
  return false;
}

}  // namespace world
