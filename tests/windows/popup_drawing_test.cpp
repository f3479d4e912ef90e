// The popups drawn over the sample graphics with the fonts pinned: golden
// pictures of each, and the texts and knob that the drawing writes back.
// support/goldens.h tells how to look at the pictures and renew them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "graphics/game_graphics.h"
#include "graphics/gfx_controller.h"
#include "support/goldens.h"
#include "support/graphics_stack.h"
#include "support/pinned_fonts.h"
#include "support/sample_data_suite.h"
#include "themes/file_themes.h"
#include "ui/edits.h"
#include "ui/game_frame_canvas.h"
#include "ui/game_popups.h"
#include "ui/game_windows.h"
#include "windows/popup_graphics.h"
#include "windows/popup_window.h"

namespace windows {
namespace {

using graphics::GameGraphics;
using Row = ui::GameWindows::Row;

// Each test draws the popup windows onto one screen: fonts are pinned before the sample data
// loads, so text renders the same on every machine, and the constructor loads the game graphics,
// adds an edit box, connects the popups to the edits and attaches one PopupWindow per popup row to
// GameWindows. Tests then set popup state, call Draw and compare the screen with golden pictures
// or with cells of the button sheet.
class PopupDrawingTest : public test_support::SampleDataSuite {
 protected:
  static void SetUpTestSuite() {
    // Pinning comes before the base setup so the sample data is read with the pinned fonts in
    // place.
    test_support::PinFonts();
    SampleDataSuite::SetUpTestSuite();
  }

  PopupDrawingTest() {
    gfx_.CreateGameGraphics();
    gfx_.LoadGameGraphics();
    edits_.Add(ui::kChatLineBox, 1, 10, 400, 400, 20);
    popups_.Connect({&edits_, {}, [] { return platform::Colour{0x00FFFF}; }, {}});
    for (const Row row :
         {Row::kAmountBox, Row::kForm, Row::kInputBox, Row::kQuestion, Row::kMessageBox}) {
      // The windows are kept in rows_ because GameWindows is given only raw pointers to them.
      rows_.push_back(std::make_unique<PopupWindow>(row, popups_, graphics_));
      windows_.Attach(row, rows_.back().get());
    }
  }

  void SetUp() override {
    // Without the pinned fonts every golden comparison would fail, so the test stops here with a
    // plain message.
    ASSERT_TRUE(test_support::PinFonts().Available()) << "the pinned font files are missing";
  }

  const platform::Surface& Draw() {
    // A fixed background colour keeps the pictures comparable between runs.
    screen_.Clear(0x304050);
    windows_.Draw();
    return screen_;
  }
  static ::testing::AssertionResult Matches(const std::string& name,
                                            const platform::Surface& picture) {
    return test_support::Goldens::Matches("tests/windows/golden/popup_goldens.txt", "popup_goldens",
                                          name, picture);
  }
  // The button of a sheet row and look lies at the point: every pixel of
  // the cell that the colour key leaves is on the screen there.
  ::testing::AssertionResult ShowsButton(platform::Point at, int row, int look) {
    const platform::Surface& sheet = gfx_.Game()->Dialog(GameGraphics::kButtonSheet);
    const platform::Rect cell = GameGraphics::ButtonCell(row, look);
    for (int y = 0; y < cell.Height(); ++y)
      for (int x = 0; x < cell.Width(); ++x) {
        // Only the colour bits are compared; sheet pixels that are 0 are the colour key and are
        // skipped, so only the pixels the button actually draws must match the screen.
        const platform::Pixel p = sheet.GetPixel(cell.left + x, cell.top + y) & 0xFFFFFF;
        if (p != 0 && (screen_.GetPixel(at.x + x, at.y + y) & 0xFFFFFF) != p)
          return ::testing::AssertionFailure() << "not row " << row << " look " << look;
      }
    return ::testing::AssertionSuccess();
  }

  test_support::GraphicsStack stack_{"."};
  graphics::GfxController& gfx_ = stack_.gfx;
  platform::Surface& screen_ = stack_.screen;
  // No theme: the colours are the defaults.
  themes::FileThemes theme_{"./gfx/themes/", 0, 3};
  ui::Edits edits_{0xFFFFFF};
  ui::GamePopups popups_;
  PopupGraphics graphics_{popups_,
                          screen_,
                          stack_.fonts,
                          gfx_,
                          {&theme_,
                           &edits_,
                           [](std::int32_t n) { return "Text " + std::to_string(n); },
                           [](std::int32_t id) { return id == 1 ? "Gold" : "Item"; },
                           {}}};
  ui::GameFrameCanvas canvas_{gfx_, screen_, stack_.blender, stack_.fonts};
  ui::GameWindows windows_{canvas_};
  std::vector<std::unique_ptr<PopupWindow>> rows_;
};

TEST_F(PopupDrawingTest, MessageBoxWithOneButton) {
  popups_.ShowMessage(1, 0, "Notice", "The door is locked.");
  EXPECT_TRUE(Matches("message_one_button", Draw()));
  // The message box sits at 190,100 and its right button at 183,83 inside it, drawn in row 4, look
  // 0.
  EXPECT_TRUE(ShowsButton({190 + 183, 100 + 83}, 4, 0));
}

TEST_F(PopupDrawingTest, MessageBoxWithTwoButtonsAndAWrappedText) {
  popups_.ShowMessage(3, 2, "Leave the game",
                      "Do you really want to leave the world of Quarvel and go back to the "
                      "menu, and this part is never shown?");
  // Hovering the left button draws it in look 1, as the second ShowsButton below checks.
  popups_.message.hoverLeft = 1;
  EXPECT_TRUE(Matches("message_two_buttons_wrapped", Draw()));
  EXPECT_TRUE(ShowsButton({190 + 183, 100 + 83}, 1, 0));
  EXPECT_TRUE(ShowsButton({190 + 90, 100 + 83}, 4, 1));
  // The wrap is written back: two lines, cut after a blank, the rest dropped.
  EXPECT_FALSE(popups_.message.text2.empty());
  EXPECT_EQ(popups_.message.text.back(), ' ');
  // The first ten characters of the kept text must start the original sentence.
  EXPECT_EQ(std::string("Do you really want ").rfind(popups_.message.text.substr(0, 10), 0), 0u);
  const std::string second = popups_.message.text2;
  Draw();
  // A second draw leaves the second line as it was, so the wrap does not run again on its own
  // output.
  EXPECT_EQ(popups_.message.text2, second);
}

TEST_F(PopupDrawingTest, ButtonTypesChooseTheRightButtonsLook) {
  struct Case {
    std::int32_t buttons;
    int rightRow;
    bool left;
  };
  for (const Case& c :
       {Case{0, 4, false}, Case{1, 4, false}, Case{2, 1, false}, Case{3, 1, true}}) {
    popups_.ShowMessage(c.buttons, 0, "", "");
    popups_.OpenQuestion(c.buttons, 2, "", "");
    // Both shown, the message box below the question.
    popups_.message.open = 1;
    popups_.message.y = 300;
    Draw();
    EXPECT_TRUE(ShowsButton({190 + 183, 300 + 83}, c.rightRow, 0)) << c.buttons;
    // The question sits at y 68 and its buttons 147 down, 64 lower than the message box's 83.
    EXPECT_TRUE(ShowsButton({190 + 183, 68 + 147}, c.rightRow, 0)) << c.buttons;
    EXPECT_EQ(ShowsButton({190 + 90, 300 + 83}, 4, 0), c.left) << c.buttons;
    EXPECT_EQ(ShowsButton({190 + 90, 68 + 147}, 4, 0), c.left) << c.buttons;
  }
}

TEST_F(PopupDrawingTest, QuestionKeepsSixLinesOfALongText) {
  std::string text;
  // Forty words are far more than six lines hold, so the cut is sure to happen.
  for (int i = 0; i < 40; ++i) text += "word" + std::to_string(i) + " ";
  popups_.OpenQuestion(3, 2, "Question", text);
  EXPECT_TRUE(Matches("question_six_lines", Draw()));
  // Drawing moves the text into the lines and empties the text.
  EXPECT_TRUE(popups_.question.text.empty());
  for (const std::string& line : popups_.question.lines) EXPECT_FALSE(line.empty());
}

TEST_F(PopupDrawingTest, InputBoxUnderAMessageBoxShowsItsTypedText) {
  popups_.OpenInputBox(0, "Whose name shall the friends list hold from now on, friend?", 2, 12);
  edits_.SetText(ui::kInputBoxEdit, "Quill");
  popups_.ShowMessage(1, 0, "Notice", "Short");
  // Moving the message to x 330 leaves part of the input box visible beside it.
  popups_.message.x = 330;
  EXPECT_TRUE(Matches("input_under_message", Draw()));
  // The long caption does not fit on one line, so drawing fills caption2.
  EXPECT_FALSE(popups_.input.caption2.empty());
}

TEST_F(PopupDrawingTest, AmountBoxForABankDeposit) {
  struct Case {
    const char* name;
    std::int32_t maximum;
    const char* typed;
    std::int32_t knob;
  };
  for (const Case& c :
       {Case{"amount_bank_maximum_1", 1, "1", 0}, Case{"amount_bank_maximum_50", 50, "25", 52}}) {
    popups_.OpenAmountBox(6, c.maximum, 1, 0);
    edits_.SetText(ui::kAmountBoxEdit, c.typed);
    EXPECT_TRUE(Matches(c.name, Draw()));
    EXPECT_EQ(popups_.amount.knob, c.knob) << c.name;
    popups_.CloseAmountBox();
    edits_.Remove(ui::kAmountBoxEdit);
  }
}

TEST_F(PopupDrawingTest, KnobOffsetStaysOnItsTrack) {
  // Every case here fits a linear map of 1 to maximum onto 0 to 107, clamped at both ends: 25 of
  // 50 gives 107 × 24 / 49 = 52.4, shown as 52, and 50 or more gives 107.
  EXPECT_EQ(PopupGraphics::KnobOffset("", 50), 0);
  EXPECT_EQ(PopupGraphics::KnobOffset("1", 50), 0);
  EXPECT_EQ(PopupGraphics::KnobOffset("50", 50), 107);
  EXPECT_EQ(PopupGraphics::KnobOffset("9", 1), 0);
  EXPECT_EQ(PopupGraphics::KnobOffset("99999999", 50), 107);
  // Purpose 6 takes text 134; the other purposes tried here take 57.
  EXPECT_EQ(PopupGraphics::AmountPurposeText(6), 134);
  EXPECT_EQ(PopupGraphics::AmountPurposeText(12), 57);
  EXPECT_EQ(PopupGraphics::AmountPurposeText(0), 57);
}

TEST_F(PopupDrawingTest, FormsOfTwoFiveAndSevenFields) {
  for (const std::int32_t count : {2, 5, 7}) {
    popups_.OpenForm(1, count, 3, 12, "Guild", "Fill in the fields");
    for (std::int32_t i = 0; i < count; ++i)
      popups_.AddFormField("Field " + std::to_string(i + 1), "", 3, 12, 0, false);
    popups_.form.hoverRight = 1;
    EXPECT_TRUE(Matches("form_" + std::to_string(count), Draw())) << count;
    // FormShortening raises the buttons for a form with fewer fields, so both button checks
    // subtract it.
    const std::int32_t s = ui::GamePopups::FormShortening(count);
    EXPECT_TRUE(ShowsButton({popups_.form.x + 72, popups_.form.y + 193 - s}, 4, 0)) << count;
    // hoverRight draws the right button in look 1 of row 1, the left one stays in row 4, look 0.
    EXPECT_TRUE(ShowsButton({popups_.form.x + 165, popups_.form.y + 193 - s}, 1, 1)) << count;
    // Closing each form keeps its fields out of the next count's form.
    popups_.CloseForm();
  }
}

}  // namespace
}  // namespace windows
