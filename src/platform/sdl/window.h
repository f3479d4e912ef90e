#pragma once

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/surface.h"

namespace platform {

enum class MouseButton { Left, Right, Middle };

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// What the main window is told by its event pump. Positions are in client
// pixels of the window; scaling to the logical screen is the receiver's.
class WindowEvents {
 public:
  virtual ~WindowEvents() = default;
  virtual void OnRenderTick() = 0;
  // The close button, a window-manager close, SIGTERM or SIGINT.
  virtual void OnCloseRequest() = 0;
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  virtual void OnMinimize() {}
  virtual void OnRestore() {}
  // After the keyboard state has taken the key.
  virtual void OnKeyDown(std::uint8_t /*key*/, Modifiers /*modifiers*/) {}
  virtual void OnMouseDown(MouseButton, Point, Modifiers) {}
  virtual void OnMouseUp(MouseButton, Point, Modifiers) {}
  virtual void OnMouseMove(Point, Modifiers) {}
  virtual void OnMouseWheel(int /*delta*/, Point, Modifiers) {}
  // The handling of one event (a render tick included) threw: that event is
  // dropped and the loop goes on.
  virtual void OnException(std::string_view /*what*/) {}
};

// The client's one window: an SDL window, its event pump on the main thread
// and the render tick, and presentation of the off-screen surface scaled to
// the client area. Presentation costs nothing while nothing changes: the
// picture is uploaded only when the surface was written since the last
// upload, and shown again only after such an upload or when the window was
// exposed, resized, restored or activated (at the end of that render tick).
class Window {
 public:
  static constexpr std::chrono::milliseconds kRenderTick{10};

  Window(const std::string& title, Size clientSize);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool IsCreated() const { return window_ != nullptr; }
  void Show();
  void SetClientSize(Size size);
  Size ClientSize() const;
  void SetPosition(Point topLeft);
  void Centre();
  void SetAlwaysOnTop(bool on);
  void SetResizable(bool on);
  Size ScreenSize() const;
  bool IsActive() const { return active_; }

  // Makes the screen that presents the off-screen surface: a GPU's renderer
  // where one draws (SdlScreen), else the window's own surface
  // (WindowSurfaceScreen).
  bool CreateRenderer();
  // Takes a screen made elsewhere (a test's) instead.
  void UseScreen(std::unique_ptr<Screen> screen);
  const Screen* GetScreen() const { return screen_.get(); }
  // Draws source of the surface over the whole client area and shows it,
  // unless that is what the window shows already.
  bool Present(const Surface& surface, const Rect& source);

  // Pumps events and calls OnRenderTick every kRenderTick until Quit. The
  // keyboard is kept from the key events before the receiver hears of them.
  void RunMessageLoop(WindowEvents& events, Keyboard& keyboard);
  void Quit() { quit_ = true; }

  std::string ClipboardText() const;  // Windows-1252

 private:
  void Dispatch(const SDL_Event& event, WindowEvents& events, Keyboard& keyboard);
  void Route(const SDL_Event& event, WindowEvents& events, Keyboard& keyboard);
  // Shows the uploaded picture again when the window asked for it.
  void ShowIfDue();
  // How a wait for the next tick ended.
  enum class Waited {
    Event,  // with an event
    Empty,  // the queue was pumped, and nothing came after until the tick
    Woken,  // without a pump since the wait began: the queue is to be pumped
  };
  Waited WaitEvent(SDL_Event& event, std::chrono::steady_clock::time_point until);
  Waited WaitOnDisplay(SDL_Event& event, std::chrono::steady_clock::time_point until);

  // What the screen's texture holds.
  struct Uploaded {
    const Surface* surface = nullptr;
    std::uint64_t generation = 0;
    Rect source;
    bool operator==(const Uploaded&) const = default;
  };

  struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
  };

  bool videoStarted_ = false;
  // Drivers without a wait of their own (dummy) poll SDL's queue every
  // millisecond while waiting; the loop sleeps until its tick there instead.
  bool sleepsBetweenTicks_ = false;
  // The X display's socket, which the wait watches itself; -1 elsewhere.
  int displayConnection_ = -1;
  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  std::unique_ptr<Screen> screen_;
  Uploaded uploaded_;
  bool showDue_ = false;
  bool active_ = false;
  // Read by the message loop; a close may be asked for from the logic tick.
  std::atomic<bool> quit_{false};
  // The modifier keys as of the last key event taken from the queue. SDL's
  // own modifier state is that of the newest event it has queued, so after a
  // stall a batch of events would all read the state left by its last one.
  Uint16 keyMod_ = KMOD_NONE;
};

}  // namespace platform
