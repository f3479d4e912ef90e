#include "platform/sdl/window.h"

#include <poll.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <thread>

#include "platform/run_guarded.h"
#include "platform/sdl/display_connection.h"
#include "platform/sdl/key_map.h"
#include "platform/sdl/sdl_screen.h"
#include "platform/sdl/window_surface_screen.h"
#include "platform/text_encoding.h"

namespace platform {

namespace {

Modifiers ModifiersOf(Uint16 mod) {
  return {(mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0};
}

MouseButton ButtonOf(Uint8 button) {
  if (button == SDL_BUTTON_RIGHT) return MouseButton::Right;
  if (button == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
  return MouseButton::Left;
}

template <class Handling>
void Guarded(WindowEvents& events, Handling&& handling) {
  RunGuarded(std::forward<Handling>(handling),
             [&events](std::string_view what) { events.OnException(what); });
}

bool IsDriver(const char* name) {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && std::strcmp(driver, name) == 0;
}

}  // namespace

Window::Window(const std::string& title, Size clientSize) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return;
  videoStarted_ = true;
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 clientSize.width, clientSize.height, SDL_WINDOW_HIDDEN));
  if (!window_) return;
  // Without a window manager to tell us, a window of the dummy driver is
  // active from the start.
  active_ = IsDriver("dummy");
  sleepsBetweenTicks_ = IsDriver("dummy") || IsDriver("offscreen");
  displayConnection_ = DisplayConnection(window_.get());
}

Window::~Window() {
  screen_.reset();
  window_.reset();
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::Show() {
  if (window_) SDL_ShowWindow(window_.get());
}

void Window::SetClientSize(Size size) {
  if (window_) SDL_SetWindowSize(window_.get(), std::max(size.width, 1), std::max(size.height, 1));
}

Size Window::ClientSize() const {
  Size size;
  if (window_) SDL_GetWindowSize(window_.get(), &size.width, &size.height);
  return size;
}

void Window::SetPosition(Point topLeft) {
  if (window_) SDL_SetWindowPosition(window_.get(), topLeft.x, topLeft.y);
}

void Window::Centre() {
  if (window_)
    SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void Window::SetAlwaysOnTop(bool on) {
  if (window_) SDL_SetWindowAlwaysOnTop(window_.get(), on ? SDL_TRUE : SDL_FALSE);
}

void Window::SetResizable(bool on) {
  if (window_) SDL_SetWindowResizable(window_.get(), on ? SDL_TRUE : SDL_FALSE);
}

Size Window::ScreenSize() const {
  SDL_DisplayMode mode{};
  const int display = window_ ? SDL_GetWindowDisplayIndex(window_.get()) : 0;
  if (SDL_GetDesktopDisplayMode(std::max(display, 0), &mode) != 0) return {640, 480};
  return {mode.w, mode.h};
}

bool Window::CreateRenderer() {
  if (!window_) return false;
  if (!screen_) screen_ = SdlScreen::CreateOnGpu(window_.get());
  if (!screen_) screen_ = WindowSurfaceScreen::Create(window_.get());
  return screen_ != nullptr;
}

void Window::UseScreen(std::unique_ptr<Screen> screen) {
  screen_ = std::move(screen);
  uploaded_ = {};
}

bool Window::Present(const Surface& surface, const Rect& source) {
  if (!window_ || surface.IsEmpty() || source.IsEmpty() || !source.Within(surface.Bounds()))
    return false;
  if (!CreateRenderer()) return false;
  const Uploaded picture{&surface, surface.Generation(), source};
  if (!(picture == uploaded_)) {
    if (!screen_->Upload(surface, source)) {
      uploaded_ = {};
      return false;
    }
    uploaded_ = picture;
    showDue_ = true;
  }
  ShowIfDue();
  return true;
}

void Window::ShowIfDue() {
  if (!showDue_ || !screen_ || uploaded_.surface == nullptr) return;
  showDue_ = false;
  screen_->Show();
}

Window::Waited Window::WaitEvent(SDL_Event& event, std::chrono::steady_clock::time_point until) {
  if (sleepsBetweenTicks_) {
    std::this_thread::sleep_until(until);
    return Waited::Woken;
  }
  if (displayConnection_ >= 0) return WaitOnDisplay(event, until);
  // Rounded up: a wait that ends short of the tick would cost a second
  // wake-up for the rest of it.
  const auto wait =
      std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
  return SDL_WaitEventTimeout(&event, static_cast<int>(std::max<long>(wait.count(), 1))) != 0
             ? Waited::Event
             : Waited::Empty;
}

// SDL's own wait asks the X server for news five times on its way to sleep,
// at a system call or two each. One pump, then a sleep on the display's
// socket until something arrives or the tick is due, sees the same events:
// the pump has taken all that had come and flushed what we sent.
Window::Waited Window::WaitOnDisplay(SDL_Event& event, std::chrono::steady_clock::time_point until) {
  if (SDL_PollEvent(&event)) return Waited::Event;
  const auto wait =
      std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
  if (wait.count() <= 0) return Waited::Empty;
  pollfd watch{displayConnection_, POLLIN, 0};
  const int ready = ::poll(&watch, 1, static_cast<int>(wait.count()));
  if (ready == 0) return Waited::Empty;
  // A broken connection would wake this wait at once, every time: SDL's own
  // wait takes over and meets the error.
  if (ready > 0 && (watch.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) displayConnection_ = -1;
  return Waited::Woken;
}

void Window::RunMessageLoop(WindowEvents& events, Keyboard& keyboard) {
  using Clock = std::chrono::steady_clock;
  if (active_) Guarded(events, [&] { events.OnActivate(); });
  auto nextTick = Clock::now();
  SDL_Event event;
  // Each pump of the event queue asks the display server for news, so the
  // queue is not pumped twice in a row: a wait that found nothing has just
  // pumped it, and a wait that follows a tick pumps it first thing.
  bool drain = true;
  while (!quit_) {
    // Every waiting event is taken before each render tick: when rendering
    // falls behind, input is still handled every tick, not only once the
    // ticks have given up catching up.
    if (drain) {
      while (!quit_ && SDL_PollEvent(&event)) Dispatch(event, events, keyboard);
      keyboard.MarkPumped();
      if (quit_) break;
    }
    drain = true;
    if (Clock::now() >= nextTick) {
      Guarded(events, [&] { events.OnRenderTick(); });
      ShowIfDue();
      nextTick += kRenderTick;
      // After a stall the tick starts again from now, without a burst.
      if (Clock::now() > nextTick + 10 * kRenderTick) nextTick = Clock::now() + kRenderTick;
      drain = Clock::now() >= nextTick;
      continue;
    }
    switch (WaitEvent(event, nextTick)) {
      case Waited::Event:
        Dispatch(event, events, keyboard);
        break;
      case Waited::Empty:
        keyboard.MarkPumped();
        drain = false;
        break;
      case Waited::Woken:
        break;
    }
  }
}

void Window::Dispatch(const SDL_Event& event, WindowEvents& events, Keyboard& keyboard) {
  Guarded(events, [&] { Route(event, events, keyboard); });
}

void Window::Route(const SDL_Event& event, WindowEvents& events, Keyboard& keyboard) {
  switch (event.type) {
    case SDL_QUIT:
      events.OnCloseRequest();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          events.OnCloseRequest();
          break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          showDue_ = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          showDue_ = true;
          if (!active_) {
            active_ = true;
            events.OnActivate();
          }
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (active_) {
            active_ = false;
            keyboard.ReleaseAll();
            keyMod_ = KMOD_NONE;
            events.OnDeactivate();
          }
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          events.OnMinimize();
          break;
        case SDL_WINDOWEVENT_RESTORED:
          showDue_ = true;
          events.OnRestore();
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
      showDue_ = true;
      break;
    case SDL_KEYDOWN: {
      keyMod_ = event.key.keysym.mod;
      const std::uint8_t key = KeyCodeOfScancode(event.key.keysym.scancode);
      keyboard.KeyDown(key);
      if (key != 0) events.OnKeyDown(key, ModifiersOf(keyMod_));
      break;
    }
    case SDL_KEYUP:
      keyMod_ = event.key.keysym.mod;
      keyboard.KeyUp(KeyCodeOfScancode(event.key.keysym.scancode));
      break;
    case SDL_MOUSEBUTTONDOWN:
      events.OnMouseDown(ButtonOf(event.button.button), {event.button.x, event.button.y},
                         ModifiersOf(keyMod_));
      break;
    case SDL_MOUSEBUTTONUP:
      events.OnMouseUp(ButtonOf(event.button.button), {event.button.x, event.button.y},
                       ModifiersOf(keyMod_));
      break;
    case SDL_MOUSEMOTION:
      events.OnMouseMove({event.motion.x, event.motion.y}, ModifiersOf(keyMod_));
      break;
    case SDL_MOUSEWHEEL: {
      int x = 0;
      int y = 0;
      SDL_GetMouseState(&x, &y);
      events.OnMouseWheel(event.wheel.y, {x, y}, ModifiersOf(keyMod_));
      break;
    }
    default:
      break;
  }
}

std::string Window::ClipboardText() const {
  char* text = SDL_GetClipboardText();
  if (text == nullptr) return {};
  std::string result = Utf8ToCp1252(text);
  SDL_free(text);
  return result;
}

}  // namespace platform
