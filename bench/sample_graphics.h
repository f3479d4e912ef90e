/*
 * Writes the sample data set into a temporary folder and makes that folder the working directory.
 * It then builds the client's graphics objects over it, each from the ones made before it, and
 * loads the global sprites. The drawing benchmarks share this one set. The destructor leaves the
 * folder and deletes it. SilentMusic answers map music requests with nothing playing.
 */
#pragma once

// The graphics objects of the client over a sample data set written once
// into a folder of its own, which becomes the working folder: what the
// drawing benchmarks draw from.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/config.h"
#include "core/file_controller.h"
#include "graphics/character_drawing.h"
#include "graphics/ext_blts.h"
#include "graphics/fonts.h"
#include "graphics/gfx_controller.h"
#include "platform/random_source.h"
#include "sampledata/sample_data_set.h"
#include "world/map_controller.h"

namespace bench {

struct SampleGraphics {
  // The steps run in this order because each object takes references to the ones made before it.
  // The config is opened at "." only after the working directory has moved. Drawing takes
  // gfx->Sprites() only after LoadGlobalSprites has run.
  explicit SampleGraphics(const std::string& name) {
    namespace fs = std::filesystem;
    // The process id in the folder name keeps two benchmark runs at the same time from writing
    // into one folder.
    folder =
        fs::temp_directory_path() / ("quarvel-" + name + "-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    sampledata::WriteSampleDataSet(folder);
    fs::current_path(folder);
    config = std::make_unique<core::Config>(core::Config::Mode::Client, ".");
    files = std::make_unique<core::FileController>(random);
    modules = std::make_unique<graphics::GfxVault>(*config, *files);
    transfers = std::make_unique<graphics::GfxTransfers>(*config);
    blender = std::make_unique<graphics::ExtBlts>(screen);
    fonts = std::make_unique<graphics::Fonts>(true, screen);
    gfx = std::make_unique<graphics::GfxController>(screen, *modules, *transfers, *blender, *fonts,
                                                    random);
    gfx->LoadGlobalSprites();
    drawing = std::make_unique<graphics::CharacterDrawing>(gfx->Sprites(), *modules, *transfers,
                                                           *fonts, *config,
                                                           [g = gfx.get()] { return g->Game(); });
  }
  // The destructor steps out of the folder before removing it. Both calls take an error_code, so a
  // failure is ignored and never thrown from the destructor.
  ~SampleGraphics() {
    namespace fs = std::filesystem;
    std::error_code ignored;
    fs::current_path(fs::temp_directory_path(), ignored);
    fs::remove_all(folder, ignored);
  }
  SampleGraphics(const SampleGraphics&) = delete;
  SampleGraphics& operator=(const SampleGraphics&) = delete;

  std::filesystem::path folder;
  // random and screen are declared before the pointers, so they exist when the constructor body
  // hands them out. Members are destroyed in reverse order, so drawing, gfx and the others go
  // before the objects they refer to.
  platform::SeededRandom random{5};
  platform::Surface screen{640, 480};
  std::unique_ptr<core::Config> config;
  std::unique_ptr<core::FileController> files;
  std::unique_ptr<graphics::GfxVault> modules;
  std::unique_ptr<graphics::GfxTransfers> transfers;
  std::unique_ptr<graphics::ExtBlts> blender;
  std::unique_ptr<graphics::Fonts> fonts;
  std::unique_ptr<graphics::GfxController> gfx;
  std::unique_ptr<graphics::CharacterDrawing> drawing;
};

// The map's music, for maps loaded in a benchmark: none plays.
class SilentMusic final : public world::MapMusicService {
 public:
  void RequestMusic(std::int32_t) override {}
  bool IsMusicPlaying() const override { return false; }
  void StopMusic() override {}
};

}  // namespace bench
