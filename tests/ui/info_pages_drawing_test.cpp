// The status, settings, news and help pages' drawing: through a canvas that
// writes every call down, and onto the screen over their pictures from the
// sample data with the pinned fonts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config.h"
#include "graphics/gfx_transfers.h"
#include "graphics/interface_graphics.h"
#include "menu_harness.h"
#include "support/chat_test_support.h"
#include "support/recording_panel_canvas.h"
#include "support/temp_folder.h"
#include "support/words_left_clear.h"
#include "themes/file_themes.h"
#include "ui/fonts_chat_measurer.h"
#include "ui/help_controller.h"
#include "ui/newslist_controller.h"
#include "ui/offscreen_panel_canvas.h"
#include "ui/panel_rows_graphics.h"
#include "ui/settings_controller.h"
#include "ui/settings_panel_graphics.h"
#include "ui/status_panel_graphics.h"
#include "ui/status_tab_values.h"

namespace ui {
namespace {

using graphics::InterfaceGraphics;
using Slot = themes::ThemeColorSlot;

// Status values as a test sets them.
class FakeStatusValues final : public StatusTabValues {
 public:
  // Returns the flag and clears it, so the first call after construction gives true and every
  // later one gives false until a test sets redraw again; the status page test expects exactly
  // that pair.
  bool TakeRedraw() override {
    const bool was = redraw;
    redraw = false;
    return was;
  }
  // Ten times the row: the expected status log shows 10 to 60 in the first column, so the page
  // asks for rows 1 to 6.
  std::int32_t BaseStatOfRow(std::int32_t row) const override { return 10 * row; }
  std::int32_t HP() const override { return 45; }
  std::int32_t MaxHP() const override { return 120; }
  std::int32_t TP() const override { return 7; }
  std::int32_t MaxTP() const override { return 30; }
  // Returns 100 plus its argument, so each derived number in the expected log names the index the
  // page asked for: "101-102" comes from indices 1 and 2, and the next rows show 3, 5 and 4 in
  // that order.
  std::int32_t Derived(std::int32_t n) const override { return 100 + n; }
  // Both names are lower case here, and the expected log shows "Zelda" and "Tide keepers", so the
  // page raises only the first letter.
  std::string Name() const override { return "zelda"; }
  std::string GuildName() const override { return "tide keepers"; }
  std::int32_t Weight() const override { return 12; }
  std::int32_t MaxWeight() const override { return 70; }
  std::int32_t StatPoints() const override { return statPoints; }
  std::int32_t SkillPoints() const override { return 3; }
  std::int32_t Gold() const override { return 2500; }
  std::int32_t Experience() const override { return 9000; }
  std::int32_t ExperienceToNext() const override { return 1200; }
  // Read from the field below, whose 150 lies in the Good band of the alignment test, so the page
  // shows "Good".
  std::int32_t Alignment() const override { return alignment; }
  std::int32_t Level() const override { return 14; }
  std::int32_t TrainBlink() const override { return blink; }

  // Tests change these public fields between draws: redraw feeds TakeRedraw, statPoints decides
  // whether training buttons appear, and blink picks their picture.
  bool redraw = true;
  std::int32_t statPoints = 2;
  std::int32_t alignment = 150;
  std::int32_t blink = 0;
};

// The settings page's actions, which drawing never reaches.
class NoSettingsActions final : public SettingsActions {
  void PlaySound(std::int32_t) override {}
  void SetEffectVolume(std::int32_t) override {}
  void FadeOutAmbient() override {}
  void SetMusicVolume(std::int32_t) override {}
  void SetLanguage(std::int32_t) override {}
  void SendHearWhisper(bool) override {}
  void OpenChatLog(const std::string&) override {}
  void CloseChatLog() override {}
  void ShowHelpTab() override {}
  void Ask(std::int32_t, std::int32_t) override {}
  void ShowStatusText(std::int32_t, std::int32_t) override {}
};

// Turns a text number into "t" followed by the number, so an expected line such as "t44" names
// which text the page chose.
std::string Text(std::int32_t n) {
  return "t" + std::to_string(n);
}

class InfoPagesDrawingTest : public ::testing::Test {
 protected:
  // Writes a small theme file into the temporary folder and reads it. It then gives the recording
  // canvas readable names for the theme's panel and list font colours and for four interface
  // pictures, so log lines read "text panel" or "blit parts". The two font colours are set apart
  // so the two slots land on different keys of the colour name table.
  InfoPagesDrawingTest() {
    folder_.Write("plain000.ini",
                  "ThemeName=Plain\nThemeDesc=Pages\nThemeAuthor=Tests\nThemeVersion=1.00\n"
                  "TargetMajorVersion=0\nTargetMinorVersion=3\nFontColorPANEL=0,0,1\n"
                  "FontColorPANELLIST=0,0,2\n");
    theme_.ReadIni("plain000.ini");
    canvas_.colours[theme_.GetColor(Slot::Panel)] = "panel";
    canvas_.colours[theme_.GetColor(Slot::PanelList)] = "list";
    canvas_.names[&ui_.Surface(InterfaceGraphics::kScrollParts)] = "scroll";
    canvas_.names[&ui_.Surface(InterfaceGraphics::kPartsSheet)] = "parts";
    canvas_.names[&ui_.Surface(InterfaceGraphics::kSmallIcons)] = "icons";
    canvas_.names[&ui_.Surface(InterfaceGraphics::kSettingsHelpButton)] = "help";
  }
  // Clears the log first and returns only what the given draw recorded, so each expectation sees
  // one call's output and nothing left over from construction or earlier draws.
  template <typename Draw>
  std::vector<std::string> Drawn(Draw draw) {
    canvas_.log.clear();
    draw();
    return canvas_.log;
  }
  // The returned callback reads shown_ each time it is called, so a test that sets shown_ to null
  // makes every page built from it see no interface pictures.
  std::function<const InterfaceGraphics*()> Surfaces() {
    return [this] { return shown_; };
  }

  // Members are built in declaration order: theme_ needs folder_'s path, transfers_ needs config_,
  // and ui_ needs transfers_. Reordering these declarations would use them before they exist.
  test_support::TempFolder folder_;
  // Built for major 0 and minor 3, the same pair the ini names as its target version.
  themes::FileThemes theme_{folder_.Path().string() + "/", 0, 3};
  core::Config config_{core::Config::Mode::Client, "/nonexistent/quarvel-info-pages"};
  graphics::GfxTransfers transfers_{config_};
  InterfaceGraphics ui_{transfers_};
  // Points at ui_ unless a test clears it; pages read it through Surfaces.
  const InterfaceGraphics* shown_ = &ui_;
  test_support::RecordingPanelCanvas canvas_;
};

// Each band is tested at both of its ends, with the outer bands at the 16-bit limits: up to -900
// Demonic, -899 to -500 Doomed, -499 to -250 Cursed, -249 to -100 Evil, -99 to 99 Neutral, 100 to
// 249 Good, 250 to 499 Blessed, 500 to 899 Saint, and 900 up Pure.
TEST_F(InfoPagesDrawingTest, AlignmentNamesByTheirBands) {
  const struct {
    std::int32_t value;
    const char* name;
  } cases[] = {{-32768, "Demonic"}, {-900, "Demonic"}, {-899, "Doomed"}, {-500, "Doomed"},
               {-499, "Cursed"},    {-250, "Cursed"},  {-249, "Evil"},   {-100, "Evil"},
               {-99, "Neutral"},    {99, "Neutral"},   {100, "Good"},    {249, "Good"},
               {250, "Blessed"},    {499, "Blessed"},  {500, "Saint"},   {899, "Saint"},
               {900, "Pure"},       {32767, "Pure"}};
  // The streamed value names the failing case.
  for (const auto& c : cases)
    EXPECT_EQ(StatusPanelGraphics::AlignmentName(c.value), c.name) << c.value;
}

// Texts sit in columns at x 153, 261, 382, 482 and 554, with rows 18 pixels apart from y 338, all
// in the panel colour between one begin and end pair. The fourth column starts on its third row,
// and the fifth holds only the level, 14.
TEST_F(InfoPagesDrawingTest, TheStatusPageShowsItsValuesInFourColumns) {
  FakeStatusValues values;
  StatusPanelGraphics page(values, theme_, canvas_, Surfaces());
  // The page passes on the fake's one-shot flag: true once, then false.
  EXPECT_TRUE(page.TakeRedraw());
  EXPECT_FALSE(page.TakeRedraw());
  EXPECT_EQ(Drawn([&] { page.DrawStatusTexts(); }), (std::vector<std::string>{
                                                        "begin texts",
                                                        "font 1 8",
                                                        "text panel @153,338 10",
                                                        "text panel @153,356 20",
                                                        "text panel @153,374 30",
                                                        "text panel @153,392 40",
                                                        "text panel @153,410 50",
                                                        "text panel @153,428 60",
                                                        "text panel @261,338 45 / 120",
                                                        "text panel @261,356 7 / 30",
                                                        "text panel @261,374 101-102",
                                                        "text panel @261,392 103",
                                                        "text panel @261,410 105",
                                                        "text panel @261,428 104",
                                                        "text panel @382,338 Zelda",
                                                        "text panel @382,356 Tide keepers",
                                                        "text panel @382,374 12 / 70",
                                                        "text panel @382,392 2",
                                                        "text panel @382,410 3",
                                                        "text panel @482,374 2500",
                                                        "text panel @482,392 9000",
                                                        "text panel @482,410 1200",
                                                        "text panel @482,428 Good",
                                                        "text panel @554,338 14",
                                                        "end texts",
                                                    }));
}

TEST_F(InfoPagesDrawingTest, TrainingButtonsShowWhileThereArePointsAndBlink) {
  FakeStatusValues values;
  StatusPanelGraphics page(values, theme_, canvas_, Surfaces());
  // Six buttons, one per stat row, are each blitted one pixel above their text row at x 208 (y 337
  // to 427), cut from the parts sheet at 215,386 to 234,401.
  const std::vector<std::string> plain = Drawn([&] { page.DrawTrainingButtons(); });
  ASSERT_EQ(plain.size(), 6u);
  EXPECT_EQ(plain[0], "blit parts @208,337 215,386,234,401");
  EXPECT_EQ(plain[5], "blit parts @208,427 215,386,234,401");
  // With blink at 6 the first button is cut 19 pixels further right, at 234,386 to 253,401, and
  // DrawEveryPass draws this button before anything else.
  values.blink = 6;
  EXPECT_EQ(Drawn([&] { page.DrawEveryPass(); })[0], "blit parts @208,337 234,386,253,401");
  // With no stat points left, nothing is drawn at all.
  values.statPoints = 0;
  EXPECT_TRUE(Drawn([&] { page.DrawTrainingButtons(); }).empty());
}

TEST_F(InfoPagesDrawingTest, TheSettingsPageShowsEachSettingAndLightsTheHoveredButton) {
  NoSettingsActions actions;
  SettingsController settings(config_, actions);
  // The page reads settings through the controller and config_ and names texts with Text, so "t44"
  // means text 44.
  SettingsPanelGraphics page(settings, config_, Text, theme_, canvas_, Surfaces());
  const struct {
    std::int32_t volume;
    const char* text;
  } volumes[] = {{100, "t44"},   {120, "t44"}, {99, "99% vol."},
                 {1, "1% vol."}, {0, "t45"},   {-3, "t45"}};
  // Volumes of 100 and above show text 44, 1 to 99 show the percentage, and 0 or below show text
  // 45; the golden test gives 44 and 45 the words On and Off.
  for (const auto& v : volumes) EXPECT_EQ(page.VolumeText(v.volume), v.text) << v.volume;
  const struct {
    bool filter, all;
    const char* text;
  } filters[] = {
      {false, false, "t45"}, {true, false, "t46"}, {true, true, "t47"}, {false, true, "t45"}};
  // Entry 7 shows text 45 whenever the filter is off, whatever the all flag says; with the filter
  // on it shows 46, or 47 when all is set too.
  for (const auto& f : filters) {
    config_.SetFilter(f.filter);
    config_.SetFilterAll(f.all);
    EXPECT_EQ(page.EntryTexts()[7], f.text) << f.filter << f.all;
  }
  // Sets every setting before drawing; sound 99 and music 0 appear first as "99% vol." and "t45".
  config_.SetSound(99);
  config_.SetMusic(0);
  config_.SetKeyboard(2);
  config_.SetHearWhisper(true);
  config_.SetShowBaloons(false);
  config_.SetShowShadows(true);
  config_.SetLogChat(false);
  config_.SetInteraction(true);
  // Ten entries are drawn in two columns at x 222 and 462, with rows 18 apart from y 356.
  EXPECT_EQ(
      Drawn([&] { page.DrawSettingsTexts(); }),
      (std::vector<std::string>{
          "begin texts", "font 1 8", "text panel @222,356 99% vol.", "text panel @222,374 t45",
          "text panel @222,392 t256", "text panel @222,410 t48", "text panel @222,428 t44",
          "text panel @462,356 t45", "text panel @462,374 t44", "text panel @462,392 t45",
          "text panel @462,410 t45", "text panel @462,428 t44", "end texts"}));
  // The pointer at 560,400 lies on the right column's third button, so panel[7] at 557,391 is cut
  // from 19,0 instead of 0,0: the lit picture sits 19 pixels right of the plain one. The eleven
  // blits are ten buttons at x 317 and 557 plus the help button.
  settings.MouseMove(560, 400);
  const std::vector<std::string> panel = Drawn([&] { page.DrawSettingsPanel(); });
  ASSERT_EQ(panel.size(), 11u);
  EXPECT_EQ(panel[0], "blit parts @317,355 0,0,19,15");
  EXPECT_EQ(panel[4], "blit parts @317,427 0,0,19,15");
  EXPECT_EQ(panel[7], "blit parts @557,391 19,0,38,15");
  EXPECT_EQ(panel[10], "blit help @556,330 0,0,31,16");
  // Moving to 570,340, over the help button at 556,330, switches its picture to the lower half,
  // 0,16 to 31,32.
  settings.MouseMove(570, 340);
  EXPECT_EQ(Drawn([&] { page.DrawSettingsPanel(); })[10], "blit help @556,330 0,16,31,32");
}

// The fixed-width measurer makes wrapping countable. The 61-character first text fills a row with
// W, 42 x's and a hyphen, and the other 18 x's go to the next row. An empty row follows, and
// "Second" starts at y 392, rows being 14 apart from 350. Each text's first row, 350 and 392, gets
// a keyed icon.
TEST_F(InfoPagesDrawingTest, TheNewsPageMarksEachTextsFirstRowAndInvitesScrolling) {
  test_support::FixedWidthMeasurer measurer;
  NewslistController news(&measurer);
  news.SetNews("W" + std::string(60, 'x'));
  news.SetNews("Second");
  PanelRowsGraphics page(news, theme_, canvas_, Surfaces());
  EXPECT_EQ(
      Drawn([&] { page.DrawRowsPanel(); }),
      (std::vector<std::string>{"blit scroll @569,366 0,0,16,15", "keyed icons @108,350 0,13,13,26",
                                "keyed icons @108,392 0,13,13,26"}));
  EXPECT_EQ(Drawn([&] { page.DrawRowsTexts(); }),
            (std::vector<std::string>{
                "begin texts", "font 1 8", "text list @124,350 W" + std::string(42, 'x') + "-",
                "text list @124,364 " + std::string(18, 'x'), "text list @124,378 ",
                "text list @124,392 Second", "end texts"}));
  // There are five texts now; after StartHighlight and two ticks, DrawArrows draws arrows at y 350
  // and 432 from the scroll sheet's 0,45 and 0,30 cuts.
  for (int i = 0; i < 3; ++i) news.SetNews("more");
  news.StartHighlight();
  news.Tick();
  news.Tick();
  EXPECT_EQ(Drawn([&] { page.DrawArrows(); }),
            (std::vector<std::string>{"blit scroll @569,350 0,45,16,60",
                                      "blit scroll @569,432 0,30,16,45"}));
}

// A true third argument or a non-empty second argument to AddLine puts an "underline" line before
// the row's text; a row with only the fourth argument true is drawn plain.
TEST_F(InfoPagesDrawingTest, HelpRowsWithEmphasisOrALinkAreUnderlined) {
  test_support::FixedWidthMeasurer measurer;
  HelpController help({&measurer, nullptr, folder_.Path()});
  help.AddLine("Strong", "", true, false);
  help.AddLine("Go on", "next", false, false);
  help.AddLine("Plain", "", false, true);
  PanelRowsGraphics page(help, theme_, canvas_, Surfaces());
  EXPECT_EQ(Drawn([&] { page.DrawRowsTexts(); }),
            (std::vector<std::string>{
                "begin texts", "font 1 8", "underline", "text list @124,350 Strong", "underline",
                "text list @124,364 Go on", "text list @124,378 Plain", "end texts"}));
  // Only one keyed icon is drawn, at the first row.
  EXPECT_EQ(Drawn([&] { page.DrawRowsPanel(); }),
            (std::vector<std::string>{"blit scroll @569,366 0,0,16,15",
                                      "keyed icons @108,350 0,13,13,26"}));
}

// With shown_ null the callback gives no pictures, and neither page type records any call from its
// panel or button drawing.
TEST_F(InfoPagesDrawingTest, NothingIsDrawnWithoutTheInterfacePictures) {
  shown_ = nullptr;
  FakeStatusValues values;
  StatusPanelGraphics status(values, theme_, canvas_, Surfaces());
  test_support::FixedWidthMeasurer measurer;
  NewslistController news(&measurer);
  news.SetNews("News");
  PanelRowsGraphics newsPage(news, theme_, canvas_, Surfaces());
  HelpController help({&measurer, nullptr, folder_.Path()});
  PanelRowsGraphics helpPage(help, theme_, canvas_, Surfaces());
  EXPECT_TRUE(Drawn([&] {
                status.DrawPanel();
                newsPage.DrawPanel();
                newsPage.DrawButtons();
                helpPage.DrawPanel();
                helpPage.DrawButtons();
              }).empty());
}

// The four pages over their pictures from the sample data, with the pinned
// fonts.
class InfoPagesGoldenTest : public MenuHarness {
 protected:
  // ASSERT in SetUp stops the test before any graphics are created if the pinned fonts cannot be
  // found.
  void SetUp() override {
    ASSERT_TRUE(PinFonts().Available()) << "the pinned font files are missing";
    gfx_.CreateGameGraphics();
    gfx_.LoadGameGraphics();
  }
  // Remembers the panel bitmap for WordsLeftClear and loads it. It then clears the screen to
  // 0x203040 and copies the panel picture to 102,330 with no colour key, so each page draws over a
  // known background.
  void ShowPanel(int bitmap) {
    panel_ = bitmap;
    gfx_.LoadPanel(bitmap);
    screen_.Clear(0x203040);
    const InterfaceGraphics& ui = *gfx_.Interface();
    screen_.BltFast(102, 330, ui.Surface(InterfaceGraphics::kPanel), InterfaceGraphics::kPanelRect,
                    platform::BltKey::None);
  }
  // Compares the screen with the named entry in the shared goldens file.
  static ::testing::AssertionResult Matches(const std::string& name,
                                            const platform::Surface& screen) {
    return test_support::Goldens::Matches("tests/ui/golden/info_page_goldens.txt",
                                          "info_page_goldens", name, screen);
  }
  // Reads gfx_.Interface() at each call, after SetUp has loaded the graphics.
  std::function<const InterfaceGraphics*()> Sheets() {
    return [this]() -> const InterfaceGraphics* { return gfx_.Interface(); };
  }
  // The page's texts and buttons leave its picture's words to be read.
  ::testing::AssertionResult WordsLeftClear() {
    return test_support::WordsLeftClear(
        screen_, gfx_.Interface()->Surface(InterfaceGraphics::kPanel),
        InterfaceGraphics::kPanelRect, {102, 330}, 2, static_cast<std::uint32_t>(panel_));
  }

  // Set by ShowPanel and zero until a panel is shown. canvas_ draws onto screen_ with fonts_, and
  // measurer_ measures with the same fonts, so news rows wrap as they are drawn.
  int panel_ = 0;
  OffscreenPanelCanvas canvas_{screen_, fonts_};
  FontsChatMeasurer measurer_{fonts_};
};

TEST_F(InfoPagesGoldenTest, TheStatusTab) {
  ShowPanel(graphics::GfxController::kStatusPanel);
  FakeStatusValues values;
  values.blink = 7;
  StatusPanelGraphics page(values, theme_, canvas_, Sheets());
  page.DrawPanel();
  page.DrawEveryPass();
  EXPECT_TRUE(WordsLeftClear());
  EXPECT_TRUE(Matches("status_tab", screen_));
}

TEST_F(InfoPagesGoldenTest, TheSettingsTabWithItsHelpButtonLit) {
  ShowPanel(graphics::GfxController::kSettingsPanel);
  NoSettingsActions actions;
  // Sound 50 shows as "50% vol."; the lambda below names texts 44 and 45 On and Off, and every
  // other text "Text n".
  config_.SetSound(50);
  SettingsController settings(config_, actions);
  // Moving the pointer before the page is built lights the help button, at the same point as in
  // the recording test.
  settings.MouseMove(570, 340);
  SettingsPanelGraphics page(
      settings, config_,
      [](std::int32_t n) { return n == 44   ? "On"
                                  : n == 45 ? "Off"
                                            : "Text " + std::to_string(n); },
      theme_, canvas_, Sheets());
  page.DrawPanel();
  EXPECT_TRUE(WordsLeftClear());
  EXPECT_TRUE(Matches("settings_tab", screen_));
}

TEST_F(InfoPagesGoldenTest, TheNewsTabWithItsDownArrowLit) {
  ShowPanel(graphics::GfxController::kNewsPanel);
  // measurer_ uses the pinned fonts, so the long first text wraps the way the golden picture holds
  // it.
  NewslistController news(&measurer_);
  news.SetNews(
      "Welcome to the sample world. The harbour opens at dawn, and the fishers of the "
      "north shore sell their catch until the tide turns.");
  news.SetNews("Server notes: maintenance tonight.");
  for (int i = 0; i < 3; ++i) news.SetNews("Another line of news number " + std::to_string(i));
  news.StartHighlight();
  news.Tick();
  news.Tick();
  PanelRowsGraphics page(news, theme_, canvas_, Sheets());
  page.DrawPanel();
  page.DrawButtons();
  EXPECT_TRUE(WordsLeftClear());
  EXPECT_TRUE(Matches("news_tab", screen_));
}

TEST_F(InfoPagesGoldenTest, TheHelpTabWithTheSampleIndex) {
  ShowPanel(graphics::GfxController::kHelpPanel);
  // Loads "index" from the "help" folder of the sample data; the assert below stops early when
  // that yields no rows.
  HelpController help({&measurer_, nullptr, "help"});
  help.LoadPage("index");
  ASSERT_FALSE(help.Rows().empty()) << "the sample data has no help index";
  help.MouseMove(575, 355);
  PanelRowsGraphics page(help, theme_, canvas_, Sheets());
  page.DrawPanel();
  page.DrawButtons();
  EXPECT_TRUE(WordsLeftClear());
  EXPECT_TRUE(Matches("help_tab", screen_));
}

}  // namespace
}  // namespace ui
