#pragma once

#include <cstdint>
#include <functional>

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
  windows::BarberController* barber = nullptr;
  windows::JukeboxController* jukebox = nullptr;
  windows::MsgBoardController* board = nullptr;
  std::function<void()> stopMusic;
  // A track of the map music family, and a jukebox song.
  std::function<void(std::int32_t)> requestMusic;
  std::function<void(std::int32_t)> requestSong;
  std::function<void(std::int32_t instrument, std::int32_t note)> playNote;
};

}  // namespace dispatch
