#include "platform/sdl/sdl_screen.h"

#include <cstring>
#include <string_view>

namespace platform {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
using GlGetString = const unsigned char* (*)(unsigned);

}  // namespace

bool SdlScreen::DrawsInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return false;
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;
  // The GL renderer's context is current on this thread since its making.
  const auto getString = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
  if (name == nullptr) return false;
  const std::string_view glRenderer(reinterpret_cast<const char*>(name));
  for (const std::string_view software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (glRenderer.find(software) != std::string_view::npos) return true;
  return false;
}

std::unique_ptr<SdlScreen> SdlScreen::Create(SDL_Window* window) {
  if (window == nullptr) return nullptr;
  RendererPointer renderer(SDL_CreateRenderer(window, -1, 0));
  if (renderer && DrawsInSoftware(renderer.get())) {
    renderer.reset();
    // The software renderer draws into the window's surface, which SDL would
    // otherwise hand to the same software OpenGL as a texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  }
  if (!renderer) return nullptr;
  return std::unique_ptr<SdlScreen>(new SdlScreen(std::move(renderer)));
}

bool SdlScreen::Upload(const Surface& surface, const Rect& source) {
  const Size size{source.Width(), source.Height()};
  if (!texture_ || !(textureSize_ == size)) {
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_XRGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, size.width, size.height));
    if (!texture_) return false;
    textureSize_ = size;
  }
  const Pixel* first = surface.Row(source.top) + source.left;
  return SDL_UpdateTexture(texture_.get(), nullptr, first,
                           surface.Width() * static_cast<int>(sizeof(Pixel))) == 0;
}

bool SdlScreen::Show() {
  if (!texture_) return false;
  SDL_RenderClear(renderer_.get());
  SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
  SDL_RenderPresent(renderer_.get());
  return true;
}

const char* SdlScreen::Name() const {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_.get(), &info) != 0 || info.name == nullptr) return "";
  return info.name;
}

}  // namespace platform
