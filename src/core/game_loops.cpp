/*
 * Drives the render and logic cadences: each tick advances its counter and, from the counter's
 * remainders, runs the due LoopWork hooks and lists and the sound and hub housekeeping. Count-down
 * bytes set from outside fire on a later phase-1 render tick, and the logic tick raises a frame
 * flag that TakeGameFrame reads and clears.
 */
#include "core/game_loops.h"

#include "core/animation_controller.h"

namespace core {

namespace {

void Run(const Work& work) {
  if (work) work();
}

// Counts a byte count-down and tells when it reached 0 on this call.
bool CountDownTo0(std::uint8_t& counter) {
  // A counter at 0 stays idle; set to 2, it fires on the second call (2 to 1 returns false, 1 to 0
  // returns true).
  if (counter == 0) return false;
  return --counter == 0;
}

}  // namespace

GameLoops::GameLoops(LoopWork work, AnimationController* hub, SfxControllerService* sfx,
                     bool debug)
    : work_(std::move(work)), hub_(hub), sfx_(sfx), debug_(debug) {}

void GameLoops::RunAll(const std::vector<Work>& list) {
  for (const Work& work : list) Run(work);
}

void GameLoops::RenderTick() {
  // After the end-of-cycle reset the counter is raised to 1, so c runs 1 to 49: music steps at 12,
  // 24, 36 and 48, range removal at 20 and 40.
  const std::int32_t c = renderCounter_;
  const std::int32_t phase = c % 4;
  if (phase == 1) {
    Run(work_.composeSprites);
    if (!debug_) RunAll(work_.cacheLoads[0]);
    if (CountDownTo0(pendingPlay_)) Run(work_.play);
    if (CountDownTo0(fullRepaint_)) Run(work_.paintFullDelayed);
  } else if ((phase == 2 || phase == 3) && !debug_) {
    RunAll(work_.cacheLoads[phase - 1]);
  }
  if (c % 12 == 0) MusicStep();
  if (c % 20 == 0) RunAll(work_.rangeRemoval);
  if (c > kRenderCycle - 1) {
    drawErrors_ = 0;
    RunAll(work_.cacheTrims);
    Run(work_.moduleTick);
    renderCounter_ = 0;
  }
  Run(work_.render);
  ++renderCounter_;
}

void GameLoops::MusicStep() {
  if (sfx_) {
    if (sfx_->TakeMusicRequest()) sfx_->PlayMusic(sfx_->GetRequestedTrack());
    if (!sfx_->IsMusicPlaying() && sfx_->IsMusicPauseOver()) {
      sfx_->StartMusicPause();
      // Control values 3 to 5 play the map's own track; the others leave music alone.
      const std::int32_t control = work_.mapMusicControl ? work_.mapMusicControl() : 0;
      if (control >= 3 && control <= 5 && work_.mapMusicId) sfx_->RequestMusic(work_.mapMusicId());
    }
  }
  if (work_.takePrintScreen && work_.takePrintScreen()) Run(work_.saveScreenshot);
}

void GameLoops::LogicTick() {
  // Raised before the wrap, so n runs 1 to 199 and then 0.
  ++logicCounter_;
  Run(work_.keyboardTick);
  if (logicCounter_ >= kLogicCycle) logicCounter_ = 0;
  const std::int32_t n = logicCounter_;
  if (n % 10 == 0 && hub_) hub_->Tick60();
  if (n % 20 == 0) RunAll(work_.ticks120);
  if (n % 20 == 1) gameFrame_ = 1;
  if (n % 40 == 0) {
    if (sfx_) sfx_->Tick240();
    if (hub_) hub_->Step240();
    RunAll(work_.ticks240);
  }
  if (n % 100 == 0) RunAll(work_.ticks600);
}

bool GameLoops::TakeGameFrame() {
  const bool raised = gameFrame_ != 0;
  gameFrame_ = 0;
  return raised;
}

}  // namespace core
