// Entry point of the game client.
#include <SDL.h>

#include "core/main_form.h"
#include "platform/instance_lock.h"

int main(int, char**) {
  // At most two clients run on one machine; a third ends at once.
  platform::InstanceLock instance;
  if (!instance.AcquireFirstFree({"QVINST-1", "QVINST-2"})) return 0;

  SDL_SetHint(SDL_HINT_APP_NAME, "QuarvelOnline");
  {
    core::TMainForm form;
    form.Run();
  }
  SDL_Quit();
  return 0;
}
