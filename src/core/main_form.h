#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/client_assembly.h"
#include "core/device_factory.h"
#include "core/game_loops.h"
#include "core/startup_dialogs.h"
#include "platform/client_socket.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/periodic_timer.h"
#include "platform/random_source.h"
#include "platform/run_guarded.h"
#include "platform/sdl/font_cache.h"
#include "platform/sdl/message_box.h"
#include "platform/sdl/popup_menu.h"
#include "platform/sdl/window.h"
#include "platform/surface.h"

namespace themes {
class FileThemes;
}

namespace core {

class Config;
class FileController;
class StringContainer;

// The main window: the registry of the client. Its start-up sequence
// (FormCreate) makes every singleton in a fixed order, checks the data files
// and the devices, and starts the two loops. The render loop and every window
// event run on the main thread; the logic tick runs every 6 ms on the timer's
// thread. Both hold the world lock for the whole of their work, so the models
// they share are never touched by the two at once.
class TMainForm final : public platform::WindowEvents, public platform::SocketEvents {
 public:
  static constexpr int kScreenWidth = 640;
  static constexpr int kScreenHeight = 480;

  using MessageSink = std::function<void(platform::MessageKind, const std::string&)>;

  struct Options {
    std::filesystem::path workingFolder = ".";
    platform::RandomSource* random = nullptr;
    const platform::Clock* clock = nullptr;
    // Shows a start-up dialog; a modal message box by default.
    MessageSink showMessage;
    // Starts the two loops; off for tests that drive them by hand.
    bool startLoops = true;
  };

  TMainForm(ClientAssembly& assembly, DeviceFactory& devices, Options options);
  ~TMainForm() override;
  TMainForm(const TMainForm&) = delete;
  TMainForm& operator=(const TMainForm&) = delete;

  // True once start-up has finished; every handler waits for it.
  bool Started() const { return started_; }
  // Shows the window and runs the message loop until the window closes.
  void Run();

  // The singletons of the core.
  Config& GetConfig() { return *config_; }
  FileController& GetFiles() { return *files_; }
  StringContainer& GetTexts() { return *texts_; }
  themes::FileThemes& GetThemes() { return *themes_; }
  platform::Keyboard& GetKeyboard() { return keyboard_; }
  platform::Surface& OffscreenSurface() { return offscreenSurface_; }
  platform::Window& GetWindow() { return window_; }
  // The connection's socket, polled on every render tick.
  platform::ClientSocket& GetClientSocket() { return client_; }
  std::mutex& WorldMutex() { return worldMutex_; }
  GameLoops* Loops() { return loops_.get(); }
  const StartupDialogs::Version& GetVersion() const { return version_; }
  std::int32_t FrameExtraHeight() const { return frameExtraHeight_; }

  // Flags other parts raise for the renderers.
  void RaiseViewportRedraw() { viewportRedraw_ = 1; }
  bool TakeViewportRedraw();
  void RaisePresent() { present_ = 1; }
  void SetDragImage(bool on) { dragImage_ = on ? 1 : 0; }
  // Ends the message loop from inside a window event, which holds the world
  // lock: the loop returns, and the window closes and tears down as it does
  // for its close button.
  void RequestClose() { window_.Quit(); }
  void SetPendingPlay() {
    if (loops_) loops_->SetPendingPlay(1);
  }
  // True while the window is active and not minimized: the keyboard is read only then.
  bool isActive() const { return active_ && !minimized_; }
  bool IsMinimized() const { return minimized_; }
  void CountDrawError();
  std::int64_t CounterStartTime() const { return counterStartTime_; }

  // Text functions.
  static std::string VersionString(std::int32_t major, std::int32_t minor, std::int32_t revision,
                                   char letter);
  static std::string FormatClock(std::int32_t n);

  // The window menu's commands (170 to 194).
  void WMSysCommand(std::int32_t id);
  // Opens the window menu, with its check marks brought up to date.
  void OpenSystemMenu();
  bool SystemMenuOpen() const { return systemMenu_.IsOpen(); }

  // Window events, each taking the world lock.
  void OnRenderTick() override;
  void OnCloseRequest() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnMinimize() override;
  void OnRestore() override;
  void OnKeyDown(std::uint8_t key, platform::Modifiers modifiers) override;
  void OnMouseDown(platform::MouseButton button, platform::Point position,
                   platform::Modifiers modifiers) override;
  void OnMouseUp(platform::MouseButton button, platform::Point position,
                 platform::Modifiers modifiers) override;
  void OnMouseMove(platform::Point position, platform::Modifiers modifiers) override;
  void OnMouseWheel(int delta, platform::Point position, platform::Modifiers modifiers) override;
  // The application's exception event: the handling of one event (a window
  // event, a render tick, a socket event or a logic tick) threw. The event
  // is dropped, one line on stderr says so, and the client goes on.
  void OnException(std::string_view what) override;

  // The socket's events, handed to the connection (within the render tick's
  // world lock, or the lock of whoever closes the socket).
  void OnConnect() override;
  bool OnRead() override;
  void OnDisconnect() override;
  void OnError() override;

  // The logic tick, from the timer's thread.
  void MultimediaTimerProc();

 private:
  bool FormCreate();
  void FailStartup(StartupDialogs::DeviceFailure failure);
  void ShowDialog(platform::MessageKind kind, const std::string& text);
  void PlaceWindow();
  void ApplyWindowSize();
  void CreateDevices(bool& ok);
  void RenderMainLoop();
  void RenderDrag();
  void RenderDragUndo();
  void RenderOffscreenToPrimary();
  void RenderSystemMenu();
  void PaintFullDelayed();
  void FormClose();
  void FormDestroy();
  // A socket event, handed to the connection.
  void HandleSocketEvent(void (SocketEventService::*event)());
  // Runs the handling of one event; an exception ends that event only.
  template <class Handling>
  void HandleGuarded(Handling&& handling) {
    platform::RunGuarded(std::forward<Handling>(handling),
                         [this](std::string_view what) { OnException(what); });
  }
  platform::Point ToScreen(platform::Point client) const;

  ClientAssembly& assembly_;
  DeviceFactory& devices_;
  Options options_;
  platform::SeededRandom defaultRandom_;
  platform::SystemClock defaultClock_;

  std::mutex worldMutex_;
  platform::Window window_;
  platform::Keyboard keyboard_;
  platform::Surface offscreenSurface_;
  platform::PeriodicTimer multimediaTimer_;
  platform::ClientSocket client_{*this};
  std::unique_ptr<GameLoops> loops_;
  platform::FontCache menuFonts_;
  platform::PopupMenu systemMenu_;

  std::unique_ptr<FileController> files_;
  std::unique_ptr<Config> config_;
  std::unique_ptr<themes::FileThemes> themes_;
  std::unique_ptr<StringContainer> texts_;

  StartupDialogs::Version version_;
  std::string header_;
  std::int32_t frameExtraHeight_ = 0;
  bool rememberedFullscreen_ = false;
  bool inputCreated_ = false;
  bool soundCreated_ = false;
  std::uint8_t viewportRedraw_ = 0;
  std::uint8_t present_ = 0;
  std::uint8_t dragImage_ = 0;
  // Which drag image this pass drew: inventory, spells, skills.
  std::array<bool, 3> dragDrawn_{};
  bool minimized_ = false;
  bool active_ = false;
  bool started_ = false;
  bool closed_ = false;
  bool frameShown_ = false;
  bool menuFrameShown_ = false;
  std::int64_t counterStartTime_ = 0;
};

}  // namespace core
