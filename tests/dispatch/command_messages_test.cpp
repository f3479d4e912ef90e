// The Command family: the text page, the notices and the ping's answer.
#include "dispatch/command_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../windows/info_fixtures.h"
#include "dispatch_fixture.h"
#include "game_fakes.h"
#include "support/chat_test_support.h"
#include "windows/memo_controller.h"

namespace dispatch::test {
namespace {

// Family byte for the Command messages.
constexpr std::uint8_t kCommand = 35;

class CommandMessagesTest : public ::testing::Test {
 protected:
  CommandMessagesTest() {
    DispatchServices& s = f_.services;
    recorder_.Connect(s);
    s.text = [](std::int32_t n) { return "T" + std::to_string(n); };
    s.infoMessages.memo = &memo_;
    s.infoMessages.clock = &f_.clock;
    // The lambda reads pingSent_ at each call, so a test can set the send time after the services
    // are wired.
    s.infoMessages.pingSent = [this] { return pingSent_; };
  }
  void Dispatch(std::uint8_t action, const std::string& fields) {
    f_.log.clear();
    f_.Dispatch(kCommand, action, fields);
  }

  DispatchFixture f_;
  RecordingGame recorder_{f_.log};
  test_support::FixedWidthMeasurer measurer_;
  // Built by an immediately called lambda so the memo receives its services at construction;
  // measurer_ is declared first, so it already exists when its address is taken.
  windows::MemoController memo_{[this] {
    windows::MemoServices s;
    s.measurer = &measurer_;
    return s;
  }()};
  std::int64_t pingSent_ = 0;
};

TEST_F(CommandMessagesTest, ATextPageHasOneToThreeParagraphs) {
  struct Case {
    const char* what;
    std::string fields;
    std::vector<std::string> labels;
  };
  // Fields are the title, then up to three paragraphs split by kSep. Empty paragraphs are skipped,
  // and a " " label separates the paragraphs that remain. A title alone gives one empty label.
  const Case cases[] = {
      {"one paragraph", "Rules" + kSep + "Be kind" + kSep + kSep, {"Be kind"}},
      {"the third only", "Rules" + kSep + "Be kind" + kSep + kSep + "No spam",
       {"Be kind", " ", "No spam"}},
      {"all three", "Rules" + kSep + "Be kind" + kSep + "Trade fair" + kSep + "No spam",
       {"Be kind", " ", "Trade fair", " ", "No spam"}},
      {"a title only", "Rules", {""}},
  };
  // The same memo serves every case; each text page replaces its title and labels.
  for (const Case& c : cases) {
    Dispatch(2, c.fields);
    EXPECT_TRUE(memo_.IsOpen()) << c.what;
    EXPECT_EQ(memo_.Title(), "Rules") << c.what;
    EXPECT_EQ(memo_.GetPageKind(), windows::MemoController::kTextPage) << c.what;
    EXPECT_EQ(memo_.Labels(), c.labels) << c.what;
  }
}

TEST_F(CommandMessagesTest, ANoticeGoesToTheStatusLineAndTheSystemTab) {
  Dispatch(13, "Server restarts soon");
  EXPECT_EQ(f_.log, (std::vector<std::string>{"status 3 'Server restarts soon'",
                                              "system line 23 2 'Server restarts soon'"}));
}

TEST_F(CommandMessagesTest, TheBoxNoticeBringsTheChatToTheFrontInGameOnly) {
  const std::vector<std::string> lines = {
      "local line 6 2 'T119' 'T309'", "global line 6 4 'T119' 'T309'", "system line 6 2 'T309'",
      "status 3 'T309'",             "game message 1 0 'T119' 'T308'", "sound 7"};
  // Outside hub state 3 the box notice has no effect at all.
  Dispatch(14, "");
  EXPECT_TRUE(f_.log.empty());

  f_.hub.SetState(3);
  f_.hub.SetSubState(11);
  // In sub-state 11 the notice writes the local, global and system lines, the status, a game
  // message and a sound.
  Dispatch(14, "");
  EXPECT_EQ(f_.log, lines);

  f_.hub.SetSubState(6);
  // From sub-state 6 the panel is switched and repainted first, and the sub-state becomes 11.
  Dispatch(14, "");
  std::vector<std::string> switched = {"panel 128", "panel repaint"};
  switched.insert(switched.end(), lines.begin(), lines.end());
  EXPECT_EQ(f_.log, switched);
  EXPECT_EQ(f_.hub.GetSubState(), 11);
}

TEST_F(CommandMessagesTest, ThePingsAnswerShowsTheTimeItTook) {
  pingSent_ = f_.clock.SteadyMilliseconds();
  f_.clock.Advance(250);
  // The ping was sent at the clock's current time and the clock then moved 250 ms, so the answer
  // reports 250.
  Dispatch(241, "");
  EXPECT_EQ(f_.log, (std::vector<std::string>{"sound 5",
                                              "quiet local line 7 0 'Client' 'Ping: 250  ms.'"}));
}

}  // namespace
}  // namespace dispatch::test
