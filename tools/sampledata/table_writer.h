#pragma once

#include <vector>

#include "sampledata/sample_folder.h"
#include "world/class_value.h"
#include "world/item_value.h"
#include "world/npc_value.h"
#include "world/skill_value.h"

namespace sampledata {

// The sample data tables, made up here: an item of every type, a few NPCs of
// each kind the client tells apart, spells and skills of each kind, and a
// small tree of classes.
std::vector<world::ItemValue> SampleItems();
std::vector<world::NpcValue> SampleNpcs();
std::vector<world::SkillValue> SampleSkills();
// The id of the sample spell of discovery aimed at a target, which a sample
// skill book teaches.
inline constexpr int kTideSense = 8;
std::vector<world::ClassValue> SampleClasses();

// Writes the four tables' pieces into pub/.
void WriteTables(const SampleFolder& folder);

}  // namespace sampledata
