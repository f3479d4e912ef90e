/*
 * Take runs create, then load; Release runs free only when no user other than the closing one is
 * open.
 */
#include "windows/shared_graphics.h"

#include "windows/window_controller.h"

namespace windows {

void SharedGraphics::Take() {
  Run(operations_.create);
  Run(operations_.load);
}

void SharedGraphics::Release(const WindowController& closing) {
  for (const WindowController* user : users_)
    if (user != &closing && user->IsOpen()) return;
  Run(operations_.free);
}

}  // namespace windows
