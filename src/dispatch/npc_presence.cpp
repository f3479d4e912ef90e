/*
 * Applies the NPCs' own reports to the NPC list, to the characters they strike, to the chat and to
 * the own HP and TP. NpcUpdate8 splits its fields into four delimited tokens and hands them to
 * Walks, Attacks and Speech before reading the own values. Each of these parses fixed-size entries
 * back to back, and a walk or blow naming an NPC that is not alive sends one NpcRequest for that
 * entry. Say finds an NPC's name through its record id and serves both the speech token and
 * NpcUpdate34.
 */
#include "dispatch/npc_presence.h"

#include <string>

#include "dispatch/packet_processor.h"
#include "protocol/token_reader.h"
#include "world/npc_values.h"

namespace dispatch {

namespace {

// The NPC table's record of an id, or none (ids start at 1).
const world::NpcValue* RecordOf(const DispatchServices& services, std::int32_t recordId) {
  return services.npcTable && recordId >= 1 ? services.npcTable->GetAt(recordId - 1) : nullptr;
}

}  // namespace

void NpcPresence::AskForNpc(const DispatchServices& services, std::int32_t index) {
  if (!services.client) return;
  // Request fields: the number 1 as one byte, a raw byte 255, then the NPC index as one byte.
  std::string fields = PacketProcessor::EncodeNumber(1, 1);
  fields.push_back(PacketProcessor::CharOf(255));
  fields += PacketProcessor::EncodeNumber(static_cast<std::uint32_t>(index), 1);
  services.client->Send(kRequestAction, kRequestFamily, fields);
}

void NpcPresence::NpcUpdate5(const DispatchServices& services, const Message& message) {
  // The count is read before the service check, so an empty message throws MessageEnded.
  const std::int32_t count = message.fields.ByteNumber(1);
  if (!services.npcs) return;
  // Only the entries the message holds: a count past them adds nothing.
  const std::string_view entries = message.fields.From(2);
  for (std::int32_t k = 0; k < count; ++k) {
    // Entry k starts at k × 6 in the bytes after the count. With a count of 3 and 14 bytes, only
    // two entries are added.
    const std::size_t at = static_cast<std::size_t>(k) * kNpcEntrySize;
    if (at + kNpcEntrySize > entries.size()) break;
    const MessageFields e(entries.substr(at, kNpcEntrySize));
    const std::int32_t recordId = e.Number(2, 2);
    // An id past the NPC table has no name or graphic to show: skipped.
    const world::NpcValue* record = RecordOf(services, recordId);
    if (!record) continue;
    services.npcs->AddOrUpdate(e.Number(1, 1), recordId, record->graphic, record->name,
                               e.Number(4, 1), e.Number(5, 1), e.Number(6, 1));
  }
}

// Expects services.npcs to be set; NpcUpdate8 checks it before calling.
void NpcPresence::Walks(const DispatchServices& services, std::string_view token) {
  for (std::size_t at = 0; at + kWalkEntrySize <= token.size(); at += kWalkEntrySize) {
    const MessageFields e(token.substr(at, kWalkEntrySize));
    const std::int32_t index = e.Number(1, 1);
    // Entry: NPC index, then three one-byte walk values. An index that is not alive is asked for
    // instead of walked.
    if (services.npcs->IsAlive(index))
      services.npcs->StartWalk(index, e.Number(2, 1), e.Number(3, 1), e.Number(4, 1));
    else
      AskForNpc(services, index);
  }
}

void NpcPresence::Attacks(const DispatchServices& services, std::string_view token) {
  const NpcReportServices& report = services.npcReport;
  const std::int32_t ownId = services.client ? services.client->GetOwnId() : 0;
  // Entry: index 1, kind 2, direction 3, struck character 4-5, damage 6-8, health percent 9.
  for (std::size_t at = 0; at + kAttackEntrySize <= token.size(); at += kAttackEntrySize) {
    const MessageFields e(token.substr(at, kAttackEntrySize));
    const std::int32_t index = e.Number(1, 1);
    if (!services.npcs->IsAlive(index)) {
      AskForNpc(services, index);
      continue;
    }
    const std::int32_t kind = e.Number(2, 1);
    const std::int32_t struck = e.Number(4, 2);
    const std::int32_t damage = e.Number(6, 3);
    const bool own = struck == ownId;
    // Kinds 1 and 2 animate the NPC. Kind 2 also starts the struck character leaving with the
    // death sound, and, for the own character, the leave wait.
    if (kind == 1 || kind == 2) services.npcs->StartAttack(index, e.Number(3, 1));
    if (kind == 2) {
      if (report.characters) report.characters->StartLeave(struck);
      if (report.playEffect)
        report.playEffect(kDeathSound,
                          report.characters ? report.characters->GetSoundVolume(struck) : 0);
      if (own && report.startLeaveWait) report.startLeaveWait();
    }
    // HP is lowered by the damage as sent, with no floor at 0. The later own-values token can
    // overwrite it.
    if (own && report.status) report.status->SetHP(report.status->HP() - damage, false);
    if (report.characters) {
      // The damage and bar are shown for every entry whose NPC is alive, whatever the kind.
      report.characters->ShowDamage(struck, damage, 0);
      report.characters->ShowHealthBar(struck, e.Number(9, 1), kBarSteps);
    }
  }
}

void NpcPresence::Say(const DispatchServices& services, std::int32_t index,
                      const std::string& text) {
  // An index not listed has no record: nothing is said (it would otherwise
  // be said under the table's first name).
  const std::int32_t recordId = services.npcs->GetIdByIndex(index);
  const world::NpcValue* record = RecordOf(services, recordId);
  if (!record || record->name.empty()) return;
  if (services.chat) services.chat->AddLocalLine(0, 0, record->name, text);
  services.npcs->ShowBalloon(index, text);
}

void NpcPresence::Speech(const DispatchServices& services, std::string_view token) {
  // A head of index and length takes 2 bytes, and the loop runs only while more than 2 bytes
  // remain, so a bare head at the end is not read. Example: a head of index 3 and length 5,
  // followed by 5 text bytes, gives one line.
  while (token.size() > 2) {
    const MessageFields head(token.substr(0, 2));
    const std::int32_t index = head.Number(1, 1);
    // A negative length counts as 0.
    const auto length = static_cast<std::size_t>(std::max(head.Number(2, 1), 0));
    token.remove_prefix(2);
    // A text that runs past the token ends the speech.
    if (token.size() < length) return;
    const std::string text(token.substr(0, length));
    token.remove_prefix(length);
    Say(services, index, text);
  }
}

void NpcPresence::NpcUpdate8(const DispatchServices& services, const Message& message) {
  if (!services.client || !services.npcs) return;
  ConnectionService& client = *services.client;
  client.BeginRead(message.fields.Text(), protocol::TokenReader::kFieldDelimiter);
  const std::string walks = client.ReadToken();
  const std::string attacks = client.ReadToken();
  const std::string speech = client.ReadToken();
  const std::string ownValues = client.ReadToken();
  // All four tokens are copied out first and then handled in order. The own values come last, so
  // their HP replaces the HP lowered by blows.
  Walks(services, walks);
  Attacks(services, attacks);
  Speech(services, speech);
  // Read only from an exact 4-byte token: HP at bytes 1-2, TP at 3-4.
  if (ownValues.size() == kOwnValuesSize && services.npcReport.status) {
    const MessageFields values(ownValues);
    services.npcReport.status->SetHP(values.Number(1, 2), false);
    services.npcReport.status->SetTP(values.Number(3, 2), false);
  }
}

void NpcPresence::NpcUpdate34(const DispatchServices& services, const Message& message) {
  if (!services.npcs) return;
  // The NPC index is in bytes 1-2, and the text runs from byte 3 to the end.
  Say(services, message.fields.Number(1, 2), std::string(message.fields.From(3)));
}

void NpcPresence::NpcUpdate25(const DispatchServices& services, const Message& message) {
  // The record id is in bytes 1-2.
  if (services.npcs) services.npcs->KillByRecordId(message.fields.Number(1, 2));
}

}  // namespace dispatch
