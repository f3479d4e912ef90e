/*
 * Turns the server's reports of blows on NPCs into effects on the map and on the own values. Each
 * handler first reads fixed fields by position, then lets the length of the fields decide the
 * optional parts: the attacker's animation or a request for an unknown character, a result text,
 * and, on kills, the own experience and level-up values. The shared steps then run in a fixed
 * order: spell effect, damage and health bar, the kill, the attacker's animation, the drop with
 * its system line, the level-up effect and a viewport redraw. Any missing service skips only its
 * own step.
 */
#include "dispatch/npc_fights.h"

#include <algorithm>

#include "dispatch/packet_processor.h"
#include "world/players.h"
#include "world/skill_values.h"

namespace dispatch {

namespace {

// A kill's fields carry the own experience only when longer than this.
constexpr std::size_t kWeaponKillExperienceAbove = 21;
// A spell kill carries experience from 24 bytes. A weapon hit animates the attacker only at
// exactly 10 bytes and adds a result code only at exactly 11. A spell hit handles the caster from
// 12 bytes and reads a result code only at exactly 15.
constexpr std::size_t kSpellKillExperienceAbove = 23;
constexpr std::size_t kWeaponHitAnimated = 10;
constexpr std::size_t kWeaponHitWithResult = 11;
constexpr std::size_t kSpellHitCasterFrom = 12;
constexpr std::size_t kSpellHitWithResult = 15;

// Spell ids are 1-based. With no skill table, one shared default-constructed record is returned.
const world::SkillValue& SpellRecord(const DispatchServices& services, std::int32_t spellId) {
  static const world::SkillValue kNone{};
  return services.fights.skills ? services.fights.skills->GetAt(spellId - 1) : kNone;
}

}  // namespace

std::int32_t NpcFights::OwnId(const DispatchServices& services) {
  return services.client ? services.client->GetOwnId() : 0;
}

void NpcFights::CellEffect(const DispatchServices& services, std::int32_t id) {
  if (!services.players || !services.fights.specAt) return;
  world::Players& players = *services.players;
  // The cell effect and its sound play only when the cell spec at the character's position equals
  // kCellSpec.
  if (services.fights.specAt(players.GetX(id), players.GetY(id)) != kCellSpec) return;
  players.StartSpellEffect(id, kCellEffect);
  if (services.npcReport.playEffect)
    services.npcReport.playEffect(kCellSound, players.GetSoundVolume(id));
}

void NpcFights::AskForCharacter(const DispatchServices& services, std::int32_t id) {
  // The request carries the character id as a 2-byte number.
  if (services.client)
    services.client->Send(kPlayerRequestAction, kPlayerRequestFamily,
                          PacketProcessor::EncodeNumber(static_cast<std::uint32_t>(id), 2));
}

void NpcFights::ResultText(const DispatchServices& services, std::int32_t code) {
  // Only code kResultShowingText shows anything; other codes are read and then dropped.
  if (code != kResultShowingText || !services.interfaceController) return;
  services.interfaceController->SetStatusMessage(kResultKind,
                                                 services.text ? services.text(kResultText) : "");
}

std::string NpcFights::ExperienceLine(const std::string& label, std::int32_t gain) {
  // With the label "Gained" and a gain of 15, the line is "Gained 15 EXP".
  return label + " " + std::to_string(gain) + " EXP";
}

void NpcFights::ReportExperience(const DispatchServices& services, std::int32_t experience) {
  ui::OwnValuesService* status = services.fights.status;
  if (!status) return;
  const std::int32_t held = status->Experience();
  // Only a rise is reported: with 100 held and 130 sent, the gain is 30. An equal or lower value
  // is stored without a line.
  if (held < experience) {
    const std::string line =
        ExperienceLine(services.text ? services.text(kExperienceText) : "", experience - held);
    if (services.interfaceController)
      services.interfaceController->SetStatusMessage(kExperienceKind, line);
    if (services.fights.addQuietSystemLine)
      services.fights.addQuietSystemLine(kExperienceIcon, 0, line);
  }
  // The value is stored and redrawn in every case, including a loss.
  status->SetExperience(experience);
  status->Invalidate();
}

void NpcFights::LevelUpFields(const DispatchServices& services, const MessageFields& f,
                              std::size_t position) {
  ui::OwnValuesService* status = services.fights.status;
  if (!status) return;
  // Layout from position: level as 1 byte, then stat points, skill points, max HP, max TP and max
  // SP at 2 bytes each, 11 bytes in all. Starting at 23, it runs to byte 33.
  status->SetLevel(f.Number(position, 1));
  status->SetStatPoints(f.Number(position + 1, 2));
  status->SetSkillPoints(f.Number(position + 3, 2));
  status->SetMaxHP(f.Number(position + 5, 2));
  status->SetMaxTP(f.Number(position + 7, 2));
  status->SetMaxSP(f.Number(position + 9, 2));
}

void NpcFights::Drop(const DispatchServices& services, const MessageFields& f,
                     std::size_t position, std::int32_t killer) {
  // The drop block is 10 bytes: uid 2, item 2, x 1, y 1, amount 4. At position 6 it fills bytes 6
  // to 15, just before a weapon kill's damage at 16.
  const std::int32_t uid = f.Number(position, 2);
  const std::int32_t item = f.Number(position + 2, 2);
  const std::int32_t x = f.Number(position + 4, 1);
  const std::int32_t y = f.Number(position + 5, 1);
  // The amount is read in 64 bits and clamped, so a large amount stays positive.
  const std::int32_t amount = f.HeldNumber(position + 6, 4);
  // An item or amount of 0 or less lays nothing and writes no line.
  if (item <= 0 || amount <= 0) return;
  DroppedItemsService* items = services.fights.mapItems;
  if (items) items->AddDropped(uid, item, x, y, amount, killer, kDropCountdown);
  if (services.fights.addQuietSystemLine) {
    const std::string name = services.fights.itemName ? services.fights.itemName(item) : "";
    services.fights.addQuietSystemLine(
        kDropIcon, 0,
        (services.text ? services.text(kDropText) : "") + std::to_string(amount) + " " + name);
  }
  if (items) items->SortForDrawing();
}

void NpcFights::BlowOnNpc(const DispatchServices& services, std::int32_t index,
                          std::int32_t damage, std::int32_t percent, std::int32_t steps) {
  FoughtNpcsService* npcs = services.fights.npcs;
  if (!npcs) return;
  npcs->ShowDamage(index, damage, kDamageStyle);
  npcs->ShowHealthBar(index, percent, steps);
}

void NpcFights::SpendOnSpell(const DispatchServices& services, std::int32_t cost,
                             std::int32_t tp) {
  ui::OwnValuesService* status = services.fights.status;
  if (!status) return;
  // SP never goes below 0: 5 SP and a cost of 8 leave 0.
  status->SetSP(std::max(status->SP() - cost, 0), false);
  status->SetTP(tp, false);
}

void NpcFights::SpellEffectOnNpc(const DispatchServices& services, std::int32_t index,
                                 std::int32_t effect) {
  // An effect number outside the effect tables starts nothing.
  if (effect < 1 || effect > kEffectCount || !services.fights.npcs) return;
  // Record effects are numbered 1 to kEffectCount, while the NPC side counts from 0, so effect 1
  // starts entry 0.
  services.fights.npcs->StartSpellEffect(index, effect - 1);
}

void NpcFights::NpcUpdate3(const DispatchServices& services, const Message& message) {
  const MessageFields& f = message.fields;
  // Fields: attacker 1-2, direction 3, NPC index 4-5, damage 6-8, health percent 9-10.
  const std::int32_t attacker = f.Number(1, 2);
  const std::int32_t direction = f.Number(3, 1);
  const std::int32_t index = f.Number(4, 2);
  const std::int32_t damage = f.Number(6, 3);
  const std::int32_t percent = f.Number(9, 2);
  // Only an exact 10-byte hit animates the attacker. An attacker not in the list is requested from
  // the server instead.
  if (f.Size() == kWeaponHitAnimated) {
    if (services.players && services.players->Exists(attacker)) {
      CellEffect(services, attacker);
      services.players->StartAttack(attacker, direction, false);
    } else {
      AskForCharacter(services, attacker);
    }
  }
  // An 11-byte hit adds the result code at byte 11 and, by the size check above, is not animated.
  if (f.Size() == kWeaponHitWithResult) ResultText(services, f.Number(11, 1));
  BlowOnNpc(services, index, damage, percent, kHitBarSteps);
}

void NpcFights::NpcUpdateKill(const DispatchServices& services, const Message& message) {
  const MessageFields& f = message.fields;
  // Actions 16 and 2 share this handler, and only action 2 reads and shows the level-up.
  const bool levelUp = message.action == kLevelUpAction;
  const std::int32_t killer = f.Number(1, 2);
  const std::int32_t direction = f.Number(3, 1);
  const std::int32_t index = f.Number(4, 2);
  // The damage sits after the drop block, which occupies bytes 6 to 15.
  const std::int32_t damage = f.Number(16, 3);
  if (f.Size() > kWeaponKillExperienceAbove) {
    // Experience is at bytes 19-22 and the level-up from byte 23, both read only when the fields
    // have 22 bytes or more.
    ReportExperience(services, f.HeldNumber(19, 4));
    if (levelUp) LevelUpFields(services, f, 23);
  }
  // A kill shows its damage with the bar at 0 percent and the shorter kKillBarSteps.
  BlowOnNpc(services, index, damage, 0, kKillBarSteps);
  if (services.fights.npcs) services.fights.npcs->Kill(index, killer);
  // The own character's blows are not animated here, and neither is a killer id of 0.
  if (killer > 0 && killer != OwnId(services)) {
    CellEffect(services, killer);
    if (services.players) services.players->StartAttack(killer, direction, false);
  }
  Drop(services, f, 6, killer);
  if (levelUp && services.fights.startLevelUpEffect) services.fights.startLevelUpEffect(killer);
  if (services.raiseViewportRedraw) services.raiseViewportRedraw();
}

void NpcFights::NpcSpell3(const DispatchServices& services, const Message& message) {
  const MessageFields& f = message.fields;
  // Fields: spell 1-2, caster 3-4, direction 5, NPC index 6-7, damage 8-10, percent 11-12, own TP
  // 13-14, result 15.
  const world::SkillValue& spell = SpellRecord(services, f.Number(1, 2));
  const std::int32_t caster = f.Number(3, 2);
  const std::int32_t direction = f.Number(5, 1);
  const std::int32_t index = f.Number(6, 2);
  const std::int32_t damage = f.Number(8, 3);
  const std::int32_t percent = f.Number(11, 2);
  if (f.Size() >= kSpellHitCasterFrom) {
    if (services.players && services.players->Exists(caster)) {
      CellEffect(services, caster);
      // Other casters show the casting pose. For the own caster, the spell's SP cost is taken and
      // the TP at bytes 13-14 is stored.
      if (caster != OwnId(services))
        services.players->StartCastingAnimation(caster, direction);
      else
        SpendOnSpell(services, spell.spCost, f.Number(13, 2));
      // The shout is set for any known caster, the own character included.
      services.players->SetHeadLabel(caster, spell.shout, kShoutColour, false, kShoutSteps);
    } else {
      AskForCharacter(services, caster);
    }
  }
  if (f.Size() == kSpellHitWithResult) ResultText(services, f.Number(15, 1));
  SpellEffectOnNpc(services, index, spell.effect);
  BlowOnNpc(services, index, damage, percent, kHitBarSteps);
}

void NpcFights::NpcSpellKill(const DispatchServices& services, const Message& message) {
  const MessageFields& f = message.fields;
  const bool levelUp = message.action == kLevelUpAction;
  const world::SkillValue& spell = SpellRecord(services, f.Number(1, 2));
  const std::int32_t killer = f.Number(3, 2);
  const std::int32_t direction = f.Number(5, 1);
  const std::int32_t index = f.Number(6, 2);
  // Layout: spell 1-2, killer 3-4, direction 5, index 6-7, drop 8-17, damage 18-20, TP 21-22,
  // experience 23-26, level-up 27-37.
  const std::int32_t damage = f.Number(18, 3);
  if (f.Size() > kSpellKillExperienceAbove) {
    // Applied whenever the fields reach 24 bytes, using the spell's cost and the TP at bytes
    // 21-22.
    SpendOnSpell(services, spell.spCost, f.Number(21, 2));
    ReportExperience(services, f.HeldNumber(23, 4));
    if (levelUp) LevelUpFields(services, f, 27);
  }
  SpellEffectOnNpc(services, index, spell.effect);
  BlowOnNpc(services, index, damage, 0, kKillBarSteps);
  if (services.fights.npcs) services.fights.npcs->Kill(index, killer);
  if (killer > 0 && killer != OwnId(services)) {
    CellEffect(services, killer);
    if (services.players) services.players->StartCastingAnimation(killer, direction);
  }
  Drop(services, f, 8, killer);
  if (levelUp && services.fights.startLevelUpEffect) services.fights.startLevelUpEffect(killer);
  // The shout is set for the killer whether or not it is the own character.
  if (services.players)
    services.players->SetHeadLabel(killer, spell.shout, kShoutColour, false, kShoutSteps);
  if (services.raiseViewportRedraw) services.raiseViewportRedraw();
}

}  // namespace dispatch
