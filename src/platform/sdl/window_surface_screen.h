#pragma once

#include <SDL.h>

#include <memory>

#include "platform/screen.h"

namespace platform {

// The window's own surface, for a window no GPU draws: the picture is kept
// and scaled into the surface on the processor, a whole factor by repeating
// each pixel (what SDL's nearest stretch makes of it, for a fraction of its
// cost), any other size by SDL's stretch. Shown by SDL's update of the
// surface, which on X is one shared-memory put.
class WindowSurfaceScreen final : public Screen {
 public:
  // Null when the window has no surface.
  static std::unique_ptr<WindowSurfaceScreen> Create(SDL_Window* window);

  bool Upload(const Surface& surface, const Rect& source) override;
  bool Show() override;
  const char* Name() const override { return "software"; }

  // Scales picture into target (both 32-bit, B, G, R, X).
  static bool Scale(const Surface& picture, SDL_Surface& target);

 private:
  explicit WindowSurfaceScreen(SDL_Window* window) : window_(window) {}

  SDL_Window* window_;
  // The last picture uploaded: a resize makes the window's surface anew.
  Surface picture_;
};

}  // namespace platform
