/*
 * Turns the hit messages into queued effects on the character list. ReadHit cuts the fields both
 * hits share out of a message, each handler starts the attacker's attack or casting, and ShowHit
 * shows the damage and the health bar over the target and starts its leave on a kill. Each hit
 * handler returns at once without the character list, and the appearance message goes straight to
 * AppearanceRecord.
 */
#include "dispatch/player_events.h"

#include "core/sound_service.h"
#include "dispatch/appearance_record.h"
#include "world/players.h"
#include "world/skill_values.h"

namespace dispatch {

namespace {

// Ids take two bytes, so a hit reads from at 1, to at 3, a three-byte damage at 5, direction at 8,
// percent at 9 and the kill flag at 10; a spell's id follows at 11.
constexpr std::size_t kIdWidth = 2;

// The fields both hits share.
struct Hit {
  std::int32_t from;
  std::int32_t to;
  std::int32_t damage;
  std::int32_t direction;
  std::int32_t percent;
  bool kill;
};

Hit ReadHit(const MessageFields& f) {
  return {f.Number(1, kIdWidth), f.Number(3, kIdWidth),
          f.Number(5, 3),        world::Bound(f.Number(8, 1), world::kMaxDirection),
          f.Number(9, 1),        f.Number(10, 1) > 0};
}

// The damage number and the health bar over the one hit, and its leave when
// the hit killed it.
void ShowHit(const DispatchServices& s, const Hit& hit) {
  world::Players& players = *s.players;
  players.ShowDamage(hit.to, hit.damage, 0);
  players.ShowHealthBar(hit.to, hit.percent, PlayerEvents::kBarTicks);
  if (!hit.kill) return;
  // The victim's sound volume is read before its leave starts, and the kill sound plays at that
  // volume.
  const std::int32_t attenuation = players.GetSoundVolume(hit.to);
  players.StartLeave(hit.to);
  if (s.sfx) s.sfx->PlayEffect(PlayerEvents::kKillSound, attenuation);
}

}  // namespace

void PlayerEvents::PlayerEvent3(const DispatchServices& services, const Message& message) {
  if (!services.players) return;
  const Hit hit = ReadHit(message.fields);
  services.players->StartAttack(hit.from, hit.direction, false);
  ShowHit(services, hit);
}

void PlayerEvents::PlayerEvent5(const DispatchServices& services, const Message& message) {
  AppearanceRecord::Read(services, message.fields);
}

void PlayerEvents::PlayerEvent17(const DispatchServices& services, const Message& message) {
  if (!services.players) return;
  world::Players& players = *services.players;
  const Hit hit = ReadHit(message.fields);
  const std::int32_t spellId = message.fields.Number(11, kIdWidth);
  std::string shout;
  std::int32_t effect = 0;
  if (services.skillTable) {
    // Spell ids count from 1, so spell 1 is table row 0; without the table the shout stays empty
    // and effect 0 passes -1 to StartSpellEffect.
    const world::SkillValue& spell = services.skillTable->GetAt(spellId - 1);
    shout = spell.shout;
    effect = spell.effect;
  }
  players.SetHeadLabel(hit.from, shout, kShoutColour, false, kShoutTicks);
  players.StartCastingAnimation(hit.from, -1);
  players.StartSpellEffect(hit.to, effect - 1);
  ShowHit(services, hit);
}

}  // namespace dispatch
