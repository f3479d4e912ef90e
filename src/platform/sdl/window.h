#pragma once

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/geometry.h"
#include "platform/keyboard.h"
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
};

// The client's one window: an SDL window, its event pump on the main thread
// and the render tick, and presentation of the off-screen surface scaled to
// the client area.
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

  // Makes the renderer that presents the off-screen surface.
  bool CreateRenderer();
  // Draws source of the surface over the whole client area and shows it.
  bool Present(const Surface& surface, const Rect& source);

  // Pumps events and calls OnRenderTick every kRenderTick until Quit. The
  // keyboard is kept from the key events before the receiver hears of them.
  void RunMessageLoop(WindowEvents& events, Keyboard& keyboard);
  void Quit() { quit_ = true; }

  std::string ClipboardText() const;  // Windows-1252

 private:
  void Dispatch(const SDL_Event& event, WindowEvents& events, Keyboard& keyboard);

  struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
  };
  struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  };
  struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  };

  bool videoStarted_ = false;
  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
  std::unique_ptr<SDL_Texture, TextureDeleter> texture_;
  Size textureSize_;
  bool active_ = false;
  // Read by the message loop; a close may be asked for from the logic tick.
  std::atomic<bool> quit_{false};
  // The modifier keys as of the last key event taken from the queue. SDL's
  // own modifier state is that of the newest event it has queued, so after a
  // stall a batch of events would all read the state left by its last one.
  Uint16 keyMod_ = KMOD_NONE;
};

}  // namespace platform
