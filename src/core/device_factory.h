#pragma once

#include <string>
#include <vector>

#include "platform/sdl/window.h"

namespace core {

// The client's three devices: input, sound and drawing. Start-up creates them
// in that order and turns their failures into its dialogs.
class DeviceFactory {
 public:
  virtual ~DeviceFactory() = default;
  virtual bool CreateInput() = 0;
  virtual void ReleaseInput() = 0;
  // Sound devices in the order they are tried, the default device first.
  virtual std::vector<std::string> EnumerateSoundDevices() = 0;
  virtual bool CreateSoundDevice(std::size_t index) = 0;
  virtual void ReleaseSound() = 0;
  // The drawing device: the window's video; then its surfaces.
  virtual bool CreateDraw(platform::Window& window) = 0;
  virtual bool CreateSurfaces(platform::Window& window) = 0;
};

}  // namespace core
