// The NPC dialog and the quest book drawn in their rows of the game windows:
// golden pictures of both views of each over the sample graphics with the
// pinned fonts, and the link lines' colour and underline.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/game_graphics.h"
#include "graphics/gfx_controller.h"
#include "graphics/module_cache_loader.h"
#include "protocol/number_code.h"
#include "support/goldens.h"
#include "support/graphics_stack.h"
#include "support/pinned_fonts.h"
#include "support/recording_frame_canvas.h"
#include "support/sample_data_suite.h"
#include "themes/file_themes.h"
#include "ui/fonts_chat_measurer.h"
#include "ui/game_frame_canvas.h"
#include "ui/game_windows.h"
#include "windows/dialog_controller.h"
#include "windows/dialog_graphics.h"
#include "windows/msg_board_graphics.h"
#include "windows/quest_controller.h"
#include "windows/quest_graphics.h"

namespace windows {
namespace {

// A one-character string holding the byte 255, used to end every field passed to SetProgress and
// SetHistory; `kSep[0]` hands the same byte over as the separator.
const std::string kSep(1, static_cast<char>(255));

// Joins three numbers, each encoded by NumberCode::EncodeNumber with width 2, in the order kind,
// count, total. It forms the third field of each quest in the progress string, e.g. `Info(9, 3,
// 10)` for the rats.
std::string Info(std::uint32_t kind, std::uint32_t count, std::uint32_t total) {
  return protocol::NumberCode::EncodeNumber(kind, 2) +
         protocol::NumberCode::EncodeNumber(count, 2) +
         protocol::NumberCode::EncodeNumber(total, 2);
}

class QuestDrawingTest : public test_support::SampleDataSuite {
 protected:
  // The fonts are pinned before the sample data suite's own set-up runs.
  static void SetUpTestSuite() {
    test_support::PinFonts();
    SampleDataSuite::SetUpTestSuite();
  }
  // Each controller gets three drawing callbacks (window, buttons, texts). They only capture
  // `this`, so they may reach `dialogGraphics_` and `questGraphics_`, which are built after the
  // controllers. They must not be called before construction ends.
  QuestDrawingTest() {
    gfx_.CreateGameGraphics();
    gfx_.LoadGameGraphics();
    dialog_.SetDrawing({[this] { dialogGraphics_.DrawDialogWindow(); },
                        [this] { dialogGraphics_.DrawDialogButtons(); },
                        [this] { dialogGraphics_.DrawDialogTexts(); }});
    book_.SetDrawing({[this] { questGraphics_.DrawQuestWindow(); },
                      [this] { questGraphics_.DrawQuestButtons(); },
                      [this] { questGraphics_.DrawQuestTexts(); }});
    // Both windows go into their rows of `windows_`, whose Draw in Matches paints them onto the
    // screen.
    windows_.Attach(ui::GameWindows::kDialog, &dialog_);
    windows_.Attach(ui::GameWindows::kQuest, &book_);
  }
  void SetUp() override {
    // Without the pinned fonts the goldens would be compared against other glyphs, so the test
    // stops here instead.
    ASSERT_TRUE(test_support::PinFonts().Available()) << "the pinned font files are missing";
  }
  // Builds the drawing services for any canvas. Both the frame canvas and a RecordingCanvas use
  // it, so the drawn picture and the logged calls come from the same lookups.
  WindowGraphicsServices Drawing(ui::FrameCanvas& canvas) {
    return {canvas,
            theme_,
            loader_,
            [this] { return gfx_.Interface(); },
            [this] { return gfx_.Game(); },
            [](std::int32_t n) {
              switch (n) {
                case 411:
                  return std::string("Quests of this person");
                case 406:
                  return std::string("quests");
                case 408:
                  return std::string("finished quests");
                case 409:
                  return std::string("Finished");
                // Any other text number gives "No quests yet", the line AnEmptyBookSaysSo expects
                // from an empty book.
                default:
                  return std::string("No quests yet");
              }
            }};
  }
  DialogServices DialogSide() {
    DialogServices s;
    s.measurer = &measurer_;
    // Loading and freeing the dialog's background are routed to `dialogGraphics_`; the controller
    // decides when they run.
    s.loadGraphics = [this] { dialogGraphics_.LoadBackground(); };
    s.freeGraphics = [this] { dialogGraphics_.FreeBackground(); };
    return s;
  }
  QuestServices BookSide() {
    QuestServices s;
    s.measurer = &measurer_;
    // The book sees only two texts: 406 gives "quests" and every other number gives "done".
    s.text = [](std::int32_t n) { return n == 406 ? std::string("quests") : std::string("done"); };
    s.ownName = [] { return std::string("Aria"); };
    // The book's background is the message board's picture, so Open loads `board_`;
    // TheQuestBooksProgress then checks its height of 580.
    s.loadGraphics = [this] { board_.Load(); };
    s.freeGraphics = [this] { board_.Free(); };
    return s;
  }
  // Fills the dialog with three entries numbered 5, 8 and 12, an NPC, one page and two links. The
  // first link is long enough that its wrapping shows in the goldens.
  void Converse() {
    dialog_.SetEntries({"The lost ring", "Rats in the cellar", "Wolves"}, {5, 8, 12});
    dialog_.SetSeveralEntries(true);
    dialog_.SetNpc("Sage", 21);
    dialog_.Open("The lost ring");
    dialog_.AddPage(
        "My ring fell into the well behind the inn. Would you climb down and bring it back to "
        "me? The rope is old, so take care.");
    dialog_.AddLink(4, "I will bring your ring back before the sun sets");
    dialog_.AddLink(6, "Not now");
    dialog_.SetHead(5, 3, 9);
    dialog_.ShowPage();
  }
  bool Matches(const std::string& name) {
    // The fixed background colour makes every pixel no window draws the same in each run, so the
    // whole screen can be compared.
    screen_.Clear(0x304050);
    windows_.Draw();
    return test_support::Goldens::Matches("tests/windows/golden/quest_goldens.txt", "quest_goldens",
                                          name, screen_);
  }

  // Members are built in declaration order: the loader before the board, the board and controllers
  // before the graphics that take them, and the canvas before `windows_`.
  test_support::GraphicsStack stack_{"."};
  graphics::GfxController& gfx_ = stack_.gfx;
  platform::Surface& screen_ = stack_.screen;
  // No theme: the colours are the defaults.
  themes::FileThemes theme_{"./gfx/themes/", 0, 3};
  graphics::ModuleCacheLoader loader_{stack_.modules, stack_.transfers};
  ui::GameFrameCanvas canvas_{gfx_, screen_, stack_.blender, stack_.fonts};
  ui::FontsChatMeasurer measurer_{stack_.fonts};
  MsgBoardGraphics board_{loader_};
  DialogController dialog_{DialogSide()};
  QuestController book_{BookSide()};
  DialogGraphics dialogGraphics_{dialog_, Drawing(canvas_)};
  QuestGraphics questGraphics_{book_, board_, Drawing(canvas_)};
  ui::GameWindows windows_{canvas_};
};

TEST_F(QuestDrawingTest, TheDialogsPages) {
  Converse();
  EXPECT_EQ(dialogGraphics_.LoadBackground(), (platform::Size{285, 191}));
  const platform::Point c = dialog_.Corner();
  // Rows are 16 pixels apart from 47 pixels down. Row 4 plus 4 pixels is y + 115, inside the first
  // link's line.
  dialog_.MouseMove(c.x + 40, c.y + 47 + 16 * 4 + 4);  // over the first link
  // Moving away to the button and back leaves the hover on the link after a change, not only on
  // the first move.
  dialog_.MouseMove(c.x + 200, c.y + 160);             // over the right button
  dialog_.MouseMove(c.x + 40, c.y + 47 + 16 * 4 + 4);
  EXPECT_TRUE(Matches("dialog_pages"));
}

TEST_F(QuestDrawingTest, TheDialogsQuestList) {
  Converse();
  const platform::Point c = dialog_.Corner();
  // A left press (the flag is false) near the top right, then a release; the assert below checks
  // that this switched the dialog to its list view.
  dialog_.MouseDown(c.x + 260, c.y + 20, false);
  dialog_.MouseUp();
  ASSERT_TRUE(dialog_.ListView());
  // Row 1 of the list: 47 + 16 + 4 = 67 pixels down.
  dialog_.MouseMove(c.x + 40, c.y + 47 + 16 + 4);
  EXPECT_TRUE(Matches("dialog_list"));
}

TEST_F(QuestDrawingTest, TheQuestBooksProgress) {
  book_.Open();
  EXPECT_EQ(board_.Picture().Height(), 580);
  // Three quests, each as name, step and Info fields, every field ended by the separator. The
  // second name is long enough to need more than one line.
  book_.SetProgress("Rats in the cellar" + kSep + "Kill the rats" + kSep + Info(9, 3, 10) + kSep +
                        "The lost ring and the old rope that holds the bucket of the well" + kSep +
                        "Climb down" + kSep + Info(1, 0, 0) + kSep + "Wolves" + kSep +
                        "Report back" + kSep + Info(10, 0, 0) + kSep,
                    kSep[0]);
  const platform::Point c = book_.Corner();
  book_.MouseMove(c.x + 100, c.y + 47 + 16 + 4);
  EXPECT_TRUE(Matches("quest_progress"));
}

TEST_F(QuestDrawingTest, TheQuestBooksHistory) {
  book_.Open();
  const platform::Point c = book_.Corner();
  book_.MouseDown(c.x + 300, c.y + 260, false);
  book_.MouseUp();
  book_.SetHistory("The first steps" + kSep + "A letter for the mayor" + kSep, kSep[0]);
  ASSERT_EQ(book_.ShownPage(), QuestController::kHistory);
  EXPECT_TRUE(Matches("quest_history"));
}

TEST_F(QuestDrawingTest, AnEmptyBookSaysSo) {
  test_support::RecordingCanvas canvas;
  QuestGraphics graphics(book_, board_, Drawing(canvas));
  book_.Open();
  graphics.DrawQuestTexts();
  // Only the texts are drawn, so the last logged call is the empty book's line: size 8 at 101,64.
  EXPECT_EQ(canvas.log.back(), "text 8 @101,64 No quests yet");
}

TEST_F(QuestDrawingTest, LinksAreUnderlinedInTheirColourWithoutTheirMark) {
  test_support::RecordingCanvas canvas;
  DialogGraphics graphics(dialog_, Drawing(canvas));
  Converse();
  graphics.DrawDialogTexts();
  // The font call just before the underline must carry the theme's DialogLink colour, masked to 24
  // bits and printed as six hex digits. The text call just after must hold the link's words
  // without the `*` mark.
  const auto link = std::find(canvas.log.begin(), canvas.log.end(), "underline");
  ASSERT_NE(link, canvas.log.end());
  // Six hex digits and the terminator fit in 8 bytes.
  char hex[8];
  std::snprintf(
      hex, sizeof hex, "%06X",
      static_cast<unsigned>(theme_.GetColor(themes::ThemeColorSlot::DialogLink) & 0xFFFFFF));
  EXPECT_EQ(*(link - 1), std::string("font 1 8 #") + hex);
  EXPECT_NE((link + 1)->find(" I will bring"), std::string::npos) << *(link + 1);
  EXPECT_EQ((link + 1)->find('*'), std::string::npos) << *(link + 1);
}

}  // namespace
}  // namespace windows
