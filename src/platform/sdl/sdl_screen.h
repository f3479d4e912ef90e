#pragma once

#include <SDL.h>

#include <memory>

#include "platform/screen.h"

namespace platform {

// The window's screen on a GPU: SDL's renderer and one streaming texture of
// the picture's size, which the GPU scales to the window.
class SdlScreen final : public Screen {
 public:
  // SDL's first choice of renderer when a GPU draws it; null where none
  // does: on a display without one (Xvfb, SDL's dummy driver), where SDL
  // chooses its software renderer, or where OpenGL is drawn in software
  // (Mesa's llvmpipe). The window's surface serves there instead
  // (WindowSurfaceScreen).
  static std::unique_ptr<SdlScreen> CreateOnGpu(SDL_Window* window);

  bool Upload(const Surface& surface, const Rect& source) override;
  bool Show() override;
  const char* Name() const override;

 private:
  struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  };
  struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  };
  using RendererPointer = std::unique_ptr<SDL_Renderer, RendererDeleter>;

  explicit SdlScreen(RendererPointer renderer) : renderer_(std::move(renderer)) {}
  static bool DrawsOnGpu(SDL_Renderer* renderer);

  // The texture is released before its renderer.
  RendererPointer renderer_;
  std::unique_ptr<SDL_Texture, TextureDeleter> texture_;
  Size textureSize_;
};

}  // namespace platform
