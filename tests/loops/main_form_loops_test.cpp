// The main window's two loops running for real, one on the timer's thread,
// one in the message loop; under ThreadSanitizer in CI.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "core/animation_controller.h"
#include "core/config.h"
#include "core/main_form.h"
#include "core/sdl_devices.h"
#include "loops/loop_events.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"
#include "support/working_directory.h"

namespace core {
namespace {

// A client's working folder with the given settings, the working directory
// of a headless client for as long as it lives.
class HeadlessFolder {
 public:
  explicit HeadlessFolder(const std::string& settings) : inFolder_(Written(folder_, settings)) {}

 private:
  static std::filesystem::path Written(const test_support::TempFolder& folder,
                                       const std::string& settings) {
    loop_test::WriteClientFolder(folder.Path(), settings);
    return folder.Path();
  }

  test_support::ScopedEnvironment video_{"SDL_VIDEODRIVER", "dummy"};
  test_support::ScopedEnvironment audio_{"SDL_AUDIODRIVER", "dummy"};
  test_support::TempFolder folder_;
  test_support::WorkingDirectory inFolder_;
};

// An assembly that makes nothing; the fakes below add what they count.
class QuietAssembly : public ClientAssembly {
 public:
  void Create(Singleton, TMainForm&) override {}
  void UseThemeModules(const std::string&, const std::string&) override {}
  AnimationController* Hub() override { return nullptr; }
  SfxControllerService* Sfx() override { return nullptr; }
  MouserService* Mouser() override { return nullptr; }
  EditsService* Edits() override { return nullptr; }
  SocketEventService* SocketEvents() override { return nullptr; }
  CoreRequestService* Requests() override { return nullptr; }
  DragImageService* DragImages() override { return nullptr; }
  LoopWork BuildLoopWork(TMainForm&) override { return {}; }
  void Release() override {}
};

// Counts the work of both loops; the hub ticks on the logic thread.
class CountingAssembly final : public QuietAssembly {
 public:
  int renders = 0;
  int logicTicks = 0;
  void Create(Singleton which, TMainForm& form) override {
    if (which == Singleton::Hub)
      hub_ = std::make_unique<AnimationController>(form.GetConfig().GetSkipIntro(),
                                                   HubControllers{}, HubServices{});
  }
  AnimationController* Hub() override { return hub_.get(); }
  LoopWork BuildLoopWork(TMainForm&) override {
    LoopWork work;
    work.render = [this] { ++renders; };
    work.keyboardTick = [this] { ++logicTicks; };
    return work;
  }

 private:
  std::unique_ptr<AnimationController> hub_;
};

TEST(MainFormLoopsTest, BothLoopsRunUntilTheCloseRequest) {
  const HeadlessFolder folder("SKIPINTRO=off\n");

  CountingAssembly assembly;
  SdlDevices devices;
  {
    TMainForm form(assembly, devices, {});
    ASSERT_TRUE(form.Started());
    // The intro hands over to the menu at its 19th step, after about 4.6 s
    // of logic ticks; the close waits for that rather than for a time, which
    // a loaded machine's stalled ticks can outlast.
    EXPECT_TRUE(loop_test::RunUntil(form, [&] {
      return assembly.Hub()->GetState() == kStateMenu && assembly.renders > 100 &&
             assembly.logicTicks > 300;
    }));
  }
}

TEST(MainFormLoopsTest, StartsAndStopsTenTimesInARow) {
  const HeadlessFolder folder("SKIPINTRO=on\n");

  for (int run = 0; run < 10; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    CountingAssembly assembly;
    SdlDevices devices;
    TMainForm form(assembly, devices, {});
    ASSERT_TRUE(form.Started());
    // The close comes once both loops have run a while, so that it lands
    // between ticks of either.
    EXPECT_TRUE(loop_test::RunUntil(
        form, [&] { return assembly.renders > 5 && assembly.logicTicks > 10; }));
  }
}

// A click handler and a logic tick that throw, each on its first call.
class ThrowingAssembly final : public QuietAssembly {
 public:
  class ThrowingMouser final : public MouserService {
   public:
    int presses = 0;
    void StoreMove(platform::Point) override {}
    void MouseDown(platform::Point, bool) override {
      if (++presses == 1) throw std::runtime_error("the first press fails");
    }
    void MouseUp() override {}
    void Wheel(std::int32_t) override {}
    void Play() override {}
  };

  ThrowingMouser mouser;
  int logicTicks = 0;
  int renders = 0;
  MouserService* Mouser() override { return &mouser; }
  LoopWork BuildLoopWork(TMainForm&) override {
    LoopWork work;
    work.render = [this] { ++renders; };
    work.keyboardTick = [this] {
      if (++logicTicks == 1) throw std::runtime_error("the first logic tick fails");
    };
    return work;
  }
};

void PushLeftClick(int x, int y) {
  for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
  }
}

TEST(MainFormLoopsTest, AnExceptionDropsItsEventAndTheClientGoesOn) {
  const HeadlessFolder folder("SKIPINTRO=on\n");

  ThrowingAssembly assembly;
  SdlDevices devices;
  // Before the form: its logic tick may run, and fail, as soon as it is made.
  testing::internal::CaptureStderr();
  TMainForm form(assembly, devices, {});
  if (!form.Started()) {
    ADD_FAILURE() << "the form did not start: " << testing::internal::GetCapturedStderr();
    return;
  }
  PushLeftClick(10, 10);
  PushLeftClick(20, 20);
  const bool wentOn = loop_test::RunUntil(form, [&] {
    return assembly.mouser.presses == 2 && assembly.logicTicks > 10 && assembly.renders > 10;
  });
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(wentOn) << "presses " << assembly.mouser.presses << ", logic ticks "
                      << assembly.logicTicks << ", renders " << assembly.renders;
  EXPECT_NE(errors.find("dropped: the first press fails\n"), std::string::npos) << errors;
  EXPECT_NE(errors.find("dropped: the first logic tick fails\n"), std::string::npos) << errors;
  std::size_t dropped = 0;
  for (auto at = errors.find("dropped:"); at != std::string::npos;
       at = errors.find("dropped:", at + 1))
    ++dropped;
  EXPECT_EQ(dropped, 2u) << errors;
}

}  // namespace
}  // namespace core
