// The intro as the hub's 240 ms steps drive it and the intro renderer draws
// it, and the credits' timing as the hub's 60 ms ticks scroll them.
#include <gtest/gtest.h>

#include "support/test_pictures.h"
#include "ui/intro_controller.h"
#include "ui/intro_renderer.h"
#include "ui/menu_harness.h"

namespace ui {
namespace {

// Fixture that builds a hub holding only an intro controller, with the harness's graphics as its
// graphics service. It also builds an IntroRenderer over the same controller and screen, whose
// present callback counts how many times it presented.
class IntroTimelineTest : public MenuHarness {
 protected:
  IntroTimelineTest() {
    auto intro = std::make_unique<IntroController>();
    // A raw pointer is kept because ownership moves into the hub. It stays valid as long as
    // introHub_ lives.
    intro_ = intro.get();
    core::HubControllers controllers;
    controllers.intro = std::move(intro);
    core::HubServices services;
    services.graphics = &gfx_;
    introHub_ =
        std::make_unique<core::AnimationController>(false, std::move(controllers), services);
    introRenderer_ =
        std::make_unique<IntroRenderer>(*intro_, gfx_, screen_, [this] { ++presents_; });
  }

  // What one render pass after the step shows: "white", "logo", or "" when
  // it drew nothing.
  std::string StepAndRender() {
    // The screen is cleared to grey 0x404040 so that any drawing shows. A pass that presented
    // nothing must leave the screen grey. If nothing differs from white, the whole screen was
    // filled white. Otherwise the 358x187 area at (141, 125) must match the intro logo pixel for
    // pixel.
    introHub_->Step240();
    screen_.Clear(0x404040);
    const int before = presents_;
    introRenderer_->Render();
    if (presents_ == before) {
      EXPECT_EQ(testpictures::ChangedBox(screen_, 0x404040), platform::Rect{});
      return "";
    }
    if (testpictures::ChangedBox(screen_, 0xFFFFFF) == platform::Rect{}) return "white";
    platform::Surface logo(358, 187);
    logo.BltFast(0, 0, screen_, platform::Rect::FromSize(141, 125, 358, 187));
    EXPECT_TRUE(testpictures::SamePixels(gfx_.Intro()->Logo(), logo));
    return "logo";
  }

  IntroController* intro_ = nullptr;
  std::unique_ptr<core::AnimationController> introHub_;
  std::unique_ptr<IntroRenderer> introRenderer_;
};

TEST_F(IntroTimelineTest, WhiteThenTheLogoThenWhiteThenTheMenu) {
  ASSERT_EQ(introHub_->GetState(), core::kStateIntro);
  ASSERT_NE(gfx_.Intro(), nullptr);
  std::vector<std::string> shown;
  // Eighteen steps show this pattern: two white frames, the logo, nine empty passes, three white
  // frames and three more empty passes. The hub stays in the intro state throughout.
  for (int step = 1; step <= 18; ++step) shown.push_back(StepAndRender());
  const std::vector<std::string> expected = {"white", "white", "logo",  "", "", "",
                                             "",      "",      "",      "", "", "",
                                             "white", "white", "white", "", "", ""};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(introHub_->GetState(), core::kStateIntro);

  // The nineteenth step leaves the intro for the main menu screen.
  introHub_->Step240();
  EXPECT_EQ(introHub_->GetState(), core::kStateMenu);
  EXPECT_EQ(introHub_->GetSubState(), core::kScreenMain);
  EXPECT_EQ(gfx_.Intro(), nullptr) << "the intro graphics go with the intro";
  // After the switch the intro graphics are gone, so even a fresh white request draws nothing.
  intro_->SetWhiteRequest(true);
  screen_.Clear(0x404040);
  introRenderer_->Render();
  EXPECT_EQ(testpictures::ChangedBox(screen_, 0x404040), platform::Rect{})
      << "nothing draws from freed intro graphics";
}

// Counts the background reloads the end of the credits asks for.
class BackgroundLoads final : public core::GfxControllerService {
 public:
  void FreeIntroGraphics() override {}
  // A random reload adds 1 and a fixed one adds 100, so a total of exactly 1 means one random
  // reload and no fixed reload.
  void LoadMenuBackground(bool random) override { loads += random ? 1 : 100; }
  int loads = 0;
};

TEST(CreditsTimingTest, LinesEnterByTheirWaitsAndTheRollEndsWith127StepsAfterTheLast) {
  auto owned = std::make_unique<CreditsController>(nullptr);
  CreditsController& credits = *owned;
  core::HubControllers controllers;
  controllers.credits = std::move(owned);
  BackgroundLoads graphics;
  core::HubServices services;
  services.graphics = &graphics;
  core::AnimationController hub(true, std::move(controllers), services);
  hub.SetState(core::kStateMenu);

  credits.Start();
  int steps = 0;
  int expected = 0;
  std::vector<int> enteredAt;
  // Each entry enters after a wait: 1 step for the "h" title, 22 for a "t" heading and 10 for any
  // other line. With the 19 unthemed entries (one h, six t, twelve n) that is 1 + 132 + 120 = 253
  // steps for the last entry. The roll then ends 127 steps later, at step 380.
  for (const core::CreditLine& entry : credits.Entries())
    expected += entry.marker == "h" ? 1 : entry.marker == "t" ? 22 : 10;
  const int lastEntered = expected;
  expected += 127;
  std::size_t entered = 0;
  // The 10000-step cap stops the loop if the roll never ends.
  while (credits.IsRunning() && steps < 10000) {
    hub.Tick60();
    ++steps;
    // nextLine changes when an entry enters, so the step at which it changes is recorded as that
    // entry's entry time.
    if (credits.Roll().nextLine != entered) {
      entered = credits.Roll().nextLine;
      enteredAt.push_back(steps);
    }
  }
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(enteredAt.back(), lastEntered);
  EXPECT_EQ(graphics.loads, 1) << "one reload with a random picture";
  // A heading waits 22 steps after the line before it, other lines 10.
  for (std::size_t i = 1; i < enteredAt.size(); ++i)
    EXPECT_EQ(enteredAt[i] - enteredAt[i - 1], credits.Entries()[i].marker == "t" ? 22 : 10) << i;
}

}  // namespace
}  // namespace ui
