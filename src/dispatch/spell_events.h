#pragma once

#include <cstddef>
#include <cstdint>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"
#include "platform/colour.h"

namespace dispatch {

// The SpellEvent family: spell effects on map cells (5) and on characters
// (8), a screen shake (10), a hit on the own TP or HP (16), a flash of the
// map with its thunder (21), a hit on a character that may die (17) and an
// area hit on the own character and others (31).
class SpellEvents {
 public:
  static constexpr std::size_t kCellEntry = 4;
  static constexpr std::size_t kCharacterEntry = 5;
  static constexpr std::size_t kAreaHeader = 6;
  static constexpr std::size_t kAreaEntry = 5;
  static constexpr std::int32_t kShakeSound = 22;
  static constexpr std::int32_t kTpHitSound = 57;
  static constexpr std::int32_t kHpHitSound = 36;
  static constexpr std::int32_t kAreaHitSound = 58;
  static constexpr std::int32_t kFlashSound = 36;
  static constexpr std::int32_t kDeathSound = 62;
  static constexpr platform::Colour kTpHitTint = platform::RgbColour(0xD3, 0x20, 0xD3);
  static constexpr platform::Colour kHpHitTint = platform::RgbColour(0xAA, 0x00, 0x00);
  static constexpr std::int32_t kTpHitStyle = 2;
  static constexpr std::int32_t kDamageStyle = 0;
  static constexpr std::int32_t kBarSteps = 8;
  static constexpr std::int32_t kFlashTicks = 2;
  // The flash is heard only from flash cells louder than this.
  static constexpr std::int32_t kFlashQuietest = -3000;

  static void SpellEvent5(const DispatchServices& services, const Message& message);
  static void SpellEvent8(const DispatchServices& services, const Message& message);
  static void SpellEvent10(const DispatchServices& services, const Message& message);
  static void SpellEvent16(const DispatchServices& services, const Message& message);
  static void SpellEvent21(const DispatchServices& services, const Message& message);
  static void SpellEvent17(const DispatchServices& services, const Message& message);
  static void SpellEvent31(const DispatchServices& services, const Message& message);

 private:
  // The own HP shown after a hit: damage in style 0 and the bar.
  static void ShowOwnHpHit(const DispatchServices& services, std::int32_t damage);
  static void StartFlash(const DispatchServices& services);
};

}  // namespace dispatch
