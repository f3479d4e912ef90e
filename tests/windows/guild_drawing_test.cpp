// The guild window drawn over the sample graphics with the fonts pinned:
// golden pictures of the menu page, a text page with its link hovered, and
// the member list with a founder line added after it, which has no rank
// name beside it. support/goldens.h tells how to renew them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "graphics/gfx_controller.h"
#include "support/goldens.h"
#include "support/graphics_stack.h"
#include "support/pinned_fonts.h"
#include "support/sample_data_suite.h"
#include "themes/file_themes.h"
#include "ui/fonts_chat_measurer.h"
#include "ui/game_frame_canvas.h"
#include "ui/game_windows.h"
#include "windows/guild_controller.h"
#include "windows/guild_window_graphics.h"
#include "windows/shared_graphics.h"

namespace windows {
namespace {

// Every golden check below passes these two names along with its own picture name: the sums file
// the drawing is compared against, and the picture set it belongs to.
constexpr const char* kSums = "tests/windows/golden/guild_goldens.txt";
constexpr const char* kPictures = "guild_goldens";

// The window's words, as a language file might give them.
std::string Words(std::int32_t n) {
  static const std::map<std::int32_t, std::string> words = {
      {178, "Guild master"},
      {179, "Join a guild"},
      {183, "By its tag"},
      {180, "About guilds"},
      {184, "How they work"},
      {181, "Officers"},
      {185, "Run your guild"},
      {182, "Guild bank"},
      {186, "Pay in gold"},
      {210, "Leaving a guild gives up its rank and its bank."},
      {211, "A guild may be joined again later."},
      {212, "*Leave my guild"},
  };
  const auto found = words.find(n);
  // Numbers missing from the table come back as their digits, so a lookup of 187 draws "187"
  // rather than an empty label, and the change shows in the golden.
  return found == words.end() ? std::to_string(n) : found->second;
}

class GuildDrawingTest : public test_support::SampleDataSuite {
 protected:
  // Runs once for the whole suite, and pins the fonts before the sample data suite does its own
  // setup.
  static void SetUpTestSuite() {
    test_support::PinFonts();
    SampleDataSuite::SetUpTestSuite();
  }
  // The graphics are created and loaded before the window is attached. The controller becomes a
  // user of the shared graphics before it is opened, so every test starts on the open window.
  GuildDrawingTest() {
    gfx_.CreateGameGraphics();
    gfx_.LoadGameGraphics();
    windows_.Attach(ui::GameWindows::kGuild, &drawing_);
    shared_.AddUser(guild_);
    guild_.Open(Words(178), 31);
  }
  // When the pinned fonts are absent, the assertion ends the test before any drawing, instead of
  // reporting a golden mismatch.
  void SetUp() override {
    ASSERT_TRUE(test_support::PinFonts().Available()) << "the pinned font files are missing";
  }
  const platform::Surface& Draw() {
    screen_.Clear(0x304050);
    windows_.Draw();
    return screen_;
  }

  // Members are built in declaration order: gfx_ and screen_ refer into stack_, and the
  // controller, canvas and window graphics take members declared above them.
  test_support::GraphicsStack stack_{"."};
  graphics::GfxController& gfx_ = stack_.gfx;
  platform::Surface& screen_ = stack_.screen;
  themes::FileThemes theme_{"./gfx/themes/", 0, 3};
  ui::FontsChatMeasurer measurer_{stack_.fonts};
  SharedGraphics shared_{{[this] { gfx_.CreateShopGraphics(); },
                          [this] { gfx_.LoadShopGraphics(); },
                          [this] { gfx_.FreeShopGraphics(); }}};
  GuildController guild_{[this] {
    GuildServices s;
    s.measurer = &measurer_;
    s.graphics = &shared_;
    s.text = Words;
    return s;
  }()};
  ui::GameFrameCanvas canvas_{gfx_, screen_, stack_.blender, stack_.fonts};
  GuildWindowGraphics drawing_{guild_, gfx_, canvas_, theme_, Words};
  ui::GameWindows windows_{canvas_};
};

TEST_F(GuildDrawingTest, TheMenuPageWithItsThirdEntryHovered) {
  const platform::Point at = guild_.Corner();
  // The pointer goes 60 + 37 * 2 = 134 pixels below the corner, which is the third entry when
  // entries sit 37 apart from 60.
  guild_.MouseMove(at.x + 120, at.y + 60 + 37 * 2);
  EXPECT_TRUE(test_support::Goldens::Matches(kSums, kPictures, "guild_menu", Draw()));
}

TEST_F(GuildDrawingTest, ATextPageWithItsLinkHovered) {
  const platform::Point at = guild_.Corner();
  // Two presses on the second entry reach page 5. Asserting the page and a marked line first keeps
  // the golden from being taken on the wrong page.
  guild_.MouseDown(at.x + 120, at.y + 60 + 37, false);
  guild_.MouseDown(at.x + 120, at.y + 60 + 37, false);
  ASSERT_EQ(guild_.Page(), 5);
  ASSERT_GE(guild_.MarkedLine(), 1);
  const std::int32_t link = guild_.MarkedLine();
  // Rows are 16 high from 47 below the corner, and + 8 puts the pointer mid-row: for a link on row
  // 3 that is 47 + 48 + 8 = 103.
  guild_.MouseMove(at.x + 120, at.y + 47 + 16 * link + 8);
  EXPECT_EQ(guild_.HoverRow(), link);
  EXPECT_TRUE(test_support::Goldens::Matches(kSums, kPictures, "guild_text_link", Draw()));
}

TEST_F(GuildDrawingTest, TheMemberListWithAFounderLineAfterIt) {
  guild_.SetPage(GuildController::kMemberPage);
  guild_.ClearText();
  guild_.AddMember("1  Quill", "Founder");
  guild_.AddMember("2  Mara", "Elder");
  guild_.AddMember("9  Tobin", "Novice");
  // A founder the server adds while the list shows: a line alone.
  guild_.AddLine("Bren", false);
  // The added line has no second-column entry, which is why there are four lines against three
  // rank names.
  ASSERT_EQ(guild_.Lines().size(), 4u);
  ASSERT_EQ(guild_.SecondColumn().size(), 3u);
  EXPECT_TRUE(test_support::Goldens::Matches(kSums, kPictures, "guild_members", Draw()));
}

}  // namespace
}  // namespace windows
