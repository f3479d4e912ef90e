#include "graphics/sound_mapper.h"

#include <utility>

#include "graphics/spell_effect_table.h"

namespace graphics {

// Maps weapon graphic numbers to second-family hit sounds, and spell effects to fourth-family
// sounds taken from the built-in table. It forwards them to the play callbacks given here; an
// empty callback makes the matching call do nothing.
SoundMapper::SoundMapper(Play playEffect2, Play playEffect4)
    : playEffect2_(std::move(playEffect2)), playEffect4_(std::move(playEffect4)) {}

// Weapon 0 gives sound 1, and any weapon not listed gives 2; for example, weapon 12 gives sound 2.
std::int32_t SoundMapper::WeaponSoundNumber(std::int32_t weapon) {
  switch (weapon) {
    case 0:
      return 1;
    case 39:
    case 40:
    case 44:
    case 55:
      return 3;
    case 43:
    case 73:
    case kOwnSoundSevenWeapon:
      return 7;
    case 49:
      return 4;
    case 50:
      return 5;
    case 58:
      return 6;
    default:
      return 2;
  }
}

std::int32_t SoundMapper::EffectSoundNumber(std::int32_t effect) {
  return SpellEffect(effect).sound;
}

void SoundMapper::WeaponSound(std::int32_t weapon, std::int32_t attenuation) const {
  if (playEffect2_) playEffect2_(WeaponSoundNumber(weapon), attenuation);
}

void SoundMapper::EffectSound(std::int32_t effect, std::int32_t attenuation) const {
  const std::int32_t sound = EffectSoundNumber(effect);
  // Sound 0 means silent and is not played; for example, effect 8 has sound 0, so nothing plays.
  if (sound > 0 && playEffect4_) playEffect4_(sound, attenuation);
}

}  // namespace graphics
