/*
 * Turns the Jukebox family's messages into calls on the service NPC hooks, the jukebox window, the
 * own gold, the sound effects and the player list. Each handler reads its fields at fixed byte
 * positions and skips any service that is absent. Both music handlers stop the current music
 * before they ask for the new track or song.
 */
#include "dispatch/jukebox_messages.h"

#include <string>

#include "core/sound_service.h"
#include "dispatch/own_gold.h"
#include "windows/jukebox_controller.h"
#include "world/players.h"

namespace dispatch {

namespace {

// Called first by Jukebox8 and Jukebox10; without the stopMusic hook it does nothing.
void StopMusic(const DispatchServices& s) {
  if (s.serviceNpcs.stopMusic) s.serviceNpcs.stopMusic();
}

}  // namespace

void JukeboxMessages::Jukebox8(const DispatchServices& s, const Message& m) {
  StopMusic(s);
  // One byte names the map track, where a jukebox song takes two bytes from the same position.
  const std::int32_t track = m.fields.Byte(1);
  if (s.serviceNpcs.requestMusic) s.serviceNpcs.requestMusic(track);
}

void JukeboxMessages::Jukebox10(const DispatchServices& s, const Message& m) {
  StopMusic(s);
  if (s.serviceNpcs.requestSong) s.serviceNpcs.requestSong(m.fields.Number(1, 2));
  if (windows::JukeboxController* jukebox = s.serviceNpcs.jukebox) jukebox->StartSong();
}

void JukeboxMessages::Jukebox3(const DispatchServices& s, const Message& /*m*/) {
  if (windows::JukeboxController* jukebox = s.serviceNpcs.jukebox) jukebox->NoticeBusy();
}

void JukeboxMessages::Jukebox5(const DispatchServices& s, const Message& m) {
  OwnGold::Set(s, m.fields.HeldNumber(1, 4));
  if (s.sfx) s.sfx->PlayEffectFull(kPaidSound);
  if (windows::JukeboxController* jukebox = s.serviceNpcs.jukebox) jukebox->Close();
}

void JukeboxMessages::Jukebox13(const DispatchServices& s, const Message& m) {
  if (m.fields.Size() < 2) return;
  const std::string_view rest = m.fields.From(3);
  // The text from byte 3 on counts as a song name only when it is at least kShortestName long; a
  // shorter tail opens the window as not busy and with an empty name.
  const bool busy = rest.size() >= windows::JukeboxController::kShortestName;
  if (windows::JukeboxController* jukebox = s.serviceNpcs.jukebox)
    jukebox->Open(busy, busy ? std::string(rest) : std::string());
  if (s.interfaceController)
    s.interfaceController->SetStatusMessage(kStatusKind, s.text ? s.text(kOpenedText) : "");
}

void JukeboxMessages::Jukebox15(const DispatchServices& s, const Message& m) {
  const MessageFields& f = m.fields;
  const std::int32_t id = f.Number(1, 2);
  // One byte; the attack below starts only for 0 to 3, while the note at bytes 4 and 5 is played
  // for any value.
  const std::int32_t direction = f.Number(3, 1);
  if (s.serviceNpcs.playNote) s.serviceNpcs.playNote(f.Number(4, 1), f.Number(5, 1));
  // A direction outside the four only lets the note be heard.
  if (s.players && s.players->Exists(id) && direction >= 0 && direction < kDirections)
    s.players->StartAttack(id, direction, true);
}

}  // namespace dispatch
