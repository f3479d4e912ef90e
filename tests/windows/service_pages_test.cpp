// The inn's and the law office's windows: their pages and what a press on
// each does, the back button, the inn's rest cool-down and its questions,
// the law office's names, scrolling and the window drag, and the two
// windows open together over the shared surfaces.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_window.h"
#include "item_fixtures.h"
#include "support/logging_sfx.h"
#include "support/request_recorder.h"
#include "ui/game_popups.h"
#include "windows/game_window_set.h"
#include "windows/inn_controller.h"
#include "windows/law_controller.h"
#include "windows/service_windows.h"
#include "windows/service_pages_window.h"
#include "windows/shared_graphics.h"

namespace windows {
namespace {

using fixtures::Request;
using Page = ServicePages::Page;

// Every press and hover is placed relative to kHome. Open puts the window there, and no test moves
// it before pressing.
constexpr platform::Point kAt = ServicePages::kHome;
constexpr std::int32_t kSession = 300;
constexpr std::int32_t kInnId = 12;
constexpr std::int32_t kOffice = 70000;
// A single 255 byte separating the fields of a request line.
const std::string kSep(1, static_cast<char>(255));

// A press on an option row of the first two pages.
platform::Point Row(std::int32_t r) { return {kAt.x + 40, kAt.y + 50 + 37 * r + 10}; }
// A press on a shown line of the text pages.
platform::Point Line(std::int32_t l) { return {kAt.x + 40, kAt.y + 47 + 16 * l + 5}; }

// Language texts read "T<n>"; the last text of each text page is its link.
// With long texts on, the question page's second text wraps to ten lines.
class ServicePagesTest : public ::testing::Test {
 protected:
  // Texts 393, 395, 329 and 332 get a leading "*", so they read as the links of their text pages.
  ServicePagesServices Pages() {
    ServicePagesServices s;
    s.sfx = &sfx_;
    s.measurer = &measurer_;
    s.text = [this](std::int32_t n) -> std::string {
      if (n == 393 || n == 395 || n == 329 || n == 332) return "*T" + std::to_string(n);
      // With longTexts_ set, text 391 becomes forty "abcd " words, which lengthens the question
      // page to 20 lines.
      if (n == 391 && longTexts_) {
        std::string text;
        for (int word = 0; word < 40; ++word) text += "abcd ";
        return text;
      }
      return "T" + std::to_string(n);
    };
    return s;
  }
  // Logs each input box as "input purpose 'caption' filter maxLength", for example "input 11 '1.
  // Q1' 2 12".
  std::function<void(std::int32_t, const std::string&, std::int32_t, std::int32_t)> InputLog() {
    return [this](std::int32_t purpose, const std::string& caption, std::int32_t filter,
                  std::int32_t maxLength) {
      log_.push_back("input " + std::to_string(purpose) + " '" + caption + "' " +
                     std::to_string(filter) + " " + std::to_string(maxLength));
    };
  }
  // Boxes, input boxes and closes all go into log_, the same log that sfx_ writes sounds to. Tests
  // can therefore check sounds and boxes in one order.
  InnServices Inn() {
    InnServices s;
    s.pages = Pages();
    s.requests = &recorder_.requests;
    s.showMessage = [this](std::int32_t buttons, std::int32_t purpose, const std::string& caption,
                           const std::string& text) {
      log_.push_back("box " + std::to_string(buttons) + " " + std::to_string(purpose) + " " +
                     caption + " " + text);
    };
    s.openInputBox = InputLog();
    s.closeInputBox = [this] { log_.push_back("close input"); };
    return s;
  }
  LawServices Law() { return LawServices{Pages(), &recorder_.requests, InputLog()}; }

  void Press(ServicePages& pages, platform::Point at) {
    pages.MouseDown(at.x, at.y);
    pages.MouseUp();
  }
  // The inn, open and turned to a page by presses.
  void InnOn(Page page, std::int32_t lock = 0) {
    // The three questions are set before Open. From the first page, row 0 leads to the choices
    // page, then row 0 to the questions page or row 1 to the confirm page.
    for (std::int32_t n = 0; n < 3; ++n) inn_.SetQuestion(n, "Q" + std::to_string(n + 1));
    inn_.Open(kInnId, lock);
    if (page == ServicePages::kFirst) return;
    Press(inn_, Row(0));
    if (page != ServicePages::kChoices) Press(inn_, Row(page == ServicePages::kQuestions ? 0 : 1));
    ASSERT_EQ(inn_.GetPage(), page);
  }
  std::vector<std::string> Sent() const { return recorder_.sink.Lines(); }
  // Clears both the log and the sent lines, so the next checks see only what follows.
  void Forget() {
    log_.clear();
    recorder_.sink.sent.clear();
  }

  bool longTexts_ = false;
  std::vector<std::string> log_;
  test_support::LoggingSfx sfx_{log_};
  FixedWidthMeasurer measurer_;
  test_support::RequestRecorder recorder_;
  InnController inn_{Inn()};
  LawController law_{Law()};

  // Every request that carries a session uses kSession.
  void SetUp() override { recorder_.sink.sessionId = kSession; }
};

// Each case reopens the inn on its from page, clears the logs, presses once, and checks the new
// page and the requests sent.
TEST_F(ServicePagesTest, APressActsOnThePageAsItWasBeforeIt) {
  struct Case {
    Page from;
    platform::Point at;
    Page to;
    std::vector<std::string> sent;
  };
  const std::vector<Case> cases = {
      {ServicePages::kFirst, Row(0), ServicePages::kChoices, {}},
      {ServicePages::kFirst, Row(1), ServicePages::kFirst, {Request(49, 1, {{2, kSession}, {2, kInnId}})}},
      {ServicePages::kChoices, Row(0), ServicePages::kQuestions, {}},
      {ServicePages::kChoices, Row(1), ServicePages::kConfirm, {}},
      // The link line (row 4) lies on the first page's option rows; the
      // request goes once and the new page takes nothing.
      {ServicePages::kConfirm, Line(4), ServicePages::kFirst, {Request(49, 4, {{2, kInnId}})}},
      // Lines that are not the link.
      {ServicePages::kConfirm, Line(0), ServicePages::kConfirm, {}},
      {ServicePages::kQuestions, Line(1), ServicePages::kQuestions, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " at " << c.at.y);
    InnOn(c.from);
    Forget();
    Press(inn_, c.at);
    EXPECT_EQ(inn_.GetPage(), c.to);
    EXPECT_EQ(Sent(), c.sent);
  }
}

// The question page holds texts 387, 391, 392 and 393, each followed by a blank, which puts
// "*T393" at index 6. The confirm page holds three texts, with its link at index 4.
TEST_F(ServicePagesTest, TheTextPagesHoldTheirTextsWithABlankAfterEachAndMarkTheLink) {
  InnOn(ServicePages::kQuestions);
  EXPECT_EQ(inn_.Lines(),
            (std::vector<std::string>{"T387", "", "T391", "", "T392", "", "*T393", ""}));
  EXPECT_EQ(inn_.LinkLine(), 6);
  InnOn(ServicePages::kConfirm);
  EXPECT_EQ(inn_.Lines(), (std::vector<std::string>{"T389", "", "T394", "", "*T395", ""}));
  EXPECT_EQ(inn_.LinkLine(), 4);
}

// Each Back plays sound 3 exactly once and empties the lines.
TEST_F(ServicePagesTest, BackClearsTheTextAndStepsTowardTheFirstPage) {
  struct Case {
    Page from;
    Page to;
  };
  for (const Case& c : {Case{ServicePages::kQuestions, ServicePages::kChoices},
                        Case{ServicePages::kConfirm, ServicePages::kChoices},
                        Case{ServicePages::kChoices, ServicePages::kFirst}}) {
    InnOn(c.from);
    log_.clear();
    inn_.Back();
    EXPECT_EQ(inn_.GetPage(), c.to);
    EXPECT_TRUE(inn_.Lines().empty());
    EXPECT_EQ(log_, std::vector<std::string>{"sound 3"});
  }
}

TEST_F(ServicePagesTest, TheWindowTestsItsBackButtonAndLeavesTheCloseZoneOfThePagePressed) {
  InnOn(ServicePages::kChoices);
  ServicePagesWindow window(inn_);
  // x 100 lies on the back button and on the first page's close button.
  window.MouseDown(kAt.x + 100, kAt.y + 260, false);
  EXPECT_EQ(inn_.GetPage(), ServicePages::kFirst);
  EXPECT_EQ(window.CloseZone(), ServicePages::kCloseButton);
  // The same point is pressed again, now on the first page.
  window.MouseDown(kAt.x + 100, kAt.y + 260, false);
  EXPECT_EQ(window.CloseZone(), ServicePages::kFirstCloseButton);
}

// The first press sends the rest request. After 19 ticks a second press sends nothing. One more
// tick makes 20, and the third press sends again.
TEST_F(ServicePagesTest, TwoRestPressesWithinTwentyTicksSendOneRequest) {
  InnOn(ServicePages::kFirst);
  Forget();
  Press(inn_, Row(1));
  for (int tick = 0; tick < 19; ++tick) inn_.Tick();
  Press(inn_, Row(1));
  EXPECT_EQ(Sent().size(), 1u);
  inn_.Tick();
  Press(inn_, Row(1));
  EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(ServicePagesTest, TheQuestionLinkAsksTheThreeQuestionsAndSendsTheAnswers) {
  InnOn(ServicePages::kQuestions);
  log_.clear();
  Press(inn_, Line(6));
  EXPECT_EQ(log_, (std::vector<std::string>{"sound 4", "input 11 '1. Q1' 2 12"}));
  struct Step {
    std::string typed;
    bool closes;
    std::vector<std::string> log;
    std::int32_t index;
  };
  const std::vector<Step> steps = {
      {"bread", false, {"close input", "sound 3", "input 11 '2. Q2' 2 12"}, 1},
      // An empty answer only closes the box.
      {"", true, {}, 1},
      {"ale", false, {"close input", "sound 3", "input 11 '3. Q3' 2 12"}, 2},
      {"seven", true, {}, 3},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.typed);
    log_.clear();
    // A non-empty answer before the last returns false and opens the next question. The empty one
    // returns true and leaves the index where it was. The last answer returns true and sends.
    EXPECT_EQ(inn_.Answer(s.typed), s.closes);
    EXPECT_EQ(log_, s.log);
    EXPECT_EQ(inn_.QuestionIndex(), s.index);
  }
  // One line goes out: the header with the session, then the encoded inn id, then the three
  // answers, all joined by the 255 byte.
  EXPECT_EQ(Sent(), std::vector<std::string>{Request(49, 3, {{2, kSession}}) + kSep +
                                             world::fixtures::Encoded({{2, kInnId}}) + kSep +
                                             "bread" + kSep + "ale" + kSep + "seven"});
  // The link starts them again from the first.
  Press(inn_, Line(6));
  EXPECT_EQ(inn_.QuestionIndex(), 0);
}

TEST_F(ServicePagesTest, TheRefusalByteAnswersTheQuestionLinkWithABox) {
  // Opening with lock 1 turns the link into a message box with caption T385 and text T404 instead
  // of an input box.
  InnOn(ServicePages::kQuestions, 1);
  log_.clear();
  Press(inn_, Line(6));
  EXPECT_EQ(log_, (std::vector<std::string>{"sound 4", "box 0 0 T385 T404"}));
}

TEST_F(ServicePagesTest, AClosedInnSendsNoRestAndNoAnswers) {
  InnOn(ServicePages::kQuestions);
  Forget();
  inn_.ConfirmRest();
  // While the inn is open, ConfirmRest sends the rest request with the session and the inn id.
  EXPECT_EQ(Sent(), std::vector<std::string>{Request(49, 2, {{2, kSession}, {2, kInnId}})});
  Press(inn_, Line(6));
  inn_.Answer("a");
  inn_.Answer("b");
  inn_.Close();
  Forget();
  // Close sets the inn id to -1. After that, ConfirmRest sends nothing, and Answer returns true
  // without sending.
  EXPECT_EQ(inn_.InnId(), -1);
  inn_.ConfirmRest();
  EXPECT_TRUE(inn_.Answer("c"));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ServicePagesTest, TheLawOfficeAsksForANameOnEitherTextPage) {
  struct Case {
    std::int32_t option;
    std::int32_t purpose;
    std::string caption;
    std::int32_t kind;
  };
  // Option 0 asks with purpose 7 and caption T333 and sends kind 1. Option 1 asks with purpose 8
  // and caption T334 and sends kind 2. Both use filter 4 and a maximum of 14.
  for (const Case& c : {Case{0, 7, "T333", 1}, Case{1, 8, "T334", 2}}) {
    law_.Open(kOffice);
    Press(law_, Row(1));
    EXPECT_EQ(law_.GetPage(), ServicePages::kFirst) << "the first page has one row";
    Press(law_, Row(0));
    Press(law_, Row(c.option));
    Forget();
    Press(law_, Line(6));
    EXPECT_EQ(log_, (std::vector<std::string>{
                        "sound 4", "input " + std::to_string(c.purpose) + " '" + c.caption + "' 4 14"}));
    // A three-letter name sends nothing. "abcd" is sent with the kind as one byte and the office
    // as four.
    law_.ConfirmName(c.purpose, "abc");
    EXPECT_TRUE(Sent().empty());
    law_.ConfirmName(c.purpose, "abcd");
    EXPECT_EQ(Sent(), std::vector<std::string>{
                          Request(47, 1, {{1, static_cast<std::uint32_t>(c.kind)}, {4, kOffice}}) +
                          kSep + "abcd"});
  }
  law_.Close();
  Forget();
  // Once the office is closed, a name of accepted length still sends nothing.
  law_.ConfirmName(7, "abcd");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ServicePagesTest, OnlyTheTextPagesScroll) {
  longTexts_ = true;
  InnOn(ServicePages::kChoices);
  // The choices page does not scroll, so the first line stays 0.
  inn_.ScrollDown();
  EXPECT_EQ(inn_.GetFirstLine(), 0);
  Press(inn_, Row(0));
  ASSERT_EQ(inn_.Lines().size(), 20u);
  for (int n = 0; n < 9; ++n) inn_.ScrollDown();
  EXPECT_EQ(inn_.GetFirstLine(), 8);
  EXPECT_EQ(inn_.GetThumbPos(), 152);
  inn_.ScrollUp();
  EXPECT_EQ(inn_.GetThumbPos(), 133);
  // A held arrow scrolls at the press and again on the fifth tick after it.
  inn_.MouseDown(kAt.x + 260, kAt.y + 50);
  EXPECT_EQ(inn_.GetFirstLine(), 6);
  for (int tick = 0; tick < 4; ++tick) inn_.Tick();
  EXPECT_EQ(inn_.GetFirstLine(), 6);
  inn_.Tick();
  EXPECT_EQ(inn_.GetFirstLine(), 5);
  inn_.MouseUp();
  inn_.Tick();
  EXPECT_EQ(inn_.GetFirstLine(), 5);
}

TEST_F(ServicePagesTest, TheWheelScrollsTheOpenInnsTextPage) {
  longTexts_ = true;
  ui::GamePopups popups;
  // The window set routes the wheel to the open inn's window.
  GameWindowSet set(popups);
  ServicePagesWindow window(inn_);
  set.Attach(kInn, &window);
  InnOn(ServicePages::kQuestions);
  // A wheel step with false scrolls down one line and reports that it was handled. A step with
  // true scrolls back up.
  EXPECT_TRUE(set.Wheel(false, {}, {}));
  EXPECT_EQ(inn_.GetFirstLine(), 1);
  EXPECT_TRUE(set.Wheel(true, {}, {}));
  EXPECT_EQ(inn_.GetFirstLine(), 0);
}

TEST_F(ServicePagesTest, TheHoverCountsTheRowsOfEachPage) {
  struct Case {
    bool law;
    Page page;
    platform::Point at;
    std::int32_t row;
  };
  const std::vector<Case> cases = {
      {false, ServicePages::kFirst, Row(1), 1},
      {true, ServicePages::kFirst, Row(1), -1},
      {true, ServicePages::kFirst, Row(0), 0},
      {false, ServicePages::kQuestions, Line(7), 7},
      // Past the last line.
      {false, ServicePages::kQuestions, Line(8), -1},
      {false, ServicePages::kChoices, {kAt.x + 260, kAt.y + 60}, -1},
  };
  for (const Case& c : cases) {
    // The cast gives both branches of the conditional the same type, ServicePages&.
    ServicePages& pages = c.law ? static_cast<ServicePages&>(law_) : inn_;
    if (c.law)
      law_.Open(kOffice);
    else
      InnOn(c.page);
    pages.MouseMove(c.at.x, c.at.y);
    EXPECT_EQ(pages.HoverRow(), c.row) << c.law << " " << c.page << " " << c.at.y;
  }
}

TEST_F(ServicePagesTest, TheDragStopsAtTheWindowsLimits) {
  inn_.Open(kInnId, 0);
  // Grabs the window 5 pixels inside its corner.
  inn_.MouseDown(kAt.x + 5, kAt.y + 5);
  // Pulling far up-left stops the corner at (10, 8) instead of following the pointer.
  inn_.MouseMove(0, 0);
  EXPECT_EQ(inn_.Corner(), (platform::Point{10, 8}));
  // Pulling far down-right stops the corner at (346, 19).
  inn_.MouseMove(600, 400);
  EXPECT_EQ(inn_.Corner(), (platform::Point{346, 19}));
}

TEST_F(ServicePagesTest, TheInnAndTheLawOfficeShareTheSurfacesOpenTogether) {
  std::vector<std::string> made;
  // Records each create, load and free, so the order of surface work can be compared at the end.
  SharedGraphics shared({[&] { made.push_back("create"); }, [&] { made.push_back("load"); },
                         [&] { made.push_back("free"); }});
  ServicePagesWindow innWindow(inn_);
  ServicePagesWindow lawWindow(law_);
  shared.AddUser(innWindow);
  shared.AddUser(lawWindow);
  ServiceWindows exclusions;
  // Opening one window hides the other service windows registered here.
  exclusions.Register(windows::kInn, [this] { inn_.Hide(); });
  exclusions.Register(kLaw, [this] { law_.Hide(); });
  InnServices innServices = Inn();
  innServices.pages.takeGraphics = [&] { shared.Take(); };
  innServices.pages.releaseGraphics = [&] { shared.Release(innWindow); };
  innServices.pages.hideServiceWindows = [&] { exclusions.Exclude(windows::kInn); };
  LawServices lawServices = Law();
  lawServices.pages.takeGraphics = [&] { shared.Take(); };
  lawServices.pages.releaseGraphics = [&] { shared.Release(lawWindow); };
  lawServices.pages.hideServiceWindows = [&] { exclusions.Exclude(kLaw); };
  // Reassigning the controllers installs the rewired services. Their lambdas hold these locals by
  // reference.
  inn_ = InnController(innServices);
  law_ = LawController(lawServices);

  inn_.Open(kInnId, 0);
  law_.Open(kOffice);
  EXPECT_TRUE(inn_.IsOpen()) << "the law office leaves the inn open";
  law_.Close();
  inn_.Close();
  // The log shows a create and a load for each open, and a single free only after both windows
  // have closed.
  EXPECT_EQ(made, (std::vector<std::string>{"create", "load", "create", "load", "free"}));
  law_.Open(kOffice);
  inn_.Open(kInnId, 0);
  // Opening the inn after the law office hides it, while the earlier law opening left the inn
  // open.
  EXPECT_FALSE(law_.IsOpen()) << "the inn hides the law office";
}

}  // namespace
}  // namespace windows
