// The sample data set's language texts and the client's own fixed texts in
// the boxes and places that show them, measured with the client's fonts (the
// game's faces resolved on a desktop whose default face is a wider one) and
// wrapped by the boxes' own drawing: a box shows what its size holds, so the
// texts must fit it whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/file_controller.h"
#include "core/string_container.h"
#include "graphics/gfx_controller.h"
#include "graphics/menu_graphics.h"
#include "platform/random_source.h"
#include "sampledata/table_writer.h"
#include "sampledata/text_writer.h"
#include "support/graphics_stack.h"
#include "support/pinned_fonts.h"
#include "support/sample_data_suite.h"
#include "themes/file_themes.h"
#include "ui/edits.h"
#include "ui/fonts_chat_measurer.h"
#include "ui/game_popups.h"
#include "ui/menu_renderer.h"
#include "windows/captcha_controller.h"
#include "windows/captcha_graphics.h"
#include "windows/crafter_controller.h"
#include "windows/labelled_list.h"
#include "windows/popup_graphics.h"
#include "windows/service_page_drawing.h"
#include "windows/service_pages_graphics.h"
#include "windows/window_lines.h"
#include "world/name_search.h"

namespace windows {
namespace {

// The popups' texts are face 1 at size 10, the game's and the menu's.
constexpr int kPopupFace = 1;
constexpr int kPopupSize = 10;
// A caption is one line, from 20 pixels into a box 290 wide.
constexpr int kCaptionWidth = PopupGraphics::kMessageWrap;
// The menu's message box wraps at 250 pixels, at 170 beside the keypad's
// help icon; its title runs from 60 pixels into the box, 290 wide, to 20
// short of its right edge, where the lines end.
constexpr int kMenuWrap = 250;
constexpr int kMenuTitleWidth = 290 - 20 - 60;
// A name as long as a new character's may be (the sample server allows 14
// letters), and the values the sample world puts into its boxes.
constexpr const char* kName = "Konstantinopel";
constexpr const char* kLargePrice = "50000";
// A question of a purpose above 1 starts its six lines afresh.
constexpr std::int32_t kQuestionPurpose = 2;

// One piece of what a box shows: a language text, a paired text's caption
// or message, a value the client puts in, or the widest name of a sample
// table.
struct Part {
  enum Kind {
    kText,
    kCaption,
    kMessage,
    kCommon,
    kValue,
    kGold,
    kLowerGold,
    kItem,
    kSkill,
    kClass
  };
  Kind kind;
  std::int32_t number = 0;
  std::string value = {};
};

Part T(std::int32_t n) {
  return {Part::kText, n};
}
Part C(std::int32_t n) {
  return {Part::kCaption, n};
}
Part M(std::int32_t n) {
  return {Part::kMessage, n};
}
Part Common(std::int32_t n) {
  return {Part::kCommon, n};
}
Part V(std::string value) {
  return {Part::kValue, 0, std::move(value)};
}
const Part kGold{Part::kGold};
const Part kLowerGold{Part::kLowerGold};
const Part kItem{Part::kItem};
const Part kSkill{Part::kSkill};
const Part kClass{Part::kClass};

enum class Box { kMessage, kQuestion, kInput, kMenuMessage, kKeypadHelp };

int CaptionRoom(Box box) {
  return box == Box::kMenuMessage || box == Box::kKeypadHelp ? kMenuTitleWidth : kCaptionWidth;
}

struct Shown {
  const char* where;
  Box box;
  std::vector<Part> caption;
  std::vector<Part> text;
};

// The boxes of the sample world's paths whose texts the client joins from
// language texts and values (a paired text shown alone is checked for every
// pair below).
const std::vector<Shown>& JoinedTexts() {
  static const std::vector<Shown> rows = {
      // The inn: the rest's price, the answers' result and refusals, and
      // the question page's link when the inn refuses the questions.
      {"inn rest", Box::kMessage, {T(400)}, {T(402), V("20 "), kGold}},
      {"inn answers", Box::kMessage, {T(385)}, {V("3 "), T(397)}},
      {"inn answers failed", Box::kMessage, {T(385)}, {T(396)}},
      {"inn no citizen", Box::kMessage, {T(385)}, {T(398)}},
      {"inn roll struck", Box::kMessage, {T(385)}, {T(399)}},
      {"inn answered before", Box::kMessage, {T(385)}, {T(404)}},
      // The priest, the law office and what too little gold brings.
      {"priest asks", Box::kQuestion, {C(112)}, {M(112)}},
      {"priest name", Box::kInput, {}, {T(319)}},
      {"priest request", Box::kMessage, {C(114)}, {V(kName), T(320)}},
      {"law complaint", Box::kInput, {}, {T(333)}},
      {"law withdrawal", Box::kInput, {}, {T(334)}},
      {"too little gold", Box::kMessage, {C(56)}, {M(56), V(" "), kLowerGold}},
      // The shop, the bank, the barber and the jukebox.
      {"shop buy",
       Box::kMessage,
       {T(123)},
       {T(141), V(" 99 "), kItem, V(" "), T(143), V(" "), V(kLargePrice), V(" "), kLowerGold,
        V(" ?")}},
      {"shop sell",
       Box::kMessage,
       {T(124)},
       {T(142), V(" 99 "), kItem, V(" "), T(143), V(" "), V(kLargePrice), V(" "), kLowerGold,
        V(" ?")}},
      {"bigger locker", Box::kMessage, {C(137)}, {M(137), V(kLargePrice), V(" "), kGold, V("?")}},
      {"bank too little gold", Box::kMessage, {C(56)}, {M(56), V(" "), kGold}},
      {"barber", Box::kMessage, {T(163)}, {T(165), V(" 200 "), kLowerGold, V("?")}},
      {"jukebox", Box::kMessage, {T(283)}, {T(284), V(" 25 "), kLowerGold, V("?")}},
      // The tutor's lessons.
      {"lesson", Box::kMessage, {C(131)}, {M(131), V(" "), kSkill, V("?")}},
      {"other class", Box::kMessage, {C(136)}, {M(136), V(" "), kClass, V(".")}},
      // The guild: its questions, the founding, the bank and its members.
      {"guild invitation",
       Box::kQuestion,
       {C(77)},
       {V(kName), V(" "), M(77), V(" "), T(206), V(" "), T(208), V(" "), T(224)}},
      {"guild applicant",
       Box::kQuestion,
       {C(86)},
       {V(kName), V(" "), M(86), V(" "), T(226), V(" "), kLowerGold, V(". "), T(227), V(" "),
        T(224)}},
      {"guild founding", Box::kMessage, {C(75)}, {M(75), V(" "), kLowerGold}},
      {"guild deposit", Box::kMessage, {C(97)}, {M(97), V(" "), kGold}},
      {"guild balance", Box::kMessage, {C(98)}, {M(98), V(" "), V(kLargePrice), V(" "), kGold}},
      {"guild member", Box::kMessage, {C(96)}, {V(kName), V(" "), M(96)}},
      {"guild name", Box::kInput, {}, {T(228)}},
      {"guild dismissal", Box::kInput, {}, {T(244)}},
      {"guild description", Box::kInput, {}, {T(220)}},
      // The friends and ignore lists.
      {"new friend", Box::kInput, {}, {T(157)}},
      {"ignored name", Box::kInput, {}, {T(156)}},
      // Other players' requests.
      {"trade request", Box::kMessage, {C(41)}, {V(kName), V(" "), M(41)}},
      {"party invitation", Box::kMessage, {C(37)}, {V(kName), V(" "), M(37)}},
      {"party request", Box::kMessage, {C(38)}, {V(kName), V(" "), M(38)}},
      // The menu: a character's deletion, the client's version, a ban and
      // the keypad's help.
      {"deletion warning",
       Box::kMenuMessage,
       {C(108)},
       {V("Character '"), V(kName), V("' "), M(108)}},
      {"deletion question",
       Box::kMenuMessage,
       {C(30)},
       {V("Character '"), V(kName), V("' "), M(30)}},
      {"old client", Box::kMenuMessage, {C(11)}, {M(11), V(" 0.3.30.")}},
      {"banned for now", Box::kMenuMessage, {C(17)}, {M(17), V(" 1440 minutes")}},
      {"keypad help", Box::kKeypadHelp, {T(41)}, {T(384)}},
  };
  return rows;
}

// A text of the menu's message box that stands as it is, under a title.
Shown InMenuBox(const char* where, Part title, const char* text) {
  return {where, Box::kMenuMessage, {std::move(title)}, {V(text)}};
}

// The client's own fixed texts in the boxes that show them, with what they
// join: a protocol number as wide as a byte's, the widest sample item.
const std::vector<Shown>& FixedTexts() {
  static const std::vector<Shown> rows = {
      // The menu's message box: the connection's, the account's and the
      // recovery's replies, and the checks of the menu's own boxes.
      InMenuBox(
          "protocol mismatch", C(11),
          "Incompatible server protocol ( 255 ) Use the latest client to connect this server."),
      InMenuBox("login refused", V("Login Refused"),
                "Too many account lookups from this connection. Try again in a few minutes."),
      InMenuBox("server busy", V("Server Busy"),
                "The server is very busy at this moment. Please try again shortly."),
      InMenuBox("too many sign-ups", V("Too many Signups"),
                "Too many signup attempts on this email, Please try again tomorrow"),
      InMenuBox("sign-up too busy", V("Too Busy"),
                "Sorry, the server currently too busy. Please try again in a minute."),
      InMenuBox("too many lookups", V("Too many attempts"),
                "Too many account lookups from this connection. Please wait a few minutes."),
      InMenuBox("recovery too busy", V("Too Busy"),
                "Sorry, the recover system is currently too busy. Please try again later."),
      InMenuBox("too many recovery mails", V("Too many attempts"),
                "Too many requests have been sent to this email, Please try again tomorrow."),
      InMenuBox("recovery disabled", V("Recover Disabled"),
                "Sorry, the recover system is currently disabled. Please try again later."),
      InMenuBox("recovery failed", V("Recovery Failed"),
                "An unexpected error occured during recovery. Please try again later."),
      InMenuBox("recovery complete", V("Recovery Complete"),
                "Congratulations, use the new password to login your account."),
      InMenuBox("recovery unsupported", V("Account Recover"),
                "The account recover feature is not supported on this server."),
      InMenuBox("skin lock", V("Skin Lock"),
                "The selected skin is not supported on this server, please pick another one."),
      InMenuBox("wrong PIN", V("Wrong PIN"),
                "Please enter the 7-digit code you received in your email."),
      InMenuBox("trailing blank", C(6),
                "Please remove the last spacebar token from your accountname and try again."),
      InMenuBox("leading blank", C(6),
                "Please remove the first spacebar token from your accountname and try again."),
      InMenuBox("no upper case", C(5),
                "At least 1 uppercase character ( A,B etc..) is required in your new password"),
      InMenuBox("no lower case", C(5),
                "At least 1 1owercase character ( a,b etc..) is required in your new password"),
      InMenuBox("no digit", C(5),
                "At least 1 number or token ( 1,2,#,$ etc..) is required in your new password"),
      // The game's message boxes and input boxes.
      {"character training",
       Box::kMessage,
       {V("Character training")},
       {V("Do you want to train?")}},
      {"skill training", Box::kMessage, {V("Skill training")}, {V("Do you want to train?")}},
      {"destroy item", Box::kMessage, {V("Destroy Item")}, {V("Destroy the "), kItem, V(" ?")}},
      {"craft",
       Box::kMessage,
       {V(CrafterController::kCraftCaption)},
       {V(CrafterController::kCraftQuestion), kItem, V("?")}},
      {"sign", Box::kMessage, {V("Sign")}, {}},
      {"title", Box::kInput, {}, {V("Congratulations, by which title do you want to be known?")}},
      {"question",
       Box::kInput,
       {},
       {V("Please enter your question, and we will try to get back to you.")}},
  };
  return rows;
}

// A fixed line of the client in its place: from a left edge (or centred on
// a middle) to a right edge, in the windows' face at a size.
struct FixedLine {
  const char* where;
  std::string text;
  int size;
  int left;
  int right;
  int middle = 0;
};
constexpr int kCentred = -1;

const std::vector<FixedLine>& FixedLines() {
  using CC = CaptchaController;
  using CG = CaptchaGraphics;
  // The recovery screen's panel: 241 pixels from x 358. The sign-up screen's
  // lines end where its e-mail address, from x 416, stands still: 176
  // pixels. The change-password prompt's labels end where its boxes begin.
  constexpr int kRecoveryPanelRight = 358 + 241;
  constexpr int kSignupRight = 416 + 176;
  constexpr int kPromptBoxes = 200;
  // The form's caption and text run inside its 330 pixels, 20 from each
  // edge; its labels end where the texts of its boxes begin.
  constexpr int kFormRight = 330 - 20;
  constexpr int kFormBoxes = 131;
  static const std::vector<FixedLine> rows = {
      // The captcha window's lines inside its picture: the title, the
      // invitation and the reward the sample world gives centred, the answer's label before the
      // answer box, the notice of missing letters over the letters' band.
      {"captcha title", CG::kCaption, CG::kSize, 20, CC::kWidth},
      {"captcha invitation", CG::kInvitation, CG::kSize, kCentred, CC::kWidth, CG::kCentre},
      {"captcha reward", "Reward: 250 exp", CG::kSize, kCentred, CC::kWidth, CG::kCentre},
      {"captcha answer label", CG::kAnswerLabel, CG::kSize, 22, CC::kBoxOffset.x},
      {"captcha missing letters", CG::kMissingNotice, CG::kSize, 32,
       CG::kBase.x + CG::kNoiseSlice.width},
      // The recovery and sign-up-code screens.
      {"recovery heading", "Password reset instructions:", 8, 370, kRecoveryPanelRight},
      {"recovery step 1", "1. Enter your accountname.", 8, 378, kRecoveryPanelRight},
      {"recovery step 2", "2. Receive an email with 7-digit code.", 8, 378, kRecoveryPanelRight},
      {"recovery step 3", "3. Enter the code in the next step.", 8, 378, kRecoveryPanelRight},
      {"recovery step 4", "4. Setup and confirm a new password.", 8, 378, kRecoveryPanelRight},
      {"sign-up heading", "A signup code has been send to your email.", 8, 370, kSignupRight},
      {"sign-up e-mail label", "email:", 8, 370, 416},
      {"sign-up step 1", "1. Receive an email with 7-digit code.", 8, 378, kSignupRight},
      {"sign-up step 2", "2. Enter the code in the next step.", 8, 378, kSignupRight},
      // The change-password prompt's labels.
      {"prompt account", "Account name", 8, 40, kPromptBoxes},
      {"prompt password", "Current password", 8, 40, kPromptBoxes},
      {"prompt new password", "New password", 8, 40, kPromptBoxes},
      {"prompt retyped password", "Retype password", 8, 40, kPromptBoxes},
      // The report form.
      {"report caption", "Report Player", 10, 20, kFormRight},
      {"report text", "Who do you want to report, and why?", 10, 20, kFormRight},
      {"report name", "Name", 10, 26, kFormBoxes},
      {"report reason", "Reason", 10, 26, kFormBoxes},
  };
  return rows;
}

// Lines the client draws in a window or the menu's busy box, by how it lays
// them out there.
enum class Room {
  kBusyTitle,   // one line of size 10 beside the busy picture
  kBusyHint,    // at most four lines of size 8, the busy box's own wrap
  kWindowLink,  // one line of a window's list: a wrapped link's rest is no link
  kWindowLine,  // one line of a window's wrapped lines (the tutor's link)
  kJukeboxRow,  // one line of size 8 from 76 pixels into the jukebox
  kOptionRow,   // one line of size 8 of an NPC window's option row
};

struct Placed {
  std::string where;
  Room room;
  std::vector<Part> text;
};

// The two lines of each option row of the inn's and the law office's pages.
void AddOptionRows(std::vector<Placed>& rows, const char* window,
                   const ServicePagesCaptions& captions) {
  for (const auto& page : {captions.first, captions.choices})
    for (const ServicePagesCaptions::Row& row : page)
      for (const std::int32_t n : {row.upper, row.lower})
        if (n != 0)
          rows.push_back(
              {std::string(window) + " row " + std::to_string(n), Room::kOptionRow, {T(n)}});
}

// The busy box that every entry shows, the report window's links, the
// tutor's link on its information page, the jukebox's song row for every song, and the option rows
// of the inn, the law office and the skill tutor (its counts as the sample world makes them).
std::vector<Placed> PlacedTexts() {
  std::vector<Placed> rows;
  for (std::int32_t n = 361; n <= 368; ++n)
    rows.push_back({"busy title", Room::kBusyTitle, {T(n)}});
  for (const std::int32_t n : {369, 370, 371, 372, 373, 374, 375, 382, 383})
    rows.push_back({"busy hint", Room::kBusyHint, {T(n)}});
  for (std::int32_t n = 379; n <= 381; ++n)
    rows.push_back({"report link", Room::kWindowLink, {T(n)}});
  rows.push_back({"tutor's link to start afresh", Room::kWindowLine, {T(352)}});
  for (std::int32_t n = 1; n <= sampledata::kCommonTextCount; ++n)
    rows.push_back({"song " + std::to_string(n), Room::kJukeboxRow, {T(164), V(" : "), Common(n)}});
  AddOptionRows(rows, "inn", ServicePagesGraphics::kInnCaptions);
  AddOptionRows(rows, "law office", ServicePagesGraphics::kLawCaptions);
  const std::vector<Part> tutorRows[] = {{T(335)}, {V("8"), T(336)}, {T(337)}, {V("8"), T(338)},
                                         {T(348)}, {T(353)},         {kSkill}, {T(339)}};
  for (const std::vector<Part>& row : tutorRows)
    rows.push_back({"tutor row", Room::kOptionRow, row});
  return rows;
}

class SampleTextsFitTest : public test_support::SampleDataSuite {
 protected:
  static void SetUpTestSuite() {
    test_support::PinFonts();
    SampleDataSuite::SetUpTestSuite();
  }

  void SetUp() override {
    ASSERT_TRUE(test_support::PinFonts().Available()) << "the pinned font files are missing";
    popups_.Connect({&edits_, {}, [] { return platform::Colour{0xFFFFFF}; }, {}});
    stack_.gfx.CreateMenuGraphics();
  }

  // What work gives, measured or drawn in a text pass of its own.
  template <class Work>
  auto InTextPass(Work work) {
    EXPECT_TRUE(stack_.fonts.BeginTextOnScreen());
    auto result = work();
    stack_.fonts.EndText();
    return result;
  }

  int Width(const std::string& text, int size = kPopupSize) {
    return InTextPass([&] {
      stack_.fonts.SetFace(kPopupFace);
      stack_.fonts.SetSize(size);
      return stack_.fonts.TextWidth(text);
    });
  }

  // The widest of the names, in the popups' font.
  template <class Records>
  std::string Widest(const Records& records) {
    std::string widest;
    for (const auto& record : records)
      if (Width(record.name) > Width(widest)) widest = record.name;
    return widest;
  }

  std::string Join(const std::vector<Part>& parts) {
    std::string joined;
    for (const Part& part : parts) {
      switch (part.kind) {
        case Part::kText:
          joined += texts_.GetText(part.number);
          break;
        case Part::kCaption:
          joined += texts_.GetPairedText(part.number, false);
          break;
        case Part::kMessage:
          joined += texts_.GetPairedText(part.number, true);
          break;
        case Part::kCommon:
          joined += texts_.GetCommonText(part.number);
          break;
        case Part::kValue:
          joined += part.value;
          break;
        case Part::kGold:
          joined += sampledata::SampleItems().front().name;
          break;
        case Part::kLowerGold:
          joined += world::NameSearch::Lower(sampledata::SampleItems().front().name);
          break;
        case Part::kItem:
          joined += Widest(sampledata::SampleItems());
          break;
        case Part::kSkill:
          joined += Widest(sampledata::SampleSkills());
          break;
        case Part::kClass:
          joined += Widest(sampledata::SampleClasses());
          break;
      }
    }
    return joined;
  }

  // Each row's caption fits its line and its text shows whole in its box.
  void ExpectShownWhole(const std::vector<Shown>& rows) {
    for (const Shown& row : rows) {
      const std::string caption = Join(row.caption);
      const std::string text = Join(row.text);
      EXPECT_LE(Width(caption), CaptionRoom(row.box)) << row.where << ": " << caption;
      EXPECT_EQ(ShownOf(row.box, text), text) << row.where;
    }
  }

  // What the box shows of the text, its wrapped lines joined: the text
  // itself when it fits.
  std::string ShownOf(Box box, const std::string& text) {
    return InTextPass([&] { return DrawnOf(box, text); });
  }

  std::string DrawnOf(Box box, const std::string& text) {
    switch (box) {
      case Box::kMessage: {
        popups_.ShowMessage(1, 0, "", text);
        graphics_.DrawMessageBoxTexts();
        const std::string shown = popups_.message.text + popups_.message.text2;
        popups_.CloseMessageBox();
        return shown;
      }
      case Box::kQuestion: {
        popups_.OpenQuestion(3, kQuestionPurpose, "", text);
        graphics_.DrawQuestionTexts();
        std::string shown;
        for (const std::string& line : popups_.question.lines) shown += line;
        popups_.CloseQuestion();
        return shown;
      }
      case Box::kInput: {
        popups_.OpenInputBox(0, text, 2, 12);
        graphics_.DrawInputBoxTexts();
        const std::string shown = popups_.input.caption + popups_.input.caption2;
        popups_.CloseInputBox();
        return shown;
      }
      case Box::kMenuMessage:
      case Box::kKeypadHelp: {
        std::string line1 = text, line2;
        stack_.gfx.Menu()->DrawMessageBoxTexts(0, 0, 0, 0, box == Box::kKeypadHelp, "", line1,
                                               line2);
        return line1 + line2;
      }
    }
    return {};
  }

  test_support::GraphicsStack stack_{"."};
  platform::SeededRandom random_{5};
  core::FileController files_{random_};
  core::StringContainer texts_{files_, 0};
  themes::FileThemes theme_{"./gfx/themes/", 0, 3};
  ui::Edits edits_{0xFFFFFF};
  ui::GamePopups popups_;
  PopupGraphics graphics_{popups_,
                          stack_.screen,
                          stack_.fonts,
                          stack_.gfx,
                          {&theme_,
                           &edits_,
                           [this](std::int32_t n) { return texts_.GetText(n); },
                           [](std::int32_t) { return std::string(); },
                           {}}};
};

TEST_F(SampleTextsFitTest, EveryPairFitsTheMessageBox) {
  for (std::int32_t n = 1; n <= sampledata::kPairCount; ++n) {
    const std::string caption = texts_.GetPairedText(n, false);
    const std::string message = texts_.GetPairedText(n, true);
    EXPECT_LE(Width(caption), kCaptionWidth) << "pair " << n << ": " << caption;
    EXPECT_EQ(ShownOf(Box::kMessage, message), message) << "pair " << n;
  }
}

TEST_F(SampleTextsFitTest, JoinedTextsFitTheirBoxes) {
  ExpectShownWhole(JoinedTexts());
}

TEST_F(SampleTextsFitTest, WindowAndBusyBoxLinesFitTheirRoom) {
  constexpr int kBusyTitleWidth = 200;
  constexpr std::size_t kBusyHintLines = 4;
  constexpr int kLineSize = 8;
  constexpr int kJukeboxRowWidth = 271 - 76 - 5;
  // From 78 pixels into the window to the end of the row's light, 16 + 232
  // pixels in: four short of the list's scroll column.
  constexpr int kOptionRowWidth = 16 + ServicePageDrawing::kRowHighlight.right - 78;
  static_assert(16 + ServicePageDrawing::kRowHighlight.right < ScrollBar::kColumnLeft);
  ui::FontsChatMeasurer measurer(stack_.fonts);
  for (const Placed& row : PlacedTexts()) {
    const std::string text = Join(row.text);
    switch (row.room) {
      case Room::kBusyTitle:
        EXPECT_LE(Width(text), kBusyTitleWidth) << row.where << ": " << text;
        break;
      case Room::kBusyHint: {
        const auto lines = InTextPass([&] {
          stack_.fonts.SetFace(kPopupFace);
          stack_.fonts.SetSize(kLineSize);
          return ui::MenuRenderer::WrapBusyText(
              text, ui::MenuRenderer::kBusyTextWidth,
              [this](std::string_view part) { return stack_.fonts.TextWidth(part); });
        });
        EXPECT_LE(lines.size(), kBusyHintLines) << row.where << ": " << text;
        break;
      }
      case Room::kWindowLink: {
        LabelledList list({0, 0}, &measurer, [] {});
        list.Add(text, "");
        EXPECT_EQ(list.Count(), 1) << row.where << ": " << text;
        break;
      }
      case Room::kWindowLine: {
        WindowLines lines;
        lines.AddLine(text, measurer);
        EXPECT_EQ(lines.Count(), 1) << row.where << ": " << text;
        break;
      }
      case Room::kJukeboxRow:
        EXPECT_LE(Width(text, kLineSize), kJukeboxRowWidth) << row.where << ": " << text;
        break;
      case Room::kOptionRow:
        EXPECT_LE(Width(text, kLineSize), kOptionRowWidth) << row.where << ": " << text;
        break;
    }
  }
}

// The client's own fixed texts, in the game's faces as they resolve on a
// desktop whose default face is a wider one.
TEST_F(SampleTextsFitTest, FixedTextsFitTheirPlaces) {
  ExpectShownWhole(FixedTexts());
  for (const FixedLine& line : FixedLines()) {
    const int width = Width(line.text, line.size);
    const int left = line.left == kCentred ? line.middle - width / 2 : line.left;
    EXPECT_GE(left, 0) << line.where << ": " << line.text;
    EXPECT_LE(left + width, line.right)
        << line.where << ": " << line.text << " (" << width << " px)";
  }
}

// The check itself: a text one word longer than two lines is cut.
TEST_F(SampleTextsFitTest, ATextLongerThanItsBoxIsCut) {
  std::string text = "word";
  while (Width(text) < 2 * kMenuWrap) text += " word";
  text += " cut";
  for (const Box box : {Box::kMessage, Box::kInput, Box::kMenuMessage})
    EXPECT_NE(ShownOf(box, text), text) << static_cast<int>(box);
}

}  // namespace
}  // namespace windows
