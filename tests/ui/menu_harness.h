/*
 * Builds, for each test, the menu's drawing stack over a copy of the sample data set, with a fake
 * menu view, a counter for data-file requests and a golden-picture check. The copy is made once
 * per suite in a temporary folder. Each fixture first enters that folder, then constructs its
 * members in declaration order so later ones can bind to earlier ones, and its constructor loads
 * the menu graphics. A test sets menu_.state, calls Show with a sub-state and compares screen_
 * through Goldens::Matches.
 */
#pragma once

// The menu's drawing over the sample data set, headless: the graphics
// controller with its menu graphics loaded from the sample modules, the hub,
// a menu state the test sets, and the menu renderer drawing into a 640x480
// surface.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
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
#include "support/goldens.h"
#include "support/pinned_fonts.h"
#include "support/sample_data_copy.h"
#include "support/temp_folder.h"
#include "support/working_directory.h"
#include "themes/file_themes.h"
#include "ui/credits_controller.h"
#include "ui/menu_renderer.h"
#include "ui/menu_view.h"

namespace ui {

using test_support::PinFonts;

class FakeMenu final : public MenuView {
 public:
  MenuDrawState& DrawState() override { return state; }
  // Answers true on every 25th call only: steps is raised before the modulo, so calls 25, 50 and
  // 75 return true and all others return false.
  bool BusyAnimationStep() override { return ++steps % 25 == 0; }
  MenuDrawState state;
  int steps = 0;
};

class CountingDataFiles final : public DataFileRequests {
 public:
  // Counts each request instead of acting on it, so a test can read requests afterwards.
  void RequestDataFilesOrEnter() override { ++requests; }
  int requests = 0;
};

// The menu's golden pictures: tests/ui/golden/menu_goldens.txt, pictures in
// <build>/ui_goldens/ (support/goldens.h tells how to renew them).
class Goldens {
 public:
  static ::testing::AssertionResult Matches(const std::string& name, const platform::Surface& s) {
    return test_support::Goldens::Matches("tests/ui/golden/menu_goldens.txt", "ui_goldens", name,
                                          s);
  }
};

class MenuHarness : public ::testing::Test {
 protected:
  // Runs once before the suite's first test. Fonts are pinned before anything draws, and the
  // copied data set stays for every test until TearDownTestSuite deletes the folder.
  static void SetUpTestSuite() {
    PinFonts();
    folder_ = new test_support::TempFolder();
    test_support::CopySampleDataSet(folder_->Path());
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
    // Texts come back as "Text " plus their number, so 12 yields "Text 12", and each present only
    // raises presents_.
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
  // Declared before every member that reads files, so the working directory is already the copied
  // data set when config_, modules_ and theme_ resolve their relative paths.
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
  // Declared last because Services binds references to all the members above, which must already
  // be constructed.
  MenuRenderer renderer_{Services(config_)};
};

inline test_support::TempFolder* MenuHarness::folder_ = nullptr;

}  // namespace ui
