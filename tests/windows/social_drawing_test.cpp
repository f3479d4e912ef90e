// The friends and ignore window drawn in its row of the game windows: a
// golden picture over the sample graphics with the pinned fonts, and the
// colours of its names (online friends lit, ignored names plain).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/game_graphics.h"
#include "graphics/gfx_controller.h"
#include "graphics/module_cache_loader.h"
#include "support/goldens.h"
#include "support/graphics_stack.h"
#include "support/pinned_fonts.h"
#include "support/recording_frame_canvas.h"
#include "support/sample_data_suite.h"
#include "themes/file_themes.h"
#include "ui/game_frame_canvas.h"
#include "ui/game_windows.h"
#include "windows/social_controller.h"
#include "windows/social_graphics.h"
#include "windows/social_window.h"

namespace windows {
namespace {

// Each test gets a fresh fixture. Members are built in the order they are declared: stack and
// theme, then loader and canvas, then controller, graphics, window and the game windows. social_
// is built before graphics_, but its load and free hooks only reach graphics_ when they are
// called.
class SocialDrawingTest : public test_support::SampleDataSuite {
 protected:
  // The fonts are pinned once for the whole suite, before the sample data suite's own setup. SetUp
  // then asks the same pinned fonts whether their files are there.
  static void SetUpTestSuite() {
    test_support::PinFonts();
    SampleDataSuite::SetUpTestSuite();
  }
  // The game graphics are made and loaded before any test draws. window_ is attached to the social
  // row, so windows_.Draw() includes it.
  SocialDrawingTest() {
    gfx_.CreateGameGraphics();
    gfx_.LoadGameGraphics();
    windows_.Attach(ui::GameWindows::kSocial, &window_);
  }
  void SetUp() override {
    // The assertion stops a test whose fonts are missing, so its picture is never compared against
    // the goldens.
    ASSERT_TRUE(test_support::PinFonts().Available()) << "the pinned font files are missing";
  }
  // The controller's load and free hooks go to the background of graphics_. Each lambda captures
  // this and reads graphics_ only when it is called.
  SocialServices Services() {
    SocialServices s;
    s.loadGraphics = [this] { graphics_.LoadBackground(); };
    s.freeGraphics = [this] { graphics_.FreeBackground(); };
    return s;
  }
  // The getters are lambdas, so they ask gfx_ for its interface and game graphics when the drawing
  // calls them. The same bundle also serves the recording canvas in the second test.
  SocialGraphicsServices Drawing(ui::FrameCanvas& canvas) {
    return {canvas, theme_, loader_, [this] { return gfx_.Interface(); },
            [this] { return gfx_.Game(); }};
  }

  test_support::GraphicsStack stack_{"."};
  graphics::GfxController& gfx_ = stack_.gfx;
  platform::Surface& screen_ = stack_.screen;
  // No theme: the colours are the defaults.
  themes::FileThemes theme_{"./gfx/themes/", 0, 3};
  graphics::ModuleCacheLoader loader_{stack_.modules, stack_.transfers};
  ui::GameFrameCanvas canvas_{gfx_, screen_, stack_.blender, stack_.fonts};
  SocialController social_{Services()};
  SocialGraphics graphics_{social_, Drawing(canvas_)};
  SocialWindow window_{social_, graphics_};
  ui::GameWindows windows_{canvas_};
};

// Five friends are added and two of them are marked online. One of those online names is given in
// a different case from the friend's name.
TEST_F(SocialDrawingTest, TheFriendsWindow) {
  for (const char* name : {"zelda", "brom", "ilse", "quill", "mira"}) social_.AddFriend(name);
  social_.AddOnline("ZELDA");
  social_.AddOnline("mira");
  social_.Open(SocialController::kFriends, "Aria's friends");
  // Loading the background reports its size, 285 by 291.
  EXPECT_EQ(graphics_.LoadBackground(), (platform::Size{285, 291}));
  social_.MouseMove(333 + 100, 13 + 47 + 16 + 4);  // over the second row
  social_.MouseMove(333 + 60, 13 + 260);           // and then over the add button
  social_.MouseMove(333 + 100, 13 + 47 + 16 * 2 + 4);
  // The screen is cleared to one fixed colour, so the golden always sees the same background
  // around the window.
  screen_.Clear(0x304050);
  windows_.Draw();
  EXPECT_TRUE(test_support::Goldens::Matches("tests/windows/golden/popup_goldens.txt",
                                             "popup_goldens", "social_friends", screen_));
}

// The colours are read from the logged font calls rather than from pixels. A second SocialGraphics
// over the same controller draws onto a recording canvas.
TEST_F(SocialDrawingTest, OnlineFriendsAreLitAndIgnoredNamesPlain) {
  test_support::RecordingCanvas canvas;
  SocialGraphics graphics(social_, Drawing(canvas));
  social_.AddFriend("anna");
  social_.AddFriend("brom");
  social_.AddIgnore("troll");
  social_.AddOnline("brom");
  // The colour is masked to its low 24 bits and written as six uppercase hex digits. For example,
  // 0xFF102030 gives "102030"; the 8 bytes of text hold the six digits and the terminating null.
  const auto hex = [this](themes::ThemeColorSlot slot) {
    char text[8];
    std::snprintf(text, sizeof text, "%06X",
                  static_cast<unsigned>(theme_.GetColor(slot) & 0xFFFFFF));
    return std::string(text);
  };
  // Both lists are drawn one after the other into the same log: the friends first, then the
  // ignored names.
  social_.Open(SocialController::kFriends, "T");
  graphics.DrawSocialTexts();
  social_.Open(SocialController::kIgnored, "T");
  graphics.DrawSocialTexts();
  std::vector<std::string> fonts;
  // Only the font and text lines are kept. This leaves out whatever else the canvas recorded.
  for (const std::string& line : canvas.log)
    if (line.starts_with("font") || line.starts_with("text")) fonts.push_back(line);
  // Only positions 2, 4 and 8 are compared. Each one is checked against the default colour of one
  // theme slot, since no theme is loaded.
  ASSERT_EQ(fonts.size(), 10u);
  EXPECT_EQ(fonts[2], "font 1 8 #" + hex(themes::ThemeColorSlot::DialogLink));
  EXPECT_EQ(fonts[4], "font 1 8 #" + hex(themes::ThemeColorSlot::DialogLinkOver));
  EXPECT_EQ(fonts[8], "font 1 8 #" + hex(themes::ThemeColorSlot::Dialog));
}

}  // namespace
}  // namespace windows
