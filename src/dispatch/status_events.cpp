/*
 * Handlers that write the own character's status values from fixed field positions through the
 * fights' own-values service, and that show a healing number, a boss's health bar and a sound cue.
 * Each reads numbers with Number (position, width) or HeldNumber and returns early when the
 * service it writes to is absent. StatusEvent 33, 18 and 3 end with Invalidate, so the status tab
 * is drawn again only after every value is set. StatusEvent 3 reads its later fields only when the
 * message is long enough to hold them.
 */
#include "dispatch/status_events.h"

#include "world/players.h"

namespace dispatch {

namespace {

// StatusEvent 3 carries a level-up only when longer than 10 bytes, and the
// maxima only when longer than 16.
constexpr std::size_t kLevelAbove = 10;
// The level, stat points and skill points end with the 2-byte field at 10, and the maxima end with
// the 2-byte field at 16, so each group is read only when the message holds it whole.
constexpr std::size_t kMaximaAbove = 16;

}  // namespace

void StatusEvents::StatusEvent33(const DispatchServices& services, const Message& message) {
  ui::OwnValuesService* status = services.fights.status;
  if (!status) return;
  const MessageFields& f = message.fields;
  status->SetStatPoints(f.Number(1, 2));
  status->SetSkillPoints(f.Number(3, 2));
  // A maximum of 0 leaves it as it is.
  if (const std::int32_t hp = f.Number(5, 2); hp > 0) status->SetMaxHP(hp);
  if (const std::int32_t tp = f.Number(7, 2); tp > 0) status->SetMaxTP(tp);
  if (const std::int32_t sp = f.Number(9, 2); sp > 0) status->SetMaxSP(sp);
  status->Invalidate();
}

void StatusEvents::StatusEvent18(const DispatchServices& services, const Message& message) {
  ui::OwnValuesService* status = services.fights.status;
  if (!status) return;
  const MessageFields& f = message.fields;
  // Row r's base statistic sits at 1 + 2r: row 1 at 3, row 6 at 13, just before the maximum HP at
  // 15.
  status->SetClassId(f.Number(1, 2));
  for (std::int32_t row = 1; row <= 6; ++row)
    status->SetBaseStatOfRow(row, f.Number(1 + 2 * static_cast<std::size_t>(row), 2));
  status->SetMaxHP(f.Number(15, 2));
  status->SetMaxTP(f.Number(17, 2));
  status->SetMaxSP(f.Number(19, 2));
  status->SetMaxWeight(f.Number(21, 2));
  // Derived value n sits at 21 + 2n: n = 1 at 23, n = 5 at 31, right after the 2-byte maximum
  // weight at 21.
  for (std::int32_t n = 1; n <= 5; ++n)
    status->SetDerived(n, f.Number(21 + 2 * static_cast<std::size_t>(n), 2));
  status->Invalidate();
}

void StatusEvents::StatusEvent8(const DispatchServices& services, const Message& message) {
  ui::OwnValuesService* status = services.fights.status;
  if (!status) return;
  status->SetHP(message.fields.Number(1, 2), false);
  status->SetTP(message.fields.Number(3, 2), false);
}

void StatusEvents::StatusEvent5(const DispatchServices& services, const Message& message) {
  const MessageFields& f = message.fields;
  const std::int32_t id = f.Number(1, 2);
  // The amount is 4 bytes at 3, and the one-byte percent for the bar follows at 7; an amount of 0
  // or less shows neither number nor bar.
  const std::int32_t amount = f.HeldNumber(3, 4);
  if (amount <= 0 || !services.players) return;
  services.players->ShowDamage(id, amount, kHealingStyle);
  services.players->ShowHealthBar(id, f.Number(7, 1), kHealingBarSteps);
}

void StatusEvents::StatusEvent3(const DispatchServices& services, const Message& message) {
  ui::OwnValuesService* status = services.fights.status;
  if (!status) return;
  const MessageFields& f = message.fields;
  status->SetExperience(f.HeldNumber(1, 4));
  // The alignment arrives raised by kAlignmentOffset: a field of 1000 gives 0, one of 950 gives
  // -50.
  status->SetAlignment(f.Number(5, 2) - kAlignmentOffset);
  // Drawn here already, so a short message that ends at the length check below still shows the new
  // experience and alignment.
  status->Invalidate();
  if (f.Size() <= kLevelAbove) return;
  const std::int32_t level = f.Number(7, 1);
  // A level of 0 or less leaves the level, the points and the maxima unchanged and skips the
  // effect.
  if (level <= 0) return;
  status->SetLevel(level);
  status->SetStatPoints(f.Number(8, 2));
  status->SetSkillPoints(f.Number(10, 2));
  // The effect needs both the hook and the client, which gives the own id.
  if (services.fights.startLevelUpEffect && services.client)
    services.fights.startLevelUpEffect(services.client->GetOwnId());
  if (f.Size() <= kMaximaAbove) return;
  status->SetMaxHP(f.Number(12, 2));
  status->SetMaxTP(f.Number(14, 2));
  status->SetMaxSP(f.Number(16, 2));
  // Drawn again, as the maxima changed after the first Invalidate.
  status->Invalidate();
}

void StatusEvents::BossBar240(const DispatchServices& services, const Message& message) {
  if (!services.fights.bossBars) return;
  const MessageFields& f = message.fields;
  // Bytes 5 to 7 are not read; only a byte at 9 equal to kDyingFlag marks the boss as dying.
  services.fights.bossBars->SetHealth(f.Number(1, 2), f.Number(3, 2), f.Number(8, 1),
                                      f.Number(9, 1) == kDyingFlag);
}

void StatusEvents::SoundCue8(const DispatchServices& services, const Message& message) {
  const std::int32_t sound = message.fields.ByteNumber(1);
  // A byte that decodes below 1 names no sound.
  if (sound < 1 || !services.fights.playEffect3Full) return;
  services.fights.playEffect3Full(sound);
}

}  // namespace dispatch
