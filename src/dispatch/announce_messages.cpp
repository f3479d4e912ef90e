/*
 * Turns Announce messages into sounds and chat lines, and in two cases into world actions.
 * Announce16 and Announce2 read delimited tokens through the client's shared reader, so BeginRead
 * must come before their ReadToken calls, which take the tokens in a fixed order. Announce10 reads
 * a plain byte. Chat text comes from numbered language texts, which are empty when there is no
 * lookup, so the lines still form.
 */
#include "dispatch/announce_messages.h"

#include "core/sound_service.h"
#include "dispatch/packet_processor.h"
#include "protocol/text_services.h"
#include "protocol/token_reader.h"
#include "ui/game_controller.h"
#include "world/players.h"

namespace dispatch {

namespace {

constexpr std::int32_t kLastDirection = 3;

// Plays at full volume. Without a sound service nothing plays.
void Play(const DispatchServices& s, std::int32_t effect) {
  if (s.sfx) s.sfx->PlayEffectFull(effect);
}

std::string Text(const DispatchServices& s, std::int32_t n) {
  return s.text ? s.text(n) : std::string();
}

// The local, global and system lines of a notice.
void Tell(const DispatchServices& s, std::int32_t icon, const std::string& text) {
  if (!s.chat) return;
  const std::string speaker = Text(s, AnnounceMessages::kSpeakerText);
  s.chat->AddLocalLine(icon, 2, speaker, text);
  s.chat->AddGlobalLine(icon, 4, speaker, text, false);
  s.chat->AddSystemLine(icon, 2, text);
}

// A pair line goes only to the system tab.
void TellPair(const DispatchServices& s, const std::string& line) {
  if (s.chat) s.chat->AddSystemLine(AnnounceMessages::kPairIcon, 0, line);
}

}  // namespace

std::string AnnounceMessages::TwoNameLine(const DispatchServices& s, const std::string& nameA,
                                          const std::string& nameB, std::int32_t count) {
  // Example: nameA "bob", nameB "ann" and count 3 give "Bob " + text 314 + "ann, ann " + text 315
  // + "3" + text 316. Any count of 1 or less leaves out everything after the first "ann".
  std::string line = protocol::TextServices::Capitalize(nameA) + " " + Text(s, kBeatsText) + nameB;
  if (count > 1)
    line += ", " + nameB + " " + Text(s, kTimesText) + std::to_string(count) +
            Text(s, kTimesEndText);
  return line;
}

void AnnounceMessages::Announce16(const DispatchServices& s, const Message& m) {
  if (!s.client) return;
  ConnectionService& client = *s.client;
  // Tokens come in this order: id, direction, count, name B, name A. Name B comes before name A.
  client.BeginRead(m.fields.Text(), protocol::TokenReader::kFieldDelimiter);
  const std::int32_t id = PacketProcessor::DecodeNumber(client.ReadToken());
  const std::int32_t direction = PacketProcessor::DecodeNumber(client.ReadToken());
  const std::int32_t count = PacketProcessor::DecodeNumber(client.ReadToken());
  const std::string nameB = client.ReadToken();
  const std::string nameA = client.ReadToken();
  // The pair line is shown even when the character is unknown.
  TellPair(s, TwoNameLine(s, nameA, nameB, count));
  world::Players* players = s.players;
  // A direction outside the four has no attack to play.
  if (players && players->Exists(id) && id != client.GetOwnId() && direction >= 0 &&
      direction <= kLastDirection)
    players->StartAttack(id, direction, false);
}

void AnnounceMessages::Announce24(const DispatchServices& s, const Message& /*m*/) {
  Play(s, kOpeningSound);
  Tell(s, kNoticeIcon, Text(s, kOpeningText));
}

void AnnounceMessages::Announce10(const DispatchServices& s, const Message& m) {
  Play(s, kCountSound);
  // A one-byte count is placed before the text. For example, 5 gives "5" followed by text 313.
  const std::int32_t n = m.fields.ByteNumber(1);
  Tell(s, kNoticeIcon, std::to_string(n) + Text(s, kCountText));
  // The trap check runs at the own character's cell, and only when players, game controller and
  // client are all present.
  if (!s.players || !s.gameController || !s.client) return;
  const std::int32_t own = s.client->GetOwnId();
  s.gameController->CheckTrapTile(s.players->GetX(own), s.players->GetY(own));
}

void AnnounceMessages::Announce2(const DispatchServices& s, const Message& m) {
  if (!s.client) return;
  ConnectionService& client = *s.client;
  client.BeginRead(m.fields.Text(), protocol::TokenReader::kFieldDelimiter);
  // Tokens come in this order: name C, count, name B, name A.
  const std::string nameC = client.ReadToken();
  const std::int32_t count = PacketProcessor::DecodeNumber(client.ReadToken());
  const std::string nameB = client.ReadToken();
  const std::string nameA = client.ReadToken();
  Play(s, kClosingSound);
  TellPair(s, TwoNameLine(s, nameA, nameB, count));
  // Besides the pair line, a notice naming C goes to all three tabs with the closing icon.
  Tell(s, kClosingIcon, nameC + Text(s, kClosingText));
}

}  // namespace dispatch
