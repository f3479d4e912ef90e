/*
 * Applies one appearance record to a character in the list. The id is in bytes 1 and 2, the kind
 * in byte 3, a sound flag in byte 4, and the values from byte 5 on. Each kind sets only its own
 * fields. The sprite state is then reset so the character is drawn again.
 */
#include "dispatch/appearance_record.h"

#include "core/sound_service.h"
#include "world/players.h"

namespace dispatch {

void AppearanceRecord::Read(const DispatchServices& services, const MessageFields& fields) {
  world::Players* players = services.players;
  const std::int32_t id = fields.Number(1, 2);
  if (!players || !players->Exists(id)) return;
  const std::int32_t kind = fields.Number(3, 1);
  // The sound plays before the kind is checked, so a record of unknown kind still plays it.
  if (fields.Number(4, 1) > 0 && services.sfx) services.sfx->PlayEffectFull(kChangeSound);
  switch (kind) {
    case kEquipment:
      // The weapon comes before the shield here, unlike in the nearby record.
      players->SetBootsGraphic(id, fields.Number(5, 2));
      players->SetArmourGraphic(id, fields.Number(7, 2));
      players->SetHatGraphic(id, fields.Number(9, 2));
      players->SetWeaponGraphic(id, fields.Number(11, 2));
      players->SetShieldGraphic(id, fields.Number(13, 2));
      break;
    case kHair:
      // The hair kind sets both style and colour, while the hair-colour kind reads its colour from
      // byte 5 alone.
      players->SetHairStyle(id, fields.Number(5, 1));
      players->SetHairColour(id, fields.Number(6, 1));
      break;
    case kHairColour:
      players->SetHairColour(id, fields.Number(5, 1));
      break;
    case kSkin:
      players->SetSkin(id, fields.Number(5, 1));
      break;
    case kGender:
      players->SetGender(id, fields.Number(5, 1));
      break;
    default:
      return;
  }
  // Only the five known kinds reach this reset. An unknown kind returns before it.
  players->ResetSpriteState(id);
}

}  // namespace dispatch
