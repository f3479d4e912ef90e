// Entry point of the game client.
#include <SDL.h>

#include "app/quarvel_assembly.h"
#include "core/main_form.h"
#include "core/sdl_devices.h"
#include "platform/instance_lock.h"

int main(int, char**) {
  // At most two clients run on one machine; a third ends at once.
  platform::InstanceLock instance;
  if (!instance.AcquireFirstFree({"QVINST-1", "QVINST-2"})) return 0;

  SDL_SetHint(SDL_HINT_APP_NAME, "QuarvelOnline");
  {
    core::SdlDevices devices;
    app::QuarvelAssembly assembly(devices);
    core::TMainForm form(assembly, devices, {});
    form.Run();
  }
  SDL_Quit();
  return 0;
}
