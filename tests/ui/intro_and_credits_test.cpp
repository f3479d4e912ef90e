/*
 * Tests that the intro controller hands out each request only once, and covers the credits
 * controller. For the credits it checks the entry list with no theme and with a loaded theme, and
 * how the animation hub's Tick60 calls scroll, stop and restart the roll. LoadTheme writes an ini
 * file and two picture files into a temporary folder and loads them, so the credits can read the
 * theme's author and co-author lines. In the scrolling test the controller is reached through a
 * reference kept before the hub takes ownership of it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/animation_controller.h"
#include "support/temp_folder.h"
#include "themes/file_themes.h"
#include "ui/credits_controller.h"
#include "ui/intro_controller.h"

namespace ui {
namespace {

// A Take call returns a pending request and clears it, so a second take is false. A request set
// back to false before any take also reads false.
TEST(IntroControllerTest, RequestsAreTakenOnce) {
  IntroController intro;
  EXPECT_FALSE(intro.TakeWhiteRequest());
  intro.SetWhiteRequest(true);
  intro.SetLogoRequest(true);
  EXPECT_TRUE(intro.TakeWhiteRequest());
  EXPECT_FALSE(intro.TakeWhiteRequest());
  intro.SetLogoRequest(false);
  EXPECT_FALSE(intro.TakeLogoRequest());
}

// A theme in a temporary folder with the given co-authors.
std::unique_ptr<themes::FileThemes> LoadTheme(const test_support::TempFolder& folder,
                                              const std::vector<std::string>& coAuthors) {
  // ThemeCoAuthor lines are appended one per co-author. The target version 0.3 here matches the 0
  // and 3 that the FileThemes constructor gets below.
  std::string ini =
      "ThemeName=Autumn\nThemeDesc=Falling leaves\nThemeAuthor=Anna Author\n"
      "ThemeVersion=1\nTargetMajorVersion=0\nTargetMinorVersion=3\n";
  for (const auto& coAuthor : coAuthors) ini += "ThemeCoAuthor=" + coAuthor + "\n";
  folder.Write("Autumn000.ini", ini);
  folder.Write("Autumn001.qgf", "m");
  folder.Write("Autumn002.qgf", "m");
  // The folder path is passed with a trailing slash, and the file names are given to Load
  // separately.
  auto theme = std::make_unique<themes::FileThemes>(folder.Path().string() + "/", std::int16_t{0},
                                                    std::int16_t{3});
  EXPECT_TRUE(theme->Load("Autumn000.ini")) << theme->GetErrorText();
  return theme;
}

TEST(CreditsControllerTest, EntriesWithAndWithoutATheme) {
  const CreditsController plain(nullptr);
  // Without a theme there are 19 entries. The marker string lists every entry's marker in order:
  // one "h" title, then a mix of "t" and "n" lines.
  ASSERT_EQ(plain.Entries().size(), 19u);
  EXPECT_EQ(plain.Entries().front().text, "Quarvel Online");
  EXPECT_EQ(plain.Entries().front().marker, "h");
  std::string markers;
  for (const auto& entry : plain.Entries()) markers += entry.marker;
  EXPECT_EQ(markers,
            "h"
            "tntnntntnnnnn"
            "tnntn");
  for (const auto& entry : plain.Entries()) EXPECT_FALSE(entry.text.empty());

  test_support::TempFolder folder;
  const auto shortCoAuthors = LoadTheme(folder, {"Bo", "Eva"});
  const CreditsController themed(shortCoAuthors.get());
  // The theme by "Anna Author" with co-authors "Bo" and "Eva" adds two entries, giving 21. Entry
  // 14 is a "t" heading and entry 15 is the author's name.
  ASSERT_EQ(themed.Entries().size(), 21u);
  EXPECT_EQ(themed.Entries()[14].marker, "t");
  EXPECT_EQ(themed.Entries()[15].text, "Anna Author");

  // The same folder is rewritten with a longer first co-author name, which gives 22 entries. So
  // how many entries the co-authors take depends on the length of their names, not only on how
  // many there are.
  const auto longCoAuthors = LoadTheme(folder, {"Boris Brush", "Eva"});
  EXPECT_EQ(CreditsController(longCoAuthors.get()).Entries().size(), 22u);
}

TEST(CreditsControllerTest, TheHubScrollsTheLinesAndStopRestartsThem) {
  // The reference is taken before the unique_ptr is moved into the hub's controllers, because the
  // test still drives and reads the controller afterwards.
  auto credits = std::make_unique<CreditsController>(nullptr);
  CreditsController& c = *credits;
  core::HubControllers controllers;
  controllers.credits = std::move(credits);
  core::AnimationController hub(true, std::move(controllers), core::HubServices{});
  c.Start();
  hub.Tick60();
  ASSERT_EQ(c.ShownLines().size(), 1u) << "the title enters one step after the start";
  // After one tick the title sits 3 pixels above kStartY, a move of 3 pixels per tick. After 123
  // ticks it has moved 369 pixels and still leads the list. The 124th tick takes it to 372, which
  // is past 370, so it leaves.
  EXPECT_EQ(c.ShownLines()[0].y, CreditsController::kStartY - 3);
  // The title leaves once it has moved 370 pixels.
  for (int step = 1; step < 123; ++step) hub.Tick60();
  EXPECT_EQ(c.ShownLines().front().text, "Quarvel Online");
  hub.Tick60();
  EXPECT_NE(c.ShownLines().front().text, "Quarvel Online");

  // Stop empties the shown lines and ends the run. A later Start begins the roll again from the
  // title, which shows after one tick.
  c.Stop();
  EXPECT_TRUE(c.ShownLines().empty());
  EXPECT_FALSE(c.IsRunning());
  c.Start();
  hub.Tick60();
  EXPECT_EQ(c.ShownLines().front().text, "Quarvel Online");
}

}  // namespace
}  // namespace ui
