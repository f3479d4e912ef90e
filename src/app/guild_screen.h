#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/guild_link.h"
#include "app/shop_link.h"
#include "dispatch/dispatch_services.h"
#include "windows/guild_controller.h"
#include "windows/guild_window_graphics.h"

namespace core {
class AnimationController;
}
namespace graphics {
class GfxController;
}
namespace input {
class PopupConfirms;
}
namespace ui {
class ChatTextMeasurer;
class Edits;
class FrameCanvas;
class GamePopups;
class GameWindows;
class StatusController;
}  // namespace ui
namespace windows {
class GameWindowSet;
class ServiceWindows;
class SharedGraphics;
}  // namespace windows

namespace app {

// The guild window put together: the window (owned by the hub, in its row
// of the game windows), the membership and gold it reads of the status and
// the inventory, its drawing, the guild messages' reach and the popups'
// confirms.
class GuildScreen {
 public:
  struct Parts {
    // Holds the window.
    core::AnimationController& hub;
    const world::ItemValues* items = nullptr;
    windows::InventoryController* inventory = nullptr;
    ui::StatusController* status = nullptr;
    protocol::PacketOperator* requests = nullptr;
    ui::GamePopups* popups = nullptr;
    ui::Edits* edits = nullptr;
    core::SfxControllerService* sfx = nullptr;
    ui::ChatTextMeasurer* measurer = nullptr;
    // The surfaces the guild shares with the other service windows, and the
    // open bytes its opening clears.
    windows::SharedGraphics* shopGraphics = nullptr;
    windows::ServiceWindows* exclusions = nullptr;
    graphics::GfxController* gfx = nullptr;
    windows::GameWindowSet* windows = nullptr;
    std::function<std::string(std::int32_t)> text{};
    std::function<std::string(std::int32_t, bool)> pairedText{};
    std::function<void()> disableTyping{};
    std::function<void()> raiseViewportRedraw{};
  };

  explicit GuildScreen(Parts parts);

  void ConnectMessages(dispatch::DispatchServices& services);
  void ConnectConfirms(input::PopupConfirms& confirms);
  void ConnectDrawing(ui::FrameCanvas& canvas, const themes::FileThemes& theme,
                      ui::GameWindows& windows);
  // Leaving the game: hidden without Close, where it stands.
  void Leave() { guild_->Hide(); }

  windows::GuildController& Guild() { return *guild_; }

 private:
  Parts p_;
  GuildLink member_;
  ShopLink purse_;
  windows::GuildController* guild_ = nullptr;  // owned by the hub
  std::unique_ptr<windows::GuildWindowGraphics> drawing_;
};

}  // namespace app
