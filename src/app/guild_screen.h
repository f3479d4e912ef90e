#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/guild_link.h"
#include "app/shop_link.h"
#include "core/hook.h"
#include "core/service_ptr.h"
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
    core::ServicePtr<const world::ItemValues> items{"app::GuildScreen::Parts::items"};
    core::ServicePtr<windows::InventoryController> inventory{"app::GuildScreen::Parts::inventory"};
    core::ServicePtr<ui::StatusController> status{"app::GuildScreen::Parts::status"};
    core::ServicePtr<protocol::PacketOperator> requests{"app::GuildScreen::Parts::requests"};
    core::ServicePtr<ui::GamePopups> popups{"app::GuildScreen::Parts::popups"};
    core::ServicePtr<ui::Edits> edits{"app::GuildScreen::Parts::edits"};
    core::ServicePtr<core::SfxControllerService> sfx{"app::GuildScreen::Parts::sfx"};
    core::ServicePtr<ui::ChatTextMeasurer> measurer{"app::GuildScreen::Parts::measurer"};
    // The surfaces the guild shares with the other service windows, and the
    // open bytes its opening clears.
    core::ServicePtr<windows::SharedGraphics> shopGraphics{"app::GuildScreen::Parts::shopGraphics"};
    core::ServicePtr<windows::ServiceWindows> exclusions{"app::GuildScreen::Parts::exclusions"};
    core::ServicePtr<graphics::GfxController> gfx{"app::GuildScreen::Parts::gfx"};
    core::ServicePtr<windows::GameWindowSet> windows{"app::GuildScreen::Parts::windows"};
    core::Hook<std::string(std::int32_t)> text{"app::GuildScreen::Parts::text"};
    core::Hook<std::string(std::int32_t, bool)> pairedText{"app::GuildScreen::Parts::pairedText"};
    core::Hook<void()> disableTyping{"app::GuildScreen::Parts::disableTyping"};
    core::Hook<void()> raiseViewportRedraw{"app::GuildScreen::Parts::raiseViewportRedraw"};
  };

  explicit GuildScreen(Parts parts);

  void ConnectMessages(dispatch::DispatchServices& services);
  void ConnectConfirms(input::PopupConfirms& confirms);
  void ConnectDrawing(ui::FrameCanvas& canvas, const themes::FileThemes& theme,
                      ui::GameWindows& windows);
  windows::GuildController& Guild() { return *guild_; }

 private:
  Parts p_;
  GuildLink member_;
  ShopLink purse_;
  windows::GuildController* guild_ = nullptr;  // owned by the hub
  std::unique_ptr<windows::GuildWindowGraphics> drawing_;
};

}  // namespace app
