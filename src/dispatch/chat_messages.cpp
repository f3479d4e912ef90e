/*
 * Turns the Talk family of server messages into chat lines, balloons over characters, sounds and
 * status text. Handlers read a speaker and text in one of two ways. Some take two delimited tokens
 * through the connection client's reader (ReadSaid). Others take a 2-byte id followed by text from
 * byte 3. Small helpers wrap each optional service, so a missing one gives an empty text or colour
 * 0, or does nothing. In most handlers the filter and ignore checks come first, so a dropped line
 * plays no sound.
 */
#include "dispatch/chat_messages.h"

#include <string>

#include "core/config.h"
#include "core/sound_service.h"
#include "dispatch/packet_processor.h"
#include "protocol/text_services.h"
#include "protocol/token_reader.h"
#include "ui/group_controller.h"
#include "world/players.h"

namespace dispatch {

namespace {

// Icons of the chat panel's strip.
enum Icon : std::int32_t {
  kIconSpeech = 0,
  kIconWhisper = 1,
  kIconServer = 2,
  kIconAdmin = 3,
  kIconGlobal = 4,
  kIconNotice = 6,
  kIconParty = 11,
  kIconPartyLine = 12,
  kIconGuild = 19,
};

// Sound effects of the first family.
constexpr std::int32_t kWhisperSound = 9;
constexpr std::int32_t kPartySound = 18;
constexpr std::int32_t kGroupSound = 29;
constexpr std::int32_t kAdminSound = 3;
constexpr std::int32_t kServerLineSound = 54;
constexpr std::int32_t kNoticeSound = 5;
constexpr std::int32_t kAnnouncementSound = 14;

// Language texts.
constexpr std::int32_t kPartnerGoneText = 31;
constexpr std::int32_t kLockNoticeText = 84;
constexpr std::int32_t kLockStatusText = 85;
constexpr std::int32_t kServerNameText = 119;
constexpr std::int32_t kLockStatusKind = 2;

// Speaker name shown on the local tab for administrator and server lines.
const std::string kAdminName = "Admin.cmd";

// Without a text source each language text is empty, so composed lines keep only their other
// parts.
std::string Text(const DispatchServices& s, std::int32_t n) { return s.text ? s.text(n) : std::string(); }

std::string Capitalize(std::string_view text) { return protocol::TextServices::Capitalize(text); }

// Without a client the text passes unfiltered.
std::string Filter(const DispatchServices& s, std::string_view text) {
  return s.client ? s.client->FilterWords(text) : std::string(text);
}

bool Ignored(const DispatchServices& s, const std::string& name) {
  return s.ignoreList && s.ignoreList->IsIgnored(name);
}

void Play(const DispatchServices& s, std::int32_t effect) {
  if (s.sfx) s.sfx->PlayEffectFull(effect);
}

void Balloon(const DispatchServices& s, std::int32_t id, const std::string& text,
             std::int32_t colour) {
  if (s.players) s.players->ShowBalloon(id, text, colour);
}

std::int32_t DefaultColour(const DispatchServices& s) {
  return s.config ? s.config->GetDefaultColor() : 0;
}

// A player's name and text from the two tokens of the fields; the text
// filtered. Empty when nothing is to be shown.
struct Said {
  std::string name;
  std::string text;
};

// Starts a new read over the whole message on the shared client reader. It returns false without a
// client, when the filtered text is empty, or when the raw, uncapitalised name is ignored.
bool ReadSaid(const DispatchServices& s, const Message& message, Said& said) {
  if (!s.client) return false;
  s.client->BeginRead(message.fields.Text(), protocol::TokenReader::kFieldDelimiter);
  said.name = s.client->ReadToken();
  said.text = Filter(s, s.client->ReadToken());
  return !said.text.empty() && !Ignored(s, said.name);
}

// An administrator's or the server's line on the local and system tabs.
void AdminLine(const DispatchServices& s, const Message& message, std::int32_t icon,
               std::int32_t sound) {
  // The whole message is the text; administrator and server lines pass neither the word filter nor
  // the ignore list.
  const std::string text(message.fields.Text());
  if (s.chat) {
    s.chat->AddLocalLine(icon, 1, kAdminName, text);
    s.chat->AddSystemLine(icon, 1, text);
  }
  Play(s, sound);
}

// Guild and group lines from a name and a text.
void GroupSpeech(const DispatchServices& s, const Message& message, std::int32_t icon,
                 std::int32_t colour) {
  Said said;
  if (!ReadSaid(s, message, said)) return;
  Play(s, kGroupSound);
  if (s.chat) s.chat->AddGroupLine(icon, colour, Capitalize(said.name), said.text);
}

}  // namespace

// Returns at once while the edits report a chat lock. Otherwise it shows the notice and the status
// text, then locks chat input last.
void ChatMessages::Talk16(const DispatchServices& s, const Message& message) {
  if (s.edits && s.edits->ChatLockActive()) return;
  if (s.chat)
    s.chat->AddLocalLine(kIconNotice, 2, Text(s, kServerNameText),
                         Text(s, kLockNoticeText) + " " + Capitalize(message.fields.Text()));
  if (s.interfaceController)
    s.interfaceController->SetStatusMessage(kLockStatusKind, "5 " + Text(s, kLockStatusText));
  if (s.edits) s.edits->LockChatInput();
}

void ChatMessages::Talk3(const DispatchServices& s, const Message& message) {
  // Only code 1 in bytes 1 to 2 is handled; the partner's name follows from byte 3.
  if (message.fields.Number(1, 2) != 1 || !s.chat) return;
  const std::string name(message.fields.From(3));
  s.chat->AddSystemLine(kIconServer, 3, Capitalize(name) + " " + Text(s, kPartnerGoneText));
  // The index from PrivateTabOf is raised by one before closing, e.g. a lookup result of 0 closes
  // tab 1.
  s.chat->ClosePrivateTab(s.chat->PrivateTabOf(name) + 1);
}

void ChatMessages::Talk20(const DispatchServices& s, const Message& message) {
  // Without a config, whispers are heard.
  if (s.config && !s.config->GetHearWhisper()) return;
  Said said;
  if (!ReadSaid(s, message, said)) return;
  Play(s, kWhisperSound);
  if (!s.chat) return;
  const std::string name = Capitalize(said.name);
  s.chat->AddLocalLine(kIconWhisper, 1, name, said.text);
  const std::int32_t partner = s.chat->PrivateTabOf(said.name);
  // Only lookup results 0 and 1 also get the private line; any other result leaves just the local
  // line.
  if (partner == 0 || partner == 1) s.chat->AddPrivateLine(partner, 0, name, said.text);
}

// Needs more than 1 byte. The speaker is the group member with the id in bytes 1 to 2, and nothing
// shows without a group or with an empty one. Here the sound plays after the lines and the
// balloon.
void ChatMessages::Talk13(const DispatchServices& s, const Message& message) {
  if (message.fields.Size() <= 1) return;
  const std::int32_t id = message.fields.Number(1, 2);
  if (!s.group || s.group->MemberCount() == 0) return;
  const std::string name = s.group->GetMemberName(id);
  const std::string text = Filter(s, message.fields.From(3));
  if (Ignored(s, name) || text.empty()) return;
  Balloon(s, id, text, s.config ? s.config->GetGroupColor() : 0);
  if (s.chat) {
    s.chat->AddGroupLine(kIconParty, 0, Capitalize(name), text);
    s.chat->AddLocalLine(kIconParty, 1, Capitalize(name), text);
  }
  Play(s, kPartySound);
}

void ChatMessages::Talk17(const DispatchServices& s, const Message& message) {
  GroupSpeech(s, message, kIconPartyLine, 5);
}

void ChatMessages::Talk5(const DispatchServices& s, const Message& message) {
  AdminLine(s, message, kIconAdmin, kAdminSound);
}

void ChatMessages::Talk250(const DispatchServices& s, const Message& message) {
  AdminLine(s, message, kIconServer, kServerLineSound);
}

void ChatMessages::Talk23(const DispatchServices& s, const Message& message) {
  Play(s, kNoticeSound);
  if (!s.chat) return;
  const std::string text(message.fields.Text());
  const std::string name = Text(s, kServerNameText);
  s.chat->AddLocalLine(kIconNotice, 2, name, text);
  s.chat->AddGlobalLine(kIconNotice, 4, name, text, false);
  s.chat->AddSystemLine(kIconNotice, 2, text);
}

void ChatMessages::Talk1(const DispatchServices& s, const Message& message) {
  GroupSpeech(s, message, kIconGuild, 1);
}

void ChatMessages::Talk18(const DispatchServices& s, const Message& message) {
  // Each ReadToken continues where the last one ended. An empty name or text ends the whole
  // history, while an ignored sender skips only its pair. Lines pass true so duplicates are
  // skipped.
  if (message.fields.Size() == 0 || !s.client) return;
  s.client->BeginRead(message.fields.Text(), protocol::TokenReader::kFieldDelimiter);
  for (int pair = 0; pair < kHistoryPairs; ++pair) {
    const std::string name = s.client->ReadToken();
    const std::string text = Filter(s, s.client->ReadToken());
    if (name.empty() || text.empty()) return;
    if (!Ignored(s, name) && s.chat)
      s.chat->AddGlobalLine(kIconGlobal, 0, Capitalize(name), text, true);
  }
}

void ChatMessages::Talk22(const DispatchServices& s, const Message& message) {
  Said said;
  if (!ReadSaid(s, message, said)) return;
  Play(s, kAnnouncementSound);
  if (s.chat) {
    const std::string name = Capitalize(said.name);
    s.chat->AddGlobalLine(kIconGlobal, 4, name, said.text, false);
    s.chat->AddLocalLine(kIconGlobal, 4, name, said.text);
    s.chat->AddGroupLine(kIconGlobal, 4, name, said.text);
  }
  // The announcement balloon goes over the own character, whose id comes from the client.
  if (s.client) Balloon(s, s.client->GetOwnId(), said.text, DefaultColour(s));
}

void ChatMessages::Talk15(const DispatchServices& s, const Message& message) {
  Said said;
  if (!ReadSaid(s, message, said) || !s.chat) return;
  s.chat->AddGlobalLine(kIconGlobal, 0, Capitalize(said.name), said.text, false);
}

// The text is filtered before the speaker is looked up, so an empty text sends nothing. An id the
// players store does not hold is requested instead of shown: e.g. unknown id 300 sends action 1,
// family 27 with 300 encoded in 2 bytes.
void ChatMessages::Talk8(const DispatchServices& s, const Message& message) {
  const std::int32_t id = message.fields.Number(1, 2);
  const std::string text = Filter(s, message.fields.From(3));
  if (text.empty() || !s.players) return;
  if (!s.players->Exists(id)) {
    if (s.client)
      s.client->Send(kPlayerRequestAction, kPlayerRequestFamily,
                     PacketProcessor::EncodeNumber(static_cast<std::uint32_t>(id), 2));
    return;
  }
  const std::string name = s.players->GetName(id);
  if (Ignored(s, name)) return;
  if (s.chat) s.chat->AddLocalLine(kIconSpeech, 0, Capitalize(name), text);
  Balloon(s, id, text, DefaultColour(s));
}

}  // namespace dispatch
