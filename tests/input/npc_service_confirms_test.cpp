/*
 * Tests the popup confirms that NpcServiceConfirms registers for the priest, inn and law office
 * windows. Each purpose number looks up a box or input action in the PopupConfirms registry.
 * Running the action is expected either to send a request through the one shared recorder or to
 * open an input box, which is logged. The fixture builds all three controllers on that recorder,
 * and its sink carries kSession. Sent lines can then be compared with Request(...) fixtures, and
 * Sent drains the sink between checks.
 */
#include "input/npc_service_confirms.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../windows/item_fixtures.h"
#include "input/popup_confirms.h"
#include "support/logging_sfx.h"
#include "windows/inn_controller.h"
#include "windows/law_controller.h"
#include "windows/priest_controller.h"

namespace input {
namespace {

using windows::fixtures::Request;

// One byte of value 255. In the expected lines it splits the fields that follow a request, for
// example the request, then kSep, then the typed name.
const std::string kSep(1, static_cast<char>(255));
// Session id given to the recorder's sink. The inn's requests are expected to carry it as their
// first two-byte field.
constexpr std::int32_t kSession = 40;

// The three services with the registry of their confirms; texts read
// "T<n>", opened input boxes are logged.
class NpcServiceConfirmsTest : public ::testing::Test {
 protected:
  NpcServiceConfirmsTest() {
    recorder_.sink.sessionId = kSession;
    // The NpcServiceConfirms object is only a temporary. The tests below still run its actions
    // later through confirms_.
    NpcServiceConfirms({&priest_, &inn_, &law_, &recorder_.requests, InputLog(),
                        windows::fixtures::Text})
        .Register(confirms_);
  }
  // Returns a callback that writes each opened input box as "input <purpose> '<caption>' <filter>
  // <maxLength>". Both the confirms and the inn get one, so every box lands in log_.
  std::function<void(std::int32_t, const std::string&, std::int32_t, std::int32_t)> InputLog() {
    return [this](std::int32_t purpose, const std::string& caption, std::int32_t filter,
                  std::int32_t maxLength) {
      log_.push_back("input " + std::to_string(purpose) + " '" + caption + "' " +
                     std::to_string(filter) + " " + std::to_string(maxLength));
    };
  }
  // Returns the lines sent since the last call and empties the sink, so each check sees only what
  // its own action sent.
  std::vector<std::string> Sent() {
    std::vector<std::string> sent = recorder_.sink.Lines();
    recorder_.sink.sent.clear();
    return sent;
  }

  std::vector<std::string> log_;
  test_support::RequestRecorder recorder_;
  windows::PriestController priest_;
  // An immediately invoked lambda fills the services field by field. It takes only the address of
  // sfx_, which is declared later and is not yet built at this point.
  windows::InnController inn_{[this] {
    windows::InnServices s;
    s.pages.sfx = &sfx_;
    s.requests = &recorder_.requests;
    s.openInputBox = InputLog();
    return s;
  }()};
  // The law office gets only the request sink; the other two parts are left empty.
  windows::LawController law_{windows::LawServices{{}, &recorder_.requests, {}}};
  // Sounds go into log_ as well, so input boxes and sounds share one ordered log.
  test_support::LoggingSfx sfx_{log_};
  PopupConfirms confirms_;
};

TEST_F(NpcServiceConfirmsTest, ThePriestsBoxesSendItsNumberOnceOneCame) {
  struct Case {
    std::int32_t purpose;
    std::uint32_t number;
    std::string sent;
  };
  // Above 31 bits the number goes back with the four bytes it came with.
  const std::vector<Case> cases = {
      {20, 700, Request(46, 2, {{2, 700}})},
      {21, 3'000'000'000u, Request(46, 10, {{4, 3'000'000'000u}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.purpose);
    const PopupConfirms::BoxAction* action = confirms_.Message(c.purpose);
    ASSERT_NE(action, nullptr);
    // A fresh controller for each case drops the npc number left by the previous case, so the
    // first run of the action finds none.
    priest_ = windows::PriestController();
    EXPECT_TRUE((*action)().has_value()) << "the box closes";
    EXPECT_TRUE(Sent().empty()) << "no priest message came yet";
    // 700 goes back as a two-byte field with code 2. 3,000,000,000 becomes negative when cast to
    // int32, yet it is expected back with code 10 and a four-byte field.
    priest_.SetNpc(static_cast<std::int32_t>(c.number));
    (*action)();
    EXPECT_EQ(Sent(), std::vector<std::string>{c.sent});
  }
}

TEST_F(NpcServiceConfirmsTest, ThePriestsQuestionAsksForANameOfFourOrMore) {
  const PopupConfirms::BoxAction* question = confirms_.Question(4);
  ASSERT_NE(question, nullptr);
  const std::optional<PopupClose> close = (*question)();
  ASSERT_TRUE(close.has_value());
  EXPECT_FALSE(close->redraw);
  EXPECT_TRUE(close->reshow);
  // Purpose 6 is the input action fetched below, and 5 and 14 are the filter and maximum length
  // handed to the box.
  EXPECT_EQ(log_, std::vector<std::string>{"input 6 'T319' 5 14"});

  priest_.SetNpc(9);
  const PopupConfirms::InputAction* input = confirms_.Input(6);
  ASSERT_NE(input, nullptr);
  struct Case {
    std::string typed;
    std::vector<std::string> sent;
  };
  // Three letters close the box and send nothing. Four letters send the npc number 9 as four
  // bytes, followed by kSep and the name.
  for (const Case& c : {Case{"Bob", {}},
                        Case{"Bobo", {Request(46, 1, {{4, 9}}) + kSep + "Bobo"}}}) {
    EXPECT_TRUE((*input)(c.typed)) << "the box closes";
    EXPECT_EQ(Sent(), c.sent);
  }
}

TEST_F(NpcServiceConfirmsTest, TheInnsPriceBoxPaysWhileTheInnIsOpen) {
  const PopupConfirms::BoxAction* action = confirms_.Message(24);
  ASSERT_NE(action, nullptr);
  // The 5 given to Open is what the price request carries after the session id.
  inn_.Open(5, 0);
  const std::optional<PopupClose> close = (*action)();
  ASSERT_TRUE(close.has_value());
  EXPECT_FALSE(close->reshow);
  EXPECT_EQ(Sent(), std::vector<std::string>{Request(49, 2, {{2, kSession}, {2, 5}})});
  // Once the inn is closed, the same action sends nothing.
  inn_.Close();
  (*action)();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(NpcServiceConfirmsTest, TheInnsAnswersAndTheLawOfficesNamesGoToTheirWindows) {
  inn_.Open(5, 0);
  const PopupConfirms::InputAction* answer = confirms_.Input(11);
  ASSERT_NE(answer, nullptr);
  // The answers are collected. The first two answers keep the box open. The empty answer closes it
  // without being stored, and the third answer closes it and sends all three answers in one line.
  EXPECT_FALSE((*answer)("one"));
  EXPECT_TRUE((*answer)(""));
  EXPECT_FALSE((*answer)("two"));
  EXPECT_TRUE((*answer)("three"));
  // The line holds the session id, then the 5 from Open as its own encoded part, then each answer,
  // all split by kSep.
  EXPECT_EQ(Sent(), std::vector<std::string>{Request(49, 3, {{2, kSession}}) + kSep +
                                             world::fixtures::Encoded({{2, 5}}) + kSep + "one" +
                                             kSep + "two" + kSep + "three"});

  law_.Open(8);
  struct Case {
    std::int32_t purpose;
    std::string typed;
    std::vector<std::string> sent;
  };
  // Purposes 7 and 8 differ only in the one-byte kind, 1 or 2, sent before the office number 8
  // from Open. Names under four letters send nothing but still close the box.
  const std::vector<Case> cases = {
      {7, "abc", {}},
      {7, "abcd", {Request(47, 1, {{1, 1}, {4, 8}}) + kSep + "abcd"}},
      {8, "abc", {}},
      {8, "abcd", {Request(47, 1, {{1, 2}, {4, 8}}) + kSep + "abcd"}},
  };
  for (const Case& c : cases) {
    const PopupConfirms::InputAction* action = confirms_.Input(c.purpose);
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE((*action)(c.typed));
    EXPECT_EQ(Sent(), c.sent) << c.purpose << " " << c.typed;
  }
}

}  // namespace
}  // namespace input
