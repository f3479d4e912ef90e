/*
 * Looks up NPC records by index or by name; the returned pointers point into the table's records.
 * A name is first matched whole, ignoring case, over all records, and only then as a substring.
 */
#include "world/npc_values.h"

#include <algorithm>
#include <string>

#include "world/name_search.h"

namespace world {

const NpcValue* NpcValues::GetAt(int index) const {
  index = std::max(index, 0);
  return index < Count() ? &records_[static_cast<std::size_t>(index)] : nullptr;
}

const NpcValue* NpcValues::FindByName(std::string_view text) const {
  // A text such as "ab" finds nothing.
  if (text.size() < 3) return nullptr;
  for (const NpcValue& npc : records_)
    if (NameSearch::EqualIgnoringCase(npc.name, text)) return &npc;
  // The text is lowered once, so ContainsLower lowers only each name.
  const std::string lower = NameSearch::Lower(text);
  for (const NpcValue& npc : records_)
    if (NameSearch::ContainsLower(npc.name, lower)) return &npc;
  return nullptr;
}

}  // namespace world
