/*
 * Checks the interface controller's timed and one-shot state: labelled status messages that expire
 * after slow ticks, a held status line, a screenshot block, the centre message, the screen shake,
 * repaint requests, and the gold drop warning reached through the request sender. Tick600 drives
 * the status, hold, screenshot and panel counters, while Tick drives the centre message and the
 * shake. Each Take method clears what it reports. The controller is built with a text lookup
 * giving "text" plus the number, a scripted random source, and a callback counting redraws.
 */
#include "ui/interface_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/random_source.h"
#include "protocol/packet_operator.h"
#include "support/request_recorder.h"
#include "ui/menu_fakes.h"
#include "ui/status_controller.h"

namespace ui {
namespace {

using menu_test::ScriptedRandom;

class InterfaceControllerTest : public ::testing::Test {
 protected:
  // random_ and redraws_ are declared before controller_, so both exist when its constructor
  // captures them.
  InterfaceControllerTest()
      : controller_({[](std::int32_t n) { return "text" + std::to_string(n); }, &random_,
                     [this] { ++redraws_; }}) {}

  ScriptedRandom random_;
  int redraws_ = 0;
  InterfaceController controller_;
};

// Kinds 1 to 4 take texts 38 to 41, 5 takes 55, 7 and 8 take 298 and 299, and 6, 9 and 10 take
// fixed words; 0 and anything outside 1 to 10 show the bare text. Each new message reports change
// 1 exactly once.
TEST_F(InterfaceControllerTest, StatusMessagesCarryTheLabelOfTheirKind) {
  const struct {
    std::int32_t kind;
    const char* shown;
  } cases[] = {
      {1, "[ text38 ] hello"},
      {2, "[ text39 ] hello"},
      {3, "[ text40 ] hello"},
      {4, "[ text41 ] hello"},
      {5, "[ text55 ] hello"},
      {6, "[ Npc ] hello"},
      {7, "[ text298 ] hello"},
      {8, "[ text299 ] hello"},
      {9, "[ Hotkey ] hello"},
      {10, "[ Locker ] hello"},
      {0, "hello"},
      {11, "hello"},
      {-1, "hello"},
  };
  for (const auto& c : cases) {
    controller_.SetStatusMessage(c.kind, "hello");
    EXPECT_EQ(controller_.StatusText(), c.shown) << c.kind;
    EXPECT_EQ(controller_.TakeStatusChanged(), 1) << c.kind;
    EXPECT_EQ(controller_.TakeStatusChanged(), 0) << c.kind;
  }
}

TEST_F(InterfaceControllerTest, AMessageExpiresAfterTenStepsOnce) {
  controller_.SetStatusMessage(3, "walk");
  controller_.TakeStatusChanged();
  // The first nine slow steps change nothing; the tenth reports 2, the expiry, once, and later
  // steps stay quiet.
  for (int step = 1; step < InterfaceController::kStatusSteps; ++step) {
    controller_.Tick600();
    EXPECT_EQ(controller_.TakeStatusChanged(), 0) << step;
  }
  controller_.Tick600();
  EXPECT_EQ(controller_.TakeStatusChanged(), 2);
  EXPECT_EQ(controller_.TakeStatusChanged(), 0);
  controller_.Tick600();
  EXPECT_EQ(controller_.TakeStatusChanged(), 0);
}

TEST_F(InterfaceControllerTest, ANewMessageRestartsTheTenSteps) {
  controller_.SetStatusMessage(0, "first");
  // Five steps into the first message, a second one restarts the count: nine more steps change
  // nothing, and the tenth expires it.
  for (int step = 0; step < 5; ++step) controller_.Tick600();
  controller_.SetStatusMessage(0, "second");
  controller_.TakeStatusChanged();
  for (int step = 0; step < 9; ++step) controller_.Tick600();
  EXPECT_EQ(controller_.TakeStatusChanged(), 0);
  controller_.Tick600();
  EXPECT_EQ(controller_.TakeStatusChanged(), 2);
}

TEST_F(InterfaceControllerTest, AHeldLineDropsMessagesForTwoSteps) {
  controller_.SetStatusMessage(0, "used an item");
  controller_.TakeStatusChanged();
  // While the line is held, new messages are dropped without marking a change; after two slow
  // steps, messages show and mark 1 again.
  controller_.HoldStatusLine();
  controller_.SetStatusMessage(0, "lost");
  EXPECT_EQ(controller_.StatusText(), "used an item");
  EXPECT_EQ(controller_.TakeStatusChanged(), 0);
  controller_.Tick600();
  controller_.SetStatusMessage(0, "lost too");
  EXPECT_EQ(controller_.StatusText(), "used an item");
  controller_.Tick600();
  controller_.SetStatusMessage(0, "shown");
  EXPECT_EQ(controller_.StatusText(), "shown");
  EXPECT_EQ(controller_.TakeStatusChanged(), 1);
}

TEST_F(InterfaceControllerTest, ScreenshotsAreBlockedForTwoSteps) {
  EXPECT_FALSE(controller_.ScreenshotBlocked());
  // The block lasts through one slow step and ends on the second.
  controller_.BlockScreenshots();
  EXPECT_TRUE(controller_.ScreenshotBlocked());
  controller_.Tick600();
  EXPECT_TRUE(controller_.ScreenshotBlocked());
  controller_.Tick600();
  EXPECT_FALSE(controller_.ScreenshotBlocked());
}

TEST_F(InterfaceControllerTest, TheCentreMessageShowsForItsStepsAndOneMore) {
  // Showing redraws once; two ticks keep the message, the third hides it with one more redraw, and
  // further ticks redraw nothing.
  controller_.ShowCenterMessage("You are frozen", 2);
  EXPECT_TRUE(controller_.CenterMessageShown());
  EXPECT_EQ(controller_.CenterMessageText(), "You are frozen");
  EXPECT_EQ(redraws_, 1);
  controller_.Tick();
  controller_.Tick();
  EXPECT_TRUE(controller_.CenterMessageShown());
  EXPECT_EQ(redraws_, 1);
  controller_.Tick();
  EXPECT_FALSE(controller_.CenterMessageShown());
  EXPECT_EQ(redraws_, 2);
  controller_.Tick();
  EXPECT_EQ(redraws_, 2);
}

TEST_F(InterfaceControllerTest, AShakeOfZeroRunsTenStepsWithinNinePixels) {
  // Offsets drawn: 9 positive, 9 negative, 0, 4 negative, then 1 negative from there on.
  random_.values = {9, 0, 9, 1, 0, 0, 4, 1};
  // Starting sets no offset and asks for no redraw; each of the ten ticks redraws, and the tenth
  // ends the shake at offset 0.
  controller_.StartShake(0);
  EXPECT_TRUE(controller_.ShakeActive());
  EXPECT_EQ(controller_.ShakeOffset(), 0);
  const int expected[] = {9, -9, 0, -4, -1, -1, -1, -1, -1};
  for (int offset : expected) {
    controller_.Tick();
    EXPECT_TRUE(controller_.ShakeActive());
    EXPECT_EQ(controller_.ShakeOffset(), offset);
  }
  controller_.Tick();
  EXPECT_FALSE(controller_.ShakeActive());
  EXPECT_EQ(controller_.ShakeOffset(), 0);
  EXPECT_EQ(redraws_, 10);
  // Each step draws an offset below the amplitude, then a sign.
  for (std::size_t i = 0; i < random_.bounds.size(); i += 2) {
    EXPECT_EQ(random_.bounds[i], 10);
    EXPECT_EQ(random_.bounds[i + 1], 2);
  }
  // Once the shake has ended, a tick redraws nothing.
  controller_.Tick();
  EXPECT_EQ(redraws_, 10);
}

TEST_F(InterfaceControllerTest, AStrongerShakeRunsLongerAndWider) {
  // Strength 2 runs 16 ticks with offsets drawn below 18, against 10 ticks and a bound of 10 for
  // strength 0.
  controller_.StartShake(2);
  int steps = 0;
  while (controller_.ShakeActive()) {
    controller_.Tick();
    ++steps;
  }
  EXPECT_EQ(steps, 16);
  EXPECT_EQ(random_.bounds.front(), 18);
}

TEST_F(InterfaceControllerTest, RepaintRequestsAreTakenOnce) {
  EXPECT_FALSE(controller_.TakeFullRepaint());
  // A request with n gives n+1 true takes: 0 gives one and 3 gives four. ClearFullRepaint drops
  // whatever is left.
  controller_.RequestFullRepaint(0);
  EXPECT_TRUE(controller_.TakeFullRepaint());
  EXPECT_FALSE(controller_.TakeFullRepaint());
  controller_.RequestFullRepaint(3);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(controller_.TakeFullRepaint()) << i;
  EXPECT_FALSE(controller_.TakeFullRepaint());
  controller_.RequestFullRepaint(3);
  controller_.ClearFullRepaint();
  EXPECT_FALSE(controller_.TakeFullRepaint());

  EXPECT_FALSE(controller_.TakePanelRepaint());
  // The panel request is a plain one-shot flag.
  controller_.RequestPanelRepaint();
  EXPECT_TRUE(controller_.TakePanelRepaint());
  EXPECT_FALSE(controller_.TakePanelRepaint());
}

TEST_F(InterfaceControllerTest, ALargeGoldDropAsksOnceByTheOwnLevelUntilTheGameIsEnteredAgain) {
  // Level 7 puts the threshold at 8000. 7999 is sent; the first 8000 is held back without turning
  // drop confirmation on, and a second 8000 goes through. ArmGoldDropWarning makes the next large
  // drop, 20000, held back again.
  auto status = std::make_unique<StatusController>();
  status->SetLevel(7);
  controller_.Tabs().status = std::move(status);
  test_support::RequestRecorder wire;
  wire.requests.SetDropWarningServices({&controller_, nullptr, nullptr, nullptr});
  // Compares the sink's count before and after sending a gold item, so the lambda tells whether
  // the drop reached the wire.
  const auto sent = [&wire](std::int32_t amount) {
    const std::size_t before = wire.sink.sent.size();
    wire.requests.SendItem24(protocol::PacketOperator::kGoldItemId, amount, 3, 4);
    return wire.sink.sent.size() > before;
  };
  // Level 7: from 7 x 1000 + 1000 gold on, the first drop asks instead.
  EXPECT_TRUE(sent(7999));
  EXPECT_FALSE(sent(8000));
  EXPECT_FALSE(controller_.IsDropConfirmationOn());
  EXPECT_TRUE(sent(8000));
  controller_.ArmGoldDropWarning();
  EXPECT_FALSE(sent(20000));
}

}  // namespace
}  // namespace ui
