#pragma once

#include <cstdint>
#include <mutex>

#include "platform/keyboard.h"
#include "platform/periodic_timer.h"
#include "platform/sdl/window.h"
#include "platform/surface.h"

namespace core {

// The main window: owner of the client's singletons, its two loops and its
// window events. The render loop and every window event run on the main
// thread; the logic tick runs every 6 ms on the timer's thread. Both hold the
// world lock for the whole of their work, so the models they share are never
// touched by the two at once.
class TMainForm final : public platform::WindowEvents {
 public:
  static constexpr int kScreenWidth = 640;
  static constexpr int kScreenHeight = 480;

  TMainForm();
  ~TMainForm() override;
  TMainForm(const TMainForm&) = delete;
  TMainForm& operator=(const TMainForm&) = delete;

  // Runs the message loop until the window closes.
  void Run();

  // The two loops' entry points, each taking the world lock.
  void OnRenderTick() override;
  void MultimediaTimerProc();

  void OnCloseRequest() override;

  std::int32_t RenderTickCount() const { return renderTicks_; }
  std::int32_t LogicTickCount() const { return logicTicks_; }
  std::mutex& WorldMutex() { return worldMutex_; }

 private:
  void StopLoops();

  std::mutex worldMutex_;
  platform::Window window_;
  platform::Keyboard keyboard_;
  platform::Surface offscreenSurface_;
  platform::PeriodicTimer multimediaTimer_;
  std::int32_t renderTicks_ = 0;
  std::int32_t logicTicks_ = 0;
  bool started_ = false;
};

}  // namespace core
