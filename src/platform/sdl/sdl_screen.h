#pragma once

#include <SDL.h>

#include <memory>

#include "platform/screen.h"

namespace platform {

// The window's screen on an SDL renderer and one streaming texture of the
// picture's size.
class SdlScreen final : public Screen {
 public:
  // The renderer that costs least here: SDL's first choice (a GPU's), unless
  // that is OpenGL drawn in software (Mesa's llvmpipe under Xvfb or on a
  // machine without a GPU), where SDL's software renderer writes the window
  // directly. Null when no renderer can be made.
  static std::unique_ptr<SdlScreen> Create(SDL_Window* window);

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
  static bool DrawsInSoftware(SDL_Renderer* renderer);

  // The texture is released before its renderer.
  RendererPointer renderer_;
  std::unique_ptr<SDL_Texture, TextureDeleter> texture_;
  Size textureSize_;
};

}  // namespace platform
