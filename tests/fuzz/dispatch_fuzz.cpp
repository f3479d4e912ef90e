// Server messages of every family through the dispatcher, several in a row
// against the same client state, and bulk data of every init code.
//
// Input: records of [selector, action, length, fields...]. The selector
// picks a family of the dispatch table (or, above the table, takes the byte
// as a raw family); the action byte picks one of that family's actions or,
// from bit 7 on, stands as a raw action.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/quest_windows.h"
#include "dispatch/chat_adapter.h"
#include "dispatch/dispatch_fixture.h"
#include "dispatch/family_table.h"
#include "dispatch/game_fakes.h"
#include "support/chat_test_support.h"
#include "ui/chat_controller.h"
#include "ui/game_controller.h"
#include "windows/inventory_controller.h"
#include "world/map_harness.h"
#include "world/npc_values.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  dispatch::test::DispatchFixture f;
  f.players.AddSelectionCharacters();
  // Entering the game reaches the game's side and an empty NPC table.
  dispatch::test::RecordingGame game{f.log};
  game.Connect(f.services);
  // The chat messages wrap, trim and scroll on the real chat tabs.
  test_support::FixedWidthMeasurer measurer;
  ui::ChatServices chatServices;
  chatServices.measurer = &measurer;
  ui::ChatController chat(chatServices);
  dispatch::ChatAdapter chatAdapter(chat);
  f.services.chat = &chatAdapter;
  windows::InventoryController inventory({});
  f.services.inventory = &inventory;
  const world::NpcValues npcTable("unused", false);
  f.services.npcTable = &npcTable;
  // The warps and doors reach the map; its folder does not exist, so no map
  // file is read or written. Made once: its grids cost more to build than
  // most inputs take, and what an input leaves in it is the warp's state.
  static world::MapHarness map("/nonexistent/quarvel-fuzz-maps");
  f.services.map = &map.map;
  ui::GameController controller(f.players, map.map);
  f.services.gameController = &controller;
  // The NPC dialog and the quest book cut, wrap and keep what the quest
  // messages give them.
  windows::DialogServices talk;
  talk.measurer = &measurer;
  windows::DialogController dialog(talk);
  windows::QuestServices pages;
  pages.measurer = &measurer;
  windows::QuestController book(pages);
  app::QuestWindows quests(dialog, book);
  f.services.quests = {&quests, &quests};
  dispatch::PacketProcessor processor(f.services);
  const auto families = dispatch::FamilyTable::Families();
  while (input.size() >= 3) {
    const auto selector = static_cast<std::uint8_t>(input[0]);
    auto action = static_cast<std::uint8_t>(input[1]);
    const auto length = static_cast<std::size_t>(static_cast<std::uint8_t>(input[2])) * 4;
    input.remove_prefix(3);
    const std::string_view fields = input.substr(0, length);
    input.remove_prefix(fields.size());
    if (selector == 255) {
      f.client.accepted = action & 1;
      processor.DispatchInitData(action >> 1, fields);
      continue;
    }
    std::uint8_t family = selector;
    if (selector < 2 * families.size()) {
      const dispatch::FamilyRow& row = families[selector % families.size()];
      family = row.family;
      if (action < 128) action = row.actions[action % row.actions.size()].action;
      // Half the time the server proves itself.
      f.client.SetAnswerMatches(selector < families.size());
    }
    processor.Dispatch(action, family, fields);
  }
  return 0;
}
