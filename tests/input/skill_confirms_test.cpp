// What confirming the skills tab's and the skill master's popups does, row
// by row of the registry, against the real skill master window over a
// recorder of requests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/popup_confirms.h"
#include "input/skill_confirms.h"
#include "protocol/number_code.h"
#include "support/request_recorder.h"
#include "windows/learn_controller.h"
#include "world/skill_values.h"
#include "world/table_fixtures.h"

namespace input {
namespace {

// Every query answers zero or false, except KnowsSpell, which is true for id 1 only.
class Learner final : public windows::LearnerService {
 public:
  std::int32_t ClassId() const override { return 0; }
  std::int32_t Level() const override { return 0; }
  std::int32_t Statistic(std::int32_t) const override { return 0; }
  std::int32_t Gold() const override { return 0; }
  bool KnowsSkill(std::int32_t) const override { return false; }
  bool KnowsSpell(std::int32_t id) const override { return id == 1; }
};

class SkillConfirmsTest : public ::testing::Test {
 protected:
  // The window is opened with 7, which every expected request below encodes as its first
  // four-character number.
  SkillConfirmsTest() {
    windows::LearnServices s;
    s.skills = &skills_;
    s.learner = &learner_;
    s.requests = &recorder_.requests;
    // The box only logs its purpose, so a refused name shows up in the log as "box 0".
    s.showMessage = [this](std::int32_t, std::int32_t purpose, const std::string&,
                           const std::string&) { log_.push_back("box " + std::to_string(purpose)); };
    learn_ = std::make_unique<windows::LearnController>(std::move(s));
    learn_->Open("Master", 7);
    // The train callback only logs "train", which is all that confirming purpose 19 should do.
    SkillConfirms({learn_.get(), [this] { log_.push_back("train"); }}).Register(confirms_);
  }
  // Encodes v in width characters of the protocol's number code, the same way the requests are
  // built.
  static std::string N(std::uint32_t v, int width) {
    return protocol::NumberCode::EncodeNumber(v, width);
  }

  // One piece holding a single record named "heal"; the forget test's "Heal" is accepted against
  // it, so that lookup ignores the capital.
  world::SkillValues skills_ = world::fixtures::LoadedFrom<world::SkillValues>(
      {world::fixtures::OnePiece(std::vector{world::fixtures::Named<world::SkillValue>("heal")},
                                 1)});
  Learner learner_;
  test_support::RequestRecorder recorder_;
  std::vector<std::string> log_;
  std::unique_ptr<windows::LearnController> learn_;
  PopupConfirms confirms_;
};

TEST_F(SkillConfirmsTest, TheMessagePurposes) {
  struct Case {
    std::int32_t purpose;
    std::vector<std::string> requests;
    std::vector<std::string> log;
    bool reshow;
  };
  // Purpose 19 only trains; 22 sends 16/9 with the window's 7 and a 0; 23 sends 16/25 with 7 and
  // is the only row that leaves the boxes hidden.
  const Case cases[] = {
      {19, {}, {"train"}, true},
      {22, {"16/9 " + N(7, 4) + N(0, 2)}, {}, true},
      {23, {"16/25 " + N(7, 4)}, {}, false},
  };
  for (const Case& c : cases) {
    // Both are cleared for each row, so each row's expectations cover only what its own confirm
    // did.
    recorder_.sink.sent.clear();
    log_.clear();
    const PopupConfirms::BoxAction* action = confirms_.Message(c.purpose);
    ASSERT_NE(action, nullptr) << c.purpose;
    // Every row must close with a redraw and input given back, and without a sound.
    const std::optional<PopupClose> close = (*action)();
    ASSERT_TRUE(close) << c.purpose;
    EXPECT_TRUE(close->redraw) << c.purpose;
    EXPECT_TRUE(close->enableInput) << c.purpose;
    EXPECT_FALSE(close->sound) << c.purpose;
    EXPECT_EQ(close->reshow, c.reshow) << c.purpose;
    EXPECT_EQ(recorder_.sink.Lines(), c.requests) << c.purpose;
    EXPECT_EQ(log_, c.log) << c.purpose;
  }
}

TEST_F(SkillConfirmsTest, TheForgetPromptSendsOnlyForAKnownName) {
  const PopupConfirms::InputAction* forget = confirms_.Input(9);
  ASSERT_NE(forget, nullptr);
  // An unknown name is refused: false is returned, a purpose-0 box is shown and nothing is sent.
  EXPECT_FALSE((*forget)("bolt"));
  EXPECT_EQ(log_, (std::vector<std::string>{"box 0"}));
  EXPECT_TRUE(recorder_.sink.sent.empty());
  // A known name is accepted, and the request carries the window's 7 and the spell's 1.
  EXPECT_TRUE((*forget)("Heal"));
  EXPECT_EQ(recorder_.sink.Lines(), (std::vector<std::string>{"16/4 " + N(7, 4) + N(1, 2)}));
}

TEST_F(SkillConfirmsTest, WithoutATrainButtonPurpose19HasNoRow) {
  PopupConfirms confirms;
  // With an empty train callback, purpose 19 gets no row, while the other purposes are still
  // registered.
  SkillConfirms({learn_.get(), {}}).Register(confirms);
  EXPECT_EQ(confirms.Message(19), nullptr);
  EXPECT_NE(confirms.Message(22), nullptr);
}

}  // namespace
}  // namespace input
