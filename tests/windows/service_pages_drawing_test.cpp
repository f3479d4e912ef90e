// The inn and the law office drawn over the sample graphics with the fonts
// pinned: golden pictures of each window's first page, its second page with
// a hovered row, and its question page with the link hovered.
// support/goldens.h tells how to renew them.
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
#include "windows/inn_controller.h"
#include "windows/law_controller.h"
#include "windows/service_pages_graphics.h"
#include "windows/service_pages_window.h"
#include "windows/shared_graphics.h"

namespace windows {
namespace {

// Every golden check in this file reads its sums from kSums and its pictures from the kPictures
// folder.
constexpr const char* kSums = "tests/windows/golden/service_pages_goldens.txt";
constexpr const char* kPictures = "service_pages_goldens";

// The windows' words, as a language file might give them.
std::string Words(std::int32_t n) {
  // Built once on first call. Numbers not in the map come back as plain digits, so 999 reads
  // "999".
  static const std::map<std::int32_t, std::string> words = {
      {385, "Questions"},
      {386, "Answer the innkeeper"},
      {400, "Rest"},
      {401, "Sleep until morning"},
      {387, "Citizenship"},
      {388, "Become a citizen"},
      {389, "Give up"},
      {390, "Leave the town"},
      {391, "The innkeeper asks three questions about the town before you may settle here."},
      {392, "Answer them well."},
      {393, "*Start the questions"},
      {321, "Law office"},
      {322, "Marriage and divorce"},
      {323, "Marriage"},
      {324, "Marry another"},
      {325, "Divorce"},
      {326, "End a marriage"},
      {327, "Name the one you wish to marry."},
      {328, "Both must be present."},
      {329, "*Name a partner"}};
  const auto found = words.find(n);
  return found == words.end() ? std::to_string(n) : found->second;
}

// Both windows draw through one canvas, theme and font stack. Both register as users of one
// SharedGraphics, whose three callbacks create, load and free the shop graphics in gfx_.
class ServicePagesDrawingTest : public test_support::SampleDataSuite {
 protected:
  static void SetUpTestSuite() {
    test_support::PinFonts();
    SampleDataSuite::SetUpTestSuite();
  }
  // Only the game graphics are loaded here. The shop graphics arrive through shared_ when a
  // controller calls takeGraphics.
  ServicePagesDrawingTest() {
    gfx_.CreateGameGraphics();
    gfx_.LoadGameGraphics();
    shared_.AddUser(innWindow_);
    shared_.AddUser(lawWindow_);
    windows_.Attach(ui::GameWindows::kInn, &innDrawing_);
    windows_.Attach(ui::GameWindows::kLaw, &lawDrawing_);
  }
  void SetUp() override {
    ASSERT_TRUE(test_support::PinFonts().Available()) << "the pinned font files are missing";
  }
  // Clears to one fixed colour so no earlier draw shows, draws every attached window and returns
  // the screen for comparison.
  const platform::Surface& Draw() {
    screen_.Clear(0x304050);
    windows_.Draw();
    return screen_;
  }
  // Sets only the measurer, the words and takeGraphics. Every other service keeps its default.
  ServicePagesServices Pages() {
    ServicePagesServices s;
    s.measurer = &measurer_;
    s.text = Words;
    s.takeGraphics = [this] { shared_.Take(); };
    return s;
  }
  // A press on an option row or a text line.
  static void PressRow(ServicePages& pages, int row) {
    // Rows start 60 pixels below the corner and lie 37 apart, so row 1 is pressed at corner y +
    // 97.
    const platform::Point at = pages.Corner();
    pages.MouseDown(at.x + 40, at.y + 60 + 37 * row);
    pages.MouseUp();
  }
  static void HoverLine(ServicePages& pages, int line) {
    const platform::Point at = pages.Corner();
    pages.MouseMove(at.x + 40, at.y + 52 + 16 * line);
  }

  test_support::GraphicsStack stack_{"."};
  graphics::GfxController& gfx_ = stack_.gfx;
  platform::Surface& screen_ = stack_.screen;
  themes::FileThemes theme_{"./gfx/themes/", 0, 3};
  ui::FontsChatMeasurer measurer_{stack_.fonts};
  // Declared before inn_ and law_, whose takeGraphics lambdas call Take on it.
  SharedGraphics shared_{{[this] { gfx_.CreateShopGraphics(); },
                          [this] { gfx_.LoadShopGraphics(); },
                          [this] { gfx_.FreeShopGraphics(); }}};
  InnController inn_{InnServices{Pages(), nullptr, {}, {}, {}}};
  LawController law_{LawServices{Pages(), nullptr, {}}};
  ServicePagesWindow innWindow_{inn_};
  ServicePagesWindow lawWindow_{law_};
  ui::GameFrameCanvas canvas_{gfx_, screen_, stack_.blender, stack_.fonts};
  ServicePagesGraphics innDrawing_{inn_, ServicePagesGraphics::kInnCaptions, gfx_, canvas_,
                                   theme_, Words};
  ServicePagesGraphics lawDrawing_{law_, ServicePagesGraphics::kLawCaptions, gfx_, canvas_,
                                   theme_, Words};
  ui::GameWindows windows_{canvas_};
};

TEST_F(ServicePagesDrawingTest, TheInnsPages) {
  inn_.SetTitle("Innkeeper Bryn");
  inn_.Open(3, 0);
  // The first picture is the first page with nothing hovered.
  EXPECT_TRUE(test_support::Goldens::Matches(kSums, kPictures, "inn_first", Draw()));
  PressRow(inn_, 0);
  // Hovers row 1 (corner y + 97) on the choices page reached by the first press.
  inn_.MouseMove(inn_.Corner().x + 40, inn_.Corner().y + 60 + 37);
  EXPECT_TRUE(test_support::Goldens::Matches(kSums, kPictures, "inn_choices", Draw()));
  PressRow(inn_, 0);
  // The assertion stops the test before a wrong page could be compared as the questions picture.
  ASSERT_EQ(inn_.GetPage(), ServicePages::kQuestions);
  HoverLine(inn_, inn_.LinkLine());
  ASSERT_EQ(inn_.HoverRow(), inn_.LinkLine());
  EXPECT_TRUE(test_support::Goldens::Matches(kSums, kPictures, "inn_questions", Draw()));
}

TEST_F(ServicePagesDrawingTest, TheLawOfficesPages) {
  law_.SetTitle("Clerk Odo");
  law_.Open(3);
  // The law office's first page is captured with its first row hovered.
  law_.MouseMove(law_.Corner().x + 40, law_.Corner().y + 60);
  EXPECT_TRUE(test_support::Goldens::Matches(kSums, kPictures, "law_first", Draw()));
  PressRow(law_, 0);
  EXPECT_TRUE(test_support::Goldens::Matches(kSums, kPictures, "law_choices", Draw()));
  PressRow(law_, 0);
  ASSERT_EQ(law_.GetPage(), ServicePages::kQuestions);
  EXPECT_TRUE(test_support::Goldens::Matches(kSums, kPictures, "law_questions", Draw()));
}

}  // namespace
}  // namespace windows
