#include "platform/sdl/window_surface_screen.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

// One row, each pixel repeated factor times; the factor a constant where it
// is one of the window's SCALEs, written sixteen bytes at a time (the
// compiler left it a pixel at a time: half of the whole present at SCALE 3
// and 4).
template <int factor>
void RepeatPixels(const Pixel* from, int width, Pixel* to) {
  int x = 0;
#if defined(__x86_64__)
  if constexpr (factor == 4) {
    for (; x < width; ++x)
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 4 * x),
                       _mm_set1_epi32(static_cast<int>(from[x])));
  } else if constexpr (factor == 3) {
    for (; x + 4 <= width; x += 4) {
      const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
      auto* out = reinterpret_cast<__m128i*>(to + 3 * x);
      _mm_storeu_si128(out, _mm_shuffle_epi32(four, _MM_SHUFFLE(1, 0, 0, 0)));
      _mm_storeu_si128(out + 1, _mm_shuffle_epi32(four, _MM_SHUFFLE(2, 2, 1, 1)));
      _mm_storeu_si128(out + 2, _mm_shuffle_epi32(four, _MM_SHUFFLE(3, 3, 3, 2)));
    }
  } else if constexpr (factor == 2) {
    for (; x + 4 <= width; x += 4) {
      const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 2 * x), _mm_unpacklo_epi32(four, four));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 2 * x + 4), _mm_unpackhi_epi32(four, four));
    }
  }
#endif
  for (; x < width; ++x)
    for (int k = 0; k < factor; ++k) to[factor * x + k] = from[x];
}

void RepeatPixels(const Pixel* from, int width, int factor, Pixel* to) {
  switch (factor) {
    case 1:
      std::copy_n(from, width, to);
      break;
    case 2:
      RepeatPixels<2>(from, width, to);
      break;
    case 3:
      RepeatPixels<3>(from, width, to);
      break;
    case 4:
      RepeatPixels<4>(from, width, to);
      break;
    default:
      for (int x = 0; x < width; ++x) std::fill_n(to + factor * x, factor, from[x]);
  }
}

// Copies a row that is in the cache to a row of the window's surface. The
// surface, megabytes at a large SCALE, is only written here and read by the
// display, so the copy bypasses the cache where it can: a cached store would
// first read every line it writes.
void CopyRowPast(const std::uint8_t* from, std::size_t bytes, std::uint8_t* to) {
#if defined(__x86_64__)
  if (reinterpret_cast<std::uintptr_t>(from) % 16 == 0 &&
      reinterpret_cast<std::uintptr_t>(to) % 16 == 0) {
    std::size_t i = 0;
    for (; i + 16 <= bytes; i += 16)
      _mm_stream_si128(reinterpret_cast<__m128i*>(to + i),
                       _mm_load_si128(reinterpret_cast<const __m128i*>(from + i)));
    std::memcpy(to + i, from + i, bytes - i);
    return;
  }
#endif
  std::memcpy(to, from, bytes);
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

}  // namespace

std::unique_ptr<WindowSurfaceScreen> WindowSurfaceScreen::Create(SDL_Window* window) {
  // Else SDL would hand the surface to OpenGL as a texture, loading it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (window == nullptr || SDL_GetWindowSurface(window) == nullptr) return nullptr;
  return std::unique_ptr<WindowSurfaceScreen>(new WindowSurfaceScreen(window));
}

bool WindowSurfaceScreen::Upload(const Surface& surface, const Rect& source) {
  picture_ = &surface;
  source_ = source;
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  return target != nullptr && Draw(*target);
}

bool WindowSurfaceScreen::Show() {
  if (picture_ == nullptr) return false;
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (target == nullptr) return false;
  // A surface SDL made anew after a resize holds nothing of ours yet.
  if (target->userdata != this && !Draw(*target)) return false;
  return SDL_UpdateWindowSurface(window_) == 0;
}

bool WindowSurfaceScreen::Draw(SDL_Surface& target) {
  if (!Scale(*picture_, source_, target)) return false;
  // The surface's own field for its user: SDL leaves it null in a surface it
  // makes.
  target.userdata = this;
  return true;
}

bool WindowSurfaceScreen::Scale(const Surface& picture, const Rect& source, SDL_Surface& target) {
  const int width = source.Width();
  const int height = source.Height();
  const int fx = target.w / width;
  const int fy = target.h / height;
  const bool whole = fx >= 1 && fy >= 1 && fx * width == target.w && fy * height == target.h;
  if (whole && target.format->format == SDL_PIXELFORMAT_XRGB8888 && !SDL_MUSTLOCK(&target)) {
    auto* rows = static_cast<std::uint8_t*>(target.pixels);
    const std::size_t rowBytes = static_cast<std::size_t>(target.w) * sizeof(Pixel);
    if (fy == 1) {
      for (int y = 0; y < height; ++y)
        RepeatPixels(
            picture.Row(source.top + y) + source.left, width, fx,
            reinterpret_cast<Pixel*>(rows + static_cast<std::ptrdiff_t>(y) * target.pitch));
    } else {
      // Each row is widened once in a buffer that stays in the cache, and all
      // of its fy rows in the surface are copied from there past the cache.
      thread_local std::vector<Pixel> widened;
      widened.resize(static_cast<std::size_t>(target.w));
      const auto* widenedBytes = reinterpret_cast<const std::uint8_t*>(widened.data());
      for (int y = 0; y < height; ++y) {
        RepeatPixels(picture.Row(source.top + y) + source.left, width, fx, widened.data());
        std::uint8_t* firstRow = rows + static_cast<std::ptrdiff_t>(y) * fy * target.pitch;
        for (int k = 0; k < fy; ++k)
          CopyRowPast(widenedBytes, rowBytes, firstRow + k * target.pitch);
      }
    }
#if defined(__x86_64__)
    // The display reads what the streaming stores wrote.
    _mm_sfence();
#endif
    return true;
  }
  const std::unique_ptr<SDL_Surface, SurfaceDeleter> from(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(picture.Row(source.top) + source.left), width, height, 32,
      picture.Width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_XRGB8888));
  return from && SDL_BlitScaled(from.get(), nullptr, &target, nullptr) == 0;
}

}  // namespace platform
