#pragma once

#include <cstdint>
#include <functional>

#include "core/hook.h"
#include "core/service_ptr.h"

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
  core::ServicePtr<windows::MemoController> memo{"dispatch::InfoMessageServices::memo"};
  // When the ping went out and now, on the steady clock.
  core::Hook<std::int64_t()> pingSent{"dispatch::InfoMessageServices::pingSent"};
  core::ServicePtr<const platform::Clock> clock{"dispatch::InfoMessageServices::clock"};
  // A sound of the fourth effect family at full volume.
  core::Hook<void(std::int32_t)> playEffect4{"dispatch::InfoMessageServices::playEffect4"};
};

}  // namespace dispatch
