// When the window presents: the picture is uploaded only after it was drawn
// into, and shown again after an exposure, a resize, a restore or an
// activation, at the end of that render tick. The real message loop runs on
// SDL's dummy driver with a screen that counts.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "platform/keyboard.h"
#include "platform/sdl/window.h"
#include "support/counting_screen.h"
#include "support/scoped_environment.h"

namespace test_support {
std::ostream& operator<<(std::ostream& out, const CountingScreen::Counts& c) {
  return out << c.uploads << " uploads, " << c.shows << " shows";
}
}  // namespace test_support

namespace platform {
namespace {

using Counts = test_support::CountingScreen::Counts;

void PushWindowEvent(Uint8 which) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = which;
  SDL_PushEvent(&event);
}

// Runs one step per render tick, and notes the counts as each tick begins.
class ScriptedTicks final : public WindowEvents {
 public:
  ScriptedTicks(Window& window, const Counts& counts, std::vector<std::function<void()>> steps)
      : window_(window), counts_(counts), steps_(std::move(steps)) {}
  void OnRenderTick() override {
    seen.push_back(counts_);
    if (next_ < steps_.size()) {
      steps_[next_++]();
    } else {
      window_.Quit();
    }
  }
  void OnCloseRequest() override { window_.Quit(); }
  std::vector<Counts> seen;

 private:
  Window& window_;
  const Counts& counts_;
  std::vector<std::function<void()>> steps_;
  std::size_t next_ = 0;
};

class WindowPresentationTest : public ::testing::Test {
 protected:
  WindowPresentationTest() {
    window_.UseScreen(std::make_unique<test_support::CountingScreen>(counts_));
  }

  std::vector<Counts> Run(std::vector<std::function<void()>> steps) {
    ScriptedTicks ticks(window_, counts_, std::move(steps));
    Keyboard keyboard;
    window_.RunMessageLoop(ticks, keyboard);
    return ticks.seen;
  }
  void Present() { EXPECT_TRUE(window_.Present(picture_, picture_.Bounds())); }

  test_support::ScopedEnvironment video_{"SDL_VIDEODRIVER", "dummy"};
  Window window_{"presentation", {64, 48}};
  Surface picture_{64, 48};
  Counts counts_;
};

TEST_F(WindowPresentationTest, NothingDrawnIsNeitherUploadedNorShownAgain) {
  ASSERT_TRUE(window_.IsCreated());
  Present();
  EXPECT_EQ(counts_, (Counts{1, 1})) << "the first picture";
  Present();
  Present();
  EXPECT_EQ(counts_, (Counts{1, 1}));

  picture_.Fill({0, 0, 8, 8}, 0x336699);
  Present();
  EXPECT_EQ(counts_, (Counts{2, 2})) << "drawn into: one upload, one show";
  Present();
  EXPECT_EQ(counts_, (Counts{2, 2}));

  // Reading the picture is no drawing.
  const Surface& unchanged = picture_;
  EXPECT_EQ(unchanged.Row(3)[3], 0x336699u);
  Present();
  EXPECT_EQ(counts_, (Counts{2, 2}));

  // Another part of it is another picture.
  EXPECT_TRUE(window_.Present(picture_, {0, 0, 32, 24}));
  EXPECT_EQ(counts_, (Counts{3, 3}));
}

TEST_F(WindowPresentationTest, ExposureResizeRestoreAndActivationShowThePictureOnceMore) {
  ASSERT_TRUE(window_.IsCreated());
  const std::vector<Counts> seen = Run({
      [&] { Present(); },  // tick 1: the first picture
      [] {},               // tick 2: nothing happens
      [] { PushWindowEvent(SDL_WINDOWEVENT_EXPOSED); },
      [] {},  // tick 4 has shown it again after tick 3's exposure
      [] { PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); },
      [] {},
      [] { PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED); },
      [] {},
      [] { PushWindowEvent(SDL_WINDOWEVENT_RESTORED); },
      [] {},
      [&] {
        // An exposure and a drawing in one tick: one upload and one show.
        PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
        picture_.Fill({0, 0, 4, 4}, 0xFFFFFF);
      },
      [&] { Present(); },
      [] {},
  });
  const std::vector<Counts> expected = {
      {0, 0}, {1, 1}, {1, 1}, {1, 1}, {1, 2}, {1, 2}, {1, 3},
      {1, 3}, {1, 4}, {1, 4}, {1, 5}, {1, 5}, {2, 6}, {2, 6},
  };
  EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace platform
