/*
 * Finds a skill record by a linear scan for the first name equal to the text ignoring case.
 */
#include "world/skill_values.h"

#include "world/name_search.h"

namespace world {

const SkillValue* SkillValues::FindByName(std::string_view text) const {
  for (const SkillValue& skill : records_)
    if (NameSearch::EqualIgnoringCase(skill.name, text)) return &skill;
  return nullptr;
}

}  // namespace world
