/*
 * Handles the Spell messages: chants and casts are shown over characters, heals are drawn over
 * their targets, and the own HP, TP and SP are brought up to date. Each handler looks up the
 * spell's record in the skill table by the id in the message. Handlers that need the record return
 * when it is missing, and the heal handlers also return for any kind other than kHealKind.
 * EffectOf and StartEffect keep effect numbers inside the effect tables and are also called by the
 * spell events. An unknown character in a casting animation is requested from the server instead.
 */
#include "dispatch/spell_messages.h"

#include <algorithm>
#include <string>

#include "dispatch/character_moves.h"
#include "dispatch/packet_processor.h"
#include "graphics/effects.h"
#include "world/player.h"
#include "world/players.h"
#include "world/skill_values.h"

namespace dispatch {

namespace {

constexpr std::size_t kIdWidth = 2;
constexpr std::int32_t kHealKind = 0;
constexpr std::int32_t kStatusKind = 3;
// Keeps the caster's facing.
constexpr std::int32_t kKeepFacing = -1;

// Without a client the own id reads 0.
std::int32_t OwnId(const DispatchServices& s) { return s.client ? s.client->GetOwnId() : 0; }

ui::OwnValuesService* Status(const DispatchServices& s) { return s.spellReport.status; }

}  // namespace

const world::SkillValue* SpellMessages::Record(const DispatchServices& services,
                                               std::int32_t spellId) {
  const world::SkillValues* skills = services.spellReport.skills;
  // No table, or an empty one, gives null; spell ids start at 1, so id 1 is entry 0.
  if (!skills || skills->Count() == 0) return nullptr;
  return &skills->GetAt(spellId - 1);
}

std::optional<std::int32_t> SpellMessages::EffectOf(const world::SkillValue& record) {
  // The record's effect number starts at 1: a 1 gives index 0, and a 0 gives -1 and so no effect.
  const std::int32_t effect = record.effect - 1;
  if (effect < 0 || effect >= graphics::Effects::kEffectCount) return std::nullopt;
  return effect;
}

void SpellMessages::StartEffect(const DispatchServices& services, std::int32_t id,
                                std::int32_t effect) {
  // An index past the effect tables would be read out of them.
  if (effect < 0 || effect >= graphics::Effects::kEffectCount) return;
  if (services.players) services.players->StartSpellEffect(id, effect);
}

void SpellMessages::SpendSp(const DispatchServices& services, const world::SkillValue* record) {
  ui::OwnValuesService* status = Status(services);
  // A null record, as from an empty table, leaves SP unchanged.
  if (!status || !record) return;
  // The current SP less the cost, clamped at 0: SP 5 with a cost of 8 gives 0.
  status->SetSP(std::max(status->SP() - static_cast<std::int32_t>(record->spCost), 0), false);
}

void SpellMessages::CastLabel(const DispatchServices& services, std::int32_t caster,
                              const world::SkillValue& record) {
  // The shout is shown in kCastColour for kCastLabelSteps steps.
  if (services.players)
    services.players->SetHeadLabel(caster, record.shout, kCastColour, false, kCastLabelSteps);
}

void SpellMessages::ShowHeal(const DispatchServices& services, std::int32_t target,
                             const world::SkillValue& record, std::int32_t amount,
                             std::int32_t percent) {
  if (const auto effect = EffectOf(record)) StartEffect(services, target, *effect);
  if (!services.players) return;
  // The amount is shown in the heal style, and the bar uses the heal step count.
  services.players->ShowDamage(target, amount, kHealStyle);
  services.players->ShowHealthBar(target, percent, kHealBarSteps);
}

void SpellMessages::Spell250(const DispatchServices& services, const Message&) {
  // Both the status line and the text lookup are needed; otherwise nothing is shown.
  if (services.interfaceController && services.text)
    services.interfaceController->SetStatusMessage(kStatusKind, services.text(kCastText));
}

void SpellMessages::Spell1(const DispatchServices& services, const Message& message) {
  const MessageFields& f = message.fields;
  const world::SkillValue* record = Record(services, f.Number(3, kIdWidth));
  if (!record || !services.players) return;
  // The caster is at bytes 1-2 and the spell at 3-4; the chant label lasts castTime times 4 steps,
  // so a cast time of 3 gives 12.
  services.players->SetHeadLabel(f.Number(1, kIdWidth), record->shout, kChantColour, true,
                                 record->castTime * kStepsPerCastTime);
}

void SpellMessages::Spell33(const DispatchServices& services, const Message& message) {
  const MessageFields& f = message.fields;
  // The spell is at bytes 1-2, the caster at 3-4, the caster's TP at 5-6 and the heal amount at
  // 7-8, one amount shared by every target.
  const std::int32_t caster = f.Number(3, kIdWidth);
  const world::SkillValue* record = Record(services, f.Number(1, kIdWidth));
  if (!record || record->kind != kHealKind) return;
  const std::int32_t amount = f.Number(7, kIdWidth);
  const std::int32_t tp = f.Number(5, kIdWidth);
  const std::int32_t own = OwnId(services);
  // Only the own cast sets the own TP and spends SP.
  if (caster == own && Status(services)) {
    Status(services)->SetTP(tp, false);
    SpendSp(services, record);
  }
  CastLabel(services, caster, *record);
  if (services.players) services.players->StartCastingAnimation(caster, kKeepFacing);
  // The target entries start right after the 8-byte header, at byte 9.
  std::string_view rest = f.From(kGroupHeader + 1);
  // At least one target, even from fewer than five bytes.
  do {
    // Each entry holds the target id at 1-2, the bar percent at 3 and HP at 4-5; the HP is applied
    // only to the own character.
    const MessageFields entry(rest.substr(0, kTargetEntry));
    const std::int32_t target = entry.Number(1, kIdWidth);
    ShowHeal(services, target, *record, amount, entry.Number(3, 1));
    if (target == own && Status(services)) Status(services)->SetHP(entry.Number(4, kIdWidth), true);
    // The loop goes on while at least five bytes remain: a 12-byte rest gives entries at offsets 0
    // and 5, then stops with 2 bytes left.
    rest.remove_prefix(std::min(rest.size(), kTargetEntry));
  } while (rest.size() > kTargetEntry - 1);
}

void SpellMessages::Spell31(const DispatchServices& services, const Message& message) {
  const MessageFields& f = message.fields;
  // The target is at bytes 1-2, the caster at 3-4, the spell at 6-7, the amount at 8-11, the bar
  // percent at 12 and the target's HP at 13-14.
  const std::int32_t target = f.Number(1, kIdWidth);
  const std::int32_t caster = f.Number(3, kIdWidth);
  // Read and not used; a message without it ends here.
  f.Byte(5);
  const world::SkillValue* record = Record(services, f.Number(6, kIdWidth));
  if (!record || record->kind != kHealKind) return;
  const std::int32_t amount = f.Number(8, 4);
  const std::int32_t percent = f.Number(12, 1);
  // A heal of 0 or less shows nothing, but the own HP below is still set.
  if (amount > 0) {
    CastLabel(services, caster, *record);
    if (services.players) services.players->StartCastingAnimation(caster, kKeepFacing);
    ShowHeal(services, target, *record, amount, percent);
  }
  if (target == OwnId(services) && Status(services))
    Status(services)->SetHP(f.Number(13, kIdWidth), true);
}

void SpellMessages::Spell30(const DispatchServices& services, const Message& message) {
  const MessageFields& f = message.fields;
  // For a self-heal the caster is at bytes 1-2, the spell at 3-4, the amount at 5-8 and the
  // percent at 9; the caster is also the target.
  const std::int32_t caster = f.Number(1, kIdWidth);
  const world::SkillValue* record = Record(services, f.Number(3, kIdWidth));
  if (!record || record->kind != kHealKind) return;
  const std::int32_t amount = f.Number(5, 4);
  const std::int32_t percent = f.Number(9, 1);
  if (amount > 0) {
    CastLabel(services, caster, *record);
    ShowHeal(services, caster, *record, amount, percent);
  }
  // A message of 12 bytes or fewer stops here; from 13 bytes on, HP is read at 10-11 and TP at
  // 12-13.
  if (f.Size() <= kSelfHealShort || !Status(services)) return;
  Status(services)->SetHP(f.Number(10, kIdWidth), true);
  Status(services)->SetTP(f.Number(12, kIdWidth), true);
  SpendSp(services, record);
}

void SpellMessages::Spell3(const DispatchServices& services, const Message& message) {
  const MessageFields& f = message.fields;
  ui::OwnValuesService* status = Status(services);
  if (!status) return;
  // The spell is at bytes 1-2, HP at 3-4 and TP at 5-6; without a record SpendSp changes nothing.
  status->SetHP(f.Number(3, kIdWidth), true);
  status->SetTP(f.Number(5, kIdWidth), true);
  SpendSp(services, Record(services, f.Number(1, kIdWidth)));
}

void SpellMessages::Spell8(const DispatchServices& services, const Message& message) {
  const MessageFields& f = message.fields;
  const std::int32_t id = f.Number(1, kIdWidth);
  if (services.players && services.players->Exists(id)) {
    // A known character is animated with the direction from byte 3, passed through world::Bound
    // with kMaxDirection.
    services.players->StartCastingAnimation(id, world::Bound(f.Number(3, 1), world::kMaxDirection));
    return;
  }
  // An unknown character is requested by its id, encoded in two bytes, in the character-moves
  // request family.
  if (services.client)
    services.client->Send(1, CharacterMoves::kPlayerRequestFamily,
                          PacketProcessor::EncodeNumber(static_cast<std::uint32_t>(id), kIdWidth));
}

}  // namespace dispatch
