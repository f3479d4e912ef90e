#pragma once

#include <cstdint>
#include <functional>

namespace graphics {

// Turns a weapon graphic number into the hit sound of an attack (second
// effect family) and a spell effect number into its sound (fourth family).
class SoundMapper {
 public:
  // Plays sound n of an effect family at an attenuation.
  using Play = std::function<void(std::int32_t n, std::int32_t attenuation)>;
  // The weapon that sounds 7 besides 43 and 73; ours (the sample set's bow).
  static constexpr std::int32_t kOwnSoundSevenWeapon = 74;

  SoundMapper(Play playEffect2, Play playEffect4);

  void WeaponSound(std::int32_t weapon, std::int32_t attenuation) const;
  // Nothing for a silent effect.
  void EffectSound(std::int32_t effect, std::int32_t attenuation) const;

  static std::int32_t WeaponSoundNumber(std::int32_t weapon);
  // 0 for a silent effect, and for any number outside the table.
  static std::int32_t EffectSoundNumber(std::int32_t effect);

 private:
  Play playEffect2_;
  Play playEffect4_;
};

}  // namespace graphics
