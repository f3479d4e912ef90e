// The floor of the client's start-up and memory: a bare SDL window of the
// client's size, shown once through the window's own surface (what SDL needs
// least to show a picture, and what the client shows its pictures through
// where no GPU draws: no renderer, no OpenGL), then idle for the seconds
// given. It prints the moment that picture was shown on the steady clock
// (CLOCK_MONOTONIC, milliseconds) as the client's "menu frame" trace line
// does, so that bench/startup_time.sh can hold the two side by side on the
// same display; bench/idle_cpu.sh reads its resident memory beside the
// client's.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        640, 480, SDL_WINDOW_SHOWN);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  if (surface == nullptr) {
    std::fprintf(stderr, "no window or surface: %s\n", SDL_GetError());
    return 1;
  }
  SDL_FillRect(surface, nullptr, 0);
  SDL_UpdateWindowSurface(window);
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  std::printf(
      "first frame %lld software\n",
      static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
  std::fflush(stdout);
  for (int waited = 0; waited < seconds * 10; ++waited) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_Delay(100);
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
