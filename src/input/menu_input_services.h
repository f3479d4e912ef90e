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
class StreamSocket;
}  // namespace platform
namespace protocol {
class Client;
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
  // The connection: whether the server accepted it, its failed logins, and
  // the socket it opens.
  protocol::Client* client = nullptr;
  platform::StreamSocket* socket = nullptr;
  platform::RandomSource* random = nullptr;
  // Language texts: text n, and the caption (false) or message (true) of pair n.
  std::function<std::string(std::int32_t)> text;
  std::function<std::string(std::int32_t, bool)> pairedText;
  // Waits on the main thread with the world lock given up meanwhile, so the
  // logic tick runs on.
  std::function<void(std::chrono::milliseconds)> pauseUnlocked;
  // The main window's orderly close, as its close button.
  std::function<void()> requestClose;
  // Chooses the credits' name colour from the background behind them.
  std::function<void()> sampleCreditNameColor;
  // Has the main window run Play on its next render cycle, on the main thread.
  std::function<void()> deferPlay;
};

}  // namespace input
