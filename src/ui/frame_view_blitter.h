#pragma once

#include "graphics/forwarding_view_blitter.h"
#include "ui/frame_canvas.h"

namespace ui {

// The game view's blits of the sprite drawings, onto the frame's canvas.
using FrameViewBlitter = graphics::ForwardingViewBlitter<FrameCanvas>;

}  // namespace ui
