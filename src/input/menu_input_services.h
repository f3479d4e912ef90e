#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace core {
class AnimationController;
class Config;
class SfxControllerService;
class WinRegister;
}  // namespace core
namespace platform {
class RandomSource;
}
namespace protocol {
class PacketOperator;
class RequestSink;
}  // namespace protocol
namespace themes {
class FileThemes;
}
namespace ui {
class CreditsController;
class Edits;
class MenuController;
class MenuScreenGraphics;
}  // namespace ui
namespace world {
class Players;
}

namespace input {

// The connection as the menu drives it: its socket, whether the server has
// accepted it, and the count of failed logins.
class MenuConnection {
 public:
  virtual ~MenuConnection() = default;
  // The server has accepted the handshake of the open connection.
  virtual bool IsAccepted() const = 0;
  virtual bool IsSocketActive() const = 0;
  // The settings name a server to connect to.
  virtual bool HasServer() const = 0;
  // Closes an active socket; its disconnect handling runs before it returns.
  virtual void CloseSocket() = 0;
  // Starts connecting to the server of the settings.
  virtual void OpenSocket() = 0;
  virtual void SetFailedLogins(std::int32_t count) = 0;
};

// What the menu's mouse and keyboard handling reach. Every pointer may be
// empty; what an absent object would do is then left out.
struct MenuInputServices {
  core::AnimationController* hub = nullptr;
  ui::MenuController* menu = nullptr;
  ui::Edits* edits = nullptr;
  ui::MenuScreenGraphics* graphics = nullptr;
  ui::CreditsController* credits = nullptr;
  core::SfxControllerService* sfx = nullptr;
  const core::Config* config = nullptr;
  const themes::FileThemes* theme = nullptr;
  // Where the layouts of the account's characters are kept.
  core::WinRegister* layouts = nullptr;
  world::Players* players = nullptr;
  protocol::PacketOperator* requests = nullptr;
  // For the one request the menu sends without a builder.
  protocol::RequestSink* connectionSink = nullptr;
  MenuConnection* connection = nullptr;
  platform::RandomSource* random = nullptr;
  // Language texts: text n, and the caption (false) or message (true) of pair n.
  std::function<std::string(std::int32_t)> text;
  std::function<std::string(std::int32_t, bool)> pairedText;
  // Waits on the main thread with the world lock given up meanwhile, so the
  // logic tick runs on.
  std::function<void(std::chrono::milliseconds)> pauseUnlocked;
  // The main window's orderly close, as its close button.
  std::function<void()> requestClose;
  // Has the main window run Play on its next render cycle, on the main thread.
  std::function<void()> deferPlay;
};

}  // namespace input
