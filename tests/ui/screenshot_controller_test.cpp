// Screenshots into a temporary screen folder: the first free number, the
// block that follows every request in the game, and names that are taken
// in any form, a planted link included.
#include "ui/screenshot_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/program_state.h"
#include "graphics/interface_graphics.h"
#include "platform/surface.h"
#include "support/logging_sfx.h"
#include "support/temp_folder.h"
#include "ui/interface_controller.h"

namespace ui {
namespace {

namespace fs = std::filesystem;
using graphics::InterfaceGraphics;

class ScreenshotControllerTest : public ::testing::Test {
 protected:
  ScreenshotControllerTest() { screen_.Clear(0x336699); }

  fs::path Shot(int n) const { return folder_ / InterfaceGraphics::ScreenshotName(n); }
  void Take(int n) const { std::ofstream(Shot(n)) << "taken"; }
  std::string Read(const fs::path& file) const {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The files of the screen folder.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder_))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  test_support::TempFolder temp_;
  fs::path folder_ = [this] {
    fs::create_directories(temp_.Path() / "screen");
    return temp_.Path() / "screen";
  }();
  core::Config config_{core::Config::Mode::Client, temp_.Path(), temp_.Path() / "quarvel"};
  InterfaceController ui_{{}};
  platform::Surface screen_{640, 480};
  std::int32_t state_ = core::kStateGame;
  std::vector<std::string> sounds_;
  test_support::LoggingSfx sfx_{sounds_};
  ScreenshotController shots_{
      {config_, ui_, screen_, [this] { return state_; }, &sfx_, folder_}};
};

TEST_F(ScreenshotControllerTest, TheFirstFreeNumberGetsThePictureAndTheSound) {
  ASSERT_TRUE(config_.HasScreenFolder());
  for (int n = 1; n <= 4; ++n) Take(n);
  shots_.SaveScreenshot();
  EXPECT_EQ(Read(Shot(5)), screen_.BmpBytes());
  EXPECT_EQ(sounds_, std::vector<std::string>{"sound 8"});
  EXPECT_TRUE(ui_.ScreenshotBlocked());
  // No temporary file is left behind.
  EXPECT_EQ(Files().size(), 5u);
}

TEST_F(ScreenshotControllerTest, NumberTenIsWrittenWithThreeDigits) {
  for (int n = 1; n <= 9; ++n) Take(n);
  shots_.SaveScreenshot();
  EXPECT_TRUE(fs::exists(folder_ / "QUAR010.BMP"));
}

TEST_F(ScreenshotControllerTest, ABlockLastsTwoSlowStepsWhateverItWasFor) {
  shots_.SaveScreenshot();
  shots_.SaveScreenshot();
  EXPECT_EQ(Files(), std::vector<std::string>{"QUAR001.BMP"});
  ui_.Tick600();
  shots_.SaveScreenshot();
  EXPECT_EQ(Files().size(), 1u);
  ui_.Tick600();
  shots_.SaveScreenshot();
  EXPECT_EQ(Files().size(), 2u);
  EXPECT_EQ(sounds_.size(), 2u);
}

TEST_F(ScreenshotControllerTest, WithAllNamesTakenNothingIsWrittenOrPlayedButTheBlockStarts) {
  for (int n = 1; n <= InterfaceGraphics::kScreenshotCount; ++n) Take(n);
  shots_.SaveScreenshot();
  EXPECT_TRUE(sounds_.empty());
  EXPECT_TRUE(ui_.ScreenshotBlocked());
  EXPECT_EQ(Files().size(), 999u);
  EXPECT_EQ(Read(Shot(999)), "taken");
}

TEST_F(ScreenshotControllerTest, OutsideTheGameNothingIsWrittenNorBlocked) {
  state_ = core::kStateMenu;
  shots_.SaveScreenshot();
  EXPECT_TRUE(Files().empty());
  EXPECT_TRUE(sounds_.empty());
  EXPECT_FALSE(ui_.ScreenshotBlocked());
}

TEST_F(ScreenshotControllerTest, WithoutTheScreenFolderAtStartNothingHappens) {
  test_support::TempFolder bare;
  const core::Config config{core::Config::Mode::Client, bare.Path(), bare.Path() / "quarvel"};
  ScreenshotController shots{{config, ui_, screen_, [] { return core::kStateGame; }, &sfx_,
                              folder_}};
  shots.SaveScreenshot();
  EXPECT_TRUE(Files().empty());
  EXPECT_FALSE(ui_.ScreenshotBlocked());
}

// A link planted under the first free name, pointing at a file elsewhere or
// at nothing, is a taken name: the picture goes to the next one and the
// link's target stays as it was, or missing.
TEST_F(ScreenshotControllerTest, APlantedLinkIsNeverWrittenThrough) {
  const fs::path victim = temp_.Path() / "victim.txt";
  std::ofstream(victim) << "keep";
  fs::create_symlink(victim, Shot(1));
  const fs::path nowhere = temp_.Path() / "nowhere.bmp";
  fs::create_symlink(nowhere, Shot(2));
  shots_.SaveScreenshot();
  EXPECT_EQ(Read(victim), "keep");
  EXPECT_FALSE(fs::exists(nowhere));
  EXPECT_TRUE(fs::is_symlink(Shot(1)));
  EXPECT_EQ(Read(Shot(3)), screen_.BmpBytes());
}

}  // namespace
}  // namespace ui
