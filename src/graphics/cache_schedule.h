#pragma once

#include "core/game_loops.h"
#include "graphics/gfx_controller.h"

namespace graphics {

// Where the surface caches run in the render loop: their loads spread over
// the first three ticks of every four (each cache loads at most once per
// tick) and their trims at the end of each cycle.
class CacheSchedule {
 public:
  static void AddTo(core::LoopWork& work, GfxController& gfx);
};

}  // namespace graphics
