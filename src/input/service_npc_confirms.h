#pragma once

#include <cstdint>

namespace windows {
class BarberController;
class JukeboxController;
}  // namespace windows

namespace input {

class PopupConfirms;

// What confirming the barber's and the jukebox's questions does: the
// haircut and the song are paid for.
class ServiceNpcConfirms {
 public:
  static constexpr std::int32_t kHaircutPurpose = 11;
  static constexpr std::int32_t kSongPurpose = 16;

  // Registers the two purposes; the windows outlive the registry.
  static void Register(PopupConfirms& confirms, windows::BarberController& barber,
                       windows::JukeboxController& jukebox);
};

}  // namespace input
