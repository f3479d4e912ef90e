// The blitter and the blender against the bandwidth limit (memcpy of the same
// bytes) and against pixman doing the same work. pixman sees the colour key
// as transparent (a key pixel has alpha 0, every other pixel 255), so each
// pair draws the same picture; that is checked, within 1 per channel for the
// two ways of rounding, before either of the pair is timed.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "core/config.h"
#include "graphics/ext_blts.h"
#include "graphics/game_graphics.h"
#include "platform/keyed_row.h"
#include "platform/keyed_sprite.h"
#include "platform/surface.h"

namespace {

using platform::Pixel;
using platform::Surface;

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kFrameBytes = kWidth * kHeight * 4;
// An alpha at which AlphaBlt's d + (a * (s - d)) / 256, rounded down, and
// pixman's s * a / 255 + d * (255 - a) / 255, rounded per product, never
// differ by more than the rounding (at 160, for one, they differ by 2).
constexpr int kAlpha = 64;
// The channel difference the two ways of rounding may leave.
constexpr int kRounding = 1;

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

// The keyed picture as pixman takes it: premultiplied, the key transparent
// (black with alpha 0 is the key itself) and every other pixel opaque.
Surface KeyAsTransparent(const Surface& keyed) {
  Surface s = keyed;
  for (int i = 0; i < s.Width() * s.Height(); ++i)
    if (!platform::IsColourKey(s.Pixels()[i])) s.Pixels()[i] |= 0xFF000000u;
  return s;
}

// The largest difference of one colour channel between two pictures of the
// same size (the unused byte is not compared).
int LargestDifference(const Surface& a, const Surface& b) {
  int largest = 0;
  for (int i = 0; i < a.Width() * a.Height(); ++i)
    for (int shift = 0; shift < 24; shift += 8) {
      const int ca = static_cast<int>(a.Pixels()[i] >> shift & 0xFF);
      const int cb = static_cast<int>(b.Pixels()[i] >> shift & 0xFF);
      largest = std::max(largest, std::abs(ca - cb));
    }
  return largest;
}

struct PixmanImageCloser {
  void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using PixmanImage = std::unique_ptr<pixman_image_t, PixmanImageCloser>;

PixmanImage Wrap(Surface& s, pixman_format_code_t format) {
  return PixmanImage(pixman_image_create_bits(
      format, s.Width(), s.Height(), reinterpret_cast<uint32_t*>(s.Pixels()), s.Width() * 4));
}

PixmanImage SolidAlpha(int alpha) {
  const pixman_color_t colour{0, 0, 0, static_cast<std::uint16_t>(alpha * 257)};
  return PixmanImage(pixman_image_create_solid_fill(&colour));
}

// pixman's over operator from a keyed source through a mask (none: opaque),
// nearest filter, onto an x8r8g8b8 target, with the target's clip.
class PixmanOver {
 public:
  PixmanOver(const Surface& keyedSource, int alpha)
      : source_(KeyAsTransparent(keyedSource)),
        image_(Wrap(source_, PIXMAN_a8r8g8b8)),
        mask_(alpha < 255 ? SolidAlpha(alpha) : nullptr) {
    pixman_image_set_filter(image_.get(), PIXMAN_FILTER_NEAREST, nullptr, 0);
  }
  void Draw(pixman_image_t* target, int x, int y) const {
    pixman_image_composite32(PIXMAN_OP_OVER, image_.get(), mask_.get(), target, 0, 0, 0, 0, x, y,
                             source_.Width(), source_.Height());
  }

 private:
  Surface source_;
  PixmanImage image_;
  PixmanImage mask_;
};

// Draws one frame onto the target it was made for.
using Drawer = std::function<void()>;
using MakeDrawer = std::function<Drawer(Surface& target)>;

// Draws ours and pixman's once each onto copies of the same target, and
// stops the benchmark when ours drew nothing or the pictures differ beyond
// rounding.
bool SamePicture(benchmark::State& state, const Surface& target, const MakeDrawer& ours,
                 const MakeDrawer& pixman) {
  Surface a = target;
  Surface b = target;
  ours(a)();
  pixman(b)();
  if (LargestDifference(a, target) == 0) {
    state.SkipWithError("ours drew nothing");
    return false;
  }
  if (LargestDifference(a, b) > kRounding) {
    state.SkipWithError("ours and pixman's pictures differ");
    return false;
  }
  return true;
}

// Times one of a checked pair on the pair's target; the bytes counted are
// the pair's.
template <typename Pair>
void TimePair(benchmark::State& state, const Pair& pair, bool timeOurs) {
  if (!SamePicture(state, pair.target, pair.ours, pair.pixman)) return;
  Surface target = pair.target;
  const Drawer draw = (timeOurs ? pair.ours : pair.pixman)(target);
  for (auto _ : state) {
    draw();
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * Pair::kBytes);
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
  Memcpy(state, std::size_t{kFrameBytes});
}
BENCHMARK(BM_MemcpyFrame);

// A whole frame through the keyed copy, against BM_MemcpyFrame of the same
// bytes: about a quarter of the picture is the key, in runs.
void BM_KeyedBlitFrame(benchmark::State& state) {
  const Surface picture = Picture(kWidth, kHeight, 3);
  Surface screen(kWidth, kHeight);
  for (auto _ : state) {
    screen.BltFast(0, 0, picture, picture.Bounds(), platform::BltKey::SourceColourKey);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kFrameBytes);
}
BENCHMARK(BM_KeyedBlitFrame);

// pixman's over of a keyed source onto a target, at 0, 0.
MakeDrawer PixmanFrame(const PixmanOver& source) {
  return [&source](Surface& to) {
    auto image = std::make_shared<PixmanImage>(Wrap(to, PIXMAN_x8r8g8b8));
    return [&source, image] { source.Draw(image->get(), 0, 0); };
  };
}

// A keyed frame blended by ours and pixman's over of the same frame, the key
// transparent, through a mask of the same strength.
struct BlendPair {
  using Blend = void (*)(graphics::ExtBlts& blender, Surface& to, const Surface& from);
  static constexpr std::int64_t kBytes = kFrameBytes;

  BlendPair(int mask, Blend blend) : pixmanSource(source, mask), blend(blend) {}
  BlendPair(const BlendPair&) = delete;

  const Surface source = Picture(kWidth, kHeight, 1);
  const Surface target = Picture(kWidth, kHeight, 2);
  const PixmanOver pixmanSource;
  const Blend blend;
  const MakeDrawer ours = [this](Surface& to) {
    return [this, &to, blender = graphics::ExtBlts(to)]() mutable { blend(blender, to, source); };
  };
  const MakeDrawer pixman = PixmanFrame(pixmanSource);
};

void AlphaBlend(graphics::ExtBlts& blender, Surface& to, const Surface& from) {
  blender.AlphaBlt(0, 0, to, from, from.Bounds(), kAlpha);
}

void HalfBlend(graphics::ExtBlts& blender, Surface& to, const Surface& from) {
  blender.HalfBlend(0, 0, to, from, from.Bounds());
}

// AlphaBlt at kAlpha against pixman's over through a mask of that alpha.
void BM_AlphaBltFrame(benchmark::State& state) {
  TimePair(state, BlendPair(kAlpha, AlphaBlend), true);
}
BENCHMARK(BM_AlphaBltFrame)->Unit(benchmark::kMillisecond);

void BM_PixmanOverFrame(benchmark::State& state) {
  TimePair(state, BlendPair(kAlpha, AlphaBlend), false);
}
BENCHMARK(BM_PixmanOverFrame)->Unit(benchmark::kMillisecond);

// The half mix (HalfBlend) against pixman's over through a mask of 50 %.
void BM_HalfBlendFrame(benchmark::State& state) {
  TimePair(state, BlendPair(128, HalfBlend), true);
}
BENCHMARK(BM_HalfBlendFrame)->Unit(benchmark::kMillisecond);

void BM_PixmanHalfFrame(benchmark::State& state) {
  TimePair(state, BlendPair(128, HalfBlend), false);
}
BENCHMARK(BM_PixmanHalfFrame)->Unit(benchmark::kMillisecond);

// The game view tiled with 64x32 keyed sprites through the view blitter, the
// edge sprites clipped to the view, and pixman's over of the same sprites,
// the key transparent, clipped to the same view. One sprite stays in the
// cache, so this measures the clipping and the short rows. The bytes counted
// are the view's.
struct SpritePair {
  static constexpr std::int64_t kBytes = 620 * 300 * 4;
  // The view blitter of the game screen on a target.
  struct View {
    explicit View(Surface& to) : blender(to), view(to, blender, transfers, items, {}) {}
    struct NoItems : graphics::InventoryImages {
      bool RequestInventoryImage(int) override { return false; }
      graphics::SurfaceImage GetInventoryImage(int) override { return {}; }
    } items;
    const core::Config config{core::Config::Mode::Client, "."};
    graphics::GfxTransfers transfers{config};
    graphics::ExtBlts blender;
    graphics::GameGraphics view;
  };
  template <typename Draw>
  static void Tile(Draw draw) {
    for (int y = -16; y < 300; y += 32)
      for (int x = -32; x < 620; x += 64) draw(x, y);
  }

  const Surface sprite = Picture(64, 32, 3);
  const Surface target = Picture(kWidth, kHeight, 4);
  const PixmanOver pixmanSprite{sprite, 255};
  const MakeDrawer ours = [this](Surface& to) {
    auto view = std::make_shared<View>(to);
    return [this, view] {
      Tile([&](int x, int y) { view->view.Blit(x, y, sprite, sprite.Bounds()); });
    };
  };
  const MakeDrawer pixman = [this](Surface& to) {
    auto image = std::make_shared<PixmanImage>(Wrap(to, PIXMAN_x8r8g8b8));
    pixman_region32_t clip;
    pixman_region32_init_rect(&clip, 9, 8, 620, 300);
    pixman_image_set_clip_region32(image->get(), &clip);
    pixman_region32_fini(&clip);
    return [this, image] {
      Tile([&](int x, int y) { pixmanSprite.Draw(image->get(), x + 9, y + 8); });
    };
  };
};

void BM_KeyedSpriteFrame(benchmark::State& state) {
  TimePair(state, SpritePair(), true);
}
BENCHMARK(BM_KeyedSpriteFrame);

void BM_PixmanSpriteFrame(benchmark::State& state) {
  TimePair(state, SpritePair(), false);
}
BENCHMARK(BM_PixmanSpriteFrame);

// A crowd of 500 characters in view, each its own 68x84 frame: in each row a
// run of colour about a fifth of the frame wide, a few key pixels inside it,
// the rest key, as composed characters are. Drawn by the keyed copy from the
// frames, and from their keyed sprites, which read only the runs; the two
// pictures are checked equal first. Together the frames outgrow the caches,
// so this measures what reaching them costs. The bytes counted are the
// frames'.
class Crowd {
 public:
  static constexpr int kCount = 500;
  static constexpr int kFrameWidth = 68;
  static constexpr int kFrameHeight = 84;
  static constexpr std::int64_t kBytes = std::int64_t{kCount} * kFrameWidth * kFrameHeight * 4;

  Crowd() {
    std::mt19937 random(7);
    for (int n = 0; n < kCount; ++n) {
      Surface frame(kFrameWidth, kFrameHeight);
      for (int y = 0; y < kFrameHeight; ++y) {
        const int left = 20 + static_cast<int>(random() % 12);
        const int right = left + 6 + static_cast<int>(random() % 14);
        for (int x = left; x < right; ++x)
          frame.SetPixel(x, y, random() % 10 == 0 ? 0 : (random() & 0xFFFFFF) | 0x010101);
      }
      sprites_.emplace_back(frame, frame.Bounds());
      frames_.push_back(std::move(frame));
      places_.push_back({static_cast<int>(random() % (kWidth - kFrameWidth)),
                         static_cast<int>(random() % (kHeight - kFrameHeight))});
    }
  }

  void DrawCopies(Surface& to) const {
    for (int n = 0; n < kCount; ++n)
      to.BltFast(places_[n].x, places_[n].y, frames_[n], frames_[n].Bounds(),
                 platform::BltKey::SourceColourKey);
  }
  void DrawSprites(Surface& to) const {
    for (int n = 0; n < kCount; ++n)
      sprites_[n].Draw(to, places_[n].x, places_[n].y, frames_[n].Bounds(), false);
  }

 private:
  std::vector<Surface> frames_;
  std::vector<platform::KeyedSprite> sprites_;
  std::vector<platform::Point> places_;
};

void TimeCrowd(benchmark::State& state, bool sprites) {
  const Crowd crowd;
  Surface copies(kWidth, kHeight);
  Surface drawn(kWidth, kHeight);
  crowd.DrawCopies(copies);
  crowd.DrawSprites(drawn);
  if (LargestDifference(copies, Surface(kWidth, kHeight)) == 0) {
    state.SkipWithError("the copies drew nothing");
    return;
  }
  if (LargestDifference(copies, drawn) != 0) {
    state.SkipWithError("the sprites and the copies drew different pictures");
    return;
  }
  for (auto _ : state) {
    if (sprites)
      crowd.DrawSprites(drawn);
    else
      crowd.DrawCopies(drawn);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * Crowd::kBytes);
}

void BM_CrowdKeyedCopies(benchmark::State& state) {
  TimeCrowd(state, false);
}
BENCHMARK(BM_CrowdKeyedCopies);

void BM_CrowdKeyedSprites(benchmark::State& state) {
  TimeCrowd(state, true);
}
BENCHMARK(BM_CrowdKeyedSprites);

}  // namespace
