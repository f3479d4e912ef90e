// The floor of the client's start-up: a bare SDL window with the renderer SDL
// picks by itself and one present, nothing else. It prints the moment of that
// present on the steady clock (CLOCK_MONOTONIC, milliseconds) and the
// renderer's name, as the client's "menu frame" trace line does, so that
// bench/startup_time.sh can hold the two side by side on the same display.
#include <SDL.h>

#include <chrono>
#include <cstdio>

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        640, 480, SDL_WINDOW_SHOWN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (renderer == nullptr) {
    std::fprintf(stderr, "no window or renderer: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  std::printf(
      "first frame %lld %s\n",
      static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()),
      info.name != nullptr ? info.name : "?");
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
