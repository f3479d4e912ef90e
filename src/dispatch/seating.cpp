/*
 * Turns sit, chair, stand-up and emote messages into poses queued on the character list. ReadPose
 * takes the id, from the connection for the own character's messages, the cell and the optional
 * direction, and marks the pose invalid without the character list, off the map or with a
 * direction outside 0 to kMaxDirection. The own character's sounds play in full, while another
 * character's cell sound takes that character's volume.
 */
#include "dispatch/seating.h"

#include "core/sound_service.h"
#include "dispatch/character_moves.h"
#include "ui/game_controller.h"
#include "world/map_controller.h"
#include "world/players.h"
#include "world/tile_kind.h"

namespace dispatch {

namespace {

// The cell kind that starts the effect, and the effect and sound shown there, come from the map's
// tile kinds and the game controller.
constexpr std::int32_t kEffectCell = world::TileKind::kStepEffect;
constexpr std::int32_t kCellEffect = ui::GameController::kCellEffect;
constexpr std::int32_t kCellSound = ui::GameController::kCellSound;

// Who takes the pose, where and facing where; unset when the message is to
// be dropped.
struct Pose {
  bool valid = false;
  std::int32_t id = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t direction = 0;
};

// The own character's messages carry no id the client reads.
std::int32_t OwnId(const DispatchServices& s) {
  return s.client ? s.client->GetOwnId() : 0;
}

Pose ReadPose(const DispatchServices& s, const MessageFields& f, bool own, bool directed) {
  Pose pose;
  // The cell sits at 3 and 4 in both kinds, after the two-byte id field, so the own kind leaves
  // bytes 1 and 2 unread; undirected messages take direction 0.
  pose.id = own ? OwnId(s) : f.Number(1, 2);
  pose.x = f.Number(3, 1);
  pose.y = f.Number(4, 1);
  pose.direction = directed ? f.Number(5, 1) : 0;
  pose.valid = s.players && CharacterMoves::OnMap(s, pose.x, pose.y) && pose.direction >= 0 &&
               pose.direction <= world::kMaxDirection;
  return pose;
}

// A listed character standing on a step-effect cell.
bool OnEffectCell(const DispatchServices& s, std::int32_t id) {
  // Called only after ReadPose found the list present; the character's current cell in the list,
  // not the message's cell, decides.
  const world::Players& players = *s.players;
  return s.map && players.Exists(id) &&
         s.map->SpecAt(players.GetX(id), players.GetY(id)) == kEffectCell;
}

void PlayFull(const DispatchServices& s, std::int32_t sound) {
  if (s.sfx) s.sfx->PlayEffectFull(sound);
}

}  // namespace

void Seating::Sit3(const DispatchServices& services, const Message& message) {
  const Pose pose = ReadPose(services, message.fields, true, true);
  // The own character must also be in the list before anything starts.
  if (!pose.valid || !services.players->Exists(pose.id)) return;
  world::Players& players = *services.players;
  if (OnEffectCell(services, pose.id)) {
    players.StartSpellEffect(pose.id, kCellEffect);
    PlayFull(services, kCellSound);
  }
  players.StartSitOnFloor(pose.id, pose.x, pose.y, pose.direction);
  PlayFull(services, kSitSound);
}

void Seating::Sit8(const DispatchServices& services, const Message& message) {
  const Pose pose = ReadPose(services, message.fields, false, true);
  if (!pose.valid) return;
  world::Players& players = *services.players;
  if (OnEffectCell(services, pose.id)) {
    players.StartSpellEffect(pose.id, kCellEffect);
    // Another character's cell sound plays at that character's sound volume, not in full.
    if (services.sfx) services.sfx->PlayEffect(kCellSound, players.GetSoundVolume(pose.id));
  }
  players.StartSitOnFloor(pose.id, pose.x, pose.y, pose.direction);
}

void Seating::Chair3(const DispatchServices& services, const Message& message) {
  const Pose pose = ReadPose(services, message.fields, true, true);
  if (!pose.valid || !services.players->Exists(pose.id)) return;
  services.players->StartSitOnChair(pose.id, pose.x, pose.y, pose.direction);
  PlayFull(services, kSitSound);
}

void Seating::Chair8(const DispatchServices& services, const Message& message) {
  const Pose pose = ReadPose(services, message.fields, false, true);
  if (pose.valid) services.players->StartSitOnChair(pose.id, pose.x, pose.y, pose.direction);
}

void Seating::StandUp14(const DispatchServices& services, const Message& message) {
  const Pose pose = ReadPose(services, message.fields, true, false);
  if (pose.valid) services.players->StartStandUp(pose.id, pose.x, pose.y);
}

void Seating::StandUp4(const DispatchServices& services, const Message& message) {
  const Pose pose = ReadPose(services, message.fields, false, false);
  if (pose.valid) services.players->StartStandUp(pose.id, pose.x, pose.y);
}

void Seating::Emote8(const DispatchServices& services, const Message& message) {
  const std::int32_t emote = message.fields.Number(3, 1);
  // The emote is the one-byte number at 3 and the character the two-byte id at 1; emotes outside
  // kFirstEmote to kLastEmote are dropped.
  if (services.players && emote >= kFirstEmote && emote <= kLastEmote)
    services.players->StartEmote(message.fields.Number(1, 2), emote);
}

}  // namespace dispatch
