#pragma once

#include <SDL.h>

#include <memory>

#include "platform/screen.h"

namespace platform {

// The window's own surface, for a window no GPU draws: the picture is scaled
// into the surface on the processor, a whole factor by repeating each pixel
// (what SDL's nearest stretch makes of it, for a fraction of its cost), any
// other size by SDL's stretch. Shown by SDL's update of the surface, which on
// X is one shared-memory put. The surface itself keeps the scaled picture
// for the window's exposures, so the screen holds no copy of its own: only a
// surface SDL made anew (after a resize) is scaled into again, from the
// uploaded surface as it is then.
class WindowSurfaceScreen final : public Screen {
 public:
  // Null when the window has no surface.
  static std::unique_ptr<WindowSurfaceScreen> Create(SDL_Window* window);

  bool Upload(const Surface& surface, const Rect& source) override;
  bool Show() override;
  const char* Name() const override { return "software"; }

  // Scales source of picture into target (both 32-bit, B, G, R, X).
  static bool Scale(const Surface& picture, const Rect& source, SDL_Surface& target);

 private:
  explicit WindowSurfaceScreen(SDL_Window* window) : window_(window) {}
  // Scales the uploaded picture into target, which is then known to hold it.
  bool Draw(SDL_Surface& target);

  SDL_Window* window_;
  // The last picture uploaded, read again for a surface made anew.
  const Surface* picture_ = nullptr;
  Rect source_;
};

}  // namespace platform
