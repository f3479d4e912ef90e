#pragma once

#include <filesystem>

#include "core/config.h"
#include "core/file_controller.h"
#include "graphics/ext_blts.h"
#include "graphics/fonts.h"
#include "graphics/gfx_controller.h"
#include "graphics/gfx_transfers.h"
#include "graphics/gfx_vault.h"
#include "platform/random_source.h"
#include "platform/surface.h"

namespace test_support {

// The graphics controller and what it stands on, as start-up makes them:
// settings from the folder given, graphics files from the working folder.
struct GraphicsStack {
  explicit GraphicsStack(const std::filesystem::path& settingsFolder)
      : config(core::Config::Mode::Client, settingsFolder) {}

  core::Config config;
  platform::SeededRandom random{3};
  core::FileController files{random};
  graphics::GfxVault modules{config, files};
  graphics::GfxTransfers transfers{config};
  platform::Surface screen{640, 480};
  graphics::ExtBlts blender{screen};
  graphics::Fonts fonts{true, screen};
  graphics::GfxController gfx{screen, modules, transfers, blender, fonts, random};
};

}  // namespace test_support
