/*
 * Reads the own character record: four text tokens, then one token of fixed-width numbers
 * addressed by position. The privilege level goes to the connection first and the statistics to
 * the status tab as one OwnStats. Equipment, rule values, cool-down and entering notice then go to
 * their services, each only if present.
 */
#include "dispatch/own_stats_record.h"

#include <string>

#include "core/animation_controller.h"
#include "dispatch/message_fields.h"
#include "protocol/token_reader.h"

namespace dispatch {

// Levels 1 and 2 share 90; any level outside 1 to 5 gives 0, which Read treats as no cool-down.
std::size_t OwnStatsRecord::CooldownPosition(std::int32_t privilegeLevel) {
  switch (privilegeLevel) {
    case 1:
    case 2:
      return 90;
    case 3:
      return 92;
    case 4:
      return 94;
    case 5:
      return 96;
    default:
      return 0;
  }
}

void OwnStatsRecord::Read(const DispatchServices& services, std::string_view record) {
  if (!services.client) return;
  ConnectionService& client = *services.client;
  client.BeginRead(record, protocol::TokenReader::kFieldDelimiter);
  OwnStats stats;
  stats.name = client.ReadToken();
  stats.title = client.ReadToken();
  stats.guildName = client.ReadToken();
  stats.guildRankName = client.ReadToken();
  const std::string numbersToken = client.ReadToken();
  const MessageFields n(numbersToken);

  const std::int32_t privilege = n.Number(5, 1);
  client.SetPrivilegeLevel(privilege);
  stats.classId = n.Number(1, 1);
  stats.guildTag = std::string(n.Slice(2, 3));
  stats.level = n.Number(6, 1);
  stats.experience = n.HeldNumber(7, 4);
  stats.usageCounter = n.Number(11, 4);
  stats.hp = n.Number(15, 2);
  stats.maxHp = n.Number(17, 2);
  stats.tp = n.Number(19, 2);
  stats.maxTp = n.Number(21, 2);
  stats.sp = n.Number(23, 2);
  stats.maxSp = n.Number(23, 2);
  stats.statPoints = n.Number(25, 2);
  stats.skillPoints = n.Number(27, 2);
  stats.alignment = n.Number(29, 2);
  for (std::size_t i = 0; i < stats.derived.size(); ++i) stats.derived[i] = n.Number(31 + 2 * i, 2);
  // The record's six statistics fill the status rows 1, 3, 2, 4, 5, 6.
  constexpr std::array<std::size_t, 6> kRowOfStat = {0, 2, 1, 3, 4, 5};
  // Record stat i sits at 41 + 2i: the second (43) fills row index 2 and the third (45) fills row
  // index 1.
  for (std::size_t i = 0; i < kRowOfStat.size(); ++i)
    stats.baseStats[kRowOfStat[i]] = n.Number(41 + 2 * i, 2);
  stats.guildRank = n.Number(83, 1);
  if (services.status) services.status->SetOwnStats(stats);

  // Slot i's item id is at 53 + 2i; the last, i = 14, ends at 82, just before the guild rank at
  // 83.
  if (services.paperdoll)
    for (std::size_t i = 0; i < kEquipmentSlots.size(); ++i)
      services.paperdoll->SetOwnEquipment(kEquipmentSlots[i], n.Number(53 + 2 * i, 2));
  if (services.game)
    services.game->SetRuleValues(n.Number(84, 2), n.Number(86, 2), n.Number(88, 1),
                                 n.Number(89, 1));
  if (const std::size_t at = CooldownPosition(privilege); at != 0 && services.hub)
    services.hub->SetServerCooldown(n.Number(at, 2));
  // The notice is only turned on here, when byte 98 is above 1.
  if (n.Number(98, 1) > 1 && services.interfaceController)
    services.interfaceController->SetEnteringNotice(true);
}

}  // namespace dispatch
