#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/client_assembly.h"
#include "core/hook.h"
#include "core/service_ptr.h"
#include "dispatch/dispatch_services.h"
#include "input/item_drops.h"
#include "windows/inventory_graphics.h"
#include "windows/item_use.h"
#include "windows/paperdoll_controller.h"
#include "windows/paperdoll_graphics.h"

namespace core {
class AnimationController;
}
namespace graphics {
class ExtBlts;
class Fonts;
class GfxController;
}  // namespace graphics
namespace input {
class PopupConfirms;
}
namespace protocol {
class PacketOperator;
}
namespace ui {
class BottomPanelRenderer;
class FrameCanvas;
class GameController;
class GameWindows;
class InterfaceController;
class StatusController;
struct TooltipSources;
}  // namespace ui
namespace world {
class ClassValues;
class ItemValues;
class MapController;
class MapItems;
class Players;
}  // namespace world

namespace windows {
class GameWindowSet;
}

namespace app {

// The items of the game screen put together: the inventory tab's input and
// drawing, the use rules, the paperdoll window (owned by the hub), the
// drops, and what the item and equipment messages reach.
class ItemScreen final : public core::DragImageService, public dispatch::PaperdollService {
 public:
  struct Parts {
    const world::ItemValues& items;
    core::ServicePtr<const world::ClassValues> classes{"app::ItemScreen::Parts::classes"};
    windows::InventoryController& inventory;
    ui::GameController& game;
    core::ServicePtr<core::AnimationController> hub{"app::ItemScreen::Parts::hub"};
    core::ServicePtr<ui::InterfaceController> ui{"app::ItemScreen::Parts::ui"};
    core::ServicePtr<world::Players> players{"app::ItemScreen::Parts::players"};
    core::ServicePtr<world::MapController> map{"app::ItemScreen::Parts::map"};
    core::ServicePtr<world::MapItems> mapItems{"app::ItemScreen::Parts::mapItems"};
    core::ServicePtr<protocol::PacketOperator> requests{"app::ItemScreen::Parts::requests"};
    core::ServicePtr<core::SfxControllerService> sfx{"app::ItemScreen::Parts::sfx"};
    core::Hook<std::int32_t()> ownId{"app::ItemScreen::Parts::ownId"};
    core::Hook<std::string(std::int32_t)> text{"app::ItemScreen::Parts::text"};
    core::Hook<std::string(std::int32_t, bool)> pairedText{"app::ItemScreen::Parts::pairedText"};
    core::Hook<void()> raiseViewportRedraw{"app::ItemScreen::Parts::raiseViewportRedraw"};
    core::Hook<void(bool)> setDragImage{"app::ItemScreen::Parts::setDragImage"};
    core::Hook<void(std::int32_t, std::int32_t, const std::string&)> addSystemLine{
        "app::ItemScreen::Parts::addSystemLine"};
    // The open windows a dropped item may land on.
    core::ServicePtr<const windows::GameWindowSet> windows{"app::ItemScreen::Parts::windows"};
    // The own values the item rules weigh and the item messages write.
    core::ServicePtr<ui::StatusController> status{"app::ItemScreen::Parts::status"};
    // A document item's use opens its picture.
    core::Hook<void(std::int32_t document)> openDocument{"app::ItemScreen::Parts::openDocument"};
    // What the inventory's and the paperdoll's item tooltips are built from.
    core::ServicePtr<const ui::TooltipSources> tooltipSources{
        "app::ItemScreen::Parts::tooltipSources"};
    // The notification of an item's use: 0 used, 1 not held, 2 no need.
    core::Hook<void(std::int32_t id, std::int32_t mode)> notify{"app::ItemScreen::Parts::notify"};
    // The spell book holds a spell (a skill book's is then refused).
    core::Hook<bool(std::int32_t spell)> hasSpell{"app::ItemScreen::Parts::hasSpell"};
    // The text boxes stop taking keys while a message box asks.
    core::Hook<void()> disableTyping{"app::ItemScreen::Parts::disableTyping"};
  };

  explicit ItemScreen(Parts parts);

  // The item and equipment messages' reach.
  void ConnectMessages(dispatch::DispatchServices& services);
  // The drawing, once the game's pictures and the panel are there.
  void ConnectDrawing(graphics::GfxController& gfx, graphics::Fonts& fonts,
                      graphics::ExtBlts& blender, platform::Surface& offscreen,
                      platform::Colour textColour, ui::GameWindows& windows,
                      ui::BottomPanelRenderer& panel, ui::FrameCanvas& canvas);

  windows::PaperdollController* Paperdoll() { return paperdoll_; }
  // The own record's worn items.
  void SetOwnEquipment(std::int32_t slot, std::int32_t itemId) override {
    paperdoll_->SetOwnEquipment(slot, itemId);
  }
  input::ItemDrops& Drops() { return *drops_; }
  // What confirming the inventory's popups sends.
  void RegisterConfirms(input::PopupConfirms& confirms) const;

  // The inventory's drag picture, which the panels' drag images ask for.
  bool TakeDragRedraw(Panel panel) override;
  void DrawDrag(Panel panel) override;
  void UndoDrag(Panel panel) override;

 private:
  void Status(std::int32_t kind, const std::string& text) const;
  std::string WeightText() const;

  Parts p_;
  windows::PaperdollController* paperdoll_ = nullptr;  // owned by the hub
  std::unique_ptr<windows::ItemUse> use_;
  std::unique_ptr<input::ItemDrops> drops_;
  std::unique_ptr<windows::InventoryGraphics> inventoryGraphics_;
  std::unique_ptr<windows::PaperdollGraphics> paperdollGraphics_;
};

}  // namespace app
