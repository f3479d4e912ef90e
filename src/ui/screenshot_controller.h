#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <utility>

#include "core/hook.h"
#include "core/service_ptr.h"

namespace core {
class Config;
class SfxControllerService;
}  // namespace core
namespace platform {
class Surface;
}

namespace ui {

class InterfaceController;

struct ScreenshotServices {
  const core::Config& config;
  InterfaceController& ui;
  // The off-screen picture as last drawn.
  const platform::Surface& screen;
  core::Hook<std::int32_t()> programState{"ui::ScreenshotServices::programState"};
  core::ServicePtr<core::SfxControllerService> sfx{"ui::ScreenshotServices::sfx"};
  // Relative to the working folder.
  std::filesystem::path folder = "screen";
};

// Print Screen and Scroll Lock in the game: saves the picture as last drawn
// when the screen folder was there at start-up, then keeps the next request
// off for two 600 ms steps, so a held key saves one picture per block.
class ScreenshotController {
 public:
  static constexpr std::int32_t kSavedSound = 8;

  explicit ScreenshotController(ScreenshotServices services) : s_(std::move(services)) {}

  void SaveScreenshot();

 private:
  ScreenshotServices s_;
};

}  // namespace ui
