#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "core/main_form.h"

namespace core {
namespace {

using namespace std::chrono_literals;

TEST(MainFormLoopsTest, BothLoopsRunUntilTheCloseRequest) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  TMainForm form;
  std::thread closer([] {
    std::this_thread::sleep_for(1s);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  form.Run();
  closer.join();
  std::lock_guard lock(form.WorldMutex());
  EXPECT_GT(form.RenderTickCount(), 0);
  EXPECT_GT(form.LogicTickCount(), 0);
}

}  // namespace
}  // namespace core
