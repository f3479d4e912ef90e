// The window's own surface as the screen: the picture scaled into it is what
// SDL's nearest stretch (its software renderer's) makes of it, pixel for
// pixel, at every SCALE and at a size that is no whole multiple; and the
// screen on SDL's dummy driver shows what it was given, again when exposed
// though the picture's surface changed since, and from that surface as it is
// once a resize made the window's surface anew.
#include "platform/sdl/window_surface_screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/sdl/window.h"
#include "support/scoped_environment.h"

namespace platform {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SdlSurface Target(int width, int height) {
  return SdlSurface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888));
}

Surface Noise(int width, int height) {
  Surface picture(width, height);
  std::mt19937 random(3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.SetPixel(x, y, random());
  return picture;
}

// SDL's own stretch of the picture into a surface of that size.
SdlSurface StretchedBySdl(const Surface& picture, int width, int height) {
  SdlSurface from(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(picture.Pixels()), picture.Width(), picture.Height(), 32,
      picture.Width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_XRGB8888));
  SdlSurface to = Target(width, height);
  EXPECT_EQ(SDL_BlitScaled(from.get(), nullptr, to.get(), nullptr), 0);
  return to;
}

// The first pixel where the two differ, or -1.
int FirstDifference(const SDL_Surface& a, const SDL_Surface& b) {
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) {
      const auto pixel = [x, y](const SDL_Surface& s) {
        return static_cast<const Pixel*>(s.pixels)[y * (s.pitch / 4) + x];
      };
      if (pixel(a) != pixel(b)) return y * a.w + x;
    }
  return -1;
}

// Whole factors 1 to 5 in both directions, each alike or not, and other
// sizes; the second picture's rows are no whole number of the steps the
// widening takes at once.
TEST(WindowSurfaceScreenTest, ScalesAsSdlsStretchDoesAtEverySize) {
  struct Size {
    int width, height;
  };
  const struct {
    Size picture;
    std::vector<Size> sizes;
  } cases[] = {
      {{64, 48}, {{64, 48}, {128, 96}, {192, 144}, {256, 192}, {320, 240}, {100, 75}, {128, 48}}},
      {{63, 47},
       {{63, 47},
        {126, 94},
        {189, 141},
        {252, 188},
        {315, 235},
        {126, 47},
        {63, 188},
        {189, 94},
        {100, 75}}},
  };
  for (const auto& c : cases) {
    const Surface picture = Noise(c.picture.width, c.picture.height);
    for (const Size& size : c.sizes) {
      SCOPED_TRACE(::testing::Message() << c.picture.width << "x" << c.picture.height << " to "
                                        << size.width << "x" << size.height);
      SdlSurface target = Target(size.width, size.height);
      ASSERT_TRUE(WindowSurfaceScreen::Scale(picture, picture.Bounds(), *target));
      EXPECT_EQ(FirstDifference(*target, *StretchedBySdl(picture, size.width, size.height)), -1);
    }
  }
}

// The colour at x, y of the window's surface.
std::uint32_t ShownAt(SDL_Window* window, int x, int y) {
  const SDL_Surface& shown = *SDL_GetWindowSurface(window);
  return static_cast<const Pixel*>(shown.pixels)[y * (shown.pitch / 4) + x] & 0xFFFFFFu;
}

TEST(WindowSurfaceScreenTest, AWindowOfTheDummyDriverShowsTheUploadedPictureScaled) {
  test_support::ScopedEnvironment video{"SDL_VIDEODRIVER", "dummy"};
  // The client's window takes this screen there: no GPU draws.
  Window client("client", {128, 96});
  ASSERT_TRUE(client.CreateRenderer());
  EXPECT_STREQ(client.GetScreen()->Name(), "software");

  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
  SDL_Window* window = SDL_CreateWindow("surface", 0, 0, 128, 96, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr);
  {
    Surface picture(80, 60);
    const std::unique_ptr<WindowSurfaceScreen> screen = WindowSurfaceScreen::Create(window);
    ASSERT_NE(screen, nullptr);
    picture.SetPixel(10, 20, 0x123456);
    // Only the source rectangle goes up, from its top left.
    ASSERT_TRUE(screen->Upload(picture, {8, 12, 72, 60}));
    ASSERT_TRUE(screen->Show());
    EXPECT_EQ(ShownAt(window, 4, 16), 0x123456u);
    EXPECT_EQ(ShownAt(window, 5, 17), 0x123456u);
    EXPECT_EQ(ShownAt(window, 6, 16), 0u);

    // Drawn on after the upload: an exposure still shows what was uploaded.
    picture.SetPixel(10, 20, 0xABCDEF);
    ASSERT_TRUE(screen->Show());
    EXPECT_EQ(ShownAt(window, 4, 16), 0x123456u);

    // Resized, the window's surface is made anew and takes the picture from
    // its surface as it is now, scaled to the new size.
    SDL_SetWindowSize(window, 192, 144);
    ASSERT_TRUE(screen->Show());
    EXPECT_EQ(SDL_GetWindowSurface(window)->w, 192);
    EXPECT_EQ(ShownAt(window, 6, 24), 0xABCDEFu);
    EXPECT_EQ(ShownAt(window, 8, 26), 0xABCDEFu);
    EXPECT_EQ(ShownAt(window, 9, 24), 0u);
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace platform
