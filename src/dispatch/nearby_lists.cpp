/*
 * Parses a nearby-lists record into the character, NPC and item lists. Read takes the count from
 * the first byte, then walks the delimited tokens in order: the count's own token, a name token
 * and an entry token per character, one token of back-to-back NPC entries and one of item entries.
 * Refresh3 empties the lists before reading and syncs the own position afterwards. RangeRequest3
 * reads straight into the current lists.
 */
#include "dispatch/nearby_lists.h"

#include <string>
#include <vector>

#include "protocol/token_reader.h"
#include "ui/game_controller.h"
#include "world/npc_values.h"
#include "world/players.h"

namespace dispatch {

namespace {

// Fields sit at fixed offsets in an entry of at least 42 bytes. Byte 14, between the tag and the
// gender, is not read.
world::CharacterEntry CharacterOf(const std::string& name, const MessageFields& e) {
  world::CharacterEntry entry;
  entry.id = e.Number(1, 2);
  entry.name = name;
  entry.infoNumber = e.Number(3, 2);
  entry.x = e.Number(5, 2);
  entry.y = e.Number(7, 2);
  entry.facing = e.Number(9, 1);
  entry.recordValue = e.Number(10, 1);
  entry.tag = std::string(e.Slice(11, 3));
  entry.gender = e.Number(15, 1);
  entry.hairStyle = e.Number(16, 1);
  entry.hairColour = e.Number(17, 1);
  entry.skin = e.Number(18, 1);
  // Four kept values, boots, three kept values, armour, one kept value,
  // hat, shield, weapon: two bytes each from position 19.
  for (std::size_t i = 0; i < entry.equipment.size(); ++i)
    entry.equipment[i] = e.Number(19 + 2 * i, 2);
  entry.sitting = e.Number(45, 1);
  entry.hidden = e.Number(46, 1);
  entry.entryKind = e.Number(47, 1);
  return entry;
}

void AddNpcs(const DispatchServices& services, std::string_view token) {
  if (!services.npcs) return;
  // Only whole 6-byte entries are read, and a trailing partial entry is ignored.
  for (std::size_t at = 0; at + NearbyLists::kNpcEntrySize <= token.size();
       at += NearbyLists::kNpcEntrySize) {
    const MessageFields e(token.substr(at, NearbyLists::kNpcEntrySize));
    // Record ids are 1-based, so id 1 is the table's entry 0.
    const std::int32_t recordId = e.Number(2, 2);
    // An id past the NPC table has no name or graphic to show: skipped.
    const world::NpcValue* record =
        services.npcTable && recordId >= 1 ? services.npcTable->GetAt(recordId - 1) : nullptr;
    if (!record) continue;
    services.npcs->AddOrUpdate(e.Number(1, 1), recordId, record->graphic, record->name,
                               e.Number(4, 1), e.Number(5, 1), e.Number(6, 1));
  }
}

}  // namespace

void NearbyLists::AddItems(const DispatchServices& services, std::string_view token) {
  if (!services.mapItems || token.empty()) return;
  for (std::size_t at = 0; at + NearbyLists::kItemEntrySize <= token.size();
       at += NearbyLists::kItemEntrySize) {
    const MessageFields e(token.substr(at, NearbyLists::kItemEntrySize));
    services.mapItems->AddFromPacket(e.Number(1, 2), e.Number(3, 2), e.Number(5, 1), e.Number(6, 1),
                                     e.Number(7, 3));
  }
  // The list is sorted once after the whole token, not after each item.
  services.mapItems->SortForDrawing();
}

void NearbyLists::Read(const DispatchServices& services, std::string_view record) {
  // The count is read before the service check, so an empty record throws MessageEnded even with
  // no client.
  const std::int32_t count = MessageFields(record).ByteNumber(1);
  if (!services.client) return;
  ConnectionService& client = *services.client;
  client.BeginRead(record, protocol::TokenReader::kFieldDelimiter);
  // This skips the count's own token, so the next read is the first name.
  client.ReadToken();
  std::vector<world::CharacterEntry> characters;
  for (std::int32_t i = 0; i < count; ++i) {
    const std::string name = client.ReadToken();
    const std::string entry = client.ReadToken();
    // A short entry still consumes its two tokens, which keeps the following characters aligned.
    if (entry.size() >= kShortestCharacterEntry)
      characters.push_back(CharacterOf(name, MessageFields(entry)));
  }
  // Added together: one sort for the whole record.
  if (services.players) services.players->Add(characters);
  AddNpcs(services, client.ReadToken());
  AddItems(services, client.ReadToken());
}

void NearbyLists::Refresh3(const DispatchServices& services, const Message& message) {
  if (services.players) services.players->Clear();
  if (services.npcs) services.npcs->Clear();
  if (services.mapItems) services.mapItems->ClearItems();
  // OnMapChange runs on the emptied lists, before any entry of the new record is added.
  if (services.players) services.players->OnMapChange();
  Read(services, message.fields.Text());
  // This is done last, once the lists hold the record's characters.
  if (services.gameController && services.client)
    services.gameController->SyncOwnPosition(services.client->GetOwnId());
}

void NearbyLists::RangeRequest3(const DispatchServices& services, const Message& message) {
  Read(services, message.fields.Text());
}

}  // namespace dispatch
