#pragma once

#include <cstdint>
#include <functional>

#include "core/hook.h"
#include "core/service_ptr.h"

namespace windows {
class BarberController;
class JukeboxController;
class MsgBoardController;
}  // namespace windows

namespace dispatch {

// What the barber's, the jukebox's and the message board's messages reach
// besides the inventory, the own values and the status line. A missing one
// leaves out what it would do.
struct ServiceNpcServices {
  core::ServicePtr<windows::BarberController> barber{"dispatch::ServiceNpcServices::barber"};
  core::ServicePtr<windows::JukeboxController> jukebox{"dispatch::ServiceNpcServices::jukebox"};
  core::ServicePtr<windows::MsgBoardController> board{"dispatch::ServiceNpcServices::board"};
  core::Hook<void()> stopMusic{"dispatch::ServiceNpcServices::stopMusic"};
  // A track of the map music family, and a jukebox song.
  core::Hook<void(std::int32_t)> requestMusic{"dispatch::ServiceNpcServices::requestMusic"};
  core::Hook<void(std::int32_t)> requestSong{"dispatch::ServiceNpcServices::requestSong"};
  core::Hook<void(std::int32_t instrument, std::int32_t note)> playNote{
      "dispatch::ServiceNpcServices::playNote"};
};

}  // namespace dispatch
