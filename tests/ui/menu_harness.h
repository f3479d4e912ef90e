#pragma once

// The menu's drawing over the sample data set, headless: the graphics
// controller with its menu graphics loaded from the sample modules, the hub,
// a menu state the test sets, and the menu renderer drawing into a 640x480
// surface.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "core/animation_controller.h"
#include "core/config.h"
#include "core/file_controller.h"
#include "graphics/ext_blts.h"
#include "graphics/fonts.h"
#include "graphics/gfx_controller.h"
#include "graphics/gfx_transfers.h"
#include "graphics/gfx_vault.h"
#include "platform/random_source.h"
#include "platform/surface.h"
#include "sampledata/sample_data_set.h"
#include "support/pinned_fonts.h"
#include "support/temp_folder.h"
#include "support/working_directory.h"
#include "themes/file_themes.h"
#include "ui/credits_controller.h"
#include "ui/menu_renderer.h"
#include "ui/menu_view.h"

namespace ui {

// The fonts are pinned for the whole test program, before any text is drawn.
inline const test_support::PinnedFonts& PinFonts() {
  static const test_support::PinnedFonts* pinned = new test_support::PinnedFonts();
  return *pinned;
}

class FakeMenu final : public MenuView {
 public:
  MenuDrawState& DrawState() override { return state; }
  bool BusyAnimationStep() override { return ++steps % 25 == 0; }
  MenuDrawState state;
  int steps = 0;
};

class CountingDataFiles final : public DataFileRequests {
 public:
  void RequestDataFilesOrEnter() override { ++requests; }
  int requests = 0;
};

// A golden picture is kept as a checksum of its pixels in
// tests/ui/golden/menu_goldens.txt. To look at the pictures or to renew the
// checksums after a deliberate change, run the test program with
// QUARVEL_UPDATE_GOLDENS=1: it rewrites the checksums and leaves the
// pictures as BMP files in <build>/ui_goldens/. A mismatch leaves the
// picture drawn there too.
class Goldens {
 public:
  static std::uint64_t Checksum(const platform::Surface& s) {
    std::uint64_t hash = 1469598103934665603ull;
    const auto mix = [&hash](std::uint32_t value) {
      for (int i = 0; i < 4; ++i) {
        hash ^= value >> (8 * i) & 0xFF;
        hash *= 1099511628211ull;
      }
    };
    mix(static_cast<std::uint32_t>(s.Width()));
    mix(static_cast<std::uint32_t>(s.Height()));
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) mix(s.GetPixel(x, y) & 0xFFFFFF);
    return hash;
  }

  static ::testing::AssertionResult Matches(const std::string& name, const platform::Surface& s) {
    namespace fs = std::filesystem;
    const fs::path file = fs::path(QUARVEL_SOURCE_DIR) / "tests/ui/golden/menu_goldens.txt";
    const fs::path pictures = fs::path(QUARVEL_BINARY_DIR) / "ui_goldens";
    std::map<std::string, std::string> sums;
    {
      std::ifstream in(file);
      std::string key;
      std::string value;
      while (in >> key >> value) sums[key] = value;
    }
    std::ostringstream actual;
    actual << std::hex << Checksum(s);
    fs::create_directories(pictures);
    if (getenv("QUARVEL_UPDATE_GOLDENS") != nullptr) {
      sums[name] = actual.str();
      std::ofstream out(file, std::ios::trunc);
      for (const auto& [key, value] : sums) out << key << ' ' << value << '\n';
      s.SaveBmp(pictures / (name + ".bmp"));
      return ::testing::AssertionSuccess();
    }
    if (sums[name] == actual.str()) return ::testing::AssertionSuccess();
    s.SaveBmp(pictures / (name + ".bmp"));
    return ::testing::AssertionFailure()
           << name << " drew checksum " << actual.str() << ", golden " << sums[name]
           << "; the picture is in " << (pictures / (name + ".bmp")).string();
  }
};

class MenuHarness : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    PinFonts();
    folder_ = new test_support::TempFolder();
    sampledata::WriteSampleDataSet(folder_->Path());
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }

  MenuHarness() {
    gfx_.CreateMenuGraphics();
    gfx_.LoadMenuGraphics(config_.GetSkipSoftPad());
    gfx_.LoadMenuBackground(true);
  }

  MenuRendererServices Services(const core::Config& config) {
    MenuRendererServices services{hub_,    menu_,  gfx_,   modules_, fonts_, blender_,
                                  screen_, theme_, config, version_, {},     {}};
    services.text = [](std::int32_t n) { return "Text " + std::to_string(n); };
    services.raisePresent = [this] { ++presents_; };
    services.credits = &credits_;
    services.dataFiles = &dataFiles_;
    return services;
  }

  void Show(std::int32_t screen) {
    hub_.SetSubState(screen);
    renderer_.Render();
  }

  static test_support::TempFolder* folder_;
  test_support::WorkingDirectory inside_{folder_->Path()};
  platform::SeededRandom random_{7};
  core::FileController files_{random_};
  core::Config config_{core::Config::Mode::Client, "."};
  graphics::GfxVault modules_{config_, files_};
  graphics::GfxTransfers transfers_{config_};
  platform::Surface screen_{640, 480};
  graphics::ExtBlts blender_{screen_};
  graphics::Fonts fonts_{true, screen_};
  graphics::GfxController gfx_{screen_, modules_, transfers_, blender_, fonts_, random_};
  core::AnimationController hub_{true, core::HubControllers{}, core::HubServices{}};
  // No theme: the colours are the defaults.
  themes::FileThemes theme_{"./gfx/themes/", 0, 3};
  core::StartupDialogs::Version version_;
  FakeMenu menu_;
  CreditsController credits_{nullptr};
  CountingDataFiles dataFiles_;
  int presents_ = 0;
  MenuRenderer renderer_{Services(config_)};
};

inline test_support::TempFolder* MenuHarness::folder_ = nullptr;

}  // namespace ui
