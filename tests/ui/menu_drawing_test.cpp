// What the menu drawing does beyond its pictures: the wraps end, the
// e-mail scroll, the busy box's reason and data-file step, the created flag,
// the background rotation and loads, the version line and the credits.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string_view>

#include "platform/sdl/font_cache.h"
#include "support/temp_folder.h"
#include "support/test_pictures.h"
#include "ui/menu_harness.h"

namespace ui {
namespace {

using graphics::MenuGraphics;

// Seven pixels a character, so widths are easy to reckon.
int SevenEach(std::string_view text) {
  // Counts bytes, not glyphs, so every character adds exactly 7: "six seven" is 9 characters, 63
  // pixels.
  return static_cast<int>(text.size()) * 7;
}

TEST(BusyTextWrapTest, BreaksAtBlanksAndGivesAnOverLongWordItsOwnLine) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"fits in one line", {"fits in one line"}},
      // 25 characters fit in 180 pixels.
      {"one two three four five six seven", {"one two three four five", "six seven"}},
      {"Antidisestablishmentarianisms are long", {"Antidisestablishmentarianisms", "are long"}},
      {"Antidisestablishmentarianisms", {"Antidisestablishmentarianisms"}},
      {"ab Antidisestablishmentarianisms", {"ab", "Antidisestablishmentarianisms"}},
  };
  // Worked case: "one two three four five six" would be 27 characters, 189 pixels, over 180, so
  // "six" starts the second line. The 29-letter word is 203 pixels, yet it stays whole on a line
  // of its own. Empty text gives no lines at all, not one empty line.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(MenuRenderer::WrapBusyText(c.text, MenuRenderer::kBusyTextWidth, SevenEach), c.lines);
  }
}

TEST(BusyReasonTest, TheFirstOutOfDateFileWhileWaitingElseTheWaitOrReadyText) {
  std::array<bool, 6> reasons{};
  // With no reason set, waiting gives 367. Once reasons 2 and 4 are set, waiting gives 363. Not
  // waiting ignores the reasons and gives 368.
  EXPECT_EQ(MenuRenderer::BusyReasonText(true, reasons), 367);
  reasons[4] = reasons[2] = true;
  EXPECT_EQ(MenuRenderer::BusyReasonText(true, reasons), 363);
  EXPECT_EQ(MenuRenderer::BusyReasonText(false, reasons), 368);
}

// Graphics() dereferences gfx_.Menu() unchecked, so it may only be called while menu graphics
// exist; the freeing test below reads gfx_.Menu() directly instead.
class MenuDrawingTest : public MenuHarness {
 protected:
  MenuGraphics& Graphics() { return *gfx_.Menu(); }

  // The message box's two lines after one frame's wrapping.
  std::pair<std::string, std::string> Wrap(std::string line1, std::string line2 = "") {
    // DrawMessageBoxTexts rewrites the two line strings in place, so the pair returned is what one
    // frame's wrapping left. Text drawing must be begun on the screen before the call and ended
    // after it.
    EXPECT_TRUE(fonts_.BeginTextOnScreen());
    Graphics().DrawMessageBoxTexts(0xFFFFFF, 0xFFFFFF, 175, 166, false, "Title", line1, line2);
    fonts_.EndText();
    return {line1, line2};
  }
};

TEST_F(MenuDrawingTest, MessageWrapMakesTwoLinesAndEndsOnAnOverLongWord) {
  const std::string word(60, 'W');
  const auto [first, second] = Wrap(word + " and then the rest of it");
  // The break keeps the blank at the end of the first line, so the two lines joined give back the
  // text unchanged.
  EXPECT_EQ(first, word + " ");
  EXPECT_EQ(second, "and then the rest of it");
  // The next frame finds the word unbreakable and leaves both lines.
  EXPECT_EQ(Wrap(first, second), std::make_pair(first, second));
  // A lone over-long word does not push the existing second line aside.
  EXPECT_EQ(Wrap(word, "kept"), std::make_pair(word, std::string("kept")));

  const auto [one, two] = Wrap("A short first part of a message that goes on beyond the box");
  EXPECT_EQ(one.back(), ' ');
  // No character is lost or doubled by the split, and the next frame finds nothing more to move.
  EXPECT_EQ(one + two, "A short first part of a message that goes on beyond the box");
  EXPECT_EQ(Wrap(one, two), std::make_pair(one, two));
}

TEST_F(MenuDrawingTest, ProgressBarAtItsEndFills272Pixels) {
  // Clearing to 0 first means only this box's bar can match kProgressFill in row 197; the count
  // scans the whole 640-pixel row.
  screen_.Clear(0);
  Graphics().DrawMessageBox({100, 100, 2, false, false, false, 256});
  int filled = 0;
  for (int x = 0; x < 640; ++x) filled += screen_.GetPixel(x, 197) == MenuGraphics::kProgressFill;
  EXPECT_EQ(filled, 272);
  EXPECT_EQ(screen_.GetPixel(116, 197), MenuGraphics::kProgressFill);
}

TEST_F(MenuDrawingTest, EmailStandsWhenNarrowAndScrollsWhenWide) {
  ASSERT_TRUE(fonts_.BeginTextOnScreen());
  // Size and face are fixed so the width, not the character count alone, decides between standing
  // and scrolling.
  fonts_.SetSize(8);
  fonts_.SetFace(1);
  EXPECT_EQ(Graphics().ScrollEmail("a@b.org"), "a@b.org");
  EXPECT_EQ(Graphics().ScrollEmail("a@b.org"), "a@b.org");

  const std::string wide = "harbourmaster.of.the.north@example.org.x";  // 40 characters
  ASSERT_EQ(wide.size(), 40u);
  std::vector<std::string> shown;
  // shown[i] is the (i+1)th call. The window is 26 characters. The offset first steps at index 59,
  // then once every 10 calls: offset k begins at 59 + 10(k-1), so 15 (= 40 - 25) is reached at
  // index 199. It holds there until index 520 returns to the start. The 1040 calls are exactly two
  // full cycles.
  for (int frame = 1; frame <= 1040; ++frame) shown.push_back(Graphics().ScrollEmail(wide));
  EXPECT_EQ(shown[0], wide.substr(0, 26));
  EXPECT_EQ(shown[58], wide.substr(0, 26));
  EXPECT_EQ(shown[59], wide.substr(1, 26)) << "the count reaches 60 on the 60th frame";
  EXPECT_EQ(shown[68], wide.substr(1, 26));
  EXPECT_EQ(shown[69], wide.substr(2, 26));
  EXPECT_EQ(shown[400], wide.substr(15, 26)) << "never later than length - 25";
  EXPECT_EQ(shown[520], shown[0]) << "the scroll starts over after 520 frames";

  // Few but wide letters scroll without starting before the first one.
  const std::string fewWide(20, 'W');
  // The counter is back at its start after the two cycles, so these 200 calls begin a fresh
  // scroll.
  for (int frame = 0; frame < 200; ++frame) EXPECT_EQ(Graphics().ScrollEmail(fewWide), fewWide);
  fonts_.EndText();
}

TEST_F(MenuDrawingTest, BusyBoxAsksForTheNextDataFileEvery25thFrame) {
  menu_.state.busyOpen = true;
  hub_.SetSubState(core::kScreenMain);
  // Requests come on the 25th and 50th renders, so 49 renders give one. Each render presents once,
  // giving 50 presents.
  for (int frame = 0; frame < 49; ++frame) renderer_.Render();
  EXPECT_EQ(dataFiles_.requests, 1);
  renderer_.Render();
  EXPECT_EQ(dataFiles_.requests, 2);
  EXPECT_EQ(presents_, 50);
}

TEST_F(MenuDrawingTest, AnUnchangedMenuIsNotDrawnAgainAndAsksForNoPresent) {
  // Settled: the first drawings may write the menu's own compositions.
  Show(core::kScreenMain);
  renderer_.Render();
  // Settled means five more renders neither present nor write the screen; Generation() changes on
  // any write to it.
  const auto settled = [&] {
    const int presents = presents_;
    const std::uint64_t written = screen_.Generation();
    for (int pass = 0; pass < 5; ++pass) renderer_.Render();
    return presents_ == presents && screen_.Generation() == written;
  };
  ASSERT_TRUE(settled()) << "nothing changed, nothing drawn";

  struct Change {
    const char* name;
    std::function<void()> make;
    bool drawn;
  } changes[] = {
      {"a button hovered", [&] { menu_.state.mainButtonHover[2] = true; }, true},
      {"the keypad blinks, on another screen", [&] { ++menu_.state.keypadBlink; }, false},
      {"a message box opens", [&] { menu_.state.messageOpen = true; }, true},
      {"its text changes", [&] { menu_.state.messageLine1 = "Another line"; }, true},
      {"something else drew over the menu",
       [&] {
         // A write from outside the menu state, noticed only through the screen itself, must still
         // bring a full redraw.
         screen_.Fill({0, 0, 4, 4}, 0xFF);
       },
       true},
      {"the background rotates", [&] { gfx_.NextMenuBackground(); }, true},
      {"the credits roll",
       [&] {
         credits_.Start();
         credits_.Roll().shown.push_back({"t", "A credit line", 400});
       },
       true},
      {"another screen", [&] { hub_.SetSubState(core::kScreenLogin); }, true},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    const int before = presents_;
    change.make();
    renderer_.Render();
    EXPECT_EQ(presents_ - before, change.drawn ? 1 : 0);
    // What stands is the whole menu as a drawing from scratch makes it.
    const platform::Surface shown = screen_;
    screen_.Clear(0);
    // Each change must leave a picture equal to a from-scratch drawing, then settle again, before
    // the next change is applied on top of it.
    renderer_.Render();
    EXPECT_TRUE(testpictures::SamePixels(shown, screen_));
    EXPECT_TRUE(settled());
  }
}

TEST_F(MenuDrawingTest, ScreensWhoseDrawingAnimatesDrawEveryPass) {
  for (const std::int32_t screen : {core::kScreenRecovery, core::kScreenSignupCode}) {
    SCOPED_TRACE(screen);
    const int before = presents_;
    // Each Show counts one present even with nothing changed, three in all per screen.
    for (int pass = 0; pass < 3; ++pass) Show(screen);
    EXPECT_EQ(presents_ - before, 3);
  }
}

TEST_F(MenuDrawingTest, NothingDrawsFromFreedMenuGraphics) {
  gfx_.CreateMenuGraphics();
  MenuGraphics* first = gfx_.Menu();
  gfx_.CreateMenuGraphics();
  // A second create returns early and keeps the same object, so pointers taken earlier stay valid.
  EXPECT_EQ(gfx_.Menu(), first) << "a second create keeps the object";

  gfx_.FreeMenuGraphics();
  // Freeing twice is allowed; the second free finds nothing to release.
  gfx_.FreeMenuGraphics();
  EXPECT_EQ(gfx_.Menu(), nullptr);
  screen_.Clear(0x123456);
  menu_.state.messageOpen = menu_.state.listOpen = menu_.state.busyOpen = true;
  Show(core::kScreenMain);
  // With every box open and no menu graphics, not one pixel of the 0x123456 fill changes.
  EXPECT_EQ(testpictures::ChangedBox(screen_, 0x123456), platform::Rect{});
  EXPECT_EQ(presents_, 1) << "the menu still presents its frame";
  // The compositions and loads have nothing to draw into either.
  gfx_.LoadMenuBackground(true);
  gfx_.NextMenuBackground();
  gfx_.LoadMenuScreenA(1, true);
  gfx_.LoadMenuGraphics(true);
  renderer_.SampleCreditNameColor();
  // None of these calls creates the menu graphics again.
  EXPECT_EQ(gfx_.Menu(), nullptr);
}

TEST_F(MenuDrawingTest, BackgroundsRotateFrom136BackTo130) {
  Graphics().SetBackgroundNumber(135);
  gfx_.NextMenuBackground();
  EXPECT_EQ(Graphics().BackgroundNumber(), 136);
  gfx_.NextMenuBackground();
  // The rotation runs up to 136 and then wraps back to 130.
  EXPECT_EQ(Graphics().BackgroundNumber(), 130);
}

// The picture's pixels go once it is composed; the rotation composes it again
// from the bitmap the picture last became, whichever that was.
TEST_F(MenuDrawingTest, TheNextBackgroundGetsThePictureLastLoaded) {
  const graphics::ModuleHandle module = modules_.GetModule(1);
  ASSERT_NE(module, nullptr);
  constexpr std::int64_t kMissing = 9999;
  struct Case {
    const char* name;
    std::optional<std::int64_t> loadedAfter;  // into the picture, not drawn
    std::int64_t drawn;
  } cases[] = {
      {"the frame", std::nullopt, MenuGraphics::kFirstFrame},
      {"a screen picture loaded after it", MenuGraphics::kFirstScreenPicture,
       MenuGraphics::kFirstScreenPicture},
      {"a bitmap that cannot be had", kMissing, MenuGraphics::kFirstFrame},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the same background and frame, so one case's loads cannot reach the
    // next.
    Graphics().SetBackgroundNumber(MenuGraphics::kFirstBackground);
    Graphics().SetFrameNumber(MenuGraphics::kFirstFrame);
    gfx_.LoadMenuBackground(false);
    if (c.loadedAfter) {
      // LoadFrame reports whether the bitmap could be had: 9999 gives false and leaves the frame
      // as it was.
      EXPECT_EQ(Graphics().LoadFrame(module, *c.loadedAfter), *c.loadedAfter != kMissing);
    }
    gfx_.NextMenuBackground();

    std::optional<platform::Surface> expected =
        module->LoadBitmap(MenuGraphics::kFirstBackground + 1);
    const std::optional<platform::Surface> picture = module->LoadBitmap(c.drawn);
    ASSERT_TRUE(expected && picture);
    expected->BltFast(graphics::GfxController::kFrameAt.x, graphics::GfxController::kFrameAt.y,
                      *picture, picture->Bounds(), platform::BltKey::SourceColourKey);
    EXPECT_TRUE(testpictures::SamePixels(*expected, Graphics().Get(MenuGraphics::kBackground)));
  }
}

TEST_F(MenuDrawingTest, TheKeypadSettingChoosesWhichSurfacesLoad) {
  const auto empty = [](const platform::Surface& s) {
    // A surface counts as empty when no pixel differs from 0.
    return testpictures::ChangedBox(s, 0) == platform::Rect{};
  };
  // The fixture loaded them with SKIPSOFTPAD on.
  EXPECT_TRUE(empty(Graphics().Get(MenuGraphics::kKeypadSheet)));
  EXPECT_TRUE(empty(Graphics().Get(MenuGraphics::kPanel320x259)));
  EXPECT_FALSE(empty(Graphics().Get(MenuGraphics::kTitleSheet)));

  // A second controller loaded with SKIPSOFTPAD off gets the keypad sheet and the intro logo, but
  // neither the title sheet nor the keypad toggle.
  graphics::GfxController other(screen_, modules_, transfers_, blender_, fonts_, random_);
  other.CreateMenuGraphics();
  other.LoadMenuGraphics(false);
  EXPECT_FALSE(empty(other.Menu()->Get(MenuGraphics::kKeypadSheet)));
  EXPECT_TRUE(empty(other.Menu()->Get(MenuGraphics::kTitleSheet)));
  EXPECT_TRUE(empty(other.Menu()->Get(MenuGraphics::kKeypadToggle)));
  EXPECT_NE(other.Intro(), nullptr);
  EXPECT_FALSE(empty(other.Intro()->Logo()));
}

TEST_F(MenuDrawingTest, SheetsLoadWhenFirstUsedAndInTheOrderAsked) {
  const graphics::ModuleHandle module = modules_.GetModule(1);
  ASSERT_NE(module, nullptr);
  MenuGraphics eager(screen_, transfers_, blender_, fonts_, random_);
  // The eager copy is the reference: loading bitmap 120 at once must draw something.
  ASSERT_TRUE(eager.Load(MenuGraphics::kPrompt, module.get(), 120));
  ASSERT_NE(testpictures::ChangedBox(eager.Get(MenuGraphics::kPrompt), 0), platform::Rect{});
  constexpr std::int64_t kMissing = 9999;

  MenuGraphics lazy(screen_, transfers_, blender_, fonts_, random_);
  const std::uint64_t before = lazy.Writes();
  lazy.LoadWhenUsed(MenuGraphics::kPrompt, module, 120);
  // Queued, not yet drawn: the renderer still sees a change.
  const std::uint64_t queued = lazy.Writes();
  EXPECT_NE(queued, before);
  // A later bitmap that cannot be had leaves the one before, as it would
  // had both been loaded at once.
  lazy.LoadWhenUsed(MenuGraphics::kPrompt, module, kMissing);
  // Reading the surface through Get draws the queued loads in order, and the missing 9999 leaves
  // bitmap 120 in place.
  EXPECT_TRUE(
      testpictures::SamePixels(eager.Get(MenuGraphics::kPrompt), lazy.Get(MenuGraphics::kPrompt)));
  EXPECT_NE(lazy.Writes(), queued);

  MenuGraphics loadedAfter(screen_, transfers_, blender_, fonts_, random_);
  loadedAfter.LoadWhenUsed(MenuGraphics::kPrompt, module, 120);
  // A direct Load of a missing bitmap fails but does not cancel the load still queued before it.
  EXPECT_FALSE(loadedAfter.Load(MenuGraphics::kPrompt, module.get(), kMissing));
  EXPECT_TRUE(testpictures::SamePixels(eager.Get(MenuGraphics::kPrompt),
                                       loadedAfter.Get(MenuGraphics::kPrompt)));
}

TEST_F(MenuDrawingTest, WithoutGraphicsFileOneTheBackgroundStays) {
  modules_.SetPath(1, "missing/nowhere.qgf");
  // Unloading drops the open module, so the loads below must open file 1 again from the missing
  // path and fail.
  modules_.UnloadAll();
  platform::Surface& background = Graphics().Get(MenuGraphics::kBackground);
  background.Clear(0x0A0B0C);
  gfx_.LoadMenuBackground(true);
  gfx_.LoadMenuScreenTriple();
  gfx_.LoadMenuListScreen();
  // All three loads leave the 0x0A0B0C fill untouched.
  EXPECT_EQ(testpictures::ChangedBox(background, 0x0A0B0C), platform::Rect{});
}

TEST_F(MenuDrawingTest, VersionLineNamesTheHostAndALoadedTheme) {
  EXPECT_EQ(renderer_.VersionLine(), "0.3.29J -h: " + config_.GetHost());
  themes::FileThemes theme("./gfx/themes/", 0, 3);
  ASSERT_TRUE(theme.Load(config_.GetThemeFile())) << theme.GetErrorText();
  MenuRenderer themed(MenuRendererServices{
      hub_, menu_, gfx_, modules_, fonts_, blender_, screen_, theme, config_, version_, {}, {}});
  EXPECT_EQ(themed.VersionLine(), "0.3.29J -h: " + config_.GetHost() + " -t: " + theme.GetName());
}

// A host far longer than the screen is wide, of the narrowest characters:
// the version line keeps what can show of it, and shows what the whole line
// shows.
TEST_F(MenuDrawingTest, AVeryLongHostShowsAsTheWholeLineWould) {
  std::string host = "ferry.";
  while (host.size() < 3000) host += "il.1j-";
  test_support::TempFolder folder;
  folder.Write("config/setup.ini", "Host=" + host + "\n");
  const core::Config config(core::Config::Mode::Client, folder.Path());
  ASSERT_EQ(config.GetHost(), host);
  const std::string line = MenuRenderer(Services(config)).VersionLine();
  // Only the first 640 characters of the host are kept.
  EXPECT_EQ(line, "0.3.29J -h: " + host.substr(0, 640));

  platform::Surface shown(640, 480);
  ASSERT_TRUE(fonts_.BeginTextOn(shown));
  fonts_.SetColour(0xFFFFFF);
  fonts_.SetFace(0);
  fonts_.SetSize(7);
  fonts_.DrawText(28, 456, line);
  fonts_.EndText();
  platform::Surface whole(640, 480);
  // The whole untrimmed line is drawn with the same font, size and colour at (28, 456). The test
  // expects every character beyond the kept ones to add no pixel to the 640-wide surface.
  platform::FontCache().DrawText(whole, 28, 456, "Arial", 7, false, 0xFFFFFF, "0.3.29J -h: " + host,
                                 platform::TextRendering::Solid);
  EXPECT_TRUE(testpictures::SamePixels(whole, shown));
}

TEST_F(MenuDrawingTest, CreditNamesAreLightOnADarkBackground) {
  platform::Surface& background = Graphics().Get(MenuGraphics::kBackground);
  struct Case {
    platform::Pixel upper;
    platform::Pixel lower;
    platform::Colour expected;
  } cases[] = {
      {0x000000, 0x000000, MenuRenderer::kCreditLightName},
      {0xE0E0E0, 0xE0E0E0, MenuRenderer::kCreditDarkName},
      // Blue and red together count: twice the blue plus the red below 120,
      // whatever the green.
      {0x20FF20, 0xE0E0E0, MenuRenderer::kCreditLightName},
      {0xE0E0E0, 0x801010, MenuRenderer::kCreditDarkName},
  };
  for (const Case& c : cases) {
    // Each case overwrites the same two sampled pixels, at y 240 and y 340 in column 500. Worked:
    // 0x20FF20 gives 2×0x20 + 0x20 = 96, below 120, so one dark sample gives the light colour. In
    // the last case 0x801010 gives 2×16 + 128 = 160, and the dark colour stays.
    background.SetPixel(500, 240, c.upper);
    background.SetPixel(500, 340, c.lower);
    renderer_.SampleCreditNameColor();
    EXPECT_EQ(renderer_.CreditNameColor(), c.expected) << std::hex << c.upper << " " << c.lower;
  }
}

TEST_F(MenuDrawingTest, CreditNameAndNoteLinesStandTenPixelsRight) {
  const auto leftmostInk = [this](const char* marker) {
    // Stopping first clears the roll left by the previous call, so each marker is measured alone.
    credits_.Stop();
    credits_.Roll().running = true;
    credits_.Roll().shown = {{marker, "Line", 200}};
    screen_.Clear(0);
    // Only the credits: the background and the buttons are black.
    hub_.SetSubState(core::kScreenCredits);
    gfx_.Menu()->Get(MenuGraphics::kBackground).Clear(0);
    gfx_.Menu()->Get(MenuGraphics::kMainButtons).Clear(0);
    renderer_.Render();
    return testpictures::ChangedBox(screen_, 0).left;
  };
  const int title = leftmostInk("t");
  // Title lines start at x 340 or further right. "n" and "s" lines start 10 pixels to the right of
  // them, and "h" lines line up with titles.
  EXPECT_GE(title, 340);
  EXPECT_EQ(leftmostInk("n"), title + 10);
  EXPECT_EQ(leftmostInk("s"), title + 10);
  EXPECT_EQ(leftmostInk("h"), title);
}

}  // namespace
}  // namespace ui
