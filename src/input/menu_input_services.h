#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"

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
  core::ServicePtr<core::AnimationController> hub{"input::MenuInputServices::hub"};
  core::ServicePtr<ui::MenuController> menu{"input::MenuInputServices::menu"};
  core::ServicePtr<ui::Edits> edits{"input::MenuInputServices::edits"};
  core::ServicePtr<ui::MenuScreenGraphics> graphics{"input::MenuInputServices::graphics"};
  core::ServicePtr<ui::CreditsController> credits{"input::MenuInputServices::credits"};
  core::ServicePtr<core::SfxControllerService> sfx{"input::MenuInputServices::sfx"};
  core::ServicePtr<const core::Config> config{"input::MenuInputServices::config"};
  core::ServicePtr<const themes::FileThemes> theme{"input::MenuInputServices::theme"};
  // Where the layouts of the account's characters are kept.
  core::ServicePtr<core::WinRegister> layouts{"input::MenuInputServices::layouts"};
  core::ServicePtr<world::Players> players{"input::MenuInputServices::players"};
  core::ServicePtr<protocol::PacketOperator> requests{"input::MenuInputServices::requests"};
  // For the one request the menu sends without a builder.
  core::ServicePtr<protocol::RequestSink> connectionSink{
      "input::MenuInputServices::connectionSink"};
  // The connection: whether the server accepted it, its failed logins, and
  // the socket it opens.
  core::ServicePtr<protocol::Client> client{"input::MenuInputServices::client"};
  core::ServicePtr<platform::StreamSocket> socket{"input::MenuInputServices::socket"};
  core::ServicePtr<platform::RandomSource> random{"input::MenuInputServices::random"};
  // Language texts: text n, and the caption (false) or message (true) of pair n.
  core::Hook<std::string(std::int32_t)> text{"input::MenuInputServices::text"};
  core::Hook<std::string(std::int32_t, bool)> pairedText{"input::MenuInputServices::pairedText"};
  // Waits on the main thread with the world lock given up meanwhile, so the
  // logic tick runs on.
  core::Hook<void(std::chrono::milliseconds)> pauseUnlocked{
      "input::MenuInputServices::pauseUnlocked"};
  // The main window's orderly close, as its close button.
  core::Hook<void()> requestClose{"input::MenuInputServices::requestClose"};
  // Chooses the credits' name colour from the background behind them.
  core::Hook<void()> sampleCreditNameColor{"input::MenuInputServices::sampleCreditNameColor"};
  // Has the main window run Play on its next render cycle, on the main thread.
  core::Hook<void()> deferPlay{"input::MenuInputServices::deferPlay"};
};

}  // namespace input
