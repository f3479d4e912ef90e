/*
 * Handles the quest family: an NPC's spoken lines, the NPC dialog and the quest book. The first
 * two read their tokens through the connection's token reader split on the field delimiter, so
 * BeginRead comes before any ReadToken; CutNumber takes a two-byte number off the front of a token
 * for the dialog's quests, entry kinds and link ids. Each handler returns without effect when a
 * service it needs is missing.
 */
#include "dispatch/quest_messages.h"

#include <string>
#include <vector>

#include "protocol/token_reader.h"
#include "world/npc_values.h"

namespace dispatch {

namespace {

constexpr char kSeparator = protocol::TokenReader::kFieldDelimiter;

// A token's leading 2-byte number, cut from it.
std::int32_t CutNumber(std::string& token) {
  // For a token made of a two-byte id and a name, the number is read, then its two bytes are
  // erased, leaving the name in the token.
  const std::int32_t number = MessageFields(token).Number(1, 2);
  token.erase(0, 2);
  return number;
}

}  // namespace

void QuestMessages::Quest21(const DispatchServices& services, const Message& message) {
  ConnectionService* client = services.client;
  if (!client || !services.npcs || !services.npcTable) return;
  client->BeginRead(message.fields.Text(), kSeparator);
  const std::int32_t index = MessageFields(client->ReadToken()).Number(1, 2);
  // An NPC not on the map, or one whose record the table lacks, has no name:
  // its lines are not put under another NPC's.
  const std::int32_t recordId = services.npcs->GetIdByIndex(index);
  const world::NpcValue* record = recordId >= 1 ? services.npcTable->GetAt(recordId - 1) : nullptr;
  if (!record || record->name.empty()) return;
  for (std::string line = client->ReadToken(); !line.empty(); line = client->ReadToken()) {
    if (services.chat) services.chat->AddLocalLine(0, 0, record->name, line);
    services.npcs->ShowBalloon(index, line);
  }
}

void QuestMessages::Quest34(const DispatchServices& services, const Message& message) {
  ConnectionService* client = services.client;
  DialogService* dialog = services.quests.dialog;
  if (!client || !dialog) return;
  client->BeginRead(message.fields.Text(), kSeparator);
  const std::string header = client->ReadToken();
  const MessageFields head(header);
  // The header holds a one-byte quest count at 1, then two-byte numbers: a value at 2, the quest
  // id at 4, the session id at 6 and a value at 8.
  const std::int32_t count = head.Number(1, 1);
  const std::int32_t headValue1 = head.Number(2, 2);
  const std::int32_t questId = head.Number(4, 2);
  const std::int32_t sessionId = head.Number(6, 2);
  const std::int32_t headValue2 = head.Number(8, 2);
  if (count > 0) {
    std::vector<std::string> names;
    std::vector<std::int32_t> ids;
    for (std::int32_t n = 0; n < count; ++n) {
      std::string token = client->ReadToken();
      // A quest token of two bytes or fewer has no name after its id and is skipped, though it
      // still uses up one of count.
      if (token.size() <= 2) continue;
      ids.push_back(CutNumber(token));
      names.push_back(std::move(token));
    }
    dialog->SetEntries(names, ids);
  }
  // With count 0 the entries kept from an earlier message stay, so the dialog may still open on
  // them.
  dialog->SetSeveralEntries(count >= 2);
  // Without a kept quest there is no title: the message ends here.
  if (dialog->Entries().empty()) return;
  dialog->Open(dialog->Entries().front());
  client->SetSessionId(sessionId);
  while (true) {
    std::string token = client->ReadToken();
    if (token.size() > 2) {
      const std::int32_t kind = CutNumber(token);
      if (kind == kPageEntry) {
        dialog->AddPage(token);
      } else if (kind == kLinkEntry && token.size() > 2) {
        const std::int32_t id = CutNumber(token);
        dialog->AddLink(id, token);
      }
    }
    // This test sees the token after its numbers were cut, so a page or link whose text is two
    // bytes or shorter is handled and then ends the entries; an empty token ends them too.
    if (token.size() <= 2) break;
  }
  dialog->SetHead(questId, headValue1, headValue2);
  dialog->ShowPage();
}

void QuestMessages::Quest18(const DispatchServices& services, const Message& message) {
  // The page kind is the one-byte number at 1, and the text runs from 4 to the end.
  const std::int32_t kind = message.fields.ByteNumber(1);
  QuestBookService* book = services.quests.questBook;
  if (!book) return;
  const std::string_view text = message.fields.From(4);
  if (kind == kProgressPage) {
    book->Open();
    if (!text.empty()) book->SetProgress(text, kSeparator);
  } else if (kind == kHistoryPage && book->IsOpen() && !text.empty()) {
    book->SetHistory(text, kSeparator);
  }
}

}  // namespace dispatch
