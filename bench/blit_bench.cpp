// The blitter and the blender against the bandwidth limit (memcpy of the same
// bytes) and against pixman's nearest-filter compositing of the same frame.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "core/config.h"
#include "graphics/ext_blts.h"
#include "graphics/game_graphics.h"
#include "platform/surface.h"

namespace {

using platform::Pixel;
using platform::Surface;

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// A picture in which about a quarter of the pixels are the colour key, in
// runs, as in sprite art.
Surface Picture(int w, int h, unsigned seed) {
  Surface s(w, h);
  std::mt19937 random(seed);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w;) {
      const int run = 1 + static_cast<int>(random() % 12);
      const bool key = random() % 4 == 0;
      for (int i = 0; i < run && x < w; ++i, ++x)
        s.SetPixel(x, y, key ? 0 : (random() & 0xFFFFFF) | 0x010101);
    }
  return s;
}

struct PixmanImageCloser {
  void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using PixmanImage = std::unique_ptr<pixman_image_t, PixmanImageCloser>;

PixmanImage Wrap(Surface& s, pixman_format_code_t format) {
  return PixmanImage(pixman_image_create_bits(
      format, s.Width(), s.Height(), reinterpret_cast<uint32_t*>(s.Pixels()), s.Width() * 4));
}

void Memcpy(benchmark::State& state, std::size_t bytes) {
  std::vector<char> from(bytes, 1);
  std::vector<char> to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_MemcpyFrame(benchmark::State& state) {
  Memcpy(state, std::size_t{kWidth} * kHeight * 4);
}
BENCHMARK(BM_MemcpyFrame);

void BM_AlphaBltFrame(benchmark::State& state) {
  const Surface source = Picture(kWidth, kHeight, 1);
  Surface target = Picture(kWidth, kHeight, 2);
  graphics::ExtBlts blender(target);
  for (auto _ : state) {
    blender.AlphaBlt(0, 0, target, source, source.Bounds(), 160);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}
BENCHMARK(BM_AlphaBltFrame)->Unit(benchmark::kMillisecond);

void BM_HalfBlendFrame(benchmark::State& state) {
  const Surface source = Picture(kWidth, kHeight, 1);
  Surface target = Picture(kWidth, kHeight, 2);
  graphics::ExtBlts blender(target);
  for (auto _ : state) {
    blender.HalfBlend(0, 0, target, source, source.Bounds());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}
BENCHMARK(BM_HalfBlendFrame)->Unit(benchmark::kMillisecond);

// pixman's over operator through a constant alpha mask, nearest filter.
void BM_PixmanOverFrame(benchmark::State& state) {
  Surface source = Picture(kWidth, kHeight, 1);
  Surface target = Picture(kWidth, kHeight, 2);
  for (int i = 0; i < kWidth * kHeight; ++i) source.Pixels()[i] |= 0xFF000000u;
  PixmanImage from = Wrap(source, PIXMAN_a8r8g8b8);
  PixmanImage to = Wrap(target, PIXMAN_x8r8g8b8);
  pixman_image_set_filter(from.get(), PIXMAN_FILTER_NEAREST, nullptr, 0);
  const pixman_color_t alpha{0, 0, 0, 160 * 257};
  PixmanImage mask(pixman_image_create_solid_fill(&alpha));
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_OVER, from.get(), mask.get(), to.get(), 0, 0, 0, 0, 0, 0,
                             kWidth, kHeight);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}
BENCHMARK(BM_PixmanOverFrame)->Unit(benchmark::kMillisecond);

// A whole frame through the keyed copy, against BM_MemcpyFrame of the same
// bytes: about a quarter of the picture is the key, in runs.
void BM_KeyedBlitFrame(benchmark::State& state) {
  const Surface picture = Picture(kWidth, kHeight, 3);
  Surface screen(kWidth, kHeight);
  for (auto _ : state) {
    screen.BltFast(0, 0, picture, picture.Bounds(), platform::BltKey::SourceColourKey);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}
BENCHMARK(BM_KeyedBlitFrame);

// The game view tiled with 64x32 keyed sprites through the view blitter, the
// edge sprites clipped; the bytes counted are the view's. One sprite stays in
// the cache, so this measures the clipping and the short rows, against
// BM_PixmanSpriteFrame drawing the same sprites.
constexpr int kViewBytes = 620 * 300 * 4;

void BM_KeyedSpriteFrame(benchmark::State& state) {
  Surface screen(kWidth, kHeight);
  graphics::ExtBlts blender(screen);
  struct NoItems : graphics::InventoryImages {
    bool RequestInventoryImage(int) override { return false; }
    graphics::SurfaceImage GetInventoryImage(int) override { return {}; }
  } items;
  core::Config config(core::Config::Mode::Client, ".");
  graphics::GfxTransfers transfers(config);
  graphics::GameGraphics view(screen, blender, transfers, items, {});
  const Surface sprite = Picture(64, 32, 3);
  for (auto _ : state) {
    for (int y = -16; y < 300; y += 32)
      for (int x = -32; x < 620; x += 64) view.Blit(x, y, sprite, sprite.Bounds());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kViewBytes);
}
BENCHMARK(BM_KeyedSpriteFrame);

// pixman's nearest-filter copy of the same sprites over the same view.
void BM_PixmanSpriteFrame(benchmark::State& state) {
  Surface screen(kWidth, kHeight);
  Surface sprite = Picture(64, 32, 3);
  PixmanImage from = Wrap(sprite, PIXMAN_x8r8g8b8);
  PixmanImage to = Wrap(screen, PIXMAN_x8r8g8b8);
  pixman_image_set_filter(from.get(), PIXMAN_FILTER_NEAREST, nullptr, 0);
  pixman_region32_t clip;
  pixman_region32_init_rect(&clip, 9, 8, 620, 300);
  pixman_image_set_clip_region32(to.get(), &clip);
  for (auto _ : state) {
    for (int y = -16; y < 300; y += 32)
      for (int x = -32; x < 620; x += 64)
        pixman_image_composite32(PIXMAN_OP_SRC, from.get(), nullptr, to.get(), 0, 0, 0, 0, x + 9,
                                 y + 8, 64, 32);
    benchmark::ClobberMemory();
  }
  pixman_region32_fini(&clip);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kViewBytes);
}
BENCHMARK(BM_PixmanSpriteFrame);

}  // namespace
