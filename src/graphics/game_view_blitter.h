#pragma once

#include "graphics/forwarding_view_blitter.h"
#include "graphics/game_graphics.h"

namespace graphics {

// The view blits of the game screen's graphics.
using GameViewBlitter = ForwardingViewBlitter<GameGraphics>;

}  // namespace graphics
