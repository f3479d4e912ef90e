/*
 * Checks the two confirms that InfoConfirms registers into a PopupConfirms: an input action for
 * the question purpose and a form action for the report purpose. Each case builds a fresh
 * recorder, popups and confirms, then registers them with a paired-text function that turns n and
 * a flag into "P<n>a" or "P<n>b". It runs the action on the typed strings and compares the sent
 * lines and the message popup. So "P135a" and "P135b" are that function's output for 135.
 */
#include "input/info_confirms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/popup_confirms.h"
#include "support/request_recorder.h"
#include "ui/game_popups.h"

namespace input {
namespace {

// A one-byte string of value 255; the report case expects it between the name and the reason in
// one sent line.
const std::string kSep(1, static_cast<char>(255));

// The report window's two confirms: what each sends, and that each thanks
// the player with notice 135; the form closes itself, the input box is
// closed by the chain.
TEST(InfoConfirmsTest, TheQuestionAndTheReportGoToTheServer) {
  struct Case {
    const char* what;
    bool form;
    std::vector<std::string> typed;
    std::vector<std::string> sent;
  };
  const Case cases[] = {
      {"a question", false, {"where is the inn"}, {"48/20 where is the inn"}},
      {"a report", true, {"eve", "cheats"}, {"48/21 eve" + kSep + "cheats"}},
      {"a report without a reason", true, {"eve", ""}, {}},
  };
  for (const Case& c : cases) {
    test_support::RequestRecorder recorder;
    ui::GamePopups popups;
    PopupConfirms confirms;
    // The lambda makes every text request readable in the popup, so a test can tell which number
    // was asked for.
    InfoConfirms::Register(confirms, {&recorder.requests, &popups, [](std::int32_t n, bool second) {
                                        return "P" + std::to_string(n) + (second ? "b" : "a");
                                      }});
    if (c.form) {
      popups.OpenForm(InfoConfirms::kReportPurpose, 2, 2, 32, "Report Player", "");
      const PopupConfirms::FormAction* action = confirms.Form(InfoConfirms::kReportPurpose);
      ASSERT_NE(action, nullptr) << c.what;
      (*action)(c.typed);
      EXPECT_FALSE(popups.form.open) << c.what;
    } else {
      const PopupConfirms::InputAction* action = confirms.Input(InfoConfirms::kQuestionPurpose);
      ASSERT_NE(action, nullptr) << c.what;
      EXPECT_TRUE((*action)(c.typed[0])) << c.what;
    }
    EXPECT_EQ(recorder.sink.Lines(), c.sent) << c.what;
    // Every case expects the thanks message, including the report with an empty reason that sends
    // nothing.
    EXPECT_TRUE(popups.message.open) << c.what;
    EXPECT_EQ(popups.message.purpose, 0) << c.what;
    EXPECT_EQ(popups.message.caption, "P135a") << c.what;
    EXPECT_EQ(popups.message.text, "P135b") << c.what;
  }
}

}  // namespace
}  // namespace input
