#pragma once

// The item and NPC tables of the information window's tests.

#include <cstdint>
#include <string>
#include <vector>

#include "world/item_values.h"
#include "world/npc_values.h"
#include "world/table_fixtures.h"

namespace windows::info_fixtures {

// Items by id.
enum Item : std::int32_t { kTonic = 1, kSword, kAxe, kOx, kItemCount = kOx };

inline world::ItemValues Items() {
  std::vector<world::ItemValue> records;
  for (const char* name : {"tonic", "sword", "Axe", "ox"}) {
    world::ItemValue item;
    item.name = name;
    item.type = 3;
    item.hp = 25;
    item.weight = 1;
    records.push_back(item);
  }
  records[kSword - 1].graphic = 41;
  return world::fixtures::LoadedFrom<world::ItemValues>(
      {world::fixtures::OnePiece(world::fixtures::Numbered(records), kItemCount)});
}

// NPCs by id: a crab of level 7 and a two-letter one.
enum Npc : std::int32_t { kCrab = 1, kEel, kNpcCount = kEel };

inline world::NpcValues Npcs() {
  world::NpcValue crab;
  crab.name = "Crab";
  crab.graphic = 3;
  crab.type = 2;
  crab.value2 = 7;
  crab.value7 = 120;
  crab.values8To13 = {15, 4, 9, 60, 11, 8};
  crab.value20 = 340;
  world::NpcValue eel;
  eel.name = "Ee";
  eel.graphic = 5;
  return world::fixtures::LoadedFrom<world::NpcValues>(
      {world::fixtures::OnePiece(world::fixtures::Numbered(std::vector{crab, eel}), kNpcCount)});
}

}  // namespace windows::info_fixtures
