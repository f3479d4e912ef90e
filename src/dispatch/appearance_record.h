#pragma once

#include <cstdint>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// The appearance record: a character's new equipment graphics, hair, skin or
// gender, applied to the character list and composed again by the render
// loop. The player events, the paperdoll's and the barber's messages hand
// their whole fields to it.
class AppearanceRecord {
 public:
  // Played when the record's sound flag is above 0, whatever the kind.
  static constexpr std::int32_t kChangeSound = 12;

  enum Kind : std::int32_t { kEquipment = 1, kHair, kHairColour, kSkin, kGender };

  // A character the list does not hold is left alone: nothing changes and
  // no sound plays.
  static void Read(const DispatchServices& services, const MessageFields& fields);
};

}  // namespace dispatch
