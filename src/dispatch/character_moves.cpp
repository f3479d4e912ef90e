/*
 * Handles nearby-list, walk, face, attack, leave and title messages for characters on the map. A
 * message about a character the list does not hold sends a request for that character and is
 * otherwise dropped. Handlers that go on after that check use the players list directly, because
 * the check passes only when the list exists. Map cell kinds pick between a jump and a walk, and
 * decide whether a step or attack also plays the cell effect.
 */
#include "dispatch/character_moves.h"

#include <string>

#include "core/sound_service.h"
#include "dispatch/nearby_lists.h"
#include "dispatch/packet_processor.h"
#include "protocol/token_reader.h"
#include "ui/game_controller.h"
#include "world/map_controller.h"
#include "world/players.h"
#include "world/tile_kind.h"

namespace dispatch {

namespace {

constexpr std::int32_t kJumpCell = world::TileKind::kJump;
constexpr std::int32_t kEffectCell = world::TileKind::kStepEffect;
constexpr std::int32_t kCellEffect = ui::GameController::kCellEffect;
constexpr std::int32_t kCellSound = ui::GameController::kCellSound;
constexpr std::size_t kIdWidth = 2;

// The character and the direction of a Walk 8, Face 8 or Attack 8. The
// direction is held within 0 to 3: its byte 0 reads -1, and the server may
// send any byte.
struct Named {
  std::int32_t id;
  std::int32_t direction;
};

Named ReadNamed(const MessageFields& f) {
  return {f.Number(1, kIdWidth), world::Bound(f.Number(3, 1), world::kMaxDirection)};
}

// Asks the server for a character that the list does not hold; true when it
// had to.
bool RequestWhenUnknown(const DispatchServices& s, std::int32_t id) {
  // This returns false only when the list exists and holds the id, so callers may use the list
  // after a false.
  if (s.players && s.players->Exists(id)) return false;
  // The id is encoded again in two bytes. Without a client nothing is sent, but the result is
  // still true.
  if (s.client)
    s.client->Send(1, CharacterMoves::kPlayerRequestFamily,
                   PacketProcessor::EncodeNumber(static_cast<std::uint32_t>(id), kIdWidth));
  return true;
}

std::int32_t SpecAt(const DispatchServices& s, std::int32_t x, std::int32_t y) {
  // Without a map every cell reads -1.
  return s.map ? s.map->SpecAt(x, y) : -1;
}

void PlayFull(const DispatchServices& s, std::int32_t sound) {
  if (s.sfx) s.sfx->PlayEffectFull(sound);
}

void RaiseViewportRedraw(const DispatchServices& s) {
  if (s.raiseViewportRedraw) s.raiseViewportRedraw();
}

}  // namespace

bool CharacterMoves::OnMap(const DispatchServices& s, std::int32_t x, std::int32_t y) {
  // Without a map a fixed maximum coordinate bounds both axes. With a map the limits include the
  // width and height: a width of 50 lets x = 50 pass.
  if (!s.map)
    return x >= 0 && y >= 0 && x <= world::kMaxMapCoordinate && y <= world::kMaxMapCoordinate;
  return x >= 0 && y >= 0 && x <= s.map->Width() && y <= s.map->Height();
}

void CharacterMoves::Walk3(const DispatchServices& services, const Message& message) {
  if (!services.client) return;
  ConnectionService& client = *services.client;
  // The three tokens are the character ids, the NPC indexes and the items.
  client.BeginRead(message.fields.Text(), protocol::TokenReader::kFieldDelimiter);
  const std::string ids = client.ReadToken();
  const std::string npcIndexes = client.ReadToken();
  const std::string items = client.ReadToken();

  std::string request;
  std::int32_t missing = 0;
  // The ids are taken two bytes at a time, and a trailing odd byte is dropped: 5 bytes give two
  // ids.
  for (std::size_t at = 0; at + kIdWidth <= ids.size(); at += kIdWidth) {
    const std::string_view id = std::string_view(ids).substr(at, kIdWidth);
    if (services.players && services.players->Exists(PacketProcessor::DecodeNumber(id))) continue;
    request.append(id);
    ++missing;
  }
  // The delimiter always sits between the two groups, even when the first is empty.
  request.push_back(protocol::TokenReader::kFieldDelimiter);
  for (const char index : npcIndexes) {
    // Each NPC index is one encoded byte, asked for only when that NPC is not alive.
    const std::int32_t n = PacketProcessor::DecodeNumber(std::string_view(&index, 1));
    if (services.npcs && services.npcs->IsAlive(n)) continue;
    request.push_back(index);
    ++missing;
  }
  NearbyLists::AddItems(services, items);
  // Items are added in every case. The request goes out only when at least one character or NPC is
  // missing.
  if (missing > 0) client.Send(1, kRangeRequestFamily, request);
}

void CharacterMoves::Walk8(const DispatchServices& services, const Message& message) {
  const Named who = ReadNamed(message.fields);
  const std::int32_t x = message.fields.Number(4, 1);
  const std::int32_t y = message.fields.Number(5, 1);
  // The player menu for this character closes before any check, even when the character is unknown
  // or the target is off the map.
  if (ui::GameController* game = services.gameController;
      game && game->IsPlayerMenuOpen() && game->PlayerMenuPlayerId() == who.id)
    game->ClosePlayerMenu();
  if (RequestWhenUnknown(services, who.id)) return;
  // A target off the map moves nobody.
  if (!OnMap(services, x, y)) return;
  world::Players& players = *services.players;
  const std::int32_t x0 = players.GetX(who.id);
  const std::int32_t y0 = players.GetY(who.id);
  // A jump happens when either the target cell or the cell the character starts from is a jump
  // cell.
  const bool jump = SpecAt(services, x, y) == kJumpCell || SpecAt(services, x0, y0) == kJumpCell;
  if (jump) players.StartJump(who.id, x, y, who.direction);
  // The step effect is checked on the target cell. Its sound plays at the character's own volume.
  if (SpecAt(services, x, y) == kEffectCell) {
    players.StartSpellEffect(who.id, kCellEffect);
    if (services.sfx) services.sfx->PlayEffect(kCellSound, players.GetSoundVolume(who.id));
  }
  // A jump takes the place of the walk. Both are never started.
  if (!jump) players.StartWalk(who.id, x, y, who.direction);
}

// Walk13 and Walk14 play the same sound. Walk13 clears the map's loading state and Walk14 sets it.
void CharacterMoves::Walk13(const DispatchServices& services, const Message&) {
  PlayFull(services, kHoldSound);
  if (services.map) services.map->ClearLoading();
}

void CharacterMoves::Walk14(const DispatchServices& services, const Message&) {
  PlayFull(services, kHoldSound);
  if (services.map) services.map->SetLoading();
}

void CharacterMoves::Face8(const DispatchServices& services, const Message& message) {
  const Named who = ReadNamed(message.fields);
  if (RequestWhenUnknown(services, who.id)) return;
  // The list is known to exist here because RequestWhenUnknown returned false.
  services.players->SetDirection(who.id, who.direction);
}

void CharacterMoves::Attack8(const DispatchServices& services, const Message& message) {
  const Named who = ReadNamed(message.fields);
  if (RequestWhenUnknown(services, who.id)) return;
  world::Players& players = *services.players;
  // Attack8 checks the cell the character stands on, and plays the cell sound at full volume,
  // unlike Walk8.
  if (SpecAt(services, players.GetX(who.id), players.GetY(who.id)) == kEffectCell) {
    players.StartSpellEffect(who.id, kCellEffect);
    PlayFull(services, kCellSound);
  }
  players.StartAttack(who.id, who.direction, false);
}

void CharacterMoves::Attack250(const DispatchServices& services, const Message&) {
  // The status line is shown only when both the interface and the text lookup are present.
  if (services.interfaceController && services.text)
    services.interfaceController->SetStatusMessage(3, services.text(kNoAttackText));
}

void CharacterMoves::PlayerEvent4(const DispatchServices& services, const Message& message) {
  const std::int32_t id = message.fields.Number(1, kIdWidth);
  // A character the list does not hold has no cell to show a leave at.
  if (services.players && services.players->Exists(id)) {
    world::Players& players = *services.players;
    const std::int32_t x = players.GetX(id);
    const std::int32_t y = players.GetY(id);
    // Position and volume are read before Remove, while the character is still in the list.
    const std::int32_t attenuation = players.GetSoundVolume(id);
    players.Remove(id);
    // The leave is shown only for a message of exactly 3 bytes. Kind 1 plays the sound, kind 2
    // places the effect, and any other kind shows nothing.
    if (message.fields.Size() == 3) {
      const std::int32_t kind = message.fields.Number(3, 1);
      if (kind == 1 && services.sfx) services.sfx->PlayEffect(kLeaveSound, attenuation);
      if (kind == 2 && services.effects) services.effects->Add(x, y, kLeaveEffect);
    }
  }
  // The redraw is raised even when the character was unknown.
  RaiseViewportRedraw(services);
}

void CharacterMoves::PlayerEvent8(const DispatchServices& services, const Message& message) {
  // The whole field text becomes the title.
  if (services.status) services.status->SetTitle(std::string(message.fields.Text()));
}

}  // namespace dispatch
