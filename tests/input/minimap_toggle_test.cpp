// The minimap toggle of Tab and the minimap button: the next state by the
// MINIMAPMODE setting, and none on a map that shows no minimap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/gfx_transfers.h"
#include "graphics/interface_graphics.h"
#include "input/mouser.h"
#include "sampledata/map_writer.h"
#include "support/logging_sfx.h"
#include "support/temp_folder.h"
#include "ui/interface_controller.h"
#include "world/map_file.h"
#include "world/map_harness.h"

namespace input {
namespace {

using graphics::InterfaceGraphics;

// Map 1 is written with minimap flag 1 and loaded; map 2 is written with flag 0, and the last test
// shows that it reports MinimapDisabled.
class MinimapToggleTest : public ::testing::Test {
 protected:
  MinimapToggleTest() {
    WriteMap(1, 1);
    WriteMap(2, 0);
    harness_.map.LoadMap(1);
    MinimapToggleServices services;
    services.sfx = &sfx_;
    services.config = &harness_.config;
    services.map = &harness_.map;
    // The graphics are reached through a lambda, so every toggle reads and writes pictures_.
    services.interfaceGraphics = [this] { return &pictures_; };
    services.status = &ui_;
    services.text = [](std::int32_t n) { return "Text " + std::to_string(n); };
    services.raiseViewportRedraw = [this] { ++redraws_; };
    mouser_.ConnectMinimap(std::move(services));
  }

  // The file goes under "maps" with the name that MapFile::PathOf gives for that number, so
  // LoadMap(number) finds it.
  void WriteMap(std::int32_t number, int minimapFlag) {
    sampledata::MapSketch sketch;
    sketch.minimapFlag = minimapFlag;
    folder_.Write(std::filesystem::path("maps") /
                      world::MapFile::PathOf(folder_.Path() / "maps", number).filename(),
                  sampledata::EncodeMapFile(sketch));
  }

  // Members are built in declaration order: harness_ needs folder_'s path, transfers_ needs
  // harness_.config, and pictures_ needs transfers_, so this order must stay.
  test_support::TempFolder folder_;
  world::MapHarness harness_{folder_.Path() / "maps"};
  graphics::GfxTransfers transfers_{harness_.config};
  InterfaceGraphics pictures_{transfers_};
  ui::InterfaceController ui_{
      {[](std::int32_t n) { return "Text " + std::to_string(n); }, nullptr, {}}};
  std::vector<std::string> sounds_;
  test_support::LoggingSfx sfx_{sounds_};
  int redraws_ = 0;
  Mouser mouser_;
};

TEST_F(MinimapToggleTest, EachSettingStepsThroughItsStates) {
  struct Step {
    std::int32_t setting;
    std::uint8_t from;
    std::uint8_t to;
  };
  // Setting 0 cycles off, overlay, radar, off; setting 1 never reaches radar, so from radar it
  // goes off; setting 2 goes from off to radar and from either on state to off.
  constexpr Step kSteps[] = {
      {0, InterfaceGraphics::kMinimapOff, InterfaceGraphics::kMinimapOverlay},
      {0, InterfaceGraphics::kMinimapOverlay, InterfaceGraphics::kMinimapRadar},
      {0, InterfaceGraphics::kMinimapRadar, InterfaceGraphics::kMinimapOff},
      {1, InterfaceGraphics::kMinimapOff, InterfaceGraphics::kMinimapOverlay},
      {1, InterfaceGraphics::kMinimapOverlay, InterfaceGraphics::kMinimapOff},
      {1, InterfaceGraphics::kMinimapRadar, InterfaceGraphics::kMinimapOff},
      {2, InterfaceGraphics::kMinimapOff, InterfaceGraphics::kMinimapRadar},
      {2, InterfaceGraphics::kMinimapOverlay, InterfaceGraphics::kMinimapOff},
      {2, InterfaceGraphics::kMinimapRadar, InterfaceGraphics::kMinimapOff},
  };
  for (const Step& step : kSteps) {
    SCOPED_TRACE("setting " + std::to_string(step.setting) + " from " +
                 std::to_string(step.from));
    harness_.config.SetMiniMapMode(step.setting);
    pictures_.SetMinimap(step.from);
    const int redraws = redraws_;
    // With false, each toggle asks for one redraw but plays no sound and leaves the status line
    // unchanged, as the checks after the loop confirm.
    mouser_.ToggleMinimap(false);
    EXPECT_EQ(pictures_.Minimap(), step.to);
    EXPECT_EQ(redraws_, redraws + 1);
  }
  EXPECT_TRUE(sounds_.empty());
  EXPECT_EQ(ui_.TakeStatusChanged(), 0);
}

TEST_F(MinimapToggleTest, AMapWithoutAMinimapTurnsItOffAndSaysSo) {
  harness_.map.LoadMap(2);
  ASSERT_TRUE(harness_.map.MinimapDisabled());
  pictures_.SetMinimap(InterfaceGraphics::kMinimapRadar);
  // On map 2, even radar goes to off; with true there is also sound 2 and a status line built from
  // texts 40 and 90, and a second toggle leaves it off.
  mouser_.ToggleMinimap(true);
  EXPECT_EQ(pictures_.Minimap(), InterfaceGraphics::kMinimapOff);
  EXPECT_EQ(sounds_, std::vector<std::string>{"sound 2"});
  EXPECT_EQ(ui_.TakeStatusChanged(), 1);
  EXPECT_EQ(ui_.StatusText(), "[ Text 40 ] Text 90");
  EXPECT_EQ(redraws_, 1);
  // Again: it stays off.
  mouser_.ToggleMinimap(true);
  EXPECT_EQ(pictures_.Minimap(), InterfaceGraphics::kMinimapOff);
}

}  // namespace
}  // namespace input
