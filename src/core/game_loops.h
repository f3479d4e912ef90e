#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/hook.h"
#include "core/sound_service.h"

namespace core {

class AnimationController;

using Work = std::function<void()>;

// What the two loops run. Each list is called in its order; work whose owner
// a test does not make is simply not in a list.
struct LoopWork {
  // Render tick.
  Hook<void()> composeSprites{"core::LoopWork::composeSprites"};
  // Cache loads on render ticks 1, 2 and 3 of every 4 (none with DEBUG on).
  std::array<std::vector<Work>, 3> cacheLoads;
  Hook<void()> play{"core::LoopWork::play"};
  Hook<void()> paintFullDelayed{"core::LoopWork::paintFullDelayed"};
  Hook<std::int32_t()> mapMusicControl{"core::LoopWork::mapMusicControl"};
  Hook<std::int32_t()> mapMusicId{"core::LoopWork::mapMusicId"};
  Hook<bool()> takePrintScreen{"core::LoopWork::takePrintScreen"};
  Hook<void()> saveScreenshot{"core::LoopWork::saveScreenshot"};
  std::vector<Work> rangeRemoval;
  std::vector<Work> cacheTrims;
  Hook<void()> moduleTick{"core::LoopWork::moduleTick"};
  Hook<void()> render{"core::LoopWork::render"};

  // Logic tick.
  Hook<void()> keyboardTick{"core::LoopWork::keyboardTick"};
  std::vector<Work> ticks120;
  std::vector<Work> ticks240;  // after the sound housekeeping and the hub's step
  std::vector<Work> ticks600;
};

// The cadences of the render loop (a tick every 10 ms, counted 1 to 49) and
// of the logic tick (every 6 ms, counted 0 to 199), and the flags by which
// the two hand work to each other. The caller holds the world lock around
// each tick.
class GameLoops {
 public:
  static constexpr std::int32_t kRenderCycle = 49;
  static constexpr std::int32_t kLogicCycle = 200;

  GameLoops(LoopWork work, AnimationController* hub, SfxControllerService* sfx, bool debug);

  // One render tick (TMainForm::Timer1Timer).
  void RenderTick();
  // One logic tick (TMainForm::HandleMMTimerEvent).
  void LogicTick();

  std::int32_t RenderCounter() const { return renderCounter_; }
  void SetRenderCounter(std::int32_t c) { renderCounter_ = c; }
  std::int32_t LogicCounter() const { return logicCounter_; }
  void SetLogicCounter(std::int32_t n) { logicCounter_ = n; }

  // Raised on the logic tick after each 120 ms step; the game renderer takes it.
  bool TakeGameFrame();
  void SetPendingPlay(std::uint8_t ticks) { pendingPlay_ = ticks; }
  void SetFullRepaintCountDown(std::uint8_t ticks) { fullRepaint_ = ticks; }
  std::int32_t DrawErrors() const { return drawErrors_; }
  // Adds a failed blit; true when this makes more than two in the cycle.
  bool CountDrawError() { return ++drawErrors_ > 2; }

 private:
  static void RunAll(const std::vector<Work>& list);
  void MusicStep();

  LoopWork work_;
  AnimationController* hub_;
  SfxControllerService* sfx_;
  bool debug_;
  // The first render tick runs the end-of-cycle work.
  std::int32_t renderCounter_ = kRenderCycle;
  std::int32_t logicCounter_ = 0;
  std::uint8_t gameFrame_ = 0;
  std::uint8_t pendingPlay_ = 0;
  std::uint8_t fullRepaint_ = 0;
  std::int32_t drawErrors_ = 0;
};

}  // namespace core
