/*
 * Turns the server's spell events into what is seen and heard: effects on map cells and on
 * characters, a view shake, hits on the own TP or HP, a map flash with thunder, and hits on other
 * characters that may end in death. List messages are read as runs of fixed-size entries, each
 * parsed as its own field set, and a shorter tail is dropped. The own values are set before a bar
 * is drawn, because the bar's percent is read back from them. StartFlash and ShowOwnHpHit are
 * shared by several handlers.
 */
#include "dispatch/spell_events.h"

#include <string_view>

#include "core/sound_service.h"
#include "dispatch/spell_messages.h"
#include "graphics/effects.h"
#include "world/map_controller.h"
#include "world/player.h"
#include "world/players.h"

namespace dispatch {

namespace {

constexpr std::size_t kIdWidth = 2;
constexpr std::int32_t kTpHit = 1;
constexpr std::int32_t kHpHit = 2;

// Without a client the own id reads 0.
std::int32_t OwnId(const DispatchServices& s) { return s.client ? s.client->GetOwnId() : 0; }

void PlayFull(const DispatchServices& s, std::int32_t sound) {
  if (s.sfx) s.sfx->PlayEffectFull(sound);
}

// A cell of the current map. The cells are one-byte fields, where byte 0
// reads -1.
bool OnMap(const DispatchServices& s, std::int32_t x, std::int32_t y) {
  // Negative coordinates, such as the -1 from a zero byte, are off the map; the bounds are
  // inclusive, so x equal to Width() still counts.
  if (x < 0 || y < 0) return false;
  // Without a map, the largest allowed map coordinate is the bound.
  if (!s.map) return x <= world::kMaxMapCoordinate && y <= world::kMaxMapCoordinate;
  return x <= s.map->Width() && y <= s.map->Height();
}

}  // namespace

void SpellEvents::SpellEvent5(const DispatchServices& services, const Message& message) {
  std::string_view rest = message.fields.Text();
  // Each 4-byte entry holds x at byte 1, y at byte 2 and the effect at bytes 3-4.
  for (; rest.size() >= kCellEntry; rest.remove_prefix(kCellEntry)) {
    const MessageFields entry(rest.substr(0, kCellEntry));
    const std::int32_t x = entry.Number(1, 1);
    const std::int32_t y = entry.Number(2, 1);
    const std::int32_t effect = entry.Number(3, 2);
    // Entries off the map or past the effect tables are dropped.
    if (!OnMap(services, x, y) || effect < 0 || effect >= graphics::Effects::kEffectCount)
      continue;
    if (services.effects) services.effects->Add(x, y, effect);
  }
}

void SpellEvents::SpellEvent8(const DispatchServices& services, const Message& message) {
  std::string_view rest = message.fields.Text();
  // Each 5-byte entry holds the character id at bytes 1-2 and the effect at bytes 3-5; StartEffect
  // drops effects outside the tables.
  for (; rest.size() >= kCharacterEntry; rest.remove_prefix(kCharacterEntry)) {
    const MessageFields entry(rest.substr(0, kCharacterEntry));
    SpellMessages::StartEffect(services, entry.Number(1, kIdWidth), entry.Number(3, 3));
  }
}

void SpellEvents::SpellEvent10(const DispatchServices& services, const Message& message) {
  const MessageFields& f = message.fields;
  // Only a first byte of 1 shakes the view, and byte 2 is the strength handed to the hook.
  if (f.Number(1, 1) != 1) return;
  PlayFull(services, kShakeSound);
  if (services.spellReport.startShake) services.spellReport.startShake(f.Number(2, 1));
}

void SpellEvents::StartFlash(const DispatchServices& services) {
  // The redraw is requested even when there is no map to count the flash down.
  if (services.map) services.map->SetFlashCountdown(kFlashTicks);
  if (services.raiseViewportRedraw) services.raiseViewportRedraw();
}

void SpellEvents::ShowOwnHpHit(const DispatchServices& services, std::int32_t damage) {
  ui::OwnValuesService* status = services.spellReport.status;
  if (!services.players) return;
  const std::int32_t own = OwnId(services);
  services.players->ShowDamage(own, damage, kDamageStyle);
  // The percent is read after the caller set HP, so the bar shows the new value; without the
  // status service it is 0.
  services.players->ShowHealthBar(own, status ? status->GetHPPercent() : 0, kBarSteps);
}

void SpellEvents::SpellEvent16(const DispatchServices& services, const Message& message) {
  const MessageFields& f = message.fields;
  const std::int32_t kind = f.Number(1, 1);
  // Kind 1 is a TP hit and kind 2 an HP hit; any other kind is ignored.
  if (kind != kTpHit && kind != kHpHit) return;
  // The amount is at bytes 2-3, the new value at 4-5 and the maximum at 6-7.
  const std::int32_t amount = f.Number(2, kIdWidth);
  const std::int32_t value = f.Number(4, kIdWidth);
  const std::int32_t maximum = f.Number(6, kIdWidth);
  ui::OwnValuesService* status = services.spellReport.status;
  const std::int32_t own = OwnId(services);
  if (kind == kTpHit) {
    PlayFull(services, kTpHitSound);
    if (status) {
      status->ShowNotice(kTpHitTint);
      status->SetTP(value, true);
      status->SetMaxTP(maximum);
    }
    if (services.players) {
      services.players->ShowDamage(own, amount, kTpHitStyle);
      // Both values are set before the percent is taken.
      services.players->ShowHealthBar2(own, status ? status->GetTPPercent() : 0, kBarSteps);
    }
    return;
  }
  // For an HP hit, HP and its maximum are set before ShowOwnHpHit reads the percent from them.
  PlayFull(services, kHpHitSound);
  if (status) status->ShowNotice(kHpHitTint);
  StartFlash(services);
  if (status) {
    status->SetHP(value, true);
    status->SetMaxHP(maximum);
  }
  ShowOwnHpHit(services, amount);
  // A remaining HP of 1 or more ends here; 0 or less makes the own character leave, plays the
  // death sound and starts the leave wait.
  if (value >= 1) return;
  if (services.players) services.players->StartLeave(own);
  PlayFull(services, kDeathSound);
  if (services.npcReport.startLeaveWait) services.npcReport.startLeaveWait();
}

void SpellEvents::SpellEvent21(const DispatchServices& services, const Message&) {
  if (services.map) {
    // The thunder plays at the map's ambient attenuation and only above -3000, for example -2000
    // but not -3000; the flash starts either way.
    const std::int32_t attenuation = services.map->AmbientAttenuation();
    if (attenuation > kFlashQuietest && services.sfx)
      services.sfx->PlayEffect(kFlashSound, attenuation);
  }
  StartFlash(services);
}

void SpellEvents::SpellEvent17(const DispatchServices& services, const Message& message) {
  const MessageFields& f = message.fields;
  // The id is at bytes 1-2, the bar percent at 3, the death flag at 4 and the damage at 5-6.
  const std::int32_t id = f.Number(1, kIdWidth);
  if (services.players) {
    services.players->ShowDamage(id, f.Number(5, kIdWidth), kDamageStyle);
    services.players->ShowHealthBar(id, f.Number(3, 1), kBarSteps);
  }
  if (f.Number(4, 1) != 1) return;
  // Only a death flag of 1 gets this far, and the character's volume is read before StartLeave is
  // called.
  const std::int32_t volume = services.players ? services.players->GetSoundVolume(id) : 0;
  if (services.players) services.players->StartLeave(id);
  if (services.sfx) services.sfx->PlayEffect(kDeathSound, volume);
}

void SpellEvents::SpellEvent31(const DispatchServices& services, const Message& message) {
  const MessageFields& f = message.fields;
  PlayFull(services, kAreaHitSound);
  ui::OwnValuesService* status = services.spellReport.status;
  if (status) {
    status->ShowNotice(kHpHitTint);
    status->SetHP(f.Number(3, kIdWidth), true);
    status->SetMaxHP(f.Number(5, kIdWidth));
  }
  // The header holds the own damage at bytes 1-2, HP at 3-4 and the maximum at 5-6; the entries
  // start at byte 7.
  ShowOwnHpHit(services, f.Number(1, kIdWidth));
  const std::int32_t own = OwnId(services);
  std::string_view rest = f.From(kAreaHeader + 1);
  // Each 5-byte entry holds the id at 1-2, the bar percent at 3 and the damage at 4-5.
  for (; rest.size() >= kAreaEntry; rest.remove_prefix(kAreaEntry)) {
    const MessageFields entry(rest.substr(0, kAreaEntry));
    const std::int32_t id = entry.Number(1, kIdWidth);
    // The own damage was shown from the header.
    if (id == own || !services.players) continue;
    services.players->ShowDamage(id, entry.Number(4, kIdWidth), kDamageStyle);
    services.players->ShowHealthBar(id, entry.Number(3, 1), kBarSteps);
  }
}

}  // namespace dispatch
