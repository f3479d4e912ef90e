#pragma once

#include <cstdint>
#include <functional>

namespace platform {
class Clock;
}
namespace windows {
class MemoController;
}

namespace dispatch {

// What the Info, Command and Announce messages reach besides the chat, the
// characters, the status line and the message box. A missing one leaves
// out what it would do.
struct InfoMessageServices {
  // The information window.
  windows::MemoController* memo = nullptr;
  // When the ping went out and now, on the steady clock.
  std::function<std::int64_t()> pingSent;
  const platform::Clock* clock = nullptr;
  // A sound of the fourth effect family at full volume.
  std::function<void(std::int32_t)> playEffect4;
};

}  // namespace dispatch
