// The game screen's graphics: made, loaded from graphics files 1 and 2 in
// their order, and freed by the graphics controller.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/file_controller.h"
#include "graphics/gfx_controller.h"
#include "platform/random_source.h"
#include "support/colour_modules.h"
#include "support/temp_folder.h"

namespace graphics {
namespace {

using platform::Pixel;
using platform::Surface;
using test_support::ColourModule;
using test_support::ColourOf;

// Taken from kDialogSurfaces, so each dialog's bitmap is written at exactly its surface's size.
platform::Size DialogSize(GameGraphics::DialogSurface dialog) {
  return {GameGraphics::kDialogSurfaces[dialog].width,
          GameGraphics::kDialogSurfaces[dialog].height};
}

class GameScreenGraphicsTest : public ::testing::Test {
 protected:
  GameScreenGraphicsTest() {
    // Collects every menu warning, so tests can compare the exact texts and their count.
    gfx_.SetMenuWarning([this](const std::string& text) { warnings_.push_back(text); });
  }

  // Graphics file 1 with its three dialogs; file 2 with every interface
  // picture and its dialogs, less the resources left out.
  void WriteFiles(bool file2, std::vector<std::int64_t> leftOut = {}) {
    std::vector<std::pair<std::int64_t, platform::Size>> first;
    // File 1 holds only the dialogs GfxController reads from it.
    for (GameGraphics::DialogSurface dialog : GfxController::kGameFile1Dialogs)
      first.emplace_back(GameGraphics::kDialogSurfaces[dialog].resource, DialogSize(dialog));
    folder_.Write("one.qgf", ColourModule(first));
    modules_.SetPath(1, (folder_.Path() / "one.qgf").string());
    // Both paths are set even when file 2 is not written, so in that case two.qgf is simply
    // absent.
    modules_.SetPath(2, (folder_.Path() / "two.qgf").string());
    if (!file2) return;
    std::vector<std::pair<std::int64_t, platform::Size>> second;
    // True for a resource not in leftOut; an empty leftOut keeps every resource.
    const auto kept = [&leftOut](std::int64_t r) {
      return std::find(leftOut.begin(), leftOut.end(), r) == leftOut.end();
    };
    // Each interface bitmap is written at the size of the surface it loads into.
    for (const GfxController::InterfaceBitmap& b : GfxController::kInterfaceBitmaps)
      if (kept(b.resource))
        second.emplace_back(b.resource, InterfaceGraphics::kSurfaceSizes[b.surface]);
    for (GameGraphics::DialogSurface dialog : GfxController::kGameFile2Dialogs)
      if (kept(GameGraphics::kDialogSurfaces[dialog].resource))
        second.emplace_back(GameGraphics::kDialogSurfaces[dialog].resource, DialogSize(dialog));
    folder_.Write("two.qgf", ColourModule(second));
  }

  // The last pixel of every loaded surface tells whether its bitmap came.
  std::vector<std::int64_t> LoadedInterfaceBitmaps() {
    std::vector<std::int64_t> loaded;
    for (const GfxController::InterfaceBitmap& b : GfxController::kInterfaceBitmaps) {
      const Surface& s = gfx_.Interface()->Surface(b.surface);
      // A bottom-right pixel in the resource's colour means that resource's bitmap reached the
      // surface's far corner.
      if (s.GetPixel(s.Width() - 1, s.Height() - 1) == ColourOf(b.resource))
        loaded.push_back(b.resource);
    }
    return loaded;
  }
  std::vector<std::int64_t> LoadedDialogs() {
    std::vector<std::int64_t> loaded;
    // Walked in DialogSurface index order, which is the order kAllDialogs lists.
    for (int i = 0; i < GameGraphics::kDialogSurfaceCount; ++i) {
      const Surface& s = gfx_.Game()->Dialog(static_cast<GameGraphics::DialogSurface>(i));
      if (s.GetPixel(0, 0) == ColourOf(GameGraphics::kDialogSurfaces[i].resource))
        loaded.push_back(GameGraphics::kDialogSurfaces[i].resource);
    }
    return loaded;
  }

  test_support::TempFolder folder_;
  core::Config config_{core::Config::Mode::Client, folder_.Path()};
  platform::SeededRandom random_{3};
  core::FileController files_{random_};
  GfxVault modules_{config_, files_};
  GfxTransfers transfers_{config_};
  Surface screen_{640, 480};
  ExtBlts blender_{screen_};
  Fonts fonts_{true, screen_};
  // Members are declared in the order they depend on each other, so the controller is built last.
  GfxController gfx_{screen_, modules_, transfers_, blender_, fonts_, random_};
  std::vector<std::string> warnings_;
};

// Dialog resources in DialogSurface order; file 1 supplies 123, 125 and 115 of them.
const std::vector<std::int64_t> kAllDialogs = {123, 125, 154, 157, 141, 115,
                                               177, 176, 149, 172, 169};

TEST_F(GameScreenGraphicsTest, BothFilesFillEverySurface) {
  WriteFiles(true);
  EXPECT_EQ(gfx_.Interface(), nullptr);
  EXPECT_EQ(gfx_.Game(), nullptr);
  // Before CreateGameGraphics there are no surfaces, so this load must do nothing and must not
  // fail.
  gfx_.LoadGameGraphics();  // nothing to load into yet
  gfx_.CreateGameGraphics();
  ASSERT_NE(gfx_.Interface(), nullptr);
  ASSERT_NE(gfx_.Game(), nullptr);
  gfx_.LoadGameGraphics();
  EXPECT_EQ(LoadedInterfaceBitmaps().size(), GfxController::kInterfaceBitmaps.size());
  EXPECT_EQ(LoadedDialogs(), kAllDialogs);
  EXPECT_TRUE(warnings_.empty());
  // The frame is the first bitmap of file 2, at the full screen's size.
  const Surface& frame = gfx_.Interface()->Surface(InterfaceGraphics::kFrame);
  EXPECT_EQ(frame.Bounds(), InterfaceGraphics::kFrameRect);
  // Resource 101 is the frame.
  EXPECT_EQ(frame.GetPixel(0, 0), ColourOf(101));
  // The shade is filled short of its last column and row.
  const Surface& shade = gfx_.Interface()->Surface(InterfaceGraphics::kShade);
  EXPECT_EQ(shade.GetPixel(0, 0), InterfaceGraphics::kShadeColour);
  // The shade holds its colour up to (441, 98), while column 442 and row 99 stay 0.
  EXPECT_EQ(shade.GetPixel(441, 98), InterfaceGraphics::kShadeColour);
  EXPECT_EQ(shade.GetPixel(442, 50), 0u);
  EXPECT_EQ(shade.GetPixel(50, 99), 0u);
  EXPECT_EQ(gfx_.Interface()->Minimap(), InterfaceGraphics::kMinimapOff);
}

TEST_F(GameScreenGraphicsTest, AMissingHotkeyBarWarnsTheMenuAndTheRestLoads) {
  // 172 is the hotkey bar, LoadHotkeyBar's resource.
  WriteFiles(true, {172});
  gfx_.CreateGameGraphics();
  gfx_.LoadGameGraphics();
  EXPECT_EQ(LoadedInterfaceBitmaps().size(), GfxController::kInterfaceBitmaps.size());
  std::vector<std::int64_t> dialogs = kAllDialogs;
  dialogs.erase(std::find(dialogs.begin(), dialogs.end(), 172));
  EXPECT_EQ(LoadedDialogs(), dialogs);
  // Exactly one warning, matched to the letter.
  EXPECT_EQ(warnings_, std::vector<std::string>{
                           "Warning! Missing .qgf resources, errors may occure during gameplay. "
                           "Please patch your client"});
}

TEST_F(GameScreenGraphicsTest, OnlyTheHotkeyBarIsReported) {
  // Leaving out the frame (101) and dialogs 154 and 169 gives no warning; only the frame is
  // missing from the interface bitmaps.
  WriteFiles(true, {101, 154, 169});
  gfx_.CreateGameGraphics();
  gfx_.LoadGameGraphics();
  EXPECT_TRUE(warnings_.empty());
  EXPECT_EQ(LoadedInterfaceBitmaps().size(), GfxController::kInterfaceBitmaps.size() - 1);
}

TEST_F(GameScreenGraphicsTest, WithoutFileTwoOnlyFileOnesDialogsLoad) {
  WriteFiles(false);
  gfx_.CreateGameGraphics();
  gfx_.LoadGameGraphics();
  // Without file 2, only the dialogs from file 1 load.
  EXPECT_EQ(LoadedDialogs(), (std::vector<std::int64_t>{123, 125, 115}));
  EXPECT_TRUE(LoadedInterfaceBitmaps().empty());
  EXPECT_TRUE(warnings_.empty());
  // Not even the shade, which comes with file 2's pictures.
  EXPECT_EQ(gfx_.Interface()->Surface(InterfaceGraphics::kShade).GetPixel(0, 0), 0u);
}

TEST_F(GameScreenGraphicsTest, CreatingTwiceKeepsTheObjectsAndFreeingTakesBoth) {
  gfx_.CreateGameGraphics();
  InterfaceGraphics* ui = gfx_.Interface();
  GameGraphics* game = gfx_.Game();
  gfx_.CreateGameGraphics();
  EXPECT_EQ(gfx_.Interface(), ui);
  EXPECT_EQ(gfx_.Game(), game);
  // The name tag takes its icon from the interface's bar sheet, so freeing the game graphics drops
  // the tag too.
  gfx_.CreatePlayerNameGraphics(40, 20, 0, 1, "aria");
  gfx_.FreeGameGraphics();
  EXPECT_EQ(gfx_.Interface(), nullptr);
  EXPECT_EQ(gfx_.Game(), nullptr);
  // The name tag drew its icon from the interface's bar sheet.
  EXPECT_EQ(gfx_.NameTag(), nullptr);
  // A second free, and loads after freeing, find no objects and must leave Game null.
  gfx_.FreeGameGraphics();
  gfx_.LoadGameGraphics();
  gfx_.LoadPanel148();
  EXPECT_EQ(gfx_.Game(), nullptr);
}

TEST_F(GameScreenGraphicsTest, ThePanelIsReloadedWithTheTabsPicture) {
  WriteFiles(true);
  std::vector<std::pair<std::int64_t, platform::Size>> panels = {{128, {485, 119}},
                                                                 {148, {485, 119}}};
  folder_.Write("panels.qgf", ColourModule(panels));
  gfx_.CreateGameGraphics();
  // Path 2 is pointed at panels.qgf after creation, so both panel loads read from it.
  modules_.SetPath(2, (folder_.Path() / "panels.qgf").string());
  // Taken once before the reloads; since it sees both, each reload draws into the same surface
  // object.
  const Surface& panel = gfx_.Interface()->Surface(InterfaceGraphics::kPanel);
  gfx_.LoadPanel148();
  EXPECT_EQ(panel.GetPixel(0, 0), ColourOf(148));
  gfx_.LoadPanel128();
  EXPECT_EQ(panel.GetPixel(484, 118), ColourOf(128));
}

}  // namespace
}  // namespace graphics
