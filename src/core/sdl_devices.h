#pragma once

#include "core/device_factory.h"

namespace core {

// The devices on SDL: the event subsystem for input, the audio subsystem and
// its devices for sound, the window's video and renderer for drawing.
class SdlDevices final : public DeviceFactory {
 public:
  ~SdlDevices() override;
  bool CreateInput() override;
  void ReleaseInput() override;
  std::vector<std::string> EnumerateSoundDevices() override;
  bool CreateSoundDevice(std::size_t index) override;
  void ReleaseSound() override;
  bool CreateDraw(platform::Window& window) override;
  bool CreateSurfaces(platform::Window& window) override;

  // The sound device chosen at start-up; empty for the default device.
  const std::string& SoundDeviceName() const { return soundDevice_; }

 private:
  bool inputStarted_ = false;
  bool audioStarted_ = false;
  std::vector<std::string> soundDevices_;
  std::string soundDevice_;
};

}  // namespace core
