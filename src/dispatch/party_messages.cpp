/*
 * Applies the Party messages to the group list, the own experience and level, the status line and
 * the chat: members join, leave and are listed, experience is shared, and requests and notices are
 * shown. AddMember parses one member from fixed positions, both for a single message and for each
 * token of a list. List messages clear the group before reading, so the list replaces it. Each
 * service is optional, and a missing one drops only its part.
 */
#include "dispatch/party_messages.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/config.h"
#include "core/sound_service.h"
#include "dispatch/fight_services.h"
#include "dispatch/npc_fights.h"
#include "protocol/text_services.h"
#include "protocol/token_reader.h"
#include "ui/game_controller.h"
#include "ui/group_controller.h"

namespace dispatch {

namespace {

using protocol::TextServices;

std::int32_t OwnId(const DispatchServices& s) {
  return s.client ? s.client->GetOwnId() : 0;
}

std::string Text(const DispatchServices& s, std::int32_t n) {
  return s.text ? s.text(n) : std::string();
}

void Status(const DispatchServices& s, std::int32_t kind, const std::string& line) {
  if (s.interfaceController) s.interfaceController->SetStatusMessage(kind, line);
}

void SystemLine(const DispatchServices& s, std::int32_t icon, std::int32_t colour,
                const std::string& line) {
  if (s.chat) s.chat->AddSystemLine(icon, colour, line);
}

void Sound(const DispatchServices& s, std::int32_t sound) {
  if (s.sfx) s.sfx->PlayEffectFull(sound);
}

// One member of a list or of Party 7: id, icon flag, level, health, name.
void AddMember(const DispatchServices& s, const MessageFields& f) {
  // Fields: the id is 2 wide at 1 and the icon flag is at 3, then come the numbers at 4 and 5, and
  // the name runs from 6 on, capitalised.
  ui::GroupController* group = s.group;
  if (group == nullptr) return;
  const std::int32_t id = f.Number(1, 2);
  const std::int32_t flag = f.Number(3, 1);
  const bool own = id == OwnId(s);
  // An own record with a flag of 1 or more makes the own character leader; nothing here clears
  // that.
  if (own && flag >= 1) group->SetLeader(true);
  group->AddMember(id, TextServices::Capitalize(f.From(6)), f.Number(4, 1), flag, f.Number(5, 1),
                   own);
  // Checked after each add, so once the own leader is known, every later add enables the whole
  // list.
  if (group->Leader()) group->EnableAllMembers();
}

void Clear(const DispatchServices& s) {
  if (s.group) s.group->Clear();
}

}  // namespace

// Uses its own TokenReader, not the client's; a token no longer than kShortestMember, such as an
// empty one, ends the list.
void PartyMessages::ReadPartyList(const DispatchServices& services, std::string_view records) {
  protocol::TokenReader reader;
  reader.BeginRead(records, protocol::TokenReader::kFieldDelimiter);
  while (true) {
    const std::string token = reader.ReadToken();
    if (token.size() <= kShortestMember) break;
    AddMember(services, MessageFields(token));
  }
}

void PartyMessages::Party33(const DispatchServices& services, const Message& message) {
  const MessageFields& f = message.fields;
  ui::OwnValuesService* status = services.fights.status;
  std::size_t at = 1;
  // At least one pass: an empty message is a record of zeros.
  do {
    const std::int32_t id = f.Number(at, 2);
    const std::int32_t gain = f.HeldNumber(at + 2, 4);
    const std::int32_t level = f.Number(at + 6, 1);
    // A level above 0 raises that member's level and starts the effect for any member, own or not.
    if (level > 0) {
      if (services.group) services.group->SetMemberLevel(id, level);
      if (services.fights.startLevelUpEffect) services.fights.startLevelUpEffect(id);
    }
    // Only the own record writes the status line, the quiet line and the own values.
    if (id == OwnId(services)) {
      if (gain > 0) {
        const std::string line = NpcFights::ExperienceLine(Text(services, 87), gain);
        Status(services, kPartyKind, line);
        if (services.fights.addQuietSystemLine)
          services.fights.addQuietSystemLine(kExperienceIcon, 0, line);
        // Added in 64 bits and held, so that a large gain never turns the
        // experience negative.
        if (status) {
          const std::int64_t sum = std::int64_t{status->Experience()} + gain;
          status->SetExperience(static_cast<std::int32_t>(
              std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max())));
        }
      }
      if (level > 0 && status) status->SetLevel(level);
      if (status) status->Invalidate();
    }
    // With record size R, the second pass starts at 1 + R and runs only if the fields hold 2R
    // bytes, the whole record.
    at += kExperienceRecord;
  } while (f.Size() >= at + kExperienceRecord - 1);
}

// Name and flag are read before the member is removed, with -1 when there is no group; the line
// shows only for a known name.
void PartyMessages::Party4(const DispatchServices& services, const Message& message) {
  const std::int32_t id = message.fields.Number(1, 2);
  ui::GroupController* group = services.group;
  const std::string name = group ? group->GetMemberName(id) : std::string();
  const std::int32_t flag = group ? group->GetMemberIconFlag(id) : -1;
  if (group) group->RemoveMember(id);
  Sound(services, kLeftSound);
  if (!name.empty()) {
    const std::string line = name + " " + Text(services, kLeftText);
    Status(services, kPartyKind, line);
    SystemLine(services, kLeftIcon, 1, line);
  }
  // The group dissolves when at most one member stays, when the own character left, or when the
  // leaver's flag was 1 or more.
  if (group && (group->MemberCount() <= 1 || id == OwnId(services) || flag >= 1)) group->Clear();
}

void PartyMessages::Party7(const DispatchServices& services, const Message& message) {
  AddMember(services, message.fields);
  const std::string line = TextServices::Capitalize(message.fields.From(6)) + " " +
                           Text(services, kJoinedText);
  Status(services, kPartyKind, line);
  SystemLine(services, kJoinedIcon, 1, line);
}

void PartyMessages::Party18(const DispatchServices& services, const Message& message) {
  Clear(services);
  ReadPartyList(services, message.fields.Text());
}

void PartyMessages::Party14(const DispatchServices& services, const Message&) {
  Clear(services);
  if (services.group) services.group->Invalidate();
}

// Like Party18, but with the listed sound, status line and chat line.
void PartyMessages::Party6(const DispatchServices& services, const Message& message) {
  Sound(services, kListedSound);
  Clear(services);
  ReadPartyList(services, message.fields.Text());
  Status(services, kPartyKind, Text(services, kListedText));
  SystemLine(services, kJoinedIcon, 1, Text(services, kListedText));
}

void PartyMessages::Party1(const DispatchServices& services, const Message& message) {
  // Needs the interaction setting. The requester is kept even when an open message box, or a kind
  // other than 0 or 1, skips the box.
  if (services.config == nullptr || !services.config->GetInteraction()) return;
  const MessageFields& f = message.fields;
  const std::int32_t kind = f.Number(1, 1);
  if (services.group) services.group->SetPendingRequester(f.Number(2, 2));
  if (services.gameController && services.gameController->Popups().MessageBoxOpen()) return;
  if (kind != 0 && kind != 1) return;
  // Kind 0 uses the invite pair and purpose, and 1 the join pair and purpose; the name from field
  // 4 goes before the pair's second half.
  const std::int32_t pair = kind == 0 ? kInvitePair : kJoinPair;
  const auto paired = [&services](std::int32_t n, bool second) {
    return services.pairedText ? services.pairedText(n, second) : std::string();
  };
  if (services.game)
    services.game->ShowMessage(3, kind == 0 ? kInvitePurpose : kJoinPurpose, paired(pair, false),
                               TextServices::Capitalize(f.From(4)) + " " + paired(pair, true));
  if (services.edits) services.edits->SetInputEnabled(false);
}

void PartyMessages::Party3(const DispatchServices& services, const Message& message) {
  const std::int32_t code = message.fields.Number(1, 1);
  const std::int32_t text = NoticeText(code);
  // A NoticeText of 0 drops the notice; code 2 shows the text alone, and the other codes put the
  // name from field 2 before it.
  if (text == 0) return;
  const std::string line =
      code == 2 ? Text(services, text)
                : TextServices::Capitalize(message.fields.From(2)) + " " + Text(services, text);
  Status(services, kNoticeKind, line);
  SystemLine(services, 2, 3, line);
}

void PartyMessages::Party5(const DispatchServices& services, const Message& message) {
  if (services.group)
    services.group->SetMemberHealth(message.fields.Number(1, 2), message.fields.Number(3, 1));
}

}  // namespace dispatch
