// What laying out a server text as long as a message carries costs, counted
// in the characters handed to the font to measure, never by a clock: every
// layout that takes server text, with the client's own fonts, on texts of
// every shape a hostile server can choose.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "graphics/chat_balloon.h"
#include "graphics/fonts.h"
#include "support/graphics_stack.h"
#include "support/pinned_fonts.h"
#include "support/temp_folder.h"
#include "ui/chat_controller.h"
#include "ui/fonts_chat_measurer.h"
#include "ui/game_popups.h"
#include "windows/dialog_controller.h"
#include "windows/memo_controller.h"
#include "windows/popup_graphics.h"
#include "windows/quest_controller.h"

namespace windows {
namespace {

constexpr std::size_t kTextLength = 64 * 1024;
// The windows that keep every line of a text measure up to about three
// times the text today: each line's piece about twice while its end is
// searched for, a few short pieces more per line, and a text of blanks,
// whose lines are the narrowest, a little more. Six leaves room for a font
// whose widths guess less well, and is still far below what a wrap that
// measures the rest of the text for every line needs (700 to 2,400 times).
constexpr double kEveryLine = 6;
// The popups, the balloon and the chat keep a few lines and measure about
// one character in thirty of a 64 KB text today: what lies past their
// lines is never measured. An eighth leaves the same room, and fails a
// layout that measures the whole text even once.
constexpr double kAFewLines = 0.125;

// A text of kTextLength bytes from a piece repeated.
std::string Filled(const std::string& piece) {
  std::string text;
  text.reserve(kTextLength + piece.size());
  while (text.size() < kTextLength) text += piece;
  text.resize(kTextLength);
  return text;
}

std::string HighBytes() {
  std::string piece;
  for (int b = 128; b < 256; ++b) {
    piece += static_cast<char>(b);
    if (b % 6 == 0) piece += ' ';
  }
  return Filled(piece);
}

// Runs of the face's narrowest and widest glyphs, each run about a line long
// at the narrow width and several at the wide one.
std::string NarrowAndWide() {
  return Filled(std::string(70, 'i') + std::string(70, 'W') + std::string(13, 'l') +
                std::string(13, 'M'));
}

std::string HugeWordThenShortOnes() {
  std::string text(kTextLength / 2, 'x');
  text += Filled(" ab cd e");
  text.resize(kTextLength);
  return text;
}

struct TextCase {
  const char* name;
  std::string text;
};

std::vector<TextCase> Texts() {
  return {
      {"one word without a blank", std::string(kTextLength, 'q')},
      {"blanks every few characters", Filled("tide ferry pi ")},
      {"only blanks", std::string(kTextLength, ' ')},
      {"bytes above 127", HighBytes()},
      {"narrow and wide glyphs alternating", NarrowAndWide()},
      {"a huge word, then short ones", HugeWordThenShortOnes()},
  };
}

// The client's graphics with the pinned faces; each layout lays its text out
// as the client does when the message arrives or, for the popups, at the
// next frame, drawing included.
class Rig {
 public:
  graphics::Fonts& Fonts() { return stack_.fonts; }

  void MemoPage(const std::string& text) {
    MemoServices services;
    services.measurer = &measurer_;
    MemoController memo(services);
    memo.OpenWithTitle("Notes");
    memo.AddLine(text, "");
  }

  void QuestDialog(const std::string& text) {
    DialogServices services;
    services.measurer = &measurer_;
    DialogController dialog(services);
    dialog.SetEntries({"Harbour"}, {1});
    dialog.Open("Harbour");
    dialog.AddPage(text);
    dialog.ShowPage();
  }

  void QuestProgress(const std::string& text) {
    QuestServices services;
    services.measurer = &measurer_;
    QuestController book(services);
    book.Open();
    const char separator = '\x01';
    book.SetProgress(text + separator + "step" + separator + "1/3" + separator, separator);
  }

  void QuestionPopup(const std::string& text) {
    popups_.OpenQuestion(3, 0, "Guild", text);
    DrawPopupTexts(&PopupGraphics::DrawQuestionTexts);
  }

  void MessagePopup(const std::string& text) {
    popups_.ShowMessage(1, 0, "Priest", text);
    DrawPopupTexts(&PopupGraphics::DrawMessageBoxTexts);
  }

  void ChatBalloon(const std::string& text) {
    graphics::ChatBalloon balloon("Brom", text, 0, true, stack_.fonts, [] { return nullptr; });
  }

  void ChatLog(const std::string& text) {
    ui::ChatServices services;
    services.measurer = &measurer_;
    ui::ChatController chat(services);
    chat.AddLocalLine(0, 0, "Brom", text, false);
  }

 private:
  void DrawPopupTexts(void (PopupGraphics::*draw)()) {
    PopupGraphics graphics(popups_, stack_.screen, stack_.fonts, stack_.gfx, {});
    ASSERT_TRUE(stack_.fonts.BeginText(false));
    (graphics.*draw)();
    stack_.fonts.EndText();
  }

  test_support::TempFolder settings_;
  test_support::GraphicsStack stack_{settings_.Path()};
  ui::FontsChatMeasurer measurer_{stack_.fonts};
  ui::GamePopups popups_;
};

struct LayoutCase {
  const char* name;
  void (Rig::*layOut)(const std::string& text);
  // The most characters measured, as a multiple of the text's length.
  double measuredPerCharacter;
};

void PrintTo(const LayoutCase& layout, std::ostream* out) {
  *out << layout.name;
}

class LongTextLayoutTest : public ::testing::TestWithParam<LayoutCase> {
 protected:
  static void SetUpTestSuite() { test_support::PinFonts(); }
  void SetUp() override {
    ASSERT_TRUE(test_support::PinFonts().Available()) << "the pinned font files are missing";
  }
};

TEST_P(LongTextLayoutTest, MeasuresASmallMultipleOfTheText) {
  Rig rig;
  for (const TextCase& text : Texts()) {
    const std::size_t before = rig.Fonts().MeasuredCharacters();
    (rig.*GetParam().layOut)(text.text);
    const std::size_t measured = rig.Fonts().MeasuredCharacters() - before;
    // Something is measured whatever the text: the layout did run.
    EXPECT_GT(measured, 0u) << text.name;
    EXPECT_LE(static_cast<double>(measured),
              GetParam().measuredPerCharacter * static_cast<double>(text.text.size()))
        << text.name << ": " << measured << " characters measured";
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryLayoutOfServerText, LongTextLayoutTest,
    ::testing::Values(LayoutCase{"MemoPage", &Rig::MemoPage, kEveryLine},
                      LayoutCase{"QuestDialog", &Rig::QuestDialog, kEveryLine},
                      LayoutCase{"QuestProgress", &Rig::QuestProgress, kEveryLine},
                      LayoutCase{"QuestionPopup", &Rig::QuestionPopup, kAFewLines},
                      LayoutCase{"MessagePopup", &Rig::MessagePopup, kAFewLines},
                      LayoutCase{"ChatBalloon", &Rig::ChatBalloon, kAFewLines},
                      LayoutCase{"ChatLog", &Rig::ChatLog, kAFewLines}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace windows
