#include "platform/sdl/sdl_screen.h"

#include <cstring>
#include <string_view>

#include "platform/sdl/display_connection.h"

namespace platform {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
using GlGetString = const unsigned char* (*)(unsigned);

}  // namespace

bool SdlScreen::DrawsOnGpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return false;
  if (std::strcmp(info.name, "software") == 0) return false;
  if (std::strncmp(info.name, "opengl", 6) != 0) return true;
  // The GL renderer's context is current on this thread since its making.
  const auto getString = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
  if (name == nullptr) return true;
  const std::string_view glRenderer(reinterpret_cast<const char*>(name));
  for (const std::string_view software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (glRenderer.find(software) != std::string_view::npos) return false;
  return true;
}

std::unique_ptr<SdlScreen> SdlScreen::CreateOnGpu(SDL_Window* window) {
  // Where no GPU can draw, OpenGL is not even loaded: the process would keep
  // its libraries and threads after the renderer is gone.
  if (window == nullptr || !DisplayMayDrawOnGpu(window)) return nullptr;
  RendererPointer renderer(SDL_CreateRenderer(window, -1, 0));
  if (!renderer || !DrawsOnGpu(renderer.get())) return nullptr;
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
  // The texture covers the whole window: no clear first.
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
