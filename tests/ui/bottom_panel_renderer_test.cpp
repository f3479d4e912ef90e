// The bottom panel under the view: what each flag draws with a recording
// canvas, the status widget's texts on a fake clock, and golden pictures
// drawn from the sample graphics with the fonts pinned.
#include "ui/bottom_panel_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "graphics/ext_blts.h"
#include "graphics/fonts.h"
#include "graphics/gfx_controller.h"
#include "graphics/gfx_transfers.h"
#include "graphics/gfx_vault.h"
#include "support/fake_clock.h"
#include "support/recording_frame_canvas.h"
#include "support/sample_data_copy.h"
#include "support/temp_folder.h"
#include "ui/edits.h"
#include "ui/game_frame_canvas.h"
#include "ui/interface_controller.h"
#include "ui/menu_harness.h"
#include "world/map_harness.h"

namespace ui {
namespace {

using graphics::InterfaceGraphics;
using test_support::RecordingCanvas;

// Id that the ownId service reports; WidgetTextsBySetting adds a character with this id so widget
// setting 3 has an entry to read.
constexpr std::int32_t kOwnId = 7;
// Passed as the text colour, so every text block in the recording log opens with "font 0 7
// #202020".
constexpr platform::Colour kBottomBar = 0x202020;

// Each Take method returns its flag and clears it, so a flag set by a test is seen by only one
// pass. The button and leave states are read fresh on every call and stay set until the test
// changes them.
class FakeHover final : public PanelHoverFlags {
 public:
  bool TakeHoverChanged() override { return std::exchange(hoverChanged, false); }
  bool TakeHelpHoverChanged() override { return std::exchange(helpChanged, false); }
  // The button number indexes the array directly, so it must be below kButtonCount.
  bool ButtonHovered(int button) const override { return buttons[static_cast<std::size_t>(button)]; }
  bool LeaveButtonHovered() const override { return leave; }

  std::array<bool, kButtonCount> buttons{};
  bool leave = false;
  bool hoverChanged = false;
  bool helpChanged = false;
};

// A tab whose drawing writes into the canvas's log.
class FakeTab final : public PanelTabView {
 public:
  // The log is the recording canvas's own log, so tab drawing lands in order among the canvas
  // entries and the tests can check the sequence.
  explicit FakeTab(std::vector<std::string>& log) : log_(log) {}
  // Returns the flag and clears it, so a test's redraw request is drawn once; the flag stays set
  // while another tab is shown because this method is then not called.
  bool TakeRedraw() override { return std::exchange(redraw, false); }
  void DrawPanel() override { log_.push_back("tab panel"); }
  void DrawTexts() override { log_.push_back("tab texts"); }
  bool TakeButtonsRedraw() override { return std::exchange(buttons, false); }
  void DrawButtons() override { log_.push_back("tab buttons"); }

  bool redraw = false;
  bool buttons = false;

 private:
  std::vector<std::string>& log_;
};

// A page with a part drawn on every pass, as the status page's training
// buttons.
class EveryPassTab final : public PanelTabView {
 public:
  explicit EveryPassTab(std::vector<std::string>& log) : log_(log) {}
  bool TakeRedraw() override { return std::exchange(redraw, false); }
  void DrawPanel() override { log_.push_back("tab panel"); }
  // Logs on every call; the tests expect it on each pass while this page is shown, even when
  // nothing else is drawn.
  void DrawEveryPass() override { log_.push_back("every pass"); }

  bool redraw = false;

 private:
  std::vector<std::string>& log_;
};

class BottomPanelTest : public ::testing::Test {
 protected:
  // Game graphics are created first because the surface addresses named below exist only after
  // that. The names make log entries read as "screen panel", "screen buttons" and so on. Widget
  // setting 1 selects the counter, and a clock of 1000 equals counterStartTime, so the first
  // counter text is "00m 00s". The chat line box (group 3, at 98,309, 491 by 18) matches the "chat
  // line box" and "edit group 3" entries the tests expect.
  BottomPanelTest() {
    gfx_.CreateGameGraphics();
    InterfaceGraphics& ui = *gfx_.Interface();
    canvas_.names[&ui.Surface(InterfaceGraphics::kPanel)] = "panel";
    canvas_.names[&ui.Surface(InterfaceGraphics::kStatusBox)] = "status box";
    canvas_.names[&ui.Surface(InterfaceGraphics::kClockBox)] = "clock box";
    canvas_.names[&ui.Surface(InterfaceGraphics::kChatLineBox)] = "chat line box";
    canvas_.names[&ui.Surface(InterfaceGraphics::kPanelButtons)] = "buttons";
    canvas_.names[&ui.Surface(InterfaceGraphics::kPartsSheet)] = "parts";
    canvas_.names[&ui.Surface(InterfaceGraphics::kLeaveButton)] = "leave";
    config().SetStatusWidget(1);
    clock_.unixSeconds = 1000;
    renderer_.Attach(BottomPanelRenderer::kChatTab, &chat_);
    edits_.Add(BottomPanelRenderer::kChatLine, 3, 98, 309, 491, 18);
  }

  core::Config& config() { return harness_.config; }

  // Takes the controller and canvas as parameters so the golden test can pass its own loaded
  // controller and real canvas while sharing every other service. subState reads tab_ at call
  // time, so a test switches the shown tab just by assigning tab_, and raisePresent counts
  // presents in presents_.
  BottomPanelServices Services(graphics::GfxController& gfx, FrameCanvas& canvas) {
    return {.gfx = gfx,
            .ui = ui_,
            .canvas = canvas,
            .config = config(),
            .clock = clock_,
            .players = harness_.players,
            .textColour = kBottomBar,
            .subState = [this] { return tab_; },
            .raisePresent = [this] { ++presents_; },
            .counterStartTime = [] { return 1000; },
            .hover = &hover_,
            .edits = &edits_,
            .drawEditGroup =
                [this](std::int32_t group) {
                  canvas_.log.push_back("edit group " + std::to_string(group));
                },
            .drawEditLine = [this] { canvas_.log.push_back("edit line label"); },
            .weight =
                [] {
                  // Twelve of seventy, shown as "12 / 70 w" under widget setting 2.
                  return CarriedWeight{12, 70};
                },
            .ownId = [] { return kOwnId; }};
  }

  // One pass, its log.
  std::vector<std::string> Render() {
    // Cleared first so the returned log holds only this pass's entries.
    canvas_.log.clear();
    renderer_.Render();
    return canvas_.log;
  }

  test_support::TempFolder folder_;
  world::MapHarness harness_{folder_.Path() / "maps"};
  platform::SeededRandom random_{3};
  core::FileController files_{random_};
  graphics::GfxVault modules_{config(), files_};
  graphics::GfxTransfers transfers_{config()};
  platform::Surface screen_{640, 480};
  graphics::ExtBlts blender_{screen_};
  graphics::Fonts fonts_{true, screen_};
  graphics::GfxController gfx_{screen_, modules_, transfers_, blender_, fonts_, random_};
  InterfaceController ui_{{[](std::int32_t) { return std::string(); }, nullptr, {}}};
  test_support::FakeClock clock_;
  RecordingCanvas canvas_;
  FakeHover hover_;
  FakeTab chat_{canvas_.log};
  Edits edits_{0xFFFFFF};
  std::int32_t tab_ = BottomPanelRenderer::kChatTab;
  int presents_ = 0;
  // Declared last: members initialise in declaration order, and Services reads gfx_, ui_, clock_,
  // hover_ and edits_, which must already be built. For the same reason chat_ follows canvas_,
  // whose log it holds by reference.
  BottomPanelRenderer renderer_{Services(gfx_, canvas_)};
};

TEST_F(BottomPanelTest, AFullRepaintSkipsTheTabButDrawsAChangedWidgetAndChatLine) {
  ui_.RequestPanelRepaint();
  ui_.RequestFullRepaint(0);
  chat_.redraw = chat_.buttons = true;
  hover_.hoverChanged = true;
  ui_.SetStatusMessage(0, "Welcome");
  edits_.SetText(BottomPanelRenderer::kChatLine, "hi");
  // The clock text is centred in the 86-wide clock box at x 543: "00m 00s" is 7 characters of 6
  // pixels, so 42 pixels, and 543 + (86 − 42) / 2 = 565. The full repaint draws the panel
  // background but not the tab, and the status box is absent from this pass.
  const std::vector<std::string> expected = {
      "screen panel @102,330 0,0,485,119",
      "screen clock box @543,452 0,0,86,18",
      "begin texts",
      "font 0 7 #202020",
      "text 7 @" + std::to_string(543 + (86 - 6 * 7) / 2) + ",455 00m 00s",
      "end texts",
      "edit line label",
      "screen chat line box @98,309 0,0,491,18",
      "edit group 3",
  };
  EXPECT_EQ(Render(), expected);
  // Three presents for this one pass.
  EXPECT_EQ(presents_, 3);
  // The flags the full repaint passed over are taken by the next pass.
  clock_.unixSeconds = 1001;
  // Because the full repaint left the tab's redraw and button flags and the status change untaken,
  // the next pass draws each of them exactly once.
  const std::vector<std::string> next = Render();
  EXPECT_EQ(std::count(next.begin(), next.end(), "tab panel"), 1);
  EXPECT_EQ(std::count(next.begin(), next.end(), "tab buttons"), 1);
  EXPECT_EQ(std::count(next.begin(), next.end(), "text 7 @99,455 Welcome"), 1);
}

TEST_F(BottomPanelTest, TheShownTabsContentThenItsButtons) {
  // This first pass takes the constructor's initial drawing, so the checked pass below holds only
  // the tab's own parts.
  Render();
  chat_.redraw = chat_.buttons = true;
  presents_ = 0;
  const std::vector<std::string> expected = {
      "screen panel @102,330 0,0,485,119", "tab panel", "begin texts", "tab texts", "end texts",
      "tab buttons"};
  // The background comes first, then the tab panel, then its texts inside a text block, and the
  // buttons last; this pass presents twice.
  EXPECT_EQ(Render(), expected);
  EXPECT_EQ(presents_, 2);
  // Another tab shown: the chat's flags wait.
  chat_.redraw = true;
  // With the status tab shown, the chat tab's TakeRedraw is never called, so its flag survives and
  // nothing is drawn.
  tab_ = BottomPanelRenderer::kStatusTab;
  EXPECT_TRUE(Render().empty());
  EXPECT_TRUE(chat_.redraw);
}

TEST_F(BottomPanelTest, APagesEveryPassPartFollowsItsContentOnEveryPassWithoutPresenting) {
  EveryPassTab status(canvas_.log);
  renderer_.Attach(BottomPanelRenderer::kStatusTab, &status);
  tab_ = BottomPanelRenderer::kStatusTab;
  // The first pass takes the initial drawing; after it, a pass with no redraw logs only the
  // every-pass part and presents nothing.
  Render();
  presents_ = 0;
  EXPECT_EQ(Render(), std::vector<std::string>{"every pass"});
  EXPECT_EQ(Render(), std::vector<std::string>{"every pass"});
  EXPECT_EQ(presents_, 0);
  status.redraw = true;
  const std::vector<std::string> expected = {"screen panel @102,330 0,0,485,119", "tab panel",
                                             "begin texts", "end texts", "every pass"};
  // A redraw draws the background, the page, and an empty text block, and the every-pass part
  // still comes last.
  EXPECT_EQ(Render(), expected);
  // Another tab shown: not drawn.
  tab_ = BottomPanelRenderer::kChatTab;
  EXPECT_TRUE(Render().empty());
}

TEST_F(BottomPanelTest, AChatLinePassWithBoxElevenUnchangedDrawsOnlyGroupThree) {
  // Another box has the focus, and its caret blinks.
  edits_.Add(12, 3, 175, 95, 100, 18);
  edits_.Focus(12);
  edits_.SetText(BottomPanelRenderer::kChatLine, "hi");
  // The first pass takes the changed chat line text; the caret tick on box 12 then redraws only
  // group 3, with no label or chat line box.
  Render();
  edits_.Tick();
  EXPECT_EQ(Render(), std::vector<std::string>{"edit group 3"});
}

TEST_F(BottomPanelTest, HoverLooksAndTheStatusLine) {
  Render();
  hover_.buttons[1] = true;
  hover_.buttons[12] = true;
  hover_.leave = true;
  hover_.hoverChanged = hover_.helpChanged = true;
  ui_.SetStatusMessage(0, "Inventory");
  const std::vector<std::string> log = Render();
  // Button rows step by 20 from y 330 and source rectangles by 19. Button 1 takes its source from
  // x 36 instead of 0, which is its lit look. The lit leave button comes from the keyed leave
  // surface, and the status text starts at the status box's left edge, 99.
  const std::vector<std::string> expected = {
      "screen buttons @62,330 0,0,35,18",
      "screen buttons @62,350 36,19,71,37",
      "screen buttons @62,370 0,38,35,56",
      "screen buttons @62,390 0,57,35,75",
      "screen buttons @62,410 0,76,35,94",
      "screen buttons @62,430 0,95,35,113",
      "screen buttons @590,350 0,114,35,132",
      "screen buttons @590,370 0,133,35,151",
      "screen buttons @590,390 0,152,35,170",
      "screen buttons @590,410 0,171,35,189",
      "screen buttons @590,430 0,190,35,208",
      "screen parts @592,311 0,259,17,275",
      "screen parts @609,311 17,275,34,291",
      "screen keyed leave @590,328 0,22,39,44",
      "screen status box @99,452 0,0,443,18",
      "begin texts",
      "font 0 7 #202020",
      "text 7 @99,455 Inventory",
      "end texts",
  };
  EXPECT_EQ(log, expected);
  // A message that ran out clears the line.
  for (int i = 0; i < InterfaceController::kStatusSteps; ++i) ui_.Tick600();
  EXPECT_EQ(Render(), std::vector<std::string>{"screen status box @99,452 0,0,443,18"});
}

TEST_F(BottomPanelTest, TheWidgetIsDrawnOnlyWhenItsTextChanges) {
  Render();
  // The clock has not moved and no flag is set, so the widget text is unchanged and nothing is
  // drawn.
  EXPECT_TRUE(Render().empty());
  clock_.unixSeconds = 1059;
  const std::vector<std::string> log = Render();
  // Five entries: the clock box, begin texts, font, the text, and end texts.
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[3], "text 7 @" + std::to_string(543 + (86 - 6 * 7) / 2) + ",455 00m 59s");
}

TEST_F(BottomPanelTest, WidgetTextsBySetting) {
  world::CharacterEntry own;
  own.id = kOwnId;
  own.infoNumber = 5;
  own.x = 10;
  own.y = 20;
  harness_.players.Add(own);
  struct Case {
    std::int32_t setting;
    std::int64_t now;
    const char* text;
  };
  // The counter counts from start time 1000. 3723 seconds is 1 h 2 m 3 s, which gives "01h 02m
  // 03s". Below an hour the hours part is left out. Setting 3 shows the own character's info
  // number, then " // " and its x,y position.
  const Case cases[] = {
      {1, 1000 + 59, "00m 59s"},
      {1, 1000 + 3'600, "01h 00m 00s"},
      {1, 1000 + 36'000, "10h 00m 00s"},
      {1, 1000 + 3'723, "01h 02m 03s"},
      {2, 1000, "12 / 70 w"},
      {3, 1000, "5 // 10,20"},
  };
  for (const Case& c : cases) {
    config().SetStatusWidget(c.setting);
    clock_.unixSeconds = c.now;
    EXPECT_EQ(renderer_.WidgetText(), c.text);
  }
  config().SetStatusWidget(0);
  // The local time depends on the wall clock, so only its length is checked.
  EXPECT_EQ(renderer_.WidgetText().size(), 8u);  // the local time, 12:34:56
}

TEST_F(BottomPanelTest, NothingWithoutTheInterfacePictures) {
  // With the interface surfaces freed, neither a pass nor a direct button draw logs anything, even
  // with a panel repaint requested.
  gfx_.FreeGameGraphics();
  ui_.RequestPanelRepaint();
  EXPECT_TRUE(Render().empty());
  renderer_.DrawLeaveButton();
  renderer_.DrawHoverButtons();
  EXPECT_TRUE(canvas_.log.empty());
}

// The panel from the sample graphics, drawn with the client's canvas in the
// pinned fonts: the status line, a lit inventory button and the lit leave
// button.
class BottomPanelGoldenTest : public BottomPanelTest {
 protected:
  // Runs once for the suite: the fonts are pinned and the sample data is copied into a folder that
  // lasts until TearDownTestSuite deletes it.
  static void SetUpTestSuite() {
    PinFonts();
    samples_ = new test_support::TempFolder();
    test_support::CopySampleDataSet(samples_->Path());
  }
  static void TearDownTestSuite() {
    delete samples_;
    samples_ = nullptr;
  }
  static test_support::TempFolder* samples_;
};
test_support::TempFolder* BottomPanelGoldenTest::samples_ = nullptr;

TEST_F(BottomPanelGoldenTest, StatusLineLitInventoryAndLeaveButtons) {
  // Without the pinned fonts the golden comparison would measure other glyphs, so the test stops
  // here.
  ASSERT_TRUE(PinFonts().Available()) << "the pinned font files are missing";
  test_support::WorkingDirectory inside(samples_->Path());
  // A vault and controller of its own, built while the working directory is the sample folder, so
  // the loads below read the sample graphics; the fixture's gfx_ is left as it is.
  graphics::GfxVault modules(config(), files_);
  graphics::GfxController gfx(screen_, modules, transfers_, blender_, fonts_, random_);
  gfx.CreateGameGraphics();
  gfx.LoadGameGraphics();
  gfx.LoadPanel128();
  GameFrameCanvas canvas(gfx, screen_, blender_, fonts_);
  BottomPanelRenderer renderer(Services(gfx, canvas));
  // The frame is copied to the screen first so the panel parts are drawn over it, as they are in
  // the client.
  screen_.BltFast(0, 0, gfx.Interface()->Surface(InterfaceGraphics::kFrame),
                  InterfaceGraphics::kFrameRect);
  // 3723 seconds past the start, so the clock box shows "01h 02m 03s" in the golden picture.
  clock_.unixSeconds = 1000 + 3'723;
  hover_.buttons[1] = true;
  hover_.leave = true;
  hover_.hoverChanged = hover_.helpChanged = true;
  ui_.RequestPanelRepaint();
  ui_.SetStatusMessage(0, "Open the inventory");
  renderer.Render();
  EXPECT_TRUE(Goldens::Matches("bottom_panel", screen_));
}

}  // namespace
}  // namespace ui
