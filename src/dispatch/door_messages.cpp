/*
 * Handles the two door replies. Door13 reads one-byte cell coordinates, plays the open sound with
 * the distance hook's value (0 when there is no hook), then opens the door on the map. Door14
 * passes a two-byte value to the game controller.
 */
#include "dispatch/door_messages.h"

#include "core/sound_service.h"
#include "ui/game_controller.h"
#include "world/map_controller.h"

namespace dispatch {

void DoorMessages::Door13(const DispatchServices& services, const Message& message) {
  const std::int32_t x = message.fields.Number(1, 1);
  const std::int32_t y = message.fields.Number(2, 1);
  if (services.sfx) {
    const MapChangeServices& change = services.mapChange;
    services.sfx->PlayEffect(kOpenSound,
                             change.distanceAttenuation ? change.distanceAttenuation(x, y) : 0);
  }
  if (services.map) services.map->OpenDoor(x, y);
}

void DoorMessages::Door14(const DispatchServices& services, const Message& message) {
  if (services.gameController) services.gameController->ShowLockedDoor(message.fields.Number(1, 2));
}

}  // namespace dispatch
