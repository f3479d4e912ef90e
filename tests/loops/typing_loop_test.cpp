// Typing for real: key events pushed into the window's event queue from
// another thread, taken by the message loop into the keyboard state, and
// read by the keyboard tick on the timer's thread; under ThreadSanitizer in CI.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "core/animation_controller.h"
#include "core/main_form.h"
#include "core/sdl_devices.h"
#include "input/key_board.h"
#include "loops/loop_events.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "support/working_directory.h"
#include "ui/edits.h"

namespace core {
namespace {

// The menu screens with two text boxes, the keyboard and its tick.
class TypingAssembly final : public ClientAssembly {
 public:
  void Create(Singleton which, TMainForm& form) override {
    if (which == Singleton::KeyBoard)
      keyBoard_ = std::make_unique<input::KeyBoard>(form.GetKeyboard(), form.GetConfig(),
                                                    [&form] { return form.isActive(); });
    if (which == Singleton::Hub)
      hub_ = std::make_unique<AnimationController>(true, HubControllers{}, HubServices{});
    if (which == Singleton::Edits) {
      edits_ = std::make_unique<ui::Edits>(0);
      edits_->Add(1, ui::kGroupMenu, 402, 308, 141, 20);
      edits_->Add(2, ui::kGroupMenu, 402, 339, 141, 20);
      input::KeyBoardLinks links;
      links.hub = hub_.get();
      links.edits = edits_.get();
      keyBoard_->Connect(links);
    }
  }
  void UseThemeModules(const std::string&, const std::string&) override {}
  AnimationController* Hub() override { return hub_.get(); }
  SfxControllerService* Sfx() override { return nullptr; }
  MouserService* Mouser() override { return nullptr; }
  EditsService* Edits() override { return edits_.get(); }
  KeyBoardService* KeyBoard() override { return keyBoard_.get(); }
  SocketEventService* SocketEvents() override { return nullptr; }
  CoreRequestService* Requests() override { return nullptr; }
  DragImageService* DragImages() override { return nullptr; }
  LoopWork BuildLoopWork(TMainForm&) override {
    LoopWork work;
    work.keyboardTick = [this] { keyBoard_->Tick(); };
    work.ticks600.push_back([this] { edits_->Tick(); });
    return work;
  }
  void Release() override {}

  ui::Edits& Boxes() { return *edits_; }

 private:
  std::unique_ptr<input::KeyBoard> keyBoard_;
  std::unique_ptr<AnimationController> hub_;
  std::unique_ptr<ui::Edits> edits_;
};

using loop_test::PushKey;

// A client on the menu with the typing boxes, in a folder of its own.
class TypingLoopFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    loop_test::WriteClientFolder(folder_.Path(), "SKIPINTRO=on\nKEYBOARD=3\n");
  }

  test_support::ScopedEnvironment video_{"SDL_VIDEODRIVER", "dummy"};
  test_support::ScopedEnvironment audio_{"SDL_AUDIODRIVER", "dummy"};
  test_support::TempFolder folder_;
};

// The events of a stalled message loop arrive as one batch; each key keeps
// the modifiers that were down when it was pressed.
TEST_F(TypingLoopFixture, ABatchOfEventsKeepsEachKeysModifiers) {
  test_support::WorkingDirectory inFolder(folder_.Path());
  TypingAssembly assembly;
  SdlDevices devices;
  TMainForm form(assembly, devices, {});
  ASSERT_TRUE(form.Started());
  // Shift held around Q only, then a plain Q, all queued before the loop runs.
  PushKey(SDL_SCANCODE_LSHIFT, true, KMOD_LSHIFT);
  PushKey(SDL_SCANCODE_Q, true, KMOD_LSHIFT);
  PushKey(SDL_SCANCODE_LSHIFT, false);
  PushKey(SDL_SCANCODE_Q, false);
  PushKey(SDL_SCANCODE_Q, true);
  PushKey(SDL_SCANCODE_Q, false);
  loop_test::RunUntil(form, [&] { return assembly.Boxes().GetText(2).size() >= 2; });
  std::lock_guard lock(form.WorldMutex());
  EXPECT_EQ(assembly.Boxes().GetText(2), "Aa");
}

// Alt+F4 quits on a menu screen even when Alt is already up again by the
// time the batch is handled.
TEST_F(TypingLoopFixture, AltF4InABatchClosesTheMenu) {
  test_support::WorkingDirectory inFolder(folder_.Path());
  TypingAssembly assembly;
  SdlDevices devices;
  TMainForm form(assembly, devices, {});
  ASSERT_TRUE(form.Started());
  PushKey(SDL_SCANCODE_LALT, true, KMOD_LALT);
  PushKey(SDL_SCANCODE_F4, true, KMOD_LALT);
  PushKey(SDL_SCANCODE_F4, false, KMOD_LALT);
  PushKey(SDL_SCANCODE_LALT, false);
  std::atomic<bool> done{false};
  bool closedByTheKeys = true;
  std::thread fallback([&] {
    if (test_support::WaitUntil([&] { return done.load(); })) return;
    closedByTheKeys = false;
    loop_test::PushQuit();
  });
  form.Run();
  done = true;
  fallback.join();
  EXPECT_TRUE(closedByTheKeys);
}

TEST_F(TypingLoopFixture, KeyEventsBecomeTextInTheFocusedBox) {
  test_support::WorkingDirectory inFolder(folder_.Path());
  TypingAssembly assembly;
  SdlDevices devices;
  TMainForm form(assembly, devices, {});
  ASSERT_TRUE(form.Started());
  bool typed = false;
  std::thread player([&] {
    // Each key is held until the boxes show what it should have made.
    auto press = [&](SDL_Scancode key, const std::function<bool(ui::Edits&)>& done) {
      PushKey(key, true);
      const bool seen = loop_test::WaitFor(form, [&] { return done(assembly.Boxes()); });
      PushKey(key, false);
      return seen;
    };
    typed = press(SDL_SCANCODE_Q, [](ui::Edits& e) { return e.GetText(2) == "a"; }) &&
            press(SDL_SCANCODE_1, [](ui::Edits& e) { return e.GetText(2) == "a&"; }) &&
            press(SDL_SCANCODE_TAB, [](ui::Edits& e) { return e.HasFocus(1); }) &&
            press(SDL_SCANCODE_W, [](ui::Edits& e) { return e.GetText(1) == "z"; });
    loop_test::PushQuit();
  });
  form.Run();
  player.join();
  std::lock_guard lock(form.WorldMutex());
  EXPECT_TRUE(typed);
  EXPECT_EQ(assembly.Boxes().GetText(2), "a&");
  EXPECT_EQ(assembly.Boxes().GetText(1), "z");
}

}  // namespace
}  // namespace core
