// The captcha window on a scripted random source: opening and its answer
// box, server and client challenges, the answers and renewals, the
// animation's ticks, the decoy's frames and the drag.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/random_source.h"
#include "support/logging_sfx.h"
#include "support/request_recorder.h"
#include "ui/edits.h"
#include "windows/captcha_controller.h"

namespace windows {
namespace {

// Hands out the queued numbers (each held below its bound), then `fallback`.
class ScriptedRandom final : public platform::RandomSource {
 public:
  // Returns 0 for a bound of zero or less, and clamps every value to bound - 1. For example,
  // fallback 25 with bound 24 gives 23, the letter X.
  int Next(int bound) override {
    if (bound <= 0) return 0;
    int value = fallback;
    if (!queue.empty()) {
      value = queue.front();
      queue.pop_front();
    }
    return value < bound ? value : bound - 1;
  }
  std::deque<int> queue;
  int fallback = 0;
};

class CaptchaControllerTest : public ::testing::Test {
 protected:
  // Each service either logs into log_, reads glyphs_ or points at a fixture member, so tests can
  // change these before a call.
  CaptchaServices Services() {
    CaptchaServices s;
    s.random = &random_;
    s.edits = &edits_;
    s.popupEditsColour = [] { return platform::Colour{0x123456}; };
    s.sfx = &sfx_;
    s.requests = &recorder_.requests;
    s.statusMessage = [this](std::int32_t kind, const std::string& text) {
      log_.push_back("status " + std::to_string(kind) + " " + text);
    };
    s.createGraphics = [this] { log_.push_back("create"); };
    s.freeGraphics = [this] { log_.push_back("free"); };
    s.glyphsReady = [this] { return glyphs_; };
    return s;
  }
  // Clears the answer box, types into whichever box has focus, then submits.
  void Answer(const std::string& typed) {
    edits_.SetText(CaptchaController::kAnswerBox, "");
    edits_.TypeText(typed);
    captcha_.Submit();
  }
  // The requests sent, as "family/action".
  std::vector<std::string> Sent() const {
    std::vector<std::string> sent;
    for (const auto& r : recorder_.sink.sent)
      sent.push_back(std::to_string(static_cast<int>(r.family)) + "/" + std::to_string(r.action));
    return sent;
  }

  ScriptedRandom random_;
  ui::Edits edits_{platform::Colour{0}};
  std::vector<std::string> log_;
  test_support::LoggingSfx sfx_{log_};
  test_support::RequestRecorder recorder_;
  bool glyphs_ = true;
  // Declared last, so the members that Services refers to already exist when it is built.
  CaptchaController captcha_{Services()};
};

TEST_F(CaptchaControllerTest, OpeningDrawsItsPlaceAndAddsTheAnswerBox) {
  // The chat line is the box that focus goes back to when the captcha closes.
  edits_.Add(CaptchaController::kChatLine, 3, 10, 400, 300, 20);
  // x, y, phase, seven offsets, the hidden pair.
  random_.queue = {19, 15, 3, 0, 1, 2, 3, 4, 4, 4, 2, 4};
  EXPECT_TRUE(captcha_.Open(7, "abcde", 250));
  EXPECT_TRUE(captcha_.IsOpen());
  EXPECT_EQ(captcha_.Corner(), (platform::Point{219, 75}));
  EXPECT_EQ(captcha_.Phase(), 30);
  EXPECT_EQ(captcha_.LetterOffset(4), 4);
  EXPECT_TRUE(captcha_.LetterHidden(3));
  EXPECT_TRUE(captcha_.LetterHidden(5));
  EXPECT_FALSE(captcha_.LetterHidden(1));
  // A server text is kept in upper case.
  EXPECT_EQ(captcha_.Challenge(), "ABCDE");
  EXPECT_TRUE(captcha_.FromServer());
  EXPECT_EQ(captcha_.Id(), 7);
  EXPECT_EQ(captcha_.Reward(), 250u);
  EXPECT_FALSE(captcha_.GlyphsMissing());
  ASSERT_TRUE(edits_.HasFocus(CaptchaController::kAnswerBox));
  // Upper case, five letters, no blanks.
  edits_.TypeText("ab c1defg");
  EXPECT_EQ(edits_.GetText(CaptchaController::kAnswerBox), "ABCDE");
  EXPECT_EQ(log_, (std::vector<std::string>{"create"}));

  // A new challenge closes the shown one first; missing glyphs leave the box.
  glyphs_ = false;
  // The shown challenge is freed before the new graphics are created. Without glyphs Open returns
  // false, but the box stays, empty and focused.
  EXPECT_FALSE(captcha_.Open(8, "VWXYZ", 0));
  EXPECT_TRUE(captcha_.GlyphsMissing());
  EXPECT_EQ(log_, (std::vector<std::string>{"create", "free", "create"}));
  EXPECT_EQ(edits_.GetText(CaptchaController::kAnswerBox), "");
  EXPECT_TRUE(edits_.HasFocus(CaptchaController::kAnswerBox));
}

TEST_F(CaptchaControllerTest, OnlyAFiveLetterTextIsTheServers) {
  const struct {
    const char* text;
    bool fromServer;
    const char* challenge;
  } cases[] = {
      {"QRSTU", true, "QRSTU"},
      {"abcd", false, "CCCCC"},
      {"", false, "CCCCC"},
      {"ABCDEFG", false, "CCCCC"},
  };
  for (const auto& c : cases) {
    random_.fallback = 2;
    captcha_.SetText(4, c.text);
    EXPECT_EQ(captcha_.FromServer(), c.fromServer) << c.text;
    EXPECT_EQ(captcha_.Challenge(), c.challenge) << c.text;
    EXPECT_EQ(captcha_.Id(), 4);
  }
  // Client letters run from "A" to "X" only.
  random_.fallback = 25;
  captcha_.SetText(4, "");
  EXPECT_EQ(captcha_.Challenge(), "XXXXX");
}

TEST_F(CaptchaControllerTest, TheAnswersOfAServerChallenge) {
  captcha_.Open(7, "ABCDE", 250);
  log_.clear();
  // A short answer plays sound 52 and shows a status line, and sends nothing.
  Answer("abc");
  EXPECT_EQ(log_, (std::vector<std::string>{
                      "sound 52", "status 3 Please enter the 5 characters of the captcha."}));
  EXPECT_TRUE(Sent().empty());
  log_.clear();
  Answer("abcde");
  EXPECT_TRUE(log_.empty());
  ASSERT_EQ(Sent(), (std::vector<std::string>{"249/3"}));
  // A full answer is sent as 249/3, with the answer at the end of its fields.
  EXPECT_TRUE(recorder_.sink.sent[0].fields.ends_with("ABCDE"));
  // It waits for the server.
  EXPECT_TRUE(captcha_.IsOpen());
}

// Wrong answers one to four each play sound 52, clear the box and raise the count.
TEST_F(CaptchaControllerTest, TheFifthWrongAnswerInARowRenewsTheChallenge) {
  captcha_.Open(7, "ABCDE", 250);
  for (int i = 1; i <= 4; ++i) {
    log_.clear();
    Answer("VVVVV");
    EXPECT_EQ(log_, (std::vector<std::string>{
                        "sound 52", "status 3 Wrong captcha answer, please try again."}));
    EXPECT_EQ(edits_.GetText(CaptchaController::kAnswerBox), "");
    EXPECT_EQ(captcha_.WrongCount(), i);
  }
  EXPECT_TRUE(Sent().empty());
  log_.clear();
  Answer("VVVVV");
  // The fifth wrong answer plays sound 53, resets the count and sends 249/1. The four answers
  // after it are counted afresh and send nothing.
  EXPECT_EQ(log_.front(), "sound 53");
  EXPECT_EQ(captcha_.WrongCount(), 0);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"249/1"}));
  recorder_.sink.sent.clear();
  for (int i = 0; i < 4; ++i) Answer("VVVVV");
  EXPECT_TRUE(Sent().empty());

  // A client challenge draws five new letters at once instead.
  random_.fallback = 1;
  captcha_.OpenLocal(1, 0);
  ASSERT_EQ(captcha_.Challenge(), "BBBBB");
  random_.fallback = 3;
  for (int i = 0; i < 5; ++i) Answer("VVVVV");
  // The client challenge is renewed on its own fifth wrong answer, from fallback 3, so it becomes
  // DDDDD.
  EXPECT_EQ(captcha_.Challenge(), "DDDDD");
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(captcha_.IsOpen());
}

TEST_F(CaptchaControllerTest, ASolvedClientChallengeClosesAndSendsOnlyWithAReward) {
  const struct {
    std::uint32_t reward;
    std::vector<std::string> sent;
  } cases[] = {{0, {}}, {50, {"249/3"}}};
  edits_.Add(CaptchaController::kChatLine, 3, 10, 400, 300, 20);
  for (const auto& c : cases) {
    recorder_.sink.sent.clear();
    random_.fallback = 0;
    captcha_.OpenLocal(1, c.reward);
    log_.clear();
    Answer("aaaaa");
    EXPECT_EQ(Sent(), c.sent) << c.reward;
    EXPECT_EQ(log_, (std::vector<std::string>{"sound 17", "free"})) << c.reward;
    EXPECT_FALSE(captcha_.IsOpen());
    EXPECT_TRUE(edits_.HasFocus(CaptchaController::kChatLine));
    edits_.TypeText("x");
    EXPECT_EQ(edits_.GetText(CaptchaController::kAnswerBox), "");
  }
}

TEST_F(CaptchaControllerTest, TheTicksSwayTheLettersAndMoveTheHiddenPair) {
  random_.fallback = 0;
  captcha_.Open(7, "ABCDE", 1);
  ASSERT_EQ(captcha_.Phase(), 0);
  // Phase 0 gives a sway of 8.
  EXPECT_EQ(captcha_.Sway(), 8);
  random_.fallback = 3;
  for (int i = 0; i < 10; ++i) captcha_.Tick();
  // Nothing redrawn before the 11th tick or a phase at 40.
  EXPECT_EQ(captcha_.LetterOffset(1), 0);
  EXPECT_TRUE(captcha_.LetterHidden(1));
  captcha_.Tick();
  // The 11th tick moves the hidden pair using fallback 3, but the offsets stay as they were until
  // the 40th tick.
  EXPECT_TRUE(captcha_.LetterHidden(4));
  EXPECT_FALSE(captcha_.LetterHidden(1));
  EXPECT_EQ(captcha_.LetterOffset(1), 0);
  for (int i = 11; i < 40; ++i) captcha_.Tick();
  EXPECT_EQ(captcha_.LetterOffset(1), 3);
  const struct {
    int phase;
    int sway;
  } sways[] = {{60, 14}, {70, 13}, {130, 7}, {139, 7}, {140, 8}};
  int phase = 40;
  for (const auto& s : sways) {
    while (phase < s.phase) {
      captcha_.Tick();
      ++phase;
    }
    EXPECT_EQ(captcha_.Sway(), s.sway) << s.phase;
  }
  EXPECT_EQ(captcha_.Phase(), 0);
  captcha_.Close();
  // Once the window is closed, a tick leaves the phase where it is.
  captcha_.Tick();
  EXPECT_EQ(captcha_.Phase(), 0);
}

TEST_F(CaptchaControllerTest, TheDecoyShowsInTheLastFramesOfEachCycle) {
  captcha_.Open(7, "ABCDE", 1);
  const struct {
    int fallback;
    std::vector<int> frames;
  } cases[] = {{0, {13, 14, 15, 16, 17}}, {3, {16, 17}}};
  for (const auto& c : cases) {
    random_.fallback = c.fallback;
    std::vector<int> shown;
    for (int cycle = 0; cycle < 2; ++cycle)
      for (int frame = 1; frame <= 17; ++frame)
        if (captcha_.NextFrame().decoy && cycle == 1) shown.push_back(frame);
    EXPECT_EQ(shown, c.frames) << c.fallback;
  }
  // The queue is loaded again after frames 1 to 12, so frame 13 reads these picks from the start.
  random_.queue = {29, 159, 0, 23, 3, 1};
  for (int frame = 1; frame < 13; ++frame) captcha_.NextFrame();
  random_.queue = {29, 159, 0, 23, 3, 1};
  const CaptchaController::FramePicks picks = captcha_.NextFrame();
  EXPECT_EQ(picks.noise, (platform::Point{29, 159}));
  ASSERT_TRUE(picks.decoy);
  // Pick 23 is X, the last client letter.
  EXPECT_EQ(picks.decoy->letter, 'X');
  EXPECT_EQ(picks.decoy->slot, 3);
  EXPECT_EQ(picks.decoy->drop, 1);
}

TEST_F(CaptchaControllerTest, TheWindowStopsAtItsLimitsWithTheBoxAndTheButtonSubmits) {
  random_.fallback = 0;
  captcha_.Open(7, "ABCDE", 1);
  const struct {
    platform::Point to, corner;
  } cases[] = {{{1000, 1000}, {404, 123}}, {{-50, -50}, {10, 8}}, {{100, 90}, {100, 90}}};
  for (const auto& c : cases) {
    const platform::Point grab{captcha_.Corner().x + 5, captcha_.Corner().y + 5};
    captcha_.MouseDown(grab.x, grab.y, false);
    captcha_.MouseMove(c.to.x + 5, c.to.y + 5);
    captcha_.MouseUp();
    EXPECT_EQ(captcha_.Corner(), c.corner);
  }
  // The answer box followed to (218, 206).
  EXPECT_TRUE(edits_.FocusClicked(platform::Point{219, 207}));
  EXPECT_TRUE(edits_.HasFocus(CaptchaController::kAnswerBox));
  captcha_.MouseMove(100 + 150, 90 + 150);
  EXPECT_TRUE(captcha_.ConfirmHover());
  edits_.TypeText("abcde");
  // Pressing the confirm button submits on MouseDown, and the later move shows that this press did
  // not start a drag.
  captcha_.MouseDown(100 + 150, 90 + 150, false);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"249/3"}));
  captcha_.MouseMove(100 + 160, 90 + 160);
  EXPECT_EQ(captcha_.Corner(), (platform::Point{100, 90}));
}

}  // namespace
}  // namespace windows
